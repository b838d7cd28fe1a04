/*
 * Registers three fields and seeds goodsList with one default TLMProductItem, so a new object's
 * list has size 1.
 */
#include "src/home/content/TLMProductTemplet.h"

#include "src/home/content/TLMProductItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMProductTemplet, TULO_PROPERTY(templetType), TULO_PROPERTY(prodRowNum), TULO_PROPERTY(goodsList))

TLMProductTemplet::TLMProductTemplet()
    : goodsList { std::make_shared<TLMProductItem>() }
{
}
