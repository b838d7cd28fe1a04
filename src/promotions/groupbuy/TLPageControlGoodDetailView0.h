#pragma once

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class TLBLabel;
class UIButton;
class UILabel;

// The picture pager at the top of the group-buy goods page: a paging strip of the page views it is given, a counter
// "n ∕ m" in its upper right corner that follows the nearest page after each swipe, and a favourite heart. Taps on
// the pictures are their own views'. Main thread.
class TLPageControlGoodDetailView0 : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(TLPageControlGoodDetailView0, UIView)
public:
    static constexpr long long placeholderTag = 1405141607;
    static constexpr long long heartTag = 1407101713;
    static constexpr long long captionTag = 1407101714;
    static constexpr double stripHeight = 235; // Points.

    // Takes the frame and adds the placeholder picture.
    void initWithFrame(const CGRect& frame) override;
    // Builds the strip of the views (each numbered by its tag from 0), the counter and the heart.
    void scrollViewInit(const std::vector<Ref<UIView>>& views, long position);
    void setFavorite(std::function<void()> block) { favorite = std::move(block); }

    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    std::vector<Ref<UIView>> maryData;
    Ref<UIScrollView> mainView_;
    Ref<TLBLabel> page;
    Ref<UIButton> favoriteStateBtn;
    Ref<UILabel> favoriteStateLab;
    std::function<void()> favorite;

private:
    void showCounter(long number);
    void countNearestPage(UIScrollView& scrollView);
    void heartTapped(UIControl&);
};
