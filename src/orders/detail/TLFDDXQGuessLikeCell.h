#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include "platform/ui/UIView.h"

// The header "你可能喜欢" over the recommendations: line, icon, title, line, centred.
class TLFDDXQGuessLikeCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQGuessLikeCell, TLFTableViewCell)
public:
    // Points: 45 for any model, 0 for none.
    static double getCellHeightModel(const Ref<NSObject>& model);

    using TLFTableViewCell::setupCellModel;
    // Laid out for any model; a zero height removes the content views.
    void setupCellModel(const Ref<NSObject>& model, double height) override;

    Ref<UIView> lineLeft;
    Ref<UIView> lineRight;
    Ref<TLBImageView> roundUp;
    Ref<TLBLabel> labTitle;
};
