#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class DemoStore;

// The runner's `kit pay|claim|cancel|fail`: the other app's answer to the payment waiting in a payment kit. "pay"
// has the demo's payment provider mark the order paid, then answers success; "claim" answers success and pays
// nothing; "cancel" and "fail" answer so. The answer comes back through the kit's return URL, opened as another
// app opens it. Answers the problem, or "" when the answer went out. Main thread.
std::string answerPendingPayment(std::string_view action, DemoStore* store,
    const std::function<std::optional<bool>(const std::string& url)>& openURL);

// Whether a payment kit waits for the other app's answer.
bool isPaymentWaiting();
// The pay app a payment waits in, as the phone names it (支付宝, 银联, 微信); "" when none waits.
std::string payAppWaiting();
