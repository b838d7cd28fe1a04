#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::filesystem::path firstRoot;

}

TEST(TestSupport, EachTestGetsAnEmptySandboxRoot)
{
    auto root = TestSupport::sandboxRoot();
    ASSERT_TRUE(std::filesystem::is_directory(root));
    EXPECT_TRUE(std::filesystem::is_empty(root));
    std::ofstream(root / "left-behind") << "x";
    firstRoot = root;
}

TEST(TestSupport, TheNextTestStartsElsewhere)
{
    EXPECT_NE(TestSupport::sandboxRoot(), firstRoot);
    EXPECT_FALSE(std::filesystem::exists(firstRoot)) << "the previous test's root is removed";
}
