#include "src/finance/bookings/TLCJRBookFilterSheetView.h"

#include "src/finance/bookings/TLMJRBookOrder.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"

TULO_REGISTER_CLASS(TLCJRBookFilterSheetView)

void TLCJRBookFilterSheetView::initWithMary(const std::vector<Ref<TLMJRBookOrderStateModel>>& states)
{
    maryOrderState = states;
    auto width = ControlStyle::screenWidth();
    auto height = ControlStyle::screenHeight();
    auto ink = ControlStyle::rgbColor(38, 38, 38);
    sheetFilter = std::make_shared<TLCActionSheet>();
    sheetFilter->initWithFrame(CGRect { 0, 0, width, 0.6 * height });
    sheetFilter->setEnumAnimationType(3);
    labSheetTop = TLBLabel::getWithFrame(CGRect { 0, 0, width, 45 }, "请选择状态", ink, UIFont::systemFontOfSize(15));
    labSheetTop->setTextAlignment(NSTextAlignment::Center);
    sheetFilter->initTopViewWithView(labSheetTop);
    tabvActionSheet = std::make_shared<UITableView>();
    tabvActionSheet->initWithFrame(CGRect { 0, 0, width, 0.6 * height - 45 }, UITableViewStyle::Plain);
    tabvActionSheet->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLCJRBookFilterSheetView>()));
    tabvActionSheet->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLCJRBookFilterSheetView>()));
    sheetFilter->initMainViewWithView(tabvActionSheet);
    sheetFilter->initRightBtnWithImage(UIImage::imageNamed("address4_guanbi"));
}

long TLCJRBookFilterSheetView::tableViewNumberOfRowsInSection(UITableView&, long)
{
    return static_cast<long>(maryOrderState.size());
}

std::optional<CGFloat> TLCJRBookFilterSheetView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return 45;
}

Ref<UITableViewCell> TLCJRBookFilterSheetView::tableViewCellForRowAtIndexPath(
    UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = tableView.dequeueReusableCellWithIdentifier("JRBookStateIden");
    if (!cell) {
        cell = std::make_shared<UITableViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "JRBookStateIden");
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        cell->textLabel()->setTextColor(ControlStyle::rgbColor(38, 38, 38));
        cell->textLabel()->setFont(UIFont::systemFontOfSize(15));
    }
    auto row = static_cast<size_t>(indexPath.row());
    auto state = row < maryOrderState.size() ? maryOrderState[row] : nullptr;
    cell->textLabel()->setText(state ? state->statNm : std::string());
    return cell;
}

void TLCJRBookFilterSheetView::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= maryOrderState.size() || !maryOrderState[row])
        return;
    auto protectedSelf = self<TLCJRBookFilterSheetView>();
    // The choice is known before the sheet's close reports, so the list reloads with it.
    if (clickState)
        clickState(maryOrderState[row]->stat);
    sheetFilter->close(nullptr);
}
