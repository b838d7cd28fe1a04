#pragma once

#include "platform/core/NSObject.h"

#include <string_view>

// The login sheet's delegate. Delegates are any registered objects: every method is optional and goes by its
// selector, so the sheet sends one only to a delegate that answers it.
class TLDLoginViewDelegate {
public:
    static constexpr std::string_view loginSuccessAndWillDismiss = "tldOp_loginSuccessAndWillDismiss";
    static constexpr std::string_view noLoginAndCancel = "tldOp_noLoginAndCancel";
    static constexpr std::string_view loginClickBackButton = "loginClickBackButton";

    // Sends the selector to the delegate when it still exists and answers it; answers whether it was sent.
    static bool send(const Ref<NSObject>& delegate, std::string_view selector);
    // What the sheet tells its delegate as it goes away: the login state at that moment decides, not the way
    // the sheet was closed. Answers whether the delegate heard anything.
    static bool reportDismissal(const Ref<NSObject>& delegate);
};
