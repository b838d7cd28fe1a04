#include "src/finance/wallet/TLWQDGesturePasswordController.h"

#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLWQDSSMMTool.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/network/RequestFailure.h"
#include "src/ui/base/SBNavigationBarView.h"

#include "platform/ui/UIImage.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLWQDGesturePasswordController, TULO_PROPERTY(isResetSecret))

namespace {

Ref<UIColor> promptColour() { return ControlStyle::rgbColor(0, 222, 255); }
Ref<UIColor> successColour() { return ControlStyle::rgbColor(2, 174, 240); }
Ref<UIColor> warningColour() { return ControlStyle::rgbColor(212, 59, 59); }
Ref<UIColor> errorColour() { return ControlStyle::rgbColor(239, 48, 48); }

// 0 and -2: no pay password; 1: a pay password; -1: a blocked account.
int payPasswordStatus() { return JsonDescription::intValue(Json(TLFUserInfo::shared()->virtualAccountStatus)); }

}

void TLWQDGesturePasswordController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    view()->setBackgroundColor(ControlStyle::rgbColor(30, 33, 46));
    wrongNmu = 0;
    strFirstSecret.clear();
    strStoredSecret = TLWenQianDaiSecret::getPassWord().value_or("");

    auto self = this->self<TLWQDGesturePasswordController>();
    if (isResetSecret) {
        createNavBarViewWithTitle("修改手势密码");
    } else if (!strStoredSecret.empty()) {
        createNavBarViewWithTitle(std::string());
        if (superNavBarView) {
            superNavBarView->setBackgroundColor(UIColor::clearColor());
            if (superNavBarView->imgvBackGround)
                superNavBarView->imgvBackGround->setHidden(true);
            if (superNavBarView->viewBottomLine)
                superNavBarView->viewBottomLine->setHidden(true);
        }
    } else {
        createNavBarViewWithTitle("设置手势密码");
        auto last = VCLast.lock();
        if (last && !last->isMemberOfClass("TLFWQDSetShouShiVC"))
            createNavRightBtnWithItem(
                SBNavItem(std::string("跳过")), TLBControlAction { self, &TLWQDGesturePasswordController::tiaoGuo });
    }
    createNavLeftBtnWithItem(
        SBNavItem(std::string()), TLBControlAction { self, &TLWQDGesturePasswordController::BackButtonClick });
    // On the page's navy through the clear bar, the grey arrow is hardly seen: the white one is.
    if (!isResetSecret && !strStoredSecret.empty() && superNavBarView) {
        if (auto back = superNavBarView->btnLeft())
            back->setImage(UIImage::imageNamed("nav_btn_back_bai"), UIControlState::Normal);
    }
    checkSSMMIsLock();
}

void TLWQDGesturePasswordController::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLWQDGesturePasswordController::viewDidDisappear(bool animated)
{
    SBViewController::viewDidDisappear(animated);
    closeAlert();
}

void TLWQDGesturePasswordController::checkSSMMIsLock()
{
    if (TLWenQianDaiSecret::exist() && !isResetSecret)
        verify();
    else
        reset();
}

void TLWQDGesturePasswordController::buildMode(bool kind)
{
    if (gesturePasswordView)
        gesturePasswordView->removeFromSuperview();
    gesturePasswordView = std::make_shared<GesturePasswordView>();
    gesturePasswordView->initWithFrame(view()->bounds(), kind);
    auto self = this->self<TLWQDGesturePasswordController>();
    gesturePasswordView->tentacleView->resetDelegate = std::static_pointer_cast<ResetDelegate>(self);
    gesturePasswordView->tentacleView->rerificationDelegate = std::static_pointer_cast<VerificationDelegate>(self);
    gesturePasswordView->gesturePasswordDelegate = std::static_pointer_cast<GesturePasswordDelegate>(self);
    view()->addSubview(gesturePasswordView);
    if (superNavBarView)
        view()->bringSubviewToFront(superNavBarView);
}

void TLWQDGesturePasswordController::setState(const std::string& text, const Ref<UIColor>& colour)
{
    if (!gesturePasswordView)
        return;
    gesturePasswordView->labState->setText(text);
    gesturePasswordView->labState->setTextColor(colour);
}

void TLWQDGesturePasswordController::reset()
{
    buildMode(isResetSecret);
    setState("绘制解锁图案", promptColour());
}

void TLWQDGesturePasswordController::verify()
{
    buildMode(false);
    wrongNmu = TLWenQianDaiSecret::getShengYuShuRuCiShu();
    if (wrongNmu <= 0)
        LockGestureSecret();
}

bool TLWQDGesturePasswordController::resetPassword(const std::string& sequence)
{
    if (strFirstSecret.empty()) {
        if (sequence.size() < 4) {
            setState("至少连接4个点，请重新输入", warningColour());
            return false;
        }
        strFirstSecret = sequence;
        gesturePasswordView->tentacleView->enterArgin();
        setState("再次绘制解锁图案", promptColour());
        if (gesturePasswordView->viewYuaDianBiaoShi)
            gesturePasswordView->viewYuaDianBiaoShi->setPasswordString(sequence);
        return true;
    }
    if (sequence != strFirstSecret) {
        setState("与上次绘制不一致，请重新绘制", errorColour());
        if (gesturePasswordView->btnChange && gesturePasswordView->btnChange->isHidden())
            gesturePasswordView->btnChange->setHidden(false);
        return false;
    }
    TLWenQianDaiSecret::changePassword(sequence);
    TLWenQianDaiSecret::setShouShiSwitch(true);
    setState("已保存手势密码", successColour());
    showToastWithMessage(std::string("设置成功"));
    auto tool = TLWQDSSMMTool::shareWQDTool();
    tool->isHasValidSYMM = false;
    auto last = VCLast.lock();
    bool overHome = last && last->isMemberOfClass("TLFWQDHomeVC");
    if (overHome)
        tool->isHasValidSYMM = true;
    WeakRef<TLWQDGesturePasswordController> weakSelf = self<TLWQDGesturePasswordController>();
    DispatchQueue::main()->after(1.5, [weakSelf, overHome] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (!overHome) {
            strongSelf->backToLastVC();
        } else if (auto listener = strongSelf->delegate.lock()) {
            listener->succeedSetSecret();
        }
    });
    return true;
}

void TLWQDGesturePasswordController::backToLastVC()
{
    auto last = VCLast.lock();
    if (!last) {
        dismissViewControllerAnimated(true);
        return;
    }
    if (auto nav = last->navigationController()) {
        for (const auto& screen : nav->viewControllers()) {
            const char* unitKey = screen->isMemberOfClass("TLFWQDCardListVC")                            ? "setMiMaTool"
                : screen->isMemberOfClass("TLFWQDHomeVC") || screen->isMemberOfClass("TLFWQDBangCardVC") ? "modWQDTool"
                                                                                                         : nullptr;
            if (!unitKey)
                continue;
            auto unit = screen->valueForKey(unitKey).objectAs<TLFWQDPublicUnit>();
            if (unit && unit->blockSSMMSuccess)
                unit->blockSSMMSuccess();
        }
    }
    last->dismissViewControllerAnimated(true);
}

bool TLWQDGesturePasswordController::verification(const std::string& sequence)
{
    auto left = TLWenQianDaiSecret::getShengYuShuRuCiShu();
    wrongNmu = left;
    if (sequence == strStoredSecret && left >= 1) {
        setState("输入正确", successColour());
        TLWenQianDaiSecret::removeSecretNumber();
        stopTimer();
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
        if (auto listener = delegate.lock())
            listener->succeedInputSecret();
        return true;
    }
    wrongNmu = left - 1;
    if (wrongNmu >= 1)
        setState("密码错误，还可以再输入" + std::to_string(wrongNmu) + "次", warningColour());
    else
        LockGestureSecret();
    TLWenQianDaiSecret::reduceSecretNumber();
    return false;
}

void TLWQDGesturePasswordController::LockGestureSecret()
{
    setState("您手势密码设置已超上限,请输入支付密码重新设置", warningColour());
    tiShiShuRuZhiFuMiMa(tagLockedOut);
}

void TLWQDGesturePasswordController::stopTimer()
{
    if (timer_Dismiss)
        timer_Dismiss->invalidate();
    timer_Dismiss.reset();
}

void TLWQDGesturePasswordController::TentacleViewtouchesEnded()
{
    stopTimer();
    WeakRef<TLWQDGesturePasswordController> weakSelf = self<TLWQDGesturePasswordController>();
    timer_Dismiss = NSTimer::scheduledTimerWithTimeInterval(0.5, false, [weakSelf](NSTimer&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->gesturePasswordView)
            return;
        strongSelf->gesturePasswordView->clearColor();
        strongSelf->gesturePasswordView->clearSelectedButton();
    });
}

void TLWQDGesturePasswordController::forgetPassword() { tiShiShuRuZhiFuMiMa(tagForgotten); }

void TLWQDGesturePasswordController::changePassword()
{
    strFirstSecret.clear();
    setState("绘制解锁图案", promptColour());
}

void TLWQDGesturePasswordController::closeAlert()
{
    if (alertSwitch)
        alertSwitch->dismiss();
    alertSwitch.reset();
}

Ref<TLCusomAlertView> TLWQDGesturePasswordController::makeAlert(
    const std::optional<std::string>& title, const std::string& message, bool hasTextField, long tag)
{
    auto alert = std::make_shared<TLCusomAlertView>();
    alert->initWithContentView(nullptr, title, message, hasTextField,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLWQDGesturePasswordController>()), std::string("取消"),
        { "确定" });
    alert->tag = tag;
    return alert;
}

void TLWQDGesturePasswordController::tiShiShuRuZhiFuMiMa(long tag)
{
    auto status = payPasswordStatus();
    if (status == -1)
        showToastWithMessage(TLFUserInfo::shared()->virtualAccountStatusDesc);
    closeAlert();
    if (status == 0 || status == -2) {
        alertSwitch = makeAlert(std::nullopt, "您还没有设置支付密码，是否现在去设置？", false, tagNoPayPassword);
        alertSwitch->show();
        return;
    }
    alertSwitch = makeAlert(std::string("输入支付密码"), "   \n  ", true, tag);
    alertSwitch->noAutoCloseView = true;
    alertSwitch->setRegestKeyBoardNSNotificationCenter(true);
    alertSwitch->alertFootToKeyBoardTopHeight = 5;
    if (auto field = alertSwitch->textField) {
        field->secureTextEntry = true;
        field->setPlaceholder(" 请输入稳钱袋账户支付密码");
        auto origin = field->frame().origin;
        auto forgot = TLBButton::getWithFrame(CGRect { origin.x + 145, origin.y + 60, 90, 40 },
            TLBControlAction {
                self<TLWQDGesturePasswordController>(), &TLWQDGesturePasswordController::ResetZhiFuPassword });
        forgot->setTitle("忘记支付密码", UIControlState::Normal);
        forgot->setTitleColor(ControlStyle::rgbColor(0, 102, 204), UIControlState::Normal);
        forgot->titleLabel()->setFont(UIFont::systemFontOfSize(14));
        forgot->setBackgroundColor(UIColor::clearColor());
        if (auto content = alertSwitch->getSelfContentView())
            content->addSubview(forgot);
        auto fieldFrame = field->frame();
        alertSwitch->setSubTitleLabFrame(
            CGRect { fieldFrame.origin.x, CGRectGetMaxY(fieldFrame) + 8, fieldFrame.size.width, 11 });
    }
    WeakRef<TLCusomAlertView> weakAlert = alertSwitch;
    DispatchQueue::main()->after(0.5, [weakAlert] {
        if (auto alert = weakAlert.lock())
            alert->show();
    });
}

void TLWQDGesturePasswordController::showAlertError(const std::string& text)
{
    if (!alertSwitch || !alertSwitch->subTitleLabel())
        return;
    auto line = alertSwitch->subTitleLabel();
    line->setText(text);
    line->setFont(UIFont::systemFontOfSize(12));
    line->setTextColor(errorColour());
}

void TLWQDGesturePasswordController::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    switch (alert.tag) {
    case tagSkip:
        if (buttonIndex == 1) {
            if (superNavBarView && superNavBarView->btnRight())
                superNavBarView->btnRight()->setEnabled(false);
            showToastWithMessage(std::string("如需打开，请到手势密码管理中开启"));
            backAndDismiss();
            TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
        } else {
            TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = false;
        }
        break;
    case tagForgotten:
    case tagLockedOut:
        if (buttonIndex == 1) {
            auto text = alert.textField ? alert.textField->text() : std::string();
            if (text.empty())
                showAlertError("支付密码不能为空");
            else
                requestCheckPaySecret(text, tagForgotten);
        } else {
            closeAlert();
        }
        break;
    case tagNoPayPassword:
        if (buttonIndex == 1)
            forgetToPayThePasswordToJump();
        else
            closeAlert();
        break;
    default:
        break;
    }
}

void TLWQDGesturePasswordController::requestCheckPaySecret(const std::string& password, long)
{
    WeakRef<TLWQDGesturePasswordController> weakSelf = self<TLWQDGesturePasswordController>();
    reqCheck = TLFWQDPublicUnit::checkPayPassword(view(), password, [weakSelf](bool proven, const Json& reply) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (!proven) {
            strongSelf->inputWrongSecret(reply);
            return;
        }
        TLWenQianDaiSecret::clear();
        strongSelf->closeAlert();
        TLWenQianDaiSecret::setShouShiSwitch(false);
        strongSelf->strStoredSecret.clear();
        strongSelf->strFirstSecret.clear();
        if (auto bar = strongSelf->superNavBarView) {
            bar->setBackgroundColor(ControlStyle::rgbColor(242, 242, 242));
            bar->setIdNavTitle("设置手势密码");
            if (auto back = bar->btnLeft())
                back->setImage(UIImage::imageNamed("nav_btn_back"), UIControlState::Normal);
            if (bar->viewBottomLine)
                bar->viewBottomLine->setHidden(false);
        }
        strongSelf->reset();
        strongSelf->view()->sendSubviewToBack(strongSelf->gesturePasswordView);
    });
}

void TLWQDGesturePasswordController::inputWrongSecret(const Json& reply)
{
    auto information = reply.is_object() ? reply.value("information", Json()) : Json();
    if (information.is_string())
        showAlertError(information.get<std::string>());
    else
        showToastWithMessage(RequestFailure::ofAnswer(reply).message());
}

void TLWQDGesturePasswordController::backAndDismiss()
{
    stopTimer();
    dismissViewControllerAnimated(true);
    if (auto listener = delegate.lock())
        listener->succeedSetSecret();
}

void TLWQDGesturePasswordController::tiaoGuo(UIControl&)
{
    auto alert = makeAlert(std::nullopt, "手势密码可以保证您的账户安全，确定要跳过?", false, tagSkip);
    alert->show();
}

void TLWQDGesturePasswordController::ResetZhiFuPassword(UIControl&)
{
    closeAlert();
    if (!TLFUserInfo::shared()->isHaveValue())
        return;
    auto status = payPasswordStatus();
    if (status == 0 || status == 1 || status == -2)
        forgetToPayThePasswordToJump();
    else if (status == -1)
        showAlertWithTitle("提示", TLFUserInfo::shared()->virtualAccountStatusDesc);
}

void TLWQDGesturePasswordController::forgetToPayThePasswordToJump()
{
    auto last = VCLast.lock();
    auto nav = last ? last->navigationController() : nullptr;
    if (!nav)
        return;
    auto stack = nav->viewControllers();
    nav->dismissViewControllerAnimated(true);
    nav->popViewControllerAnimated(false);
    auto status = payPasswordStatus();
    static const char* const hosts[] { "TLFJRBookFillOrderVC", "TLFYBPOrderMainVC", "TLFJRJingXuanVC", "TLFJRMineVC",
        "TLFShouYeVC" };
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        for (const char* host : hosts) {
            if ((*it)->isMemberOfClass(host)) {
                TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(*it, status == 0 || status == -2, "");
                return;
            }
        }
    }
}

void TLWQDGesturePasswordController::BackButtonClick(UIControl&)
{
    auto listener = delegate.lock();
    if (listener && listener->respondsToBackNoJump()) {
        stopTimer();
        listener->backNoJump();
        return;
    }
    stopTimer();
    dismissViewControllerAnimated(true);
}
