/*
 * Registers the page's five fields and seeds templetList and goodsList with one default element
 * each, so both have size 1 on a new page; pageInfo and floatBall get no default object here.
 */
#include "src/home/content/TLMPromsCMS.h"

#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPromsCMSFloatBall.h"
#include "src/home/content/TLMPromsCMSPageInfo.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPromsCMS, TULO_PROPERTY(pageInfo), TULO_PROPERTY(floatBall), TULO_PROPERTY(templetList),
    TULO_PROPERTY(goodsList), TULO_PROPERTY(haveMorePage))

TLMPromsCMS::TLMPromsCMS()
    : templetList { std::make_shared<TLMPromsCMSTempletItem>() }
    , goodsList { std::make_shared<TLMGoodsListItem>() }
{
}
