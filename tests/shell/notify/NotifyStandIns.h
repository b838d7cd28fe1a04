#pragma once

#include "src/shell/TLAppDelegate.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class UINavigationController;

// Recording stand-ins for what notifications and the debug screens reach by name: the screens a push opens
// (each records the keys set on it and the initialiser it was sent), the link opener and its model, the
// account-page opener, the plug-in bus, the login sheet and the local log screen. Calls that open nothing
// on a navigation stack are logged as "Class selector arguments".
namespace NotifyStandIns {

std::vector<std::string>& log();

// A screen made by name.
class RecordingScreen : public SBViewController {
public:
    explicit RecordingScreen(std::string name);
    const char* className() const override { return _name.c_str(); }
    // The keys set on it and "init" for the initialiser with its arguments.
    Json keys = Json::object();
    // "<Class> {keys} prop27=<value>".
    std::string describe() const;

private:
    std::string _name;
};

// The success block of the latest login sheet shown; empty when none.
std::function<void()>& pendingLoginSuccess();

}

// Clean singletons, stand-ins and the push server routed to the loopback back end; the app launched as a later
// start of the same version.
class NotifyFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // The home tab's navigation controller.
    Ref<UINavigationController> navigation() const;
    // What the last dispatch opened: the pushed screen (described) and the logged calls; then clears both.
    std::vector<std::string> opened();
};
