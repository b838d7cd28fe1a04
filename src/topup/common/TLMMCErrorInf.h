#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The phone-credit and data failure messages: a request kind (1 to 14) and the reply's "rpco" give the text a
// screen shows. Code 401 ends the login instead and gives "". Main thread.
class TLMMCErrorInf final : public NSObject {
    TULO_OBJECT(TLMMCErrorInf, NSObject)
public:
    static constexpr const char* defaultMessage = "服务器开小差儿了，请稍后再试";

    // "" after starting the expired-login path (401) and for a kind outside 1 to 14.
    static std::string getErrorMessageWithReq(
        long long kind, long long code, const Ref<NSObject>& vc, const Ref<NSObject>& delegate);
    // Logs the user out on the host's side and opens the login sheet over the screen, unless one shows already.
    static void tlMobileChargeSessionExpired(const Ref<NSObject>& vc, const Ref<NSObject>& delegate);
    static bool checkShowLoginVC(const Ref<UINavigationController>& navigation);

    static std::string errorSYWith(long long kind, long long code);
    static std::string errorListWith(long long kind, long long code);
    static std::string errorListSearchWith(long long kind, long long code);
    static std::string errorDetailSearchWith(long long kind, long long code);
    static std::string errorUseCouponListWith(long long kind, long long code);
    static std::string errorGetCouponListWith(long long kind, long long code);
    static std::string errorGetCouponWith(long long kind, long long code);
    static std::string errorIsSetPayPwdWith(long long code);
    static std::string errorGetVerificationCodeWith(long long code);
    static std::string errorCheckCodeWith(long long code);
    static std::string errorGetGenOrderWith(long long code);
};
