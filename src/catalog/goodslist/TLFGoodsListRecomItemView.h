#pragma once

#include "src/catalog/Forward.h"

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>

class UIControl;

// The drop-down under the recommended button: "推荐" or "评论数从高到低" over a dimmed background. Choosing a row
// or tapping the background closes it.
class TLFGoodsListRecomItemView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFGoodsListRecomItemView, UIView)
public:
    // The current row comes from the query's sort: reviews (4) give row 1, anything else row 0.
    void initWithFrame(const CGRect& frame) override;

    long currentRecomType() const { return _currentRow; }
    // Calls the remove block, then removes the view.
    void backgroundClicked(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    std::function<void()> blockRemoveCompletion;
    std::function<void(long row)> blockSelectCompltion;
    Ref<UITableView> tableView;

private:
    void close();

    long _currentRow { 0 };
};
