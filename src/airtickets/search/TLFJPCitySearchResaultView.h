#pragma once

#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include <functional>
#include <vector>

class TLBTableView;
class TLFJPSearchCityListModel;

// The city picker's search results over its list: a dim layer with a table of the found cities, the table hidden
// while there are none. A tap picks the city through the block.
class TLFJPCitySearchResaultView : public UIView, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLFJPCitySearchResaultView, UIView)
public:
    using SelectBlock = std::function<void(const Ref<TLFJPSearchCityListModel>& city)>;

    void initWithFrame(const CGRect& frame) override;
    void setFrame(const CGRect& frame) override;
    // Shows the table only for a non-empty list.
    void reloadTableView(const std::vector<Ref<TLFJPSearchCityListModel>>& cities);
    void setTableViewHidden(bool hidden);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;

    std::vector<Ref<TLFJPSearchCityListModel>> aryData;
    SelectBlock resaultSelectBlock;
    Ref<TLBTableView> tableView;
};
