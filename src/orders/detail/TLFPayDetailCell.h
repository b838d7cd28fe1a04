#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include <string>

// The amounts card: the money lines of the order (amounts shown as the server wrote them), a divider, the
// amount paid and, for one kind of presale, a red tip. No taps.
class TLFPayDetailCell : public TLFTableViewCell {
    TULO_OBJECT(TLFPayDetailCell, TLFTableViewCell)
public:
    // Points; 0 for anything but a basic-info model.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    // Rebuilds the card; anything but a basic-info model, or a zero height, leaves the row as it is.
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    // Adds one money line at y; answers its amount label.
    Ref<TLBLabel> getLabelWithY(double y, double hei, const std::string& title, const std::string& content);

    Ref<TLBLabel> labDeposit;
    Ref<TLBLabel> labTail;
    Ref<TLBLabel> labTotalPrice;
    Ref<TLBLabel> labShippingAmount;
    Ref<TLBLabel> labTaxes;
    Ref<TLBLabel> labOrderCoupon;
    Ref<TLBLabel> labJieNengBuTie;
    Ref<TLBLabel> labUseStoreTicket;
    Ref<TLBLabel> labUseRedTicket;
    Ref<TLBLabel> labUseBlueTicket;
    Ref<TLBLabel> labUseXDK;
    Ref<TLBLabel> labUseTuloBean;
    Ref<TLBLabel> labUseYuE;
    Ref<TLBLabel> labZHYouHui;
    Ref<TLBLabel> labPayment;
    Ref<TLBLabel> labTip;
    Ref<TLBView> viewLine;
};
