/*
 * Checks the channel that shows good shops and favourite shops side by side, with a login asked
 * for before the favourites. The fixture serves both pages from the fake back end and pushes the
 * channel, so each test begins with one load of the good shops already counted. Tests tap
 * segments, run the login sheet's blocks by hand, and judge the outcome by page loads, scroll
 * offset and the share button.
 */
#include "tests/shops/ShopTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/hybrid/web/TLFMerchantWebVC.h"
#include "src/shops/TLFMerchantListVC.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/ui/UIScrollView.h"

namespace {

class MerchantListTest : public ShopScreenTest {
protected:
    void SetUp() override
    {
        ShopScreenTest::SetUp();
        TLFBaseUserInfo::resetForTesting();
        // Set before the channel exists, so that page addresses built from this host lead to the
        // fake back end.
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.wap.production", backEnd.baseURL());
        for (auto path : { "/shop_list.html", "/shop_collect.html" })
            backEnd.route("GET", path,
                FakeReply { .contentType = "text/html", .body = "<html><title>店铺</title><body></body></html>" });
        channel = std::make_shared<TLFMerchantListVC>();
        channel->initWithMerchantListURL(backEnd.baseURL() + "/shop_list.html");
        push(channel);
        awaitLoads("/shop_list.html", 1);
    }
    void TearDown() override
    {
        // The channel is let go before the base class takes down the window and the server.
        channel.reset();
        TLFBaseUserInfo::resetForTesting();
        ShopScreenTest::TearDown();
    }

    size_t loads(const std::string& path) const
    {
        size_t count = 0;
        for (const auto& request : backEnd.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    void awaitLoads(const std::string& path, size_t count)
    {
        // The count is a total since SetUp, not an increase: the first reload of the good shops is
        // number 2.
        NSRunLoop::mainRunLoop().runUntil([&] { return loads(path) >= count; }, 5);
        drain();
    }
    void tapSegment(long index)
    {
        auto button = std::dynamic_pointer_cast<UIControl>(
            channel->segmentedControl->viewWithTag(TLCSegmentedControl::segmentTagBase + index));
        ASSERT_TRUE(button);
        channel->segmentedControl->btnClicked(*button);
        drain();
    }
    Ref<TLFLoginVC> loginSheet() const
    {
        // Gives null unless the channel has presented a navigation controller whose first screen
        // is the login.
        auto presented = std::dynamic_pointer_cast<UINavigationController>(channel->presentedViewController());
        return presented ? std::dynamic_pointer_cast<TLFLoginVC>(presented->viewControllers().front()) : nullptr;
    }

    Ref<TLFMerchantListVC> channel;
};

TEST_F(MerchantListTest, ACancelledLoginLeavesTheGoodShops)
{
    tapSegment(1);
    auto sheet = loginSheet();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->loginFailedBlock);
    // Cancelling has to undo the tap completely: segment, scroll offset and share button return to
    // the good shops, and the favourites page is not requested.
    sheet->loginFailedBlock();
    EXPECT_EQ(channel->segmentedControl->currentSelectIndex(), 0);
    EXPECT_EQ(channel->scrlvMain_->contentOffset().x, 0);
    EXPECT_FALSE(channel->btnShare->isHidden());
    EXPECT_EQ(loads("/shop_collect.html"), 0u);
}

TEST_F(MerchantListTest, ALoginShowsTheFavouritesAndReloadsTheGoodShopsOnce)
{
    tapSegment(1);
    auto sheet = loginSheet();
    ASSERT_TRUE(sheet && sheet->loginSuccessBlock);
    // The login state is set before the block runs, so the block finds a user who is logged in.
    TLFBaseUserInfo::shared()->isLogined = true;
    sheet->loginSuccessBlock();
    awaitLoads("/shop_collect.html", 1);
    awaitLoads("/shop_list.html", 2);
    EXPECT_EQ(loads("/shop_list.html"), 2u);
    EXPECT_EQ(channel->scrlvMain_->contentOffset().x, channel->scrlvMain_->frame().size.width);
    EXPECT_TRUE(channel->btnShare->isHidden());
}

TEST_F(MerchantListTest, FavouritesReloadOnlyAfterComingBackFromTheGoodShops)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    tapSegment(1);
    awaitLoads("/shop_collect.html", 1);
    // A tap on the segment already shown loads nothing; the favourites load again once the good
    // shops have been visited in between, giving counts of 1, 1 and 2.
    tapSegment(1);
    drain();
    EXPECT_EQ(loads("/shop_collect.html"), 1u);
    tapSegment(0);
    EXPECT_FALSE(channel->btnShare->isHidden());
    tapSegment(1);
    awaitLoads("/shop_collect.html", 2);
    EXPECT_EQ(loads("/shop_collect.html"), 2u);
    EXPECT_TRUE(channel->btnShare->isHidden());
}

TEST_F(MerchantListTest, SharesTheChannel)
{
    auto link = backEnd.baseURL() + "/shop_list.html";
    EXPECT_EQ(channel->shareBody(),
        (Json { { "title", "途洛在线精品好店频道" }, { "goodName", "途洛在线精品好店频道" },
            { "placeHolder", "我在 @途洛在线 发现精品好店，速来围观！" + link }, { "shareUrl", link } }));
}

}
