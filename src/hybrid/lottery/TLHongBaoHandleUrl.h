#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLQiangHongBaoWapVC;

// Whether the red-envelope screen's web view may load a navigation: "skipType" absent or 1 the page rules (a
// page with "nlg" exactly "1" needs a logged-in user), 2 the native jump (never loaded here), 0 another app when
// the system can open the URL, anything else loads.
class TLHongBaoHandleUrl {
public:
    static bool handleWithRequest(const std::string& URL, const Ref<TLQiangHongBaoWapVC>& screen);
    static bool wapJumpLogicWithUrl(
        const std::string& URL, const Json& parameters, const Ref<TLQiangHongBaoWapVC>& screen);
    // "goCoupon" exactly "Y" opens the user's coupons; answers NO in every case.
    static bool wapToClientWithUrl(
        const std::string& URL, const Json& parameters, const Ref<TLQiangHongBaoWapVC>& screen);
};
