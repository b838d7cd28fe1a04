#include "platform/ui/UIGestureRecognizer.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIView.h"

TULO_REGISTER_CLASS(UIGestureRecognizer)
