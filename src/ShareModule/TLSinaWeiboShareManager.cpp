/*
 * Runs a Sina Weibo sign-in and, once it succeeds, pushes the compose screen with the text and
 * pictures set beforehand. goSinaWithSuperDelegate creates the client on first use, fills it from
 * the stored authorisation and starts the login. The outcome arrives through the SinaWeiboDelegate
 * callbacks, which write or delete the keychain record under authDataKey. The root controller,
 * placeholder and pictures have to be set before sinaweiboDidLogIn reads them.
 */
#include "src/ShareModule/TLSinaWeiboShareManager.h"

#include "src/ShareModule/TLFSinaWeiBoVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBTool.h"
#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

namespace {

std::string sinaManagerSetting(const char* key)
{
    const auto value = NSBundle::mainBundle()->setting(key);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The pictures of a share: a JSON array's entries, or the objects given one by one.
std::vector<Value> picturesOf(const Values& arguments)
{
    std::vector<Value> pictures;
    if (arguments.empty())
        return pictures;
    // JSON that is not an array gives no pictures at all. Only when the first argument holds no
    // JSON are the arguments themselves taken as the pictures.
    if (const auto* list = arguments[0].json()) {
        if (list->is_array()) {
            for (const auto& entry : *list)
                pictures.emplace_back(entry);
        }
        return pictures;
    }
    return arguments;
}

}

TULO_REGISTER_CLASS(TLSinaWeiboShareManager,
    TULO_METHOD("setRootViewController:",
        [](TLSinaWeiboShareManager& self, const Values& arguments) -> Value {
            self.rootViewController
                = arguments.empty() ? std::weak_ptr<UIViewController>() : arguments[0].objectAs<UIViewController>();
            return Value();
        }),
    TULO_METHOD(
        "setPlaceHolder:", (NamedSetters::setText<TLSinaWeiboShareManager, &TLSinaWeiboShareManager::placeHolder>)),
    TULO_METHOD("setThumbImgUrlSet:",
        [](TLSinaWeiboShareManager& self, const Values& arguments) -> Value {
            self.thumbImgUrlSet = picturesOf(arguments);
            return Value();
        }),
    TULO_METHOD("goSinaWithSuperDelegate:", [](TLSinaWeiboShareManager& self, const Values& arguments) -> Value {
        self.goSinaWithSuperDelegate(arguments.empty() ? nullptr : arguments[0].object());
        return Value();
    }))

Json TLSinaWeiboShareManager::storedAuthData()
{
    auto record = TLBKeyChain::getValuesForKey(authDataKey);
    if (record.is_object())
        return record;
    record = TLBTool::getNSUserDefaultsValueForKey(authDataKey);
    if (!record.is_object())
        return Json();
    // The keychain copy is written before the defaults entry goes, so a stop between the two steps
    // leaves the record in both places, not in neither. The next call then finds the keychain's
    // copy first.
    TLBKeyChain::setValues(record, authDataKey);
    TLBTool::removeNSUserDefaultsDataForKey(authDataKey);
    return record;
}

void TLSinaWeiboShareManager::goSinaWithSuperDelegate(const Ref<NSObject>& delegate)
{
    // Keeps this object alive until the call returns, whatever the login does to its other owners.
    const auto protectedSelf = self<TLSinaWeiboShareManager>();
    const auto owner = std::static_pointer_cast<SinaWeiboDelegate>(self<TLSinaWeiboShareManager>());
    // The stored record is read only when the client is created; later calls reuse the client with
    // the state it has by then.
    if (!sinaWeiBo) {
        sinaWeiBo = std::make_shared<SinaWeibo>();
        sinaWeiBo->initWithAppKey(sinaManagerSetting("TLSinaWeiboShareManager.appKey"),
            sinaManagerSetting("TLSinaWeiboShareManager.appSecret"), sinaManagerSetting("TLSinaWeiboShareManager.redirectURI"), owner);
        const auto record = storedAuthData();
        const auto token = record.is_object() ? record.value("AccessTokenKey", Json()) : Json();
        const auto expiry = record.is_object() ? record.value("ExpirationDateKey", Json()) : Json();
        const auto user = record.is_object() ? record.value("UserIDKey", Json()) : Json();
        // The three values are taken together or not at all, so a record lacking one leaves the
        // client as it was initialised.
        if (token.is_string() && expiry.is_number() && user.is_string()) {
            sinaWeiBo->accessToken = token.get<std::string>();
            sinaWeiBo->expirationDate = NSDate::dateWithTimeIntervalSince1970(expiry.get<double>());
            sinaWeiBo->userID = user.get<std::string>();
        }
    }
    // Set on each call, not just at creation, so a reused client reports here even if its delegate
    // was changed in between.
    sinaWeiBo->delegate = owner;
    shareDelegate = delegate;
    sinaWeiBo->rootViewController = rootViewController;
    sinaWeiBo->logIn();
}

void TLSinaWeiboShareManager::sinaweiboDidLogIn(SinaWeibo* client)
{
    if (!client)
        return;
    // The expiry is kept as seconds since 1970, the form goSinaWithSuperDelegate reads back. A
    // client without a date stores 0, which comes back as a date long past.
    Json record { { "AccessTokenKey", client->accessToken }, { "UserIDKey", client->userID },
        { "ExpirationDateKey", client->expirationDate ? client->expirationDate->timeIntervalSince1970() : 0.0 } };
    if (!client->refreshToken.empty())
        record["refresh_token"] = client->refreshToken;
    // Saved before the navigation check below, so the authorisation is kept even when there is
    // nowhere to push the screen.
    TLBKeyChain::setValues(record, authDataKey);

    const auto root = rootViewController.lock();
    const auto navigation = root ? root->navigationController() : nullptr;
    if (!navigation)
        return;
    auto screen = std::make_shared<TLFSinaWeiBoVC>();
    screen->placeHolder = placeHolder;
    screen->thumbImgUrlSet = thumbImgUrlSet;
    screen->sinaWeiBo = sinaWeiBo;
    screen->shareDelegate = shareDelegate;
    navigation->pushViewController(screen, true);
}

void TLSinaWeiboShareManager::sinaweiboDidLogOut(SinaWeibo*) { TLBKeyChain::deleteForKey(authDataKey); }

void TLSinaWeiboShareManager::sinaweiboLogInDidFailWithError(SinaWeibo*, const SinaWeiboError& error)
{
    // A refusal of the sign-in page (the person declined) is theirs to know already.
    if (error.errorDomain == "NSURLErrorDomain")
        TLBUITools::showToastWithMessage(std::string(RequestFailure::networkMessage));
}

void TLSinaWeiboShareManager::sinaweiboAccessTokenInvalidOrExpired(SinaWeibo*, const SinaWeiboError&)
{
    // Without this the next client created would start with the refused token.
    TLBKeyChain::deleteForKey(authDataKey);
}
