#include "tests/product/GoodsSummaryTestSupport.h"

#include "src/product/TLPuTongGoodXinXiVC.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

#include <string>

namespace {

class TLPuTongGoodXinXiVCTest : public GoodsSummaryTest {
protected:
    // Pushes the screen as the rush-buy and group-buy goods pages do.
    Ref<TLPuTongGoodXinXiVC> open(
        Json goods, const std::string& tuanGou = "", const std::string& picture = "", const std::string& yuYue = "")
    {
        auto opener = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(opener);
        window()->setRootViewController(navigation);
        window()->layoutIfNeeded();
        auto screen = std::make_shared<TLPuTongGoodXinXiVC>();
        screen->dataDict = std::move(goods);
        screen->goodsNo = "P1011";
        screen->curSkuId = "1011001";
        screen->strIsTuanGou = tuanGou;
        screen->strImagUrl = picture;
        screen->strIsYuYuePrice = yuYue;
        navigation->pushViewController(screen, true);
        let(1);
        return screen;
    }
    bool built(const Ref<TLPuTongGoodXinXiVC>& screen)
    {
        return TestSupport::runUntil([&] {
            let(0.1);
            window()->layoutIfNeeded();
            return screen->curWebView() != nullptr;
        }) && shown(screen->curWebView());
    }

    Ref<UINavigationController> navigation;
};

TEST_F(TLPuTongGoodXinXiVCTest, ThePriceFollowsTheOpener)
{
    reply(summaryPath, goodReply("1"));
    const Json goods = { { "skuName", "65英寸4K智能电视" }, { "skuPriceDesc", "￥4999.00" },
        { "skuGrouponPriceDesc", "￥4599.00" } };
    struct Case {
        const char* yuYue;
        const char* tuanGou;
        const char* price;
    };
    const Case cases[] = { { "", "", "￥4999.00" }, { "", "团购", "￥4599.00" }, { "非预约", "团购", "￥4999.00" },
        { "预约价￥4399", "团购", "预约价￥4399" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.yuYue) + "/" + row.tuanGou);
        auto screen = open(goods, row.tuanGou, "", row.yuYue);
        ASSERT_TRUE(built(screen));
        EXPECT_EQ(screen->goodJiaGe, row.price);
        EXPECT_TRUE(UIDriver::findByText(screen->_tableView, row.price));
        EXPECT_TRUE(UIDriver::findByText(screen->_tableView, "65英寸4K智能电视"));
    }
}

TEST_F(TLPuTongGoodXinXiVCTest, ThePictureFallsBackToTheThumbnail)
{
    reply(summaryPath, goodReply("1"));
    struct Case {
        Json goods;
        const char* picture;
        const char* expected;
    };
    const Case cases[] = { { { { "skuThumbImgUrl", "http://img.test/thumb.png" } }, "", "http://img.test/thumb.png" },
        { { { "skuThumbImgUrl", "http://img.test/thumb.png" } }, "http://img.test/big.png", "http://img.test/big.png" },
        { Json::object(), "", "" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        auto screen = open(row.goods, "", row.picture);
        EXPECT_EQ(screen->goodPicUrl, row.expected);
    }
}

TEST_F(TLPuTongGoodXinXiVCTest, RowsAreBuiltOnceAndThereIsNoBackToTop)
{
    DeviceProfile::shared().screenWidth = 375;
    reply(summaryPath, goodReply("1"));
    auto screen = open({ { "skuName", "电视" }, { "skuPriceDesc", "￥4999.00" } });
    ASSERT_TRUE(built(screen));
    EXPECT_EQ(lastBody(), Json({ { "goodsNo", "P1011" }, { "skuID", "1011001" } }));
    EXPECT_TRUE(UIDriver::findByText(screen->view(), "商品信息"));
    EXPECT_EQ(screen->_tableView->frame(), CGRectMake(0, 64, 375, ControlStyle::screenHeight() - 64));
    EXPECT_EQ(screen->_tableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 4)).size.height,
        ControlStyle::screenHeight() - 64);
    EXPECT_EQ(screen->curWebView()->frame().size.height, ControlStyle::screenHeight() - 64 - 40);
    EXPECT_EQ(screen->typeBtnWidth(), 93) << "the integer part of a quarter";
    EXPECT_FALSE(screen->superUpToTopBtn);

    ASSERT_TRUE(UIDriver::tapText(screen->_tableView, "规格参数").ok());
    auto parameters = screen->curWebView();
    ASSERT_TRUE(shown(parameters));
    auto introduction = screen->webViewAt(0);
    screen->_tableView->reloadData();
    window()->layoutIfNeeded();
    EXPECT_EQ(screen->webViewAt(0), introduction);
    EXPECT_EQ(screen->curWebView(), parameters) << "the rows keep what they were built with";
    EXPECT_EQ(introduction->superview(), parameters->superview());

    // The table pins and frees as on the goods page's details, by a finger: the table dragged up pins at the
    // tabs, and the short page, which fits its view, dragged down brings the header back.
    double top = screen->_tableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 2)).origin.y;
    ASSERT_LT(parameters->scrollView()->contentSize().height, parameters->scrollView()->bounds().size.height);
    ASSERT_TRUE(UIDriver::drag(screen->_tableView, CGPointMake(0, -(top + 40))).ok());
    let(1);
    EXPECT_EQ(screen->_tableView->contentOffset().y, top);
    EXPECT_FALSE(screen->_tableView->scrollEnabled);
    ASSERT_TRUE(UIDriver::drag(parameters->scrollView(), CGPointMake(0, 40)).ok());
    let(1);
    EXPECT_EQ(screen->_tableView->contentOffset().y, 0);
    EXPECT_TRUE(screen->_tableView->scrollEnabled);

    ASSERT_TRUE(UIDriver::tap(screen->superNavBarView->btnLeft()).ok());
    let(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(TLPuTongGoodXinXiVCTest, AFailedRequestShowsTheIndicatorTheToastAndThePlaceholder)
{
    backEnd.route("POST", std::string("/mobile") + summaryPath,
        FakeReply { .body = R"({"isSuccess":"N","failReason":"商品信息暂缺"})", .delayMilliseconds = 300 });
    auto screen = open({ { "skuName", "电视" } });
    ASSERT_TRUE(arrivals(1));
    EXPECT_TRUE(UIDriver::findByClass(screen->view(), "MBProgressHUD"));
    ASSERT_TRUE(built(screen));
    let();
    auto texts = toasts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "商品信息暂缺"), texts.end());
    EXPECT_EQ(textOf(screen->curWebView()), placeholder);
}

}
