#pragma once

#include <string>

// How a payment app's stand-in answers the payment it was handed: the outcome it gives ("code": Alipay's
// "resultStatus", UnionPay's code, WeChat's error code in decimal; "memo" and "result" where the kit has them)
// and how the answer reaches the app.
struct PayKitScript {
    enum class Delivery {
        AtOnce, // On the main queue right after the call, as when the kit finishes in its own pages.
        ThroughReturnURL, // When the app is opened with the stand-in's return URL (paymentReturnURL of the kit).
        StandbyOnly, // The return URL reaches only the standby callback of the return call; the pay call hears nothing.
        Never, // The user never comes back.
    };

    std::string code;
    std::string memo {};
    std::string result {};
    Delivery delivery { Delivery::ThroughReturnURL };
};
