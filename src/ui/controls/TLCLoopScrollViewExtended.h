#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIView.h"

#include <vector>

class TLCLoopScrollViewExtended;

// Hears which card was tapped. Held weakly.
class TLCLoopScrollViewExtendedDelegate {
public:
    virtual ~TLCLoopScrollViewExtendedDelegate() = default;
    virtual void didClickPage(TLCLoopScrollViewExtended& carousel, long index) { }
};

// An endless, user-driven carousel of card views in which the next card peeks in at the right edge (the host
// makes the carousel narrower than the screen). Four slots hold the previous, current, next and following
// cards; after each swipe they are refilled around the new current card and the strip goes back to the current
// slot. A list of two or three cards is doubled with archived copies, since a view can stand in one place
// only. A drag that starts anywhere in the carousel moves the strip. Main thread only.
class TLCLoopScrollViewExtended : public UIView, public UIScrollViewDelegate {
    TULO_OBJECT(TLCLoopScrollViewExtended, UIView)
public:
    // Seconds between automatic advances, when switched on.
    static constexpr double autoShowInterval = 2.0;

    // Stops the automatic advance.
    ~TLCLoopScrollViewExtended() override;

    // Slots as large as the frame, but at most 352 wide once wider than 351.
    void initWithFrame(const CGRect& frame) override;

    // Installs the cards, doubling two or three of them, and shows the first.
    void setMaryViews(const std::vector<Ref<UIView>>& views);
    // Fills the four slots around intCurrentPage.
    void reloadData();
    // Starts (unless running) or stops a 2-second advance to the next card.
    void shouldAutoShow(bool show);
    void autoShowNextImage();
    // A new view made from the view's archive.
    static Ref<UIView> duplicate(const Ref<UIView>& view);

    Ref<UIView> hitTest(CGPoint point, const UIEvent* event) override;

    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;
    void handleTap(UITapGestureRecognizer& tap);

    float fltViewWidth { 0 };
    float fltViewHeight { 0 };
    WeakRef<TLCLoopScrollViewExtendedDelegate> delegate;
    // Index of the card in the current slot.
    long intCurrentPage { 0 };
    // The cards, in order (doubled for two or three).
    std::vector<Ref<UIView>> aryFourViews;
    // The host sets its page count to the number of distinct cards before setMaryViews.
    Ref<UIPageControl> pageControl;
    Ref<UITapGestureRecognizer> tap;
    Ref<UIScrollView> scrollView() const { return _scrvFourViews.lock(); }
    // The cards now in the previous, current, next and following slots.
    WeakRef<UIView> viewZeroth;
    WeakRef<UIView> viewFirst;
    WeakRef<UIView> viewSecond;
    WeakRef<UIView> viewThird;

private:
    long cardCount() const { return static_cast<long>(aryFourViews.size()); }
    const Ref<UIView>& cardAt(long index) const;
    void removeSlotCards();

    WeakRef<UIScrollView> _scrvFourViews;
    WeakRef<NSTimer> _autoScrollTimer;
};
