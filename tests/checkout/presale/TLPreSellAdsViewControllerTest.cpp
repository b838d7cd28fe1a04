#include "tests/checkout/StoreScreenFixture.h"

#include "src/checkout/presale/TLPreSellAdsViewController.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"

namespace {

using Layout = TLPreSellAdsViewController::RulesLayout;

// An opener that counts the refreshes it was asked for.
class CountingOpener : public SBViewController {
    TULO_OBJECT(CountingOpener, SBViewController)
public:
    int updates { 0 };
};

std::string pictureBytes(double width, double height)
{
    auto image = UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(width, height));
    return UIImagePNGRepresentation(*image);
}

class PreSellAdsTest : public StoreScreenTest {
protected:
    void SetUp() override
    {
        StoreScreenTest::SetUp();
        NSBundle::mainBundle()->setSettingForTesting("customerService.hotline", "400-820-0000");
        backEnd.route("GET", "/poster.png", FakeReply { .body = pictureBytes(320, 900) });
        backEnd.route("GET", "/poster2.png", FakeReply { .body = pictureBytes(320, 400) });
        backEnd.route("GET", "/text.png", FakeReply { .body = "no picture here" });
    }

    Json activity(const std::string& rules, const std::string& picture = "/poster.png")
    {
        return { { "activityName", "笔记本预售" }, { "activityRuleTitle", "预售规则" }, { "activityTextDesc", rules },
            { "activityDesc", "<p>规则</p>" },
            { "activityHtmlUrl", picture.empty() ? std::string() : backEnd.baseURL() + picture } };
    }

    void answer(const Json& info)
    {
        reply("/promotion/homepageactivities/activitygoods/presellActivityGoods.jsp",
            Json({ { "isSuccess", "Y" }, { "activityInfo", info } }).dump());
    }

    Ref<TLPreSellAdsViewController> open(const Json& info, const std::string& type = "2")
    {
        answer(info);
        page = std::dynamic_pointer_cast<TLPreSellAdsViewController>(
            ClassRegistry::shared().create("TLPreSellAdsViewController"));
        page->setValueForKey("activityId", Value("A1"));
        page->setValueForKey("activityType", Value(type));
        page->setValueForKey("prop27", Value("推送消息"));
        push(page);
        // The activity, then its poster.
        TestSupport::settleNetwork();
        TestSupport::settleNetwork();
        return page;
    }

    double pictureTop() const { return page->preSellImgView->frame().origin.y; }

    Ref<TLPreSellAdsViewController> page;
};

TEST(PreSellAdsRules, HeightsChooseHowTheRulesShow)
{
    struct Case {
        double height;
        Layout layout;
    };
    for (auto [height, layout] :
        { Case { 14, Layout::Whole }, Case { 30, Layout::Whole }, Case { 30.5, Layout::Folded },
            Case { 71.9, Layout::Folded }, Case { 72, Layout::Button }, Case { 300, Layout::Button } })
        EXPECT_EQ(TLPreSellAdsViewController::rulesLayoutForHeight(height), layout) << height;
}

TEST_F(PreSellAdsTest, TheRequestCarriesTheActivityAndTheReplyNamesThePage)
{
    open(activity("定金100元"));
    auto body = bodies().front();
    EXPECT_EQ(body["activityId"], "A1");
    EXPECT_EQ(body["activityType"], "2");
    EXPECT_EQ(page->title, "笔记本预售");
    ASSERT_TRUE(page->scrollV);
    EXPECT_EQ(page->scrollV->frame().size.height, 568 - 64);
}

TEST_F(PreSellAdsTest, ShortRulesShowWholeAboveThePoster)
{
    open(activity("定金100元"));
    ASSERT_TRUE(page->huoDongView);
    EXPECT_FALSE(page->zhanKaiBtn);
    double h = page->contentHeight.height;
    EXPECT_LE(h, 30);
    EXPECT_EQ(page->huoDongView->frame().size.height, h + 49);
    ASSERT_TRUE(page->preSellImgView);
    EXPECT_EQ(pictureTop(), h + 49);
    EXPECT_EQ(page->guangGaoTuHeight, 900);
    EXPECT_EQ(page->scrollV->contentSize().height, h + 49 + 900);
    EXPECT_TRUE(page->superNavBarView->btnRight()->isHidden());
}

TEST_F(PreSellAdsTest, FoldedRulesExpandAndCollapseAndThePictureFollows)
{
    std::string rules;
    while (TLPreSellAdsViewController::ruleTextSize(rules).height <= 30)
        rules += "支付定金锁定预售价";
    ASSERT_LT(TLPreSellAdsViewController::ruleTextSize(rules).height, 72);
    open(activity(rules));
    double h = page->contentHeight.height;
    ASSERT_TRUE(page->zhanKaiBtn);
    EXPECT_EQ(page->huoDongView->frame().size.height, 80);
    EXPECT_EQ(page->huoDongGuiZe->frame().size.height, 30);
    EXPECT_TRUE(page->shouQiBtn->isHidden());
    EXPECT_EQ(pictureTop(), 80);

    page->zhanKaiBtn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(page->huoDongView->frame().size.height, h + 49);
    EXPECT_EQ(page->huoDongGuiZe->frame().size.height, h);
    EXPECT_EQ(pictureTop(), h + 49);
    EXPECT_EQ(page->scrollV->contentSize().height, h + 49 + 900);
    EXPECT_TRUE(page->zhanKaiBtn->isHidden());
    EXPECT_FALSE(page->shouQiBtn->isHidden());

    page->shouQiBtn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(pictureTop(), 80);
    EXPECT_EQ(page->scrollV->contentSize().height, 80 + 900);
    EXPECT_FALSE(page->zhanKaiBtn->isHidden());
}

TEST_F(PreSellAdsTest, LongRulesMoveBehindTheBarButton)
{
    std::string rules;
    while (TLPreSellAdsViewController::ruleTextSize(rules).height < 72)
        rules += "支付定金锁定预售价，尾款在结束后付清。";
    open(activity(rules));
    EXPECT_FALSE(page->huoDongView);
    EXPECT_FALSE(page->superNavBarView->btnRight()->isHidden());
    EXPECT_EQ(pictureTop(), 0);
    EXPECT_EQ(page->scrollV->contentSize().height, 900);
}

TEST_F(PreSellAdsTest, TypeThreeCallsTheHotlineFromItsBar)
{
    open(activity("定金100元"), "3");
    EXPECT_EQ(page->scrollV->frame().size.height, 568 - 64 - 65);
    auto button = dynamicCast<UIControl>(UIDriver::findByAccessibilityLabel(page->view(), "客服热线"));
    ASSERT_TRUE(button);
    auto application = UIApplication::sharedApplication();
    auto before = application->openedURLs().size();

    button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(AlertPresenter::shared().tapButton("取消"));
    EXPECT_EQ(application->openedURLs().size(), before);

    button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    ASSERT_TRUE(AlertPresenter::shared().tapButton("400-820-0000"));
    ASSERT_EQ(application->openedURLs().size(), before + 1);
    EXPECT_EQ(application->openedURLs().back(), "tel://400-820-0000");
}

TEST_F(PreSellAdsTest, ANumberThatIsNoTelephoneIsNeverDialled)
{
    NSBundle::mainBundle()->setSettingForTesting("customerService.hotline", "400;javascript:x");
    open(activity("定金100元"), "3");
    auto before = UIApplication::sharedApplication()->openedURLs().size();
    page->call();
    EXPECT_EQ(UIApplication::sharedApplication()->openedURLs().size(), before);
}

TEST_F(PreSellAdsTest, TypeTwoHasNoCallBar)
{
    open(activity("定金100元"));
    EXPECT_FALSE(UIDriver::findByAccessibilityLabel(page->view(), "客服热线"));
}

TEST_F(PreSellAdsTest, ThePictureOutcomes)
{
    // No address: the placeholder stays, with neither rules nor picture.
    open(activity("定金100元", ""));
    EXPECT_TRUE(page->view()->viewWithTag(TLPreSellAdsViewController::placeholderTag));
    EXPECT_FALSE(page->scrollV);

    // A failed fetch: the rules without a picture.
    open(activity("定金100元", "/missing.png"));
    EXPECT_FALSE(page->view()->viewWithTag(TLPreSellAdsViewController::placeholderTag));
    ASSERT_TRUE(page->huoDongView);
    EXPECT_FALSE(page->preSellImgView);

    // Bytes that are no picture: the placeholder stays.
    open(activity("定金100元", "/text.png"));
    EXPECT_TRUE(page->view()->viewWithTag(TLPreSellAdsViewController::placeholderTag));
    EXPECT_FALSE(page->scrollV);
}

TEST_F(PreSellAdsTest, ANewDayRefreshesOnlyTheTopPageAndAFailureClosesIt)
{
    auto opener = std::make_shared<CountingOpener>();
    open(activity("定金100元"));
    page->superViewController = opener;
    auto becomeActive = [&] {
        auto before = backEnd.requestCount();
        NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive", nullptr);
        TestSupport::settleNetwork();
        return backEnd.requestCount() - before;
    };
    becomeActive();
    EXPECT_EQ(becomeActive(), 0u) << "the same day";

    // A new day: the poster is replaced and stays below the rules.
    Clock::advance(86400);
    answer(activity("定金100元", "/poster2.png"));
    EXPECT_GE(becomeActive(), 1u);
    TestSupport::runUntil([&] { return page->guangGaoTuHeight == 400; }, 2);
    EXPECT_EQ(page->preSellImgView->frame().size.height, 400);
    EXPECT_EQ(pictureTop(), page->huoDongView->frame().size.height);

    // A failed refresh closes the page.
    Clock::advance(86400);
    backEnd.route("POST", "/mobile/promotion/homepageactivities/activitygoods/presellActivityGoods.jsp",
        FakeReply { .status = 500 });
    becomeActive();
    TestSupport::runUntil([&] { return navigation->topViewController() != page; }, 2);
    EXPECT_NE(navigation->topViewController(), page);
    EXPECT_EQ(opener->updates, 1);
}

}

TULO_REGISTER_CLASS(CountingOpener, TULO_METHOD("update", [](CountingOpener& self, const Values&) {
    ++self.updates;
    return Value();
}))
