/*
 * Registers the freight row's two text properties under their class.
 */
#include "src/product/TLMPTGDYunFeiData.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMPTGDYunFeiData, TULO_PROPERTY(strFee), TULO_PROPERTY(strFeeDesc))
