/*
 * Builds the parameters for listing followed projects and for ending a follow, and turns a list
 * reply into a TLMZCNModel. The registrations name the models' properties, so a field added to a
 * model needs an entry here too.
 */
#include "src/finance/crowdfunding/TLMyZCNoticeRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCNShowMsgModel, TULO_PROPERTY(packageFinishAmountTitle), TULO_PROPERTY(packageFinishAmountUnit),
    TULO_PROPERTY(leftTmTitle), TULO_PROPERTY(leftTmUnit), TULO_PROPERTY(packageProTitle),
    TULO_PROPERTY(packageProUnit))

TULO_REGISTER_CLASS(TLMZCNPageListModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(imgPath), TULO_PROPERTY(packageSnm),
    TULO_PROPERTY(packageType), TULO_PROPERTY(packageStat), TULO_PROPERTY(packageStatNm), TULO_PROPERTY(packagePro),
    TULO_PROPERTY(packageFinishAmount), TULO_PROPERTY(supportCount), TULO_PROPERTY(leftTm),
    TULO_PROPERTY(attentionCount), TULO_PROPERTY(showInfo))

TULO_REGISTER_CLASS(TLMZCNModel, TULO_PROPERTY(resDesc), TULO_PROPERTY(totalPageCount), TULO_PROPERTY(currPageNum),
    TULO_PROPERTY(packageList), TULO_PROPERTY(totalRecordCount))

TULO_REGISTER_CLASS(TLMyZCNoticeRequest)
TULO_REGISTER_CLASS(TLMZCNCancelNoticeRequest)

TLMZCNModel::TLMZCNModel()
    : packageList { std::make_shared<TLMZCNPageListModel>() }
{
}

Json TLMyZCNoticeRequest::ownParams() const
{
    // Numbers travel as text. Page 2 sends "startIndex" "2", not a row offset of 10.
    return Json { { "pageFlag", "Y" }, { "pageSize", "10" }, { "startIndex", std::to_string(intPageIndex) } };
}

void TLMyZCNoticeRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    // A new model starts with one blank project in packageList, so the list is not empty before
    // toSelf runs.
    auto model = std::make_shared<TLMZCNModel>();
    model->toSelf(openedReply());
    // Assigned after filling, so modelDate does not point at a half-filled page.
    modelDate = model;
}

Json TLMZCNCancelNoticeRequest::ownParams() const
{
    // packageNo goes as it stands, even empty; set it before sending.
    return Json { { "packageNo", packageNo }, { "operationType", "030" } };
}
