#include "src/ui/controls/TLBScrollView.h"

#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/RefreshViewSupport.h"

#include "platform/core/CachedCast.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLBScrollView)

Ref<TLBScrollView> TLBScrollView::getWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    auto view = std::make_shared<TLBScrollView>();
    view->initWithFrame(frame, target);
    return view;
}

void TLBScrollView::initWithFrame(const CGRect& frame)
{
    UIScrollView::initWithFrame(frame);
    setCustomAttribute();
}

void TLBScrollView::initWithFrame(const CGRect& frame, const Ref<NSObject>& target)
{
    initWithFrame(frame);
    setDelegate(cachedDynamicPointerCast<UIScrollViewDelegate>(target));
}

void TLBScrollView::setCustomAttribute()
{
    setBackgroundColor(ControlStyle::listBackground());
    showsHorizontalScrollIndicator = false;
    showsVerticalScrollIndicator = false;
}

void TLBScrollView::initVariable() { }

void TLBScrollView::setCommonAttribute() { }

void TLBScrollView::setDelegate(const WeakRef<UIScrollViewDelegate>& delegate)
{
    UIScrollView::setDelegate(delegate);
    auto refreshDelegate = RefreshViewSupport::refreshDelegateOf(delegate.lock());
    if (refreshDelegate.expired())
        return;
    if (isPullDownValid && pullDownView)
        pullDownView->delegate = refreshDelegate;
    if (isPullUpValid && pullUpView)
        pullUpView->delegate = refreshDelegate;
}

void TLBScrollView::setIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    attachRefreshViews(PullRefreshView::pullDown, PullRefreshView::pullUp);
}

void TLBScrollView::setIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    setIsPullDownValid(isPullDownValid, isPullUpValid);
    setIsKeyBoardResponse(isKeyBoardResponse);
}

void TLBScrollView::setIsKeyBoardResponse(bool isKeyBoardResponse)
{
    _isKeyBoardResponse = isKeyBoardResponse;
    if (isKeyBoardResponse)
        regNotification();
}
