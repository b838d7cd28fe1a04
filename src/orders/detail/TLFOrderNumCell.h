#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include <string>

// The order number row: the order number with a copy button, the shipping-group number when there is one and
// the order time.
class TLFOrderNumCell : public TLFTableViewCell {
    TULO_OBJECT(TLFOrderNumCell, TLFTableViewCell)
public:
    // Points: 57 with an order number and an order time, else 0; 25 more with a shipping-group number.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    // Copies the shown order number and tells by toast whether the pasteboard kept it.
    void actionCopy(TLBButton& sender);

    Ref<TLBLabel> labOrderTitle;
    Ref<TLBLabel> labOrderId;
    Ref<TLBLabel> labGroupTitle;
    Ref<TLBLabel> labGroupId;
    Ref<TLBLabel> labTimeTitle;
    Ref<TLBLabel> labTime;
    Ref<TLBButton> btnCopy;
};
