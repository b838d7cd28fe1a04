/*
 * Checks which title, colour and pictures a button uses in a state, and where it places its image
 * view and title label. The tests set values for some states, then compare what the getters and
 * the two subviews give back. The layout tests measure the title with the label's own
 * sizeThatFits, so the expected frames follow that size. Frames are read after layoutIfNeeded or
 * sizeToFit has run.
 */
#include "platform/ui/UIButton.h"

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <gtest/gtest.h>

namespace {

Ref<UIButton> makeButton(CGRect frame)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->setFrame(frame);
    return button;
}

TEST(UIButton, StatesWithoutTheirOwnValuesFallBackToNormal)
{
    auto button = makeButton(CGRectMake(0, 0, 100, 40));
    auto normalImage = UIImage::imageWithColor(UIColor::redColor(), { 10, 10 });
    auto selectedImage = UIImage::imageWithColor(UIColor::blueColor(), { 12, 12 });
    auto normalBackground = UIImage::imageWithColor(UIColor::grayColor(), { 4, 4 });
    // Selected gets a title and an image but no colour, and Highlighted gets a colour alone, so
    // each value has to fall back by itself.
    button->setTitle("normal", UIControlState::Normal);
    button->setTitle("selected", UIControlState::Selected);
    button->setTitleColor(UIColor::redColor(), UIControlState::Normal);
    button->setTitleColor(UIColor::whiteColor(), UIControlState::Highlighted);
    button->setImage(normalImage, UIControlState::Normal);
    button->setImage(selectedImage, UIControlState::Selected);
    button->setBackgroundImage(normalBackground, UIControlState::Normal);

    struct Row {
        UIControlState state;
        const char* title;
        Ref<UIColor> titleColor;
        Ref<UIImage> image;
    };
    // Highlighted, for example, takes its title and image from Normal but keeps its own white.
    // Selected keeps its title and image and takes Normal's red.
    const Row rows[] = {
        { UIControlState::Normal, "normal", UIColor::redColor(), normalImage },
        { UIControlState::Highlighted, "normal", UIColor::whiteColor(), normalImage },
        { UIControlState::Disabled, "normal", UIColor::redColor(), normalImage },
        { UIControlState::Selected, "selected", UIColor::redColor(), selectedImage },
        // A combined state without its own values takes Normal's, not Selected's.
        { UIControlState::Selected | UIControlState::Highlighted, "normal", UIColor::redColor(), normalImage },
    };
    for (auto& row : rows) {
        // Four rows share the title "normal", so the number of the state tells them apart in a
        // failure.
        SCOPED_TRACE(row.title + std::to_string(static_cast<unsigned>(row.state)));
        EXPECT_EQ(button->titleForState(row.state), row.title);
        EXPECT_TRUE(sameColor(button->titleColorForState(row.state), row.titleColor));
        EXPECT_EQ(button->imageForState(row.state), row.image);
        EXPECT_EQ(button->backgroundImageForState(row.state), normalBackground);
    }
}

TEST(UIButton, CurrentValuesAndSubviewsFollowTheState)
{
    auto button = makeButton(CGRectMake(0, 0, 100, 40));
    auto selectedImage = UIImage::imageWithColor(UIColor::blueColor(), { 12, 12 });
    button->setTitle("关注", UIControlState::Normal);
    button->setTitle("已关注", UIControlState::Selected);
    button->setImage(selectedImage, UIControlState::Selected);
    EXPECT_EQ(button->currentTitle(), "关注");
    // Null although Selected has a picture: a missing value is looked up in Normal, and Normal
    // borrows from no other state.
    EXPECT_EQ(button->currentImage(), nullptr);
    EXPECT_TRUE(sameColor(button->currentTitleColor(), UIColor::whiteColor()));
    // A state given no picture shows no image view; the chosen one shows its picture.
    EXPECT_TRUE(button->imageView()->isHidden());

    button->setSelected(true);
    EXPECT_EQ(button->currentTitle(), "已关注");
    // No layout runs between the state change and these reads, so the label and the image view
    // must be current as soon as they are asked for.
    EXPECT_EQ(button->titleLabel()->text(), "已关注");
    EXPECT_EQ(button->imageView()->image(), selectedImage);
    EXPECT_FALSE(button->imageView()->isHidden());
    button->setSelected(false);
    EXPECT_TRUE(button->imageView()->isHidden());
    // Left selected for the next checks, which need a state with a plain title of its own and no
    // attributed one.
    button->setSelected(true);

    auto attributed = NSAttributedString::create("富文本");
    button->setAttributedTitle(attributed, UIControlState::Normal);
    // Normal's attributed title, reached by falling back, wins over the plain title that Selected
    // has itself. currentTitle still reports the plain one.
    EXPECT_EQ(button->displayedTitle(), "富文本");
    EXPECT_EQ(button->titleLabel()->attributedText()->string(), "富文本");
    EXPECT_EQ(button->currentTitle(), "已关注");
}

TEST(UIButton, AnAttributedTitleWithoutItsOwnColourTakesTheStatesTitleColour)
{
    auto button = makeButton(CGRectMake(0, 0, 100, 40));
    button->setTitleColor(UIColor::grayColor(), UIControlState::Normal);
    button->setTitleColor(UIColor::whiteColor(), UIControlState::Selected);
    button->setAttributedTitle(NSAttributedString::create("全部(45)"), UIControlState::Normal);
    // One string serves both states, so the colour must come from the state at hand. The changes
    // back and forth would show a colour that had stuck.
    for (bool selected : { true, false, true }) {
        SCOPED_TRACE(selected);
        button->setSelected(selected);
        EXPECT_EQ(button->titleLabel()->attributedText()->string(), "全部(45)");
        EXPECT_TRUE(
            sameColor(button->titleLabel()->textColor(), selected ? UIColor::whiteColor() : UIColor::grayColor()));
    }
}

TEST(UIButton, ImageViewLiesBelowTheTitleLabelAndBehindAddedViews)
{
    auto button = makeButton(CGRectMake(0, 0, 100, 40));
    auto badge = std::make_shared<UIView>();
    badge->initWithFrame(CGRectMake(0, 0, 5, 5));
    // The badge goes in before the test asks for the image view or the label, and no title or
    // picture is set. The two must still come first.
    button->addSubview(badge);

    auto& subviews = button->subviews();
    ASSERT_EQ(subviews.size(), 3u);
    EXPECT_EQ(subviews[0], button->imageView());
    EXPECT_EQ(subviews[1], button->titleLabel());
    EXPECT_EQ(subviews[2], badge);
}

TEST(UIButton, LaysOutImageAndTitleWithInsetsAndAlignment)
{
    auto image = UIImage::imageWithColor(UIColor::redColor(), { 20, 20 });
    struct Row {
        const char* name;
        UIControlContentHorizontalAlignment horizontal;
        UIControlContentVerticalAlignment vertical;
        UIEdgeInsets content;
        UIEdgeInsets imageInsets;
        UIEdgeInsets titleInsets;
        CGRect expectedImage;
        CGRect expectedTitle;
    };
    // A 200 × 60 button; the title is one line 40 wide and 18 high (measured below).
    auto probe = makeButton(CGRectMake(0, 0, 200, 60));
    probe->setTitle("Back", UIControlState::Normal);
    auto title = probe->titleLabel()->sizeThatFits({ 1000, 1000 });

    // With a title 40 by 18, the centred pair is 60 wide and starts at (200 - 60) / 2 = 70, so the
    // title is at 90. On the right, the content ends at 200 - 12 = 188, which puts the title at
    // 148 and the image at 128. The bottom is 60 - 5 = 55, so the image is at 35 and the title at
    // 37.
    const Row rows[] = {
        { "centred", UIControlContentHorizontalAlignment::Center, UIControlContentVerticalAlignment::Center, {}, {}, {},
            CGRectMake((200 - 20 - title.width) / 2, 20, 20, 20),
            CGRectMake((200 - 20 - title.width) / 2 + 20, (60 - title.height) / 2, title.width, title.height) },
        { "left with a title inset", UIControlContentHorizontalAlignment::Left, UIControlContentVerticalAlignment::Top,
            {}, {}, UIEdgeInsetsMake(0, 30, 0, 0), CGRectMake(0, 0, 20, 20),
            CGRectMake(50, 0, title.width, title.height) },
        { "right inside content insets", UIControlContentHorizontalAlignment::Right,
            UIControlContentVerticalAlignment::Bottom, UIEdgeInsetsMake(5, 5, 5, 12), {}, {},
            CGRectMake(188 - 20 - title.width, 35, 20, 20),
            CGRectMake(188 - title.width, 55 - title.height, title.width, title.height) },
        { "image insets shrink its area", UIControlContentHorizontalAlignment::Left,
            UIControlContentVerticalAlignment::Center, {}, UIEdgeInsetsMake(20, 10, 10, 10), {},
            CGRectMake(10, 25, 20, 20), CGRectMake(20, (60 - title.height) / 2, title.width, title.height) },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new button for each row keeps one row's insets and alignment out of the next.
        auto button = makeButton(CGRectMake(0, 0, 200, 60));
        button->setTitle("Back", UIControlState::Normal);
        button->setImage(image, UIControlState::Normal);
        button->setContentHorizontalAlignment(row.horizontal);
        button->setContentVerticalAlignment(row.vertical);
        button->setContentEdgeInsets(row.content);
        // In the last row, 20 above and 10 below leave the image the points from 20 to 50, so it
        // is centred at 25. The title ignores these insets and stays at x 20, the plain width of
        // the image.
        button->setImageEdgeInsets(row.imageInsets);
        button->setTitleEdgeInsets(row.titleInsets);
        button->layoutIfNeeded();
        EXPECT_EQ(button->imageView()->frame(), row.expectedImage);
        EXPECT_EQ(button->titleLabel()->frame(), row.expectedTitle);
    }
}

// Places its title a little lower than the platform would, through the platform's own rect.
class LoweredTitleButton : public UIButton {
public:
    // Moves y alone, so x and the size stay as the base worked them out. The test below reaches
    // this both through the layout and by a direct call.
    CGRect titleRectForContentRect(const CGRect& contentRect) const override
    {
        auto rect = UIButton::titleRectForContentRect(contentRect);
        rect.origin.y += 7;
        return rect;
    }
};

TEST(UIButton, EachLayoutPlacesTheTitleItShowsNowThroughASubclassesOwnRect)
{
    auto button = std::make_shared<LoweredTitleButton>();
    button->initWithFrame(CGRectMake(0, 0, 300, 40));
    button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
    button->setContentVerticalAlignment(UIControlContentVerticalAlignment::Top);
    button->setImage(UIImage::imageWithColor(UIColor::redColor(), { 20, 20 }), UIControlState::Normal);
    // Both titles go through the same button, so a title size kept from the first layout would
    // give a wrong frame in the second.
    for (const char* title : { "Back", "A title a good deal longer" }) {
        SCOPED_TRACE(title);
        button->setTitle(title, UIControlState::Normal);
        auto size = button->titleLabel()->sizeThatFits({ 1000, 1000 });
        button->layoutIfNeeded();
        EXPECT_EQ(button->imageView()->frame(), CGRectMake(0, 0, 20, 20));
        // x is the width of the image, 20, and y is the top, 0, plus the 7 the subclass adds.
        EXPECT_EQ(button->titleLabel()->frame(), CGRectMake(20, 7, size.width, size.height));
        // Asked outside a layout, the rect measures the title as it is.
        EXPECT_EQ(button->titleRectForContentRect(button->bounds()), CGRectMake(20, 7, size.width, size.height));
    }
}

TEST(UIButton, SizeThatFitsHoldsImageTitleAndContentInsets)
{
    auto button = makeButton(CGRectZero);
    button->setTitle("Back", UIControlState::Normal);
    button->setImage(UIImage::imageWithColor(UIColor::redColor(), { 20, 30 }), UIControlState::Normal);
    button->setContentEdgeInsets(UIEdgeInsetsMake(1, 2, 3, 4));
    auto title = button->titleLabel()->sizeThatFits({ 1000, 1000 });

    button->sizeToFit();
    // The width is the image's 20, the title, and 2 + 4 of insets. The height is that of the
    // taller part, the image's 30, plus 1 + 3, so 34.
    EXPECT_EQ(button->frame().size, CGSizeMake(20 + title.width + 6, 30 + 4));
}

}
