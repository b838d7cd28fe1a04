/*
 * Exercises a label that styles ranges of its text and lets ranges act as links. The styling tests
 * apply range operations and read the attributes back at chosen indexes, including ranges that run
 * past the text. The touch tests turn a character index into a point, send the touch through the
 * window and then run the main run loop once, because a tapped range calls its target on the next
 * turn and not during the touch. Releasing the target or changing the text between those steps
 * covers the edge cases.
 */
#include "src/ui/controls/TLBLabel.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UITouch.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

// Shares one tappable label and the arithmetic that aims a touch at a character of it.
class TLBLabelTest : public ControlsTest {
protected:
    // 15 wide characters of 14 points, one line at the top left of a 300 × 20 label at (0, 100): character i
    // spans x from 14i to 14i + 14, and a touch at 14i + 3 finds the caret before it, index i.
    Ref<TLBLabel> makeAgreementLabel()
    {
        auto label = TLBLabel::getWithFrame(CGRectMake(0, 100, 300, 20), "同意《用户协议》和《隐私政策》",
            UIColor::blackColor(), UIFont::systemFontOfSize(14));
        // Labels ignore touches by default, so without this no tap would reach a range.
        label->userInteractionEnabled = true;
        window()->addSubview(label);
        return label;
    }
    void tapCharacter(size_t index)
    {
        // Height 110 is the middle of the label, which spans 100 to 120. Index 8, for example,
        // gives x = 14 × 8 + 3 = 115.
        CGPoint point { 14.0 * static_cast<double>(index) + 3, 110 };
        touchDownAndUp(*window(), point, point);
    }
};

// The two methods leave different entries, so the log shows which range fired and in what order.
struct LabelRecorder : NSObject {
    std::vector<std::string> log;
    void agreement(TLBLabel& label) { log.push_back("agreement " + label.text()); }
    void privacy(TLBLabel&) { log.push_back("privacy"); }
};

// Gives null when the attribute is not set at that index. The label must have an attributed text,
// and the index must lie inside it.
Ref<UIColor> colorAt(const TLBLabel& label, const char* attribute, size_t index)
{
    return label.attributedText()->attributeAtIndex(attribute, index).objectAs<UIColor>();
}

}

TEST_F(TLBLabelTest, RangesAreClampedToTheText)
{
    auto label = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 100, 20), "abcde", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    struct Case {
        NSRange range;
        NSRange clamped;
    };
    // The text has five characters, so the last valid location is 4. { 3, 10 } keeps its start and
    // is cut to 5 - 3 = 2; { 7, 10 } moves back to 4 and keeps one character; { 5, 0 } also moves
    // to 4 but stays empty.
    const Case cases[]
        = { { { 3, 10 }, { 3, 2 } }, { { 7, 10 }, { 4, 1 } }, { { 1, 2 }, { 1, 2 } }, { { 5, 0 }, { 4, 0 } } };
    for (auto& test : cases) {
        SCOPED_TRACE(test.range.location);
        EXPECT_EQ(label->protectRange(test.range), test.clamped);
    }
    label->setText("");
    // An empty text has no last character to move a range back to, so there is no range at all.
    EXPECT_EQ(label->protectRange({ 0, 1 }), std::nullopt);
    label->setTextColor(UIColor::redColor(), UIFont::systemFontOfSize(20), { 0, 1 });
    EXPECT_EQ(label->attributedText(), nullptr) << "nothing is styled on an empty text";
}

TEST_F(TLBLabelTest, RangeStylingSkipsWhatIsNotGivenAndANewTextStartsPlain)
{
    auto label = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 100, 20), "abcde", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    auto big = UIFont::systemFontOfSize(20);
    // A null colour means "leave it alone": index 1 gets the big font and no colour attribute.
    label->setTextColor(nullptr, big, { 0, 2 });
    // The range is cut to { 3, 2 }, so index 4 turns red while keeping the label's own 14 point
    // font.
    label->setTextColor(UIColor::redColor(), nullptr, { 3, 10 });
    auto text = label->attributedText();
    EXPECT_TRUE(sameFont(text->attributeAtIndex(NSFontAttributeName, 1).objectAs<UIFont>(), big));
    EXPECT_TRUE(text->attributeAtIndex(NSForegroundColorAttributeName, 1).isNothing());
    EXPECT_TRUE(sameColor(colorAt(*label, NSForegroundColorAttributeName, 4), UIColor::redColor()));
    EXPECT_TRUE(
        sameFont(text->attributeAtIndex(NSFontAttributeName, 4).objectAs<UIFont>(), UIFont::systemFontOfSize(14)));

    label->setText("fghij");
    EXPECT_FALSE(sameColor(colorAt(*label, NSForegroundColorAttributeName, 4), UIColor::redColor()));
    // Styles only the first character, so any colour found at index 4 afterwards would be left
    // over from the earlier text.
    label->setBgColor(UIColor::yellowColor(), nullptr, { 0, 1 });
    EXPECT_TRUE(label->attributedText()->attributeAtIndex(NSForegroundColorAttributeName, 4).isNothing())
        << "the next range operation shows only what is applied from then on";
}

// The working copy a range operation styles is that of the text and font the label was last given, however many
// were given before it, and a text set from outside leaves it as it was.
TEST_F(TLBLabelTest, RangeStylingStylesTheLastTextAndFontTheLabelWasGiven)
{
    auto label = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 100, 20), "abcde", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    label->setText("fghij");
    label->setFont(UIFont::systemFontOfSize(16));
    label->setText("klmno");
    label->setTextColor(UIColor::redColor(), nullptr, { 1, 1 });
    auto text = label->attributedText();
    EXPECT_EQ(text->string(), "klmno");
    // The font was set before the last text and still applies to it.
    EXPECT_TRUE(sameFont(text->attributeAtIndex(NSFontAttributeName, 4).objectAs<UIFont>(), UIFont::systemFontOfSize(16)));
    EXPECT_TRUE(sameColor(colorAt(*label, NSForegroundColorAttributeName, 1), UIColor::redColor()));
    EXPECT_EQ(label->protectRange({ 9, 9 }), (NSRange { 4, 1 }));

    label->setText("pq");
    label->setAttributedText(NSAttributedString::create("outside text", {}));
    // The outside text has 12 characters and would have given { 9, 3 }; { 1, 1 } comes from "pq".
    EXPECT_EQ(label->protectRange({ 9, 9 }), (NSRange { 1, 1 })) << "ranges keep to the text the label was given";
    // The next range operation shows its own copy again, so "pq" replaces the outside text.
    label->setBgColor(UIColor::yellowColor(), nullptr, { 0, 1 });
    EXPECT_EQ(label->attributedText()->string(), "pq");
    EXPECT_TRUE(sameFont(label->attributedText()->attributeAtIndex(NSFontAttributeName, 1).objectAs<UIFont>(),
        UIFont::systemFontOfSize(16)));
}

TEST_F(TLBLabelTest, UnderlineColourOnlyFromSystemSeven)
{
    auto label = TLBLabel::getWithFrame(
        CGRectMake(0, 0, 100, 20), "abcde", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    label->addUnderline(UIColor::redColor(), { 0, 2 });
    EXPECT_EQ(label->attributedText()->attributeAtIndex(NSUnderlineStyleAttributeName, 0).jsonOr(0), 1);
    EXPECT_TRUE(sameColor(colorAt(*label, NSUnderlineColorAttributeName, 0), UIColor::redColor()));

    // The version is read when the underline is added, so the change takes effect on the same
    // label.
    DeviceProfile::shared().systemVersion = "6.1";
    // Clears the red underline colour set above, which would otherwise still be there for the last
    // check.
    label->cleanAttribute();
    label->addUnderline(UIColor::redColor(), { 0, 2 });
    EXPECT_EQ(label->attributedText()->attributeAtIndex(NSUnderlineStyleAttributeName, 0).jsonOr(0), 1);
    EXPECT_TRUE(label->attributedText()->attributeAtIndex(NSUnderlineColorAttributeName, 0).isNothing());
}

TEST_F(TLBLabelTest, LineSpacingCoversTheWholeText)
{
    auto label = TLBLabel::getWithFrame(CGRectMake(0, 0, 100, 20), "abcdef", UIColor::blackColor(),
        UIFont::systemFontOfSize(14), NSTextAlignment::Center);
    label->setLineSpace(6, { 0, 3 });
    // Index 5 lies outside the range { 0, 3 } passed in, yet must carry the spacing too.
    for (size_t index : { 0u, 5u }) {
        auto style = label->attributedText()
                         ->attributeAtIndex(NSParagraphStyleAttributeName, index)
                         .objectAs<NSParagraphStyle>();
        ASSERT_TRUE(style);
        EXPECT_EQ(style->lineSpacing, 6);
        // The paragraph style has to repeat the label's own alignment and line break mode, or
        // setting the spacing would lose them.
        EXPECT_EQ(style->alignment, NSTextAlignment::Center);
        EXPECT_EQ(style->lineBreakMode, label->lineBreakMode());
    }
}

TEST_F(TLBLabelTest, TopAlignmentPadsAShortText)
{
    auto label
        = TLBLabel::getWithFrame(CGRectMake(0, 0, 200, 60), "abc", UIColor::blackColor(), UIFont::systemFontOfSize(14));
    label->numberOfLines = 3;
    label->alignToTop();
    // One of three lines is used, so two fillers are added, each a line break and a space.
    EXPECT_EQ(label->text(), "abc\n \n ");

    // The first call changed the text itself, so it is set back before the second case.
    label->setText("abc");
    // Zero means no line limit, which leaves no number of lines to fill up to.
    label->numberOfLines = 0;
    label->alignToTop();
    EXPECT_EQ(label->text(), "abc");
}

TEST_F(TLBLabelTest, ATapOnARangeFiresItsTargetOnTheNextTurn)
{
    auto recorder = std::make_shared<LabelRecorder>();
    auto label = makeAgreementLabel();
    // The range { 2, 6 } covers indexes 2 to 7. Red and grey are the pressed colours; the nulls
    // stand in the places of the normal ones, so the label's own black returns after the lift.
    label->addTarget(
        { recorder, &LabelRecorder::agreement }, nullptr, UIColor::redColor(), nullptr, UIColor::grayColor(), { 2, 6 });
    label->addTarget({ recorder, &LabelRecorder::privacy }, nullptr, nullptr, nullptr, nullptr, { 9, 6 });

    window()->layoutIfNeeded();
    touchDownAndUp(*window(), { 14 * 3 + 3, 110 }, { 14 * 3 + 3, 110 });
    EXPECT_TRUE(recorder->log.empty()) << "not during the touch handling";
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(recorder->log, std::vector<std::string> { "agreement 同意《用户协议》和《隐私政策》" });
    EXPECT_TRUE(sameColor(colorAt(*label, NSForegroundColorAttributeName, 3), UIColor::blackColor()))
        << "the normal colours are back after the lift";

    // The caret just after a range belongs to it; the agreement range was added first and wins over privacy.
    recorder->log.clear();
    // Index 8 is 2 + 6, the caret right behind the agreement range; index 12 lies inside privacy,
    // which covers 9 to 14.
    tapCharacter(8);
    tapCharacter(12);
    // Both taps are waiting by now, and a single turn delivers them in the order they were made.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "agreement 同意《用户协议》和《隐私政策》", "privacy" }));

    recorder->log.clear();
    tapCharacter(0);
    // x = 14 × 20 + 3 = 283 is still inside the 300 point label but beyond the text, which ends at
    // 15 × 14 = 210.
    tapCharacter(20);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(recorder->log.empty()) << "outside the ranges, and past the text";
}

TEST_F(TLBLabelTest, APressShowsThePressedColoursUntilTheLift)
{
    auto recorder = std::make_shared<LabelRecorder>();
    auto label = makeAgreementLabel();
    label->addTarget(
        { recorder, &LabelRecorder::agreement }, nullptr, UIColor::redColor(), nullptr, UIColor::grayColor(), { 2, 6 });
    window()->layoutIfNeeded();
    // The touch is built by hand so that the press can be examined before any lift; touchDownAndUp
    // would already have restored the colours.
    auto touch = std::make_shared<UITouch>();
    touch->setWindow(window());
    touch->setView(label);
    touch->setLocationInWindow({ 14 * 4 + 3, 110 });
    label->touchesBegan({ touch }, nullptr);
    EXPECT_TRUE(sameColor(colorAt(*label, NSForegroundColorAttributeName, 4), UIColor::redColor()));
    EXPECT_TRUE(sameColor(colorAt(*label, NSBackgroundColorAttributeName, 4), UIColor::grayColor()));
    EXPECT_TRUE(colorAt(*label, NSBackgroundColorAttributeName, 0) == nullptr);
}

TEST_F(TLBLabelTest, AShorterTextNeverLetsATouchReachPastIt)
{
    auto recorder = std::make_shared<LabelRecorder>();
    auto label = makeAgreementLabel();
    label->addTarget(
        { recorder, &LabelRecorder::privacy }, nullptr, UIColor::redColor(), nullptr, UIColor::grayColor(), { 9, 6 });
    // Two characters remain, so the range { 9, 6 } is cut to { 1, 1 }, and the tap on index 1 hits
    // it.
    label->setText("同意");
    tapCharacter(1);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(recorder->log, std::vector<std::string> { "privacy" }) << "the record now covers the last character";
}

TEST_F(TLBLabelTest, ARangeOfALabelThatTakesNoTouchesNeverFires)
{
    auto recorder = std::make_shared<LabelRecorder>();
    auto label = makeAgreementLabel();
    label->userInteractionEnabled = false;
    // The range covers all 15 characters, so only the disabled interaction can keep the tap from
    // firing.
    label->addTarget({ recorder, &LabelRecorder::agreement }, nullptr, nullptr, nullptr, nullptr, { 0, 15 });
    tapCharacter(3);
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(recorder->log.empty());
}

TEST_F(TLBLabelTest, AGoneTargetIsNotCalled)
{
    auto recorder = std::make_shared<LabelRecorder>();
    auto label = makeAgreementLabel();
    label->addTarget({ recorder, &LabelRecorder::agreement }, nullptr, nullptr, nullptr, nullptr, { 0, 15 });
    tapCharacter(3);
    WeakRef<LabelRecorder> weakRecorder = recorder;
    // The tap is already queued when the target goes away, so the next turn must cope with a
    // target that no longer exists.
    recorder.reset();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(weakRecorder.expired());
}
