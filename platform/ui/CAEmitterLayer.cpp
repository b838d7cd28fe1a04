/*
 * Registers the particle cell and layer classes and makes shared instances with their default
 * values.
 */
#include "platform/ui/CAEmitterLayer.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(CAEmitterCell)
TULO_REGISTER_CLASS(CAEmitterLayer)

Ref<CAEmitterCell> CAEmitterCell::emitterCell() { return std::make_shared<CAEmitterCell>(); }

Ref<CAEmitterLayer> CAEmitterLayer::layer() { return std::make_shared<CAEmitterLayer>(); }
