/*
 * Holds the styled buttons to their expected looks and behaviour. A table of style codes is run
 * through four control states, comparing title colours, background pictures and selected images
 * with values written out here. The other tests cover what such a table cannot show: when colour
 * and picture objects are shared, where the image and title land after layout, which placeholder a
 * height selects, and how long an action's target is held. Views are laid out explicitly before
 * their frames are read, and taps need the button in the window.
 */
#include "src/ui/controls/TLBButton.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Adds nothing to ControlsTest; the separate name puts these tests in a suite of their own.
class TLBButtonTest : public ControlsTest { };

// Turns the colour words of the style table into colours built directly from components, so the
// expected values do not come from ControlStyle. The last return serves "white" and also any word
// not listed above it, so a new word in the table needs its own branch here.
Ref<UIColor> namedColor(const std::string& name)
{
    if (name == "red")
        return UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1);
    if (name == "dark")
        return UIColor::colorWithRed(51 / 255.0, 51 / 255.0, 51 / 255.0, 1);
    if (name == "mid")
        return UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1);
    if (name == "light")
        return UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1);
    return UIColor::whiteColor();
}

// An action target that the tests own through a shared pointer, so that they can release it and
// watch what the button does then.
class Recorder : public NSObject {
public:
    std::vector<std::string> log;
    // Logging the title shows which button was handed to the action as well as that the call came.
    void tapped(TLBButton& button) { log.push_back("tapped " + button.titleForState(UIControlState::Normal)); }
};

}

TEST_F(TLBButtonTest, EachStyleCodeGivesItsLookPerState)
{
    using Factory = std::function<Ref<TLBButton>(const CGRect&, const TLBControlAction&, const std::string&)>;
    struct Case {
        const char* code;
        // One signature holds all the factories. The entries written with <> are function
        // templates, which need their default arguments fixed before they can be stored; B31, B51
        // and B52 are plain functions, and they are also the rows that expect a class of their
        // own.
        Factory make;
        double fontSize;
        const char* className;
        // Normal, highlighted, disabled, selected.
        std::vector<std::string> titleColors;
        // Same state order as titleColors. A "-" is the name expected where a state has no
        // picture.
        std::vector<std::string> backgrounds;
        std::string selectedImage;
    };
    // Columns are read by position: in the B30 row the third entries belong to the disabled state,
    // so a light title is expected on btn_30_disable. B32 swaps two of these looks, giving the
    // light title and btn_30_disable to the highlighted state and leaving the disabled one as
    // normal.
    const Case cases[] = {
        { "B10", TLBButton::getTypeB10WithFrame<>, 14, "TLBButton", { "red", "white", "red", "red" },
            { "btn_10_normal", "btn_10_highlighted", "btn_10_normal", "btn_10_normal" }, "-" },
        { "B20", TLBButton::getTypeB20WithFrame<>, 14, "TLBButton", { "white", "white", "white", "white" },
            { "btn_20_normal", "btn_20_normal", "btn_20_disable", "btn_20_normal" }, "-" },
        { "B21", TLBButton::getTypeB21WithFrame<>, 14, "TLBButton", { "white", "white", "white", "white" },
            { "btn_20_normal", "btn_20_normal", "btn_20_normal", "btn_20_normal" }, "-" },
        { "B22", TLBButton::getTypeB22WithFrame<>, 14, "TLBButton", { "white", "white", "white", "white" },
            { "btn_22_normal", "btn_22_normal", "btn_20_disable", "btn_22_normal" }, "-" },
        { "B23", TLBButton::getTypeB23WithFrame<>, 14, "TLBButton", { "white", "white", "white", "white" },
            { "btn_23_normal", "btn_23_normal", "btn_20_disable", "btn_23_normal" }, "-" },
        { "B30", TLBButton::getTypeB30WithFrame<>, 14, "TLBButton", { "dark", "dark", "light", "red" },
            { "btn_30_normal", "btn_30_normal", "btn_30_disable", "btn_30_select" }, "-" },
        { "B31", TLBButton::getTypeB31WithFrame, 14, "TLBButtonType31", { "dark", "dark", "light", "red" },
            { "btn_30_normal", "btn_30_normal", "btn_30_disable", "btn_30_select" }, "btn_31_select_jiaobiao" },
        { "B32", TLBButton::getTypeB32WithFrame<>, 14, "TLBButton", { "dark", "light", "dark", "red" },
            { "btn_30_normal", "btn_30_disable", "btn_30_normal", "btn_30_select" }, "-" },
        { "B40", TLBButton::getTypeB40WithFrame<>, 14, "TLBButton", { "dark", "dark", "light", "dark" },
            { "btn_40_normal", "btn_40_select", "btn_40_normal", "btn_40_normal" }, "-" },
        { "B41", TLBButton::getTypeB41WithFrame<>, 14, "TLBButton", { "mid", "mid", "light", "white" },
            { "btn_40_normal", "btn_40_highlighted", "btn_40_normal", "btn_40_selected" }, "-" },
        { "B51", TLBButton::getTypeB51WithFrame, 14, "TLBButtonType51", { "mid", "mid", "light", "red" },
            { "btn_50_normal", "btn_50_normal", "btn_50_normal", "btn_30_select" }, "btn_50_select_duihao" },
        { "B52", TLBButton::getTypeB52WithFrame, 14, "TLBButtonType52", { "mid", "mid", "mid", "red" },
            { "-", "-", "-", "btn_52_select" }, "btn_50_select_duihao" },
        { "B60", TLBButton::getTypeB60WithFrame<>, 14, "TLBButton", { "mid", "mid", "mid", "white" },
            { "btn_60_selected", "btn_60_selected", "btn_60_selected", "btn_40_selected" }, "-" },
        { "B70", TLBButton::getTypeB70WithFrame<>, 16, "TLBButton", { "white", "white", "white", "white" },
            { "btn_hongzhijiao_up", "btn_hongzhijiao_up", "btn_hongzhijiao_disable", "btn_hongzhijiao_down" }, "-" },
    };
    // The order must match the columns of the table, because one index picks both the state and
    // its expected values.
    const UIControlState states[]
        = { UIControlState::Normal, UIControlState::Highlighted, UIControlState::Disabled, UIControlState::Selected };
    for (auto& test : cases) {
        SCOPED_TRACE(test.code);
        auto button = test.make(CGRectMake(0, 0, 100, 40), {}, "确定");
        EXPECT_STREQ(button->className(), test.className);
        EXPECT_EQ(button->titleForState(UIControlState::Normal), "确定");
        EXPECT_EQ(button->titleLabel()->font()->pointSize(), test.fontSize);
        for (size_t index = 0; index < std::size(states); ++index) {
            SCOPED_TRACE(index);
            EXPECT_TRUE(sameColor(button->titleColorForState(states[index]), namedColor(test.titleColors[index])));
            auto background = button->backgroundImageForState(states[index]);
            EXPECT_EQ(imageName(background), test.backgrounds[index]);
            // B52 has a background only when selected, so the other states have no cap insets to
            // read. A picture missing by mistake has already failed the name check above.
            if (background) {
                EXPECT_EQ(background->capInsets(), UIEdgeInsetsMake(10, 10, 10, 10));
            }
        }
        EXPECT_EQ(imageName(button->imageForState(UIControlState::Selected)), test.selectedImage);
        // Even the styles with a badge or tick must not carry it in the normal state.
        EXPECT_EQ(imageName(button->imageForState(UIControlState::Normal)), "-");
    }
}

TEST(ControlStyleColours, EachColourAnswersItsOwnComponentsHoweverOftenItIsAsked)
{
    struct Case {
        int red, green, blue;
        double alpha;
    };
    // Neighbouring entries differ in a single component, such as 51, 51, 51 and 51, 51, 52, or in
    // alpha alone, such as 239, 48, 48 at 1 and at 0.5. A lookup that mixed up or dropped a
    // component would return the wrong one. The last entry goes outside 0 to 255 and must still
    // match a colour built from 300 / 255 and -20 / 255.
    const Case cases[] = { { 239, 48, 48, 1 }, { 51, 51, 51, 1 }, { 51, 51, 52, 1 }, { 52, 51, 51, 1 },
        { 239, 48, 48, 0.5 }, { 0, 0, 0, 1 }, { 255, 255, 255, 1 }, { 300, -20, 128, 1 } };
    // The second round asks again after all the other colours have been requested, so a stored
    // answer is checked as well as a fresh one.
    for (int round = 0; round < 2; ++round) {
        for (const auto& test : cases) {
            SCOPED_TRACE(std::to_string(test.red) + " " + std::to_string(test.green) + " " + std::to_string(test.blue)
                + " " + std::to_string(test.alpha));
            auto colour = ControlStyle::rgbColor(test.red, test.green, test.blue, test.alpha);
            EXPECT_TRUE(sameColor(colour,
                UIColor::colorWithRed(test.red / 255.0, test.green / 255.0, test.blue / 255.0, test.alpha)));
        }
    }
    // This compares the objects themselves, whereas the loop above compares only their components.
    EXPECT_EQ(ControlStyle::red(), ControlStyle::rgbColor(239, 48, 48)) << "one object serves a colour";
}

TEST_F(TLBButtonTest, StyledButtonsShareAStretchedPictureUntilTheBundlesPictureChanges)
{
    auto first = TLBButton::getTypeB10WithFrame(CGRectMake(0, 0, 100, 40), {}, "确定");
    auto second = TLBButton::getTypeB10WithFrame(CGRectMake(0, 0, 80, 30), {}, "取消");
    auto normal = first->backgroundImageForState(UIControlState::Normal);
    ASSERT_TRUE(normal);
    // Sharing depends on the picture and not on the button: the two differ in frame and title yet
    // get the same object.
    EXPECT_EQ(second->backgroundImageForState(UIControlState::Normal), normal);
    EXPECT_NE(first->backgroundImageForState(UIControlState::Highlighted), normal) << "each picture its own";

    // Puts a picture of another size under the same name. It has to come after the first two
    // buttons, so that a stretched version of the old picture already exists.
    addBundleImage("btn_10_normal", 44, 24);
    auto changed = TLBButton::getTypeB10WithFrame(CGRectMake(0, 0, 100, 40), {}, "确定");
    auto picture = changed->backgroundImageForState(UIControlState::Normal);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), CGSizeMake(44, 24)) << "the bundle's new picture, not the one stretched before";
    // The new picture is stretched afresh: insets of 10 on a 44 × 24 picture leave a middle of 24
    // × 4.
    EXPECT_EQ(picture->capInsets(), UIEdgeInsetsMake(10, 10, 10, 10));
    EXPECT_EQ(imageName(picture), "btn_10_normal");
    EXPECT_EQ(normal->size(), CGSizeMake(30, 30)) << "a picture shown before stays as it was";
}

TEST_F(TLBButtonTest, TheB31BadgeShowsOnlyWhenSelectedAtTheTopLeftOverTheTitle)
{
    auto button = TLBButton::getTypeB31WithFrame(CGRectMake(0, 0, 100, 40), {}, "顺丰");
    button->layoutIfNeeded();
    EXPECT_EQ(button->imageView()->displayedImage(), nullptr);
    button->setSelected(true);
    button->layoutIfNeeded();
    EXPECT_EQ(imageName(button->imageView()->displayedImage()), "btn_31_select_jiaobiao");
    EXPECT_EQ(button->imageView()->frame(), CGRectMake(0, 0, 21, 21));
    // The title keeps the whole 100 × 40 button, so the badge takes no room from it and overlaps
    // its corner.
    EXPECT_EQ(button->titleLabel()->frame(), CGRectMake(0, 0, 100, 40));
    // The last subview is drawn in front.
    EXPECT_EQ(button->subviews().back(), button->imageView()) << "the badge lies over the title";
}

TEST_F(TLBButtonTest, TheB51TickSitsThreePointsRightOfTheCentredTitle)
{
    auto button = TLBButton::getTypeB51WithFrame(CGRectMake(0, 0, 100, 40), {}, "abcdeg");
    button->layoutIfNeeded();
    // The title area leaves 2 points free on either side: 100 - 2 - 2 = 96.
    EXPECT_EQ(button->titleLabel()->frame(), CGRectMake(2, 0, 96, 40)) << "no tick while not selected";

    // Six Latin letters of system 14 measure 42 points; the tick is 20 points wide.
    button->setSelected(true);
    button->layoutIfNeeded();
    // Title, gap and tick are centred as one group: 42 + 3 + 20 = 65, so the title starts at (100
    // - 65) / 2 = 17.5. The tick follows at 17.5 + 42 + 3 = 62.5, and vertically at (40 - 20) / 2
    // = 10.
    EXPECT_EQ(button->titleLabel()->frame(), CGRectMake(17.5, 0, 42, 40));
    EXPECT_EQ(button->imageView()->frame(), CGRectMake(62.5, 10, 20, 20));
}

TEST_F(TLBButtonTest, TheDefaultPlaceholderFollowsTheFrameHeight)
{
    // Heights 99 and 100 sit on either side of the switch, so the larger picture begins at exactly
    // 100.
    EXPECT_EQ(imageName(TLBButton::getWithFrame(CGRectMake(0, 0, 50, 99))->imgPlaceholder), "default_49_11");
    EXPECT_EQ(imageName(TLBButton::getWithFrame(CGRectMake(0, 0, 50, 100))->imgPlaceholder), "default_97_21");

    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, 50, 50));
    auto custom = UIImage::imageNamed("default_50");
    button->setPlaceholderImage(custom);
    // Comes after a custom image so that a null which cleared or reset the placeholder would show.
    button->setPlaceholderImage(nullptr);
    EXPECT_EQ(button->imgPlaceholder, custom) << "no image leaves the placeholder";
}

TEST_F(TLBButtonTest, ActionsReachTheirTargetWhileItLives)
{
    auto recorder = std::make_shared<Recorder>();
    auto button
        = TLBButton::getTypeB10WithFrame(CGRectMake(10, 10, 100, 40), { recorder, &Recorder::tapped }, "去结算");
    window()->addSubview(button);
    ASSERT_TRUE(UIDriver::tap(button).ok());
    EXPECT_EQ(recorder->log, std::vector<std::string> { "tapped 去结算" });

    WeakRef<Recorder> weakRecorder = recorder;
    // Drops the only strong reference, so the weak one expires unless the button holds another.
    recorder.reset();
    EXPECT_TRUE(weakRecorder.expired()) << "the button does not keep its target";
    EXPECT_TRUE(UIDriver::tap(button).ok());
    // Once the target is gone the button no longer reports the action, unlike the pair further
    // down whose target was empty from the start.
    EXPECT_FALSE(button->hasActionsForControlEvents(UIControlEvents::TouchUpInside));
}

TEST_F(TLBButtonTest, APairWithoutATargetAlwaysSendsAndOneWhoseTargetWasNeverAnObjectNever)
{
    int sent = 0;
    struct Case {
        const char* name;
        TLBControlAction action;
        int sends;
    };
    Case cases[] = {
        { "no target", TLBControlAction { [&](UIControl&) { ++sent; } }, 1 },
        { "a target never an object", TLBControlAction { WeakRef<NSObject>(), [&](UIControl&) { ++sent; } }, 0 },
    };
    for (auto& row : cases) {
        // Both lambdas count into the same variable, so it is reset for each row.
        sent = 0;
        auto button = TLBButton::getWithFrame(CGRectMake(10, 10, 100, 40), row.action);
        // Sends the event directly, so the count does not depend on a window or on touch handling.
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        EXPECT_EQ(sent, row.sends) << row.name;
        // The pair with an empty target still counts as registered although it sends nothing.
        EXPECT_TRUE(button->hasActionsForControlEvents(UIControlEvents::TouchUpInside)) << row.name;
    }
}
