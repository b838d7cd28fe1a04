#pragma once

#include "src/finance/centre/FinanceActiveTitleModel.h"

// One activity of a fixed-income product.
class TLMGuShouGaiShuActiveTitleModel : public FinanceActiveTitleModel {
    TULO_OBJECT(TLMGuShouGaiShuActiveTitleModel, FinanceActiveTitleModel)
};
