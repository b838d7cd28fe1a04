/*
 * Runs two settings pages of the wallet: the list of account settings, and the page that turns the
 * gesture lock on or off or changes the gesture. The list is derived from modWQDInf and a card
 * count fetched on each appearance, and rowAt gives both drawing and taps the same answer. On the
 * lock page the switch stored in TLWenQianDaiSecret is the truth and the visible one follows it.
 * Turning the lock off or changing the gesture first needs the pay password, asked in an alert and
 * checked by TLFWQDPublicUnit, while turning it on goes straight to the lock screen, which reports
 * back through the delegate methods at the end.
 */
#include "src/finance/wallet/TLFWQDSetVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/analytics/tables/TLFWQDMaiMa.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/wallet/TLFWQDBangCardVC.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/RequestFailure.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLCWQDSetCell)
TULO_REGISTER_CLASS(
    TLFWQDSetVC, TULO_PROPERTY(prop27), TULO_PROPERTY(modWQDInf), TULO_PROPERTY(isHasWQD), TULO_PROPERTY(intCardLimit))
TULO_REGISTER_CLASS(TLFWQDSetShouShiVC)

namespace {

// Rows have this fixed height, and setContentIcon centres the icon, arrow and content text within
// it.
constexpr double setRowHeight = 45;

Ref<UIColor> setErrorColour() { return ControlStyle::rgbColor(239, 48, 48); }

}

// The frames start empty because they depend on the icon and texts of a row; setContentIcon sets
// them each time the cell is filled, which also makes a reused cell correct.
void TLCWQDSetCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    SBTableViewCell::initWithStyle(style, reuseIdentifier);
    setBackgroundColor(UIColor::whiteColor());
    selectionStyle = UITableViewCellSelectionStyle::None;
    setFltCommonDividerX(50);
    imgvOp = std::make_shared<TLBImageView>();
    imgvOp->initWithFrame(CGRect {});
    labTitle = TLBLabel::getWithFrame(CGRect {}, "", ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(14));
    labContent = TLBLabel::getWithFrame(
        CGRect {}, "", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13), NSTextAlignment::Right);
    imgvMore = std::make_shared<TLBImageView>();
    imgvMore->initWithFrame(CGRect {});
    imgvMore->setImage(UIImage::imageNamed("goodsDetail_jiantou"));
    for (const auto& part :
        { Ref<UIView>(imgvOp), Ref<UIView>(labTitle), Ref<UIView>(labContent), Ref<UIView>(imgvMore) })
        contentView()->addSubview(part);
}

void TLCWQDSetCell::setContentIcon(
    const std::string& icon, const std::string& title, const std::string& content, bool hasMore)
{
    auto width = financeScreenWidth();
    auto image = UIImage::imageNamed(icon);
    // An icon that cannot be loaded counts as size zero, so the title then starts at 15 + 0 + 20 =
    // 35. With an icon 20 wide it starts at 55.
    auto iconSize = image ? image->size() : CGSize {};
    imgvOp->setImage(image);
    imgvOp->setFrame(CGRect { 15, (setRowHeight - iconSize.height) / 2, iconSize.width, iconSize.height });
    labTitle->setText(title);
    auto titleSize = TextMetrics::sizeWithFont(title, labTitle->font());
    labTitle->setFrame(CGRect { 15 + iconSize.width + 20, 15, titleSize.width, titleSize.height });
    auto arrow = imgvMore->image();
    auto arrowSize = arrow ? arrow->size() : CGSize {};
    imgvMore->setFrame(CGRect {
        width - 15 - arrowSize.width, (setRowHeight - arrowSize.height) / 2, arrowSize.width, arrowSize.height });
    imgvMore->setHidden(!hasMore);
    labContent->setText(content);
    auto contentSize = TextMetrics::sizeWithFont(content, labContent->font());
    // The content ends 10 points left of the arrow, and the arrow's room is kept even when it is
    // hidden, so the contents of all rows end on one line. On a 320-point screen with an arrow 8
    // wide, the arrow starts at 297 and the content ends at 287.
    labContent->setFrame(CGRect { width - 25 - arrowSize.width - contentSize.width,
        (setRowHeight - contentSize.height) / 2, contentSize.width, contentSize.height });
}

void TLFWQDSetVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The model's count stands in until the first answer of the card request replaces it. The
    // model has to be set before the page loads; without one the count is 0 and the wallet counts
    // as not opened.
    intCardLimit = modWQDInf ? modWQDInf->bankCardNumber : 0;
    TLFWQDMaiMa::stateWQDMaiMaSheZhiJieMianProp27(Json(prop27));
    // This replaces any isHasWQD set from outside. It has to come before the table is created,
    // since the number of rows and their contents depend on it.
    isHasWQD = modWQDInf && modWQDInf->vezAccountState == "2";
    createNavBarViewWithTitle("设置");
    createBackBtnAddTarget(TLBControlAction { self<TLFWQDSetVC>(), &TLFWQDSetVC::btnClickBack });
    createOrUpdateDefaultTableView();
}

void TLFWQDSetVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDSetVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
    req_URL_CheckCard_Request();
}

void TLFWQDSetVC::req_URL_CheckCard_Request()
{
    // The request is built once and sent again on every appearance, so its settings are made only
    // here. Its own toast is turned off because the failure callback shows one.
    if (!reqCheckCard) {
        reqCheckCard = std::make_shared<TLRWQDCheckLimitCardRequest>();
        reqCheckCard->setNetHUDShowView(view());
        reqCheckCard->setHttpReqType(0);
        reqCheckCard->setIsNotShowToastView(true);
    }
    // The answer can come after the page has gone. The weak reference makes the callbacks do
    // nothing then, and avoids a cycle with the request this page holds.
    WeakRef<TLFWQDSetVC> weakSelf = self<TLFWQDSetVC>();
    reqCheckCard->reqSuccess(
        [weakSelf](TLBaseDataRequest& done, long long) {
            auto strongSelf = weakSelf.lock();
            auto limit = static_cast<TLRWQDCheckLimitCardRequest&>(done).modelCardLimit;
            // An answer without a card model leaves the earlier count on the page.
            if (!strongSelf || !limit)
                return;
            strongSelf->intCardLimit = limit->bindedCount;
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        // The cards' count did not come: the page says so; it is asked again each time the page shows.
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->showReportedFailureToast();
        },
        nullptr);
}

// Describes one row from the current state; drawing and taps both ask here, so what a row shows
// and what it does cannot drift apart. A missing model reads as empty texts, which gives the
// unbound and unset forms. hasMore draws the arrow and, for the phone and pay password rows, also
// decides whether a tap does anything.
TLFWQDSetVC::Row TLFWQDSetVC::rowAt(long section, long row) const
{
    const auto* model = modWQDInf.get();
    auto text = [&](std::string TLMWQDHomeMod::*field) { return model ? model->*field : std::string(); };
    if (section == 0) {
        // The model's bankCardNumber decides whether cards are shown as bound, and the tap handler
        // makes the same test; the figure itself is intCardLimit, so a count of 3 reads "3张".
        if (isHasWQD)
            return { "wqd_set_card", "银行卡管理",
                model && model->bankCardNumber > 0 ? std::to_string(intCardLimit) + "张" : "未绑定", true };
        if (row == 0)
            return { "wqd_set_kaihu", "开户验证", "立即认证", true };
        return { "wqd_set_card", "银行卡管理", "未绑定", true };
    }
    if (section == 1) {
        if (row == 0) {
            bool bound = text(&TLMWQDHomeMod::isActivatityMobile) == "Y";
            // A bound number is shown masked and without an arrow; only an unbound phone leads on
            // to the binding page.
            return { "wqd_set_cellphone", "手机号",
                bound ? PersonalNumberMask::phone(text(&TLMWQDHomeMod::mobileNumber)) : "未绑定", !bound };
        }
        if (row == 1) {
            bool set = text(&TLMWQDHomeMod::isHavePayPwd) == "Y";
            return { "wqd_set_password", "支付密码", set ? "已设置" : "未设置", !set };
        }
        return { "wqd_set_hand", "手势密码管理", "", true };
    }
    return { "wqd_set_help", "稳钱袋帮助", "", true };
}

std::optional<long> TLFWQDSetVC::numberOfSectionsInTableView(UITableView&) { return 3; }

// These counts have to agree with rowAt: an opened wallet has the card row alone in the first
// section, and one not opened has the verification row above it.
long TLFWQDSetVC::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section == 0)
        return isHasWQD ? 1 : 2;
    return section == 1 ? 3 : 1;
}

Ref<UITableViewCell> TLFWQDSetVC::tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    auto cell = std::dynamic_pointer_cast<TLCWQDSetCell>(
        tableView.dequeueReusableCellWithIdentifier("WenQianDaiSetPageIden"));
    if (!cell) {
        cell = std::make_shared<TLCWQDSetCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "WenQianDaiSetPageIden");
    }
    auto row = rowAt(indexPath.section(), indexPath.row());
    cell->setContentIcon(row.icon, row.title, row.content, row.hasMore);
    cell->tableViewCellHiddenDiv(indexPath.section(), 0);
    cell->setIndexPath(indexPath);
    return cell;
}

std::optional<CGFloat> TLFWQDSetVC::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return setRowHeight;
}

std::optional<CGFloat> TLFWQDSetVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 10; }

void TLFWQDSetVC::jumpToCardManagerVC()
{
    // The list page is made by class name with its properties set by name. If it cannot be made,
    // or there is no navigation controller, the tap does nothing.
    auto list = financeScreen("TLFWQDCardListVC",
        { { "enumCardList", Value(0) }, { "prop27", Value(strPageName) },
            { "strUserName", Value(modWQDInf ? modWQDInf->name : std::string()) },
            { "strBankCardID", Value(modWQDInf ? modWQDInf->idCardNo : std::string()) } });
    if (auto nav = navigationController(); nav && list)
        nav->pushViewController(list, true);
}

void TLFWQDSetVC::jumpKHOrAddCardVC()
{
    auto bind = std::make_shared<TLFWQDBangCardVC>();
    // One page serves opening the wallet and adding a card or phone to an opened one; this flag
    // tells it which.
    bind->isFirstBind = !isHasWQD;
    bind->strName = modWQDInf ? modWQDInf->name : std::string();
    bind->strCardID = modWQDInf ? modWQDInf->idCardNo : std::string();
    bind->prop27 = strPageName;
    if (auto nav = navigationController())
        nav->pushViewController(bind, true);
}

void TLFWQDSetVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto section = indexPath.section();
    auto row = indexPath.row();
    auto item = rowAt(section, row);
    if (section == 0) {
        // The card list opens only for an opened wallet with at least one card. Everything else in
        // this section goes to the binding page, including the card row of a wallet that is not
        // opened yet.
        if (isHasWQD && modWQDInf && modWQDInf->bankCardNumber > 0)
            jumpToCardManagerVC();
        else
            jumpKHOrAddCardVC();
        // The two rows of this section are told apart by title, because the card row is at index 0
        // or 1 depending on whether the wallet is opened.
        TLFWQDMaiMa::actionWQDMaiMaSheZhiJieMianCellClickWithName(item.title == "开户验证" ? 0 : 1);
    } else if (section == 1 && row == 0) {
        if (item.hasMore)
            jumpKHOrAddCardVC();
    } else if (section == 1 && row == 1) {
        if (item.hasMore)
            TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(self<TLFWQDSetVC>(), true, strPageName);
    } else if (section == 1) {
        auto lock = std::make_shared<TLFWQDSetShouShiVC>();
        lock->prop27 = strPageName;
        if (auto nav = navigationController())
            nav->pushViewController(lock, true);
        TLFWQDMaiMa::actionWQDMaiMaSheZhiJieMianCellClickWithName(4);
    } else {
        // The help page is reached by selector name, so the five values must stay in the order of
        // the selector's parts: screen, address, title, source page and close button.
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "pushCuXiaoWebViewControllerFromNav:url:title:pro27:isShowCloseBtn:",
            { Value(self<TLFWQDSetVC>()), Value(TLComUtilReqURL::wapDefaultUrl() + "/wqd_help.html"),
                Value(std::string("稳钱袋帮助")), Value(strPageName), Value(true) });
        TLFWQDMaiMa::actionWQDMaiMaSheZhiJieMianCellClickWithName(5);
    }
}

// MARK: - The gesture lock's settings

void TLFWQDSetShouShiVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    createNavBarViewWithTitle("设置手势密码");
    createBackBtnAddTarget(TLBControlAction { self<TLFWQDSetShouShiVC>(), &TLFWQDSetShouShiVC::btnClickBack });
    // One switch serves the page for its whole life and is put into the first row whenever that is
    // drawn. It must exist before the table, whose cells use it.
    swit = std::make_shared<TLCSwitch>();
    swit->initWithFrame(CGRect { financeScreenWidth() - 70, 7, 49, 33 });
    swit->addTarget(self<TLFWQDSetShouShiVC>(), &TLFWQDSetShouShiVC::switchValueChanged, UIControlEvents::ValueChanged);
    createOrUpdateDefaultTableView();
}

void TLFWQDSetShouShiVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLFWQDSetShouShiVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // The stored switch may have changed while another page was on top. The redraw brings both the
    // number of rows and the visible switch back in line with it.
    if (sbTableView)
        sbTableView->reloadData();
}

std::optional<long> TLFWQDSetShouShiVC::numberOfSectionsInTableView(UITableView&) { return 1; }

long TLFWQDSetShouShiVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The row for changing the gesture exists only while the lock is stored as on.
    return TLWenQianDaiSecret::getShouShiSwitch() ? 2 : 1;
}

Ref<UITableViewCell> TLFWQDSetShouShiVC::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    auto cell = std::make_shared<SBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "strSetSSMMIden");
    cell->setBackgroundColor(UIColor::whiteColor());
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto title = TLBLabel::getWithFrame(CGRect { 15, 0, 100, 44 }, indexPath.row() == 0 ? "手势密码" : "修改手势密码",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(15));
    cell->contentView()->addSubview(title);
    if (indexPath.row() == 0) {
        cell->contentView()->addSubview(swit);
    } else {
        auto arrow = std::make_shared<TLBImageView>();
        arrow->initWithFrame(CGRect { financeScreenWidth() - 36, 10, 21, 21 });
        arrow->setImage(UIImage::imageNamed("icon_charge_jiantou"));
        cell->setAccessoryView(arrow);
    }
    // Drawing any row sets the visible switch to the stored one, so a reload undoes a flip that
    // was never carried through.
    swit->setIsOn(TLWenQianDaiSecret::getShouShiSwitch());
    return cell;
}

std::optional<CGFloat> TLFWQDSetShouShiVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 20; }

std::optional<CGFloat> TLFWQDSetShouShiVC::tableViewHeightForFooterInSection(UITableView&, long) { return 41; }

Ref<UIView> TLFWQDSetShouShiVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, financeScreenWidth(), 41 });
    footer->setBackgroundColor(UIColor::clearColor());
    footer->addSubview(TLBLabel::getWithFrame(CGRect { 15, 0, financeScreenWidth() - 15, 41 },
        " 进入稳钱袋时使用，保护您的账户安全", ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13)));
    return footer;
}

void TLFWQDSetShouShiVC::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.row() != 1)
        return;
    getAlertViewOfPayMM(kindChange);
    // The change row exists only with the lock on. getAlertViewOfPayMM turns the switch over when
    // the account status is -1, which suits a switch the user has just moved but not a row tap, so
    // it is set back to on here.
    swit->setIsOn(true);
}

// Opens the lock screen with this page as its delegate. reset is false when the lock is being
// turned on and true when the gesture is changed after the pay password was proven.
void TLFWQDSetShouShiVC::presentLock(bool reset)
{
    auto lock = std::make_shared<TLWQDGesturePasswordController>();
    lock->isResetSecret = reset;
    lock->delegate = std::static_pointer_cast<GestureSecretBackDelegate>(self<TLFWQDSetShouShiVC>());
    presentViewController(lock, true);
}

// The visible switch has already moved when this runs. Moving it to on opens the lock screen, and
// moving it to off asks for the pay password before anything stored changes.
void TLFWQDSetShouShiVC::switchValueChanged(UIControl&)
{
    if (swit->isOn()) {
        // The stored switch decides: the lock screen turns it on once a gesture is saved.
        swit->setIsOn(false);
        presentLock(false);
        return;
    }
    getAlertViewOfPayMM(kindSwitchOff);
}

void TLFWQDSetShouShiVC::getAlertViewOfPayMM(long kind)
{
    auto user = TLFUserInfo::shared();
    // With account status -1 no password is asked: the reason is shown and the user's move of the
    // switch is taken back, so an attempt to turn it off shows on again.
    if (JsonDescription::intValue(Json(user->virtualAccountStatus)) == -1) {
        showToastWithMessage(user->virtualAccountStatusDesc);
        swit->setIsOn(!swit->isOn());
        return;
    }
    closeAlert();
    alertSwitch = std::make_shared<TLCusomAlertView>();
    alertSwitch->initWithContentView(nullptr, std::string("输入手机支付密码"), std::string("   \n  "), true,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFWQDSetShouShiVC>()), std::string("取消"),
        { "确定" });
    // The tag carries the reason for asking through to the button handler, which passes it on to
    // the password check.
    alertSwitch->tag = kind;
    // The alert stays open after a button press, so an empty or wrong password can be corrected in
    // place. Closing it is therefore up to closeAlert.
    alertSwitch->noAutoCloseView = true;
    alertSwitch->setRegestKeyBoardNSNotificationCenter(true);
    alertSwitch->alertFootToKeyBoardTopHeight = 5;
    if (auto field = alertSwitch->textField) {
        field->secureTextEntry = true;
        field->setPlaceholder(" 请输入稳钱袋账户支付密码");
        auto fieldFrame = field->frame();
        auto forgot = TLBButton::getWithFrame(CGRect { fieldFrame.origin.x + 145, fieldFrame.origin.y + 52, 90, 40 },
            TLBControlAction { self<TLFWQDSetShouShiVC>(), &TLFWQDSetShouShiVC::btnResetPayMM });
        forgot->setTitle("忘记支付密码", UIControlState::Normal);
        forgot->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
        forgot->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        forgot->setBackgroundColor(UIColor::clearColor());
        if (auto content = alertSwitch->getSelfContentView())
            content->addSubview(forgot);
        // The subtitle is moved to just below the field, where showAlertError writes its message.
        alertSwitch->setSubTitleLabFrame(
            CGRect { fieldFrame.origin.x, CGRectGetMaxY(fieldFrame) + 8, fieldFrame.size.width, 11 });
    }
    alertSwitch->show();
}

// Works with no alert open too, so callers need not check. Clearing the reference makes a late
// showAlertError do nothing.
void TLFWQDSetShouShiVC::closeAlert()
{
    if (alertSwitch)
        alertSwitch->dismiss();
    alertSwitch = nullptr;
}

void TLFWQDSetShouShiVC::showAlertError(const std::string& text)
{
    if (!alertSwitch || !alertSwitch->subTitleLabel())
        return;
    auto line = alertSwitch->subTitleLabel();
    line->setText(text);
    line->setFont(UIFont::systemFontOfSize(12));
    line->setTextColor(setErrorColour());
}

void TLFWQDSetShouShiVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (buttonIndex != 1) {
        // Cancelling a switch-off puts the visible switch back to the stored value; a cancelled
        // gesture change never moved it. The tag is read before closeAlert gives up this page's
        // reference to the alert.
        if (alert.tag == kindSwitchOff)
            swit->setIsOn(TLWenQianDaiSecret::getShouShiSwitch());
        closeAlert();
        return;
    }
    auto password = alert.textField ? alert.textField->text() : std::string();
    if (password.empty()) {
        showAlertError("支付密码不能为空");
        return;
    }
    req_URL_CheckPayMMWith(password, alert.tag);
}

void TLFWQDSetShouShiVC::req_URL_CheckPayMMWith(const std::string& password, long kind)
{
    // The kind is captured with the request, so the answer acts on what was asked even if the
    // alert has been closed meanwhile. The page is held weakly and may be gone by then.
    WeakRef<TLFWQDSetShouShiVC> weakSelf = self<TLFWQDSetShouShiVC>();
    reqCheckPayMM
        = TLFWQDPublicUnit::checkPayPassword(view(), password, [weakSelf, kind](bool proven, const Json& reply) {
              auto strongSelf = weakSelf.lock();
              if (!strongSelf)
                  return;
              if (proven) {
                  if (kind == kindChange) {
                      // The alert is closed before the lock screen is presented, so the two are
                      // not on screen together.
                      strongSelf->closeAlert();
                      TLWenQianDaiSecret::removeSecretNumber();
                      strongSelf->presentLock(true);
                  } else {
                      strongSelf->changeSwitch();
                      strongSelf->closeAlert();
                      strongSelf->showToastWithMessage(std::string("关闭成功"));
                  }
                  return;
              }
              if (kind == kindSwitchOff)
                  strongSelf->swit->setIsOn(
                      reply.is_null() ? !strongSelf->swit->isOn() : TLWenQianDaiSecret::getShouShiSwitch());
              strongSelf->inputWrongSecret(reply);
          });
}

void TLFWQDSetShouShiVC::inputWrongSecret(const Json& reply)
{
    // A reply that is null or lacks a text under "information" gives a toast with the general
    // failure message. With such a text, the message appears inside the alert, beside the field to
    // be corrected.
    auto information = reply.is_object() ? reply.value("information", Json()) : Json();
    if (information.is_string())
        showAlertError(information.get<std::string>());
    else
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}

void TLFWQDSetShouShiVC::btnResetPayMM(UIControl&)
{
    // The alert has to go first, since the next step pushes a page or opens another alert.
    closeAlert();
    auto user = TLFUserInfo::shared();
    if (!user->isHaveValue())
        return;
    auto status = JsonDescription::intValue(Json(user->virtualAccountStatus));
    if (status == 0 || status == 1 || status == -2)
        TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(self<TLFWQDSetShouShiVC>(), false, "");
    else if (status == -1)
        showAlertWithTitle("提示", user->virtualAccountStatusDesc);
}

// Turns the stored switch over, whatever it is, and brings the visible one and the rows after it.
// From on, it stores off, calls clear() and the table goes from two rows to one; from off, it
// stores on without clear(), as a new gesture has just been reported. Callers must be sure that a
// turn is wanted, because a second call undoes the first.
void TLFWQDSetShouShiVC::changeSwitch()
{
    bool on = TLWenQianDaiSecret::getShouShiSwitch();
    swit->setIsOn(!on);
    TLWenQianDaiSecret::setShouShiSwitch(!on);
    if (on)
        TLWenQianDaiSecret::clear();
    TLWenQianDaiSecret::removeSecretNumber();
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFWQDSetShouShiVC::succeedSetSecret()
{
    // With the switch stored as off, the user was turning the lock on, so it is turned over now.
    // Stored as on, this was a change of gesture, and calling changeSwitch would turn the lock
    // off.
    if (!TLWenQianDaiSecret::getShouShiSwitch()) {
        changeSwitch();
        return;
    }
    TLWenQianDaiSecret::removeSecretNumber();
    if (sbTableView)
        sbTableView->reloadData();
}

void TLFWQDSetShouShiVC::succeedInputSecret()
{
    TLWenQianDaiSecret::clear();
    // changeSwitch reads the stored switch only now, after clear(), and turns over what it finds.
    changeSwitch();
}
