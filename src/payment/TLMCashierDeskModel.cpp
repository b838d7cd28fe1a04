/*
 * Registers the desk reply and the models nested in it, and answers two questions from the reply's
 * text: how many pay rows come before the more row, and whether the order is closed. Both answers
 * are worked out afresh from the fields on each call and change nothing.
 */
#include "src/payment/TLMCashierDeskModel.h"

#include "src/payment/TLMBindCardModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMCashierHeaderModel, TULO_PROPERTY(payAmount), TULO_PROPERTY(orderType),
    TULO_PROPERTY(orderTypeName), TULO_PROPERTY(orderSource), TULO_PROPERTY(orderSubmitMes),
    TULO_PROPERTY(cancelWarningMes), TULO_PROPERTY(payOrderMes), TULO_PROPERTY(payStatus), TULO_PROPERTY(payWayDesc),
    TULO_PROPERTY(encryptOrderId), TULO_PROPERTY(sign))
TULO_REGISTER_CLASS(TLMPayManagerModel, TULO_PROPERTY(payTal), TULO_PROPERTY(bankCode), TULO_PROPERTY(bankName),
    TULO_PROPERTY(bankIma), TULO_PROPERTY(limitShow), TULO_PROPERTY(promotion), TULO_PROPERTY(promotionColor),
    TULO_PROPERTY(payMode), TULO_PROPERTY(isTop), TULO_PROPERTY(remarks))
TULO_REGISTER_CLASS(TLMPickUpAddressModel, TULO_PROPERTY(tradeName), TULO_PROPERTY(phoneNumber), TULO_PROPERTY(address))
TULO_REGISTER_CLASS(TLMTransferModel, TULO_PROPERTY(name), TULO_PROPERTY(value))
TULO_REGISTER_CLASS(TLMPayForAnotherInfoModel, TULO_PROPERTY(title), TULO_PROPERTY(content), TULO_PROPERTY(imgUrl),
    TULO_PROPERTY(payForAnotherUrl))
TULO_REGISTER_CLASS(TLMCashierDeskModel, TULO_PROPERTY(cashierHeadInfo), TULO_PROPERTY(bottomMes),
    TULO_PROPERTY(payType), TULO_PROPERTY(payList), TULO_PROPERTY(pickupAddress), TULO_PROPERTY(transferInfos),
    TULO_PROPERTY(bindCardList), TULO_PROPERTY(payListShowNum), TULO_PROPERTY(payForAnotherInfo))

long long TLMCashierDeskModel::showNumber() const
{
    auto number = JsonDescription::intValue(Json(payListShowNum));
    // Zero and negative counts both become 0, the value for no limit: a parsed -2 gives 0, a
    // parsed 3 stays 3.
    return number < 1 ? 0 : number;
}

bool TLMCashierDeskModel::isClosedOrder() const
{
    // The header is tested before its fields are read, so a desk without one counts as not closed.
    // Only empty text means no amount; "0" is still an amount.
    return payType == "1" && cashierHeadInfo && cashierHeadInfo->payAmount.empty()
        && !cashierHeadInfo->payOrderMes.empty() && payList.empty();
}
