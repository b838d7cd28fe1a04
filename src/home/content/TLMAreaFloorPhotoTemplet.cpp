/*
 * Registers the floor's properties by name and gives a new floor one default picture, so a list of
 * one may hold no real data.
 */
#include "src/home/content/TLMAreaFloorPhotoTemplet.h"

#include "src/home/content/TLMImgListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMAreaFloorPhotoTemplet, TULO_PROPERTY(imgRowNum), TULO_PROPERTY(templateType),
    TULO_PROPERTY(borderDisplay), TULO_PROPERTY(templateMargin), TULO_PROPERTY(provinceId), TULO_PROPERTY(imgList))

TLMAreaFloorPhotoTemplet::TLMAreaFloorPhotoTemplet()
    : imgList { std::make_shared<TLMImgListItem>() }
{
}
