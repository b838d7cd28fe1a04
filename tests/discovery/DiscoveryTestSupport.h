#pragma once

#include "tests/account/AccountTestSupport.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class UINavigationController;
class UIView;

// The app delegate of the discovery tests: the account tests' one, plus the account pages opened by page code,
// logged as "account page <code>".
class DiscoveryTestAppDelegate : public AccountTestAppDelegate {
    TULO_OBJECT(DiscoveryTestAppDelegate, AccountTestAppDelegate)
};

// A test with the mobile API, the trend-shop content host ("trend.tulo.example", https) and the recommendation host
// on loopback, the
// recording stand-ins of the screens and modules the discovery tab reaches by name, an empty analytics record
// and the 320-point screen.
class DiscoveryTest : public AccountTest {
public:
    static constexpr const char* trendHost = "trend.tulo.example";
    static constexpr const char* recommendHost = "rec.tulo.example";
    static constexpr const char* newDiscoveryPath = "/mobile/activities/jxpd/jxpdNewDiscovery.jsp";

protected:
    DiscoveryTest();
    void SetUp() override;
    void TearDown() override;

    // Lets queued blocks and replies in reach run, then lays the window out.
    void settle();
    // Puts the screen at the root of a new navigation controller in the window, loaded and laid out.
    Ref<UINavigationController> show(const Ref<UIViewController>& screen);
    // The "prop17" of every new-discovery tap recorded since the last call, in order.
    std::vector<std::string> takeTaps();
    // The JSON body of every request to the path, in order.
    std::vector<Json> bodiesTo(const std::string& path) const;
    // A trend-shop reply: {"isSuccess": "Y", …}.
    static FakeReply trendReply(Json reply = Json::object());
    void logIn(const std::string& profileId = "u-self", const std::string& nickName = "我自己");

    AccountBackEnd backEnd;
};
