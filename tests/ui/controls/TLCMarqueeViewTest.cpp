/*
 * Checks that a marquee scrolls a text wider than itself and leaves a fitting one still. The tests
 * build a view from a JSON list of texts and read its label's layer, where scrolling shows as an
 * animation under animationKey. Notifications posted by name stop and restart it, and the manual
 * clock tells a fresh start from a resumed one.
 */
#include "src/ui/controls/TLCMarqueeView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

class TLCMarqueeViewTest : public ControlsTest {
protected:
    // A text of `points` width in the system font of 20: digits are half the size wide.
    static std::string textOfWidth(int points) { return std::string(static_cast<size_t>(points / 10), '0'); }

    static Ref<TLCMarqueeView> makeMarquee(double width, const Json& texts)
    {
        auto marquee = std::make_shared<TLCMarqueeView>();
        // textOfWidth counts on size 20 here: a digit is then 10 points wide, so 700 points take
        // 70 digits.
        marquee->initMarqueeView(CGRectMake(0, 0, width, 30), UIFont::systemFontOfSize(20), UIColor::redColor(), texts);
        return marquee;
    }

    static Ref<CAAnimation> running(const TLCMarqueeView& marquee)
    {
        // Null means that the text stands still. The animation sits on the label's layer, not on
        // the marquee's own.
        return marquee.labCancelWarnMes_->layer()->animationForKey(TLCMarqueeView::animationKey);
    }
};

}

TEST_F(TLCMarqueeViewTest, ALongTextScrollsFromBeyondTheRightEdge)
{
    auto marquee = makeMarquee(300, Json::array({ textOfWidth(700) }));
    EXPECT_TRUE(marquee->clipsToBounds());
    EXPECT_EQ(marquee->labCancelWarnMes_->frame(), CGRectMake(0, 0, 700, 30));
    auto animation = dynamicCast<CABasicAnimation>(running(*marquee));
    ASSERT_TRUE(animation);
    EXPECT_EQ(dynamicCast<CABasicAnimation>(animation)->keyPath, "position");
    EXPECT_DOUBLE_EQ(animation->duration, 20) << "1000 points of travel at 35 a second for 700 points of text";
    // Positions are the label's centre: 300 + 700 / 2 = 650 puts its left edge on the view's right
    // edge, and -350 puts its right edge at 0.
    EXPECT_EQ(animation->fromValue.jsonOr(Json()), Json::array({ 650, 24 }));
    EXPECT_EQ(animation->toValue.jsonOr(Json()), Json::array({ -350, 24 }));
    EXPECT_TRUE(std::isinf(animation->activeDuration()));

    // Starting while it already runs must leave a single animation, not stack a second one.
    marquee->startLayerAnimation();
    EXPECT_EQ(marquee->labCancelWarnMes_->layer()->animationKeys().size(), 1u);
}

TEST_F(TLCMarqueeViewTest, AFittingTextStandsStillAndObservesNothing)
{
    // The empty string and the number are dropped, and the rest is joined with one space.
    auto marquee = makeMarquee(300, Json::array({ "a", "", 7, "b" }));
    EXPECT_EQ(marquee->labCancelWarnMes_->text(), "a b");
    EXPECT_EQ(marquee->labCancelWarnMes_->frame(), CGRectMake(0, 0, 300, 30));
    EXPECT_EQ(marquee->labCancelWarnMes_->textAlignment(), NSTextAlignment::Left);
    EXPECT_FALSE(running(*marquee));
    NSNotificationCenter::defaultCenter().postNotificationName("applicationDidBecomeActive");
    EXPECT_FALSE(running(*marquee));
    EXPECT_EQ(makeMarquee(300, Json::array())->labCancelWarnMes_->text(), "");
}

TEST_F(TLCMarqueeViewTest, TheBackgroundStopsItAndActivityStartsItAgain)
{
    auto marquee = makeMarquee(300, Json::array({ textOfWidth(700) }));
    auto& center = NSNotificationCenter::defaultCenter();
    center.postNotificationName("applicationDidEnterBackground");
    EXPECT_FALSE(running(*marquee));
    // Without this gap a resumed animation and a new one would have the same start time.
    Clock::advance(3);
    center.postNotificationName("applicationDidBecomeActive");
    ASSERT_TRUE(running(*marquee));
    EXPECT_DOUBLE_EQ(running(*marquee)->startTime(), Clock::monotonicNow()) << "from the start position";

    WeakRef<TLCMarqueeView> weak = marquee;
    // This drops the last strong reference, so the post below finds no marquee to restart.
    marquee.reset();
    EXPECT_TRUE(weak.expired()) << "observing does not keep it";
    center.postNotificationName("applicationDidBecomeActive");
}
