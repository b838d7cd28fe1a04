/*
 * Creates, removes and connects the pull-to-refresh views of a scroll view. Attaching doesn't set
 * a delegate; handDelegate does that as a separate step.
 */
#include "src/ui/controls/RefreshViewSupport.h"

#include "src/ui/base/PullRefreshView.h"

#include "platform/core/CachedCast.h"
#include "platform/ui/UIScrollView.h"

namespace RefreshViewSupport {

Ref<PullRefreshView> attach(UIScrollView& scrollView, int pullType, double width, const Ref<PullRefreshView>& replaced)
{
    // The old view goes first, so two never observe the scroll view for the same role; null is
    // fine on first use.
    detach(replaced);
    auto view = std::make_shared<PullRefreshView>();
    view->initWithPullType(pullType, width);
    view->showInScrollView(scrollView.self<UIScrollView>());
    return view;
}

void detach(const Ref<PullRefreshView>& view)
{
    if (!view)
        return;
    view->delegate.reset();
    view->stopObserving();
    view->removeFromSuperview();
}

WeakRef<PullRefreshViewDelegate> refreshDelegateOf(const Ref<UIScrollViewDelegate>& delegate)
{
    return cachedDynamicPointerCast<PullRefreshViewDelegate>(delegate);
}

void handDelegate(
    const Ref<PullRefreshView>& down, const Ref<PullRefreshView>& up, const Ref<UIScrollViewDelegate>& delegate)
{
    auto refreshDelegate = refreshDelegateOf(delegate);
    // A null delegate or one of another kind leaves the views' present delegates in place rather
    // than clearing them.
    if (refreshDelegate.expired())
        return;
    if (down)
        down->delegate = refreshDelegate;
    if (up)
        up->delegate = refreshDelegate;
}
}
