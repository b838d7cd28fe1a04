#include "src/hybrid/hotpatch/TLFLocalHotPatchPlugInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFLocalHotPatchPlugInfoModel, TULO_PROPERTY(a), TULO_PROPERTY(i), TULO_PROPERTY(v),
    TULO_PROPERTY(m), TULO_PROPERTY(u), TULO_PROPERTY(fileId))
