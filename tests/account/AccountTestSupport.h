#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/ui/UIApplication.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class UIWindow;

// One ordered record of the calls the account code made by name, with the thread each came on: entries made off
// the main thread end in " (background)".
class AccountCallLog {
public:
    static AccountCallLog& shared();
    void add(const std::string& entry);
    std::vector<std::string> entries() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _entries; // Guarded by _mutex.
};

// The store on loopback as the account code reaches it: the mobile API host "mobile.tulo.example" resolves to
// an HTTP back end on port 80 and an HTTPS one on port 443, whose authority the client trusts for the test; further
// hosts (the push host, the recommendation host) reach the HTTPS one on port 443. Routes go to both, so a test sees
// which one a request reached.
class AccountBackEnd {
public:
    static constexpr const char* host = "mobile.tulo.example";

    explicit AccountBackEnd(const std::vector<std::string>& secureHosts = {});
    ~AccountBackEnd();
    void route(const std::string& method, const std::string& path, FakeReply reply);
    void route(const std::string& method, const std::string& path, FakeBackEnd::Handler handler);
    // Every request to the path, from either back end.
    std::vector<RecordedRequest> requestsTo(const std::string& path) const;
    // The decoded "body" of the last request to the path, from its form or its query; null when none.
    Json lastBodyTo(const std::string& path) const;
    // Lets the held replies of both back ends go.
    void releaseHeldReplies();

    FakeBackEnd plain;
    FakeBackEnd secure;
};

// The app delegate as the account code reaches it by selector: the plug-in bus (the login plug-in's messages
// run for real, every message is logged), the cart count and the current tab index.
class AccountTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(AccountTestAppDelegate, NSObject)
public:
    long currentTabIndex { 0 };
    // The app's window, where toasts without a view of their own go; none unless a test sets it.
    WeakRef<UIWindow> mainWindow;
    Ref<UIWindow> window() const override { return mainWindow.lock(); }
};

// A test with a clean login state, sandbox and call log, the app delegate above and a key window with a screen
// on it. The by-name neighbours of the after-login work (chat, wallet, money rain) log their calls.
class AccountTest : public testing::Test {
public:
    static constexpr const char* closedMobileHost = "http://127.0.0.1:9";

protected:
    void SetUp() override;
    void TearDown() override;

    // Turns the main run loop until the predicate holds; false after 5 seconds of real time.
    static bool waitFor(const std::function<bool()>& predicate);
    static std::vector<std::string> log() { return AccountCallLog::shared().entries(); }

    Ref<AccountTestAppDelegate> appDelegate;
    Ref<UIWindow> window;
    Ref<UIViewController> screen;

private:
    std::vector<std::unique_ptr<ClassMethodStandIn>> _standIns;
};
