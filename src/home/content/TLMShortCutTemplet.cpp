/*
 * Registers the grid's three fields and seeds shortcutList with one default entry, fewer than the
 * three a floor needs.
 */
#include "src/home/content/TLMShortCutTemplet.h"

#include "src/home/content/TLMShortCutListItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(
    TLMShortCutTemplet, TULO_PROPERTY(platformType), TULO_PROPERTY(backgroundImg), TULO_PROPERTY(shortcutList))

TLMShortCutTemplet::TLMShortCutTemplet()
    : shortcutList { std::make_shared<TLMShortCutListItem>() }
{
}
