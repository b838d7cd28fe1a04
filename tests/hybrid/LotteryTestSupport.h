#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakeBackEnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class TLCaipiaoVC;
class TLPaymentManage;
class UINavigationController;
class UIWindow;

// What the lottery screens reach by name, recorded in one log: the cookie writer, the login sheet, the share
// sheet, the account page jump and the app delegate's pay dispatcher and home-tab switch.
namespace LotteryStandIns {

std::vector<std::string>& log();
// The dispatcher the test app delegate answers for "paymentManage".
Ref<TLPaymentManage> paymentManager();

}

// The store's mobile web host on an HTTP fake back end serving lottery pages at "/index.php" (by "act"), a
// window with a navigation controller, the stand-ins, and the mobile API host on the same back end (the session
// check at "/mobile/profile/checkSessionExpired.jsp" answers as `sessionIsValid` says).
class LotteryTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string base() const { return backEnd.baseURL(); }
    std::string hall() const { return base() + "/index.php?ctl=lottery&act=index"; }
    std::string pick(const std::string& extra = "") const
    {
        return base() + "/index.php?ctl=lottery&act=pick&lott_id=ssq&issue=2026001&AppTitle=%E5%8F%8C%E8%89%B2%E7%90%83"
            + extra;
    }
    std::string betting(const std::string& extra = "") const
    {
        return base() + "/index.php?ctl=lottery&act=betting&lott_id=ssq" + extra;
    }
    // Opens the lottery screen on the URL and waits for its first page.
    Ref<TLCaipiaoVC> open(const std::string& URL, const std::string& title = "彩票大厅");
    // Loads the URL as a link tap would and waits for it (or for its refusal).
    testing::AssertionResult follow(const Ref<TLCaipiaoVC>& screen, const std::string& URL);
    testing::AssertionResult settle(const Ref<TLCaipiaoVC>& screen);
    std::vector<std::string> recordNames() const;

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<UINavigationController> navigation;
    bool sessionIsValid { true };

private:
    std::unique_ptr<ClassMethodStandIn> _cookies;
    std::unique_ptr<ClassMethodStandIn> _login;
    std::unique_ptr<ClassMethodStandIn> _jump;
};
