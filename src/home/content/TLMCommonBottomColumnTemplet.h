#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMBottomColumnItem;

// A channel's bottom bar.
class TLMCommonBottomColumnTemplet : public SBModel {
    TULO_OBJECT(TLMCommonBottomColumnTemplet, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMCommonBottomColumnTemplet();

    std::string startDate;
    std::string endDate;
    std::string defaultFontColor;
    std::string selectFontColor;
    std::vector<Ref<TLMBottomColumnItem>> bottomColumnList;
};
