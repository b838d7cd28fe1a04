/*
 * Checks the ready-made button styles of the returns screens and the two-coloured region title.
 * The first test holds the styles in a table of factory calls and expected values, runs the common
 * checks over it, and then looks at what only the drop-down, the radio and the type choice have.
 * The second fills an address from JSON, sets it as a drop-down's title and reads the colours back
 * as character ranges.
 */
#include "src/orders/returns/TLBButtonTHHType31.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/orders/returns/TLMWdtlTHHApplyDetail.h"
#include "src/ui/controls/ControlStyle.h"
#include "tests/orders/returns/ReturnsTextSupport.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A missing image reads as an empty name, so the table can write "" where a button must have none.
std::string imageName(const Ref<UIImage>& image) { return image ? image->name() : std::string(); }

TEST(THHButtonStyles, EachStyleHasItsImagesInsetsAndColours)
{
    const CGRect frame = CGRectMake(0, 0, 100, 30);
    // The fold button's insets depend on the width of its caption, so that is measured here at the
    // button's own 13 points instead of being written as a number.
    auto foldWidth = TLBExtension::tlSizeWithFont("收起", UIFont::systemFontOfSize(13), CGSizeMake(1000, 100), 0).width;
    // An empty normal name means the button must have no image, whereas an empty selected name
    // means the selected image is not checked.
    struct Style {
        const char* name;
        std::function<Ref<TLBButton>()> make;
        const char* normal;
        const char* selected;
        UIEdgeInsets image;
        UIEdgeInsets title;
        Ref<UIColor> colour;
        double fontSize;
        bool exclusive;
    };
    // The factories capture the frame by reference, which holds because they are called while this
    // test is still running. The arrow of the drop-down depends on the width: at 100 points its
    // left inset is 83. The tick and radio styles pair a negative left inset on the image with the
    // same positive one on the title.
    Style styles[] = {
        { "drop-down", [&] { return THHGetDropDownButton({}, frame); }, "down_arrow_gray", "",
            UIEdgeInsetsMake(0, 100 - 17, 0, 0), UIEdgeInsetsMake(0, -5, 0, 20), ControlStyle::rgbColor(51, 51, 51), 12,
            true },
        { "tick", [&] { return THHGetTickButton({}, frame); }, "icon_duigou0101", "icon_duigou0102",
            UIEdgeInsetsMake(0, -10, 0, 0), UIEdgeInsetsMake(0, 10, 0, 0), ControlStyle::rgbColor(51, 51, 51), 12,
            true },
        { "radio", [&] { return THHGetRadioButton({}, frame); }, "weixuanzhong", "xuanzhong",
            UIEdgeInsetsMake(0, -8, 0, 0), UIEdgeInsetsMake(0, 8, 0, 0), ControlStyle::rgbColor(51, 51, 51), 12, true },
        { "red tick", [&] { return THHGetRedTickButton({}, frame); }, "icon_duigou0101", "select_red",
            UIEdgeInsetsMake(0, -12, 0, 0), UIEdgeInsetsMake(0, 12, 0, 0), ControlStyle::rgbColor(51, 51, 51), 12,
            true },
        { "fold", [&] { return THHGetFoldButton({}, frame); }, "group_btn_arrow_down", "",
            UIEdgeInsetsMake(0, foldWidth, 0, -foldWidth), UIEdgeInsetsMake(0, -21, 0, 21),
            ControlStyle::rgbColor(153, 153, 153), 13, true },
        { "type choice", [&] { return THHGetType31Button({}, "退货", frame); }, "", "btn_31_select_jiaobiao",
            UIEdgeInsetsZero, UIEdgeInsetsZero, ControlStyle::rgbColor(102, 102, 102), 12, false },
    };
    for (auto& style : styles) {
        SCOPED_TRACE(style.name);
        auto button = style.make();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->frame(), frame);
        EXPECT_EQ(imageName(button->imageForState(UIControlState::Normal)), style.normal);
        // A UIButton without an image for the selected state hands back its normal one, so
        // comparing with an empty name would fail for those styles.
        if (*style.selected) {
            EXPECT_EQ(imageName(button->imageForState(UIControlState::Selected)), style.selected);
        }
        EXPECT_EQ(button->imageEdgeInsets(), style.image);
        EXPECT_EQ(button->titleEdgeInsets(), style.title);
        EXPECT_TRUE(button->titleColorForState(UIControlState::Normal)->isEqual(*style.colour));
        EXPECT_EQ(button->titleLabel()->font()->pointSize(), style.fontSize);
        EXPECT_EQ(button->exclusiveTouch, style.exclusive);
    }

    auto dropDown = THHGetDropDownButton({}, frame);
    // Only the border width goes through the screen scaling; the corner radius stays a plain 2.
    EXPECT_EQ(dropDown->layer()->borderWidth, TLBTool::scaleAdaptWidth(1));
    EXPECT_TRUE(dropDown->layer()->borderColor->isEqual(*ControlStyle::rgbColor(210, 210, 210)));
    EXPECT_EQ(dropDown->layer()->cornerRadius, 2);
    EXPECT_TRUE(dropDown->layer()->masksToBounds);
    EXPECT_EQ(THHGetRadioButton({}, frame)->contentVerticalAlignment(), UIControlContentVerticalAlignment::Center);

    auto choice = THHGetType31Button({}, "换货", frame);
    // The factory returns the base button type, so the cast proves that the subclass with its own
    // title and image areas was made.
    EXPECT_TRUE(dynamicCast<TLBButtonTHHType31>(choice));
    EXPECT_EQ(choice->titleForState(UIControlState::Normal), "换货");
    struct Background {
        UIControlState state;
        const char* image;
        Ref<UIColor> colour;
    };
    for (auto& entry : { Background { UIControlState::Normal, "btn_30_normal", ControlStyle::rgbColor(102, 102, 102) },
             Background { UIControlState::Selected, "btn_30_select", ControlStyle::rgbColor(239, 48, 48) },
             Background { UIControlState::Disabled, "btn_30_disable", ControlStyle::rgbColor(204, 204, 204) } }) {
        auto background = choice->backgroundImageForState(entry.state);
        ASSERT_TRUE(background);
        EXPECT_EQ(background->name(), entry.image);
        // Cap insets of 10 keep the corners of the picture unstretched when it fills a larger
        // button.
        EXPECT_EQ(background->capInsets(), UIEdgeInsetsMake(10, 10, 10, 10));
        EXPECT_TRUE(choice->titleColorForState(entry.state)->isEqual(*entry.colour));
    }
    // Pressing the button must not change its text colour, so the highlighted state gives the same
    // grey as the normal one.
    EXPECT_TRUE(
        choice->titleColorForState(UIControlState::Highlighted)->isEqual(*ControlStyle::rgbColor(102, 102, 102)));
    // The title has the whole button and the image a 20-point square in the top left corner. They
    // overlap on purpose of layout: the image takes no room from the title, which stays centred
    // over the full width.
    EXPECT_EQ(choice->titleRectForContentRect(choice->bounds()), CGRectMake(0, 0, 100, 30));
    EXPECT_EQ(choice->imageRectForContentRect(choice->bounds()), CGRectMake(0, 0, 20, 20));
}

// Province and city are grey with the space after each; the rest is dark. The full address has 2 +
// 1 + 3 + 1 = 7 grey characters and 9 dark ones.
TEST(THHButtonStyles, TheRegionTitleGreysProvinceAndCity)
{
    auto grey = ControlStyle::rgbColor(153, 153, 153);
    auto dark = ControlStyle::rgbColor(51, 51, 51);
    struct Case {
        const char* name;
        Json address;
        const char* text;
        size_t greyLength;
    };
    // The spaces are written even when a name is missing, so an empty address still gives four of
    // them, two grey and two dark. The second space after the city already belongs to the dark
    // part.
    Case cases[] = {
        { "full",
            { { "stateName", "北京" }, { "cityName", "北京市" },
                { "countyAddressInfo", { { "selectedAddressName", "朝阳区" } } },
                { "townAddressInfo", { { "selectedAddressName", "建外街道" } } } },
            "北京 北京市  朝阳区 建外街道", 7 },
        { "no county and town", { { "stateName", "北京" }, { "cityName", "北京市" } }, "北京 北京市   ", 7 },
        { "nothing", Json::object(), "    ", 2 },
    };
    for (auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        auto address = std::make_shared<TLMWdtlTHHApplyDetailAddressOverall>();
        address->toSelf(entry.address);
        auto button = THHGetDropDownButton({}, CGRectMake(0, 0, 200, 30));
        THHSetAddressAreaTitle(address.get(), *button);
        auto title = button->attributedTitleForState(UIControlState::Normal);
        ASSERT_TRUE(title);
        EXPECT_EQ(title->string(), entry.text);
        EXPECT_EQ(
            rangesInColour(title.get(), *grey), (std::vector<std::pair<size_t, size_t>> { { 0, entry.greyLength } }));
        // The dark range starts where the grey one ends and runs to the last character, so no part
        // of the title is left without one of the two colours.
        auto length = title->length();
        EXPECT_EQ(rangesInColour(title.get(), *dark),
            (std::vector<std::pair<size_t, size_t>> { { entry.greyLength, length - entry.greyLength } }));
    }
}

}
