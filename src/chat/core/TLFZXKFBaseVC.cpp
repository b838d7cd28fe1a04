/*
 * Watches the chat account for a screen and offers a new login when the account is lost. Two paths
 * lead to the alert: appearing while logged out, and the kit's report of a login on another
 * device. The alert's buttons go to a helper object that the screen owns and that calls back
 * through showNetView and showTostView. isRegestChat_ must have its final value before the view
 * loads, because loading, the kit callback and destruction all read it.
 */
#include "src/chat/core/TLFZXKFBaseVC.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFZXKFBaseVC)

TLFZXKFBaseVC::TLFZXKFBaseVC() = default;

TLFZXKFBaseVC::~TLFZXKFBaseVC()
{
    if (isRegestChat_)
        EaseMob::sharedInstance()->removeDelegate(this);
    // Other holders may keep the helper alive longer than the screen, so its link back is cut
    // here.
    if (_objAlertDeleagte)
        _objAlertDeleagte->delegate.reset();
}

// Created on first use because no shared pointer to the screen exists during its constructor. The
// screen owns the helper and the helper holds the screen weakly, which avoids an ownership cycle.
Ref<TLFZXKFBaseObj> TLFZXKFBaseVC::objAlertDeleagte()
{
    if (!_objAlertDeleagte) {
        _objAlertDeleagte = std::make_shared<TLFZXKFBaseObj>();
        _objAlertDeleagte->delegate = std::dynamic_pointer_cast<TLDZXKFBaseObjDelegate>(self<TLFZXKFBaseVC>());
    }
    return _objAlertDeleagte;
}

void TLFZXKFBaseVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    if (!isRegestChat_)
        return;
    auto kit = EaseMob::sharedInstance();
    // Removing first keeps a single registration if the view loads again.
    kit->removeDelegate(this);
    kit->addDelegate(std::dynamic_pointer_cast<IChatManagerDelegate>(self<TLFZXKFBaseVC>()));
}

void TLFZXKFBaseVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    // An alert still on screen is left in place when the screen reappears.
    if (!TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->isLogin() && !(viewAlert && viewAlert->isVisible()))
        showReLoginAlert();
}

void TLFZXKFBaseVC::showReLoginAlert()
{
    view()->endEditing(true);
    viewAlert = std::make_shared<TLCusomAlertView>();
    viewAlert->initWithContentView(nullptr, std::string("提示"), nullptr, nullptr,
        std::string("你的账号已在其他地方登录，是否重新登录？"), UIFont::systemFontOfSize(15), nullptr, false,
        std::static_pointer_cast<TLCusomAlertViewDelegate>(objAlertDeleagte()), std::string("取消"), { "确定" });
    viewAlert->setMessageTextAlignment(NSTextAlignment::Center);
    // The helper ignores alerts with another tag, so without this line both buttons would do
    // nothing.
    viewAlert->tag = TLFZXKFBaseObj::reLoginAlertTag;
    viewAlert->showFromView(view());
}

void TLFZXKFBaseVC::didLoginFromOtherDevice()
{
    if (!isRegestChat_)
        return;
    // Recorded before the visibility test, so a hidden listening screen that returns early still
    // finds the account logged out in viewWillAppear.
    TLFZXKFEMRegistUtil::shareTLFZXKFEMRegistUtil()->setIsLogin(false);
    auto pushed = ClassRegistry::shared().perform("TPTabBarManager", "pushRootVC", {}).objectAs<UIViewController>();
    if (pushed.get() != this && !isFirstResponderController())
        return;
    WeakRef<TLFZXKFBaseVC> weakSelf = self<TLFZXKFBaseVC>();
    // The alert waits for the logoff to complete, and appears whatever its result, since the
    // callback ignores both arguments.
    EaseMob::sharedInstance()->asyncLogoffWithUnbindDeviceToken(false, [weakSelf](const Json&, const auto&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showReLoginAlert();
    });
}

void TLFZXKFBaseVC::showNetView(bool show)
{
    // The work is queued on the main queue, so the HUD changes after this call returns; show and
    // hide requests keep their order.
    WeakRef<TLFZXKFBaseVC> weakSelf = self<TLFZXKFBaseVC>();
    DispatchQueue::main()->async([weakSelf, show] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto hud = strongSelf->viewHUD.lock();
        if (!hud || !hud->superview()) {
            hud = std::make_shared<MBProgressHUD>();
            hud->initWithView(strongSelf->view());
            hud->setLabelText("客服登录中...");
            hud->setIsNotMask(false);
            strongSelf->view()->addSubview(hud);
            // viewHUD is weak: the superview owns the HUD, so it must be added to the view before
            // the local reference ends. A HUD without a superview is replaced on the next call.
            strongSelf->viewHUD = hud;
        }
        if (show) {
            UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
            hud->show(true);
        } else {
            UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
            hud->hide(true);
            hud->setIsNotMask(false);
        }
    });
}

void TLFZXKFBaseVC::showTostView(const std::string& text) { showToastWithMessage(text); }
