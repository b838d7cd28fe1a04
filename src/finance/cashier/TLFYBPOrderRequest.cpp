/*
 * Sends the already sealed text unchanged as the request body, then builds the cashier model from
 * the reply's checked fields after the base class has handled the reply.
 */
#include "src/finance/cashier/TLFYBPOrderRequest.h"

#include "src/finance/cashier/TLMYBPOrderModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFYBPOrderRequest, TULO_PROPERTY(modelYBPOrder))

std::string TLFYBPOrderRequest::path() const { return "/requestapi/payrequest.dhtml"; }

std::optional<std::string> TLFYBPOrderRequest::reqInfo() const
{
    if (strEncryptParams.empty())
        return std::nullopt;
    return strEncryptParams;
}

void TLFYBPOrderRequest::handleReqSuccResult()
{
    TLFWQDPayBaseReq::handleReqSuccResult();
    auto fields = checkedReply({ "orderNo", "cashierNo", "cashierCode", "payMoney", "moneyUnit", "payMode", "bindCard",
                                   "stagingCard", "wqdInfo", "rtnTime" },
        { "cashierNo" });
    if (!fields)
        return;
    // Filled and filtered as a local first, so modelYBPOrder changes only once the new model is
    // complete.
    auto model = std::make_shared<TLMYBPOrderModel>();
    model->toSelf(*fields);
    // The mapping's prototype card is no card of the user's.
    std::erase_if(model->bindCard, [](const Ref<TLMBankCardModel>& card) { return !card || card->cardSerial.empty(); });
    // Null entries go as well, so what remains in either list is a card with a serial.
    std::erase_if(
        model->stagingCard, [](const Ref<TLMBankCardModel>& card) { return !card || card->cardSerial.empty(); });
    modelYBPOrder = model;
}
