#pragma once

#include "src/finance/centre/FinanceActiveTitleModel.h"

// One activity of a bill product.
class TLMPJGaiShuActiveTitleModel : public FinanceActiveTitleModel {
    TULO_OBJECT(TLMPJGaiShuActiveTitleModel, FinanceActiveTitleModel)
};
