#include "platform/kits/BMKMapManager.h"
#include "platform/kits/BaiDuAppSearch.h"
#include "platform/kits/IFlySpeechUtility.h"

#include "platform/core/NSRunLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingMapDelegate : public BMKGeneralDelegate {
public:
    void onGetNetworkState(int error) override { heard.push_back("network " + std::to_string(error)); }
    void onGetPermissionState(int error) override { heard.push_back("permission " + std::to_string(error)); }
    std::vector<std::string> heard;
};

TEST(BaiDuAppSearch, RecordsStartsAndURLsInOrder)
{
    auto kit = BaiDuAppSearch::sharedInstance();
    kit->onAppStart();
    kit->parseRequest("tuloeshop://goods?id=1");
    kit->onAppStart();
    EXPECT_EQ(
        kit->calls(), (std::vector<std::string> { "onAppStart", "parseRequest:tuloeshop://goods?id=1", "onAppStart" }));
}

TEST(BMKMapManager, StartsWithAKeyAndAnswersTheChecksOnTheNextTurn)
{
    auto manager = std::make_shared<BMKMapManager>();
    auto delegate = std::make_shared<RecordingMapDelegate>();
    EXPECT_FALSE(manager->start("", delegate));
    EXPECT_FALSE(manager->isStarted());

    manager->scriptedPermissionState = -300;
    EXPECT_TRUE(manager->start("map-key", delegate));
    EXPECT_TRUE(manager->isStartedWithKey("map-key"));
    EXPECT_FALSE(manager->isStartedWithKey("other"));
    EXPECT_EQ(manager->startCount(), 1);
    EXPECT_TRUE(delegate->heard.empty());
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(delegate->heard, (std::vector<std::string> { "network 0", "permission -300" }));
}

TEST(BMKMapManager, ADelegateThatHasGoneHearsNothing)
{
    auto manager = std::make_shared<BMKMapManager>();
    auto delegate = std::make_shared<RecordingMapDelegate>();
    WeakRef<RecordingMapDelegate> weakDelegate = delegate;
    manager->start("map-key", delegate);
    delegate.reset();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(weakDelegate.expired());
}

TEST(IFlySpeechUtility, KeepsTheLatestUtilityAndReadsItsParameters)
{
    EXPECT_EQ(IFlySpeechUtility::getUtility(), nullptr);
    EXPECT_EQ(IFlySpeechUtility::createUtility(""), nullptr);
    auto utility = IFlySpeechUtility::createUtility("appid=0a1b2c3d,timeout=20000");
    ASSERT_TRUE(utility);
    EXPECT_EQ(IFlySpeechUtility::getUtility(), utility);
    EXPECT_EQ(utility->parameterForKey("appid"), "0a1b2c3d");
    EXPECT_EQ(utility->parameterForKey("timeout"), "20000");
    EXPECT_EQ(utility->parameterForKey("engine"), std::nullopt);
}

}
