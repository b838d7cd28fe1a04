/*
 * Registers the wealth list's fields by name and starts packageList with one default-built
 * product, so a new list is not empty.
 */
#include "src/finance/centre/TLMLiCaiListInf.h"

#include "src/finance/centre/TLMJRPackageInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMLiCaiListInf, TULO_PROPERTY(packageList), TULO_PROPERTY(channelTitle))

TLMLiCaiListInf::TLMLiCaiListInf()
    : packageList { std::make_shared<TLMJRPackageInf>() }
{
}
