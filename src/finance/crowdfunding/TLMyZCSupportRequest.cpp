/*
 * Builds the parameters for listing, deleting and re-paying support orders. Just the list request
 * parses its reply into a model, modelDate, from which TLMZCSupportVC takes its rows and totals;
 * the other two send an order number and keep no model.
 */
#include "src/finance/crowdfunding/TLMyZCSupportRequest.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMZCSOrderListModel, TULO_PROPERTY(orderNo), TULO_PROPERTY(packageNo), TULO_PROPERTY(packageSnm),
    TULO_PROPERTY(gradeNo), TULO_PROPERTY(packageStat), TULO_PROPERTY(orderStat), TULO_PROPERTY(orderMoney),
    TULO_PROPERTY(sendAmount), TULO_PROPERTY(orderAmount), TULO_PROPERTY(imgPath), TULO_PROPERTY(orderPayTm),
    TULO_PROPERTY(orderBeginTm), TULO_PROPERTY(orderExpireTm), TULO_PROPERTY(packageStatNm), TULO_PROPERTY(moneyUnit),
    TULO_PROPERTY(orderStatNm), TULO_PROPERTY(lotteryStat), TULO_PROPERTY(deliverStat))

TULO_REGISTER_CLASS(TLMZCSModel, TULO_PROPERTY(reqMessageId), TULO_PROPERTY(resCode), TULO_PROPERTY(resDesc),
    TULO_PROPERTY(servierTime), TULO_PROPERTY(orderList), TULO_PROPERTY(totalPageCount), TULO_PROPERTY(currPageNum),
    TULO_PROPERTY(totalRecordCount))

TULO_REGISTER_CLASS(TLMyZCSupportRequest)
TULO_REGISTER_CLASS(TLMZCSDeleteSupportRequest)
TULO_REGISTER_CLASS(TLMZCSGoPayRequest)

TLMZCSModel::TLMZCSModel()
    : orderList { std::make_shared<TLMZCSOrderListModel>() }
{
}

Json TLMyZCSupportRequest::ownParams() const
{
    // The page size is fixed at ten; intPageIndex 3 asks for the third page as "3".
    return Json { { "pageFlag", "Y" }, { "pageSize", "10" }, { "startIndex", std::to_string(intPageIndex) } };
}

void TLMyZCSupportRequest::handleReqSuccResult()
{
    TLZCBaseRequest::handleReqSuccResult();
    // A fresh model per reply, so whoever holds the previous page keeps it unchanged. Its
    // orderList starts with one blank order.
    auto model = std::make_shared<TLMZCSModel>();
    model->toSelf(openedReply());
    modelDate = model;
}

// The member is spelled orderNO but the key sent is "orderNo".
Json TLMZCSDeleteSupportRequest::ownParams() const { return Json { { "orderNo", orderNO } }; }

Json TLMZCSGoPayRequest::ownParams() const { return Json { { "orderNo", orderNO } }; }

// A missing text becomes "", so callers can use the result without testing an optional.
std::string TLMZCSGoPayRequest::refusal() const { return replyText(mergedReply(), "resDesc").value_or(std::string()); }
