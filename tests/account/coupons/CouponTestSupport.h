#pragma once

#include "tests/account/AccountTestSupport.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/ui/UINavigationController.h"

#include <string>
#include <vector>

class UIView;

// A coupon screen's test: the store on loopback (the promotion host as well), a member logged in or not, and the
// screen at the root of a navigation controller in the key window.
class CouponTest : public AccountTest {
protected:
    static constexpr const char* promotionHost = "sale.tulo.example";

    void SetUp() override;
    void TearDown() override;
    void logIn(bool isLoggedIn);
    void show(const Ref<UIViewController>& shown);
    // Lets replies in reach and the main queue run, then moves the clock.
    void settle(double seconds = 0);
    std::vector<std::string> texts() const;
    bool shows(const std::string& text) const;
    // The top alert's message and buttons, as "message [button] ..."; empty without one.
    static std::string alert();

    AccountBackEnd backEnd { { promotionHost } };
    Ref<UINavigationController> navigation;
};
