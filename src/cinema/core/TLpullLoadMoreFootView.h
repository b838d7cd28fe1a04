#pragma once

#include "platform/core/NSDate.h"
#include "platform/ui/UIView.h"

#include <optional>

class TLpullLoadMoreFootView;
class UIActivityIndicatorView;
class UILabel;
class UIScrollView;

// What the load-more footer asks of its owner; every method is optional (an unanswered question reads as "not
// loading").
class TLpullLoadMoreFootViewDelegate {
public:
    virtual ~TLpullLoadMoreFootViewDelegate() = default;
    // Whether the owner answers refreshHeaderDidTriggerRefresh: a footer whose owner does not is never released.
    virtual bool respondsToLoadMoreTrigger() const { return false; }
    virtual void refreshHeaderDidTriggerRefresh(TLpullLoadMoreFootView&) { }
    virtual std::optional<bool> refreshHeaderDataSourceIsLoading(TLpullLoadMoreFootView&) { return std::nullopt; }
    virtual std::optional<NSDate> refreshHeaderDataSourceLastUpdated(TLpullLoadMoreFootView&) { return std::nullopt; }
};

// The cinema tables' pull-up footer: "上拉加载更多" while more pages can be loaded, "释放加载更多" once pulled 60
// points past the last row, "正在加载..." with a spinner while the next page loads. Its owner forwards the scroll
// events. States: 0 release to load, 1 normal, 2 loading.
class TLpullLoadMoreFootView : public UIView {
    TULO_OBJECT(TLpullLoadMoreFootView, UIView)
public:
    static constexpr int statePulled = 0;
    static constexpr int stateNormal = 1;
    static constexpr int stateLoading = 2;
    // Points pulled past the last row that arm and release a load.
    static constexpr double threshold = 60;

    void initWithFrame(const CGRect& frame) override;
    void setState(int state);
    int state() const { return _state; }

    void refreshScrollViewDidScroll(UIScrollView& scrollView);
    void refreshScrollViewDidEndDragging(UIScrollView& scrollView);
    void refreshScrollViewDataSourceDidFinishedLoading(UIScrollView& scrollView, bool hasMore);
    void showFoot();
    void hiddenFoot();

    WeakRef<TLpullLoadMoreFootViewDelegate> delegate;
    bool hasMore { true };
    Ref<UILabel> statusLabel;
    Ref<UIActivityIndicatorView> activityView;

private:
    bool delegateIsLoading();

    int _state { stateNormal };
};
