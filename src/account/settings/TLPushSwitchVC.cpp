/*
 * Keeps a push switch in step with three things: the state the push host stores, the device's
 * notification permission and the user's last wish. intIsOn holds the host's last answer and
 * isOpen the state the user or this class last asked for. Loading the screen queries the host; a
 * toggle, an answered prompt or a return to the foreground may send an update through sendPush.
 * Subclasses provide the switch in swtSheZhi, and isSettingsScreen selects the differences in
 * behaviour.
 */
#include "src/account/settings/TLPushSwitchVC.h"

#include "src/account/settings/TLFMTSheZhiRequest.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLCSwitch.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLPushSwitchVC, TULO_PROPERTY(intIsOn), TULO_PROPERTY(isOpen))

namespace {

bool isSystemEightOrLater() { return DeviceProfile::shared().systemVersionNumber() >= 8; }

}

TLPushSwitchVC::~TLPushSwitchVC() { NSNotificationCenter::defaultCenter().removeObserver(this); }

bool TLPushSwitchVC::notificationsAllowed()
{
    return UIApplication::sharedApplication()->enabledRemoteNotificationTypes() != 0;
}

bool TLPushSwitchVC::pushesEnabled()
{
    auto application = UIApplication::sharedApplication();
    if (!isSystemEightOrLater())
        return application->enabledRemoteNotificationTypes() != 0;
    // From system 8 on, registration is required besides an enabled type. A device with types
    // enabled but no registration therefore passes notificationsAllowed and fails here.
    return application->isRegisteredForRemoteNotifications() && application->enabledRemoteNotificationTypes() != 0;
}

std::string TLPushSwitchVC::pushToken()
{
    // The token is kept by the shell's notification logic, above the account libraries.
    auto token = ClassRegistry::shared().perform("TLRemoteNotificationLogic", "getPushNotificationToken", {});
    // A result that is not a JSON string becomes an empty token, which sendUpdate tests for.
    auto* text = token.json();
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

void TLPushSwitchVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // A weak reference, so that the observer's block does not keep the screen alive.
    WeakRef<TLPushSwitchVC> weakSelf = self<TLPushSwitchVC>();
    NSNotificationCenter::defaultCenter().addObserver(
        self(), foregroundNotification, nullptr, [weakSelf](const NSNotification&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->applicationWillEnterForeground();
        });
    queryStatus();
}

Ref<TLCSwitch> TLPushSwitchVC::makeSwitch(const CGRect& frame)
{
    auto control = std::make_shared<TLCSwitch>();
    control->initWithFrame(frame);
    control->setIsOn(false);
    control->addTarget(self<TLPushSwitchVC>(), &TLPushSwitchVC::switchChanged, UIControlEvents::ValueChanged);
    return control;
}

void TLPushSwitchVC::setSwitch(bool on)
{
    // The switch may not exist yet, for instance when its table row has not been built; the change
    // is then dropped.
    if (swtSheZhi)
        swtSheZhi->setIsOn(on);
}

void TLPushSwitchVC::sendPush(long long push, bool showsFailureToast, std::function<void(TLFMTSheZhiRequest&)> success,
    std::function<void()> failure)
{
    // A newer request replaces the earlier one, so that an outdated reply does not overrule the
    // latest toggle.
    if (reqShezhi)
        reqShezhi->cancelRequest();
    reqShezhi = std::make_shared<TLFMTSheZhiRequest>();
    reqShezhi->intPush = push;
    reqShezhi->strToken = pushToken();
    reqShezhi->setReqMode(0);
    reqShezhi->setHttpReqType(2);
    reqShezhi->setNetHUDShowView(view());
    reqShezhi->setCanCanCelForHUD(false);
    reqShezhi->setCanClickNetViewForHUD(true);
    reqShezhi->setIsMask(true);
    reqShezhi->setIsNotShowToastView(!showsFailureToast);
    WeakRef<TLPushSwitchVC> weakSelf = self<TLPushSwitchVC>();
    reqShezhi->reqSuccess(
        [weakSelf, success](TLBaseDataRequest& request, long long) {
            // The callbacks passed in by queryStatus and sendUpdate lock their own weak reference
            // and use it unchecked, so they depend on this test.
            if (weakSelf.lock())
                success(static_cast<TLFMTSheZhiRequest&>(request));
        },
        [weakSelf, failure](TLBaseDataRequest&, long long) {
            if (weakSelf.lock())
                failure();
        },
        nullptr);
}

void TLPushSwitchVC::queryStatus()
{
    WeakRef<TLPushSwitchVC> weakSelf = self<TLPushSwitchVC>();
    // -1 asks without changing anything. If the query fails, no toast appears and the switch shows
    // the device's own state instead.
    sendPush(
        -1, false,
        [weakSelf](TLFMTSheZhiRequest& request) {
            auto strongSelf = weakSelf.lock();
            strongSelf->intIsOn = request.intIsOn;
            // The host says on but the device cannot receive pushes, so the switch is left alone.
            // The prompt appears when no notification type is enabled; if just the registration is
            // missing, there is no prompt.
            if (strongSelf->intIsOn == 1 && !pushesEnabled()) {
                if (!notificationsAllowed())
                    strongSelf->showPermissionPrompt();
                return;
            }
            strongSelf->setSwitch(strongSelf->intIsOn == 1);
        },
        [weakSelf] { weakSelf.lock()->setSwitch(pushesEnabled()); });
}

void TLPushSwitchVC::sendUpdate()
{
    if (isSettingsScreen() && pushToken().empty()) {
        showToastWithMessage(std::string("网络连接失败"));
        // isOpen already holds the new wish, so its opposite is the old position: a switch just
        // turned on has isOpen true and goes back to off.
        setSwitch(!isOpen);
        return;
    }
    WeakRef<TLPushSwitchVC> weakSelf = self<TLPushSwitchVC>();
    sendPush(
        isOpen ? 1 : 0, true,
        [weakSelf](TLFMTSheZhiRequest& request) {
            auto strongSelf = weakSelf.lock();
            strongSelf->intIsOn = request.intIsOn;
            strongSelf->setSwitch(strongSelf->intIsOn != 0);
        },
        [weakSelf] {
            auto strongSelf = weakSelf.lock();
            strongSelf->setSwitch(!strongSelf->isOpen);
        });
}

void TLPushSwitchVC::switchChanged(UIControl&)
{
    auto protectedSelf = self<TLPushSwitchVC>();
    if (!swtSheZhi)
        return;
    if (!swtSheZhi->isOn()) {
        isOpen = false;
        sendUpdate();
        return;
    }
    // The wish is recorded even if permission is missing. After the user grants it in the system
    // settings, applicationWillEnterForeground finds isOpen true and sends the update then.
    isOpen = true;
    if (notificationsAllowed()) {
        sendUpdate();
        return;
    }
    // Before system 8 the settings screen leaves its switch on under the prompt.
    if (!isSettingsScreen() || isSystemEightOrLater())
        setSwitch(false);
    showPermissionPrompt();
}

void TLPushSwitchVC::showPermissionPrompt()
{
    auto alert = std::make_shared<UIAlertView>();
    // From system 8 on, the prompt offers a second button that leads to the system settings;
    // before that it has a single button to confirm.
    if (isSystemEightOrLater())
        alert->initWithTitle("", permissionMessage,
            std::static_pointer_cast<UIAlertViewDelegate>(self<TLPushSwitchVC>()), "取消", { "去设置" });
    else
        alert->initWithTitle(
            "", permissionMessage, std::static_pointer_cast<UIAlertViewDelegate>(self<TLPushSwitchVC>()), "确认", {});
    alert->show();
}

void TLPushSwitchVC::alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex)
{
    auto protectedSelf = self<TLPushSwitchVC>();
    // Any button but cancel means "去设置". The host is not told anything yet; returning to the
    // foreground settles the state.
    if (buttonIndex != alertView.cancelButtonIndex) {
        auto application = UIApplication::sharedApplication();
        if (application->canOpenURL(UIApplicationOpenSettingsURLString))
            application->openURL(UIApplicationOpenSettingsURLString);
        return;
    }
    if (isSettingsScreen()) {
        // Nothing needs reporting if pushes work or the host already has 0, so the switch just
        // goes back. With a refused permission, isOpen true and intIsOn 0, it is set to off.
        if (pushesEnabled() || intIsOn == 0) {
            setSwitch(!isOpen);
            return;
        }
        // The host still has pushes on though the device cannot show them, so it is told to turn
        // them off.
        isOpen = false;
        sendUpdate();
        return;
    }
    // Other screens send the same correction, but do not move the switch back when there is
    // nothing to correct.
    if (!pushesEnabled() && intIsOn == 1) {
        isOpen = false;
        sendUpdate();
    }
}

void TLPushSwitchVC::applicationWillEnterForeground()
{
    auto protectedSelf = self<TLPushSwitchVC>();
    if (pushesEnabled()) {
        // Only a wish the user made turns pushes on again; an in-app "off" stays off.
        if (intIsOn == 1)
            setSwitch(true);
        else if (isOpen)
            sendUpdate();
        else
            setSwitch(false);
        return;
    }
    // Permission was withdrawn while the host still has pushes on. With intIsOn 1, isOpen becomes
    // false and 0 is sent; the reply then sets intIsOn and the switch.
    if (intIsOn != 0) {
        isOpen = false;
        sendUpdate();
    } else {
        setSwitch(false);
    }
}
