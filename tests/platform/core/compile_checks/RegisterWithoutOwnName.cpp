// Must not compile: the subclass lacks its own TULO_OBJECT, so it would register under its parent's name.
#include "platform/core/Registration.h"

class CheckedParent : public NSObject {
    TULO_OBJECT(CheckedParent, NSObject)
};

class ForgetfulChild : public CheckedParent { };

TULO_REGISTER_CLASS(CheckedParent)
TULO_REGISTER_CLASS(ForgetfulChild)
