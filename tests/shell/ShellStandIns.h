#pragma once

#include "src/shell/TLAppDelegate.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Value.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// Recording stand-ins for everything the shell reaches by class name: the later features' screens, requests
// and services, the modules and the tracking tables. Each call is logged as "Class selector arguments"
// (ShellTestSupport::describe); a test scripts an answer by "Class selector".
namespace ShellStandIns {

std::vector<std::string>& log();
// The entries that start with the text, in order.
std::vector<std::string> entriesStartingWith(const std::string& prefix);
using Answer = std::function<Value(const Values&)>;
std::map<std::string, Answer>& answers();
// The callbacks the recorded calls were given, by "Class selector", the latest last.
std::map<std::string, std::vector<Value::Callback>>& callbacks();
// Empties the log, the answers and the callbacks.
void reset();

}

// Starts and ends every test with clean singletons and empty stand-ins.
class ShellTestFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The home screen: records its scroll to the top.
class TLFShouYeVC : public SBViewController {
    TULO_OBJECT(TLFShouYeVC, SBViewController)
};

class TLFQGSYTabBarVC : public UIViewController {
    TULO_OBJECT(TLFQGSYTabBarVC, UIViewController)
};

// Screens a push opens.
class TLNewHotDealViewController : public UIViewController {
    TULO_OBJECT(TLNewHotDealViewController, UIViewController)
};

class TLFTGShouYeVC : public UIViewController {
    TULO_OBJECT(TLFTGShouYeVC, UIViewController)
};

// The app delegate with the services the launch tests watch recorded instead of run.
class ShellTestAppDelegate : public TLAppDelegate {
    TULO_OBJECT(ShellTestAppDelegate, TLAppDelegate)
public:
    void popCurVC_AllSubVCAndViews() override;
    bool checkShowLoginVC() override { return isLoginScreenShowing; }
    void pushToMyTulosVC(const Ref<NSObject>& parameter) override;

    bool isLoginScreenShowing { false };
};
