#pragma once

#include "platform/ui/UITableViewCell.h"

class UIActivityIndicatorView;

// The load-more row of the rush-buy lists: a centred white text with a small spinner on a clear row. Lists below
// this library make it by class name, so its delegate is any object answering the selector "loadMore".
class TLQGLoadMoreCell : public UITableViewCell {
    TULO_OBJECT(TLQGLoadMoreCell, UITableViewCell)
public:
    static constexpr long stateLoading = 1;
    static constexpr long stateTapToLoad = 2;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // 1 "加载中..." with the spinner running, 2 "加载更多..." with it stopped; any other state stops the spinner
    // and leaves the text to the owner.
    void setCellState(long state);
    long cellState() const { return _cellState; }
    // A tap in state 2 asks the delegate for the next page and goes loading.
    void tapped(UIGestureRecognizer& sender);

    WeakRef<NSObject> delegate;
    Ref<UIActivityIndicatorView> spinner;

private:
    long _cellState { 0 };
};
