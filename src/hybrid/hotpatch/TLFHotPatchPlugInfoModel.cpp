#include "src/hybrid/hotpatch/TLFHotPatchPlugInfoModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLFHotPatchPlugInfoModel, TULO_PROPERTY(a), TULO_PROPERTY(i), TULO_PROPERTY(v), TULO_PROPERTY(m), TULO_PROPERTY(u))
