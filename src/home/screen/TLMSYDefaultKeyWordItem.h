/*
 * Holds the text of one entry in a default keyword list.
 */
#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One default search keyword.
class TLMSYDefaultKeyWordItem : public SBModel {
    TULO_OBJECT(TLMSYDefaultKeyWordItem, SBModel)
public:
    std::string keyword;
};
