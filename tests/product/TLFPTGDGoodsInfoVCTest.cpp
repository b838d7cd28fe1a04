#include "tests/product/GoodsSummaryTestSupport.h"

#include "src/hybrid/web/TLWebViewController.h"
#include "src/product/TLFPTGDGoodsInfoVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextView.h"

#include <string>
#include <vector>

namespace {

class TLFPTGDGoodsInfoVCTest : public GoodsSummaryTest {
protected:
    // The details page as the goods page holds it: in a navigation controller, its view in the second page of the
    // paged scroll view (here straight below the navigation bar), the inputs set after an inventory reply.
    Ref<TLFPTGDGoodsInfoVC> makePage(const std::string& name = "纯棉休闲T恤", const std::string& price = "￥99.00",
        const std::string& promotion = "")
    {
        auto page = std::make_shared<TLFPTGDGoodsInfoVC>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(page);
        window()->setRootViewController(navigation);
        window()->layoutIfNeeded();
        page->view()->setFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 117));
        page->goodsNo = "P1001";
        page->curSkuId = "1001001";
        page->goodMingChengStr = name;
        page->goodJiaGe = price;
        page->goodPicUrl = "http://img.test/1.png";
        page->goodCuXiaoYu = promotion;
        return page;
    }
    // Sends the request and waits until its reply shows.
    void load(const Ref<TLFPTGDGoodsInfoVC>& page)
    {
        auto before = page->curWebView();
        auto count = backEnd.requestCount();
        page->post_productSummaryInfo_URL();
        ASSERT_TRUE(arrivals(count + 1));
        ASSERT_TRUE(TestSupport::runUntil([&] {
            window()->layoutIfNeeded();
            return page->curWebView() && page->curWebView() != before;
        }));
        ASSERT_TRUE(shown(page->curWebView()));
    }
    double rowHeight(const Ref<TLFPTGDGoodsInfoVC>& page, long section)
    {
        return page->tabvMain_->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, section)).size.height;
    }
    // Taps a tab and waits for its text.
    void choose(const Ref<TLFPTGDGoodsInfoVC>& page, const char* tab)
    {
        ASSERT_TRUE(UIDriver::tapText(page->tabvMain_, tab).ok());
        ASSERT_TRUE(shown(page->curWebView()));
    }

    Ref<UINavigationController> navigation;
};

TEST_F(TLFPTGDGoodsInfoVCTest, SendsTheGoodsQuietlyAndOnlyTheLatestReplyApplies)
{
    backEnd.route("POST", std::string("/mobile") + summaryPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        bool isOld = body.value("goodsNo", "") == "OLD";
        return FakeReply { .body = goodReply(isOld ? "旧" : "新"), .delayMilliseconds = isOld ? 400 : 0 };
    });
    auto page = makePage();
    page->view();
    EXPECT_EQ(page->adHeight, -1);
    EXPECT_FALSE(page->tabvMain_) << "nothing before the first reply";
    page->goodsNo = "OLD";
    page->curSkuId = std::nullopt;
    page->post_productSummaryInfo_URL();
    ASSERT_TRUE(arrivals(1));
    EXPECT_EQ(lastBody(), Json({ { "goodsNo", "OLD" } }));
    EXPECT_FALSE(UIDriver::findByClass(window(), "MBProgressHUD")) << "no indicator";
    page->goodsNo = "P1001";
    page->curSkuId = "1001001";
    load(page);
    EXPECT_EQ(lastBody(), Json({ { "goodsNo", "P1001" }, { "skuID", "1001001" } }));
    ASSERT_TRUE(TestSupport::waitForQuietNetwork(0.6));
    let(1);
    window()->layoutIfNeeded();
    EXPECT_NE(textOf(page->curWebView()).find("介绍新"), std::string::npos) << "the slower, older reply is dropped";
    EXPECT_EQ(page->dataDictDetail.value("specifications", ""), "<p>规格新</p>");
}

TEST_F(TLFPTGDGoodsInfoVCTest, AFailureShowsWhatIsHeldOrThePlaceholderWithoutAToast)
{
    backEnd.route("POST", std::string("/mobile") + summaryPath, FakeReply { .status = 500 });
    auto page = makePage();
    load(page);
    for (const char* tab : { "规格参数", "包装清单", "售后服务", "商品介绍" }) {
        SCOPED_TRACE(tab);
        choose(page, tab);
        EXPECT_EQ(textOf(page->curWebView()), placeholder);
    }
    let(1);
    EXPECT_TRUE(UIDriver::findAllByClass(window(), "MBProgressHUD").empty());

    reply(summaryPath, goodReply("1"));
    load(page);
    reply(summaryPath, R"({"isSuccess":"N","failReason":"稍后再试","goodsDesc":"<p>不该显示</p>"})");
    load(page);
    let(2);
    auto texts = toasts();
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "稍后再试"), texts.end()) << "no toast";
    EXPECT_NE(textOf(page->curWebView()).find("介绍1"), std::string::npos) << "the reply held stays";
    choose(page, "售后服务");
    EXPECT_EQ(textOf(page->curWebView()), "<p>售后1</p>");
}

TEST_F(TLFPTGDGoodsInfoVCTest, TheHeaderFollowsTheNameLinesAndThePrice)
{
    reply(summaryPath, goodReply("1"));
    struct Case {
        double width;
        long lines;
        const char* price;
        double nameHeight;
        double rowHeight;
    };
    // Arial 12 ideographs are 12 points wide; the text is as wide as the integer part of W − 120. A one-line price
    // in Arial 16 is 19 points high.
    const Case cases[] = {
        { 320, 1, "", 40, 60 + 28 },
        { 320, 2, "￥99.00", 40, 60 + 29 },
        { 375, 4, "￥99.00", 80, 100 + 29 },
        { 375, 5, "", 80, 100 + 28 },
        { 414, 3, "￥1299.00", 60, 80 + 29 },
        { 414, 7, "￥1299.00", 80, 100 + 29 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.width) + " " + std::to_string(row.lines));
        DeviceProfile::shared().screenWidth = row.width;
        auto perLine = static_cast<long>(std::floor((row.width - 120) / 12));
        std::string name;
        for (long i = 0; i < perLine * row.lines; ++i)
            name += "衫";
        auto page = makePage(name, row.price);
        load(page);
        EXPECT_EQ(rowHeight(page, 0), row.rowHeight);
        auto nameLabel = UIDriver::findByText(page->tabvMain_, name);
        ASSERT_TRUE(nameLabel);
        EXPECT_EQ(nameLabel->frame(), CGRectMake(100, 10, std::floor(row.width - 120), row.nameHeight));
        if (row.price[0]) {
            auto priceLabel = UIDriver::findByText(page->tabvMain_, row.price);
            ASSERT_TRUE(priceLabel);
            EXPECT_EQ(priceLabel->frame().origin.y, row.nameHeight + 15);
        }
        EXPECT_EQ(rowHeight(page, 2), 39);
        EXPECT_EQ(rowHeight(page, 3), 0);
        EXPECT_EQ(rowHeight(page, 4), ControlStyle::screenHeight() - 64 - 53 - 39);
        EXPECT_EQ(page->typeBtnWidth(), static_cast<long long>(row.width / 4));
    }
}

TEST_F(TLFPTGDGoodsInfoVCTest, PromotionWordsMakeARowOnlyWithText)
{
    reply(summaryPath, goodReply("1"));
    for (const char* words : { "", "   ", "\n", " \n " }) {
        SCOPED_TRACE(std::string("[") + words + "]");
        auto page = makePage("纯棉休闲T恤", "￥99.00", words);
        load(page);
        EXPECT_EQ(rowHeight(page, 1), 0);
        EXPECT_TRUE(UIDriver::findAllByClass(page->tabvMain_, "TLBImageView").empty()) << "no promotion view";
    }
}

TEST_F(TLFPTGDGoodsInfoVCTest, PromotionWordsShowInTheirRowAndTheirLinksLeaveThroughTheDispatcher)
{
    reply(summaryPath, goodReply("1"));
    auto page = makePage("纯棉休闲T恤", "￥99.00", "满199减20，<a href=\"http://promo.test/act.html\">去凑单</a>");
    load(page);
    auto cell = page->tabvMain_->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1));
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->contentView()->subviews().size(), 1u);
    auto promotion = cell->contentView()->subviews().front();
    EXPECT_EQ(rowHeight(page, 1), promotion->frame().size.height + 8);
    EXPECT_EQ(page->adHeight, promotion->frame().size.height);
    EXPECT_GT(page->adHeight, 24);

    // A link in the words leaves through the page-URL dispatcher.
    auto text = UIDriver::findByClass(promotion, "UITextView");
    ASSERT_TRUE(text);
    ASSERT_TRUE(UIDriver::tapLink(text, "去凑单").ok());
    let(1);
    auto web = std::dynamic_pointer_cast<TLWebViewController>(navigation->viewControllers().back());
    ASSERT_TRUE(web) << "the web page screen was pushed";
    EXPECT_NE(web->strCurUrl.find("http://promo.test/act.html"), std::string::npos);
}

TEST_F(TLFPTGDGoodsInfoVCTest, TheIntroductionGetsItsViewportOrStaysAsItCame)
{
    const std::pair<double, const char*> widths[] = { { 320, "0.410000" }, { 375, "0.480469" }, { 414, "0.530438" } };
    reply(summaryPath, goodReply("1"));
    for (const auto& [width, scale] : widths) {
        SCOPED_TRACE(scale);
        DeviceProfile::shared().screenWidth = width;
        auto page = makePage();
        load(page);
        EXPECT_EQ(textOf(page->curWebView()),
            std::string("<html><head><meta name=\"viewport\" content=\"width=750; initial-scale=") + scale
                + "; maximum-scale=1.0; user-scalable=yes\" /><title>介绍1</title></head><body>"
                  "<a href=\"http://brand.test/story\">品牌故事</a></body></html>");
        EXPECT_TRUE(page->curWebView()->scalesPageToFit);
        EXPECT_EQ(page->curWebView()->scrollView()->tag, 10000);
    }
    const std::string headless = "<html><body><p>没有头部</p></body></html>";
    reply(summaryPath, Json({ { "isSuccess", "Y" }, { "goodsDesc", headless } }).dump());
    auto page = makePage();
    load(page);
    EXPECT_EQ(textOf(page->curWebView()), headless);
    choose(page, "规格参数");
    EXPECT_FALSE(page->curWebView()->scalesPageToFit);
    EXPECT_NE(page->curWebView()->scrollView()->tag, 10000);
}

TEST_F(TLFPTGDGoodsInfoVCTest, TabsBuildTheirViewOnFirstChoiceAndANewReplyReturnsToTheIntroduction)
{
    reply(summaryPath, goodReply("1"));
    auto page = makePage();
    load(page);
    auto introduction = page->curWebView();
    EXPECT_EQ(introduction->frame(),
        CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64 - 53 - 40));
    ASSERT_TRUE(UIDriver::tapText(page->tabvMain_, "商品介绍").ok());
    EXPECT_EQ(page->curWebView(), introduction) << "the selected tab does nothing";
    EXPECT_FALSE(page->webViewAt(1));

    choose(page, "售后服务");
    auto service = page->curWebView();
    EXPECT_EQ(textOf(service), "<p>售后1</p>");
    EXPECT_EQ(service->frame().origin.x, 0);
    auto slide = service->layer()->animationForKey("position");
    ASSERT_TRUE(slide) << "the view slides in";
    EXPECT_DOUBLE_EQ(slide->duration, 0.3);
    EXPECT_FALSE(page->webViewAt(1)) << "only the chosen tab is built";
    choose(page, "规格参数");
    choose(page, "售后服务");
    EXPECT_EQ(page->curWebView(), service) << "built once";
    EXPECT_EQ(service->superview()->subviews().back(), service);
    auto selected = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(page->tabvMain_, 103));
    ASSERT_TRUE(selected);
    EXPECT_TRUE(selected->isSelected());

    reply(summaryPath, goodReply("2"));
    load(page);
    EXPECT_NE(textOf(page->curWebView()).find("介绍2"), std::string::npos);
    EXPECT_FALSE(page->webViewAt(3)) << "the views are built afresh";
    auto first = std::dynamic_pointer_cast<UIButton>(UIDriver::findByTag(page->tabvMain_, 100));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isSelected());
}

TEST_F(TLFPTGDGoodsInfoVCTest, TheTablePinsAtTheTabBarAndTheHTMLViewsHandItOver)
{
    reply(summaryPath, goodReply("1"));
    auto page = makePage();
    load(page);
    auto table = page->tabvMain_;
    auto text = page->curWebView()->scrollView();
    page->curWebView()->setPageContentSize(CGSizeMake(ControlStyle::screenWidth(), 5000));
    double top = rowHeight(page, 0) + rowHeight(page, 1);

    ASSERT_TRUE(UIDriver::scrollTo(table, CGPointMake(0, top + 12)).ok());
    EXPECT_EQ(page->topHeight, static_cast<float>(top));
    EXPECT_EQ(table->contentOffset().y, top) << "pinned at the tab bar";
    EXPECT_FALSE(table->scrollEnabled);

    ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, -30)).ok());
    EXPECT_EQ(table->contentOffset().y, 0) << "pulled down 30: free";
    EXPECT_TRUE(table->scrollEnabled);
    ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, 49)).ok());
    EXPECT_EQ(table->contentOffset().y, 0);
    ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, 50)).ok());
    EXPECT_EQ(table->contentOffset().y, top) << "scrolled up 50: pinned";
    EXPECT_FALSE(table->scrollEnabled);

    // Zooming the introduction moves no table, however its offset changes meanwhile.
    ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, -40)).ok());
    ASSERT_EQ(table->contentOffset().y, 0);
    ASSERT_TRUE(UIDriver::zoom(text, 3).ok());
    EXPECT_GE(text->contentOffset().y, 50);
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_TRUE(page->_isAutoScrollTableView) << "after the pinch";
}

TEST_F(TLFPTGDGoodsInfoVCTest, BackToTopShowsPastOneViewHeightAndReturnsBoth)
{
    reply(summaryPath, goodReply("1"));
    auto page = makePage();
    load(page);
    auto button = page->superUpToTopBtn;
    ASSERT_TRUE(button);
    EXPECT_EQ(
        button->frame(), CGRectMake(ControlStyle::screenWidth() - 54, ControlStyle::screenHeight() - 117 - 54, 44, 44));
    auto text = page->curWebView()->scrollView();
    page->curWebView()->setPageContentSize(CGSizeMake(ControlStyle::screenWidth(), 5000));
    double height = text->frame().size.height;
    ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, height)).ok());
    EXPECT_FALSE(UIDriver::isVisible(button));
    ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, height + 1)).ok());
    EXPECT_TRUE(UIDriver::isVisible(button));
    EXPECT_FALSE(page->tabvMain_->scrollEnabled);

    ASSERT_TRUE(UIDriver::tap(button).ok());
    EXPECT_EQ(text->contentOffset().y, 0);
    EXPECT_EQ(page->tabvMain_->contentOffset().y, 0);
    EXPECT_DOUBLE_EQ(page->tabvMain_->layer()->animationForKey("bounds")->duration, 0.3);
    EXPECT_FALSE(UIDriver::isVisible(button));
    EXPECT_FALSE(page->tabvMain_->scrollEnabled) << "its own scrolling is left as it was";
}

TEST_F(TLFPTGDGoodsInfoVCTest, LinksAndOtherNavigationInTheTextsAreRefused)
{
    reply(summaryPath, goodReply("1"));
    auto page = makePage();
    load(page);
    auto introduction = page->curWebView();
    ASSERT_TRUE(UIDriver::tapText(introduction, "品牌故事").ok());
    introduction->navigateFromPage("http://frame.test/remote.html");
    let(1);
    EXPECT_FALSE(introduction->isLoading());
    EXPECT_NE(textOf(introduction).find("介绍1"), std::string::npos);
    EXPECT_EQ(introduction->history().size(), 1u);
}

TEST_F(TLFPTGDGoodsInfoVCTest, AReplyAfterThePageHasGoneIsIgnored)
{
    backEnd.route(
        "POST", std::string("/mobile") + summaryPath, FakeReply { .body = goodReply("1"), .delayMilliseconds = 200 });
    auto page = std::make_shared<TLFPTGDGoodsInfoVC>();
    page->view();
    page->goodsNo = "P1001";
    page->post_productSummaryInfo_URL();
    ASSERT_TRUE(arrivals(1));
    WeakRef<TLFPTGDGoodsInfoVC> weakPage = page;
    page.reset();
    ASSERT_TRUE(TestSupport::waitForQuietNetwork(0.4));
    let(1);
    EXPECT_TRUE(weakPage.expired());
}

}
