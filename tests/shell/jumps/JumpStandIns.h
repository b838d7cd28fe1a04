#pragma once

#include "platform/core/Json.h"
#include "platform/core/Value.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class UINavigationController;
class UIViewController;
class UIWindow;

// Recording stand-ins for what the jump dispatchers reach by name: the screens of other features (registered
// only when the program lacks them), module managers through the plug-in bus, the application delegate's
// services, the link opener and the kits. Every call lands in one ordered log:
//   "<Class>.<key>=<value>"              a key set on a new screen or model,
//   "<Class> <selector> <arguments>"     an initialiser, a class call or a delegate service,
//   "bus <Manager> <selector> <arguments>" a plug-in bus message.
// Arguments are written as ShellTestSupport::describe writes them.
namespace JumpStandIns {

std::vector<std::string>& log();
// The log entries that start with the prefix.
std::vector<std::string> entriesStartingWith(const std::string& prefix);
// Answers of calls by "<Class> <selector>" or "bus <Manager> <selector>"; nothing when not scripted.
std::map<std::string, std::function<Value(const Values&)>>& answers();
// Blocks handed to recorded calls, by "<Class> <selector>".
std::map<std::string, std::vector<Value>>& blocks();
void reset();

// A window showing a navigation controller whose root is a plain screen, and the application delegate that
// records its services and the bus; the tab bar manager's current navigation controller is this one.
struct Host {
    std::shared_ptr<UIWindow> window;
    std::shared_ptr<UINavigationController> navigation;
    std::shared_ptr<UIViewController> root;
};
Host makeHost();

// The class names of the screens on the navigation controller, bottom first.
std::vector<std::string> stackOf(const std::shared_ptr<UINavigationController>& navigation);

}

// A test with the host above, on fresh singletons, an empty log and no alert.
class JumpTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    JumpStandIns::Host host;
};
