#pragma once

#include "tests/account/AccountTestSupport.h"

#include "platform/core/Json.h"
#include "platform/testing/FakeBackEnd.h"

#include <string>
#include <vector>

class UINavigationController;
class UIView;

// The store on loopback as the account centre reaches it: the mobile API over http, the push host and the
// recommendation host over https.
class CentreBackEnd : public AccountBackEnd {
public:
    static constexpr const char* pushHost = "push.tulo.example";
    static constexpr const char* recommendHost = "rec.tulo.example";

    CentreBackEnd()
        : AccountBackEnd({ pushHost, recommendHost })
    {
    }
};

namespace CentreTests {

// A reply of the mobile API: the object with "isSuccess" "Y" added.
FakeReply success(Json reply = Json::object());
// The decoded "body" of a request, from its form or its query; null when absent.
Json bodyOf(const RecordedRequest& request);
// Puts the screen at the root of a new navigation controller in the window, loaded and laid out.
Ref<UINavigationController> show(const Ref<UIWindow>& window, const Ref<UIViewController>& screen);
// Lets queued blocks and the replies in reach run.
void settle();
// The visible texts of the view, in order.
std::vector<std::string> texts(const Ref<UIView>& root);
bool showsText(const Ref<UIView>& root, const std::string& text);

}
