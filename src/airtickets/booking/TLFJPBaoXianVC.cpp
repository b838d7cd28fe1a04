/*
 * Shows the insurance choice of an air-ticket order: a switch for the whole order and, while it is
 * on, one tickable row per passenger. The ticks live in the gmbx field of the passenger copies in
 * arrDJR, and isNeedBaoXian decides whether the passenger rows are shown. The caller must fill
 * arrDJR before the view loads, because that is when the copies are made. The confirm button hands
 * the copies to the fill order below on the stack, while the back arrow just pops the screen.
 */
#include "src/airtickets/booking/TLFJPBaoXianVC.h"

#include "src/airtickets/booking/TLFJPDengJiRenModel.h"
#include "src/airtickets/booking/TLFJPFillOrderCells.h"
#include "src/airtickets/booking/TLFJPTianXieOrderVC.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFJPBaoXianVC)
TULO_REGISTER_CLASS(TLFJPBaoXianCell)

void TLFJPBaoXianVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The ticks are made on records of the screen's own: the fill order's passengers change only on 确定, so the
    // back arrow leaves them, their price and what the order sends as they were.
    for (auto& passenger : arrDJR) {
        if (passenger)
            passenger = passenger->copy();
    }
    // The switch starts on as soon as one passenger is insured: with ticks of no, yes, no the rows
    // are shown and only the second is ticked.
    isNeedBaoXian
        = std::any_of(arrDJR.begin(), arrDJR.end(), [](const auto& passenger) { return passenger && passenger->gmbx; });
    createNavBarViewWithTitle(std::string("保险"));
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self<TLFJPBaoXianVC>(), &TLFJPBaoXianVC::btnClickBack });
    createNavRightBtnWithItem(
        SBNavItem(std::string("说明")), TLBControlAction { self<TLFJPBaoXianVC>(), &TLFJPBaoXianVC::btnRightClicked });
    createTableViewWithStyle(UITableViewStyle::Plain);
    if (sbTableView) {
        sbTableView->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
        sbTableView->separatorStyle = UITableViewCellSeparatorStyle::None;
    }
}

// Sets every passenger to the same value, so turning the switch off and on again loses single
// choices and leaves all of them ticked.
void TLFJPBaoXianVC::setIsNeedBaoXian(bool on)
{
    for (auto& passenger : arrDJR) {
        if (passenger)
            passenger->gmbx = on;
    }
    isNeedBaoXian = on;
    // Must follow the change of isNeedBaoXian, since the reload asks for the row count, which
    // depends on it.
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFJPBaoXianVC::btnClickBack(UIControl&)
{
    // Leaving by the arrow drops the ticks: the working copies go with the screen.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFJPBaoXianVC::btnRightClicked(UIControl&)
{
    auto setting = NSBundle::mainBundle()->setting("TLVirtualWebBaseURL");
    auto base = setting.is_string() ? setting.get<std::string>() : std::string();
    // The page is opened through the plug-in by selector name; the order of the three values must
    // match the one registered there.
    TLBCommonTool::sendMessageToPodManager("TLMAirTicketManager", "pushTLWebViewControllerFromNav:URL:title:",
        { Value(navigationController()), Value(Json(base + "/ticket_insurance.html")), Value(Json("保险说明")) });
}

void TLFJPBaoXianVC::sureBtnClicked(UIControl&)
{
    // Holds the screen until the method ends, because the pop may release the navigation stack's
    // reference to it. It is also the value searched for in the stack.
    auto protectedSelf = self<TLFJPBaoXianVC>();
    auto navigation = navigationController();
    if (!navigation)
        return;
    // Only the fill order takes the list back; any other screen below is left alone.
    const auto& stack = navigation->viewControllers();
    auto mine = std::find(stack.begin(), stack.end(), protectedSelf);
    // The screen must be in the stack and not at its bottom, otherwise there is no element before
    // it to look at.
    if (mine != stack.end() && mine != stack.begin()) {
        // The list is handed over before the pop, while this screen is still in the stack and its
        // neighbour can be found.
        if (auto fillOrder = std::dynamic_pointer_cast<TLFJPTianXieOrderVC>(*(mine - 1)))
            fillOrder->DengJiRenSelectArray(arrDJR);
    }
    navigation->popViewControllerAnimated(true);
}

long TLFJPBaoXianVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // With three passengers there are four rows when the switch is on, and the switch row alone
    // when it is off.
    return isNeedBaoXian ? 1 + static_cast<long>(arrDJR.size()) : 1;
}

std::optional<CGFloat> TLFJPBaoXianVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) { return 44; }

std::optional<CGFloat> TLFJPBaoXianVC::tableViewHeightForFooterInSection(UITableView&, long) { return 65; }

Ref<UIView> TLFJPBaoXianVC::tableViewViewForFooterInSection(UITableView&, long)
{
    double width = ControlStyle::screenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 65));
    // Inset by 10 points on both sides; 20 above and 42 of height leave 3 points below within the
    // 65 of the footer.
    auto sure = TLBButton::getTypeB20WithFrame(CGRectMake(10, 20, width - 20, 42),
        TLBControlAction { self<TLFJPBaoXianVC>(), &TLFJPBaoXianVC::sureBtnClicked }, "确定");
    sure->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    footer->addSubview(sure);
    return footer;
}

Ref<UITableViewCell> TLFJPBaoXianVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    long row = indexPath.row();
    if (row == 0) {
        auto cell = std::make_shared<TLFJPDefaultSwitchCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPDefaultSwitchCell");
        cell->baoXianVC = self<TLFJPBaoXianVC>();
        cell->setTypeName(2);
        return cell;
    }
    // Cells are built anew on each request instead of being reused, so a row takes its tick and
    // name from arrDJR and can't show those of another.
    auto cell = std::make_shared<TLFJPBaoXianCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFJPBaoXianCell");
    // Row 0 is the switch, so passenger rows are shifted by one: row 1 shows arrDJR[0].
    const auto& passenger = arrDJR[static_cast<size_t>(row - 1)];
    bool insured = passenger && passenger->gmbx;
    cell->imgCheck->setImage(UIImage::imageNamed(insured ? "autolog_click" : "autolog_def"));
    // The tag is how a tap finds this image again; tableViewDidSelectRowAtIndexPath computes the
    // same sum.
    cell->imgCheck->tag = checkImageTag + row;
    cell->labName->setText(passenger ? passenger->certName : std::string());
    // The last row's line runs across the full width to close the list; the others start at 50,
    // level with the name.
    if (row == static_cast<long>(arrDJR.size()))
        cell->lineIV->setFrame(CGRectMake(0, 43, ControlStyle::screenWidth(), 1));
    return cell;
}

void TLFJPBaoXianVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    table.deselectRowAtIndexPath(indexPath, true);
    long row = indexPath.row();
    // Leaves out the switch row and guards the index: with three passengers only rows 1 to 3 go
    // on.
    if (row < 1 || row > static_cast<long>(arrDJR.size()))
        return;
    auto& passenger = arrDJR[static_cast<size_t>(row - 1)];
    if (!passenger)
        return;
    // Only this passenger changes. isNeedBaoXian stays as it is, so the rows remain visible even
    // after the last tick is removed.
    passenger->gmbx = !passenger->gmbx;
    // The image is swapped in place without a reload. If the row has no view at the moment, the
    // new state shows when its cell is next built.
    if (auto check = std::dynamic_pointer_cast<UIImageView>(view()->viewWithTag(checkImageTag + row)))
        check->setImage(UIImage::imageNamed(passenger->gmbx ? "autolog_click" : "autolog_def"));
}

// Builds the views of one passenger row with an empty name; the table's cell method fills in tick,
// tag and name afterwards. The positions are tied to the row height of 44: the tick has 12 points
// above and below its 20, and the line at 43 is the row's last point.
void TLFJPBaoXianCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    UITableViewCell::initWithStyle(style, reuseIdentifier);
    selectionStyle = UITableViewCellSelectionStyle::None;
    double width = ControlStyle::screenWidth();
    imgCheck = std::make_shared<UIImageView>();
    imgCheck->initWithFrame(CGRectMake(15, 12, 20, 20));
    contentView()->addSubview(imgCheck);
    labName = TLBLabel::getWithFrame(CGRectMake(50, 15, width - 50, 16), "", ControlStyle::rgbColor(102, 102, 102),
        UIFont::systemFontOfSize(15), NSTextAlignment::Left);
    contentView()->addSubview(labName);
    lineIV = std::make_shared<UIImageView>();
    lineIV->initWithFrame(CGRectMake(50, 43, width - 50, 1));
    lineIV->setImage(UIImage::imageNamed("line"));
    contentView()->addSubview(lineIV);
}
