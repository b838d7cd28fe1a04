/*
 * Shows a paid order as a table: section 0 holds the order summary, any other section the service
 * phone line, and two buttons stand in the table's footer view. dicOrderInfo, notice and
 * intPayType are read when the table asks for heights and cells, so they must be set before the
 * screen is shown. The back button and both footer buttons return to the root of the navigation
 * stack rather than to the screen beneath; the footer buttons first call into another part of the
 * app.
 */
#include "src/ShareModule/scan/TLQRScan_OrderSuccessVC.h"

#include "src/ShareModule/scan/ScanFlows.h"
#include "src/ShareModule/scan/ScanOrderSummary.h"
#include "src/ShareModule/scan/ScanSupport.h"
#include "src/ShareModule/scan/TLQRScan_PayVC.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLPingFenLogic.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <cmath>

TULO_REGISTER_CLASS(TLQRScan_OrderSuccessVC)

void TLQRScan_OrderSuccessVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isPaymentResult = true;
    isSupportShouShiBack = false;
    auto protectedSelf = self<TLQRScan_OrderSuccessVC>();
    createNavBarViewWithTitle("支付成功");
    createNavLeftBtnWithItem(SBNavItem(""), { protectedSelf, &TLQRScan_OrderSuccessVC::btnClickBack });

    double width = ControlStyle::screenWidth();
    tView = std::make_shared<UITableView>();
    tView->initWithFrame(CGRectMake(0, 64, width, ControlStyle::screenHeight() - 64), UITableViewStyle::Grouped);
    // With scrolling off, the summary, the phone line and the buttons have to fit into the
    // screen's height together.
    tView->scrollEnabled = false;
    tView->setBackgroundColor(UIColor::clearColor());
    tView->setDataSource(std::static_pointer_cast<UITableViewDataSource>(protectedSelf));
    tView->setDelegate(std::static_pointer_cast<UITableViewDelegate>(protectedSelf));
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRectMake(0, 0, width, 240));
    footer->setBackgroundColor(UIColor::clearColor());
    // The 140 points are two outer margins of 50 and a gap of 40. At width 320 each button is 90
    // wide, and the second starts at 90 + 90 = 180 and ends at 270.
    double buttonWidth = std::floor((width - 140) / 2);
    footer->addSubview(TLBButton::getTypeB40WithFrame(
        CGRectMake(50, 10, buttonWidth, 42), { protectedSelf, &TLQRScan_OrderSuccessVC::guangBtnClick }, "再逛逛"));
    footer->addSubview(TLBButton::getTypeB40WithFrame(CGRectMake(buttonWidth + 90, 10, buttonWidth, 42),
        { protectedSelf, &TLQRScan_OrderSuccessVC::myOrderBtnClick }, "我的订单"));
    tView->setTableFooterView(footer);
    view()->addSubview(tView);
}

void TLQRScan_OrderSuccessVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // Once per result: the page appears again after a screen or alert above it goes, and one rating question is
    // enough.
    if (pingFenLogic)
        return;
    // The field both keeps the object alive and marks the check as done, so clearing it would
    // bring the question back at the next appearance.
    pingFenLogic = std::make_shared<TLPingFenLogic>();
    pingFenLogic->checkPingFenLogic();
}

void TLQRScan_OrderSuccessVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(true);
}

void TLQRScan_OrderSuccessVC::guangBtnClick(UIControl&)
{
    // Popping to the root can release this screen while the method still runs, so a reference is
    // held to its end. The navigation controller is fetched before the app delegate is called, so
    // the pop reaches this screen's own stack whatever that call changes.
    auto protectedSelf = self<TLQRScan_OrderSuccessVC>();
    auto navigation = navigationController();
    ScanFlows::callAppDelegate("backToFirstNavController");
    // Brings back the bottom bar that viewWillAppear hid.
    TLBUITools::showBottomView(true);
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
}

void TLQRScan_OrderSuccessVC::myOrderBtnClick(UIControl&)
{
    // Held for the same reason as in guangBtnClick: the pop below may drop the last other
    // reference to this screen.
    auto protectedSelf = self<TLQRScan_OrderSuccessVC>();
    auto navigation = navigationController();
    // Page code 205: all orders.
    JumpSupport::openAccountPage(205, Value(navigation));
    if (navigation)
        navigation->popToRootViewControllerAnimated(false);
}

std::optional<CGFloat> TLQRScan_OrderSuccessVC::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Takes the same order data and notice as the cell does; if the two calls differed, the row's
    // height would no longer match its content.
    if (indexPath.section() == 0)
        return ScanOrderSummary::height(dicOrderInfo, notice);
    // The phone line's label starts at 5 and is 40 high, which makes 45.
    return 45;
}

Ref<UITableViewCell> TLQRScan_OrderSuccessVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() == 0) {
        return ScanOrderSummary::cell(
            dicOrderInfo, notice, "支付方式 : 在线支付(" + TLQRScan_PayVC::titleOfRow(intPayType) + ")");
    }
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "servicePhone");
    auto phone = std::make_shared<UIImageView>();
    phone->initWithFrame(CGRectMake(15, 4, 27, 36));
    phone->setImage(UIImage::imageNamed("phone"));
    cell->contentView()->addSubview(phone);
    auto prefix = std::string("如有疑问，请拨打我们的客户电话:    ");
    auto number = ScanSupport::setting("customerService.hotline");
    auto label = TLBLabel::getWithFrame(CGRectMake(55, 5, ControlStyle::screenWidth() - 75, 40), prefix + number,
        TLBExtension::tlColorWithHexString("#333333"), UIFont::boldSystemFontOfSize(14));
    // NSRange counts UTF-16 units, not the bytes of the std::string: a character such as 如 is one
    // unit but three bytes in UTF-8, so size() would put the red past the number.
    label->setTextColor(TLBExtension::tlColorWithHexString("#EF3030"), UIFont::boldSystemFontOfSize(14),
        NSRange { Text::utf16Length(prefix), Text::utf16Length(number) });
    // The caption and the number take two lines of the 40-point label; on one line the number would be cut.
    label->numberOfLines = 0;
    cell->contentView()->addSubview(label);
    return cell;
}
