#pragma once

#include "platform/ui/UITableViewCell.h"

class MBProfressHUD_SubLoadingView;
class UIGestureRecognizer;

class TLQGLoadMoreCellDelegate {
public:
    virtual ~TLQGLoadMoreCellDelegate() = default;
    // Ask for the next page.
    virtual void loadMore() = 0;
};

// The footer row of the activity lists' paged tables. States: 1 loading (spinner running, "加载中..."), 2 retry
// ("加载更多...", a tap asks the delegate for the next page and shows loading), 3 complete (the owner sets the
// text); 0 and 3 stop the spinner and keep the text; 4 and above change nothing. Main thread.
class TLQGLoadMoreCell : public UITableViewCell {
    TULO_OBJECT(TLQGLoadMoreCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellState(unsigned long long state);
    unsigned long long cellState() const { return _cellState; }
    void setSelected(bool selected, bool animated) override;
    void layoutSubviews() override;
    void tapped(UIGestureRecognizer&);

    // The list that loads pages: one adopting TLQGLoadMoreCellDelegate, or any object that answers "loadMore" by
    // name (lists of libraries below this one).
    WeakRef<NSObject> delegate;
    Ref<MBProfressHUD_SubLoadingView> mbHudLoadingV_;

private:
    unsigned long long _cellState { 0 };
};
