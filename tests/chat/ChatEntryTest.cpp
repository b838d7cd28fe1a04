#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFJumpMethod.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class ChatEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    }
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
    }

    void replyState(const Json& body)
    {
        backEnd.route("POST", "/mobile/profile/ocs/csState.jsp", FakeReply { .body = body.dump() });
    }

    // A screen-form entry for the kind; waits for its online block.
    std::pair<Ref<TLFZXKFJumpMethod>, std::optional<std::pair<bool, bool>>> entryOfKind(const std::string& kind)
    {
        auto entry = std::make_shared<TLFZXKFJumpMethod>();
        std::optional<std::pair<bool, bool>> heard;
        entry->initWithMessageFromVC(screen, 1, "店铺:小店", kind, "88",
            [&heard](bool isOnline, bool isOpen) { heard = std::make_pair(isOnline, isOpen); });
        NSRunLoop::mainRunLoop().runUntil([&] { return heard.has_value(); }, 5);
        return { entry, heard };
    }

    FakeBackEnd backEnd;
    Ref<SBViewController> screen = std::make_shared<SBViewController>();
};

Json stateReply(const char* ocsSwitch, const char* state)
{
    return { { "isSuccess", "Y" }, { "ocsSwitch", ocsSwitch },
        { "ocsStateList",
            Json::array({ { { "ocsStateID", "80001a" }, { "ocsState", state }, { "companyType", "3" } } }) } };
}

TEST_F(ChatEntryTest, TheOnlineBlockFollowsTheStateTable)
{
    struct Case {
        const char* kind;
        Json reply;
        bool online, open;
    };
    const Case cases[] = {
        { "1", stateReply("Y", "1"), true, true },
        { "1", stateReply("Y", "2"), true, true }, // the call centre counts whenever the service is on
        { "1", stateReply("Y", "3"), false, false },
        { "1", stateReply("N", "1"), false, false },
        { "2", stateReply("Y", "1"), true, true },
        { "2", stateReply("Y", "2"), false, true },
        { "3", stateReply("Y", "1"), true, true },
        { "3", stateReply("Y", "2"), false, true },
        { "3", stateReply("Y", "3"), false, false },
        { "3", stateReply("N", "1"), false, false },
        { "3", { { "isSuccess", "Y" }, { "ocsSwitch", "Y" }, { "ocsStateList", Json::array() } }, false, true },
        { "3", { { "isSuccess", "N" }, { "failReason", "忙" } }, false, false },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.kind) + " " + row.reply.dump());
        replyState(row.reply);
        auto [entry, heard] = entryOfKind(row.kind);
        ASSERT_TRUE(heard);
        EXPECT_EQ(heard->first, row.online);
        EXPECT_EQ(heard->second, row.open);
    }
}

TEST_F(ChatEntryTest, TheAccountCentreReportsUnreadAtSetUpAndAfterTheReply)
{
    replyState(stateReply("Y", "2"));
    auto entry = std::make_shared<TLFZXKFJumpMethod>();
    std::vector<bool> switches;
    entry->initWithMessageVC(
        screen, 0, "消息中心", [&switches](long long, bool isOpen) { switches.push_back(isOpen); });
    NSRunLoop::mainRunLoop().runUntil([&] { return switches.size() == 2; }, 5);
    EXPECT_EQ(switches, (std::vector<bool> { false, true }));
    EXPECT_EQ(entry->strGoodsType, "1");
}

TEST_F(ChatEntryTest, AnOfflineShopOpensNothing)
{
    replyState(stateReply("Y", "2"));
    auto [entry, heard] = entryOfKind("3");
    ASSERT_TRUE(heard);
    entry->gotoNextVC();
    EXPECT_FALSE(entry->isOnline());
    EXPECT_EQ(screen->navigationController(), nullptr);
}

TEST_F(ChatEntryTest, ThePlugInMakesEntryObjectsWithTheCallersValues)
{
    replyState(stateReply("Y", "1"));
    std::optional<std::string> heard;
    Value::Callback state = [&heard](const Values& arguments) {
        heard = arguments.at(0).json()->dump() + " " + arguments.at(1).json()->dump();
        return Value();
    };
    auto made = ClassRegistry::shared().perform("TLFZXKFPodManager",
        "getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:",
        { Value(screen), Value(1LL), Value("店铺:小店"), Value("3"), Value("88"), Value(state) });
    auto entry = made.objectAs<TLFZXKFJumpMethod>();
    ASSERT_TRUE(entry);
    NSRunLoop::mainRunLoop().runUntil([&] { return heard.has_value(); }, 5);
    EXPECT_EQ(heard.value_or(""), "true true");
    EXPECT_EQ(entry->enumFromVCType, 1u);
    EXPECT_EQ(entry->strPageName, "店铺:小店");
    EXPECT_EQ(entry->strBbcShopId, "88");
    EXPECT_EQ(entry->viewController.lock(), screen);
}

}
