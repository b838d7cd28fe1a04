/*
 * Checks a slogan view that turns an HTML string into coloured text, sets its own height from it
 * and reports link taps. The fixture clears the shared analytics recorder and application object
 * before each test, since the tests read what was recorded there. One test follows text, colour
 * and height; the other follows a tap from the link to the callback and the tracked event.
 */
#include "src/product/TLPTGoodsDetailSloganTextView.h"

#include "tests/product/GoodsWidgetTest.h"

#include "src/ui/controls/TLBTextView.h"

#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"

#include <gtest/gtest.h>

namespace {

class SloganTextViewTest : public GoodsWidgetTest {
protected:
    void SetUp() override
    {
        GoodsWidgetTest::SetUp();
        // The recorder is shared by the whole process, so taps left from an earlier test would
        // otherwise be counted in this one.
        RecordingAnalyticsKit::shared().resetForTesting();
        UIApplication::sharedApplication()->resetForTesting();
    }

    Ref<TLPTGoodsDetailSloganTextView> makeSlogan(
        unsigned long type, TLPTGoodsDetailSloganTextView::TouchURLCallBack callback)
    {
        auto slogan = std::make_shared<TLPTGoodsDetailSloganTextView>();
        // The frame starts with height 0, so any height seen later was set by the view after it
        // got its text.
        slogan->initWithFrame(CGRectMake(10, 60, 235, 0), type, std::move(callback));
        return show(slogan);
    }

    // Compares the colour character by character, with components given from 0 to 255. Empty text
    // counts as a mismatch, so a slogan that rendered nothing cannot pass.
    static bool sloganColourIs(const TLPTGoodsDetailSloganTextView& slogan, double red, double green, double blue)
    {
        auto text = slogan.textView->attributedText();
        for (size_t index = 0; index < text->length(); ++index) {
            auto colour = text->attributeAtIndex(NSForegroundColorAttributeName, index).objectAs<UIColor>();
            if (!colour || !colour->isEqual(*UIColor::colorWithRed(red / 255, green / 255, blue / 255, 1)))
                return false;
        }
        return text->length() > 0;
    }

    static std::vector<std::string> sloganTaps()
    {
        std::vector<std::string> taps;
        for (const auto& call : RecordingAnalyticsKit::shared().calls()) {
            if (call.name == "商品详情页:广告语")
                taps.push_back(call.data.at("eVar39"));
        }
        return taps;
    }
};

}

TEST_F(SloganTextViewTest, RendersTheHTMLOnceInItsColourAndCapsTypeOneAt33)
{
    auto red = makeSlogan(1, nullptr);
    // Covers three conversions at once: the line break disappears, the link tag leaves just its
    // text, and &amp; becomes &.
    red->setHtmlStr("满199减100\n<a href='https://m.example.com/act'>去&amp;看看</a>");
    EXPECT_EQ(red->textView->text(), "满199减100去&看看");
    EXPECT_TRUE(sloganColourIs(*red, 239, 48, 48));
    EXPECT_EQ(red->frame().size.height, 14);
    EXPECT_EQ(red->textView->frame().size.height, 14);

    // The same text again is not rendered again.
    red->textView->setText("changed");
    red->setHtmlStr("满199减100\n<a href='https://m.example.com/act'>去&amp;看看</a>");
    EXPECT_EQ(red->textView->text(), "changed");

    // Four lines of text: type 1 stops at 33, type 0 takes them all, in orange.
    std::string fourLines;
    for (int character = 0; character < 70; ++character)
        fourLines += "字";
    // A different string is rendered by the same view, so the skip depends on the text and not on
    // a first-time flag.
    red->setHtmlStr(fourLines);
    EXPECT_EQ(red->frame().size.height, 33);
    auto orange = makeSlogan(0, nullptr);
    orange->setHtmlStr(fourLines);
    // Four lines of 14 points make 56. The cap of 33 falls inside the third line, which ends at
    // 42.
    EXPECT_EQ(orange->frame().size.height, 56);
    EXPECT_TRUE(sloganColourIs(*orange, 255, 128, 0));
}

TEST_F(SloganTextViewTest, ALinkTapIsTrackedAndPassedOnButNeverOpenedByTheSystem)
{
    std::vector<std::string> passed;
    auto slogan = makeSlogan(1, [&](const std::string& url) { passed.push_back(url); });
    slogan->setHtmlStr("限时<a href=\"https://m.example.com/act?id=1\">抢购</a>");
    ASSERT_TRUE(UIDriver::tapLink(slogan->textView, "抢购"));
    EXPECT_EQ(passed, (std::vector<std::string> { "https://m.example.com/act?id=1" }));

    // Without a callback the tap must still be tracked and must not crash on the empty function.
    auto silent = makeSlogan(1, nullptr);
    silent->setHtmlStr("再来<a href=\"https://m.example.com/b\">一次</a>");
    ASSERT_TRUE(UIDriver::tapLink(silent->textView, "一次"));

    // Polls for both events, as they need not have been recorded by the time the taps return.
    ASSERT_TRUE(TestSupport::runUntil([] { return sloganTaps().size() == 2; }));
    // The event carries the whole slogan, not just the tapped words: 限时 comes before the link 抢购.
    EXPECT_EQ(sloganTaps(), (std::vector<std::string> { "产品详情:广告语:限时抢购", "产品详情:广告语:再来一次" }));
    EXPECT_TRUE(UIApplication::sharedApplication()->openedURLs().empty());
}
