#include "src/account/TLFUserInfo.h"

#include "src/account/TLFBaseUserInfo.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class TLFUserInfoTest : public testing::Test {
protected:
    void SetUp() override
    {
        TLFUserInfo::resetForTesting();
        user = TLFUserInfo::shared();
        user->initInfo();
        observer = std::make_shared<NSObject>();
        NSNotificationCenter::defaultCenter().addObserver(
            observer, TLFUserInfo::savedNotification, nullptr, [this](const NSNotification& notification) {
                posts.push_back(notification.object == user ? user->points : "another object");
                postedOnMainThread = postedOnMainThread && NSRunLoop::isMainThread();
            });
    }
    void TearDown() override
    {
        NSNotificationCenter::defaultCenter().removeObserver(observer.get());
        TLFUserInfo::resetForTesting();
    }

    Ref<TLFUserInfo> user;
    Ref<NSObject> observer;
    // The points balance each post found.
    std::vector<std::string> posts;
    bool postedOnMainThread { true };
};

TEST_F(TLFUserInfoTest, MergeReplacesOnlyWhatTheReplyHoldsAndPostsEachTime)
{
    user->SetUserValue(Json { { "points", "120" }, { "loginName", "buyer01" }, { "gradeName", "金卡" } });
    struct Case {
        const char* name;
        Json reply;
        const char* points;
        const char* gradeName;
    };
    const Case cases[] = {
        { "missing key keeps the value", Json { { "loginName", "buyer01" } }, "120", "金卡" },
        { "null keeps the value", Json { { "points", nullptr }, { "gradeName", nullptr } }, "120", "金卡" },
        { "a number becomes its text", Json { { "points", 300 } }, "300", "金卡" },
        { "unknown keys change nothing", Json { { "pointz", "1" }, { "isLogined", true } }, "300", "金卡" },
        { "no dictionary changes nothing", Json::array({ "points" }), "300", "金卡" },
        { "a text replaces the value", Json { { "gradeName", "银卡" } }, "300", "银卡" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto postsBefore = posts.size();
        user->SetUserValue(row.reply);
        EXPECT_EQ(user->points, row.points);
        EXPECT_EQ(user->gradeName, row.gradeName);
        EXPECT_EQ(posts.size(), postsBefore + 1);
    }
    EXPECT_EQ(user->loginName, "buyer01");
    EXPECT_FALSE(user->baseInfo->isLogined) << "no reply writes the login flags";
}

TEST_F(TLFUserInfoTest, RepliesNeverWriteTheFlagsOrTheAppsOwnFields)
{
    user->isYanZhengShouJi = 1;
    user->SetUserValue(Json { { "baseInfo", { { "isLogined", true } } }, { "isYanZhengShouJi", -1 },
        { "isAppearLoginView", true }, { "strLastErrorName", "x" } });
    EXPECT_EQ(user->baseInfo, TLFBaseUserInfo::shared());
    EXPECT_FALSE(user->baseInfo->isLogined);
    EXPECT_EQ(user->isYanZhengShouJi, 1);
    EXPECT_FALSE(user->isAppearLoginView);
    EXPECT_EQ(user->strLastErrorName, "");
}

TEST_F(TLFUserInfoTest, MergeFromAnotherThreadIsAppliedWholeOnTheMainThread)
{
    std::atomic<bool> isSent { false };
    DispatchQueue::global()->async([this, &isSent] {
        user->SetUserValue(Json { { "points", "88" }, { "memberIcon", "http://p/a.png" } });
        user->setUserStatusWhenLoginSuccess();
        isSent = true;
    });
    // Only the main loop applies it: nothing has changed while it has not turned.
    while (!isSent)
        std::this_thread::yield();
    EXPECT_EQ(user->points, "");
    EXPECT_FALSE(user->baseInfo->isLogined);

    ASSERT_TRUE(TestSupport::runUntil([&] { return user->baseInfo->isLogined; }));
    EXPECT_EQ(user->points, "88");
    EXPECT_EQ(user->memberIcon, "http://p/a.png");
    EXPECT_EQ(posts, (std::vector<std::string> { "88" }));
    EXPECT_TRUE(postedOnMainThread);
}

TEST_F(TLFUserInfoTest, LoginSuccessAndLogout)
{
    user->baseInfo->isAutoLogin = true;
    user->baseInfo->isQuickLogin = true;
    user->setUserStatusWhenLoginSuccess();
    EXPECT_TRUE(user->baseInfo->isLogined);
    EXPECT_FALSE(user->baseInfo->isAutoLogin);
    EXPECT_TRUE(user->baseInfo->isQuickLogin) << "each login path sets it itself";

    user->SetUserValue(Json { { "profileID", "p1" }, { "points", "5" }, { "waitConfirmOrderNum", "2" },
        { "gradeImgUrl", "g.png" }, { "consumeAmount", "9.90" }, { "yearShopingDays", "3" },
        { "upgradeShopingDays", "4" }, { "isBirthdaySetupFinally", "Y" }, { "favoritesShopsNum", "7" } });
    user->strLastErrorName = "buyer01";
    user->isNeedCaptchaAfter3rdLoginFaild = true;
    EXPECT_TRUE(user->isHaveValue());

    user->setUserStatusWhenLogOut();
    EXPECT_FALSE(user->baseInfo->isLogined);
    EXPECT_FALSE(user->baseInfo->isQuickLogin);
    EXPECT_FALSE(user->baseInfo->isAutoLogin);
    EXPECT_EQ(user->profileID, "");
    EXPECT_EQ(user->points, "");
    EXPECT_EQ(user->waitConfirmOrderNum, "");
    EXPECT_EQ(user->favoritesShopsNum, "");
    EXPECT_FALSE(user->isHaveValue());
    // What survives a logout.
    EXPECT_EQ(user->gradeImgUrl, "g.png");
    EXPECT_EQ(user->consumeAmount, "9.90");
    EXPECT_EQ(user->yearShopingDays, "3");
    EXPECT_EQ(user->upgradeShopingDays, "4");
    EXPECT_EQ(user->isBirthdaySetupFinally, "Y");
    EXPECT_EQ(user->strLastErrorName, "buyer01");
    EXPECT_TRUE(user->isNeedCaptchaAfter3rdLoginFaild);

    user->baseInfo->isLogined = true;
    user->setUserStatusWhenLoginSessionTimeOut();
    EXPECT_FALSE(user->baseInfo->isLogined);
}

TEST_F(TLFUserInfoTest, ShownName)
{
    struct Case {
        const char* name;
        Json reply;
        bool isQuickLogin;
        bool isLogined;
        const char* shown;
    };
    const Case cases[] = {
        { "login name alone", Json { { "loginName", "buyer01" } }, false, true, "buyer01" },
        { "reply nickname first", Json { { "loginName", "buyer01" }, { "nikeName", "小张" } }, false, true, "小张" },
        { "chosen nickname before all", Json { { "userNikeName", "张先生" }, { "nikeName", "小张" } }, false, true,
            "张先生" },
        { "nothing at all", Json::object(), false, false, "" },
        { "outside account", Json { { "loginName", "wx-abcdef" } }, true, true, "wx***def" },
        { "outside account, short second part", Json { { "loginName", "qq-ab" } }, true, true, "qq***ab" },
        { "outside account, one character", Json { { "loginName", "qq-a" } }, true, true, "qq***a" },
        { "two hyphens stay", Json { { "loginName", "a-b-c" } }, true, true, "a-b-c" },
        { "hyphen without quick login stays", Json { { "loginName", "wx-abcdef" } }, false, true, "wx-abcdef" },
        { "Chinese characters count one each", Json { { "loginName", "wx-张三李四" } }, true, true, "wx***三李四" },
        { "store member's mobile masked over a nickname",
            Json { { "userNikeName", "小张" }, { "isStoreMember", "Y" }, { "mobile", "13912345678" } }, false, true,
            "139****5678" },
        { "ten-digit mobile keeps the nickname",
            Json { { "userNikeName", "小张" }, { "isStoreMember", "Y" }, { "mobile", "1391234567" } }, false, true,
            "小张" },
        { "not a store member",
            Json { { "userNikeName", "小张" }, { "isStoreMember", "N" }, { "mobile", "13912345678" } }, false, true,
            "小张" },
        { "logged out store member",
            Json { { "userNikeName", "小张" }, { "isStoreMember", "Y" }, { "mobile", "13912345678" } }, false, false,
            "小张" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        TLFUserInfo::resetForTesting();
        auto fresh = TLFUserInfo::shared();
        fresh->SetUserValue(row.reply);
        fresh->baseInfo->isQuickLogin = row.isQuickLogin;
        fresh->baseInfo->isLogined = row.isLogined;
        EXPECT_EQ(fresh->strShowName(), row.shown);
    }
}

TEST_F(TLFUserInfoTest, WebDictionaryBeforeAnyLogin)
{
    auto dictionary = user->getUserInfoDict();
    ASSERT_TRUE(dictionary.is_object());
    EXPECT_EQ(dictionary.size(), 50u);
    EXPECT_EQ(dictionary["isLogined"], false);
    EXPECT_EQ(dictionary["isAutoLogin"], false);
    EXPECT_EQ(dictionary["isQuickLogin"], false);
    for (auto& [key, value] : dictionary.items()) {
        if (key == "isLogined" || key == "isAutoLogin" || key == "isQuickLogin")
            continue;
        SCOPED_TRACE(key);
        EXPECT_EQ(value, "");
    }
    for (auto* absent : { "profileID", "waitConfirmOrderNum", "strShowName", "isYanZhengShouJi", "isAppearLoginView" })
        EXPECT_FALSE(dictionary.contains(absent)) << absent;
}

TEST_F(TLFUserInfoTest, WebDictionaryAfterALogin)
{
    user->SetUserValue(Json { { "profileID", "p1" }, { "points", 42 }, { "favoritesShopsNum", "7" } });
    user->setUserStatusWhenLoginSuccess();
    auto dictionary = user->getUserInfoDict();
    EXPECT_EQ(dictionary["isLogined"], true);
    EXPECT_EQ(dictionary["profileId"], "p1");
    EXPECT_EQ(dictionary["points"], "42");
    EXPECT_EQ(dictionary["favoritesShopsNum"], "7");
}

TEST_F(TLFUserInfoTest, LayersBelowReachTheUserByName)
{
    user->SetUserValue(Json { { "loginName", "buyer01" } });
    auto answer = ClassRegistry::shared().perform("TLFUserInfo", "loginName", {});
    ASSERT_TRUE(answer.json());
    EXPECT_EQ(*answer.json(), "buyer01");
    auto flags = TLFUserInfo::shared()->valueForKey("baseInfo").object();
    ASSERT_TRUE(flags);
    flags->setValueForKey("isLogined", Value(true));
    EXPECT_TRUE(TLFBaseUserInfo::shared()->isLogined);

    user->setUserStatusWhenLogOut();
    EXPECT_TRUE(ClassRegistry::shared().perform("TLFUserInfo", "loginName", {}).isNothing());
}

}
