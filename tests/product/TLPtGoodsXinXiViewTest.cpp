/*
 * Checks the goods details view, which loads its texts with one request, shows them in tabs and
 * goes back to the goods when a text is pulled down. The fixture rebuilds the surrounding page: a
 * scroll view two screens high, moved to its second screen, with the view linked to it and to a
 * callback. Tests set up the reply first, because revealing the view sends the request, then wait
 * for the web view before they touch it. Returning shows in two places, the outer offset and the
 * list of callback calls.
 */
#include "tests/product/GoodsSummaryTestSupport.h"

#include "src/product/TLPtGoodsXinXiView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/ui/UIScrollView.h"

#include <vector>

namespace {

class TLPtGoodsXinXiViewTest : public GoodsSummaryTest {
protected:
    // The goods page's two-screen scroll view, showing its second screen, with the details view in it.
    Ref<TLPtGoodsXinXiView> reveal(const std::optional<std::string>& goodsNo, const std::optional<std::string>& skuID)
    {
        double w = ControlStyle::screenWidth();
        double p = ControlStyle::screenHeight() - 117;
        outer = std::make_shared<UIScrollView>();
        outer->initWithFrame(CGRectMake(0, 64, w, p));
        outer->setContentSize(CGSizeMake(w, 2 * p));
        // The outer view does not react to a finger, so a change of its offset comes from code.
        outer->scrollEnabled = false;
        show(outer);
        auto view = std::make_shared<TLPtGoodsXinXiView>();
        view->initWithFrame(CGRectMake(0, p, w, p), goodsNo, skuID);
        // The link and the callback are set before the request goes out, so the view is fully
        // wired when the reply arrives.
        view->endScrollView = outer;
        // Stores whether the call passed a null object, so the list holds both the number of calls
        // and their argument.
        view->blockXinXi = [this](const Ref<NSObject>& object) { returns.push_back(object == nullptr); };
        outer->addSubview(view);
        outer->setContentOffset(CGPointMake(0, p));
        view->postReqst();
        return view;
    }

    Ref<UIScrollView> outer;
    std::vector<bool> returns;
};

TEST_F(TLPtGoodsXinXiViewTest, SendsOneRequestForItsLifeAndShowsTheTabs)
{
    // Set before the view is built, since the frames are worked out from the screen width. A
    // quarter of 375 is 93.75.
    DeviceProfile::shared().screenWidth = 375;
    reply(summaryPath, goodReply("1"));
    auto view = reveal("P1", std::nullopt);
    // This repeat comes before the reply is awaited and the next one after the text is shown;
    // neither may send again.
    view->postReqst();
    ASSERT_TRUE(arrivals(1));
    ASSERT_TRUE(shown(view->curWebView()));
    view->postReqst();
    ASSERT_TRUE(TestSupport::waitForQuietNetwork());
    EXPECT_EQ(backEnd.requestCount(), 1u);
    // Without a skuID the key is left out of the body, not sent as null or empty.
    EXPECT_EQ(lastBody(), Json({ { "goodsNo", "P1" } }));

    EXPECT_NE(textOf(view->curWebView()).find("initial-scale=0.480469;"), std::string::npos);
    EXPECT_NE(textOf(view->curWebView()).find("介绍1"), std::string::npos);
    // The height is the page height, screen height - 117, less 40.
    EXPECT_EQ(view->curWebView()->frame(), CGRectMake(0, 39, 375, ControlStyle::screenHeight() - 64 - 40 - 53));
    // The underline is exactly a quarter of the width here.
    EXPECT_FLOAT_EQ(view->typeBtnWidth(), 93.75f);
    ASSERT_TRUE(UIDriver::tapText(view, "包装清单").ok());
    ASSERT_TRUE(shown(view->curWebView()));
    EXPECT_EQ(textOf(view->curWebView()), "<p>清单1</p>");
    EXPECT_EQ(view->subviews().back(), view->curWebView()) << "the chosen text lies in front";
}

TEST_F(TLPtGoodsXinXiViewTest, PullingTheTextDownShowsTheHintAndAt80ReturnsToTheGoods)
{
    reply(summaryPath, goodReply("1"));
    auto view = reveal("P1", "S1");
    ASSERT_TRUE(arrivals(1));
    ASSERT_TRUE(shown(view->curWebView()));
    EXPECT_EQ(lastBody(), Json({ { "goodsNo", "P1" }, { "skuID", "S1" } }));
    auto text = view->curWebView()->scrollView();
    auto hint = view->viewTviewFooter;
    ASSERT_TRUE(hint);
    EXPECT_FALSE(UIDriver::isVisible(hint));

    struct Step {
        double offset;
        bool isHintShown;
        size_t returns;
    };
    // The hint appears from -35 and the return fires from -80, both limits included. Nothing
    // remembers that it has fired: -81 calls back a second time, while -20 hides the hint and adds
    // no call.
    const Step steps[] = { { -34, false, 0 }, { -35, true, 0 }, { -79, true, 0 }, { -80, true, 1 }, { -81, true, 2 },
        { -20, false, 2 } };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.offset);
        ASSERT_TRUE(UIDriver::scrollTo(text, CGPointMake(0, step.offset)).ok());
        EXPECT_EQ(!hint->isHidden(), step.isHintShown);
        // The hint moves with the pull even while hidden: y is 24 at -34, 25 at -35 and 70 at -80.
        EXPECT_EQ(hint->frame().origin.y, -10 - step.offset);
        EXPECT_EQ(returns.size(), step.returns);
    }
    EXPECT_EQ(returns, (std::vector<bool> { true, true })) << "called with nothing";
    EXPECT_EQ(outer->contentOffset(), CGPointMake(0, 0));
    // Going back must not leave the outer view open to scrolling by finger.
    EXPECT_FALSE(outer->scrollEnabled);
    EXPECT_EQ(UIDriver::textOf(view->btnBottom), "下拉返回商品详情");
}

TEST_F(TLPtGoodsXinXiViewTest, AFingerPullingAShortTextDownReturnsToTheGoods)
{
    reply(summaryPath, goodReply("1"));
    auto view = reveal("P1", "S1");
    ASSERT_TRUE(arrivals(1));
    ASSERT_TRUE(shown(view->curWebView()));
    auto text = view->curWebView()->scrollView();
    // The case depends on this: a text shorter than its view must still give way to a downward
    // pull.
    ASSERT_LT(text->contentSize().height, text->bounds().size.height) << "the text fits its view";
    ASSERT_TRUE(UIDriver::drag(text, CGPointMake(0, 90)).ok());
    // Checks for at least one call, not an exact number, because a drag can report several offsets
    // at or beyond -80 and each calls back.
    EXPECT_FALSE(returns.empty()) << "the pull past 80 points returns to the goods";
    let(1);
    EXPECT_EQ(outer->contentOffset(), CGPointMake(0, 0));
}

TEST_F(TLPtGoodsXinXiViewTest, AFailedRequestShowsTheIndicatorTheToastAndThePlaceholders)
{
    // The delay keeps the request unanswered long enough for the indicator to be found on the
    // view.
    backEnd.route("POST", std::string("/mobile") + summaryPath,
        FakeReply { .body = R"({"isSuccess":"N","failReason":"商品信息暂缺"})", .delayMilliseconds = 300 });
    auto view = reveal("P1", "S1");
    ASSERT_TRUE(arrivals(1));
    EXPECT_TRUE(UIDriver::findByClass(view, "MBProgressHUD")) << "the indicator on the view";
    // The web view does not exist until the failure has been handled, so its appearance marks that
    // moment.
    ASSERT_TRUE(TestSupport::runUntil([&] {
        let(0.1);
        return view->curWebView() != nullptr;
    }));
    ASSERT_TRUE(shown(view->curWebView()));
    let();
    auto texts = toasts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "商品信息暂缺"), texts.end());
    // The introduction is tapped last, so the loop also covers coming back to it from another tab.
    // A failed request leaves the same placeholder in all four.
    for (const char* tab : { "规格参数", "包装清单", "售后服务", "商品介绍" }) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(UIDriver::tapText(view, tab).ok());
        ASSERT_TRUE(shown(view->curWebView()));
        EXPECT_EQ(textOf(view->curWebView()), placeholder);
    }
}

}
