#pragma once

#include "platform/core/NSObject.h"

#include <string>

class UINavigationController;

// The game top-up failure messages: a request kind (1 to 10) and the reply's "rpco" give the text a screen
// shows. For the steps after the catalogue (kinds 6 to 10) code 401 ends the login instead and gives "".
// Main thread.
class TLMMCGameErrorInf final : public NSObject {
    TULO_OBJECT(TLMMCGameErrorInf, NSObject)
public:
    static constexpr const char* defaultMessage = "服务器开小差儿了，请稍后再试";

    static std::string getErrorMessageWithReq(
        long long kind, long long code, const Ref<NSObject>& vc, const Ref<NSObject>& delegate);
    // Logs the user out on the host's side and opens the login sheet over the screen, unless one shows already.
    static void tlMobileChargeSessionExpired(const Ref<NSObject>& vc, const Ref<NSObject>& delegate);
    static bool checkShowLoginVC(const Ref<UINavigationController>& navigation);

    static std::string errorGmaeListCode(long long code);
    static std::string errorGameDetail(long long code);
    static std::string errorPlatformInfo(long long code);
    static std::string errorPlatformInfoWithTlp(long long code);
    static std::string errorGoodsList(long long code);
    static std::string errorTlPrice(long long code);
    static std::string errorCrtOrder(long long code);
    static std::string errorOrderLst(long long code);
    static std::string errorOrderDetail(long long code);
    static std::string errorOrderPaid(long long code);
};
