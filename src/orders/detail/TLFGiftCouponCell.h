#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include <string>

// The returned-coupons card: one "[返券]" line per coupon the order gives back (the order's own first, red
// before blue, then each goods row's), and the points tip. No taps.
class TLFGiftCouponCell : public TLFTableViewCell {
    TULO_OBJECT(TLFGiftCouponCell, TLFTableViewCell)
public:
    // Points; 0 for anything but a basic-info model and for an order without returned coupons.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    // Adds one coupon line with its tag at the frame; answers the name label.
    Ref<TLBLabel> getCouponLabelWithText(const std::string& name, long quantity, const CGRect& titleRect);

    Ref<TLBLabel> labTip;
};
