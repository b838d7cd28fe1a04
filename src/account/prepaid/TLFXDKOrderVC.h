#pragma once

#include "src/orders/list/TLOrderListAllVC.h"

// The member's prepaid-card purchase orders: the older order list for order type 8.
class TLFXDKOrderVC : public TLOrderListAllVC {
    TULO_OBJECT(TLFXDKOrderVC, TLOrderListAllVC)
public:
    TLFXDKOrderVC();
};
