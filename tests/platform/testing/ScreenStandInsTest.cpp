#include "platform/testing/ScreenStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

// A class of the program, for tests that put a stand-in in its place.
class StandInProbeRealScreen final : public UIViewController {
    TULO_OBJECT(StandInProbeRealScreen, UIViewController)
public:
    std::string key;
};

TULO_REGISTER_CLASS(StandInProbeRealScreen, TULO_PROPERTY(key),
    TULO_METHOD("open:", [](StandInProbeRealScreen&, const Values&) { return Value(); }))

namespace {

// Makes the class by name and sets each key on it, as a screen opener does.
void openByName(const std::string& className, const std::vector<std::string>& keys)
{
    auto screen = ClassRegistry::shared().create(className);
    ASSERT_TRUE(screen);
    for (const auto& key : keys)
        screen->setValueForKey(key, Value(Json(key + "-value")));
}

}

// Tests of one program register stand-ins under one name with the keys each of them reads; whichever ran first,
// each hears its own keys.
TEST(ScreenStandIns, ALaterRegistrationOfAStandInsNameRecordsItsOwnKeys)
{
    ASSERT_TRUE(ScreenStandIns::registerScreen("StandInProbeScreen", { "first" }));
    EXPECT_TRUE(ScreenStandIns::registerScreen("StandInProbeScreen", { "second" }));
    openByName("StandInProbeScreen", { "first", "second" });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "StandInProbeScreen init", "StandInProbeScreen.second=second-value" }));

    ASSERT_TRUE(ScreenStandIns::registerManager("StandInProbeManager", { "first:" }));
    EXPECT_TRUE(ScreenStandIns::registerManager("StandInProbeManager", { "second:" }));
    EXPECT_FALSE(ScreenStandIns::registerScreen("StandInProbeRealScreen", { "first" })) << "a real class wins";
}

// The two tests below run in either order: a stand-in in place of a class of the program ends with its test.
TEST(ScreenStandIns, AReplacedClassIsTheStandInDuringItsTest)
{
    ScreenStandIns::replaceScreen("StandInProbeRealScreen", { "key" });
    openByName("StandInProbeRealScreen", { "key" });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "StandInProbeRealScreen init", "StandInProbeRealScreen.key=key-value" }));
}

// A test cannot pass on what the real class drops: the stand-in in its place refuses a key or a selector the class
// does not register, as the class would.
TEST(ScreenStandIns, AStandInInPlaceOfAClassRefusesWhatTheClassRefuses)
{
    ScreenStandIns::replaceScreen("StandInProbeRealScreen", { "key", "prop27" }, { "open:", "close:" });
    auto screen = ClassRegistry::shared().create("StandInProbeRealScreen");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->setValueForKey("key", Value(Json("k"))));
    EXPECT_FALSE(screen->setValueForKey("prop27", Value(Json("p"))));
    EXPECT_TRUE(screen->respondsToSelector("open:"));
    EXPECT_FALSE(screen->respondsToSelector("close:"));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "StandInProbeRealScreen init", "StandInProbeRealScreen.key=k" }));

    ScreenStandIns::replaceManager("StandInProbeRealScreen", { "open:", "close:" });
    EXPECT_TRUE(ClassRegistry::shared().respondsToClassCall("StandInProbeRealScreen", "open:"));
    EXPECT_FALSE(ClassRegistry::shared().respondsToClassCall("StandInProbeRealScreen", "close:"));
}

TEST(ScreenStandIns, AReplacedClassIsTheProgramsOwnInTheNextTest)
{
    EXPECT_TRUE(ScreenStandIns::log().empty()) << "nothing heard in an earlier test";
    auto screen = ClassRegistry::shared().create("StandInProbeRealScreen");
    EXPECT_TRUE(std::dynamic_pointer_cast<StandInProbeRealScreen>(screen));
}

// A stand-in under a name the program has no class for ends with its test: a later test that reaches the name
// makes no screen and records nothing.
TEST(ScreenStandIns, AStandInOfANameWithoutAClassEndsWithItsTest)
{
    ASSERT_TRUE(ScreenStandIns::registerManager("StandInProbeLeftManager", { "call:" }));
    ASSERT_TRUE(ScreenStandIns::registerScreen("StandInProbeLeftScreen", { "key" }));
    ScreenStandIns::replaceScreen("StandInProbeRealScreen", { "key" });
    ScreenStandIns::endOfTest();
    ScreenStandIns::reset();
    ClassRegistry::shared().perform("StandInProbeLeftManager", "call:", { Value(Json("late")) });
    EXPECT_FALSE(ClassRegistry::shared().create("StandInProbeLeftScreen"));
    EXPECT_TRUE(ScreenStandIns::log().empty());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<StandInProbeRealScreen>(ClassRegistry::shared().create("StandInProbeRealScreen")));
    // The name is free again for the next test's own keys.
    ASSERT_TRUE(ScreenStandIns::registerScreen("StandInProbeLeftScreen", { "other" }));
    ScreenStandIns::reset();
    openByName("StandInProbeLeftScreen", { "key", "other" });
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "StandInProbeLeftScreen init", "StandInProbeLeftScreen.other=other-value" }));
}
