#pragma once

#include "src/ui/controls/TLBView.h"

#include <string>

class SBViewController;
class TLBImageView;
class TLBLabel;
class TLMBigDataProductInfo;
class UIGestureRecognizer;

// One product tile of a recommendation row: picture, two-line name and price. Tapping the picture or the name
// sends the strip's tracking action through the plug-in bus and, for a product with a goods number and SKU,
// opens its product page on superVC's navigation controller, with the recommendation position code
// "<box>-<group>-0_<position>". Only the x of the frame given to initWithFrame counts. Main thread.
class TLFRecommendGoods : public TLBView {
    TULO_OBJECT(TLFRecommendGoods, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;

    // Shows the product, or a blank grey tile for none.
    void setModelBigDataRecommend(const Ref<TLMBigDataProductInfo>& product);
    const Ref<TLMBigDataProductInfo>& modelBigDataRecommend() const { return _modelBigDataRecommend; }
    // The position code the tile hands the product page; "" for a tile without product.
    std::string recommendPosition() const;
    void gesTapShipingDetail(UIGestureRecognizer& sender);

    WeakRef<SBViewController> superVC;
    std::string strBoxID;
    std::string streVar13;
    std::string strActionName;
    std::string strProp27;
    // The product's 0-based position in the whole list.
    long intBCLIndex { 0 };
    Ref<TLBImageView> imgvGood;
    Ref<TLBLabel> labGoodName;
    // Badge places, always hidden.
    Ref<TLBImageView> imgvTag1;
    Ref<TLBImageView> imgvTag2;
    Ref<TLBLabel> labPrice;

private:
    Ref<TLMBigDataProductInfo> _modelBigDataRecommend;
};
