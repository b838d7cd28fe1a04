/*
 * Registers the entrance and its tag for mapping and gives the tag list its prototype. imgIcon is
 * left out of the property list, which keeps replies from filling it.
 */
#include "src/finance/centre/TLMJREntrance.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLMJREntranceCXInf, TULO_PROPERTY(menuPromo), TULO_PROPERTY(markColor), TULO_PROPERTY(startDate),
    TULO_PROPERTY(endDate))

TULO_REGISTER_CLASS(TLMJREntrance, TULO_PROPERTY(menuCode), TULO_PROPERTY(menuName), TULO_PROPERTY(menuImg),
    TULO_PROPERTY(menuLink), TULO_PROPERTY(extendContent), TULO_PROPERTY(plugId), TULO_PROPERTY(risktip),
    TULO_PROPERTY(scheme), TULO_PROPERTY(promoList))

TLMJREntrance::TLMJREntrance()
    : promoList { std::make_shared<TLMJREntranceCXInf>() }
{
}
