/*
 * Shows one of the picker's coupon lists as a table, with an empty state when there are no coupons
 * and, in the usable list, a second section that leads to activation. The choice itself belongs to
 * the picker, which is told of each change; indexPathSelected only remembers which row shows the
 * tick. That path is found again while cells are built, by comparing coupon ids with the picker's
 * modSelectedYHQ. Taps move the tick and reload just the rows concerned.
 */
#include "src/finance/coupons/TLCFXCouponListV.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/coupons/TLCFXComCell.h"
#include "src/finance/coupons/TLCFXCouponAbledCell.h"
#include "src/finance/coupons/TLFFXUseCouponVC.h"
#include "src/finance/coupons/TLMFXCouponInf.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLCFXCouponListV)

namespace {

constexpr const char* activationIdentifier = "strJiHuoCouponIdentify";
constexpr const char* emptyIdentifier = "strEmptyIdentifier";
constexpr double emptyHeight = 225;

}

void TLCFXCouponListV::initWithFrame(const CGRect& frame, const Ref<TLFFXUseCouponVC>& picker, bool isAbled)
{
    UIView::initWithFrame(frame);
    vcSuper = picker;
    // Set before the table gets its data source, because the number of sections depends on it.
    isAbledCoupon = isAbled;
    setBackgroundColor(UIColor::clearColor());
    tabvList = std::make_shared<UITableView>();
    tabvList->initWithFrame(bounds(), UITableViewStyle::Grouped);
    tabvList->separatorStyle = UITableViewCellSeparatorStyle::None;
    tabvList->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    tabvList->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLCFXCouponListV>()));
    tabvList->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLCFXCouponListV>()));
    addSubview(tabvList);
}

void TLCFXCouponListV::setMaryCouponList(const std::vector<Ref<TLMFXCouponInf>>& coupons)
{
    maryCouponList = coupons;
    // The rows find the chosen coupon again by its id.
    indexPathSelected.reset();
    // Must follow both changes above: the cells built by the reload read the new list and may set
    // indexPathSelected again.
    tabvList->reloadData();
}

// Section 0 holds the coupons or the empty state; section 1, the activation row, exists only in
// the usable list.
std::optional<long> TLCFXCouponListV::numberOfSectionsInTableView(UITableView&) { return isAbledCoupon ? 2 : 1; }

long TLCFXCouponListV::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 1)
        return 1;
    // An empty list still has one row, which carries the empty state, so a row number alone does
    // not prove there is a coupon.
    return maryCouponList.empty() ? 1 : static_cast<long>(maryCouponList.size());
}

std::optional<CGFloat> TLCFXCouponListV::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1)
        return 45;
    return maryCouponList.empty() ? emptyHeight : 85;
}

std::optional<CGFloat> TLCFXCouponListV::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    // The empty text sits right under the tabs.
    return section == 0 && maryCouponList.empty() ? 0.01 : 10;
}

Ref<UITableViewCell> TLCFXCouponListV::emptyRow(UITableView& tableView)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier(emptyIdentifier);
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, emptyIdentifier);
        cell->setBackgroundColor(UIColor::clearColor());
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
    }
    // Built once and kept. Adding it to another cell takes it out of the one it was in, so a
    // single view is enough whichever cell the table supplies.
    if (!viewEmpty) {
        viewEmpty = std::make_shared<UIView>();
        viewEmpty->initWithFrame(CGRect { 0, 0, financeScreenWidth(), emptyHeight });
    }
    cell->contentView()->addSubview(viewEmpty);
    // Each list keeps its own empty state, so the two tabs never take it from each other.
    TLCWarningView::showNoResultView(true, UIImage::imageNamed("MT_Empty_youhuiquan"),
        std::string(isAbledCoupon ? "此订单暂无可用理财券" : "此订单暂无理财券"), viewEmpty);
    // showNoResultView is given only the parent view, so the warning view is looked up among its
    // children to set its type.
    for (const auto& subview : viewEmpty->subviews())
        if (auto warning = std::dynamic_pointer_cast<TLCWarningView>(subview))
            warning->setWarningViewType(1);
    return cell;
}

Ref<UITableViewCell> TLCFXCouponListV::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 1) {
        auto cell = std::dynamic_pointer_cast<TLCFXComCell>(
            tableView.dequeueReusableCellWithIdentifier(activationIdentifier));
        if (!cell) {
            cell = std::make_shared<TLCFXComCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, activationIdentifier);
            cell->setIsDivider(false);
        }
        cell->setStrTitle("激活理财券");
        cell->setIndexPath(indexPath);
        return cell;
    }
    // Past this check the list has coupons and the row count equals its size, which is what lets
    // the row index it directly below.
    if (maryCouponList.empty())
        return emptyRow(tableView);
    auto cell = std::dynamic_pointer_cast<TLCFXCouponAbledCell>(
        tableView.dequeueReusableCellWithIdentifier(TLCFXCouponAbledCell::reuseIdentifier));
    if (!cell) {
        cell = std::make_shared<TLCFXCouponAbledCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, TLCFXCouponAbledCell::reuseIdentifier);
    }
    auto coupon = maryCouponList[static_cast<size_t>(indexPath.row())];
    // Has to precede setIsSelected, which ignores the call on a cell that is not marked usable; a
    // reused cell would then keep an old tick.
    cell->setIsAbled(isAbledCoupon);
    cell->setModCouponInf(coupon);
    if (isAbledCoupon) {
        auto picker = vcSuper.lock();
        // Ids are compared, not pointers, so the choice is still found when the list was loaded
        // again with new objects.
        if (picker && picker->modSelectedYHQ && coupon && coupon->couponId == picker->modSelectedYHQ->couponId)
            indexPathSelected = indexPath;
        // An empty indexPathSelected equals no path, so without a choice each row is drawn
        // unticked.
        cell->setIsSelected(indexPathSelected == indexPath);
    }
    cell->setIndexPath(indexPath);
    return cell;
}

void TLCFXCouponListV::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // The other list only displays its coupons; taps there change nothing.
    if (!isAbledCoupon)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto picker = vcSuper.lock();
    if (!picker)
        return;
    if (indexPath.section() == 1) {
        picker->jumpToActiveCouponVC();
        return;
    }
    auto row = static_cast<size_t>(indexPath.row());
    // Stops a tap on the empty-state row, which is row 0 of a list of size 0.
    if (row >= maryCouponList.size())
        return;
    // With row 2 ticked, a tap on row 5 reloads 5 and 2, while a second tap on row 2 reloads only
    // that row.
    std::vector<NSIndexPath> changed { indexPath };
    if (indexPathSelected == indexPath) {
        // Tapping the ticked coupon takes the choice back, which the picker is told with a null
        // coupon.
        picker->ableCouponListSelecteCoupon(nullptr);
        indexPathSelected.reset();
    } else {
        // A chosen coupon whose row has not been built yet has no path here; it needs no reload,
        // since its tick is decided when the cell is made.
        if (indexPathSelected)
            changed.push_back(*indexPathSelected);
        picker->ableCouponListSelecteCoupon(maryCouponList[row]);
        indexPathSelected = indexPath;
    }
    // Runs after the picker has been told, because the rebuilt cells compare themselves with the
    // picker's coupon.
    tableView.reloadRowsAtIndexPaths(changed, UITableViewRowAnimation::Automatic);
}
