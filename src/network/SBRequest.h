#pragma once

#include "src/network/SBASIDataRequest.h"

#include <atomic>

class UIView;

// The base of every feature request of the form-POST stack. It completes the transport with what the mobile
// API demands of every request ("gparams" and "tsp" headers, the user agent, the cookie jar, the signature
// "sn"), checks every reply ("isSuccess", "failReason", "isSessionExpired"), turns an expired session into a
// logout, shows the failure toast and shows the progress indicator while its sends run. A feature request
// overrides getStrRequestURL, getDicParam, handleReqSuccResult and handleReqFailResult.
class SBRequest : public SBASIDataRequest, public TLBaseDataRequestDelegate {
    TULO_OBJECT(SBRequest, SBASIDataRequest)
public:
    SBRequest();
    ~SBRequest() override;

    // Stores the reply (and its model) and answers 0 success, 1 failure (after the failure toast) or 2 expired
    // session (after the logout).
    TLRequestCheckResult getIsSuccess(std::optional<Json> reply, bool isIgnoreIsSuccess) override;
    // A toast of 1.5 seconds on the key window, on the main queue; none for an empty text, for a request set not
    // to show one or for one without an indicator view.
    void showToastView(const std::string& text);
    // On "isSessionExpired" "Y": the logout, then blockHuiHuaGuoQi; answers true.
    bool judgeIsSessionExpired(const Json& reply);
    // Show and take down the indicator when no other send of this request is counted.
    void startRequestNotification() override;
    void endRequestNotification() override;
    // Main thread.
    void showIndicator(bool isShow);
    void setCookiesWithRequest(HTTPRequest& request) override;
    void setUserAgentString(HTTPRequest& request) override;
    // The extra headers, then "gparams" and "tsp".
    void addRequestHeader(HTTPRequest& request) override;
    std::string tlEncryptByMD5Lower32(std::string_view text) override;
    // Compact here.
    std::string JSONRepresentation(const Json& value) override;
    std::optional<Json> tlDataJSONSerializationToObject(std::string_view data) override;
    std::string getHTTPSKey() override;
    // The indicator's cancel button: cancels every send, then reports the cancellation.
    void cancelReqWasHidden();
    bool canUseHTTPSinCurEnvironment();
    // Merges the reply's cookies into the cookie jar.
    void request_getReqCookDic(const std::vector<Ref<NSHTTPCookie>>& cookies) override;
    std::string publicInterfaceEncryptJson(std::string_view text, const std::vector<std::string>& publicParam) override;
    std::string publicInterfaceEncryptUrl(std::string_view text, const std::vector<std::string>& publicParam) override;

    // The indicator this request is showing; nothing once it has gone.
    Ref<UIView> HUD() const { return _HUD.lock(); }
    void setHUD(const Ref<UIView>& indicator) { _HUD = indicator; }

protected:
    Ref<TLBaseDataRequestDelegate> ownDelegate() override;

private:
    // Fills idHandleredResult and, with a result class, idResultModel.
    void storeReply(Json reply);

    WeakRef<UIView> _HUD; // Main thread only.
    // Shows posted to the main queue that have not run yet: while one is on its way, an end must follow it there.
    std::atomic<int> _pendingShows { 0 };
};
