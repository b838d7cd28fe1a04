#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include "platform/ui/UIView.h"

// One recommended product: a white card with picture, name and price; a tap calls `block` with the item's tag.
class TLFTuiJianItemView : public UIView {
    TULO_OBJECT(TLFTuiJianItemView, UIView)
public:
    void initWithFrame(const CGRect& frame) override;
    // Builds the card for the view's size.
    void initView();
    // Fills the card from a recommended product (a TLMBigDataProductInfo); anything else empties the view.
    void setupViewWithModel(const Ref<NSObject>& product);
    void actionTap(TLBButton& sender);

    Ref<UIView> viewBg;
    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPrice;
    Ref<TLBButton> btn;
    TLFTableViewCell::Block block;
};
