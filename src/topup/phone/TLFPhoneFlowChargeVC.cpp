/*
 * Turns the inherited phone-credit table into a three-section data table: rows of sections 0 and 2
 * still come from the base class, and section 1, a fixed data type row, is built here. Headers and
 * the footer are built here for the whole table. Option clicks go to the base class unless the
 * one-shot flag raised before a full grid rebuild swallows them. The arrival text lives in a
 * string and is mirrored in the footer label, so it can be set before the label exists.
 */
#include "src/topup/phone/TLFPhoneFlowChargeVC.h"

#include "src/topup/common/TLCMobileChargeOptionCell.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLFPhoneFlowChargeVC, TULO_PROPERTY(strKSCZTitle), TULO_PROPERTY(isReloadRowsAtIndexPath))

namespace {

Ref<TLBLabel> sectionTitle(const CGRect& frame, const std::string& text)
{
    return TLBLabel::getWithFrame(frame, text, ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
}

}

void TLFPhoneFlowChargeVC::btnOptionClick(TLCOptionBtn& sender)
{
    // A raised flag means this click is the grid's own default choice. It is dropped and the flag
    // lowered, so one rebuild costs at most one click: the first call returns here, the second
    // reaches the base class.
    if (isReloadRowsAtIndexPath) {
        isReloadRowsAtIndexPath = false;
        return;
    }
    TLFPhoneChargeVC::btnOptionClick(sender);
}

void TLFPhoneFlowChargeVC::setArrivalText(const std::string& text)
{
    // The string is stored even when there is no label yet, because the footer method builds the
    // label from it. Text that arrives before the table asks for its footer would otherwise be
    // lost.
    strKSCZTitle = text;
    if (labKSCZTitle)
        labKSCZTitle->setText(text);
}

std::optional<long> TLFPhoneFlowChargeVC::numberOfSectionsInTableView(UITableView&) { return 3; }

Ref<UITableViewCell> TLFPhoneFlowChargeVC::tableViewCellForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    // The index path is passed on unchanged, so the base class must keep answering for sections
    // numbered 0 and 2.
    if (indexPath.section() != 1)
        return TLFPhoneChargeVC::tableViewCellForRowAtIndexPath(table, indexPath);
    // The row's content does not vary, so a reused cell is returned as it is. Adding the buttons
    // on this path too would stack a new pair at each reuse.
    auto cell = table.dequeueReusableCellWithIdentifier("flowTypeIden");
    if (cell)
        return cell;
    cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "flowTypeIden");
    cell->setBackgroundColor(UIColor::clearColor());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    // Two equal columns: on a 320-point screen each is 137.5 wide, the second starts at 159.5 and
    // ends at 297.
    double width = (ControlStyle::screenWidth() - 45) / 2;
    // Data is sold for use across the country only; neither button does anything.
    auto country = TLBButton::getTypeB31WithFrame(CGRectMake(10, 0, width, 40), {}, "全国");
    country->setSelected(true);
    auto province = TLBButton::getTypeB31WithFrame(CGRectMake(10 + width + 12, 0, width, 40), {}, "省内");
    province->setEnabled(false);
    cell->contentView()->addSubview(country);
    cell->contentView()->addSubview(province);
    return cell;
}

std::optional<CGFloat> TLFPhoneFlowChargeVC::tableViewHeightForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    // Equals the height of the two buttons, which fill the row.
    if (indexPath.section() == 1)
        return 40;
    return TLFPhoneChargeVC::tableViewHeightForRowAtIndexPath(table, indexPath);
}

std::optional<CGFloat> TLFPhoneFlowChargeVC::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    switch (section) {
    case 0:
        // A sliver instead of 0, since a grouped UITableView can take a zero header height as a
        // request for its default height.
        return 0.001;
    case 1:
        // These heights follow the layout in the header view method: with the coupon button the
        // title ends at 49, without it at 23. Change both together.
        return isHasLQ ? 53 : 38;
    default:
        return 36;
    }
}

std::optional<CGFloat> TLFPhoneFlowChargeVC::tableViewHeightForFooterInSection(UITableView&, long section)
{
    return section == 2 ? 42 : 0;
}

Ref<UIView> TLFPhoneFlowChargeVC::tableViewViewForHeaderInSection(UITableView& table, long section)
{
    // Taken from the height method so that the view and the space the table reserves agree.
    auto height = tableViewHeightForHeaderInSection(table, section).value_or(0);
    auto header = std::make_shared<UIView>();
    header->initWithFrame(CGRectMake(0, 0, ControlStyle::screenWidth(), height));
    header->setBackgroundColor(UIColor::clearColor());
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(self<TLFPhoneChargeVC>(), &TLFPhoneChargeVC::tapCloseKeyboard);
    header->addGestureRecognizer(tap);
    // With network status 0 the header has no title or button, but keeps its height and the tap
    // that closes the keyboard.
    if (SBReachability::currentNetworkStatus() == 0)
        return header;
    if (section == 1 && isHasLQ) {
        auto button = TLBButton::getWithFrame(
            CGRectMake(10, 12, 50, 13), { self<TLFPhoneChargeVC>(), &TLFPhoneChargeVC::btnToLingYHQ });
        button->setTitle("领优惠券", UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        button->setTitleColor(ControlStyle::rgbColor(25, 127, 231), UIControlState::Normal);
        header->addSubview(button);
        header->addSubview(sectionTitle(CGRectMake(10, 36, 50, 13), "流量类型"));
    } else if (section == 1) {
        header->addSubview(sectionTitle(CGRectMake(10, 10, 50, 13), "流量类型"));
    } else if (section == 2) {
        header->addSubview(sectionTitle(CGRectMake(10, 17, 50, 13), "流量面额"));
    }
    return header;
}

Ref<UIView> TLFPhoneFlowChargeVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    if (section != 2)
        return nullptr;
    // Made once and kept, so setArrivalText can change the label on screen without reloading the
    // table.
    if (!labKSCZTitle) {
        labKSCZTitle = TLBLabel::getWithFrame(CGRectMake(0, 15, ControlStyle::screenWidth(), 13), strKSCZTitle,
            ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(12), NSTextAlignment::Center);
    }
    return labKSCZTitle;
}
