#pragma once

#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class SBViewController;
class TLCJRAdView;
class TLCJRCategaryV;
class TLMJRADImgMod;
class TLMOneWStatueInf;
class UIButton;

// The draw tab's header: the banner with the three draw entrances, and under it the strip of orderings ending in
// the all-goods button that opens the category drop-down. Its height follows the banner. Main thread.
class TLCOneWHeaderView : public UIView {
    TULO_OBJECT(TLCOneWHeaderView, UIView)
public:
    static constexpr long arrowTag = 101;
    static constexpr const char* allGoodsTitle = "全部商品";

    void initWithFrame(const CGRect& frame, const Ref<SBViewController>& screen);
    using UIView::initWithFrame;
    void setAryImgs(const std::vector<Ref<TLMJRADImgMod>>& images);
    // One button per ordering, then the all-goods button, whose tap runs the block (the screen's drop-down).
    void setAryBtns(const std::vector<Ref<TLMOneWStatueInf>>& orderings, std::function<void(UIButton&)> allGoods);
    void setLoopImgClickEvent(std::function<void(long)> block);

    Ref<TLCJRAdView> viewAd;
    Ref<TLCJRCategaryV> viewCategary;
    // Kept between rebuilds of the strip.
    Ref<UIButton> btnAllGoods;
};
