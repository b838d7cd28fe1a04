/*
 * Shows a table with the lock switch and, while the lock is on, a second row for changing the
 * gesture. The state stored through TLWenQianDaiSecret decides what is shown, and the switch
 * control is set back to it whenever a step is refused or cancelled. Switching on opens the lock
 * screen, which reports back through the delegate methods. Switching off and changing share one
 * pay password dialog, whose tag carries the purpose through the check to the step that follows
 * it.
 */
#include "src/finance/wallet/TLWQDSheZhiShouShiMiMaVC.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLWQDSheZhiShouShiMiMaVC)

namespace {

Ref<UIImageView> lineAt(double x, double width)
{
    auto line = std::make_shared<UIImageView>();
    line->initWithFrame(CGRect { x, 0, width, 1 });
    line->setImage(UIImage::imageNamed("movie_tableViewImageLine"));
    return line;
}

}

// The status arrives as text. Text that is no number, or one too large for a long, gives 0, which
// tiShiShuRuZhiFuMiMa treats as having no wallet account; "-1" gives -1.
long TLWQDSheZhiShouShiMiMaVC::payPasswordStatus() const
{
    try {
        return std::stol(TLFUserInfo::shared()->virtualAccountStatus);
    } catch (...) {
        return 0;
    }
}

void TLWQDSheZhiShouShiMiMaVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLWQDSheZhiShouShiMiMaVC>();
    view()->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
    createNavBarViewWithTitle("设置手势密码");
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self, &TLWQDSheZhiShouShiMiMaVC::btnClickBack });
    auto bounds = UIScreen::mainScreen()->bounds();
    auto table = std::make_shared<TLBTableView>();
    table->initWithFrame(CGRect { 0, 64, bounds.size.width, bounds.size.height - 64 }, self, UITableViewStyle::Plain);
    tabSheZhi = table;
    tabSheZhi->separatorStyle = UITableViewCellSeparatorStyle::None;
    tabSheZhi->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(tabSheZhi);
    // One switch is created here and kept, because cells are built anew on each reload and row 0
    // takes this same control again. On a 375 point wide screen it spans 305 to 356, leaving 19
    // points at the right.
    swit = std::make_shared<TLCSwitch>();
    swit->initWithFrame(CGRect { bounds.size.width - 70, 7, 51, 31 });
    swit->addTarget(self, &TLWQDSheZhiShouShiMiMaVC::switchValueChanged, UIControlEvents::ValueChanged);
    showStoredSwitch();
}

void TLWQDSheZhiShouShiMiMaVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    // The lock screen may have changed the stored state while it covered this one, so the row
    // count and the switch are read again.
    tabSheZhi->reloadData();
}

void TLWQDSheZhiShouShiMiMaVC::btnClickBack(UIControl&)
{
    if (auto nav = navigationController())
        nav->popViewControllerAnimated(true);
}

void TLWQDSheZhiShouShiMiMaVC::showStoredSwitch() { swit->setIsOn(TLWenQianDaiSecret::getShouShiSwitch()); }

long TLWQDSheZhiShouShiMiMaVC::tableViewNumberOfRowsInSection(UITableView&, long)
{
    // The stored state is read here, not the control, so the change row stays while a switch-off
    // still waits for the pay password. Code that changes the stored state must reload the table.
    return TLWenQianDaiSecret::getShouShiSwitch() ? 2 : 1;
}

Ref<UITableViewCell> TLWQDSheZhiShouShiMiMaVC::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    auto width = financeScreenWidth();
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(
        UITableViewCellStyle::Default, std::to_string(indexPath.section()) + "-" + std::to_string(indexPath.row()));
    cell->setBackgroundColor(UIColor::whiteColor());
    auto label = TLBLabel::getWithFrame(CGRect { 15, 0, 100, 44 }, indexPath.row() == 0 ? "手势密码" : "修改手势密码",
        ControlStyle::rgbColor(51, 51, 51), UIFont::systemFontOfSize(16));
    cell->contentView()->addSubview(label);
    // Building a row also resets the switch, so a reload drops a position that was never stored.
    showStoredSwitch();
    if (indexPath.row() == 0) {
        cell->contentView()->addSubview(swit);
        cell->selectionStyle = UITableViewCellSelectionStyle::None;
        cell->contentView()->addSubview(lineAt(0, width));
    } else {
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRect { width - 36, 10, 21, 21 });
        arrow->setImage(UIImage::imageNamed("icon_charge_jiantou"));
        cell->contentView()->addSubview(arrow);
        cell->selectionStyle = UITableViewCellSelectionStyle::Gray;
        cell->contentView()->addSubview(lineAt(30, width - 30));
    }
    return cell;
}

std::optional<CGFloat> TLWQDSheZhiShouShiMiMaVC::tableViewHeightForHeaderInSection(UITableView&, long) { return 20; }

// Must match the height of the footer view built below.
std::optional<CGFloat> TLWQDSheZhiShouShiMiMaVC::tableViewHeightForFooterInSection(UITableView&, long) { return 41; }

Ref<UIView> TLWQDSheZhiShouShiMiMaVC::tableViewViewForFooterInSection(UITableView&, long)
{
    auto width = financeScreenWidth();
    auto footer = std::make_shared<UIView>();
    footer->initWithFrame(CGRect { 0, 0, width, 41 });
    footer->addSubview(TLBLabel::getWithFrame(CGRect { 15, 0, width - 15, 41 }, " 进入稳钱袋时使用，保护您的账户安全",
        ControlStyle::rgbColor(153, 153, 153), UIFont::systemFontOfSize(13)));
    footer->addSubview(lineAt(0, width));
    return footer;
}

void TLWQDSheZhiShouShiMiMaVC::tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath)
{
    // Row 0 is worked by its switch alone.
    if (indexPath.row() != 1)
        return;
    tableView.deselectRowAtIndexPath(indexPath, true);
    // Row 1 exists only while the lock is on, so the control is put back to on in case an
    // unfinished switch-off left it off.
    swit->setIsOn(true);
    tiShiShuRuZhiFuMiMa(tagChange);
}

// The delegate and mode are set before presenting, so they are in place when the lock screen
// loads. It holds its delegate weakly and so does not keep this screen alive.
void TLWQDSheZhiShouShiMiMaVC::presentLock(bool reset)
{
    auto lock = std::make_shared<TLWQDGesturePasswordController>();
    lock->delegate = std::static_pointer_cast<GestureSecretBackDelegate>(self<TLWQDSheZhiShouShiMiMaVC>());
    lock->isResetSecret = reset;
    presentViewController(lock, true);
}

// The control has already moved when this runs, so isOn() is the state the user asks for, not the
// stored one.
void TLWQDSheZhiShouShiMiMaVC::switchValueChanged(UIControl&)
{
    if (swit->isOn()) {
        // The switch shows the stored state until a gesture is saved.
        swit->setIsOn(false);
        presentLock(false);
        return;
    }
    tiShiShuRuZhiFuMiMa(tagSwitchOff);
}

void TLWQDSheZhiShouShiMiMaVC::tiShiShuRuZhiFuMiMa(long tag)
{
    auto status = payPasswordStatus();
    // These three values end the attempt before a dialog is built: -1 shows the text held in the
    // user info, 0 and -2 the fixed one. The switch may already have been moved, so it is set
    // back.
    if (status == 0 || status == -2 || status == -1) {
        showToastWithMessage(status == -1 ? TLFUserInfo::shared()->virtualAccountStatusDesc
                                          : std::string("您还未开通稳钱袋，请使用电脑进行开户验证 ！"));
        showStoredSwitch();
        return;
    }
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, std::string("输入手机支付密码"), std::string("   \n  "), true,
        WeakRef<TLCusomAlertViewDelegate>(self<TLWQDSheZhiShouShiMiMaVC>()), std::string("取消"), { "确定" });
    alert->tag = tag;
    // The dialog has to stay open after the confirm button, since the check answers later and a
    // wrong password is reported inside it. Cancelling, a proven password and the
    // forgotten-password button each dismiss it explicitly.
    alert->noAutoCloseView = true;
    if (alert->textField) {
        alert->textField->secureTextEntry = true;
        alert->textField->setPlaceholder(" 请输入稳钱袋账户支付密码");
    }
    alert->setRegestKeyBoardNSNotificationCenter(true);
    if (alert->textField) {
        auto forgot = std::make_shared<UIButton>();
        auto origin = alert->textField->frame().origin;
        forgot->initWithFrame(CGRect { origin.x + 145, origin.y + 60, 90, 40 });
        forgot->setTitle("忘记支付密码", UIControlState::Normal);
        forgot->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
        forgot->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        forgot->setBackgroundColor(UIColor::clearColor());
        forgot->addTarget(self<TLWQDSheZhiShouShiMiMaVC>(), &TLWQDSheZhiShouShiMiMaVC::ResetPayPassword,
            UIControlEvents::TouchUpInside);
        alert->getSelfContentView()->addSubview(forgot);
        auto field = alert->textField->frame();
        alert->setSubTitleLabFrame(CGRect { field.origin.x, CGRectGetMaxY(field) + 8, field.size.width, 11 });
    }
    // Kept so that the later reply and the forgotten-password button can reach the dialog.
    alertSwitch = alert;
    alert->show();
}

void TLWQDSheZhiShouShiMiMaVC::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alertView, long buttonIndex)
{
    if (buttonIndex == 0) {
        // Only a switch-off can have left the control out of step; for a change, the row tap had
        // already set it to on.
        if (alertView.tag == tagSwitchOff)
            showStoredSwitch();
        alertView.dismiss();
        return;
    }
    auto text = alertView.textField ? alertView.textField->text() : std::string();
    // The dialog stays open for another try and no request is sent.
    if (text.empty()) {
        alertView.setText("支付密码不能为空", UIFont::systemFontOfSize(12), ControlStyle::rgbColor(239, 48, 48));
        return;
    }
    requestCheckPaySecret(text, alertView.tag);
}

void TLWQDSheZhiShouShiMiMaVC::requestCheckPaySecret(const std::string& password, long kindTag)
{
    // The reply may come after the screen is gone; the weak reference lets it be dropped then
    // instead of keeping the screen alive.
    WeakRef<TLWQDSheZhiShouShiMiMaVC> weak = self<TLWQDSheZhiShouShiMiMaVC>();
    request = TLFWQDPublicUnit::checkPayPassword(view(), password, [weak, kindTag](bool proven, const Json& reply) {
        auto screen = weak.lock();
        if (!screen)
            return;
        if (!proven) {
            // The control returns to the stored state although the dialog may stay open. A later
            // correct password still switches the lock off, because changeSwitch starts from the
            // stored state, not the control.
            if (kindTag == tagSwitchOff)
                screen->showStoredSwitch();
            screen->inputWrongSecret(reply);
            return;
        }
        if (screen->alertSwitch)
            screen->alertSwitch->dismiss();
        if (kindTag == tagSwitchOff) {
            screen->changeSwitch();
            screen->showToastWithMessage(std::string("关闭成功"));
            return;
        }
        // Erases only the try counter, so the count starts again at 5; the old gesture is still
        // stored when the lock screen opens.
        TLWenQianDaiSecret::removeSecretNumber();
        screen->presentLock(true);
    });
}

void TLWQDSheZhiShouShiMiMaVC::inputWrongSecret(const Json& reply)
{
    // A reply with this member is shown inside the open dialog, as empty text if it is not a
    // string. Anything else becomes a toast with the failure's message.
    if (reply.is_object() && reply.contains("information")) {
        if (alertSwitch)
            alertSwitch->setText(reply["information"].is_string() ? reply["information"].get<std::string>() : "",
                UIFont::systemFontOfSize(12), ControlStyle::rgbColor(239, 48, 48));
        return;
    }
    showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}

void TLWQDSheZhiShouShiMiMaVC::ResetPayPassword(UIControl&)
{
    if (alertSwitch)
        alertSwitch->dismiss();
    auto user = TLFUserInfo::shared();
    if (!user->isHaveValue())
        return;
    // Read again, because the status may have changed since the dialog opened. A value outside -2
    // to 1 leads nowhere beyond closing the dialog.
    auto status = payPasswordStatus();
    if (status == 0 || status == 1 || status == -2)
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "pushHuiYuanForgotSecretVCFromNav:isSetPayPassword:pro27:",
            { Value(self<UIViewController>()), Value(false), Value() });
    else if (status == -1)
        showAlertWithTitle("提示", user->virtualAccountStatusDesc);
}

void TLWQDSheZhiShouShiMiMaVC::changeSwitch()
{
    // Must be read before the write below, as it decides both the new state and whether the
    // gesture goes. From on, "0" is stored and the gesture erased; from off, "1" is stored and the
    // newly drawn gesture is kept. The tries start afresh either way.
    bool wasOn = TLWenQianDaiSecret::getShouShiSwitch();
    swit->setIsOn(!wasOn);
    TLWenQianDaiSecret::setShouShiSwitch(!wasOn);
    if (wasOn)
        TLWenQianDaiSecret::clear();
    TLWenQianDaiSecret::removeSecretNumber();
    tabSheZhi->reloadData();
}

void TLWQDSheZhiShouShiMiMaVC::succeedSetSecret()
{
    // changeSwitch toggles, so calling it with the lock already on would switch it off and erase
    // the gesture just saved. In that case only the tries are reset.
    if (!TLWenQianDaiSecret::getShouShiSwitch()) {
        changeSwitch();
        return;
    }
    TLWenQianDaiSecret::removeSecretNumber();
    tabSheZhi->reloadData();
}

void TLWQDSheZhiShouShiMiMaVC::succeedInputSecret()
{
    TLWenQianDaiSecret::clear();
    changeSwitch();
}
