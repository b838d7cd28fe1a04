#pragma once

#include "src/ui/base/Forward.h"

#include "platform/core/NSDate.h"
#include "platform/ui/UIView.h"

#include <optional>

// What the older pull-down header asks of its owner; every method is optional (an unanswered question reads
// as "not loading" and "no date").
class PullDownRefreshHeaderDelegate {
public:
    virtual ~PullDownRefreshHeaderDelegate() = default;
    // Start loading.
    virtual void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&) { }
    virtual std::optional<bool> refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) { return std::nullopt; }
    virtual std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&)
    {
        return std::nullopt;
    }
};

// The older pull-down header: it does not watch the scroll view itself; its owner forwards the scroll view's
// scroll, end-of-drag and end-of-load events. Its states: 0 pulled past the threshold, 1 normal, 2 loading.
class PullDownRefreshHeaderView : public UIView {
    TULO_OBJECT(PullDownRefreshHeaderView, UIView)
public:
    static constexpr int statePulled = 0;
    static constexpr int stateNormal = 1;
    static constexpr int stateLoading = 2;

    void initWithFrame(const CGRect& frame) override;

    // The figure's loading animation has begun: the delegate is asked to load.
    void beginReq();
    // Stores the delegate's last-refresh date as text under "refreshView_LastRefresh".
    void refreshLastUpdatedDate();
    void setState(int state);
    int state() const { return _state; }

    void refreshScrollViewDidScroll(UIScrollView& scrollView);
    void refreshScrollViewDidEndDragging(UIScrollView& scrollView);
    // On a later turn of the main loop, so that it may be sent from any thread.
    void refreshScrollViewDataSourceDidFinishedLoading(UIScrollView& scrollView);

    WeakRef<PullDownRefreshHeaderDelegate> delegate;
    Ref<TLFRefresh_20151030_View> viewHeadRefresh;

private:
    bool delegateIsLoading();

    int _state { stateNormal };
};
