/*
 * Registers the floor model's fields by name and gives each of its three picture lists one default
 * TLMCMSImgInf, so none is empty before mapping.
 */
#include "src/finance/qianhe/TLMBigSmallImg.h"

#include "src/finance/qianhe/TLMCMSImgInf.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMBigSmallImg, TULO_PROPERTY(seqType), TULO_PROPERTY(imgNum), TULO_PROPERTY(bigImgList),
    TULO_PROPERTY(smallImgList), TULO_PROPERTY(imgList))

TLMBigSmallImg::TLMBigSmallImg()
    : bigImgList { std::make_shared<TLMCMSImgInf>() }
    , smallImgList { std::make_shared<TLMCMSImgInf>() }
    , imgList { std::make_shared<TLMCMSImgInf>() }
{
}
