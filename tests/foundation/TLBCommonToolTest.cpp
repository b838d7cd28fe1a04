#include "src/foundation/TLBCommonTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"

#include <gtest/gtest.h>

namespace {

// Every call a plug-in manager received, as "selector(arguments)".
std::vector<std::string>& receivedCalls()
{
    // The list lives as long as the process and is shared by the tests, which is why the fixture
    // empties it before each one.
    static std::vector<std::string> calls;
    return calls;
}

std::string describe(const Values& arguments)
{
    std::string text;
    for (const auto& argument : arguments)
        text += (text.empty() ? "" : ",") + argument.description();
    return text;
}

// Stands in for a module's plug-in manager.
class TLBCommonToolTestManager : public NSObject {
    TULO_OBJECT(TLBCommonToolTestManager, NSObject)
};

// Answers with the number of arguments received, so a test of the answering form can also see
// whether missing arguments were filled in.
Value recordCall(const char* selector, const Values& arguments)
{
    receivedCalls().push_back(std::string(selector) + "(" + describe(arguments) + ")");
    return Value(static_cast<long long>(arguments.size()));
}

// Stands in for the app delegate's plug-in category: it hands the message to the manager by name, as the
// plug-in registry does.
class TLBCommonToolTestDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(TLBCommonToolTestDelegate, NSObject)
public:
    // Expects the class name, the selector and the packed arguments, in that order. The first two
    // must be texts, because their string pointers are dereferenced directly.
    static Value forward(const Values& arguments)
    {
        auto parameters = arguments.at(2).objectAs<TLBPluginArguments>();
        // A third argument of another type yields an empty value and no call is made.
        if (!parameters)
            return {};
        return ClassRegistry::shared().perform(*arguments.at(0).json()->get_ptr<const std::string*>(),
            *arguments.at(1).json()->get_ptr<const std::string*>(), parameters->values);
    }
};

}

// The methods are found by their full selector text, colons included, so the names here must match
// those the tests send.
TULO_REGISTER_CLASS(TLBCommonToolTestManager,
    TULO_CLASS_METHOD("update:param:", [](const Values& arguments) { return recordCall("update:param:", arguments); }),
    TULO_CLASS_METHOD("refresh", [](const Values& arguments) { return recordCall("refresh", arguments); }))

TULO_REGISTER_CLASS(TLBCommonToolTestDelegate,
    TULO_METHOD("synHandleMethodPluginName:MethodName:paramAray:",
        [](TLBCommonToolTestDelegate&, const Values& arguments) {
            // This form drops the manager's answer and returns an empty value; the one below
            // passes the answer back.
            TLBCommonToolTestDelegate::forward(arguments);
            return Value();
        }),
    TULO_METHOD(
        "synHandleMethodBackPluginName:MethodName:paramAray:", [](TLBCommonToolTestDelegate&, const Values& arguments) {
            return TLBCommonToolTestDelegate::forward(arguments);
        }))

namespace {

class PluginBus : public testing::Test {
protected:
    void SetUp() override { receivedCalls().clear(); }
    // The application object outlives the test, so it is reset here; a delegate left behind would
    // make the case without a delegate fail.
    void TearDown() override { UIApplication::sharedApplication()->resetForTesting(); }
    void installDelegate()
    {
        UIApplication::sharedApplication()->setDelegate(std::make_shared<TLBCommonToolTestDelegate>());
    }
};

}

TEST_F(PluginBus, EveryColonGetsAnArgumentAndMissingOnesAreNullMarkers)
{
    // The number of colons in the selector decides the argument count: "update:param:" takes two,
    // so "only" is followed by a null marker and "extra" is cut off, while "refresh" takes none
    // and loses "ignored".
    installDelegate();
    TLBCommonTool::sendMessageToPodManager("TLBCommonToolTestManager", "update:param:", { Value(), "X" });
    TLBCommonTool::sendMessageToPodManager("TLBCommonToolTestManager", "update:param:", { "only" });
    TLBCommonTool::sendMessageToPodManager("TLBCommonToolTestManager", "update:param:", { "a", "b", "extra" });
    TLBCommonTool::sendMessageToPodManager("TLBCommonToolTestManager", "refresh", { "ignored" });
    EXPECT_EQ(receivedCalls(),
        (std::vector<std::string> {
            "update:param:(<null>,X)", "update:param:(only,<null>)", "update:param:(a,b)", "refresh()" }));
}

TEST_F(PluginBus, TheAnsweringFormReturnsTheResultOrNothing)
{
    EXPECT_TRUE(TLBCommonTool::sendMessageToPodManagerCanBack("TLBCommonToolTestManager", "refresh", {}).isNothing())
        << "no delegate takes the message";
    EXPECT_TRUE(receivedCalls().empty());

    installDelegate();
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack("TLBCommonToolTestManager", "update:param:", { 1 });
    ASSERT_TRUE(answer.json());
    // One argument was sent but the manager counted two, since the missing one had been filled in
    // before the call.
    EXPECT_EQ(*answer.json(), 2);
    // A class name the registry does not know gives nothing, even with a delegate in place.
    EXPECT_TRUE(TLBCommonTool::sendMessageToPodManagerCanBack("UnknownManager", "update:param:", { 1, 2 }).isNothing());
}
