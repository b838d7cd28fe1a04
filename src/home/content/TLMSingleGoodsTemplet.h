#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// A single-goods floor; it has no fields of its own.
class TLMSingleGoodsTemplet : public SBModel {
    TULO_OBJECT(TLMSingleGoodsTemplet, SBModel)
public:
};
