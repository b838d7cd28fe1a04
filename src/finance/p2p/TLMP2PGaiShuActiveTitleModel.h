#pragma once

#include "src/finance/centre/FinanceActiveTitleModel.h"

// One activity of a P2P product.
class TLMP2PGaiShuActiveTitleModel : public FinanceActiveTitleModel {
    TULO_OBJECT(TLMP2PGaiShuActiveTitleModel, FinanceActiveTitleModel)
};
