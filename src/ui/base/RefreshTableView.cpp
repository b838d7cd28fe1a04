/*
 * Builds a table that owns its pull views: initWithFrame makes those asked for and joins each to
 * the table, which the view then observes. Setting the table's delegate or data source passes the
 * same object on as the views' refresh delegate. The destructor undoes both links.
 */
#include "src/ui/base/RefreshTableView.h"

#include "src/ui/base/PullRefreshView.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(RefreshTableView)

RefreshTableView::~RefreshTableView()
{
    // A pull view links back to the table only weakly, and that link no longer locks during this
    // destructor, so the table takes the observers off itself.
    for (auto& view : { pullUpView, pullDownView }) {
        if (!view)
            continue;
        view->delegate.reset();
        removeObserver(view.get(), "contentOffset");
        removeObserver(view.get(), "contentSize");
    }
}

void RefreshTableView::initWithFrame(
    const CGRect& frame, UITableViewStyle style, bool isPullDownValid, bool isPullUpValid)
{
    UITableView::initWithFrame(frame, style);
    this->isPullDownValid = isPullDownValid;
    this->isPullUpValid = isPullUpValid;
    auto protectedSelf = self<RefreshTableView>();
    if (isPullDownValid) {
        pullDownView = std::make_shared<PullRefreshView>();
        pullDownView->initWithPullType(PullRefreshView::pullDown, frame.size.width);
        pullDownView->showInScrollView(protectedSelf);
    }
    if (isPullUpValid) {
        pullUpView = std::make_shared<PullRefreshView>();
        pullUpView->initWithPullType(PullRefreshView::pullUp, frame.size.width);
        pullUpView->showInScrollView(protectedSelf);
    }
}

void RefreshTableView::setRefreshDelegate(const Ref<PullRefreshViewDelegate>& refreshDelegate)
{
    if (isPullDownValid && pullDownView)
        pullDownView->delegate = refreshDelegate;
    if (isPullUpValid && pullUpView)
        pullUpView->delegate = refreshDelegate;
}

void RefreshTableView::setDelegate(const WeakRef<UITableViewDelegate>& delegate)
{
    UITableView::setDelegate(delegate);
    // An object that is no PullRefreshViewDelegate casts to null, which clears the refresh
    // delegate set before.
    setRefreshDelegate(std::dynamic_pointer_cast<PullRefreshViewDelegate>(delegate.lock()));
}

void RefreshTableView::setDataSource(const WeakRef<UITableViewDataSource>& dataSource)
{
    UITableView::setDataSource(dataSource);
    setRefreshDelegate(std::dynamic_pointer_cast<PullRefreshViewDelegate>(dataSource.lock()));
}
