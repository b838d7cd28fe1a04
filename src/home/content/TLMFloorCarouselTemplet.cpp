/*
 * Registers the carousel's properties and seeds imgList alone; imgInfo, the fixed picture, gets no
 * default object.
 */
#include "src/home/content/TLMFloorCarouselTemplet.h"

#include "src/home/content/TLMImgListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFloorCarouselTemplet, TULO_PROPERTY(seqType), TULO_PROPERTY(imgInfo), TULO_PROPERTY(imgList))

TLMFloorCarouselTemplet::TLMFloorCarouselTemplet()
    : imgList { std::make_shared<TLMImgListItem>() }
{
}
