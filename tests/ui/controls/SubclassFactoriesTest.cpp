/*
 * Checks that a factory called through a subclass makes an object of that subclass, both in the
 * class name it gives at run time and in the type the caller receives. The small classes here
 * declare themselves with TULO_OBJECT and then repeat their family's factories under their own
 * name. A table of calls covers the run-time side and static assertions the compile-time side,
 * while the second test checks that a style's look arrives together with the right class.
 */
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <functional>
#include <string>
#include <type_traits>

namespace {

// One subclass of each base control family, as a feature declares its own.
class BadgeImageView : public TLBImageView {
    // A static function is not told through which class it was called, so a factory merely
    // inherited from TLBImageView could not know to make a BadgeImageView. That is why a subclass
    // names itself again in the factories line as well as here.
    TULO_OBJECT(BadgeImageView, TLBImageView)
    TLB_IMAGE_VIEW_FACTORIES(BadgeImageView)
};

class PriceLabel : public TLBLabel {
    TULO_OBJECT(PriceLabel, TLBLabel)
    TLB_LABEL_FACTORIES(PriceLabel)
};

class CardView : public TLBView {
    TULO_OBJECT(CardView, TLBView)
    TLB_VIEW_FACTORIES(CardView)
};

class CodeField : public TLBTextField {
    TULO_OBJECT(CodeField, TLBTextField)
    TLB_TEXT_FIELD_FACTORIES(CodeField)
};

class ReviewTextView : public TLBTextView {
    TULO_OBJECT(ReviewTextView, TLBTextView)
    TLB_TEXT_VIEW_FACTORIES(ReviewTextView)
};

// A subclass of a subclass answers its own class too.
class LitButton : public TLCButton {
    // The base named here is TLCButton, the direct parent, not the root of the button family. The
    // table calls getTypeB41WithFrame on this class to show that the parent's name does not come
    // back instead.
    TULO_OBJECT(LitButton, TLCButton)
    TLB_BUTTON_FACTORIES(LitButton)
};

class SubclassFactoriesTest : public ControlsTest { };

}

TEST_F(SubclassFactoriesTest, AFactoryCalledOnASubclassMakesThatSubclass)
{
    const auto frame = CGRectMake(0, 0, 60, 40);
    const auto font = UIFont::systemFontOfSize(12);
    const auto colour = UIColor::blackColor();
    // The factories take different arguments and return different types, so each call is wrapped
    // in a function returning Ref<NSObject>. That loses the static type, which is why it is
    // asserted separately at the end.
    struct Case {
        const char* call;
        std::function<Ref<NSObject>()> make;
        const char* className;
    };
    // The lambdas capture the locals above by reference and run only in the loop below, so they
    // must not be kept beyond this test. Overloads of one factory have rows of their own, since
    // one could make the right class while another does not. The {} arguments pass an empty
    // action.
    const Case cases[] = {
        { "TLCButton::getWithFrame", [&] { return TLCButton::getWithFrame(frame); }, "TLCButton" },
        { "TLCButton::getWithFrame action", [&] { return TLCButton::getWithFrame(frame, {}); }, "TLCButton" },
        { "TLCButton::getTypeB10WithFrame", [&] { return TLCButton::getTypeB10WithFrame(frame, {}, "a"); },
            "TLCButton" },
        { "TLCButton::getTypeB32WithFrame", [&] { return TLCButton::getTypeB32WithFrame(frame, {}, "a"); },
            "TLCButton" },
        { "TLCButton::getTypeB70WithFrame", [&] { return TLCButton::getTypeB70WithFrame(frame, {}, "a"); },
            "TLCButton" },
        { "LitButton::getTypeB41WithFrame", [&] { return LitButton::getTypeB41WithFrame(frame, {}, "a"); },
            "LitButton" },
        { "TLCWarnVButton::getWithFrame", [&] { return TLCWarnVButton::getWithFrame(frame); }, "TLCWarnVButton" },
        { "TLBButtonType52::getWithFrame", [&] { return TLBButtonType52::getWithFrame(frame); },
            "TLBButtonType52" },
        // These three always make their own look's class.
        { "TLCButton::getTypeB31WithFrame", [&] { return TLCButton::getTypeB31WithFrame(frame, {}, "a"); },
            "TLBButtonType31" },
        { "TLCButton::getTypeB51WithFrame", [&] { return TLCButton::getTypeB51WithFrame(frame, {}, "a"); },
            "TLBButtonType51" },
        { "BadgeImageView::getWithFrame", [&] { return BadgeImageView::getWithFrame(frame); }, "BadgeImageView" },
        { "BadgeImageView::getWithFrame image",
            [&] { return BadgeImageView::getWithFrame(frame, UIImage::imageNamed("default_50")); },
            "BadgeImageView" },
        { "BadgeImageView::getTypeI00WithFrame", [&] { return BadgeImageView::getTypeI00WithFrame(frame); },
            "BadgeImageView" },
        { "BadgeImageView::getTypeI10WithFrame", [&] { return BadgeImageView::getTypeI10WithFrame(frame); },
            "BadgeImageView" },
        { "BadgeImageView::getTypeI20WithFrame", [&] { return BadgeImageView::getTypeI20WithFrame(frame); },
            "BadgeImageView" },
        { "BadgeImageView::getTypeI30WithFrame", [&] { return BadgeImageView::getTypeI30WithFrame(frame); },
            "BadgeImageView" },
        { "PriceLabel::getWithFrame", [&] { return PriceLabel::getWithFrame(frame); }, "PriceLabel" },
        { "PriceLabel::getWithFrame text", [&] { return PriceLabel::getWithFrame(frame, "¥9", colour, font); },
            "PriceLabel" },
        { "PriceLabel::getWithFrame alignment",
            [&] { return PriceLabel::getWithFrame(frame, "¥9", colour, font, NSTextAlignment::Right); },
            "PriceLabel" },
        { "CardView::getWithFrame", [&] { return CardView::getWithFrame(frame); }, "CardView" },
        { "CodeField::getWithFrame", [&] { return CodeField::getWithFrame(frame, {}); }, "CodeField" },
        { "CodeField::getTypeTF10WithFrame", [&] { return CodeField::getTypeTF10WithFrame(frame, {}, "验证码"); },
            "CodeField" },
        { "CodeField::getTypeTF10WithFrame fonts",
            [&] { return CodeField::getTypeTF10WithFrame(frame, {}, "验证码", font, colour, font, colour); },
            "CodeField" },
        { "ReviewTextView::getWithFrame", [&] { return ReviewTextView::getWithFrame(frame, {}); },
            "ReviewTextView" },
        { "ReviewTextView::getTypeTV21WithFrame",
            [&] { return ReviewTextView::getTypeTV21WithFrame(frame, {}, "写评价"); }, "ReviewTextView" },
    };
    for (auto& test : cases) {
        // Several rows expect the same class name, so a failure has to name the call to be traced
        // to its row.
        SCOPED_TRACE(test.call);
        // The new object is a temporary that lives until the comparison is finished, so the name
        // is read while the object still exists.
        EXPECT_STREQ(test.make()->className(), test.className);
    }

    // The answers are typed as the subclass, so a caller reaches its members without a cast.
    static_assert(std::is_same_v<decltype(TLCButton::getTypeB32WithFrame(frame, {}, "")), Ref<TLCButton>>);
    // decltype only looks at the type of the call and makes no view. A factory that returned the
    // base type would pass the table above, as the object's class could still be right, but it
    // would not compile here.
    static_assert(std::is_same_v<decltype(BadgeImageView::getTypeI30WithFrame(frame)), Ref<BadgeImageView>>);
    // The family's base class follows the same rule: called by its own name, it answers its own
    // type.
    static_assert(std::is_same_v<decltype(TLBButton::getTypeB32WithFrame(frame, {}, "")), Ref<TLBButton>>);
}

TEST_F(SubclassFactoriesTest, ASubclassMadeInAStyleHasThatStylesLook)
{
    auto button = TLCButton::getTypeB32WithFrame(CGRectMake(0, 0, 60, 30), {}, "红色");
    // Set directly on the result, which works without a cast because the factory returns a
    // TLCButton.
    button->isLighted = true;
    EXPECT_EQ(button->titleForState(UIControlState::Normal), "红色");
    // The image for the selected state comes from the style, so finding it on a TLCButton shows
    // that the style was applied to the subclass and not just its frame and title.
    EXPECT_EQ(imageName(button->backgroundImageForState(UIControlState::Selected)), "btn_30_select");

    auto avatar = BadgeImageView::getTypeI30WithFrame(CGRectMake(0, 0, 60, 60));
    // Half of the 60 point side, 60 / 2 = 30, turns the square into a circle. Clipping is needed
    // as well, or the image would still be drawn over the rounded corners.
    EXPECT_EQ(avatar->layer()->cornerRadius, 30);
    EXPECT_TRUE(avatar->clipsToBounds());
}
