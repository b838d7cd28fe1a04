/*
 * Registers the two recommendation models and their named properties with the platform; strGroupID
 * is not among them, since the cart fills it itself.
 */
#include "src/cart/TLFSCGuessLikeModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFSCGuessLikeGoodsModel, TULO_PROPERTY(abid), TULO_PROPERTY(iurl), TULO_PROPERTY(pid),
    TULO_PROPERTY(pn), TULO_PROPERTY(price), TULO_PROPERTY(purl), TULO_PROPERTY(maima_param), TULO_PROPERTY(sid))

TULO_REGISTER_CLASS(TLFSCGuessLikeModel, TULO_PROPERTY(abid), TULO_PROPERTY(abv), TULO_PROPERTY(bid), TULO_PROPERTY(bn),
    TULO_PROPERTY(maima), TULO_PROPERTY(promProductions))
