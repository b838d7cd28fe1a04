#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

// The customer-service row: the online chat (hidden until the screen opens it) and the service telephone. A
// tap calls DDXQBlock with the button's tag as a number: 69990 chat, 69991 telephone.
class TLFDDXQOnlinesServiceCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQOnlinesServiceCell, TLFTableViewCell)
public:
    static constexpr long chatTag = 69990;
    static constexpr long phoneTag = 69991;

    // Points: 55.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    void actionSerice(TLBButton& sender);
    // Shows or hides the chat button.
    void setServiceIsOpen(bool isOpen);
    // Enables the chat button, or greys it and ignores its taps.
    void setServiceIsOnline(bool isOnline);

    Ref<TLBButton> btnOnline;
    Ref<TLBButton> btnPhone;
    Ref<UIView> viewLine;
};
