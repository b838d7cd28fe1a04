#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

class PullRefreshView;
class PullRefreshViewDelegate;

// The refresh header and footer that the base table, scroll and collection views carry.
namespace RefreshViewSupport {

// A new refresh view of the pull type, as wide as `width` points, attached to the scroll view. A view that
// the new one replaces leaves the scroll view first, without its delegate and no longer observing.
Ref<PullRefreshView> attach(UIScrollView& scrollView, int pullType, double width, const Ref<PullRefreshView>& replaced);
// Takes the view off: no delegate, no observation, out of its superview.
void detach(const Ref<PullRefreshView>& view);
// The owner's delegate as the refresh views' delegate; empty when it is not one.
WeakRef<PullRefreshViewDelegate> refreshDelegateOf(const Ref<UIScrollViewDelegate>& delegate);
// Gives the refresh views just made (either may be null) the owner's delegate, when it is a refresh delegate.
void handDelegate(
    const Ref<PullRefreshView>& down, const Ref<PullRefreshView>& up, const Ref<UIScrollViewDelegate>& delegate);
}
