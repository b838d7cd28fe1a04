/*
 * Registers the bar's dates, font colours and item list; a new bar already holds one default item,
 * so its list is not empty before mapping.
 */
#include "src/home/content/TLMCommonBottomColumnTemplet.h"

#include "src/home/content/TLMBottomColumnItem.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMCommonBottomColumnTemplet, TULO_PROPERTY(startDate), TULO_PROPERTY(endDate),
    TULO_PROPERTY(defaultFontColor), TULO_PROPERTY(selectFontColor), TULO_PROPERTY(bottomColumnList))

TLMCommonBottomColumnTemplet::TLMCommonBottomColumnTemplet()
    : bottomColumnList { std::make_shared<TLMBottomColumnItem>() }
{
}
