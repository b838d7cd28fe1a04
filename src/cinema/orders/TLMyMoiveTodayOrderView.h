#pragma once

#include "platform/ui/UIView.h"

#include <vector>

class TLBButton;
class TLOrderListItem;
class UIControl;
class UIScrollView;

// The overlay of today's tickets over the films tab: a dimmed back button over the whole window that closes it,
// and up to three ticket cards in a paging strip across the middle. Built once with its orders; it can be shown
// again. Main thread.
class TLMyMoiveTodayOrderView : public UIView {
    TULO_OBJECT(TLMyMoiveTodayOrderView, UIView)
public:
    static constexpr size_t shownOrders = 3;
    static constexpr double bandHeight = 220;

    // Sized to the key window (the screen without one).
    void initWithOrders(const std::vector<Ref<TLOrderListItem>>& orders);
    // Adds the overlay to the parent and runs the opening: the back dims over 0.2 s while the cards shrink to
    // 0.95, then they swell to 1.05 over 0.15 s and settle to 0.98 over 0.1 s, and the scale returns to 1.
    void show(const Ref<UIView>& parent);
    // The back button's action.
    void close(UIControl& sender);

    Ref<TLBButton> backBtn;
    Ref<UIScrollView> orderScrollView;
};
