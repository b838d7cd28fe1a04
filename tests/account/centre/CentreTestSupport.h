#pragma once

#include "tests/account/AccountTestSupport.h"

#include "platform/core/Json.h"
#include "platform/testing/FakeBackEnd.h"

#include <string>
#include <vector>

class UINavigationController;
class UIView;

// The store on loopback as the account centre reaches it: the mobile API over http, the push host and the
// recommendation host over https, each route answered by both servers.
class CentreBackEnd {
public:
    static constexpr const char* mobileHost = "mobile.tulo.example";
    static constexpr const char* pushHost = "push.tulo.example";
    static constexpr const char* recommendHost = "rec.tulo.example";

    CentreBackEnd();
    ~CentreBackEnd();
    void route(const std::string& method, const std::string& path, FakeReply reply);
    void route(const std::string& method, const std::string& path, FakeBackEnd::Handler handler);
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    // The decoded "body" of the last request to the path (form or query); null when none.
    Json lastBodyTo(const std::string& path) const;

    FakeBackEnd plain;
    FakeBackEnd secure;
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
