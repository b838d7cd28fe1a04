#pragma once

#include "src/account/profile/TLFMTZhangHuRequest.h"

// The nickname page's own request, built the same way; it always sends "fieldFlag" "1".
class TLFMTNiChengRequest : public TLFMTZhangHuRequest {
    TULO_OBJECT(TLFMTNiChengRequest, TLFMTZhangHuRequest)
};
