#include "src/finance/bookings/TLMJRBookInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBookSYLInf, TULO_PROPERTY(userYield), TULO_PROPERTY(userYieldNm), TULO_PROPERTY(isDefault))
TULO_REGISTER_CLASS(
    TLMBookTimeInf, TULO_PROPERTY(period), TULO_PROPERTY(periodNm), TULO_PROPERTY(isDefault), TULO_PROPERTY(ratioList))
TULO_REGISTER_CLASS(TLMBookGoodInf, TULO_PROPERTY(packageNm), TULO_PROPERTY(packageType), TULO_PROPERTY(isDefault),
    TULO_PROPERTY(periodList))
TULO_REGISTER_CLASS(TLMJRBookInf, TULO_PROPERTY(packageList))

TLMBookTimeInf::TLMBookTimeInf()
    : ratioList { std::make_shared<TLMBookSYLInf>() }
{
}

TLMBookGoodInf::TLMBookGoodInf()
    : periodList { std::make_shared<TLMBookTimeInf>() }
{
}

TLMJRBookInf::TLMJRBookInf()
    : packageList { std::make_shared<TLMBookGoodInf>() }
{
}
