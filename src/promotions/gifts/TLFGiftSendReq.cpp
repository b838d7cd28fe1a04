/*
 * Turns a sent-gifts reply into gift records and keeps the server's time, from which the list
 * counts down the time left to pay.
 */
#include "src/promotions/gifts/TLFGiftSendReq.h"

#include "src/promotions/gifts/TLFGiftSendModel.h"
#include "src/shell/JumpSupport.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFGiftSendReq)

std::string TLFGiftSendReq::getStrRequestURL() { return JumpSupport::mobileAPIBase() + path; }

void TLFGiftSendReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Any other "isSuccess" leaves both gifts and serverTime as they were, empty on a new request.
    if (JsonField::textOrNumber(idHandleredResult, "isSuccess") != "Y")
        return;
    gifts = ModelVusk::instanceArrayWithKeyValuesArray<TLFGiftSendModel>(
        JumpSupport::valueFor(idHandleredResult, "sendGiftList"))
                .value_or(std::vector<Ref<TLFGiftSendModel>>());
    auto time = JumpSupport::valueFor(idHandleredResult, "serverTime");
    // A null value stays nullopt instead of becoming a text.
    serverTime = time.is_null() ? std::nullopt
                                : std::optional<std::string>(JsonField::textOrNumber(idHandleredResult, "serverTime"));
}
