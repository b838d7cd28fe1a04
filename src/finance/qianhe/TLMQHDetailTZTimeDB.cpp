/*
 * Lets the user pick one deposit period from a table in an action sheet and reports the choice to
 * the page that opened it. The page is set first, then the periods, which also creates the table;
 * only then can the sheet be shown. A tap records the row, recolours the list, calls the page by
 * selector and closes the sheet. The page is held weakly, so it may be gone by any of these steps.
 */
#include "src/finance/qianhe/TLMQHDetailTZTimeDB.h"

#include "src/finance/qianhe/TLMQHTZFS.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTableViewCell.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLMQHDetailTZTimeDB)

void TLMQHDetailTZTimeDB::initWithVC(const Ref<SBViewController>& vc) { vcSuper = vc; }

void TLMQHDetailTZTimeDB::setAryAllQX(const std::vector<Ref<TLMQHTZFS>>& periods)
{
    // The periods are stored before the table is reloaded or created, as its row methods read them
    // from here.
    aryAllQX = periods;
    if (tabvTime) {
        tabvTime->reloadData();
        return;
    }
    // The table starts at 60, right below the title of that height, and takes 60 percent of the
    // screen: about 400 points on a screen 667 high.
    tabvTime
        = TLBTableView::getWithFrame(CGRect { 0, 60, ControlStyle::screenWidth(), ControlStyle::screenHeight() * 0.6 },
            self<NSObject>(), UITableViewStyle::Plain);
}

void TLMQHDetailTZTimeDB::showTimeSelectView()
{
    // Nothing is shown once the page is gone, or before setAryAllQX has created the table.
    auto page = vcSuper.lock();
    if (!page || !tabvTime)
        return;
    // Each showing gets a new sheet, while the table is used again and intSelected keeps the last
    // choice marked.
    actionSheet = std::make_shared<TLCActionSheet>();
    actionSheet->init();
    auto title = TLBLabel::getWithFrame(CGRect { 0, 0, ControlStyle::screenWidth(), 60 }, "可选时间",
        UIColor::blackColor(), UIFont::systemFontOfSize(18), NSTextAlignment::Center);
    actionSheet->initTopViewWithView(title);
    actionSheet->initMainViewWithView(tabvTime);
    actionSheet->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
    actionSheet->setEnumAnimationType(1);
    actionSheet->setBlockCloseCompletion([](const Ref<NSObject>&) {});
    actionSheet->showInView(page->view(), [] {});
}

long TLMQHDetailTZTimeDB::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(aryAllQX.size());
}

Ref<UITableViewCell> TLMQHDetailTZTimeDB::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    static const std::string identifier = "TLMQHDetailTZTimeCell";
    auto cell = std::dynamic_pointer_cast<TLBTableViewCell>(tableView.dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = std::make_shared<TLBTableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, identifier);
    }
    auto row = indexPath.row();
    // A row outside the list or a null period gives an empty label instead of a bad access.
    auto period = row >= 0 && row < static_cast<long>(aryAllQX.size()) ? aryAllQX[row] : nullptr;
    auto label = cell->textLabel();
    label->setText(period ? period->periodAndUnit : std::string());
    label->setTextAlignment(NSTextAlignment::Center);
    // The colour is set in both cases because cells are reused; otherwise a red label could turn
    // up on a row that is not selected.
    label->setTextColor(row == intSelected ? UIColor::redColor() : ControlStyle::rgbColor(86, 86, 85));
    return cell;
}

std::optional<CGFloat> TLMQHDetailTZTimeDB::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

void TLMQHDetailTZTimeDB::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // The page's method called below could drop its last reference to this object, so it is kept
    // alive until the tap is handled.
    auto protectedSelf = self<TLMQHDetailTZTimeDB>();
    tableView.deselectRowAtIndexPath(indexPath, true);
    auto row = indexPath.row();
    if (row < 0 || row >= static_cast<long>(aryAllQX.size()))
        return;
    // The new row must be stored before the reload, which reads it to colour the labels.
    intSelected = row;
    tableView.reloadData();
    auto page = vcSuper.lock();
    // The method is found by name, so this class need not know the page's type. A page without it
    // is skipped, and the choice is still marked and the sheet closed.
    if (page && page->respondsToSelector("changeTZTimeAndUpdatePriceInf:"))
        page->performSelector(
            "changeTZTimeAndUpdatePriceInf:", { Value(std::static_pointer_cast<NSObject>(aryAllQX[row])) });
    if (actionSheet)
        actionSheet->close(nullptr);
}
