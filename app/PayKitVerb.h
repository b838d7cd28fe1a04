#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class DemoStore;

// The runner's `kit pay|claim|cancel|fail`: the other app's answer to the payment waiting in a payment kit (in the pay
// app named, as the phone names it, when `app` is not empty). "pay"
// has the demo's payment provider mark the order paid, then answers success; "claim" answers success and pays
// nothing; "cancel" and "fail" answer so. The answer comes back through the kit's return URL, opened as another
// app opens it. Answers the problem, or "" when the answer went out. Main thread.
std::string answerPendingPayment(std::string_view action, DemoStore* store,
    const std::function<std::optional<bool>(const std::string& url)>& openURL, std::string_view app = {});

// An app a kit hands off to, as the phone names it: how many hand-offs the kit has made so far (a new one brings the
// app to the front), and whether one waits there for the app's answer now.
struct KitHandOff {
    std::string app;
    size_t sends { 0 };
    bool isWaiting { false };
};

// The pay apps: 支付宝, 银联, 微信.
std::vector<KitHandOff> payKitHandOffs();
