#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include <string>

// The points row: how many points the order gives and what they are worth, with the server's tip.
class TLFTuloBeanInfoCell : public TLFTableViewCell {
    TULO_OBJECT(TLFTuloBeanInfoCell, TLFTableViewCell)
public:
    // Points; 0 for an order that gives no points.
    static double getCellHeightModel(const Ref<NSObject>& model);
    // "订单赠 <count> 闪星(相当于 <count / 100> 元)".
    static std::string pointsSentence(long long count);

    using TLFTableViewCell::setupCellModel;
    void setupCellModel(const Ref<NSObject>& model, double height) override;

    Ref<TLBImageView> imgvIcon;
    Ref<TLBLabel> labCaption;
    Ref<TLBLabel> labSentence;
    Ref<TLBLabel> labTip;
};
