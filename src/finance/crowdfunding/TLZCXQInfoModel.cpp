/*
 * Makes the fields of the crowdfunding models known to the runtime by name and gives the nested
 * lists their starting content. Four constructors put one blank element in each list they set up,
 * so a new project already holds a tier, and that tier a picture and a reward with a picture of
 * its own. TLZCXQInfoRequest later fills such a project from the service's reply through toSelf.
 */
#include "src/finance/crowdfunding/TLZCXQInfoModel.h"

#include "platform/core/Registration.h"

// The lists here repeat the fields declared in the header, so a field added to a model needs its
// own entry to be registered. imgPaths is plain Json in C++, which doesn't show that it holds a
// list, so its entry names NSArray.
TULO_REGISTER_CLASS(TLZCXQCompanyInfo, TULO_PROPERTY(companyType), TULO_PROPERTY(companySubType),
    TULO_PROPERTY(companyNo), TULO_PROPERTY(companyNm), TULO_PROPERTY(companySnm), TULO_PROPERTY(companyDesc),
    TULO_PROPERTY(supplierCount), TULO_PROPERTY(companyImgPath))
TULO_REGISTER_CLASS(TLZCXQGradeReturnInfo, TULO_PROPERTY(srcUrl), TULO_PROPERTY(srcDesc))
TULO_REGISTER_CLASS(TLZCXQRepayInfo, TULO_PROPERTY(goodsCount), TULO_PROPERTY(goodsName), TULO_PROPERTY(backImgList))
TULO_REGISTER_CLASS(TLMZCGradeImgModel, TULO_PROPERTY(gradeImgPath))
TULO_REGISTER_CLASS(TLZCXQGradeInfo, TULO_PROPERTY(gradeNo), TULO_PROPERTY(gradeNm), TULO_PROPERTY(gradeType),
    TULO_PROPERTY(gradeTypeNm), TULO_PROPERTY(gradeAmount), TULO_PROPERTY(perTxnLimit), TULO_PROPERTY(sendAmount),
    TULO_PROPERTY(noLimitTitle), TULO_PROPERTY(supportCount), TULO_PROPERTY(limitCount),
    TULO_PROPERTY(supportLeftCount), TULO_PROPERTY(isNoLimit), TULO_PROPERTY(returnContent),
    TULO_PROPERTY(gradeImgList), TULO_PROPERTY(gradeReturn), TULO_PROPERTY(sendDate), TULO_PROPERTY(chance))
TULO_REGISTER_CLASS(ZCXQShowInfo, TULO_PROPERTY(packageProTitle), TULO_PROPERTY(packageProUnit),
    TULO_PROPERTY(packageFinishAmountTitle), TULO_PROPERTY(packageFinishAmountUnit), TULO_PROPERTY(leftTmTitle),
    TULO_PROPERTY(leftTmUnit), TULO_PROPERTY(supportTitle), TULO_PROPERTY(supportUnit))
TULO_REGISTER_CLASS(TLZCXQInfoModel, TULO_PROPERTY(companyInfo), TULO_PROPERTY(packageNo), TULO_PROPERTY(packageType),
    TULO_PROPERTY(packageTypeNm), TULO_PROPERTY(packageSubType), TULO_PROPERTY(packageStat),
    TULO_PROPERTY(packageStatNm), TULO_PROPERTY(packageSnm), TULO_PROPERTY(packageDesc), TULO_PROPERTY(packageAttr),
    TULO_PROPERTY(packagePro), TULO_PROPERTY(packageFinishAmount), TULO_PROPERTY(supportCount),
    TULO_PROPERTY(supporterNumberSum), TULO_PROPERTY(leftTm), TULO_PROPERTY(attentionCount),
    TULO_PROPERTY(packageIssueAmount), TULO_PROPERTY(clickCount), TULO_PROPERTY(beginTm), TULO_PROPERTY(expireTm),
    TULO_PROPERTY(investPeriod), TULO_PROPERTY_CLASS(imgPaths, "NSArray"), TULO_PROPERTY(isAttention),
    TULO_PROPERTY(isPraise), TULO_PROPERTY(deliveryChannels), TULO_PROPERTY(payChannels), TULO_PROPERTY(userType),
    TULO_PROPERTY(note), TULO_PROPERTY(packageWapUrl), TULO_PROPERTY(gradeInfo), TULO_PROPERTY(showInfo),
    TULO_PROPERTY(supportCity))
TULO_REGISTER_CLASS(TLZCXMXQPackageDetail, TULO_PROPERTY(srcType), TULO_PROPERTY(srcDesc), TULO_PROPERTY(srcUrl))
TULO_REGISTER_CLASS(TLZCXMXQInfoModel, TULO_PROPERTY(packageType), TULO_PROPERTY(packageNo),
    TULO_PROPERTY(packageWapUrl), TULO_PROPERTY(packageSnm), TULO_PROPERTY(supportCount), TULO_PROPERTY(attentionCount),
    TULO_PROPERTY(clickCount), TULO_PROPERTY(beginTm), TULO_PROPERTY(expireTm), TULO_PROPERTY(companyInfo),
    TULO_PROPERTY(packageDetailList))

TLZCXQRepayInfo::TLZCXQRepayInfo()
    : backImgList { std::make_shared<TLZCXQGradeReturnInfo>() }
{
}

// The reward made here runs its own constructor, which adds a blank TLZCXQGradeReturnInfo, so the
// nesting goes one level deeper than these two lines show.
TLZCXQGradeInfo::TLZCXQGradeInfo()
    : gradeImgList { std::make_shared<TLMZCGradeImgModel>() }
    , gradeReturn { std::make_shared<TLZCXQRepayInfo>() }
{
}

// Until it is filled, gradeInfo has size 1 and not 0, while companyInfo and showInfo are null and
// need a check before use.
TLZCXQInfoModel::TLZCXQInfoModel()
    : gradeInfo { std::make_shared<TLZCXQGradeInfo>() }
{
}

// As in the project's detail, the list starts with one blank entry and companyInfo starts null.
TLZCXMXQInfoModel::TLZCXMXQInfoModel()
    : packageDetailList { std::make_shared<TLZCXMXQPackageDetail>() }
{
}
