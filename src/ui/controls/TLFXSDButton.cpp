/*
 * Registers the button class with the option fields it carries; construction and destruction are
 * defaulted.
 */
#include "src/ui/controls/TLFXSDButton.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFXSDButton, TULO_PROPERTY(dictInfo), TULO_PROPERTY(code), TULO_PROPERTY(label),
    TULO_PROPERTY(count), TULO_PROPERTY(intRow))

TLFXSDButton::TLFXSDButton() = default;

TLFXSDButton::~TLFXSDButton() = default;
