/*
 * Runs the main settings screen, a grouped table driven by the row keys in aryShow. The same key
 * picks the cell, the accessory and the action on a tap, so its spelling has to agree in all three
 * places. The two switches and the phone icon are single objects that move between reused cells.
 * The push switch is handled by TLPushSwitchVC, while traffic saving is stored in the user
 * defaults. Logging out sends the store's request first, then asks the delegate to log out
 * locally, and finally refreshes and leaves the screen.
 */
#include "src/account/settings/TLFSheZhiVC.h"

#include "src/account/TLAccountViews.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/profile/TLFZhangHuAnQuanCell.h"
#include "src/account/settings/TLFSheZhiCell.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/promotions/channel/TLFQGTools.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/core/WeakProperty.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableView.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLFSheZhiVC, TULO_WEAK_PROPERTY(delegate))

namespace {

constexpr const char* logoutPath = "/profile/userLogout.jsp";
constexpr const char* ratingText = "好评鼓励一下吧，我们会继续努力的！";

}

void TLFSheZhiVC::viewDidLoad()
{
    // The outer list gives the sections and the inner lists their rows, so section 1, row 1 is
    // "清除缓存". It is filled before the table is created, since the table asks it for its counts and
    // cells.
    aryShow = { { "账户安全" }, { "省流量模式", "清除缓存" }, { "接收新消息通知" },
        { "关于我们", "帮助反馈", "给途洛在线评分", "客服电话" } };
    double width = UIScreen::mainScreen()->bounds().size.width;
    TLPushSwitchVC::viewDidLoad();
    createNavBarViewWithTitle(std::string("设置"));
    createNavLeftBtnWithItem(std::string(), { self<TLFSheZhiVC>(), &TLFSheZhiVC::btnClickBack });
    // The accessories are made before the table, because building a row adds them to the cell.
    swtImageQuality = std::make_shared<TLCSwitch>();
    swtImageQuality->initWithFrame(CGRectMake(width - 64, 6, 49, 33));
    swtImageQuality->addTarget(self<TLFSheZhiVC>(), &TLFSheZhiVC::switchChangeImage, UIControlEvents::ValueChanged);
    swtSheZhi = makeSwitch(CGRectMake(width - 64, 6, 49, 33));
    imgvPhone = TLBImageView::getWithFrame(CGRectMake(width - 35, 14, 15, 15), UIImage::imageNamed("icon_dianhua"));
    createTableViewWithStyle(UITableViewStyle::Grouped);
}

void TLFSheZhiVC::viewWillAppear(bool animated)
{
    TLPushSwitchVC::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // The login state may have changed while another screen was on top, so the footer is decided
    // again on each appearance.
    UpdateLogoutLogic();
}

void TLFSheZhiVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFSheZhiVC::UpdateLogoutLogic()
{
    if (!sbTableView)
        return;
    if (!TLFBaseUserInfo::shared()->isLogined) {
        sbTableView->setTableFooterView(nullptr);
        return;
    }
    // The footer is built once and kept, so logging in again puts the same view back. Its 136
    // points are 40 above the button, 42 for the button and 54 below.
    if (!viewLogout) {
        double width = UIScreen::mainScreen()->bounds().size.width;
        viewLogout = std::make_shared<UIView>();
        viewLogout->initWithFrame(CGRectMake(0, 0, width, 136));
        auto button = TLBButton::getTypeB20WithFrame(
            CGRectMake(10, 40, width - 20, 42), { self<TLFSheZhiVC>(), &TLFSheZhiVC::btnClickLogout }, "退出登录");
        button->titleLabel()->setFont(UIFont::systemFontOfSize(18));
        viewLogout->addSubview(button);
    }
    sbTableView->setTableFooterView(viewLogout);
}

std::optional<long> TLFSheZhiVC::numberOfSectionsInTableView(UITableView&) { return static_cast<long>(aryShow.size()); }

long TLFSheZhiVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    // A section outside aryShow counts as empty instead of indexing past the vector.
    return section >= 0 && static_cast<size_t>(section) < aryShow.size() ? static_cast<long>(aryShow[section].size())
                                                                         : 0;
}

Ref<UITableViewCell> TLFSheZhiVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // at() throws std::out_of_range for a path outside aryShow, so the counts reported above and
    // this lookup must use the same data.
    auto& key = aryShow.at(static_cast<size_t>(indexPath.section())).at(static_cast<size_t>(indexPath.row()));
    if (key == "账户安全") {
        auto cell = std::dynamic_pointer_cast<TLFZhangHuAnQuanCell>(
            tableView.dequeueReusableCellWithIdentifier("zhangHuAnQuancell"));
        if (!cell) {
            cell = std::make_shared<TLFZhangHuAnQuanCell>();
            cell->initWithStyle(UITableViewCellStyle::Default, "zhangHuAnQuancell");
        }
        cell->refreshCell();
        return cell;
    }
    if (key == "清除缓存") {
        auto cell = std::dynamic_pointer_cast<TLFQingChuHuanCun>(
            tableView.dequeueReusableCellWithIdentifier("qingChuHuanCun"));
        if (!cell) {
            cell = std::make_shared<TLFQingChuHuanCun>();
            cell->initWithStyle(UITableViewCellStyle::Default, "qingChuHuanCun");
        }
        cell->refreshCell();
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<TLFSheZhiCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
    if (!cell) {
        cell = std::make_shared<TLFSheZhiCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "cell");
    }
    // Each accessory exists once per screen: a reused cell gives back the one of its old key.
    for (const Ref<UIView>& accessory :
        { Ref<UIView>(imgvPhone), Ref<UIView>(swtSheZhi), Ref<UIView>(swtImageQuality) }) {
        // The superview test matters: an accessory that has already moved to another cell must not
        // be taken away from its new row.
        if (accessory && accessory->superview() == cell->contentView())
            accessory->removeFromSuperview();
    }
    cell->setStrCellId(key);
    if (key == "客服电话") {
        cell->contentView()->addSubview(imgvPhone);
    } else if (key == "接收新消息通知") {
        cell->contentView()->addSubview(swtSheZhi);
    } else if (key == "省流量模式") {
        // With nothing saved yet, false is written back, so later reads of this key find a real
        // value.
        auto saved = TLBTool::getNSUserDefaultsValueForKey(trafficSavingKey);
        if (saved.is_null()) {
            saved = false;
            TLBTool::setNSUserDefaultsValue(saved, trafficSavingKey);
        }
        // Accepts a boolean or a number: true and 1 switch it on, while 0 or a value of another
        // type switches it off.
        swtImageQuality->setIsOn(saved.is_boolean() ? saved.get<bool>() : saved.is_number() && saved != 0);
        cell->contentView()->addSubview(swtImageQuality);
    }
    return cell;
}

void TLFSheZhiVC::switchChangeImage(UIControl&)
{
    bool isOn = swtImageQuality && swtImageQuality->isOn();
    if (isOn)
        showToastWithMessage(std::string("非WiFi网络开启低质量图片省流量模式"));
    // Saved for both directions; the toast above appears just when the mode is turned on.
    TLBTool::setNSUserDefaultsValue(Json(isOn), trafficSavingKey);
}

void TLFSheZhiVC::pushScreen(const char* className, const std::string& source)
{
    // The screen is created by its registered name, which spares this file its header. An object
    // that is not a view controller, or a missing navigation controller, makes the call do
    // nothing.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    if (!screen || !navigationController())
        return;
    // The source is set before the push, so the new screen has it by the time it is shown.
    if (!source.empty())
        NamedSetters::setKey(*screen, "prop27", Value(source));
    navigationController()->pushViewController(screen, true);
}

void TLFSheZhiVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    tableView.deselectRowAtIndexPath(indexPath, false);
    // The two switch rows, "省流量模式" and "接收新消息通知", have no branch below: a tap on the row does
    // nothing, and the switch itself takes the input.
    auto& key = aryShow.at(static_cast<size_t>(indexPath.section())).at(static_cast<size_t>(indexPath.row()));
    if (key == "账户安全")
        pushScreen("TLZhangHuAnQuanVC");
    else if (key == "清除缓存")
        clearCache();
    else if (key == "关于我们")
        pushScreen("TLAboutViewController");
    else if (key == "帮助反馈")
        pushScreen("TLFHYMTBangZhuVC", "我的途洛:首页:已登录");
    else if (key == "给途洛在线评分")
        showRatingPrompt();
    else if (key == "客服电话")
        dialWithPrompt(*this, TLFSheZhiCell::hotline());
}

void TLFSheZhiVC::clearCache()
{
    // The run loop handles other events during the wait, including a tap on back, so this
    // reference keeps the screen alive until the method ends.
    auto protectedSelf = self<TLFSheZhiVC>();
    // The screen stays responsive for half a second before the folder goes.
    NSRunLoop::mainRunLoop().runUntil([] { return false; }, 0.5);
    // FIXME: a folder that is already gone leaves nothing to remove; the row shows it empty either way.
    // The rush-buy reminders are the person's own, with alarms still scheduled: they stay.
    TLFQGTools::clearCachesKeepingReminders([] { TLBTool::deleteTuloCachesManager(); });
    TLBTool::getFilePathWithTuloCaches();
    // Reloading makes the cache row read its size again.
    if (sbTableView)
        sbTableView->reloadData();
    showToastWithMessage(std::string("清除完毕"));
}

void TLFSheZhiVC::showRatingPrompt()
{
    auto content = std::make_shared<UIView>();
    auto label = std::make_shared<UILabel>();
    // The height starts at 0 because it depends on how the text wraps, and is measured below.
    label->initWithFrame(CGRectMake(20, 50, 230, 0));
    label->setFont(UIFont::systemFontOfSize(13));
    label->setTextColor(TLAccountViews::rgb(102, 102, 102));
    label->setTextAlignment(NSTextAlignment::Center);
    label->numberOfLines = 0;
    label->setText(ratingText);
    // Rounded up so that the last line is not cut. A measured 31.2 becomes 32, and the content is
    // then 132 high: 50 above the text, 32 of text and 50 below. The width adds up the same way,
    // 20 + 230 + 20 = 270.
    double textHeight = std::ceil(label->sizeThatFits(CGSizeMake(230, 10000)).height);
    label->setFrame(CGRectMake(20, 50, 230, textHeight));
    content->initWithFrame(CGRectMake(0, 0, 270, textHeight + 100));
    content->setBackgroundColor(UIColor::whiteColor());
    content->addSubview(label);
    auto close = UIButton::buttonWithType(UIButtonType::Custom);
    close->initWithFrame(CGRectMake(270 - 30, 10, 20, 22));
    close->setImage(UIImage::imageNamed("address4_guanbi"), UIControlState::Normal);
    close->addTarget(self<TLFSheZhiVC>(), &TLFSheZhiVC::btnClose, UIControlEvents::TouchUpInside);
    content->addSubview(close);
    _ratingPrompt = std::make_shared<TLCusomAlertView>();
    // "我要吐槽" is button 0 and "去给好评!" is button 1. The title colour below and
    // customAlertViewClickedButtonAtIndex both rely on this numbering.
    _ratingPrompt->initWithContentView(content, std::nullopt, std::nullopt, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFSheZhiVC>()), "我要吐槽",
        std::vector<std::string> { "去给好评!" });
    _ratingPrompt->setButtonTitleColor(TLAccountViews::rgb(239, 48, 48), 1);
    _ratingPrompt->showFromView(view());
}

void TLFSheZhiVC::btnClose(UIControl&)
{
    // The close button is part of the content and not one of the prompt's numbered buttons, so the
    // prompt has to be dismissed by hand here.
    if (_ratingPrompt)
        _ratingPrompt->dismiss();
    _ratingPrompt.reset();
}

void TLFSheZhiVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex)
{
    _ratingPrompt.reset();
    // Button 1 opens the store page; any other index leads to the suggestion screen.
    if (buttonIndex == 1) {
        UIApplication::sharedApplication()->openURL(TLBAppInfo::shared()->urlAppStore);
        return;
    }
    pushScreen("TLSuggestionViewController");
}

void TLFSheZhiVC::btnClickLogout(UIControl&)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("提示", "确定退出登录吗？", std::static_pointer_cast<UIAlertViewDelegate>(self<TLFSheZhiVC>()),
        "取消", { "确定" });
    // Kept to tell this alert from the permission prompt of the base class, since both report to
    // this object. The reference is weak, so it does not prolong the alert's life.
    _logoutAlert = alert;
    alert->show();
}

void TLFSheZhiVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    // If the logout alert is gone, lock() gives null, which cannot equal the address of a live
    // alert, so the call goes to the base class.
    if (&alertView != _logoutAlert.lock().get()) {
        TLPushSwitchVC::alertViewClickedButtonAtIndex(alertView, buttonIndex);
        return;
    }
    if (buttonIndex != alertView.cancelButtonIndex)
        logout();
}

void TLFSheZhiVC::logout()
{
    // The run loop below and the pop at the end can both drop the last outside reference to this
    // screen.
    auto protectedSelf = self<TLFSheZhiVC>();
    // The request takes the session cookies in the jar now; the local logout empties the jar only afterwards, and
    // happens whatever the reply.
    reqLogOut = std::make_shared<SBRequest>();
    // The user is leaving either way, so a failed request shows no toast, and both callbacks are
    // empty.
    reqLogOut->setIsNotShowToastView(true);
    reqLogOut->reqWithViewParamsUrl(
        view(), Json::object(), TLComUtilReqURL::getDefaultUrl() + "/mobile" + logoutPath, [](TLBaseDataRequest&) {},
        [](TLBaseDataRequest&) {});
    // The send is built on a background queue, where it takes its cookies: the jar stays full until it has.
    NSRunLoop::mainRunLoop().runUntil([] { return DispatchQueue::backgroundBlockCount() == 0; }, 2);
    // The wait above is capped at two seconds, so a busy background queue delays the local logout
    // but cannot block it. The delegate is weak, and this step is skipped if it is gone.
    if (auto accountTab = delegate.lock())
        ClassRegistry::shared().performOn(*accountTab, "LoginOut", {});
    // Reads the login flag again, so it has to follow the delegate's "LoginOut"; run earlier, it
    // would keep the logout button.
    UpdateLogoutLogic();
    updateDefaultTableView();
    ClassRegistry::shared().perform("TLFZXKFPodManager", "loginOffEmAccount", {});
    TLBAppInfo::shared()->isLoginStateChanged = true;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
