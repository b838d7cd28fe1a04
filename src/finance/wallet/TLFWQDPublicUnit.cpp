/*
 * Signs and encrypts wallet requests, checks the pay password with the service and puts a gesture
 * lock in front of wallet screens. The lock gets this object as its delegate; the handlers for
 * success dismiss it and run the stored block, while backNoJump dismisses it and leaves the
 * guarded screen. blockSSMMSuccess, vcUsed and shouShiMiMa carry the state between these calls, so
 * one lock and one success block are tracked at a time.
 */
#include "src/finance/wallet/TLFWQDPublicUnit.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/TLFJRPodManager.h"
#include "src/finance/wallet/TLWQDGesturePasswordController.h"
#include "src/finance/wallet/TLWQDSSMMTool.h"
#include "src/finance/wallet/TLWenQianDaiSecret.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

TULO_REGISTER_CLASS(TLFWQDPublicUnit)

namespace {

// A setting that is not a string reads as "".
std::string walletSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

std::string lowered(const std::string& text)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes beyond ASCII can have as plain char.
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// Strings go in without JSON quotes and null as empty text, so the signature covers the bare
// value.
std::string pairValue(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    return JsonDescription::describe(value);
}

}

std::string TLFWQDPublicUnit::mobileBase() { return TLComUtilReqURL::getDefaultUrl() + "/mobile"; }

std::string TLFWQDPublicUnit::fieldKey() { return walletSetting("TLFWQDPublicUnit.fieldKey"); }

// When encryption yields nothing the result is "", so callers can put it straight into their
// parameters.
std::string TLFWQDPublicUnit::encryptField(const std::string& value, const std::string& key)
{
    return TLBCommonCrypto::desEncrypt(value, key).value_or("");
}

// Adds the sign word as "key", sorts the names without regard to case, joins them as name=value
// with "&" and takes the MD5. With the sign word W, {"b":"1","A":"x"} is hashed as
// "A=x&b=1&key=W". Names are percent-escaped, values are not. The work is done on a copy, and a
// "key" already present is overwritten, so signing a signed dictionary again gives the same
// result.
std::string TLFWQDPublicUnit::getWQDSign(const Json& dictionary)
{
    Json pairs = dictionary.is_object() ? dictionary : Json::object();
    pairs["key"] = walletSetting("TLFWQDPublicUnit.signWord");
    std::vector<std::string> keys;
    for (const auto& item : pairs.items())
        keys.push_back(item.key());
    // Names that differ only in case compare as equal; the stable sort keeps them in the object's
    // own order, so the signature is repeatable.
    std::stable_sort(
        keys.begin(), keys.end(), [](const std::string& a, const std::string& b) { return lowered(a) < lowered(b); });
    std::string text;
    for (const auto& key : keys) {
        if (!text.empty())
            text += "&";
        text += Text::percentEscape(key, Text::AllowedCharacters::urlQuery()) + "=" + pairValue(pairs[key]);
    }
    return TLBCommonCrypto::md5Encrypt(text).value_or("");
}

// Changes the caller's object in place and also returns a copy of it. Anything added or altered
// afterwards is not covered by the signature.
Json TLFWQDPublicUnit::addTheGlobalParametersWithMutableDictionary(Json& dictionary)
{
    if (!dictionary.is_object())
        dictionary = Json::object();
    auto profileID = TLFUserInfo::shared()->profileID;
    // Without a login the profileID is removed, so a reused dictionary does not keep an earlier
    // user's.
    if (TLFBaseUserInfo::shared()->isLogined && !profileID.empty())
        dictionary["profileID"] = profileID;
    else
        dictionary.erase("profileID");
    dictionary["version"] = "0.2";
    dictionary["systemNo"] = "0201";
    // Has to come last: the signature covers profileID, version and systemNo set above.
    dictionary["key"] = getWQDSign(dictionary);
    return dictionary;
}

Ref<NSObject> TLFWQDPublicUnit::checkPayPassword(
    const Ref<UIView>& view, const std::string& password, PayPasswordResult result)
{
    auto request = std::make_shared<SBRequest>();
    request->setIsNotShowToastView(true);
    Json params { { "password", encryptField(password, TLBCommonCrypto::keyOfLogin()) } };
    // The password travels over HTTPS whatever the caller's environment.
    request->reqWithViewParamsUrlIsHTTPS(
        view, params, mobileBase() + "/profile/alipayPwdIsCorrect.jsp", true,
        [result](TLBaseDataRequest& done) {
            const auto& reply = done.idHandleredResult;
            // Both answers must be present and exact. "Y" for the first with "Y" for the second
            // still gives false, and a missing field reads as null and fails too.
            bool proven = reply.is_object() && reply.value("alipayPwdIsCorrect", Json()) == "Y"
                && reply.value("pwdIsFiveError", Json()) == "N";
            if (result)
                result(proven, reply);
        },
        [result](TLBaseDataRequest& done) {
            // A failed request reports the password as unproven and passes on whatever result the
            // request holds.
            if (result)
                result(false, done.idHandleredResult);
        });
    return request;
}

bool TLFWQDPublicUnit::isFromWQDHomeOnVC(const Ref<UIViewController>& screen) const
{
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return false;
    // Looks through the whole stack, not just its top. isMemberOfClass matches that exact class,
    // so a subclass would not count.
    const auto& stack = nav->viewControllers();
    return std::any_of(stack.begin(), stack.end(),
        [](const Ref<UIViewController>& stacked) { return stacked && stacked->isMemberOfClass("TLFWQDHomeVC"); });
}

void TLFWQDPublicUnit::runSuccess()
{
    // Calls a copy, so the action may store a new block while it runs. The stored block is not
    // cleared and runs again at the next success.
    if (auto action = blockSSMMSuccess)
        action();
}

void TLFWQDPublicUnit::showShouShiViewOnVC(const Ref<SBViewController>& screen, std::function<void()> successBlock)
{
    // An empty block leaves the one stored earlier in place, and that one is then run on success.
    if (successBlock)
        blockSSMMSuccess = std::move(successBlock);
    // A pass that still holds skips the lock. Otherwise the lock appears if the switch is on or
    // the app is newly installed or updated; with neither, success is immediate.
    if (TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM) {
        runSuccess();
        return;
    }
    if (TLWenQianDaiSecret::getShouShiSwitch() || TLBAppInfo::shared()->isFirstInstallOrUpdate) {
        showShouShiViewOnVC(screen);
        return;
    }
    runSuccess();
}

void TLFWQDPublicUnit::showShouShiViewOnVC(const Ref<SBViewController>& screen)
{
    // Returns without running the success block; that decision belongs to the two-argument
    // overload.
    if (TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM || !screen)
        return;
    vcUsed = screen;
    auto nav = screen->navigationController();
    // Clears what the top screen may have left open before the lock covers it, but only while no
    // lock is being tracked.
    if (TLWenQianDaiSecret::getShouShiSwitch() && !shouShiMiMa && nav && !nav->viewControllers().empty()) {
        auto top = nav->viewControllers().back();
        if (top->isKindOfClass("TLWQDSheZhiShouShiMiMaVC") || top->isKindOfClass("TLWQDGesturePasswordController")) {
            if (auto window = UIApplication::sharedApplication()->keyWindow()) {
                // Iterates over a copy, because removing a view changes the window's own list.
                for (const auto& subview : std::vector(window->subviews()))
                    if (subview->isKindOfClass("TLCusomAlertView"))
                        subview->removeFromSuperview();
            }
        } else if (top->isKindOfClass("TLModifyPayPasswordVC")) {
            TLFJRPodManager::pushHuiYuanForgotSecretVCDissmissAlertFromNav(top);
        }
    }
    auto lock = std::make_shared<TLWQDGesturePasswordController>();
    lock->delegate = std::static_pointer_cast<GestureSecretBackDelegate>(self<TLFWQDPublicUnit>());
    lock->VCLast = screen;
    shouShiMiMa = lock;
    screen->presentViewController(lock, true);
}

// The navigation controller dismisses if there is one, else the screen itself. vcUsed is weak, so
// when the screen has gone the lock dismisses itself. Resetting shouShiMiMa lets the next lock do
// its clearing step again.
void TLFWQDPublicUnit::dismissLock()
{
    auto screen = vcUsed.lock();
    auto presenter = screen && screen->navigationController()
        ? std::static_pointer_cast<UIViewController>(screen->navigationController())
        : std::static_pointer_cast<UIViewController>(screen);
    if (presenter)
        presenter->dismissViewControllerAnimated(true);
    else if (shouShiMiMa)
        shouShiMiMa->dismissViewControllerAnimated(true);
    shouShiMiMa.reset();
}

// The dismissal is started before the block, so the block does not act while the lock is still
// tracked.
void TLFWQDPublicUnit::succeedInputSecret()
{
    dismissLock();
    runSuccess();
}

void TLFWQDPublicUnit::succeedSetSecret()
{
    dismissLock();
    runSuccess();
}

void TLFWQDPublicUnit::backNoJump()
{
    dismissLock();
    auto screen = vcUsed.lock();
    auto nav = screen ? screen->navigationController() : nullptr;
    if (!nav)
        return;
    // The guarded wallet screen never stays showing: back to the finance screen that led to it, else the root.
    static const char* const landings[] { "TLFJRBookFillOrderVC", "TLFYBPOrderMainVC", "TLFJRMineVC",
        "TLFJRJingXuanVC" };
    // Searches from the top down, so the nearest landing wins whatever the order of the names:
    // from TLFJRMineVC, TLFJRJingXuanVC, TLFWQDHomeVC it goes back to TLFJRJingXuanVC.
    auto stack = nav->viewControllers();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        for (const char* landing : landings) {
            if ((*it)->isMemberOfClass(landing)) {
                nav->popToViewController(*it, true);
                return;
            }
        }
    }
    nav->popToRootViewControllerAnimated(false);
}

// False means that no pay password is set and the question is now on screen. The call does not
// wait for the answer, so the caller has to stop there.
bool TLFWQDPublicUnit::checkIsHasPayPassWordWithVC(const Ref<UIViewController>& screen)
{
    if (JsonDescription::intValue(Json(TLFUserInfo::shared()->virtualAccountStatus)) != 0)
        return true;
    // The action outlives this call in _alertAction, so it holds the screen weakly and does
    // nothing once that has gone.
    WeakRef<UIViewController> weakScreen = screen;
    _alertAction = [weakScreen](long index) {
        auto strongScreen = weakScreen.lock();
        // Index 0 is the cancel button and 1 the confirming one.
        if (index == 1 && strongScreen)
            TLFJRPodManager::pushHuiYuanForgotSecretVCFromNav(strongScreen, true, "");
    };
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("提示", "您还没有设置支付密码，是否现在设置？",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLFWQDPublicUnit>()), std::string("取消"), { "确定" });
    alert->show();
    return false;
}

void TLFWQDPublicUnit::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Copied before the call, so the action may be replaced while it runs. There is one slot, so
    // the latest question's action answers.
    if (auto action = _alertAction)
        action(buttonIndex);
}
