/*
 * Registers the button class with the platform; construction adds nothing.
 */
#include "src/checkout/options/TLFSMIButton.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSMIButton)

TLFSMIButton::TLFSMIButton() = default;

TLFSMIButton::~TLFSMIButton() = default;
