#pragma once

#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBAuthorizeViewController.h"
#include "src/ShareModule/SDK/TCWeiBoSDK/TCWBRequest.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UIImage;
class UIViewController;

// Holds a caller's delegate without keeping it alive.
class DelegateObject final : public NSObject {
    TULO_OBJECT(DelegateObject, NSObject)
public:
    std::weak_ptr<NSObject> delegate;
};

// The client of the Tencent Weibo open platform: the authorisation page, the token with its keychain copy and its
// refresh, and the open-API calls. Callers hand a delegate and the names of a success and a failure selector; each
// is called, when the delegate answers it, with one object: the parsed reply (a JSON value) or a TCWBError. Main
// thread only; the token refresh runs on a background thread.
class TCWBEngine final : public NSObject, public WBRequestDelegate, public TCWBAuthorizeViewControllerDelegate {
    TULO_OBJECT(TCWBEngine, NSObject)
public:
    // The app key the requests carry, whatever the engine was made with.
    static constexpr const char* requestAppKey = "677926778";
    // Codes of the engine's own errors.
    static constexpr long long noTokenCode = 201;
    static constexpr long long noRefreshReplyCode = 202;
    static constexpr long long refreshFailedCode = 204;

    TCWBEngine();
    ~TCWBEngine() override;

    void initWithAppKey(const std::string& appKey, const std::string& secret, const std::string& redirectUrl);

    // The open platform's origin (a setting), without a trailing "/".
    static std::string apiHost();
    // The authorisation page's address for the engine.
    std::string authorizeURL();

    void logInWithDelegate(const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void logInWithAccessToken(const std::string& accessToken, const std::string& expiredTime,
        const std::string& openID, const std::string& refreshToken, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    // Deletes the account's folder and the keychain copy; the process-wide logged-out mark takes the answer.
    bool logOut();

    bool isLoggedIn() const;
    // Deletes the keychain copy (and the token and its expiry) when it answers true.
    bool isAuthorizeExpired();
    bool saveAuthorizeDataToKeychain();
    void readAuthorizeDataFromKeychain();
    bool deleteAuthorizeDataInKeychain();
    std::string urlSchemeString() const { return "TC_" + appKey; }
    // The keychain service of the six items.
    std::string keychainServiceName() const { return "TC_" + appKey + "_WeiBoServiceName"; }

    static std::map<std::string, std::string> createDicforAccesstoken(const std::string& text);
    // The error a token text names: its "domain" (the kit's own when it names none) and the integer value of its
    // "errorCode", 0 when it has none ("msg=errorCode=36" names no code).
    static Ref<TCWBError> errorOfTokenText(const std::string& text);
    // Applies token text; false, with nothing changed, when it carries "errorCode".
    bool saveAccessTokenInfo(const std::string& text);
    // Fetches a new token text: blocks, so call it off the main thread.
    static std::optional<std::string> refreshAccessToken(
        const std::string& clientId, const std::string& grantType, const std::string& refreshToken);

    // The authorisation page's outcome.
    void authorizeDidSucceedWithAccessToken(TCWBAuthorizeViewController& controller, const std::string& code) override;
    void authorizeDidFailuredWithError(TCWBAuthorizeViewController& controller, const Ref<TCWBError>& error) override;

    // The broadcast and relay screens.
    void UIBroadCastMsgWithContent(const std::string& content, const Ref<UIImage>& image, const Json& reserved,
        const Ref<NSObject>& delegate, const std::string& onPostStart, const std::string& onPostSuccess,
        const std::string& onPostFailure);
    void UICreatRebroadWithContent(const std::string& content, const std::string& imageRefURL,
        const std::string& videoImageRefURL, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onPostStart, const std::string& onSuccess, const std::string& onFailure);

    // Request dispatch: the token's pre-flight, then the call of "/api/" + the path.
    void initRequestWithMethodName(const std::string& methodName, const std::string& httpMethod,
        const TCWBParams& params, int postDataType, const Json& httpHeaderFields, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void managerRequestWithRequest(const Ref<TCWBRequest>& request, const Ref<NSObject>& delegate,
        const std::string& success, const std::string& failure);
    void cancelAllRequest();
    void cancelSpecifiedDelegateAllRequest(const Ref<NSObject>& delegate);
    std::string deviceIPAdress();

    void requestDidFinishLoadingWithResult(TCWBRequest* request, const Json& result) override;
    void requestDidFailWithError(TCWBRequest* request, const Ref<TCWBError>& error) override;

    // The open API. Empty texts stand for arguments that are not given; `reserved` is an object of extra
    // parameters, read only by the members that take them.
    void postTextTweetWithFormat(const std::string& format, const std::string& content, const std::string& clientIP,
        const std::string& longitude, const std::string& latitude, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    // The picture as PNG bytes.
    void postPictureTweetWithFormat(const std::string& format, const std::string& content, const std::string& clientIP,
        const std::string& pic, const std::string& compatibleFlag, const std::string& longitude,
        const std::string& latitude, const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void postPictureURLTweetWithFormat(const std::string& format, const std::string& content,
        const std::string& clientIP, const std::string& picURL, const std::string& compatibleFlag,
        const std::string& longitude, const std::string& latitude, const Json& reserved,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void getHomeTimelinewithFormat(const std::string& format, long long pageFlag, const std::string& pageTime,
        long long reqNum, long long type, long long contentType, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void getUserTimelineWithFormat(const std::string& format, long long pageFlag, const std::string& pageTime,
        long long reqNum, const std::string& lastid, const std::string& fopenID, const std::string& name,
        long long type, long long contentType, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void gethtTimelineWithFormat(const std::string& format, long long reqNum, const std::string& tweetID,
        const std::string& time, long long pageFlag, long long flag, const std::string& htText,
        const std::string& htID, long long type, long long contentType, const Json& reserved,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void gethtRecentUsedWithFormat(const std::string& format, long long reqNum, long long page, long long sortType,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void getTransTweetWithFormat(const std::string& format, long long flag, const std::string& rootID,
        long long pageFlag, const std::string& pageTime, long long reqNum, const std::string& tweetID,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void gethtFavListWithFormat(const std::string& format, long long reqNum, long long pageFlag,
        const std::string& pageTime, const std::string& lastID, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void getUserInfoWithFormat(const std::string& format, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void getOtherUserInfoWithFormat(const std::string& format, const std::string& name, const std::string& openID,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void getInfosWithFormat(const std::string& format, const std::string& names, const std::string& fopenids,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void getFriendIdolListWithFormat(const std::string& format, long long reqNum, long long startIndex,
        long long install, const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void getFriendFansListWithFormat(const std::string& format, long long reqNum, long long startIndex, long long mode,
        long long install, long long sex, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void getFriendMutualListWithFormat(const std::string& format, const std::string& name, const std::string& fopenID,
        long long reqNum, long long startIndex, long long install, const Json& reserved,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void getFriendIntimateListWithFormat(const std::string& format, long long reqNum, const Json& reserved,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void checkFriendWithFormat(const std::string& format, const std::string& names, const std::string& fopenIDs,
        long long flag, const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void addFriendsWithFormat(const std::string& format, const std::string& names, const std::string& openIDs,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void getAroundNewsWithFormat(const std::string& format, const std::string& longitude, const std::string& latitude,
        const std::string& pageInfo, long long pageSize, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void getAroundPeopleWithFormat(const std::string& format, const std::string& longitude,
        const std::string& latitude, const std::string& pageInfo, long long pageSize, long long gender,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void rebroadWBWithFamat(const std::string& format, const std::string& content, const std::string& clientIP,
        const std::string& longitude, const std::string& latitude, const std::string& reid, int postDataType,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void repeatMsgWithFormat(const std::string& format, const std::string& content, const std::string& clientip,
        const std::string& longitude, const std::string& latitude, const std::string& picURL,
        const std::string& videoURL, const std::string& musicURL, const std::string& musicTitle,
        const std::string& musicAuthor, const std::string& syncflag, const std::string& compatibleflag,
        const Json& reserved, const Ref<NSObject>& delegate, const std::string& onSuccess,
        const std::string& onFailure);
    void getViedoMsgWith(const std::string& format, const std::string& videoURL, const Ref<NSObject>& delegate,
        const std::string& onSuccess, const std::string& onFailure);
    void getMapRegocWithLlnglat(const std::string& lnglat, const std::string& reqSrc, const Json& reserved,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);

    // The process-wide logged-out mark.
    static bool isLoggedOutMark();
    static void resetForTesting();

    std::string appKey, appSecret, redirectURI;
    std::string accessToken, refreshToken, openId, openKey, name;
    double expireTime { 0 }; // Seconds since 1970; 0 when not set.
    bool isRefreshTokenSuccess { true };
    std::string ip_iphone;
    std::string publishContent;
    Ref<UIImage> publishImage;
    std::weak_ptr<NSObject> temp_delegate;
    std::string onSuccessCallback, onFailureCallback;
    std::weak_ptr<UIViewController> rootViewController;

    struct RegistryEntry {
        Ref<TCWBRequest> request;
        Ref<DelegateObject> delegate;
        std::string successCallBack;
        std::string failureCallback;
    };
    std::vector<RegistryEntry> httpRequests;

private:
    void recordCallbacks(const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    // Calls the selector on the delegate with the argument when the delegate is alive and answers it.
    static void callSelector(const std::weak_ptr<NSObject>& delegate, const std::string& selector, const Value& argument);
    void callFailure(const Ref<TCWBError>& error);
    // Runs `proceed` once the token is usable; otherwise tells the most recent failure selector, now or once
    // the refresh has ended.
    void preflight(std::function<void()> proceed);
    void applyReturnCode(const std::string& code);
    void dispatch(const std::string& path, const std::string& method, int postDataType, TCWBParams params,
        const Ref<NSObject>& delegate, const std::string& onSuccess, const std::string& onFailure);
    void presentRelayScreen(const Ref<UIViewController>& screen);
    Json composeParameters(const std::string& content, const Json& reserved, const Ref<NSObject>& delegate,
        const std::string& onPostStart, const std::string& onSuccess, const std::string& onFailure);
};
