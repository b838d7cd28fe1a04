// The title/content list, the struck-through price and the flags.

#include "src/ui/controls/TLFlagView.h"
#include "src/ui/controls/TLLsitLabel.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <string>
#include <vector>

namespace {

using DisplayLabelsTest = ControlsTest;

// Fonts of 10 points: digits 5 wide, CJK 10 wide, lines 12 high.
Ref<TLLsitLabel> makeList(std::vector<std::string> titles, std::vector<std::string> contents, int lines = 0)
{
    // The height of 999 is a filler: setLabelList replaces it with the height of the rows it lays
    // out.
    auto list = makeView<TLLsitLabel>(CGRectMake(10, 20, 100, 999));
    list->titleArray = std::move(titles);
    list->contentArray = std::move(contents);
    list->titleFont = UIFont::systemFontOfSize(10);
    list->contentFont = UIFont::systemFontOfSize(10);
    list->titleColor = UIColor::grayColor();
    list->contentColor = UIColor::blackColor();
    list->numberOfLines = lines;
    // The layout reads the fields set above, so it has to come last, and a later change to a field
    // shows after another call.
    list->setLabelList();
    return list;
}

// Gathering the frames lets a test compare the count, order and geometry of the labels in one
// expectation.
std::vector<CGRect> frames(const std::vector<Ref<UILabel>>& labels)
{
    std::vector<CGRect> rects;
    for (auto& label : labels)
        rects.push_back(label->frame());
    return rects;
}

}

TEST_F(DisplayLabelsTest, TheListLaysRowsOutAndSkipsEmptyContents)
{
    auto list = makeList({ "11", "22", "333" }, { "a", "", "中中" });
    // The title "22" has no content and makes no row. The others are 2 and 3 digits wide, 10 and
    // 15 points, and the second row starts at 12 + 5 = 17.
    EXPECT_EQ(
        frames(list->leftLabelArray), (std::vector<CGRect> { CGRectMake(0, 0, 10, 12), CGRectMake(0, 17, 15, 12) }));
    // Contents start 9 points after their own row's title and take the rest of the 100 points: 10
    // + 9 = 19 leaves 81, and 15 + 9 = 24 leaves 76.
    EXPECT_EQ(
        frames(list->rightLabelArray), (std::vector<CGRect> { CGRectMake(19, 0, 81, 12), CGRectMake(24, 17, 76, 12) }));
    // The origin and width stay as given, and the height becomes 17 + 12 = 29.
    EXPECT_EQ(list->frame(), CGRectMake(10, 20, 100, 29));
    EXPECT_EQ(list->leftLabelArray[1]->textAlignment(), NSTextAlignment::Right);

    // The first argument picks the titles with 0 and the contents with 1. The last one counts the
    // rows that were laid out, so row 1 is "333", the third title given.
    list->setColorFor(0, UIColor::redColor(), 1);
    EXPECT_EQ(list->leftLabelArray[1]->text(), "333");
    EXPECT_TRUE(sameColor(list->leftLabelArray[1]->textColor(), UIColor::redColor()));
    // A row that does not exist and a column other than 0 or 1 must both be harmless: the first
    // title keeps its 10 points.
    list->setColorFor(1, UIColor::redColor(), 7);
    list->setFontFor(2, UIFont::systemFontOfSize(30), 0);
    EXPECT_EQ(list->leftLabelArray[0]->font()->pointSize(), 10);

    list->titleArray = { "1" };
    list->contentArray = { "b" };
    list->setLabelList();
    // The first layout left four labels. If the second did not remove them, there would be six.
    EXPECT_EQ(list->subviews().size(), 2u) << "only the second layout's labels";
}

TEST_F(DisplayLabelsTest, LineLimitsMinimumWidthsAndEmptyLists)
{
    // Eight CJK characters in 20 points beside a 5-point title: 2 per line, 4 lines.
    auto whole = makeList({ "1" }, { "中中中中中中中中" });
    // The 34 points are 5 for the title, 9 for the gap and 20 for the contents.
    whole->setFrame(CGRectMake(0, 0, 34, 0));
    whole->setLabelList();
    EXPECT_EQ(whole->rightLabelArray[0]->frame().size.height, 48);
    whole->numberOfLines = 2;
    whole->setLabelList();
    EXPECT_EQ(whole->rightLabelArray[0]->frame().size.height, 24);

    auto wide = makeView<TLLsitLabel>(CGRectMake(0, 0, 100, 0));
    wide->titleArray = { "1" };
    wide->contentArray = { "b" };
    wide->titleFont = UIFont::systemFontOfSize(10);
    wide->contentFont = UIFont::systemFontOfSize(10);
    // The minimum widens the 5-point title to 30, which moves the contents to 30 + 9 = 39.
    wide->leftMInWidth = 30;
    wide->setLabelList();
    EXPECT_EQ(wide->leftLabelArray[0]->frame().size.width, 30);
    EXPECT_EQ(wide->rightLabelArray[0]->frame().origin.x, 39);

    // A content of one space counts as empty, so neither title makes a row and the list shrinks to
    // no height.
    auto blank = makeList({ "1", "2" }, { "", " " });
    EXPECT_EQ(blank->frame().size.height, 0);
    EXPECT_TRUE(blank->subviews().empty());
    auto missing = makeList({ "1", "2" }, { "a" });
    EXPECT_EQ(missing->leftLabelArray.size(), 1u) << "a title without content makes no row";

    // Without titles there is no gap either: the contents take the full 100 points, and the blank
    // one leaves no hole between its neighbours.
    auto contents = makeList({}, { "a", " ", "b" });
    EXPECT_EQ(frames(contents->rightLabelArray),
        (std::vector<CGRect> { CGRectMake(0, 0, 100, 12), CGRectMake(0, 17, 100, 12) }));
    auto noFont = makeView<TLLsitLabel>(CGRectMake(0, 0, 100, 0));
    noFont->contentArray = { "a" };
    noFont->setLabelList();
    EXPECT_EQ(noFont->frame().size.height, 20) << "measured in a label's default font";
}

TEST_F(DisplayLabelsTest, TheStrikeLineCrossesTheText)
{
    auto price = makeView<TLStrikeThroughLabel>(CGRectMake(0, 0, 100, 20));
    price->setFont(UIFont::systemFontOfSize(10));
    price->setText("00000000");
    price->setTextAlignment(NSTextAlignment::Center);
    price->setStrikeThroughEnabled(true);
    price->setstrikeLineColor(1, 0, 0);
    auto drawing = UIDriver::drawing(price);
    ASSERT_FALSE(drawing.empty());
    // The text has to be drawn before the line, which would otherwise lie beneath it.
    EXPECT_EQ(drawing.front().kind, CGDrawCommand::Kind::DrawText);
    // Eight digits of 5 points are 40 wide. Centred in 100 they start at (100 - 40) / 2 = 30, and
    // the line sits at half the height of 20.
    EXPECT_EQ(drawing.back().description(), "fillRect {{30, 10}, {40, 1}} fill 1 0 0 1");

    price->setTextAlignment(NSTextAlignment::Right);
    // Right-aligned text starts at 100 - 40 = 60. The line has to follow the text and not the
    // label's edge.
    EXPECT_EQ(UIDriver::drawing(price).back().rect.origin.x, 60);
    price->setTextAlignment(NSTextAlignment::Left);
    EXPECT_EQ(UIDriver::drawing(price).back().rect.origin.x, 0);
    price->setStrikeThroughEnabled(false);
    EXPECT_EQ(UIDriver::drawing(price).size(), 1u);
}

TEST_F(DisplayLabelsTest, FlagsSizeThemselvesToTheirText)
{
    auto own = TLFlagView::getPromFlagWithPoint({ 5, 6 }, 1);
    EXPECT_EQ(own->layer()->cornerRadius, 2);
    EXPECT_EQ(own->layer()->borderWidth, 0.5);
    EXPECT_TRUE(sameColor(own->layer()->borderColor, UIColor::colorWithRed(239 / 255.0, 48 / 255.0, 48 / 255.0, 1)));
    own->setText("自营");
    // Two characters of 10 points with 3 on each side make 26, and a line of 12 with 1.5 above and
    // below makes 15. The origin stays at the given point.
    EXPECT_EQ(own->frame(), CGRectMake(5, 6, 26, 15));
    EXPECT_EQ(own->titleLabel->frame(), CGRectMake(3, 1.5, 20, 12));
    EXPECT_FALSE(own->userInteractionEnabled);

    // For these types the border and the words are both clear, so the flag exists but shows
    // neither.
    for (int type : { 0, 2, 7 }) {
        SCOPED_TRACE(type);
        auto flag = TLFlagView::getPromFlagWithPoint({ 0, 0 }, type);
        EXPECT_TRUE(sameColor(flag->layer()->borderColor, UIColor::clearColor()));
        EXPECT_TRUE(sameColor(flag->titleLabel->textColor(), UIColor::clearColor()));
    }
    auto green = TLFlagView::getPromFlagWithPoint({ 0, 0 }, 6);
    EXPECT_TRUE(
        sameColor(green->titleLabel->textColor(), UIColor::colorWithRed(43 / 255.0, 170 / 255.0, 82 / 255.0, 1)));

    auto palm = TLFlagView::getZhangshangFlagWithPoint({ 0, 0 });
    EXPECT_EQ(palm->titleLabel->text(), "掌上专享");
    // Four characters by the same sum: 40 + 6 = 46.
    EXPECT_EQ(palm->frame().size, CGSizeMake(46, 15));
    EXPECT_TRUE(sameColor(palm->backgroundColor(), UIColor::clearColor()));
    EXPECT_TRUE(
        sameColor(palm->bgImgView->backgroundColor(), UIColor::colorWithRed(224 / 255.0, 40 / 255.0, 46 / 255.0, 1)));

    auto pictured = std::make_shared<TLFlagView>();
    pictured->initWithFrame(CGRectMake(0, 0, 54, 15), true);
    pictured->setText(
        "满减", UIColor::whiteColor(), UIColor::redColor(), UIFont::systemFontOfSize(10), UIImage::imageNamed("x1"));
    // The frame given at the start does not last: setText sizes the flag anew, and the background
    // picture fills the result.
    EXPECT_EQ(pictured->frame().size, CGSizeMake(85, 24));
    EXPECT_EQ(pictured->bgImgView->frame(), CGRectMake(0, 0, 85, 24));
    EXPECT_EQ(pictured->bgImgView->image()->leftCapWidth(), 11);
}
