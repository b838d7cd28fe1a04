/*
 * Takes a share to Tencent Weibo from login to compose screen. goTencentWithSuperDelegate creates
 * an engine and starts the login; the engine answers by selector name, which leads to
 * onSuccessLogin or onFailureLogin. The fields carry the share's content across that wait, so root
 * controller, placeholder and picture list have to be in place before the login succeeds. The
 * registration table makes the same steps callable by name.
 */
#include "src/ShareModule/TLFTencentWeiBoShareManager.h"

#include "src/ShareModule/TLFTencentWeiBoVC.h"
#include "src/foundation/NamedSetters.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace {

std::string tencentManagerSetting(const char* key)
{
    // A setting that is absent or not a string reads as empty text, and the login then starts with
    // that.
    const auto value = NSBundle::mainBundle()->setting(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

}

// The names here are the interface for callers that work by selector. "onSuccessLogin" and
// "onFailureLogin:" have to match the strings given to logInWithDelegate letter for letter, or the
// login's answer finds no method.
TULO_REGISTER_CLASS(TLFTencentWeiBoShareManager,
    TULO_METHOD("setRootViewController:",
        [](TLFTencentWeiBoShareManager& self, const Values& arguments) -> Value {
            // A call without arguments clears the controller. The reference is weak, so the
            // manager does not keep the screen behind the share alive.
            self.rootViewController
                = arguments.empty() ? std::weak_ptr<UIViewController>() : arguments[0].objectAs<UIViewController>();
            return Value();
        }),
    TULO_METHOD("setPlaceHolder:",
        (NamedSetters::setText<TLFTencentWeiBoShareManager, &TLFTencentWeiBoShareManager::placeHolder>)),
    TULO_METHOD("setThumbImgUrlSet:",
        [](TLFTencentWeiBoShareManager& self, const Values& arguments) -> Value {
            // The new list replaces the old one; an argument that is missing or not an array
            // leaves it empty.
            self.thumbImgUrlSet.clear();
            if (const auto* list = arguments.empty() ? nullptr : arguments[0].json(); list && list->is_array()) {
                for (const auto& entry : *list)
                    self.thumbImgUrlSet.emplace_back(entry);
            }
            return Value();
        }),
    TULO_METHOD("goTencentWithSuperDelegate:",
        [](TLFTencentWeiBoShareManager& self, const Values& arguments) -> Value {
            self.goTencentWithSuperDelegate(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("onSuccessLogin",
        [](TLFTencentWeiBoShareManager& self, const Values&) -> Value {
            self.onSuccessLogin();
            return Value();
        }),
    TULO_METHOD("onFailureLogin:", [](TLFTencentWeiBoShareManager& self, const Values& arguments) -> Value {
        self.onFailureLogin(arguments.empty() ? nullptr : arguments[0].objectAs<TCWBError>());
        return Value();
    }))

void TLFTencentWeiBoShareManager::goTencentWithSuperDelegate(const Ref<NSObject>& delegate)
{
    // Replaces the engine of any earlier share, so this manager keeps one login at a time.
    wbEngine = std::make_shared<TCWBEngine>();
    wbEngine->initWithAppKey(tencentManagerSetting("TLFTencentWeiBoShareManager.appKey"),
        tencentManagerSetting("TLFTencentWeiBoShareManager.appSecret"), tencentManagerSetting("TLFTencentWeiBoShareManager.redirectURI"));
    wbEngine->rootViewController = rootViewController;
    // Set before the login starts, because onSuccessLogin reads it and the engine may answer at
    // any point after the call below.
    shareDelegate = delegate;
    wbEngine->logInWithDelegate(self(), "onSuccessLogin", "onFailureLogin:");
}

void TLFTencentWeiBoShareManager::onSuccessLogin()
{
    // The controller may have gone during the login, or may sit in no navigation stack; the share
    // then ends here without a message.
    const auto root = rootViewController.lock();
    const auto navigation = root ? root->navigationController() : nullptr;
    if (!navigation)
        return;
    auto screen = std::make_shared<TLFTencentWeiBoVC>();
    // Placeholder and pictures are read now and not when the login began, so changes made in
    // between still reach the screen.
    screen->placeHolder = placeHolder;
    screen->thumbImgUrlSet = thumbImgUrlSet;
    // The screen shares the engine that has just logged in, and so can post without a second
    // login.
    screen->wbEngine = wbEngine;
    screen->shareDelegate = shareDelegate;
    navigation->pushViewController(screen, true);
}

void TLFTencentWeiBoShareManager::onFailureLogin(const Ref<TCWBError>& error)
{
    // Leaving the authorisation page is the person's answer, not a failure to tell them of.
    if (error && error->isAuthorisationCancelled())
        return;
    auto alert = std::make_shared<UIAlertView>();
    // The title is the error's domain and the message its bare code. With no error object, the
    // SDK's domain stands over an empty message.
    alert->initWithTitle(error ? error->domain : std::string(TCWBError::sdkDomain),
        error ? std::to_string(error->code) : std::string(), {}, std::string("确定"), {});
    alert->show();
}
