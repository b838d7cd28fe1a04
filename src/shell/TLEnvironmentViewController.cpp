/*
 * Shows a debug settings table: section 0 holds test tools, section 1 the selectable environments.
 * Taps either push a screen, start the version check or open an alert. The alerts share one
 * delegate method, which tells them apart by tag, so an alert needs its tag before it is shown.
 * The version check is a chain of two requests, the address lookup and then the upgrade query,
 * both owned by the screen. The typed version lives in versionStr, outside the table cells, so
 * that it survives a reload.
 */
#include "src/shell/TLEnvironmentViewController.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLChaKanZiTiVC.h"
#include "src/shell/TLRGetAddressIP.h"
#include "src/shell/TLRUpGrade.h"
#include "src/shell/TLRemoteNotificationLogic.h"
#include "src/shell/TLTestServerIPVC.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLEnvironmentViewController)

namespace {

constexpr const char* environmentKey = "environment";
constexpr const char* noTokenText = "token没有值啊，没有值";
constexpr const char* noUdidText = "udid没有值啊，没有值";

Ref<UIColor> debugRed() { return UIColor::colorWithRed(239.0 / 255, 48.0 / 255, 48.0 / 255, 1); }

// A missing or non-text setting gives an empty string, which matches no named entry, so no such
// row gets a check mark.
std::string chosenEnvironment()
{
    auto stored = TLBTool::getNSUserDefaultsValueForKey(environmentKey);
    return stored.is_string() ? stored.get<std::string>() : std::string();
}

Ref<UIButton> debugButton(const std::string& title, const CGRect& frame)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setTitleColor(debugRed(), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    return button;
}

}

// Stops requests still under way when the screen goes. Their callbacks hold only weak references,
// so a late one would find no screen and do nothing.
TLEnvironmentViewController::~TLEnvironmentViewController()
{
    if (reqAddressIp)
        reqAddressIp->cancelRequest();
    if (reqUpGrade)
        reqUpGrade->cancelRequest();
}

void TLEnvironmentViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("Debug设置");
    createNavLeftBtnWithItem(
        std::string(), { self<TLEnvironmentViewController>(), &TLEnvironmentViewController::back });
    createNavRightBtnWithItem(std::string("切换版本"),
        { self<TLEnvironmentViewController>(), &TLEnvironmentViewController::btnClickChangeAppVersion });
    createTableViewWithFrame(screenFrameBelowBar(), UITableViewStyle::Plain);
}

void TLEnvironmentViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Requested on every appearance rather than once at load, so it is applied again on return
    // from a pushed screen.
    TLBUITools::showBottomView(false, true);
}

void TLEnvironmentViewController::back(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// Accepts null, because a screen made by class name may not exist or may not be a view controller;
// the tap then has no effect.
void TLEnvironmentViewController::pushScreen(const Ref<UIViewController>& screen)
{
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

// Section 0 has one row per entry of aryTestMode, which also makes the indexing by row in the cell
// method valid. Rows 0 and 3 draw their own controls, yet still need an entry there to appear.
long TLEnvironmentViewController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return static_cast<long>(aryTestMode.size());
    return static_cast<long>(TLBAppInfo::shared()->aryIP.size());
}

Ref<UITableViewCell> TLEnvironmentViewController::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // Built anew each time instead of reused: the rows add different subviews, which would pile up
    // in a recycled cell.
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLEnvironmentCell");
    auto width = DeviceProfile::shared().screenWidth;
    auto row = static_cast<size_t>(indexPath.row());
    if (indexPath.section() == 1) {
        auto& entries = TLBAppInfo::shared()->aryIP;
        auto entry = row < entries.size() ? entries[row] : std::string();
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectMake(15, 0, width - 60, 45));
        label->setFont(UIFont::systemFontOfSize(15));
        label->setTextColor(UIColor::colorWithWhite(0.4, 1));
        label->setText(entry);
        cell->contentView()->addSubview(label);
        if (entry == chosenEnvironment())
            cell->setAccessoryType(UITableViewCellAccessoryType::Checkmark);
        return cell;
    }
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    if (row == 0) {
        // One field is created on first use and kept for the screen's life. Adding it to a new
        // cell takes it out of the old one, as a view has a single parent.
        if (!versionField) {
            versionField = std::make_shared<UITextField>();
            versionField->initWithFrame(CGRectMake(15, 0, 250, 45));
            versionField->keyboardType = UIKeyboardType::NumberPad;
            versionField->setClearButtonMode(UITextFieldViewMode::WhileEditing);
            versionField->setPlaceholder("请输入版本号69 或 69.0.1");
            versionField->addTarget(self<TLEnvironmentViewController>(),
                &TLEnvironmentViewController::textFieldDidChange, UIControlEvents::EditingChanged);
        }
        // Restores what was typed, which textFieldDidChange records on each edit.
        versionField->setText(versionStr);
        cell->contentView()->addSubview(versionField);
        auto check = debugButton("验证版本", CGRectMake(width - 60, 0, 60, 45));
        check->addTarget(self<TLEnvironmentViewController>(), &TLEnvironmentViewController::btnClickUpdate,
            UIControlEvents::TouchUpInside);
        cell->contentView()->addSubview(check);
    } else if (row == 3) {
        // Rounded down to whole points: a width of 375 gives 93, so the buttons start at 0, 93,
        // 186 and 279 and leave 3 points free at the right.
        auto quarter = std::floor(width / 4);
        const char* titles[] = { "token", "idfa", "渠道", "字体" };
        for (long index = 0; index < 4; ++index) {
            auto button = debugButton(titles[index], CGRectMake(quarter * index, 0, quarter, 45));
            // The tag is the button's position in titles, and btnClickFunc switches on it;
            // reordering the titles means reordering its cases too.
            button->tag = index;
            button->addTarget(self<TLEnvironmentViewController>(), &TLEnvironmentViewController::btnClickFunc,
                UIControlEvents::TouchUpInside);
            cell->contentView()->addSubview(button);
        }
    } else {
        cell->textLabel()->setText(aryTestMode[row]);
    }
    return cell;
}

// Must agree with the selection method: in section 0 only rows 1 and 2 open something on a tap,
// while rows 0 and 3 react through their own controls.
std::optional<bool> TLEnvironmentViewController::tableViewShouldHighlightRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    return indexPath.section() == 1 || indexPath.row() == 1 || indexPath.row() == 2;
}

void TLEnvironmentViewController::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Keeps the screen alive until the method ends and serves as the alert's delegate below.
    auto protectedSelf = self<TLEnvironmentViewController>();
    if (indexPath.section() == 0) {
        if (indexPath.row() == 1)
            pushScreen(dynamicCast<UIViewController>(ShellSupport::make("TLLocalLogVC")));
        else if (indexPath.row() == 2)
            pushScreen(std::make_shared<TLTestServerIPVC>());
        return;
    }
    auto& entries = TLBAppInfo::shared()->aryIP;
    auto row = static_cast<size_t>(indexPath.row());
    if (row >= entries.size())
        return;
    auto entry = entries[row];
    // Tapping the environment already in use changes nothing and only reloads the table.
    if (entry != chosenEnvironment()) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("切换环境", entry, std::static_pointer_cast<UIAlertViewDelegate>(protectedSelf),
            std::string("立即重启"), {});
        alert->tag = environmentAlertTag;
        // Showing the alert does not wait for an answer, so the cookies, the setting and the
        // stored area data are dealt with before the user can press the button that ends the app.
        alert->show();
        // The switch holds from now on; the next start reads it.
        TLFNetCookie::cleanCookie();
        TLBTool::setNSUserDefaultsValue(Json(entry), environmentKey);
        TLBTool::removeNSUserDefaultsDataForKey("areaInfo");
    }
    // Rebuilds the rows so that the check mark moves to the entry just stored.
    tableView.reloadData();
}

void TLEnvironmentViewController::textFieldDidChange(UIControl& sender)
{
    if (auto* field = dynamic_cast<UITextField*>(&sender))
        versionStr = field->text();
}

void TLEnvironmentViewController::btnClickUpdate(UIControl&)
{
    // Puts the keyboard away before the alert or the request's result appears.
    if (versionField)
        versionField->resignFirstResponder();
    if (versionStr.empty()) {
        showAlertWithMessage("请输入正确的版本号");
        return;
    }
    req_addressIp_URL(versionStr);
}

// First step of the version check. A repeated tap cancels the running lookup and starts over with
// the new version, which the callback carries along by value.
void TLEnvironmentViewController::req_addressIp_URL(const std::string& version)
{
    if (reqAddressIp)
        reqAddressIp->cancelRequest();
    reqAddressIp = std::make_shared<TLRGetAddressIP>();
    // The screen owns the request and the request holds the callback, so a strong reference here
    // would keep all of them alive in a circle.
    WeakRef<TLEnvironmentViewController> weakSelf = self<TLEnvironmentViewController>();
    auto next = [weakSelf, version] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_upGrade_URL(version);
    };
    // The same callback serves success and failure: a failed address lookup does not stop the
    // upgrade query.
    reqAddressIp->sendRequestWithSuccess(next, next);
}

void TLEnvironmentViewController::req_upGrade_URL(const std::string& version)
{
    if (reqUpGrade)
        reqUpGrade->cancelRequest();
    reqUpGrade = std::make_shared<TLRUpGrade>();
    // Set before sending, so that the query concerns the version typed rather than a default.
    reqUpGrade->strVersion = version;
    WeakRef<TLEnvironmentViewController> weakSelf = self<TLEnvironmentViewController>();
    reqUpGrade->reqWithView(
        UIApplication::sharedApplication()->keyWindow(),
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            const Json& reply = request.idHandleredResult;
            // A reply that is not an object is dropped without a message, as is one that arrives
            // after the screen has gone.
            if (!strongSelf || !reply.is_object())
                return;
            // Missing or non-text remarks become an empty text, so the toast's second line is then
            // "()"; remarks of "abc" give "(abc)".
            auto remarks = reply.value("remarks", Json());
            strongSelf->showToastWithMessage(std::string("当前已是最新版本") + "\r\n("
                + (remarks.is_string() ? remarks.get<std::string>() : "") + ")");
        },
        [](TLBaseDataRequest&) {});
}

void TLEnvironmentViewController::btnClickFunc(UIControl& sender)
{
    auto base = TLBaseAppInfo::shared();
    switch (sender.tag) {
    case 0: {
        auto token = TLRemoteNotificationLogic::getPushNotificationToken();
        // With no token the notice takes its place, both in the alert and in what gets copied.
        _copyText = token.empty() ? std::string(noTokenText) : token;
        showCopyAlert(_copyText, tokenAlertTag);
        break;
    }
    case 1:
        _copyText = base->strUDID.empty() ? std::string(noUdidText) : base->strUDID;
        showCopyAlert(base->strUDID, udidAlertTag);
        break;
    case 2: {
        auto alert = std::make_shared<UIAlertView>();
        // Has no delegate, since its one button merely closes it.
        alert->initWithTitle("", base->strChannel, {}, std::string("确定"), {});
        alert->show();
        break;
    }
    case 3:
        pushScreen(std::make_shared<TLChaKanZiTiVC>());
        break;
    default:
        break;
    }
}

// Shows a text with a cancel button (index 0) and a copy button (index 1). What gets copied is
// _copyText, not the text shown, so callers set it first.
void TLEnvironmentViewController::showCopyAlert(const std::string& shown, long tag)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("", shown, std::static_pointer_cast<UIAlertViewDelegate>(self<TLEnvironmentViewController>()),
        std::string("算了吧"), { "拷一份吧" });
    alert->tag = tag;
    alert->show();
}

void TLEnvironmentViewController::btnClickChangeAppVersion(UIControl&)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("切换APP版本", "输入APP版本号 如:48.0.1\n关闭切换功能输入:0",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLEnvironmentViewController>()), std::string("取消"),
        { "确定" });
    // The input style gives the alert its text field, which the delegate method reads back at
    // index 0.
    alert->alertViewStyle = UIAlertViewStyle::PlainTextInput;
    alert->tag = versionAlertTag;
    alert->show();
}

void TLEnvironmentViewController::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    switch (alertView.tag) {
    case tokenAlertTag:
    // Both alerts copy the same way, because btnClickFunc has already put the matching text in
    // _copyText.
    case udidAlertTag:
        if (buttonIndex == 1)
            UIPasteboard::generalPasteboard()->setString(_copyText);
        break;
    case environmentAlertTag:
        // This alert has a single button, so the index needs no check: the answer ends the app,
        // and the next start picks up the stored environment.
        UIApplication::sharedApplication()->terminate(0);
        break;
    case versionAlertTag:
        if (buttonIndex == 1) {
            // Read only on confirmation; if the alert has no field, an empty text is handed on.
            auto field = alertView.textFieldAtIndex(0);
            TLBTool::handleSetAPPVersion(field ? field->text() : std::string());
        }
        break;
    default:
        break;
    }
}
