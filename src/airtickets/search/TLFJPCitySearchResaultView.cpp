/*
 * Shows found cities in a table on a half-transparent layer and reports the one tapped. The view
 * is the table's data source and delegate, and the rows come straight from the stored list. A
 * reload replaces that list, hides or shows the table and redraws it; a tap looks the row up in
 * the same list and passes the city to the block.
 */
#include "src/airtickets/search/TLFJPCitySearchResaultView.h"

#include "src/airtickets/search/TLFJPSearchCityListModel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLFJPCitySearchResaultView)

void TLFJPCitySearchResaultView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 0.7));
    tableView = std::make_shared<TLBTableView>();
    tableView->initWithFrame(CGRectMake(0, 0, frame.size.width, frame.size.height), UITableViewStyle::Plain);
    tableView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFJPCitySearchResaultView>()));
    tableView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFJPCitySearchResaultView>()));
    // Hidden until a search brings cities, so only the dim layer shows at first.
    tableView->setHidden(true);
    addSubview(tableView);
}

void TLFJPCitySearchResaultView::setFrame(const CGRect& frame)
{
    UIView::setFrame(frame);
    // The table exists only once initWithFrame has made it; a frame set earlier changes the layer
    // alone.
    if (tableView)
        tableView->setFrame(CGRectMake(0, 0, frame.size.width, frame.size.height));
}

void TLFJPCitySearchResaultView::reloadTableView(const std::vector<Ref<TLFJPSearchCityListModel>>& cities)
{
    // The list must be replaced before the reload, because the row count and the cells are read
    // from it.
    aryData = cities;
    tableView->setHidden(cities.empty());
    tableView->reloadData();
}

// Changes visibility only; the found cities stay and can be shown again without a reload.
void TLFJPCitySearchResaultView::setTableViewHidden(bool hidden) { tableView->setHidden(hidden); }

long TLFJPCitySearchResaultView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryData.size());
}

Ref<UITableViewCell> TLFJPCitySearchResaultView::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    auto cell = table.dequeueReusableCellWithIdentifier("cell");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    }
    auto row = static_cast<size_t>(indexPath.row());
    // The text is set in every case, even to nothing, because a reused cell still carries the city
    // of its former row.
    cell->textLabel()->setText(row < aryData.size() && aryData[row] ? aryData[row]->cn : std::string());
    return cell;
}

void TLFJPCitySearchResaultView::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    auto row = static_cast<size_t>(indexPath.row());
    // Without a block a tap only clears the highlight. The range check covers a row that the
    // current list no longer has.
    if (resaultSelectBlock && row < aryData.size())
        resaultSelectBlock(aryData[row]);
}
