// The delivery walk of the run against the demo store: the screens opened by name as the fill order opens them.

#include "tests/demo/DemoStoreRun.h"

#include "src/checkout/options/TLFPeiSongFangShiVC.h"
#include "src/checkout/options/TLFShopCartQueryRequest.h"
#include "src/checkout/options/TLPeiSongFangShiShangPinListVC.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace {

// Hands the application the fixture's window, so code that asks the delegate for its window
// reaches the one under test.
class DeliveryWalkAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// Puts a plain screen at the root of a navigation stack in the place of the fill order. The
// delivery screen is pushed on top of it, so a test can tell that the delivery has closed when
// fillOrder is the top screen again.
class DeliveryDemoWalkTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        fillOrder = std::make_shared<SBViewController>();
        navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(fillOrder);
        window = std::make_shared<UIWindow>();
        window->initWithFrame(CGRectMake(0, 0, 320, 568));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        appDelegate = std::make_shared<DeliveryWalkAppDelegate>();
        appDelegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(appDelegate);
    }

    void TearDown() override
    {
        UIApplication::sharedApplication()->resetForTesting();
        DemoStoreRunTest::TearDown();
    }

    // Creates the screen by class name, sets its business type before the push, and waits until
    // dictResult_ has become an object, which means the reply has been read. The second layout
    // lets the table show that reply. A wait that runs out is recorded as a failure, but the
    // screen is returned all the same.
    Ref<TLFPeiSongFangShiVC> openDelivery()
    {
        auto screen = dynamicCast<TLFPeiSongFangShiVC>(ClassRegistry::shared().create("TLFPeiSongFangShiVC"));
        screen->setBusinessType(1);
        navigation->pushViewController(screen, false);
        window->layoutIfNeeded();
        EXPECT_TRUE(TestSupport::runUntil([&] { return screen->dictResult_.is_object(); }, 5));
        window->layoutIfNeeded();
        return screen;
    }

    // Every text the screen shows while its table is scrolled from top to bottom.
    std::set<std::string> textsOf(TLFPeiSongFangShiVC& screen)
    {
        // A set, because the 200-point steps overlap and the same row can be read more than once.
        // With 900 points of content in a 500-point table, bottom is 400 and the stops are 0, 200
        // and 400.
        std::set<std::string> texts;
        auto& table = screen.sbTableView;
        for (double offset = 0;; offset += 200) {
            // Measured anew at each stop, in case the content height changes while scrolling. The
            // lower bound of zero covers content shorter than the table, which is then read once.
            auto bottom = std::max(0.0, table->contentSize().height - table->frame().size.height);
            UIDriver::scrollTo(table, CGPointMake(0, std::min(offset, bottom)));
            for (auto& text : UIDriver::visibleTexts(window))
                texts.insert(text);
            // Tested after the texts are read, so the bottom stop is included before the loop
            // ends.
            if (offset >= bottom)
                break;
        }
        // Leaves the table at the top, so a caller that wants a lower row has to scroll to it
        // again.
        UIDriver::scrollTo(table, CGPointMake(0, 0));
        return texts;
    }

    bool shows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }

    Ref<SBViewController> fillOrder;
    Ref<SBNavigationController> navigation;
    Ref<UIWindow> window;
    Ref<DeliveryWalkAppDelegate> appDelegate;
};

TEST_F(DeliveryDemoWalkTest, ChoosingPickUpAStoreAndARemarkAndSeeingTheGoods)
{
    ASSERT_TRUE(logIn());
    // The delivery serves the checkout's own goods: the store's own shop's pieces and first goods.
    auto checkout = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", Json::object());
    // The expected piece count is summed from the checkout's own reply instead of being fixed
    // here. Goods with counts 2 and 1, for example, would give "3件商品" in the header text; a
    // missing count adds 0.
    const auto& ownGoods = checkout["shopCartInfoList"][0]["shopGoodsList"];
    long long ownPieces = 0;
    for (const auto& goods : ownGoods)
        ownPieces += goods.value("goodsCount", 0LL);
    auto screen = openDelivery();
    auto texts = textsOf(*screen);
    for (auto expected : { std::string("选择配送方式"), std::string("配送时间"), std::string("送货前电话确认"),
             "由 ［途洛自营］ 配送" + std::to_string(ownPieces) + "件商品", std::string("途洛快递 免运费"),
             std::string("商家配送 ¥12.5") })
        EXPECT_TRUE(texts.count(expected)) << expected;

    auto& table = screen->sbTableView;
    // Brings section 3 to the top of the table, so that the pick-up method is on screen before its
    // text is tapped.
    UIDriver::scrollTo(
        table, CGPointMake(0, table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 3)).origin.y));
    ASSERT_TRUE(UIDriver::tapText(window, "门店自提"));
    texts = textsOf(*screen);
    // The marketplace shop still sends its goods (free), so their delivery time stays.
    EXPECT_TRUE(texts.count("配送时间"));
    EXPECT_TRUE(texts.count("请选择门店"));

    // textsOf has scrolled back to the top, so section 3 must be brought into view and laid out
    // before the store button can be found by its tag.
    UIDriver::scrollTo(
        table, CGPointMake(0, table->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 3)).origin.y));
    window->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(window, TLFPeiSongFangShiVC::storeButtonTagBase)));
    EXPECT_TRUE(shows("选择自提门店"));
    // Row 1 is the second store; the same index is looked up in tuloStoreList once the delivery is
    // opened again.
    ASSERT_TRUE(UIDriver::selectRow(screen->xuanZeZiTiMenDian_TV, NSIndexPath::indexPathForRow(1, 0)));
    // The sheet slides away on the platform clock.
    Clock::advance(1);
    EXPECT_FALSE(shows("选择自提门店"));
    texts = textsOf(*screen);
    EXPECT_TRUE(texts.count("途洛中关村店"));
    EXPECT_TRUE(texts.count("修改"));

    UIDriver::scrollTo(table, CGPointMake(0, table->contentSize().height - table->frame().size.height));
    window->layoutIfNeeded();
    auto field = UIDriver::findByClass(window, "TLBTextField");
    ASSERT_TRUE(field);
    // Sixteen characters, one more than the 15 allowed, so confirming must show the message and
    // leave the delivery screen on top.
    ASSERT_TRUE(UIDriver::typeText(field, "一二三四五六七八九十一二三四五六"));
    ASSERT_TRUE(UIDriver::pressReturn(field));
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    EXPECT_TRUE(TestSupport::runUntil([&] { return shows("订单备注不能超过15个字"); }, 3));
    EXPECT_EQ(navigation->topViewController(), screen);

    // Deletes as many characters as were typed, so the field is empty and the new remark has only
    // its own three.
    ASSERT_TRUE(UIDriver::deleteBackward(field, 16));
    ASSERT_TRUE(UIDriver::typeText(field, "放门口"));
    ASSERT_TRUE(UIDriver::pressReturn(field));
    ASSERT_TRUE(UIDriver::tapText(window, "确定"));
    EXPECT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() == fillOrder; }, 5));

    // The fill order, shown again, finds the choice kept by the store.
    auto again = openDelivery();
    // This is a newly created screen, so the selection can only have come back in the store's
    // reply. Group 0 is the own shop, method 1 is pick-up, and store 1 is the row chosen above.
    auto& own = again->dictResult_["shopCartDeliverInfoList"][0]["shippingMethodArray"][1];
    EXPECT_EQ(own["selected"], "Y");
    EXPECT_EQ(own["tuloStoreList"][1]["selected"], "Y");
    EXPECT_EQ(again->dictResult_["comments"], "放门口");
    navigation->popToRootViewControllerAnimated(false);

    // "共2件": the goods list of the checkout.
    bool answered = false;
    // The block only signals that the reply has come; the list itself is then taken from the
    // request object.
    auto query = TLFShopCartQueryRequest::getRequestWithBlock([&] { answered = true; });
    ASSERT_TRUE(TestSupport::runUntil([&] { return answered; }, 5));
    auto list
        = dynamicCast<TLPeiSongFangShiShangPinListVC>(ClassRegistry::shared().create("TLPeiSongFangShiShangPinListVC"));
    // Given before the push, so the goods are there when the screen is first laid out.
    list->shopCartInfoList = query->maryShopCartInfoList;
    navigation->pushViewController(list, false);
    window->layoutIfNeeded();
    auto shown = UIDriver::visibleTexts(window);
    // originalPrice has to be text in the reply: value() with a text default throws on a number.
    // Only the first goods are compared, since the list is read without scrolling.
    auto firstPrice = "¥" + ownGoods[0].value("originalPrice", "");
    auto firstCount = "x" + std::to_string(ownGoods[0].value("goodsCount", 0LL));
    for (auto expected : { std::string("商品清单"), std::string("途洛自营"), firstPrice, firstCount })
        EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
}

}
