/*
 * Registers the product page's properties and seeds packageList with one default product, while
 * packageInfo stays null until something sets it.
 */
#include "src/finance/centre/TLMJRListInf.h"

#include "src/finance/centre/TLMJRPackageInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMJRListInf, TULO_PROPERTY(packageList), TULO_PROPERTY(packageInfo), TULO_PROPERTY(vipTitle),
    TULO_PROPERTY(totalPageCount), TULO_PROPERTY(currPageNum), TULO_PROPERTY(totalRecordCount),
    TULO_PROPERTY(channelTitle))

TLMJRListInf::TLMJRListInf()
    : packageList { std::make_shared<TLMJRPackageInf>() }
{
}
