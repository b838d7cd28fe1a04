#pragma once

#include "src/ShareModule/SDK/SinaWeiboPage/SinaWeibo.h"

#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

class UIViewController;

// The share sheet's Sina Weibo channel: logs the user in through the client, whose authorisation it keeps in the
// keychain between runs, and pushes the compose screen. Main thread only.
class TLSinaWeiboShareManager final : public NSObject, public SinaWeiboDelegate, public SinaWeiboRequestDelegate {
    TULO_OBJECT(TLSinaWeiboShareManager, NSObject)
public:
    static constexpr const char* authDataKey = "SinaWeiboAuthData";

    void goSinaWithSuperDelegate(const Ref<NSObject>& delegate);

    void sinaweiboDidLogIn(SinaWeibo* client) override;
    void sinaweiboDidLogOut(SinaWeibo* client) override;
    void sinaweiboAccessTokenInvalidOrExpired(SinaWeibo* client, const SinaWeiboError& error) override;
    // A sign-in whose token exchange got nothing back says so: the person pressed 同意授权 and is back where they
    // were, and shares again knowingly.
    void sinaweiboLogInDidFailWithError(SinaWeibo* client, const SinaWeiboError& error) override;

    // The stored authorisation: the keychain's, else one an earlier version left in the user defaults (moved to
    // the keychain on reading); null when there is none.
    static Json storedAuthData();

    std::weak_ptr<UIViewController> rootViewController;
    std::string placeHolder;
    std::vector<Value> thumbImgUrlSet;
    Ref<SinaWeibo> sinaWeiBo;
    std::weak_ptr<NSObject> shareDelegate;
};
