/*
 * Builds a small table of menu texts and shows it inside an action sheet over the owning screen.
 * initWithVC has to run before showActionSheet, because it stores the screen and creates the table
 * that the sheet displays. The object is both data source and delegate of that table, so its rows
 * come from maryMore and a tap comes back here, to be passed to the screen as a row number.
 */
#include "src/finance/coupons/TLMFXMyCouponMore.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMFXMyCouponMore)

namespace {

constexpr const char* moreIdentifier = "TLFXCouponMoreIdentify";

}

void TLMFXMyCouponMore::initWithVC(const Ref<SBViewController>& screen, const std::vector<std::string>& items)
{
    vcSuper = screen;
    maryMore = items;
    tabvActionSheet = std::make_shared<UITableView>();
    // The height is fixed here from the number of items, 3 items giving 3 * 50 = 150 points;
    // changing maryMore later does not resize the table.
    tabvActionSheet->initWithFrame(CGRect { 0, 0, financeScreenWidth(), rowHeight * static_cast<double>(items.size()) },
        UITableViewStyle::Grouped);
    tabvActionSheet->separatorStyle = UITableViewCellSeparatorStyle::None;
    tabvActionSheet->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLMFXMyCouponMore>()));
    tabvActionSheet->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLMFXMyCouponMore>()));
}

void TLMFXMyCouponMore::showActionSheet()
{
    auto screen = vcSuper.lock();
    if (!screen)
        return;
    // The title label and the sheet are made on the first showing and reused afterwards, while the
    // views are handed to the sheet again each time.
    if (!viewActionSheet) {
        labTopActionSheet = TLBLabel::getWithFrame(CGRect { 0, 0, financeScreenWidth(), 45 }, "",
            ControlStyle::rgbColor(38, 38, 38), UIFont::systemFontOfSize(15), NSTextAlignment::Center);
        viewActionSheet = std::make_shared<TLCActionSheet>();
        viewActionSheet->init();
    }
    viewActionSheet->initTopViewWithView(labTopActionSheet);
    viewActionSheet->initMainViewWithView(tabvActionSheet);
    viewActionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    viewActionSheet->showInView(screen->view(), nullptr);
}

long TLMFXMyCouponMore::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryMore.size());
}

std::optional<CGFloat> TLMFXMyCouponMore::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

std::optional<CGFloat> TLMFXMyCouponMore::tableViewHeightForHeaderInSection(UITableView&, long)
{
    // A grouped table reserves header space by default, which the height computed in initWithVC
    // does not include.
    return financeNoHeight;
}

Ref<UITableViewCell> TLMFXMyCouponMore::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell
        = std::dynamic_pointer_cast<TLBTableViewCell>(tableView.dequeueReusableCellWithIdentifier(moreIdentifier));
    if (!cell) {
        cell = std::make_shared<TLBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, moreIdentifier);
    }
    auto row = static_cast<size_t>(indexPath.row());
    if (auto label = cell->textLabel()) {
        label->setText(row < maryMore.size() ? maryMore[row] : std::string());
        label->setTextAlignment(NSTextAlignment::Center);
    }
    return cell;
}

void TLMFXMyCouponMore::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Keeps this object alive to the end of the method, since the screen's handler may drop its
    // reference to the menu and viewActionSheet is still needed afterwards.
    auto protectedSelf = self<TLMFXMyCouponMore>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    // The screen is asked by selector name, so renaming its method breaks the menu without a
    // compile error. Rows count from 0, so the third item sends 2.
    if (auto screen = vcSuper.lock())
        screen->performSelector("moreOptionClickWithIndex:", { Value(Json(indexPath.row())) });
    if (viewActionSheet)
        viewActionSheet->close(nullptr);
}
