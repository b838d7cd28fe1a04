#include "src/catalog/recommend/TLMBigDataProductList.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBigDataProductList, TULO_PROPERTY(shopid), TULO_PROPERTY(c1n), TULO_PROPERTY(uv),
    TULO_PROPERTY(pid), TULO_PROPERTY(sid), TULO_PROPERTY(lst))

TLMBigDataProductList::TLMBigDataProductList()
    : lst { std::make_shared<TLMBigDataProductInfo>() }
{
}
