#include "src/finance/qianhe/TLMTempletInf.h"

#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMCMSImgInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMTempletInf, TULO_PROPERTY(templetCode), TULO_PROPERTY(templetVerson), TULO_PROPERTY(templetId),
    TULO_PROPERTY(displayName), TULO_PROPERTY(templetPromo), TULO_PROPERTY(logoImgUrl), TULO_PROPERTY(keyProms),
    TULO_PROPERTY(promsUrl), TULO_PROPERTY(focusPhotoListTemplet), TULO_PROPERTY(floorPhotoTemplet),
    TULO_PROPERTY(bigSmallTemplet))

TLMTempletInf::TLMTempletInf()
    : focusPhotoListTemplet { std::make_shared<TLMCMSImgInf>() }
{
}
