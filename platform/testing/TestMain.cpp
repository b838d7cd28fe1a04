#include "platform/testing/TestSupport.h"

#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Gives every test its own sandbox and clock, so no state leaks from one test to the next.
class PerTestEnvironment final : public testing::EmptyTestEventListener {
    static void resetUserInterface()
    {
        UIViewController::dropTransitionsInFlight();
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
    }

    void OnTestStart(const testing::TestInfo& info) override
    {
        TestSupport::setUpSandbox(std::string(info.test_suite_name()) + "." + info.name());
        TestSupport::setUpClock();
        resetUserInterface();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
        resetUserInterface();
        TestSupport::tearDownClock();
        TestSupport::tearDownSandbox();
    }
};

}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new PerTestEnvironment);
    return RUN_ALL_TESTS();
}
