/*
 * Registers the booking form's models by property name and gives their lists a starting element.
 * The models nest, so a new TLMJRBookInf already holds one blank package with one blank period and
 * one blank yield.
 */
#include "src/finance/bookings/TLMJRBookInf.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// dealList is a raw Json member, so its registration names the class "NSArray" explicitly.
TULO_REGISTER_CLASS(TLMBookSYLInf, TULO_PROPERTY(userYield), TULO_PROPERTY(userYieldNm), TULO_PROPERTY(isDefault))
TULO_REGISTER_CLASS(
    TLMBookTimeInf, TULO_PROPERTY(period), TULO_PROPERTY(periodNm), TULO_PROPERTY(isDefault), TULO_PROPERTY(ratioList))
TULO_REGISTER_CLASS(TLMBookGoodInf, TULO_PROPERTY(packageNm), TULO_PROPERTY(packageType), TULO_PROPERTY(isDefault),
    TULO_PROPERTY(periodList))
TULO_REGISTER_CLASS(TLMBookWQDInf, TULO_PROPERTY(availableAmount), TULO_PROPERTY(availableAmountUnit),
    TULO_PROPERTY(accountStat), TULO_PROPERTY(mobile), TULO_PROPERTY(accountDesc), TULO_PROPERTY(serviceTel))
TULO_REGISTER_CLASS(TLMJRBookInf, TULO_PROPERTY(packageList), TULO_PROPERTY_CLASS(dealList, "NSArray"),
    TULO_PROPERTY(wqdInfo), TULO_PROPERTY(descUrl), TULO_PROPERTY(protocolUrl), TULO_PROPERTY(orderDesc),
    TULO_PROPERTY(minAmount), TULO_PROPERTY(maxAmount), TULO_PROPERTY(validity))

TLMBookTimeInf::TLMBookTimeInf()
    : ratioList { std::make_shared<TLMBookSYLInf>() }
{
}

TLMBookGoodInf::TLMBookGoodInf()
    : periodList { std::make_shared<TLMBookTimeInf>() }
{
}

// packageList.size() is 1 before any data is set, so a non-empty list doesn't prove that a reply
// has arrived.
TLMJRBookInf::TLMJRBookInf()
    : packageList { std::make_shared<TLMBookGoodInf>() }
{
}
