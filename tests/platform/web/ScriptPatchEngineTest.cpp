/*
 * Runs scripts through the engine's static calls across two starts. A script that does not parse
 * or that throws gives false and leaves earlier globals usable, while a second start drops them.
 * The engine's state is shared, so the fixture resets it before and after each test.
 */
#include "platform/web/ScriptPatchEngine.h"

#include <gtest/gtest.h>

namespace {

class ScriptPatchEngineTest : public testing::Test {
protected:
    void SetUp() override { ScriptPatchEngine::resetForTesting(); }
    void TearDown() override { ScriptPatchEngine::resetForTesting(); }
};

TEST_F(ScriptPatchEngineTest, EachStartIsAnEmptyContextAndAThrowingScriptEndsOnlyItself)
{
    EXPECT_FALSE(ScriptPatchEngine::evaluateScript("var early = 1")) << "nothing runs before a start";
    ScriptPatchEngine::startEngine();
    EXPECT_TRUE(ScriptPatchEngine::evaluateScript("var kept = 'one'"));
    EXPECT_FALSE(ScriptPatchEngine::evaluateScript("not a script at all"));
    EXPECT_FALSE(ScriptPatchEngine::evaluateScript("throw new Error('x')"));
    EXPECT_TRUE(ScriptPatchEngine::evaluateScript("kept += ' two'"));
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("kept"), "one two");

    ScriptPatchEngine::startEngine();
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("kept"), std::nullopt);
    EXPECT_TRUE(ScriptPatchEngine::evaluateScript("var app = typeof window + typeof document + typeof require"));
    EXPECT_EQ(ScriptPatchEngine::globalTextForTesting("app"), "undefinedundefinedundefined");
    EXPECT_EQ(ScriptPatchEngine::startCountForTesting(), 2);
    // One call before any start, four in the first context and one in the second: failed calls
    // count too, and a start does not clear the count.
    EXPECT_EQ(ScriptPatchEngine::evaluationCountForTesting(), 6);
}

}
