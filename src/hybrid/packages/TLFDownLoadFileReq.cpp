#include "src/hybrid/packages/TLFDownLoadFileReq.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFDownLoadFileReq)
