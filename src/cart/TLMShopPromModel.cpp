/*
 * Registers the promotion choice of a goods line, with the cart's own strSelected kept apart from
 * selected.
 */
#include "src/cart/TLMShopPromModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMShopPromModel, TULO_PROPERTY(selected), TULO_PROPERTY(promDesc), TULO_PROPERTY(promLabel),
    TULO_PROPERTY(promTitle), TULO_PROPERTY(promId), TULO_PROPERTY(promType), TULO_PROPERTY(strSelected),
    TULO_PROPERTY(fltCellH), TULO_PROPERTY(fltDescLabelH))
