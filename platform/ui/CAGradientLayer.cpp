/*
 * Registers the gradient layer class and makes shared instances without colours.
 */
#include "platform/ui/CAGradientLayer.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(CAGradientLayer)

Ref<CAGradientLayer> CAGradientLayer::layer() { return std::make_shared<CAGradientLayer>(); }
