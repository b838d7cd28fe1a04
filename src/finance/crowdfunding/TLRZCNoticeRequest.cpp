/*
 * Asks for one page of notices for a period and turns the reply into a TLMZCNoticeModel, left in
 * modelReqResult for the caller.
 */
#include "src/finance/crowdfunding/TLRZCNoticeRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCNoticeInfoModel, TULO_PROPERTY(packageNo), TULO_PROPERTY(packageType), TULO_PROPERTY(loginId),
    TULO_PROPERTY(packageSnm), TULO_PROPERTY(createTime), TULO_PROPERTY(imgPath))

TULO_REGISTER_CLASS(TLMZCNoticeModel, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(noticeList), TULO_PROPERTY(totalPageCount), TULO_PROPERTY(currPageNum),
    TULO_PROPERTY(totalRecordCount))

TULO_REGISTER_CLASS(TLRZCNoticeRequest)

TLMZCNoticeModel::TLMZCNoticeModel()
    : noticeList { std::make_shared<TLMZCNoticeInfoModel>() }
{
}

Json TLRZCNoticeRequest::ownParams() const
{
    // strPeriod has no default, so it must be set before sending or it goes empty. "startIndex"
    // counts pages: 2 means the second ten.
    return Json { { "period", strPeriod }, { "pageFlag", "Y" }, { "startIndex", std::to_string(intStartIndex) },
        { "pageSize", "10" } };
}

void TLRZCNoticeRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    // A new model holds one blank notice until toSelf runs.
    auto model = std::make_shared<TLMZCNoticeModel>();
    model->toSelf(openedReply());
    modelReqResult = model;
}
