#include "src/finance/crowdfunding/TLFZCHomePageAdItemModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFZCHomePageAdItemModel, TULO_PROPERTY(imageUrl), TULO_PROPERTY(promsType),
    TULO_PROPERTY(promsUrl), TULO_PROPERTY(promsName), TULO_PROPERTY(keyProms), TULO_PROPERTY(location),
    TULO_PROPERTY(enumPageType))
