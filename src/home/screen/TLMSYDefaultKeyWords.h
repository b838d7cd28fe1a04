#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

class TLMSYDefaultKeyWordItem;

// The home search bar's default keywords.
class TLMSYDefaultKeyWords : public SBModel {
    TULO_OBJECT(TLMSYDefaultKeyWords, SBModel)
public:
    // Every list starts with one default element, the prototype a mapped reply replaces.
    TLMSYDefaultKeyWords();

    std::vector<Ref<TLMSYDefaultKeyWordItem>> keywordsList;
};
