#pragma once

#include "platform/core/Json.h"
#include "platform/testing/FakeBackEnd.h"

#include <string>
#include <vector>

class SBViewController;
class UINavigationController;
class UIViewController;
class UIWindow;

// The order-change screens (tracking, modify order, delivery time, warranties) on the loopback back end, pushed
// on a navigation controller of the app's window; the real screens answer their names, the goods page a
// recording stand-in.
class OrderChangeFixture {
public:
    void setUp();
    void tearDown();

    void reply(const std::string& path, const Json& body);
    void push(const Ref<UIViewController>& screen);
    // Waits until every request sent has had its reply handled.
    void settle();
    std::vector<Json> bodies(const std::string& path) const;
    bool showsText(const std::string& text) const;
    // Every text the window shows, toasts included.
    std::vector<std::string> texts() const;
    std::vector<std::string> actions() const;

    FakeBackEnd backEnd;
    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};
