#include "src/finance/centre/TLMJREntrance.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLMJREntrance, TULO_PROPERTY(menuCode), TULO_PROPERTY(menuName), TULO_PROPERTY(menuImg),
    TULO_PROPERTY(menuLink), TULO_PROPERTY(extendContent), TULO_PROPERTY(plugId), TULO_PROPERTY(risktip),
    TULO_PROPERTY(scheme))
