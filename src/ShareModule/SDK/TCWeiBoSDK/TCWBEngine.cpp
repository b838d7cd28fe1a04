/*
 * Signs a user in to the open platform, keeps the token fields in memory and in the keychain, and
 * sends API calls with them. An API method collects its parameters and goes through dispatch to
 * initRequestWithMethodName, where preflight renews an expired token before the request is built.
 * Each request is entered in httpRequests, and its reply finds the caller there; sign-in results
 * and preflight failures go to the last recorded callbacks instead. The relay entry points open
 * screens of their own and hand them the engine. initWithAppKey must run first, and
 * rootViewController must be set after it before a screen can appear.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBEngine.h"

#include "src/ShareModule/SDK/TCWeiBoSDK/FileStreame.h"
#include "src/foundation/NetworkInterfaceTables.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/FormText.h"
#include "platform/core/Json.h"
#include "platform/core/Keychain.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

TULO_REGISTER_CLASS(TCWBEngine)

namespace {

// Shared by every engine: set by a log-out, cleared by the next report of an authorisation page.
bool loggedOutMark = false;

// The nested wait of the relay entry point: the page's outcome.
class AuthorizeDelegate final : public TCWBAuthorizeViewControllerDelegate {
public:
    void authorizeDidSucceedWithAccessToken(TCWBAuthorizeViewController&, const std::string& code) override
    {
        returnCode = code;
        isDone = true;
    }
    void authorizeDidFailuredWithError(TCWBAuthorizeViewController&, const Ref<TCWBError>& error) override
    {
        err = error;
        isDone = true;
    }

    // Stays empty when the page fails and also when the wait runs out, so the waiting code can
    // tell success by this field alone.
    std::optional<std::string> returnCode;
    Ref<TCWBError> err;
    bool isDone { false };
};

// Seconds the relay entry point waits for its authorisation page at most.
constexpr double authorizeWaitSeconds = 600;

// The order must match the values array in saveAuthorizeDataToKeychain, which pairs the two by
// index. Deleting walks this list as well, while reading names each account itself, so a new
// account has to be added in all three places.
const char* const keychainAccounts[] = { "WeiBoAccessToken", "WeiBoOpenId", "WeiBoOpenKey", "WeiBoExpireTime",
    "WeiBoRefreshToken", "WeiBoName" };

// Seconds since 1970, the scale expireTime is kept in.
double engineNow() { return NSDate::date().timeIntervalSince1970(); }

// A token text's fields as received; a field's value is the second part of a split at every "=".
constexpr FormText::Syntax tokenTextSyntax { .valueEnd = FormText::ValueEnd::AtNextEquals };

// Leaves an empty value out of the request altogether, so the server sees a missing field and not
// an empty one. Numbers have no such test: callers send them even when they are 0.
void setIfGiven(TCWBParams& params, const char* key, const std::string& value)
{
    if (!value.empty())
        params.set(key, value);
}

// Used for calls that name no user. Such a call ends with this message: no request goes out and
// neither of its selectors is called.
void showEngineAlert(const std::string& message)
{
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("", message, {}, std::string("确定"), {});
    alert->show();
}

}

TCWBEngine::TCWBEngine() = default;

// Requests still running have the engine as their delegate, so they are disconnected before it
// goes.
TCWBEngine::~TCWBEngine() { cancelAllRequest(); }

void TCWBEngine::initWithAppKey(const std::string& key, const std::string& secret, const std::string& redirectUrl)
{
    appKey = key;
    appSecret = secret;
    redirectURI = redirectUrl;
    httpRequests.reserve(2);
    readAuthorizeDataFromKeychain();
    // The presenting controller is dropped here, so the owner has to set it after this call. Until
    // then a sign-in or a relay screen has nothing to appear on.
    rootViewController.reset();
    // Starts true so that preflight lets requests through; a refused refresh is what turns it
    // false.
    isRefreshTokenSuccess = true;
}

// Reads the host from the bundle settings at each call. A setting that is absent or not a string
// gives an empty host, and the addresses built on it then begin with their path.
std::string TCWBEngine::apiHost()
{
    const auto host = NSBundle::mainBundle()->setting("TCWBEngine.host.openAPI");
    return host.is_string() ? host.get<std::string>() : std::string();
}

bool TCWBEngine::isLoggedOutMark() { return loggedOutMark; }

void TCWBEngine::resetForTesting() { loggedOutMark = false; }

// Asks for the response type "token", so under OAuth 2.0 the token comes back in the fragment of
// the redirect address, where the authorisation page looks for it. A missing redirect address is
// replaced by the default one, which the engine then keeps.
std::string TCWBEngine::authorizeURL()
{
    if (redirectURI.empty())
        redirectURI = TLComUtilReqURL::wapDefaultUrl();
    TCWBParams params;
    params.set("client_id", appKey);
    params.set("response_type", "token");
    params.set("redirect_uri", redirectURI);
    params.set("appfrom", "ios");
    params.setNumber("htmlVersion", 1);
    return TCWBRequest::serializeURL(apiHost() + "/cgi-bin/oauth2/authorize/ios", params, "GET");
}

// There is one slot for the whole engine, and each call replaces the pair before it. Sign-in and
// preflight report through this slot; a request that was sent reports through the selectors in its
// own entry.
void TCWBEngine::recordCallbacks(
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    temp_delegate = delegate;
    onSuccessCallback = onSuccess;
    onFailureCallback = onFailure;
}

// The lock keeps the target alive during the call. A target that has gone, an empty selector and a
// selector the target doesn't answer to all end quietly, so a caller may pass an empty name for an
// outcome it doesn't care about.
void TCWBEngine::callSelector(const std::weak_ptr<NSObject>& delegate, const std::string& selector, const Value& argument)
{
    const auto target = delegate.lock();
    if (!target || selector.empty() || !target->respondsToSelector(selector))
        return;
    target->performSelector(selector, { argument });
}

void TCWBEngine::callFailure(const Ref<TCWBError>& error)
{
    callSelector(temp_delegate, onFailureCallback, error ? Value(error) : Value());
}

// Returns as soon as the page is on its way; the outcome arrives later in
// authorizeDidSucceedWithAccessToken or authorizeDidFailuredWithError. The page refers to the
// engine weakly, so somebody else must own the engine until then.
void TCWBEngine::logInWithDelegate(
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    recordCallbacks(delegate, onSuccess, onFailure);
    auto page = std::make_shared<TCWBAuthorizeViewController>();
    page->requestURLString = authorizeURL();
    page->delegate = std::static_pointer_cast<TCWBAuthorizeViewControllerDelegate>(self<TCWBEngine>());
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(page);
    TLBUITools::showBottomView(false, true);
    // Without a presenting controller the page is released when this method returns, and no
    // outcome is reported.
    if (const auto root = rootViewController.lock())
        root->presentViewController(navigation, true);
}

// Takes over a token obtained elsewhere, without showing a page, and calls one of the selectors
// before it returns. No name is given here, so isLoggedIn stays false unless the engine already
// had one.
void TCWBEngine::logInWithAccessToken(const std::string& token, const std::string& expiredTime,
    const std::string& openID, const std::string& refresh, const Ref<NSObject>& delegate, const std::string& onSuccess,
    const std::string& onFailure)
{
    recordCallbacks(delegate, onSuccess, onFailure);
    accessToken = token;
    // The text is a lifetime in seconds and not a moment: "7200" at time 1000000 gives 1007200.
    // Text that doesn't start with a number counts as 0.
    expireTime = engineNow() + static_cast<double>(std::strtoll(expiredTime.c_str(), nullptr, 10));
    openId = openID;
    refreshToken = refresh;
    saveAuthorizeDataToKeychain();
    // For a lifetime that is already over, such as "-1", this test also deletes the entries stored
    // just above.
    if (isAuthorizeExpired())
        callSelector(temp_delegate, onFailureCallback, Value());
    else
        callSelector(temp_delegate, onSuccessCallback, Value());
}

// The result speaks of the keychain alone: whether the user's folder could be deleted doesn't show
// in it. The shared mark is set when every account was removed, and it makes the engines read the
// keychain again before their next request.
bool TCWBEngine::logOut()
{
    if (const auto folder = FileStreame::getUserDirectory(name))
        FileStreame::deleteDirectory(*folder);
    const bool isDeleted = deleteAuthorizeDataInKeychain();
    loggedOutMark = isDeleted;
    return isDeleted;
}

// Looks at the fields in memory and not at the time. An expired token still counts as logged in
// until isAuthorizeExpired has run and cleared it.
bool TCWBEngine::isLoggedIn() const { return !name.empty() && !accessToken.empty() && !refreshToken.empty(); }

// More than a question: once the time has passed it deletes the keychain entries and clears the
// access token and its expiry in memory. The refresh token stays in memory, and preflight relies
// on that to ask for a new access token. An expiry of 0, as left when nothing is stored, counts as
// expired.
bool TCWBEngine::isAuthorizeExpired()
{
    if (engineNow() > expireTime) {
        deleteAuthorizeDataInKeychain();
        return true;
    }
    return false;
}

// True means that all six values were present and stored. False may still leave some of them
// written, so it doesn't mean that the keychain is unchanged.
bool TCWBEngine::saveAuthorizeDataToKeychain()
{
    char expiry[64];
    // Written as text with six decimals, 1700000000.5 as "1700000000.500000", which
    // readAuthorizeDataFromKeychain turns back into a number with strtod.
    std::snprintf(expiry, sizeof expiry, "%lf", expireTime);
    const std::string values[] = { accessToken, openId, openKey, expiry, refreshToken, name };
    bool isStored = true;
    for (size_t index = 0; index < std::size(keychainAccounts); ++index) {
        // An empty value is skipped and makes the result false, but an entry stored earlier under
        // that account stays. applyReturnCode clears the accounts before its second attempt for
        // this reason among others.
        if (values[index].empty()) {
            isStored = false;
            continue;
        }
        // The write stands before the flag in the condition, so an earlier failure doesn't keep
        // the remaining accounts from being written.
        isStored = Keychain::shared().upsert({ keychainServiceName(), keychainAccounts[index], values[index], {} })
            && isStored;
    }
    return isStored;
}

// Replaces every token field in memory with what is stored. A missing entry becomes an empty text,
// or 0 for the expiry, so values held before the call don't survive it.
void TCWBEngine::readAuthorizeDataFromKeychain()
{
    auto read = [this](const char* account) {
        const auto item = Keychain::shared().item(keychainServiceName(), account);
        return item ? item->data : std::string();
    };
    accessToken = read("WeiBoAccessToken");
    openId = read("WeiBoOpenId");
    openKey = read("WeiBoOpenKey");
    const auto expiry = read("WeiBoExpireTime");
    expireTime = expiry.empty() ? 0 : std::strtod(expiry.c_str(), nullptr);
    refreshToken = read("WeiBoRefreshToken");
    name = read("WeiBoName");
    // A stored token lifts the block left by a refused refresh. With none stored the flag keeps
    // its value.
    if (!accessToken.empty())
        isRefreshTokenSuccess = true;
}

// Goes through all accounts even after one fails, and reports whether each removal worked. In
// memory it clears just the access token and the expiry: the refresh token, name, openId and
// openKey remain, and isAuthorizeExpired followed by a refresh depends on the first of these.
bool TCWBEngine::deleteAuthorizeDataInKeychain()
{
    accessToken.clear();
    expireTime = 0;
    bool isDeleted = true;
    for (const char* account : keychainAccounts)
        isDeleted = Keychain::shared().remove(keychainServiceName(), account) && isDeleted;
    return isDeleted;
}

// Gives the fields of a token text by name. If a name comes twice the later value replaces the
// earlier one, and a text without fields gives an empty map.
std::map<std::string, std::string> TCWBEngine::createDicforAccesstoken(const std::string& text)
{
    std::map<std::string, std::string> entries;
    for (auto& field : FormText(text, tokenTextSyntax).fields())
        entries[field.name] = field.value;
    return entries;
}

// Turns a token text that carries an error into an error object. A text that names no domain gets
// the SDK's own, so the receiver finds a domain either way.
Ref<TCWBError> TCWBEngine::errorOfTokenText(const std::string& text)
{
    FormText fields(text, tokenTextSyntax);
    return TCWBError::errorWithDomain(fields.value("domain").value_or(TCWBError::sdkDomain),
        JsonDescription::longLongValue(Json(fields.value("errorCode").value_or(""))));
}

// Takes the fields into memory and leaves the keychain alone; storing is a separate step. An error
// text is turned away before anything changes, so false means the old token is still in place.
bool TCWBEngine::saveAccessTokenInfo(const std::string& text)
{
    const auto entries = createDicforAccesstoken(text);
    if (entries.contains("errorCode"))
        return false;
    auto value = [&entries](const char* key) {
        const auto found = entries.find(key);
        return found == entries.end() ? std::string() : found->second;
    };
    accessToken = value("access_token");
    // The reply gives a lifetime in seconds, which is added to the present time. A missing field
    // counts as 0, so the token ends at this very moment.
    expireTime = engineNow() + static_cast<double>(std::strtoll(value("expires_in").c_str(), nullptr, 10));
    name = value("name");
    refreshToken = value("refresh_token");
    // Unlike the fields above, these two keep their old value when the text doesn't carry them.
    // Otherwise a reply without them would empty the openId that requests send.
    if (entries.contains("openid"))
        openId = value("openid");
    if (entries.contains("openkey"))
        openKey = value("openkey");
    return true;
}

// Blocks until the reply is there, so preflight runs it on a background queue. It uses its
// arguments and the host setting but no field of an engine, as the engine may be gone by then. No
// value means that no reply came.
std::optional<std::string> TCWBEngine::refreshAccessToken(
    const std::string& clientId, const std::string& grantType, const std::string& refresh)
{
    TCWBParams params;
    params.set("client_id", clientId);
    params.set("grant_type", grantType);
    params.set("refresh_token", refresh);
    return TCWBRequest::connect(TCWBRequest::serializeURL(apiHost() + "/cgi-bin/oauth2/access_token", params, "GET"));
}

// Takes a token text into memory and then into the keychain. If storing falls short, the accounts
// are emptied and the whole is tried once more. A text without "openkey", for an engine that has
// none, also goes this way, since an empty value counts as not stored.
void TCWBEngine::applyReturnCode(const std::string& code)
{
    saveAccessTokenInfo(code);
    // The deletion has to succeed before the second attempt. It also clears the access token and
    // expiry in memory, which is why the text must be read again before storing.
    if (!saveAuthorizeDataToKeychain() && deleteAuthorizeDataInKeychain()) {
        // FIXME: a second failure is not reported; the token stays in memory for this engine.
        saveAccessTokenInfo(code);
        saveAuthorizeDataToKeychain();
    }
}

void TCWBEngine::authorizeDidSucceedWithAccessToken(TCWBAuthorizeViewController&, const std::string& code)
{
    // A selector called below may release the last reference to the engine, so one is held until
    // the method ends.
    const auto protectedSelf = self<TCWBEngine>();
    loggedOutMark = false;
    // The page reports any address with a token field as a success, so an error text can arrive
    // here too. It goes to the failure selector and leaves the token in memory and in the keychain
    // as it was.
    if (createDicforAccesstoken(code).contains("errorCode"))
        return callFailure(errorOfTokenText(code));
    applyReturnCode(code);
    // A fresh authorisation makes the engine's requests go again after a failed refresh.
    isRefreshTokenSuccess = true;
    callSelector(temp_delegate, onSuccessCallback, Value());
}

void TCWBEngine::authorizeDidFailuredWithError(TCWBAuthorizeViewController&, const Ref<TCWBError>& error)
{
    const auto protectedSelf = self<TCWBEngine>();
    loggedOutMark = false;
    callFailure(error);
}

// Decides whether a request may go out. With a valid token proceed runs before this method
// returns; with an expired one it runs later on the main queue, after a refresh. In the failing
// cases proceed is dropped and the error goes to the callbacks recorded last, so recordCallbacks
// must come before this call.
void TCWBEngine::preflight(std::function<void()> proceed)
{
    // Asked first, so a call without a refresh token fails even while its access token is still
    // valid.
    if (refreshToken.empty())
        return callFailure(TCWBError::errorWithDomain(TCWBError::sdkDomain, noTokenCode));
    // The mark is shared, so a log-out in another engine also makes this one drop its fields and
    // take what the keychain holds now.
    if (loggedOutMark)
        readAuthorizeDataFromKeychain();
    // Holds the engine by plain pointer. That works because it is called either before preflight
    // returns or in the main-queue step below, where a strong reference has been taken.
    auto goOn = [this, proceed] {
        if (!isRefreshTokenSuccess)
            return callFailure(TCWBError::errorWithDomain(TCWBError::sdkDomain, refreshFailedCode));
        proceed();
    };
    if (!isAuthorizeExpired())
        return goOn();
    const auto weakSelf = this->weakSelf<TCWBEngine>();
    // The expiry test has just cleared the access token but not this one. It is copied because the
    // background step must not reach into the engine.
    const auto refresh = refreshToken;
    DispatchQueue::global()->async([weakSelf, refresh, goOn] {
        auto reply = refreshAccessToken(requestAppKey, "refresh_token", refresh);
        // The reply changes fields that the rest of the engine uses on the main queue, so it is
        // handled there.
        DispatchQueue::main()->async([weakSelf, reply, goOn] {
            const auto self = weakSelf.lock();
            if (!self)
                return;
            // No reply leaves isRefreshTokenSuccess alone: the failure may pass, and the next call
            // tries the refresh again.
            if (!reply)
                return self->callFailure(TCWBError::errorWithDomain(TCWBError::sdkDomain, noRefreshReplyCode));
            // A refusal is remembered in the flag. Until a later refresh, a new authorisation or a
            // token read from the keychain sets it again, goOn answers with refreshFailedCode.
            if (reply->find("errorCode=") != std::string::npos) {
                self->isRefreshTokenSuccess = false;
                return self->callFailure(errorOfTokenText(*reply));
            }
            self->isRefreshTokenSuccess = true;
            self->saveAccessTokenInfo(*reply);
            goOn();
        });
    });
}

// Records the callbacks for a failure in preflight, and carries its own copies of them for the
// request. The copies are needed because a refresh takes time, and another call may have replaced
// the recorded pair before this request is sent.
void TCWBEngine::initRequestWithMethodName(const std::string& methodName, const std::string& httpMethod,
    const TCWBParams& params, int postDataType, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    recordCallbacks(delegate, onSuccess, onFailure);
    const auto weakSelf = this->weakSelf<TCWBEngine>();
    // Waiting for a refresh doesn't keep the caller alive. If it goes meanwhile the request is
    // still sent, and its result reaches nobody.
    const std::weak_ptr<NSObject> weakDelegate = delegate;
    preflight([weakSelf, methodName, httpMethod, params, postDataType, weakDelegate, onSuccess, onFailure] {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        // Looked up at the first request and then reused for the life of the engine.
        if (self->ip_iphone.empty())
            self->ip_iphone = self->deviceIPAdress();
        auto sent = params;
        // A value the caller has set stays; the default fills in when there is none.
        if (!sent.contains("appfrom"))
            sent.set("appfrom", "ios-sdk-2.0");
        // Built here and not before preflight, because a refresh may have replaced the access
        // token and openId that go into it.
        auto request = TCWBRequest::requestWithURL(apiHost() + "/api/" + methodName + "?", self->accessToken,
            requestAppKey, self->openId, self->ip_iphone, "2.a", "all", postDataType, httpMethod, std::move(sent),
            Json(), std::static_pointer_cast<WBRequestDelegate>(self));
        request->connect();
        // The entry holds the reference that keeps the request after this block ends, and links it
        // to its caller.
        self->managerRequestWithRequest(request, weakDelegate.lock(), onSuccess, onFailure);
    });
}

// Enters a request with its caller and selectors. The caller is wrapped in a DelegateObject, which
// refers to it weakly, so a pending request doesn't keep a closed screen alive.
void TCWBEngine::managerRequestWithRequest(const Ref<TCWBRequest>& request, const Ref<NSObject>& delegate,
    const std::string& success, const std::string& failure)
{
    // Finished entries are dropped here, at the next registration, and not when their reply
    // arrives, since the reply handlers are then still walking this vector.
    std::erase_if(httpRequests, [](const RegistryEntry& entry) { return entry.request->complete; });
    RegistryEntry entry { request, std::make_shared<DelegateObject>(), success, failure };
    entry.delegate->delegate = delegate;
    httpRequests.push_back(std::move(entry));
}

// Finds the entry by the identity of the request object and passes the result to that entry's
// caller. A request without an entry is ignored.
void TCWBEngine::requestDidFinishLoadingWithResult(TCWBRequest* request, const Json& result)
{
    const auto protectedSelf = self<TCWBEngine>();
    for (const auto& entry : httpRequests) {
        if (entry.request.get() == request) {
            // Copied before the call: the selector may start another request, which can erase or
            // move the entries and leave this reference dangling. Returning right after the call
            // keeps the loop from going on over a changed vector.
            const auto delegate = entry.delegate->delegate;
            const auto selector = entry.successCallBack;
            return callSelector(delegate, selector, Value(result));
        }
    }
}

// The failing counterpart, with the same need to copy the caller and selector before the call and
// to leave the loop after it.
void TCWBEngine::requestDidFailWithError(TCWBRequest* request, const Ref<TCWBError>& error)
{
    const auto protectedSelf = self<TCWBEngine>();
    for (const auto& entry : httpRequests) {
        if (entry.request.get() == request) {
            const auto delegate = entry.delegate->delegate;
            const auto selector = entry.failureCallback;
            return callSelector(delegate, selector, Value(error));
        }
    }
}

// Entries of finished requests may still be in the list until the next registration, so they are
// passed over here.
void TCWBEngine::cancelAllRequest()
{
    for (const auto& entry : httpRequests) {
        if (!entry.request->complete)
            entry.request->disconnect();
    }
}

// Compares the live objects, so a null argument matches the entries whose caller has already gone.
void TCWBEngine::cancelSpecifiedDelegateAllRequest(const Ref<NSObject>& delegate)
{
    for (const auto& entry : httpRequests) {
        if (!entry.request->complete && entry.delegate->delegate.lock() == delegate)
            entry.request->disconnect();
    }
}

// The three calls fill tables outside the engine, so the order counts: empty them, collect, then
// read the address.
std::string TCWBEngine::deviceIPAdress()
{
    clearInterfaceTables();
    collectInterfaceIPs();
    collectInterfaceMACs();
    return interfaceIPv4Text(1);
}

// The common way out for the API methods that need a token. Those that read pass 0 as the data
// type with "GET"; those that post name how the body is encoded.
void TCWBEngine::dispatch(const std::string& path, const std::string& method, int postDataType, TCWBParams params,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    initRequestWithMethodName(path, method, params, postDataType, Json(), delegate, onSuccess, onFailure);
}

// Only the format is sent in any case; the other named fields are left out when empty. Further
// fields given in reserved are merged in after them.
void TCWBEngine::postTextTweetWithFormat(const std::string& format, const std::string& content,
    const std::string& clientIP, const std::string& longitude, const std::string& latitude, const Json& reserved,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "content", content);
    setIfGiven(params, "clientip", clientIP);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    params.merge(reserved);
    dispatch("t/add", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess, onFailure);
}

// The picture is raw bytes and not text, so the body is sent as multipart. Without a picture the
// call still goes to the same path with the same encoding, just without the "pic" part.
void TCWBEngine::postPictureTweetWithFormat(const std::string& format, const std::string& content,
    const std::string& clientIP, const std::string& pic, const std::string& compatibleFlag,
    const std::string& longitude, const std::string& latitude, const Json& reserved, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "compatibleflag", compatibleFlag);
    setIfGiven(params, "content", content);
    setIfGiven(params, "clientip", clientIP);
    if (!pic.empty())
        params.setPicture("pic", pic);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    params.merge(reserved);
    dispatch(
        "t/add_pic", "POST", TCWBRequest::postDataTypeMultipart, std::move(params), delegate, onSuccess, onFailure);
}

// The picture is given by its address, which is plain text, so the form encoding is enough here.
void TCWBEngine::postPictureURLTweetWithFormat(const std::string& format, const std::string& content,
    const std::string& clientIP, const std::string& picURL, const std::string& compatibleFlag,
    const std::string& longitude, const std::string& latitude, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "compatibleflag", compatibleFlag);
    setIfGiven(params, "content", content);
    setIfGiven(params, "clientip", clientIP);
    setIfGiven(params, "pic_url", picURL);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    dispatch("t/add_pic_url", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess, onFailure);
}

// The paging and filter numbers are sent even when 0, so a caller can't leave them to the server
// by passing 0. An empty pageTime, in contrast, is left out.
void TCWBEngine::getHomeTimelinewithFormat(const std::string& format, long long pageFlag, const std::string& pageTime,
    long long reqNum, long long type, long long contentType, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "pagetime", pageTime);
    params.setNumber("pageflag", pageFlag);
    params.setNumber("reqnum", reqNum);
    params.setNumber("type", type);
    params.setNumber("contenttype", contentType);
    dispatch("statuses/home_timeline", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::getUserTimelineWithFormat(const std::string& format, long long pageFlag, const std::string& pageTime,
    long long reqNum, const std::string& lastid, const std::string& fopenID, const std::string& userName,
    long long type, long long contentType, const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess,
    const std::string& onFailure)
{
    // At least one of the two must name a user. Without either the method returns at once: no
    // request, no message and no callback.
    if (fopenID.empty() && userName.empty())
        return;
    TCWBParams params;
    params.set("format", format);
    // These two are sent even when empty, unlike the user fields below.
    params.set("pagetime", pageTime);
    params.set("lastid", lastid);
    setIfGiven(params, "fopenids", fopenID);
    setIfGiven(params, "names", userName);
    params.setNumber("reqnum", reqNum);
    params.setNumber("pageflag", pageFlag);
    params.setNumber("type", type);
    params.setNumber("contentType", contentType);
    dispatch("statuses/user_timeline", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::gethtTimelineWithFormat(const std::string& format, long long reqNum, const std::string& tweetID,
    const std::string& time, long long pageFlag, long long flag, const std::string& htText, const std::string& htID,
    long long type, long long contentType, const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess,
    const std::string& onFailure)
{
    // Needs an id or a text; with neither nothing is sent and no selector is called.
    if (htID.empty() && htText.empty())
        return;
    TCWBParams params;
    params.set("format", format);
    params.setNumber("reqnum", reqNum);
    params.set("tweetid", tweetID);
    params.set("time", time);
    // The id takes precedence. Id "77" with text "news" sends htid=77 and drops the text; an empty
    // id with "news" sends htid=0 and httext=news.
    if (!htID.empty()) {
        params.set("htid", htID);
    } else {
        params.set("htid", "0");
        params.set("httext", htText);
    }
    params.setNumber("pageflag", pageFlag);
    params.setNumber("flag", flag);
    params.setNumber("type", type);
    params.setNumber("contentType", contentType);
    dispatch("statuses/ht_timeline_ext", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::gethtRecentUsedWithFormat(const std::string& format, long long reqNum, long long page,
    long long sortType, const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess,
    const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    params.setNumber("reqnum", reqNum);
    params.setNumber("page", page);
    params.setNumber("sorttype", sortType);
    dispatch("ht/recent_used", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

// Flags and the wanted number are sent in any case, the three texts when given. The tweet id goes
// out under the key "twitterid".
void TCWBEngine::getTransTweetWithFormat(const std::string& format, long long flag, const std::string& rootID,
    long long pageFlag, const std::string& pageTime, long long reqNum, const std::string& tweetID, const Json&,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    params.setNumber("flag", flag);
    params.setNumber("pageflag", pageFlag);
    params.setNumber("reqnum", reqNum);
    setIfGiven(params, "rootid", rootID);
    setIfGiven(params, "pagetime", pageTime);
    setIfGiven(params, "twitterid", tweetID);
    dispatch("t/re_list", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::gethtFavListWithFormat(const std::string& format, long long reqNum, long long pageFlag,
    const std::string& pageTime, const std::string& lastID, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    params.setNumber("reqnum", reqNum);
    params.setNumber("pageflag", pageFlag);
    setIfGiven(params, "pagetime", pageTime);
    setIfGiven(params, "lastid", lastID);
    dispatch("fav/list_ht", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

// Names no user: the access token and openId that initRequestWithMethodName adds tell whose data
// is meant.
void TCWBEngine::getUserInfoWithFormat(const std::string& format, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    dispatch("user/info", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::getOtherUserInfoWithFormat(const std::string& format, const std::string& userName,
    const std::string& openID, const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess,
    const std::string& onFailure)
{
    // One of the two is enough, and if both are given both are sent.
    if (userName.empty() && openID.empty())
        return showEngineAlert("用户名和fopenid至少选填一个");
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "name", userName);
    setIfGiven(params, "fopenid", openID);
    dispatch("user/other_info", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

// Takes lists of users and makes no check of its own: with both lists empty the request still goes
// out.
void TCWBEngine::getInfosWithFormat(const std::string& format, const std::string& names, const std::string& fopenids,
    const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "names", names);
    setIfGiven(params, "fopenids", fopenids);
    dispatch("user/infos", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::getFriendIdolListWithFormat(const std::string& format, long long reqNum, long long startIndex,
    long long install, const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess,
    const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    params.setNumber("reqnum", reqNum);
    params.setNumber("startindex", startIndex);
    params.setNumber("install", install);
    dispatch("friends/idollist", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::getFriendFansListWithFormat(const std::string& format, long long reqNum, long long startIndex,
    long long mode, long long install, long long sex, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    params.setNumber("reqnum", reqNum);
    params.setNumber("startindex", startIndex);
    params.setNumber("mode", mode);
    params.setNumber("install", install);
    params.setNumber("sex", sex);
    dispatch("friends/fanslist", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

// Needs a name or an openid, as getOtherUserInfoWithFormat does, and tells the user if both are
// missing.
void TCWBEngine::getFriendMutualListWithFormat(const std::string& format, const std::string& userName,
    const std::string& fopenID, long long reqNum, long long startIndex, long long install, const Json&,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    if (userName.empty() && fopenID.empty())
        return showEngineAlert("用户名和fopenid至少选填一个");
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "name", userName);
    setIfGiven(params, "fopenid", fopenID);
    params.setNumber("reqnum", reqNum);
    params.setNumber("startindex", startIndex);
    params.setNumber("install", install);
    dispatch("friends/mutual_list", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::getFriendIntimateListWithFormat(const std::string& format, long long reqNum, const Json&,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    params.setNumber("reqnum", reqNum);
    dispatch("friends/get_intimate_friends", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

// Asks about several users at once. With both lists empty the user gets a message and the caller's
// selectors stay silent.
void TCWBEngine::checkFriendWithFormat(const std::string& format, const std::string& names,
    const std::string& fopenIDs, long long flag, const Json&, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    if (names.empty() && fopenIDs.empty())
        return showEngineAlert("names和fopenids至少选填一个");
    TCWBParams params;
    params.set("format", format);
    params.setNumber("flag", flag);
    setIfGiven(params, "names", names);
    setIfGiven(params, "fopenids", fopenIDs);
    dispatch("friends/check", "GET", 0, std::move(params), delegate, onSuccess, onFailure);
}

// Changes data on the server and therefore posts. The names go out under the key "name" here,
// whereas checkFriendWithFormat uses "names".
void TCWBEngine::addFriendsWithFormat(const std::string& format, const std::string& names, const std::string& openIDs,
    const Json&, const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    if (names.empty() && openIDs.empty())
        return showEngineAlert("names和fopenids至少选填一个");
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "name", names);
    setIfGiven(params, "fopenids", openIDs);
    dispatch("friends/add", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess, onFailure);
}

// Posts although it asks for data, so the position travels in the form body. An empty pageInfo is
// still sent, while an empty coordinate is left out.
void TCWBEngine::getAroundNewsWithFormat(const std::string& format, const std::string& longitude,
    const std::string& latitude, const std::string& pageInfo, long long pageSize, const Json&,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    params.set("pageinfo", pageInfo);
    params.setNumber("pagesize", pageSize);
    dispatch("lbs/get_around_new", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess,
        onFailure);
}

// Works like getAroundNewsWithFormat with one more filter, gender, which is sent even when 0.
void TCWBEngine::getAroundPeopleWithFormat(const std::string& format, const std::string& longitude,
    const std::string& latitude, const std::string& pageInfo, long long pageSize, long long gender, const Json&,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    params.set("pageinfo", pageInfo);
    params.setNumber("pagesize", pageSize);
    params.setNumber("gender", gender);
    dispatch("lbs/get_around_people", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess,
        onFailure);
}

// The caller picks the body encoding here, while the other posting methods fix it themselves.
void TCWBEngine::rebroadWBWithFamat(const std::string& format, const std::string& content,
    const std::string& clientIP, const std::string& longitude, const std::string& latitude, const std::string& reid,
    int postDataType, const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "content", content);
    setIfGiven(params, "clientip", clientIP);
    setIfGiven(params, "reid", reid);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    dispatch("t/re_add", "POST", postDataType, std::move(params), delegate, onSuccess, onFailure);
}

// Sends text together with addresses of a picture, a video or music in one message. Media are
// passed by address and not as bytes, so the form encoding suffices, and those not given leave no
// field behind.
void TCWBEngine::repeatMsgWithFormat(const std::string& format, const std::string& content,
    const std::string& clientip, const std::string& longitude, const std::string& latitude,
    const std::string& picURL, const std::string& videoURL, const std::string& musicURL,
    const std::string& musicTitle, const std::string& musicAuthor, const std::string& syncflag,
    const std::string& compatibleflag, const Json& reserved, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "content", content);
    setIfGiven(params, "clientip", clientip);
    setIfGiven(params, "longitude", longitude);
    setIfGiven(params, "latitude", latitude);
    setIfGiven(params, "pic_url", picURL);
    setIfGiven(params, "video_url", videoURL);
    setIfGiven(params, "music_url", musicURL);
    setIfGiven(params, "music_author", musicAuthor);
    setIfGiven(params, "music_title", musicTitle);
    setIfGiven(params, "syncflag", syncflag);
    setIfGiven(params, "compatibleflag", compatibleflag);
    params.merge(reserved);
    dispatch("t/add_multi", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess, onFailure);
}

void TCWBEngine::getViedoMsgWith(const std::string& format, const std::string& videoURL, const Ref<NSObject>& delegate,
    const std::string& onSuccess, const std::string& onFailure)
{
    TCWBParams params;
    params.set("format", format);
    setIfGiven(params, "video_url", videoURL);
    dispatch("t/getvideoinfo", "POST", TCWBRequest::postDataTypeForm, std::move(params), delegate, onSuccess,
        onFailure);
}

// Goes to a different host and needs no token, so it skips dispatch and preflight and works for a
// user who isn't signed in. For that reason it has to connect and register the request itself;
// without the entry the reply wouldn't find its caller.
void TCWBEngine::getMapRegocWithLlnglat(const std::string& lnglat, const std::string& reqSrc, const Json&,
    const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure)
{
    recordCallbacks(delegate, onSuccess, onFailure);
    const auto host = NSBundle::mainBundle()->setting("TCWBEngine.host.reverseGeocoding");
    TCWBParams params;
    params.set("lnglat", lnglat);
    setIfGiven(params, "reqsrc", reqSrc);
    auto request = TCWBRequest::requestWithURL((host.is_string() ? host.get<std::string>() : std::string()) + "/rgeoc/",
        "GET", std::move(params), 0, Json(), std::static_pointer_cast<WBRequestDelegate>(self<TCWBEngine>()));
    request->connect();
    managerRequestWithRequest(request, delegate, onSuccess, onFailure);
}

// Packs the texts a relay screen needs into one object. The selectors go in by name, even when
// empty; content is added when there is some, and reserved when it is an object. The caller itself
// can't be part of JSON and travels beside it in a DelegateObject.
Json TCWBEngine::composeParameters(const std::string& content, const Json& reserved, const Ref<NSObject>& delegate,
    const std::string& onPostStart, const std::string& onSuccess, const std::string& onFailure)
{
    Json parameters = Json::object();
    parameters["postStartCallback"] = onPostStart;
    parameters["successCallback"] = onSuccess;
    parameters["failureCallback"] = onFailure;
    if (!content.empty())
        parameters["content"] = content;
    if (reserved.is_object())
        parameters["reserved"] = reserved;
    (void)delegate;
    return parameters;
}

// A null screen arrives here when the created object turned out not to be a view controller. Then,
// or without a presenting controller, nothing appears.
void TCWBEngine::presentRelayScreen(const Ref<UIViewController>& screen)
{
    const auto root = rootViewController.lock();
    if (!screen || !root)
        return;
    auto navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(screen);
    root->presentViewController(navigation, true);
}

void TCWBEngine::UIBroadCastMsgWithContent(const std::string& content, const Ref<UIImage>& image,
    const Json& reserved, const Ref<NSObject>& delegate, const std::string& onPostStart,
    const std::string& onPostSuccess, const std::string& onPostFailure)
{
    onSuccessCallback = onPostSuccess;
    onFailureCallback = onPostFailure;
    // This entry point shows no sign-in page: with an expired token it returns without calling a
    // selector, and the expiry test has deleted the stored token.
    if (isAuthorizeExpired())
        return;
    auto holder = std::make_shared<DelegateObject>();
    holder->delegate = delegate;
    auto parameters = composeParameters(content, reserved, delegate, onPostStart, onPostSuccess, onPostFailure);
    // Created by its registered name, so the engine doesn't depend on the screen's class. An
    // unregistered name gives null and the method ends.
    auto screen = ClassRegistry::shared().create("TCWBRebroadcastMsgViewController");
    if (!screen)
        return;
    // The receiver takes its arguments by position: engine, parameters, caller, image. The last
    // place is filled with an empty value when there is no image, so the count stays the same.
    screen->performSelector("initWithEngine:parameter:",
        { Value(self<TCWBEngine>()), Value(parameters), Value(std::static_pointer_cast<NSObject>(holder)),
            image ? Value(image) : Value() });
    presentRelayScreen(std::dynamic_pointer_cast<UIViewController>(screen));
}

// Opens the relay screen and, if nobody is logged in, first runs the sign-in inside this very
// call. It can therefore take minutes to return, and during that time other work on the main
// thread goes on.
void TCWBEngine::UICreatRebroadWithContent(const std::string& content, const std::string& imageRefURL,
    const std::string& videoImageRefURL, const Json& reserved, const Ref<NSObject>& delegate,
    const std::string& onPostStart, const std::string& onSuccess, const std::string& onFailure)
{
    onSuccessCallback = onSuccess;
    onFailureCallback = onFailure;
    // Events handled during the wait may release the engine's last owner, and its fields are still
    // used afterwards.
    const auto protectedSelf = self<TCWBEngine>();
    if (!isLoggedIn()) {
        const auto root = rootViewController.lock();
        if (!root)
            return;
        // A separate object receives the outcome, since it is needed right here and not in the
        // engine's own callbacks. The page refers to it weakly, so this variable keeps it alive
        // through the wait.
        auto waiter = std::make_shared<AuthorizeDelegate>();
        auto page = std::make_shared<TCWBAuthorizeViewController>();
        page->requestURLString = authorizeURL();
        page->delegate = std::static_pointer_cast<TCWBAuthorizeViewControllerDelegate>(waiter);
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(page);
        root->presentViewController(navigation, true);
        // Keeps the main run loop turning, so the page stays usable while this method stands
        // still. It ends when the page reports, or after 600 seconds.
        NSRunLoop::mainRunLoop().runUntil([waiter] { return waiter->isDone; }, authorizeWaitSeconds);
        // Reading the text into memory doubles as the test for an error text. applyReturnCode
        // below then reads it again and puts it in the keychain.
        if (waiter->returnCode && saveAccessTokenInfo(*waiter->returnCode)) {
            loggedOutMark = false;
            isRefreshTokenSuccess = true;
            applyReturnCode(*waiter->returnCode);
        }
        // A cancelled or failed page, a wait that ran out and a token text without a name or
        // refresh token all end here, without a callback.
        if (!isLoggedIn())
            return;
    }
    auto holder = std::make_shared<DelegateObject>();
    holder->delegate = delegate;
    auto parameters = composeParameters(content, reserved, delegate, onPostStart, onSuccess, onFailure);
    if (!imageRefURL.empty())
        parameters["imageRefURL"] = imageRefURL;
    if (!videoImageRefURL.empty())
        parameters["videoImageRefURL"] = videoImageRefURL;
    auto screen = ClassRegistry::shared().create("TCWBRepeatViewController");
    if (!screen)
        return;
    // Three arguments here, with no place for an image: this screen gets its pictures as addresses
    // in the parameters.
    screen->performSelector("initWithEngine:parameter:",
        { Value(self<TCWBEngine>()), Value(parameters), Value(std::static_pointer_cast<NSObject>(holder)) });
    presentRelayScreen(std::dynamic_pointer_cast<UIViewController>(screen));
}
