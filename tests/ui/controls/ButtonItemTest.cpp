/*
 * Checks the layouts of a small item with a picture, two texts or one text, and the option data
 * carried by a button. Which initWithFrame overload is called decides the item's form and the
 * labels it fills, and refreshing later changes texts but not fonts. The button is written and
 * read by key as well as through its fields.
 */
#include "src/ui/controls/TLCButtonItem.h"
#include "src/ui/controls/TLFXSDButton.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Value.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

class ButtonItemTest : public ControlsTest { };

}

TEST_F(ButtonItemTest, EachFormLaysItsTextOutInsideTheItem)
{
    auto picture = std::make_shared<TLCButtonItem>();
    picture->initWithFrame(CGRectMake(10, 0, 60, 60), UIImage::imageNamed("default_50"), "充值");
    // Subviews are placed relative to the item, so its own x of 10 does not show up here. The
    // 60-point height splits into 40 for the picture, a gap of 5 and 15 for the title.
    EXPECT_EQ(picture->imgView->frame(), CGRectMake(0, 0, 60, 40));
    EXPECT_EQ(picture->imgView->contentMode, UIViewContentMode::ScaleAspectFit);
    EXPECT_EQ(imageName(picture->imgView->image()), "default_50");
    EXPECT_EQ(picture->labTitle->frame(), CGRectMake(0, 45, 60, 15));
    EXPECT_EQ(picture->labTitle->font()->pointSize(), 10);

    auto slot = std::make_shared<TLCButtonItem>();
    slot->initWithFrame(CGRectMake(0, 0, 80, 50), "10:00", "抢购中", true);
    // Two 15-point lines with 2 points between them take 32 of the 50 points, which leaves 9 above
    // and 9 below.
    EXPECT_EQ(slot->labTitle->frame(), CGRectMake(0, 9, 80, 15));
    EXPECT_EQ(slot->labSubTitle->frame(), CGRectMake(0, 26, 80, 15));
    EXPECT_TRUE(sameFont(slot->labTitle->font(), UIFont::boldSystemFontOfSize(18)));
    auto unselected = std::make_shared<TLCButtonItem>();
    unselected->initWithFrame(CGRectMake(0, 0, 80, 50), "12:00", "即将开始", false);
    // The last argument marks the selected slot, which gets the larger title: 18 points against
    // 16.
    EXPECT_TRUE(sameFont(unselected->labTitle->font(), UIFont::boldSystemFontOfSize(16)));

    auto plain = std::make_shared<TLCButtonItem>();
    plain->initWithFrame(CGRectMake(100, 20, 70, 30), "全部");
    window()->addSubview(plain);
    EXPECT_EQ(plain->labTitle->frame(), CGRectMake(0, 0, 70, 30));
    EXPECT_EQ(UIDriver::visibleTexts(plain), std::vector<std::string> { "全部" });
}

TEST_F(ButtonItemTest, RefreshingWithMissingTextsLeavesThemEmpty)
{
    auto slot = std::make_shared<TLCButtonItem>();
    slot->initWithFrame(CGRectMake(0, 0, 80, 50), "10:00", "抢购中", false);
    slot->refreshItemWithTitle(std::string("14:00"), std::nullopt);
    EXPECT_EQ(slot->labTitle->text(), "14:00");
    // A missing text clears its label; the old "抢购中" must not stay beside the new time.
    EXPECT_EQ(slot->labSubTitle->text(), "");
    slot->refreshItemWithTitle(std::nullopt, std::nullopt);
    EXPECT_EQ(slot->labTitle->text(), "");
    EXPECT_TRUE(sameFont(slot->labTitle->font(), UIFont::boldSystemFontOfSize(16))) << "fonts stay";
}

TEST_F(ButtonItemTest, TheOptionButtonCarriesItsOption)
{
    auto button = std::make_shared<TLFXSDButton>();
    button->initWithFrame(CGRectMake(0, 0, 100, 30));
    auto option = Json::parse(R"({"code":"2","label":"工作日送货","selected":"Y"})");
    button->dictInfo = option;
    // The values arrive as JSON, and setting them by key has to convert them to the types of the
    // fields, a string and an integer here.
    button->setValueForKey("code", Value(Json("2")));
    button->setValueForKey("intRow", Value(Json(1)));
    EXPECT_EQ(button->code, "2");
    EXPECT_EQ(button->intRow, 1);
    EXPECT_EQ(button->valueForKey("dictInfo").jsonOr(Json()), option);
}
