#include "platform/testing/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Gives every test its own sandbox and clock, so no state leaks from one test to the next.
class PerTestEnvironment final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override
    {
        TestSupport::setUpSandbox(std::string(info.test_suite_name()) + "." + info.name());
        TestSupport::setUpClock();
    }
    void OnTestEnd(const testing::TestInfo&) override
    {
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
