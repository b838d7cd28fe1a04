#pragma once

#include "src/shell/TLAppDelegate.h"
#include "src/ui/base/SBViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Recording stand-ins for what the delegate's services reach by class name: the tab roots, the
// chat manager, the tracking gateway, the link opener and the push logic. Each call is logged as "Class
// selector arguments".
namespace ServiceStandIns {

std::vector<std::string>& log();
std::vector<std::string> entriesStartingWith(const std::string& prefix);
// What the push logic answers as the stored push token.
std::string& pushToken();

}

// Clean singletons, an empty log and a later start of the same version (no guide) for every test.
class ServicesFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Launches the app with the delegate class.
    Ref<TLAppDelegate> launch(const std::string& delegateClassName = "TLAppDelegate");
};

class TLFShouYeVC : public SBViewController {
    TULO_OBJECT(TLFShouYeVC, SBViewController)
};

// The cart screen in place of the real one, which would query the store when shown.
class CartScreenStandIn final : public SBViewController {
public:
    const char* className() const override { return "TLFSCHomeVC"; }
};

// The delegate with its hand-over to a pending shortcut counted.
class CountingAppDelegate : public TLAppDelegate {
    TULO_OBJECT(CountingAppDelegate, TLAppDelegate)
public:
    int handOvers { 0 };
};
