/*
 * Registers the photo floor's fields and starts its picture list with one default element.
 */
#include "src/finance/qianhe/TLMFloorImg.h"

#include "src/finance/qianhe/TLMCMSImgInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMFloorImg, TULO_PROPERTY(rowNum), TULO_PROPERTY(imgRowNum), TULO_PROPERTY(imgList))

TLMFloorImg::TLMFloorImg()
    : imgList { std::make_shared<TLMCMSImgInf>() }
{
}
