#pragma once

#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeiboAuthorizeView.h"
#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeiboRequest.h"

#include "platform/core/NSDate.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SinaWeibo;

// What the client tells its owner, on the main thread. Every method may be left as it is.
class SinaWeiboDelegate {
public:
    virtual ~SinaWeiboDelegate() = default;
    virtual void sinaweiboDidLogIn(SinaWeibo*) { }
    virtual void sinaweiboDidLogOut(SinaWeibo*) { }
    virtual void sinaweiboLogInDidCancel(SinaWeibo*) { }
    virtual void sinaweiboLogInDidFailWithError(SinaWeibo*, const SinaWeiboError&) { }
    virtual void sinaweiboAccessTokenInvalidOrExpired(SinaWeibo*, const SinaWeiboError&) { }
};

// The client of the Weibo open API: the authorisation code's exchange for a token, kept in memory only, and the
// API calls that carry it. Main thread only.
class SinaWeibo final : public NSObject, public SinaWeiboRequestDelegate, public SinaWeiboAuthorizeViewDelegate {
    TULO_OBJECT(SinaWeibo, NSObject)
public:
    static constexpr const char* userRefusedCode = "21330";

    ~SinaWeibo() override;

    void initWithAppKey(const std::string& appKey, const std::string& appSecret, const std::string& appRedirectURI,
        std::weak_ptr<SinaWeiboDelegate> delegate, const std::string& ssoCallbackScheme = {});

    // The open API's origin (a setting), without a trailing "/".
    static std::string apiHost();
    // The authorisation page's address for the parameters.
    static std::string authorizeURL(const SinaWeiboParams& authParams);

    // Answers at once when the token is still valid; otherwise forgets it, presents the authorisation page from
    // rootViewController (when there is one) and answers the parameters the page is opened with.
    std::optional<SinaWeiboParams> logIn();
    void logOut();
    void removeAuthData();

    bool isLoggedIn() const;
    bool isAuthorizeExpired() const;
    bool isAuthValid() const;

    // Starts the call of that path ("statuses/update.json") with the token added to `params`; nullptr, and a
    // "Token expired" notice to both delegates on the main thread's next turn, without a valid token.
    Ref<SinaWeiboRequest> requestWithURL(const std::string& path, SinaWeiboParams& params,
        const std::string& httpMethod, std::weak_ptr<SinaWeiboRequestDelegate> delegate);

    bool handleOpenURL(const std::string&) { return true; }
    void applicationDidBecomeActive() { }

    // The authorisation page's outcomes.
    void authorizeViewDidRecieveAuthorizationCode(const std::string& code);
    void authorizeViewDidFailWithErrorInfo(const std::map<std::string, std::string>& errorInfo);
    void authorizeViewDidCancel();
    void authorizeViewDidRecieveAuthorizationCode(SinaWeiboAuthorizeView&, const std::string& code) override;
    void authorizeViewDidFailWithErrorInfo(
        SinaWeiboAuthorizeView&, const std::map<std::string, std::string>& errorInfo) override;
    void authorizeViewDidCancel(SinaWeiboAuthorizeView&) override;

    // The exchange's outcome.
    void requestDidFailWithError(SinaWeiboRequest* request, const SinaWeiboError& error) override;
    void requestDidFinishLoadingWithResult(SinaWeiboRequest* request, const Json& result) override;

    // A request tells its client once it has ended.
    void requestDidEnd(SinaWeiboRequest* request);

    std::string appKey, appSecret, appRedirectURI, ssoCallbackScheme;
    std::string userID, accessToken, refreshToken;
    std::optional<NSDate> expirationDate;
    std::weak_ptr<SinaWeiboDelegate> delegate;
    std::weak_ptr<UIViewController> rootViewController;
    Ref<SinaWeiboRequest> request; // The running exchange.
    std::vector<Ref<SinaWeiboRequest>> requests; // The running API calls.
    bool ssoLoggingIn { false };

private:
    void receiveToken(const Json& result);
};
