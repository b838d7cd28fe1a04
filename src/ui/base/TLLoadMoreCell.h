#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UITableViewCell.h"

class LoadMoreCellDelegate {
public:
    virtual ~LoadMoreCellDelegate() = default;
    // Load the next page.
    virtual void loadMore() = 0;
};

// The row some lists put at their end instead of a pull-up footer: a centred text with a spinner, tapped to
// load the next page after a failure.
class TLLoadMoreCell : public UITableViewCell {
    TULO_OBJECT(TLLoadMoreCell, UITableViewCell)
public:
    // 0 nothing to load, 1 loading, 2 waiting for a tap (after a failure), 3 no more data; 4 and above are
    // stored and change nothing else.
    static constexpr unsigned long stateNone = 0;
    static constexpr unsigned long stateLoading = 1;
    static constexpr unsigned long stateTapToLoad = 2;
    static constexpr unsigned long stateNoMore = 3;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Sets the text and the spinner of the state; states 0 and 3 leave the owner's text in place.
    void setCellState(unsigned long state);
    unsigned long cellState() const { return _cellState; }
    // The cell's tap: in state 2 only, asks the delegate to load and goes loading.
    void tapped(UIGestureRecognizer& sender);

    WeakRef<LoadMoreCellDelegate> delegate;

    const Ref<MBProfressHUD_SubLoadingView>& spinner() const { return mbHudLoadingV_; }

private:
    Ref<MBProfressHUD_SubLoadingView> mbHudLoadingV_;
    unsigned long _cellState { stateNone };
};
