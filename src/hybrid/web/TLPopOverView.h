#pragma once

#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableView.h"

#include <functional>
#include <string>
#include <vector>

// A drop-down list of texts under a bar button: 40 points a row below a 7-point arrow. Made hidden; the owner
// toggles it, and a tap on a row calls the block with its index without hiding the menu. Main thread.
class TLPopOverView final : public UIImageView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLPopOverView, UIImageView)
public:
    static constexpr double menuWidth = 92; // Points.
    static constexpr double rowHeight = 40;
    static constexpr double arrowHeight = 7;

    void initWithPoint(
        const CGPoint& point, const std::vector<std::string>& list, std::function<void(long)> clickFinishBlock);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override
    {
        return rowHeight;
    }
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::vector<std::string> menuList;
    Ref<UITableView> tableView;
    std::function<void(long)> closeBlock;
};
