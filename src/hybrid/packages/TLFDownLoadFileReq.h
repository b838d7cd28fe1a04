#pragma once

#include "src/network/SBRequest.h"

// The transfer of one plug-in or component archive: a plain download of the old request stack.
class TLFDownLoadFileReq : public SBRequest {
    TULO_OBJECT(TLFDownLoadFileReq, SBRequest)
};
