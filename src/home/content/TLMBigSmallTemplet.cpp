/*
 * Registers the floor's properties and seeds its three picture lists, each with its own default
 * item, so changing the prototype of one list leaves the other two alone.
 */
#include "src/home/content/TLMBigSmallTemplet.h"

#include "src/home/content/TLMImgListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBigSmallTemplet, TULO_PROPERTY(seqType), TULO_PROPERTY(imgNum), TULO_PROPERTY(templateType),
    TULO_PROPERTY(borderDisplay), TULO_PROPERTY(templateMargin), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate),
    TULO_PROPERTY(bigImgList), TULO_PROPERTY(smallImgList), TULO_PROPERTY(imgList))

TLMBigSmallTemplet::TLMBigSmallTemplet()
    : bigImgList { std::make_shared<TLMImgListItem>() }
    , smallImgList { std::make_shared<TLMImgListItem>() }
    , imgList { std::make_shared<TLMImgListItem>() }
{
}
