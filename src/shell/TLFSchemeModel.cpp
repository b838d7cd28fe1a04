#include "src/shell/TLFSchemeModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSchemeModel, TULO_PROPERTY(strURL), TULO_PROPERTY(strTitle),
    TULO_PROPERTY_CLASS(dicWebBCL, "NSDictionary"), TULO_PROPERTY(strShareDesc), TULO_PROPERTY(strProp27),
    TULO_PROPERTY(strFrom), TULO_PROPERTY(isShowCloseButton), TULO_PROPERTY(isJDGJ))
