#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

// The payment-and-delivery card: payment method, delivery method and time, the telephone confirmation and
// the buyer's remark. Collection at a store leaves out the delivery time and the confirmation. No taps.
class TLFPaymentCell : public TLFTableViewCell {
    TULO_OBJECT(TLFPaymentCell, TLFTableViewCell)
public:
    // Points; 0 for anything but a basic-info model.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;

    Ref<TLBLabel> labPayment;
    Ref<TLBLabel> deliveryType;
    Ref<TLBLabel> deliveryTime;
    Ref<TLBLabel> labConfirmTime;
    Ref<TLBLabel> labMark;
};
