#include "src/account/centre/TLMJumpToMyTuloParam.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLMJumpToMyTuloParam, TULO_PROPERTY(strProp27), TULO_PROPERTY(nav),
    TULO_PROPERTY(jumpToMyTuloVCType), TULO_PROPERTY(strFormVCType))
