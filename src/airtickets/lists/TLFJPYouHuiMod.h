#pragma once

#include "src/foundation/SBModel.h"

#include <cstdint>

// One offer of a cabin: 1 a price already cut by `z` yuan, 3 a ticket voucher of `z` yuan given back, 4 free
// insurance; 0 is none.
class TLFJPYouHuiMod : public SBModel {
    TULO_OBJECT(TLFJPYouHuiMod, SBModel)
public:
    int32_t l { 0 };
    int32_t z { 0 };
};
