/*
 * Sets up a pull-to-refresh table through the base class and answers its load requests without
 * fetching anything. Loading the view creates the table, and each pull then arrives in
 * didBeginLoadData, which finishes it on the spot. The methods that can run without a table check
 * sbTableView first.
 */
#include "src/ui/base/TLFYSTableViewVC.h"

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/ReusableCell.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

TULO_REGISTER_CLASS(TLFYSTableViewVC)

namespace {

// The pull type of the footer that loads the next page.
constexpr int pullUpType = 1;

}

void TLFYSTableViewVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createTableViewBySBVC();
}

void TLFYSTableViewVC::createTableViewBySBVC()
{
    createOrUpdateDefaultTableView();
    auto size = UIScreen::mainScreen()->bounds().size;
    // The table starts 64 points down and loses the same amount in height, so it ends at the
    // bottom of the screen: on a screen 812 high it is 748 high.
    createTableViewWithFrame(
        CGRectMake(0, 64, size.width, size.height - 64), UITableViewStyle::Plain, true, true, true);
    updateDefaultTableView();
}

void TLFYSTableViewVC::updateTableView()
{
    if (!sbTableView)
        return;
    // Comes before the row checks below, so the counts they read belong to the reloaded table.
    sbTableView->reloadData();
    // Reloading a row the table does not have would be a fault; the sample has none until a screen gives it some.
    if (sbTableView->numberOfSections() < 1 || sbTableView->numberOfRowsInSection(0) < 1)
        return;
    sbTableView->beginUpdates();
    sbTableView->reloadRowsAtIndexPaths({ NSIndexPath(0, 0) }, UITableViewRowAnimation::None);
    sbTableView->endUpdates();
}

void TLFYSTableViewVC::btnClickBack(UIControl&)
{
    // Keeps the screen alive through the pop, because sbTableView is still read afterwards.
    auto protectedSelf = self<TLFYSTableViewVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    if (sbTableView)
        sbTableView->setEditing(false, false);
}

Ref<UITableViewCell> TLFYSTableViewVC::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "cellID";
    auto cell = reusableCell<SBTableViewCell>(tableView, identifier);
    // Cells are shared under one identifier, so each must be filled again for its own row before
    // it is returned.
    cell->tableViewCell(tableView, indexPath, false);
    return cell;
}

std::optional<CGFloat> TLFYSTableViewVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

// A tenth of a point leaves no visible band. Grouped tables in UIKit take a plain zero as a
// request for the default height.
std::optional<CGFloat> TLFYSTableViewVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 0.1; }

std::optional<CGFloat> TLFYSTableViewVC::tableViewHeightForFooterInSection(UITableView&, long) { return 0.1; }

void TLFYSTableViewVC::didBeginLoadData(PullRefreshView& view)
{
    if (view.pullType() == pullUpType) {
        // The flag is switched on and then off, so the footer ends up with no more to load. Other
        // pull types leave it alone.
        view.setHasMore(true);
        view.setHasMore(false);
    }
    // Runs for both pull directions, as a load that is never finished would leave its refresh view
    // waiting.
    if (sbTableView)
        sbTableView->didLoadFinish();
}
