/*
 * Registers the floor's layout numbers, picture scale, dates and pictures. The constructor puts
 * one default picture in imgList, while the numbers start at zero in the header.
 */
#include "src/home/content/TLMFloorPhotoTemplet.h"

#include "src/home/content/TLMImgListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFloorPhotoTemplet, TULO_PROPERTY(rowNum), TULO_PROPERTY(imgRowNum), TULO_PROPERTY(templateType),
    TULO_PROPERTY(borderDisplay), TULO_PROPERTY(templateMargin), TULO_PROPERTY(imgScale), TULO_PROPERTY(startDate),
    TULO_PROPERTY(endDate), TULO_PROPERTY(imgList))

TLMFloorPhotoTemplet::TLMFloorPhotoTemplet()
    : imgList { std::make_shared<TLMImgListItem>() }
{
}
