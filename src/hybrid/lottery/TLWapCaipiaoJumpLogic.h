#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class TLCaipiaoVC;

// The lottery page rules of the lottery screen (title, login, shake and menu button) and the opening of the
// native order page for an order result URL.
class TLWapCaipiaoJumpLogic {
public:
    // YES when the page may load now; NO when it waits for a login or is loaded afresh with the login cookies.
    static bool wapCaipiaoJumpLogicWithUrl(
        const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen);
    // Opens the order page for "gopay" and "pfrom" ("ReturnURL" made a usable URL) and always answers NO.
    static bool wapCaipiaoToClientWithUrl(
        const std::string& URL, const Json& parameters, const Ref<TLCaipiaoVC>& screen);
};
