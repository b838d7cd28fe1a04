#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLCaipiaoVC;

// Whether the lottery screen's web view may load a navigation, by its "skipType": absent or 1 the lottery page
// rules, 2 the native order page, 0 another app when the system can open the URL, anything else loads.
class TLCaiPiaoURLHandle {
public:
    static bool handleWithRequest(const std::string& URL, const Ref<TLCaipiaoVC>& screen);
    // YES unless the URL is an order result page ("order_success.html"), which opens natively instead.
    static bool wapToClientWithUrl(const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen);
    // YES for pages outside the lottery address; the lottery page rules for the others.
    static bool wapJumpLogicWithUrl(const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen);
};
