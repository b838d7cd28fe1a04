#pragma once

#include "src/ui/controls/ControlStyle.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"

#include <vector>

// The runs of an attributed text drawn in the colour, as (location, length) pairs in UTF-16 units.
inline std::vector<std::pair<size_t, size_t>> rangesInColour(const NSAttributedString* text, const UIColor& colour)
{
    std::vector<std::pair<size_t, size_t>> ranges;
    if (!text)
        return ranges;
    auto length = text->length();
    for (size_t index = 0; index < length;) {
        NSRange run { index, 1 };
        auto value = text->attributeAtIndex(NSForegroundColorAttributeName, index, &run);
        auto shown = dynamicCast<UIColor>(value.object());
        if (shown && shown->isEqual(colour))
            ranges.emplace_back(run.location, run.length);
        index = std::max(index + 1, run.location + run.length);
    }
    return ranges;
}
