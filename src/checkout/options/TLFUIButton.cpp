/*
 * Registers the option button class with the platform; construction adds nothing.
 */
#include "src/checkout/options/TLFUIButton.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFUIButton)

TLFUIButton::TLFUIButton() = default;

TLFUIButton::~TLFUIButton() = default;
