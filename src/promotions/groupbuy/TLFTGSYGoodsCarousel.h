#pragma once

#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCLoopScrollViewExtended.h"

#include <functional>
#include <string>
#include <vector>

class TLBImageView;
class TLBLabel;

// One card of the goods carousel: picture, name, group price, the struck original price and the joined count.
class TLGoodsCarouseItemView : public TLBView {
    TULO_OBJECT(TLGoodsCarouseItemView, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    void layoutSubviews() override;

    Ref<TLBImageView> imgvGoodImage;
    Ref<TLBLabel> labGoodName;
    Ref<TLBLabel> labGoodPrice;
    Ref<TLBLabel> labOriginPrice;
    Ref<TLBLabel> labBuyNum;
    // The carousel has a single goods: the original price shows without its strike line.
    bool isOneItem { false };
    std::string productID;
    std::string skuID;
    Ref<UIView> strikeLine;
    Ref<UIView> separator;
    Ref<UIView> rightEdge;
};

// The looping carousel of goods cards of "今日必团", the next card peeking in at the right; a tap reports the
// card's goods index and item id. Main thread.
class TLFTGSYGoodsCarousel : public TLBView, public TLCLoopScrollViewExtendedDelegate {
    TULO_OBJECT(TLFTGSYGoodsCarousel, TLBView)
public:
    void initWithFrame(const CGRect& frame) override;
    // An empty list changes nothing; otherwise one card per goods entry (other entries make none).
    void setMaryGoodsCarouselGoodsList(const std::vector<Ref<NSObject>>& list);
    std::vector<Ref<UIView>> createMaryViews(const std::vector<Ref<NSObject>>& list);
    void didClickPage(TLCLoopScrollViewExtended& carousel, long index) override;

    std::vector<Ref<NSObject>> maryGoodsCarouselGoodsList;
    std::function<void(long, const std::string&)> viewClickedBlock;
    Ref<TLCLoopScrollViewExtended> loopView;
    Ref<UIView> viewUpperLine;
};
