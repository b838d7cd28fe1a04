#pragma once

#include "src/ui/base/Forward.h"

#include "platform/ui/UITableView.h"

// A table that makes its own pull-down header and pull-up footer and hands them its delegate: whichever of
// the delegate and the data source was set last (when it takes refresh requests) receives didBeginLoadData.
class RefreshTableView : public UITableView {
    TULO_OBJECT(RefreshTableView, UITableView)
public:
    ~RefreshTableView() override;

    void initWithFrame(const CGRect& frame, UITableViewStyle style, bool isPullDownValid, bool isPullUpValid);
    using UITableView::initWithFrame;

    void setDelegate(const WeakRef<UITableViewDelegate>& delegate) override;
    void setDataSource(const WeakRef<UITableViewDataSource>& dataSource) override;

    bool isPullDownValid { false };
    bool isPullUpValid { false };
    Ref<PullRefreshView> pullDownView;
    Ref<PullRefreshView> pullUpView;

private:
    void setRefreshDelegate(const Ref<PullRefreshViewDelegate>& refreshDelegate);
};
