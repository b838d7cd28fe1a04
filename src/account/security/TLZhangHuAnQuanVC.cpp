/*
 * Shows the account's security state as a grouped table with one row per section, each opening the
 * screen that changes it. rowOf turns a section number into a Row, and the cell, footer and tap
 * code all switch on that result, so the three stay in step. Statuses arrive as text from
 * TLFUserInfo and are parsed by securityStatusOf. Taps end in pushScreen or presentVerification,
 * which both mark the next screen with this page's name in prop27. viewWillAppear reloads the
 * table, so a change made on one of those screens shows on return.
 */
#include "src/account/security/TLZhangHuAnQuanVC.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLAccountViews.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/security/TLActivateCodeViewController.h"
#include "src/account/security/TLModifyLoginPasswordVC.h"
#include "src/account/security/TLModifyPayPasswordVC.h"
#include "src/account/security/TLReplacePhoneNumberVC.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableViewCell.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

TULO_REGISTER_CLASS(TLZhangHuAnQuanVC, TULO_PROPERTY(prop27))

namespace {

constexpr const char* securityPageName = "我的途洛:账户安全";

// strtol never throws: text without a leading number gives 0, and "2x" gives 2. Empty text also
// gives 0, which is a real pay-password status, so the code that reads that status tests for empty
// text first.
long securityStatusOf(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

}

void TLZhangHuAnQuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("账户安全"));
    createNavLeftBtnWithItem(std::string(), { self<TLZhangHuAnQuanVC>(), &TLZhangHuAnQuanVC::btnClickBack });
    auto& device = DeviceProfile::shared();
    // The table starts under the 64-point bar and takes the rest of the height: 504 points on a
    // 568-point screen.
    tableView = TLBTableView::getWithFrame(
        CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 }, self(), UITableViewStyle::Grouped);
    tableView->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(tableView);
    // Sent once per load of the view, not on each appearance. prop27 must therefore be set before
    // the view loads.
    TLAccountAwait::track("TLMyTuloBCL", "sendMaiMaZhangHuAnQuanWithProp27:", Json(prop27));
}

void TLZhangHuAnQuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // The check covers an appearance before viewDidLoad has made the table.
    if (tableView)
        tableView->reloadData();
}

void TLZhangHuAnQuanVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Any text that does not parse to 1, 2 or 3, empty text included, falls to the default level. Each
// level text is a single character, and the cell's colour range relies on that.
TLZhangHuAnQuanVC::Strength TLZhangHuAnQuanVC::strengthOf(const std::string& passwordStrength)
{
    switch (securityStatusOf(passwordStrength)) {
    case 3:
        return { "强", 199, 0, 0 };
    case 2:
        return { "中", 255, 128, 0 };
    case 1:
        return { "低", 58, 161, 26 };
    default:
        return { "弱", 239, 48, 48 };
    }
}

std::string TLZhangHuAnQuanVC::payStatusText(const std::string& virtualAccountStatus)
{
    // Without this test an empty status would parse as 0 and read as "未设置", although nothing is
    // known yet.
    if (virtualAccountStatus.empty())
        return {};
    switch (securityStatusOf(virtualAccountStatus)) {
    case 1:
        return "修改";
    case 0:
    case -2:
        return "未设置";
    case -1:
        return "已冻结";
    default:
        return {};
    }
}

// Must agree with numberOfSectionsInTableView. A quick login has the single section 0, which is
// the pay password, so that test comes before the section is looked at. Otherwise 0 is the phone,
// 1 the login password and 2 the pay password.
TLZhangHuAnQuanVC::Row TLZhangHuAnQuanVC::rowOf(long section) const
{
    if (TLFBaseUserInfo::shared()->isQuickLogin || section >= 2)
        return Row::PayPassword;
    return section == 0 ? Row::Phone : Row::LoginPassword;
}

std::optional<long> TLZhangHuAnQuanVC::numberOfSectionsInTableView(UITableView&)
{
    return TLFBaseUserInfo::shared()->isQuickLogin ? 1 : 3;
}

long TLZhangHuAnQuanVC::tableViewNumberOfRowsInSection(UITableView&, long) { return 1; }

Ref<UITableViewCell> TLZhangHuAnQuanVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    double width = DeviceProfile::shared().screenWidth;
    auto user = TLFUserInfo::shared();
    // A new cell is built on every call and none is dequeued, so the subviews added below cannot
    // pile up on a reused cell.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "zhangHuAnQuan");
    cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
    auto content = cell->contentView();
    auto grey = TLAccountViews::rgb(153, 153, 153);
    std::string title;
    // The value ends at width - 35, ten points before the arrow at width - 25. On a 320-point
    // screen it spans 85 to 285 and the arrow starts at 295.
    Ref<UILabel> value = TLAccountViews::label(CGRect { width - 235, 0, 200, 45 }, "", 15, grey);
    value->setTextAlignment(NSTextAlignment::Right);
    switch (rowOf(indexPath.section())) {
    case Row::Phone:
        title = "手机验证";
        value->setText(user->mobile.empty() ? "未验证" : "已验证 " + PersonalNumberMask::phone(user->mobile));
        break;
    case Row::LoginPassword: {
        title = "登录密码";
        auto strength = strengthOf(user->passwordStrength);
        auto label = TLBLabel::getWithFrame(
            CGRect { width - 235, 0, 200, 45 }, "强度:  " + strength.text, grey, UIFont::systemFontOfSize(15));
        label->setTextAlignment(NSTextAlignment::Right);
        // Colours the level character alone. "强度:  " is five characters long, two of them spaces,
        // so the level sits at index 5. A change to the prefix or a longer level text needs a new
        // range.
        label->setTextColor(TLAccountViews::rgb(strength.red, strength.green, strength.blue),
            UIFont::systemFontOfSize(15), NSRange { 5, 1 });
        // Takes the place of the plain label made above, which has not been added to the cell yet,
        // so only one value label is shown.
        value = label;
        break;
    }
    case Row::PayPassword:
        title = "支付密码";
        value->setText(payStatusText(user->virtualAccountStatus));
        if (TLFBaseUserInfo::shared()->isQuickLogin)
            value->setTextColor(UIColor::blackColor());
        break;
    }
    content->addSubview(TLAccountViews::label(CGRect { 15, 0, 120, 45 }, title, 15, UIColor::blackColor()));
    content->addSubview(value);
    auto arrow = std::make_shared<UIImageView>();
    arrow->initWithFrame(CGRect { width - 25, 15, 10, 15 });
    arrow->setImage(UIImage::imageNamed("goodsDetail_jiantou"));
    content->addSubview(arrow);
    return cell;
}

Ref<UIView> TLZhangHuAnQuanVC::tableViewViewForFooterInSection(UITableView&, long section)
{
    double width = DeviceProfile::shared().screenWidth;
    std::string text;
    switch (rowOf(section)) {
    case Row::Phone:
        text = "验证手机，可直接用手机号登录，获取短信通知、查看订单状态。";
        break;
    case Row::LoginPassword:
        text = "建议定期更换密码，以保障账户安全。";
        break;
    case Row::PayPassword:
        text = "用于优惠券、余额等虚拟账户的支付和体现，保障资金财产安全。";
        break;
    }
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, 50 });
    auto label = TLAccountViews::label(CGRect { 13, 5, width - 26, 40 }, text, 13, TLAccountViews::rgb(153, 153, 153));
    // The label takes 5 to 45 of the footer's 50 points, the height that
    // tableViewHeightForFooterInSection returns. Text needing more than three lines would be cut.
    label->numberOfLines = 3;
    footer->addSubview(label);
    return footer;
}

void TLZhangHuAnQuanVC::tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath)
{
    // Clears the grey selection at once, so the row is not still highlighted when the user comes
    // back.
    table.deselectRowAtIndexPath(indexPath, true);
    bool isQuickLogin = TLFBaseUserInfo::shared()->isQuickLogin;
    switch (rowOf(indexPath.section())) {
    case Row::Phone:
        // A known number can be replaced; without one the user is sent to verify a phone first.
        if (!TLFUserInfo::shared()->mobile.empty()) {
            auto screen = std::make_shared<TLReplacePhoneNumberVC>();
            screen->fromZhangHuAnQuan = true;
            pushScreen(screen);
        } else {
            presentVerification();
        }
        break;
    case Row::LoginPassword:
        pushScreen(std::make_shared<TLModifyLoginPasswordVC>());
        break;
    case Row::PayPassword:
        openPayPassword(isQuickLogin);
        break;
    }
}

// Each test narrows what the next one sees. Status -1 shows the server text and stops; -2 under a
// quick login goes to verification; 1, 0 and the remaining -2 open the password screen. Any other
// number does nothing, which matches the empty value payStatusText gives it.
void TLZhangHuAnQuanVC::openPayPassword(bool isQuickLogin)
{
    auto user = TLFUserInfo::shared();
    // Empty text must stop here, since it would parse as 0 and open the screen for setting a
    // password.
    if (!user->isHaveValue() || user->virtualAccountStatus.empty())
        return;
    long status = securityStatusOf(user->virtualAccountStatus);
    if (status == -1) {
        showAlertWithTitle(std::string("提示"), user->virtualAccountStatusDesc);
        return;
    }
    if (status == -2 && isQuickLogin) {
        presentVerification();
        return;
    }
    if (status != 1 && status != 0 && status != -2)
        return;
    auto screen = std::make_shared<TLModifyPayPasswordVC>();
    // True for 0 and -2, where no password is set yet, and false for 1, where an existing one is
    // changed.
    screen->isSetPayPassword = status != 1;
    pushScreen(screen);
}

// Presented over the page in a navigation controller of its own rather than pushed. It does not
// pass through pushScreen, so prop27 is set here.
void TLZhangHuAnQuanVC::presentVerification()
{
    auto verification = std::make_shared<TLActivateCodeViewController>();
    verification->prop27 = securityPageName;
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(verification);
    presentViewController(navigation, true);
}

void TLZhangHuAnQuanVC::pushScreen(const Ref<UIViewController>& screen)
{
    // prop27 belongs to SBViewController, hence the cast; another kind of screen is still pushed,
    // only without the mark. The mark goes on before the push so that the screen has it when its
    // view loads.
    if (auto base = std::dynamic_pointer_cast<SBViewController>(screen))
        base->prop27 = securityPageName;
    if (auto navigation = navigationController())
        navigation->pushViewController(screen, true);
}
