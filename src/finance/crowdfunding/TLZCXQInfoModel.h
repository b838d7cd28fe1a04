#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The sponsoring company of a crowdfunding project.
class TLZCXQCompanyInfo : public SBModel {
    TULO_OBJECT(TLZCXQCompanyInfo, SBModel)
public:
    std::string companyType;
    std::string companySubType;
    std::string companyNo;
    std::string companyNm;
    std::string companySnm;
    std::string companyDesc;
    std::string supplierCount;
    std::string companyImgPath;
};

// A picture of a reward's goods and its description.
class TLZCXQGradeReturnInfo : public SBModel {
    TULO_OBJECT(TLZCXQGradeReturnInfo, SBModel)
public:
    std::string srcUrl;
    std::string srcDesc;
};

// The goods of a reward.
class TLZCXQRepayInfo : public SBModel {
    TULO_OBJECT(TLZCXQRepayInfo, SBModel)
public:
    TLZCXQRepayInfo();

    std::string goodsCount;
    std::string goodsName;
    std::vector<Ref<TLZCXQGradeReturnInfo>> backImgList;
};

// A picture of a reward tier.
class TLMZCGradeImgModel : public SBModel {
    TULO_OBJECT(TLMZCGradeImgModel, SBModel)
public:
    std::string gradeImgPath;
};

// One reward tier of a project. isNoLimit "Y" means the tier has a quota; "040" tiers carry no reward goods.
class TLZCXQGradeInfo : public SBModel {
    TULO_OBJECT(TLZCXQGradeInfo, SBModel)
public:
    TLZCXQGradeInfo();

    std::string gradeNo;
    std::string gradeNm;
    std::string gradeType;
    std::string gradeTypeNm;
    std::string gradeAmount;
    std::string perTxnLimit;
    std::string sendAmount;
    std::string noLimitTitle;
    std::string supportCount;
    std::string limitCount;
    std::string supportLeftCount;
    std::string isNoLimit;
    std::string returnContent;
    std::vector<Ref<TLMZCGradeImgModel>> gradeImgList;
    std::vector<Ref<TLZCXQRepayInfo>> gradeReturn;
    std::string sendDate;
    std::string chance; // "010": a full limited tier still takes supporters.
};

// The captions and units of the project detail's four figures.
class ZCXQShowInfo : public SBModel {
    TULO_OBJECT(ZCXQShowInfo, SBModel)
public:
    std::string packageProTitle;
    std::string packageProUnit;
    std::string packageFinishAmountTitle;
    std::string packageFinishAmountUnit;
    std::string leftTmTitle;
    std::string leftTmUnit;
    std::string supportTitle;
    std::string supportUnit;
};

// A crowdfunding project's detail: its figures, tiers, pictures and counts. The detail screen changes the counts,
// the state and a tier's quota in place as the service answers follows, likes and tier checks.
class TLZCXQInfoModel : public SBModel {
    TULO_OBJECT(TLZCXQInfoModel, SBModel)
public:
    TLZCXQInfoModel();

    Ref<TLZCXQCompanyInfo> companyInfo;
    std::string packageNo;
    std::string packageType;
    std::string packageTypeNm;
    std::string packageSubType;
    std::string packageStat; // "020" announced, "030" open for support, any other: no support.
    std::string packageStatNm;
    std::string packageSnm;
    std::string packageDesc;
    std::string packageAttr;
    std::string packagePro;
    std::string packageFinishAmount;
    std::string supportCount;
    std::string supporterNumberSum;
    std::string leftTm;
    std::string attentionCount;
    std::string packageIssueAmount;
    std::string clickCount;
    std::string beginTm;
    std::string expireTm;
    std::string investPeriod;
    Json imgPaths = Json::array();
    std::string isAttention;
    std::string isPraise;
    std::string deliveryChannels;
    std::string payChannels;
    std::string userType;
    std::string note;
    std::string packageWapUrl;
    std::vector<Ref<TLZCXQGradeInfo>> gradeInfo;
    Ref<ZCXQShowInfo> showInfo;
    std::string supportCity;
};

// A detail of a project's description page.
class TLZCXMXQPackageDetail : public SBModel {
    TULO_OBJECT(TLZCXMXQPackageDetail, SBModel)
public:
    std::string srcType;
    std::string srcDesc;
    std::string srcUrl;
};

// A project's description: its web page, counts and sponsor.
class TLZCXMXQInfoModel : public SBModel {
    TULO_OBJECT(TLZCXMXQInfoModel, SBModel)
public:
    TLZCXMXQInfoModel();

    std::string packageType;
    std::string packageNo;
    std::string packageWapUrl;
    std::string packageSnm;
    std::string supportCount;
    std::string attentionCount;
    std::string clickCount;
    std::string beginTm;
    std::string expireTm;
    Ref<TLZCXQCompanyInfo> companyInfo;
    std::vector<Ref<TLZCXMXQPackageDetail>> packageDetailList;
};
