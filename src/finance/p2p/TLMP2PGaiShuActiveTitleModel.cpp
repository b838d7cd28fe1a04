/*
 * Registers the P2P activity title model, which adds no fields to its base.
 */
#include "src/finance/p2p/TLMP2PGaiShuActiveTitleModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMP2PGaiShuActiveTitleModel)
