#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLFSegmentView.h"

class TLFOrderListRealGoodVC;

// The user's orders: a segment switch in the navigation bar between real-goods orders (a tabbed child screen)
// and other orders (a child screen reached by class name), and a refresh button for the real-goods tabs. On the
// first run after an install or update a one-time note points at the other-orders segment. Main thread.
class TLFOrderListMainVC : public SBViewController, public TLDSegmentDeletate {
    TULO_OBJECT(TLFOrderListMainVC, SBViewController)
public:
    // The user default set once the first-use note has been shown.
    static constexpr const char* firstAccessKey = "TLU_Order_First_Acess";
    // How long the first-use note takes to shrink away, in seconds.
    static constexpr double noteCloseSeconds = 0.25;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // For an opener that finds the screen already on its navigation stack: nothing when the segment is the one
    // set; otherwise selects it, and for the real-goods segment scrolls the bar, animated, to the tab.
    void changeSegment(long long segment, long long tab);
    // Answers whether a swap to the tapped segment started.
    bool segementViewDidSelect(TLFSegmentView& segmentView, long index) override;
    void btnClickRefresh(UIControl& sender);
    void btnClickBack(UIControl& sender);
    // Swaps the shown child for the target; nothing when it is shown already or the view is not loaded.
    void transitionToChildViewController(const Ref<UIViewController>& target);
    void gestapTouchClose(UIGestureRecognizer& sender);

    // A swap is running; segment taps are refused meanwhile.
    bool isTransform { false };
    // 0 real-goods orders, 1 other orders; set by the opener before the screen loads.
    long long segementViewType { 0 };
    // The real-goods tab to open on (0 to 3); set by the opener before the screen loads.
    long long realGoodType { 0 };
    Ref<TLFSegmentView> viewSegement;
    Ref<UIView> viewMain;
    Ref<UIView> viewFirstPrompt;
    Ref<TLFOrderListRealGoodVC> realGoodVC;
    Ref<UIViewController> otherVC;
    Ref<UIViewController> currentVC;
    Ref<TLBButton> btnRight;

private:
    void showFirstPrompt();
    Ref<UIViewController> childForSegment(long long segment) const;
};
