/*
 * Keeps a Weibo session in memory, obtains it through OAuth and lends its token to API calls.
 * logIn presents the authorisation page, the page hands a code back through the delegate methods,
 * the code is posted in exchange for a token, and receiveToken stores the reply and tells the
 * owner. `request` holds that exchange while `requests` holds the API calls, and the two end by
 * different paths: the exchange through the request delegate methods, the calls through
 * requestDidEnd. initWithAppKey has to come before logIn, because the page and the exchange both
 * send the key and redirect address it stores.
 */
#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeibo.h"

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/net/NSHTTPCookieStorage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

SinaWeibo::~SinaWeibo()
{
    delegate.reset();
    // API calls are not cancelled here. One that a caller still holds runs on and answers its own
    // delegate, only without a client to report its end to; the others stop when their last
    // reference goes, since the request's destructor disconnects.
    for (const auto& running : requests)
        running->sinaweibo.reset();
    // The exchange has this client as its delegate, so its reply would be of no use once the
    // client is gone.
    if (request)
        request->disconnect();
}

void SinaWeibo::initWithAppKey(const std::string& key, const std::string& secret, const std::string& redirectURI,
    std::weak_ptr<SinaWeiboDelegate> owner, const std::string& scheme)
{
    appKey = key;
    appSecret = secret;
    appRedirectURI = redirectURI;
    ssoCallbackScheme = scheme.empty() ? "sinaweibosso." + key + "://" : scheme;
    delegate = std::move(owner);
}

std::string SinaWeibo::apiHost()
{
    // A setting that is absent or not a string gives an empty host, so addresses built from it
    // start at their path.
    const auto host = NSBundle::mainBundle()->setting("SinaWeibo.host.openAPI");
    return host.is_string() ? host.get<std::string>() : std::string();
}

std::string SinaWeibo::authorizeURL(const SinaWeiboParams& authParams)
{
    return SinaWeiboRequest::serializeURL(apiHost() + "/2/oauth2/authorize", authParams, "GET");
}

std::optional<SinaWeiboParams> SinaWeibo::logIn()
{
    // The owner hears of the login before logIn returns, and nullopt tells the caller that no page
    // is needed.
    if (isAuthValid()) {
        if (const auto owner = delegate.lock())
            owner->sinaweiboDidLogIn(this);
        return std::nullopt;
    }
    // This has to come before page->show(), which starts the load: cookies left from the last user
    // would go out with it.
    removeAuthData();
    ssoLoggingIn = false;
    SinaWeiboParams params;
    params.set("client_id", appKey);
    params.set("response_type", "code");
    // The page reads this same value back from the parameters to recognise the redirect that ends
    // the login.
    params.set("redirect_uri", appRedirectURI);
    params.set("display", "mobile");
    if (const auto root = rootViewController.lock()) {
        auto page = std::make_shared<SinaWeiboAuthorizeView>();
        // The page takes the client as a weak pointer and does not keep it alive. It must have its
        // parameters before show(), which loads the address built from them.
        page->initWithAuthParams(params, std::static_pointer_cast<SinaWeiboAuthorizeViewDelegate>(self<SinaWeibo>()));
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(page);
        page->show();
        TLBUITools::showBottomView(false, false);
        root->presentViewController(navigation, true);
    }
    // Without a root controller nothing was presented, and the caller can open the page itself
    // from these parameters.
    return params;
}

void SinaWeibo::logOut()
{
    removeAuthData();
    if (const auto owner = delegate.lock())
        owner->sinaweiboDidLogOut(this);
}

void SinaWeibo::removeAuthData()
{
    accessToken.clear();
    userID.clear();
    expirationDate.reset();
    // The next authorisation page starts signed out.
    auto& storage = NSHTTPCookieStorage::sharedHTTPCookieStorage();
    for (const auto& cookie : storage.cookiesForURL(apiHost()))
        storage.deleteCookie(*cookie);
}

bool SinaWeibo::isLoggedIn() const { return !userID.empty() && !accessToken.empty() && expirationDate.has_value(); }

bool SinaWeibo::isAuthorizeExpired() const
{
    // A session without a date counts as expired. The comparison is strict: with an expiry of
    // 1000, a clock at 1000 is still valid and one at 1000.5 is not.
    return !expirationDate || NSDate::date().timeIntervalSince1970() > expirationDate->timeIntervalSince1970();
}

bool SinaWeibo::isAuthValid() const { return isLoggedIn() && !isAuthorizeExpired(); }

Ref<SinaWeiboRequest> SinaWeibo::requestWithURL(const std::string& path, SinaWeiboParams& params,
    const std::string& httpMethod, std::weak_ptr<SinaWeiboRequestDelegate> requestDelegate)
{
    if (!isAuthValid()) {
        const auto weakSelf = this->weakSelf<SinaWeibo>();
        // Told on a later turn, so the caller has its nullptr before either delegate hears of the
        // failure. Both are held weakly, and the request's delegate is told even if the client has
        // gone by then.
        DispatchQueue::main()->async([weakSelf, requestDelegate] {
            SinaWeiboError error;
            error.code = SinaWeiboError::tokenExpiredCode;
            error.localizedDescription = "Token expired";
            error.userInfo = { { "NSLocalizedDescription", "Token expired" } };
            if (const auto self = weakSelf.lock()) {
                if (const auto owner = self->delegate.lock())
                    owner->sinaweiboAccessTokenInvalidOrExpired(self.get(), error);
            }
            if (const auto target = requestDelegate.lock())
                target->requestDidFailWithError(nullptr, error);
        });
        return nullptr;
    }
    // `params` is the caller's own object, so the token stays in it after the call; the request
    // works on a copy.
    params.set("access_token", accessToken);
    auto call = SinaWeiboRequest::requestWithURL(apiHost() + "/2/" + path, httpMethod, params, requestDelegate);
    // The back pointer is set before connect() so that the end of the call can be reported. The
    // entry in `requests` keeps the call alive when the caller drops the result, as the transfer's
    // handlers hold it only weakly.
    call->sinaweibo = weakSelf<SinaWeibo>();
    requests.push_back(call);
    call->connect();
    return call;
}

void SinaWeibo::authorizeViewDidRecieveAuthorizationCode(const std::string& code)
{
    // A new code replaces an exchange still running, so at most one reply can set the token.
    if (request) {
        request->disconnect();
        request.reset();
    }
    SinaWeiboParams params;
    params.set("client_id", appKey);
    params.set("client_secret", appSecret);
    params.set("grant_type", "authorization_code");
    // OAuth expects the redirect address of the authorisation request to be repeated here
    // unchanged.
    params.set("redirect_uri", appRedirectURI);
    params.set("code", code);
    request = SinaWeiboRequest::requestWithURL(apiHost() + "/2/oauth2/access_token", "POST", std::move(params),
        std::static_pointer_cast<SinaWeiboRequestDelegate>(self<SinaWeibo>()));
    request->connect();
}

void SinaWeibo::authorizeViewDidFailWithErrorInfo(const std::map<std::string, std::string>& errorInfo)
{
    const auto found = errorInfo.find("error_code");
    // Without an "error_code" the text is empty, which is not a refusal and is reported below as
    // code 0.
    const std::string code = found == errorInfo.end() ? std::string() : found->second;
    const auto owner = delegate.lock();
    // A user who declines on the page has cancelled, so the owner gets the cancel notice and no
    // error.
    if (code == userRefusedCode) {
        if (owner)
            owner->sinaweiboLogInDidCancel(this);
        return;
    }
    SinaWeiboError error;
    error.code = std::strtoll(code.c_str(), nullptr, 10);
    const auto description = errorInfo.find("error_description");
    error.localizedDescription = description == errorInfo.end() ? std::string() : description->second;
    error.userInfo = { { "error", Json(errorInfo) }, { "NSLocalizedDescription", error.localizedDescription } };
    if (owner)
        owner->sinaweiboLogInDidFailWithError(this, error);
}

void SinaWeibo::authorizeViewDidRecieveAuthorizationCode(SinaWeiboAuthorizeView&, const std::string& code)
{
    authorizeViewDidRecieveAuthorizationCode(code);
}

void SinaWeibo::authorizeViewDidFailWithErrorInfo(
    SinaWeiboAuthorizeView&, const std::map<std::string, std::string>& errorInfo)
{
    authorizeViewDidFailWithErrorInfo(errorInfo);
}

void SinaWeibo::authorizeViewDidCancel(SinaWeiboAuthorizeView&) { authorizeViewDidCancel(); }

void SinaWeibo::authorizeViewDidCancel()
{
    if (const auto owner = delegate.lock())
        owner->sinaweiboLogInDidCancel(this);
}

void SinaWeibo::requestDidFailWithError(SinaWeiboRequest* ended, const SinaWeiboError& error)
{
    // Only the current exchange counts; a null request or one already replaced is ignored.
    if (!ended || ended != request.get())
        return;
    // `request` is cleared before the owner is told, so an exchange started from that notice is
    // not wiped afterwards. `keep` holds the ended one until the method returns.
    const auto keep = request;
    request.reset();
    if (const auto owner = delegate.lock())
        owner->sinaweiboLogInDidFailWithError(this, error);
}

void SinaWeibo::requestDidFinishLoadingWithResult(SinaWeiboRequest* ended, const Json& result)
{
    if (!ended || ended != request.get())
        return;
    const auto keep = request;
    request.reset();
    receiveToken(result);
}

void SinaWeibo::receiveToken(const Json& result)
{
    if (!result.is_object())
        return;
    // Reads a field as text whether the server sent a string or a number, so a uid of either kind
    // is accepted. Missing fields and other types give an empty string.
    const auto text = [&result](const char* key) -> std::string {
        const auto found = result.find(key);
        if (found == result.end())
            return {};
        if (found->is_string())
            return found->get<std::string>();
        return found->is_number() ? JsonDescription::jsonText(*found) : std::string();
    };
    const std::string token = text("access_token");
    const std::string uid = text("uid");
    // The stored session is changed only below this check, so a reply lacking either value leaves
    // it as it was.
    if (token.empty() || uid.empty())
        return;
    if (result.contains("remind_in")) {
        // The value is a lifetime in seconds counted from now: "3600" expires in an hour.
        const long long seconds = std::strtoll(text("remind_in").c_str(), nullptr, 10);
        // 0 is a token that never expires.
        expirationDate = seconds == 0 ? NSDate::dateWithTimeIntervalSince1970(std::numeric_limits<double>::max())
                                      : NSDate::dateWithTimeIntervalSinceNow(static_cast<double>(seconds));
    }
    accessToken = token;
    userID = uid;
    refreshToken = text("refresh_token");
    if (const auto owner = delegate.lock())
        owner->sinaweiboDidLogIn(this);
}

void SinaWeibo::requestDidEnd(SinaWeiboRequest* ended)
{
    const auto found = std::find_if(
        requests.begin(), requests.end(), [ended](const Ref<SinaWeiboRequest>& each) { return each.get() == ended; });
    if (found == requests.end())
        return;
    // Erasing may drop the last stored reference, so this one keeps the request valid until its
    // back pointer is cleared.
    const auto keep = *found;
    requests.erase(found);
    keep->sinaweibo.reset();
}
