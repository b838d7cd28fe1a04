#pragma once

#include "tests/account/centre/CentreTestSupport.h"

#include <string>
#include <vector>

class UINavigationController;

// The store on loopback with the mobile web host (https) besides the account centre's hosts.
class PrepaidBackEnd : public AccountBackEnd {
public:
    static constexpr const char* webHost = "m.tulo.example";

    PrepaidBackEnd()
        : AccountBackEnd({ CentreBackEnd::pushHost, CentreBackEnd::recommendHost, webHost })
    {
    }
};

// A prepaid-card test: the store on loopback, a key window and a logged-in member's screens shown there.
class PrepaidTest : public AccountTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Puts the screen at the root of a navigation controller in the window and lets its first requests finish.
    void open(const Ref<UIViewController>& screen);
    // Pushes the screen on the navigation controller of the last open and lets it settle.
    void push(const Ref<UIViewController>& screen);
    // Lets replies, toasts and transitions run.
    void settle();
    std::vector<std::string> texts() const;
    bool shows(const std::string& text) const;
    // A toast with the text is on screen.
    bool toasts(const std::string& text) const;
    // The decoded "body" of every request to the path, in order.
    std::vector<Json> bodiesTo(const std::string& path) const;

    PrepaidBackEnd backEnd;
    Ref<UINavigationController> navigation;
};

namespace PrepaidTests {
// The mobile API path of a request path under "/mobile".
std::string mobile(const std::string& path);
}
