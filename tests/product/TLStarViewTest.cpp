#include "tests/product/GoodsWidgetTest.h"

#include "src/product/TLStarView.h"

#include "platform/core/NSBundle.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UITouch.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class TLStarViewTest : public GoodsWidgetTest {
protected:
    // Five stars of `side` points in a row `width` wide, at (0, 100) of the window, reporting into `grades`.
    Ref<TLStarView> stars(double side, double width, double grade = 5)
    {
        auto view = std::make_shared<TLStarView>();
        view->initWithFrame(CGRectMake(0, 100, width, side), CGSizeMake(side, side), "x1", "x3", 5, grade,
            [this](long long reported, TLStarView&) { grades.push_back(reported); });
        show(view);
        return view;
    }

    std::vector<double> filledWidths(const TLStarView& view) const
    {
        std::vector<double> widths;
        for (const auto& star : view.selectStars())
            widths.push_back(star->frame().size.width);
        return widths;
    }

    std::vector<long long> grades;
};

}

TEST_F(TLStarViewTest, GradesFillWholeAndPartStarsAndReportTheirWholePart)
{
    auto view = stars(10, 50, 2.5);
    EXPECT_EQ(filledWidths(*view), (std::vector<double> { 10, 10, 5 })) << "the starting grade shows";
    EXPECT_TRUE(grades.empty()) << "creation is not reported";

    view->resetSelectIndex(3.5);
    EXPECT_EQ(filledWidths(*view), (std::vector<double> { 10, 10, 10, 5 }));
    EXPECT_EQ(view->selectStars().back()->frame().origin.x, 30);
    EXPECT_EQ(view->selectStars().back()->contentMode, UIViewContentMode::Left);
    EXPECT_TRUE(view->selectStars().back()->clipsToBounds());
    view->resetSelectIndex(4.5);
    view->resetSelectIndex(4);
    EXPECT_EQ(filledWidths(*view), (std::vector<double> { 10, 10, 10, 10 })) << "the partial fifth star went";
    // The fourth star was the cut one at 3.5: shown whole again, it is no longer cut.
    EXPECT_EQ(view->selectStars()[3]->contentMode, UIViewContentMode::ScaleToFill);
    EXPECT_FALSE(view->selectStars()[3]->clipsToBounds());
    for (const auto& star : view->selectStars())
        EXPECT_EQ(star->superview(), view) << "every filled star is in the row";
    view->resetSelectIndex(0);
    EXPECT_TRUE(view->selectStars().empty());
    EXPECT_EQ(grades, (std::vector<long long> { 3, 4, 4, 0 }));
    EXPECT_EQ(view->backStars().size(), 5u);
}

TEST_F(TLStarViewTest, AGradeNoIntegerHoldsFillsAllStarsOrNone)
{
    // A shop's level comes from the reply's text: "1e99" reads as an infinity, and none of these may be cast whole.
    const struct {
        double grade;
        std::vector<double> widths;
        long long reported;
    } cases[] = {
        { 1e99, { 10, 10, 10, 10, 10 }, 5 },
        { -1e99, {}, 0 },
        { 3e9, { 10, 10, 10, 10, 10 }, 5 },
        { std::nan(""), {}, 0 },
        { std::numeric_limits<double>::infinity(), { 10, 10, 10, 10, 10 }, 5 },
        { 9223372036854775808.0, { 10, 10, 10, 10, 10 }, 5 },
        { -9223372036854775808.0, {}, 0 },
        { 1.5, { 10, 5 }, 1 },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.grade);
        EXPECT_EQ(filledWidths(*stars(10, 50, row.grade)), row.widths) << "as a starting grade";
        auto view = stars(10, 50, 2);
        grades.clear();
        view->resetSelectIndex(row.grade);
        EXPECT_EQ(filledWidths(*view), row.widths);
        EXPECT_EQ(grades, (std::vector<long long> { row.reported }));
    }
}

TEST_F(TLStarViewTest, RowsShowTheBundlesStarPictures)
{
    auto first = stars(10, 50, 2.5);
    auto second = stars(10, 50, 1);
    auto filled = NSBundle::mainBundle()->pathForResource("x1", "png");
    auto empty = NSBundle::mainBundle()->pathForResource("x3", "png");
    ASSERT_FALSE(filled.empty() || empty.empty());
    auto filledSize = UIImage::imageWithContentsOfFile(filled)->size();
    for (const auto& row : { first, second }) {
        for (const auto& star : row->selectStars()) {
            ASSERT_TRUE(star->image());
            EXPECT_EQ(star->image()->path(), filled);
            EXPECT_EQ(star->image()->size(), filledSize);
        }
        for (const auto& star : row->backStars()) {
            ASSERT_TRUE(star->image());
            EXPECT_EQ(star->image()->path(), empty);
        }
    }
    EXPECT_EQ(first->selectStars().front()->image(), second->selectStars().front()->image()) << "read once";
    second->resetSelectIndex(3);
    EXPECT_EQ(second->selectStars().back()->image(), first->selectStars().front()->image());
}

TEST_F(TLStarViewTest, ARowWithoutHandlerOrWithOneStarStaysSound)
{
    auto view = std::make_shared<TLStarView>();
    view->initWithFrame(CGRectMake(0, 0, 20, 10), CGSizeMake(10, 10), "x1", "x3", 1, 0, nullptr);
    EXPECT_EQ(view->jiangeX, 0) << "one star has no gap";
    view->resetSelectIndex(1);
    EXPECT_EQ(view->selectStars().size(), 1u);
}

TEST_F(TLStarViewTest, ATapSplitsEachGapAtItsMiddle)
{
    struct Case {
        double side;
        double width;
        double x;
        long long grade;
    };
    for (const auto& row : std::vector<Case> { { 10, 50, 1, 1 }, { 10, 50, 10, 1 }, { 10, 50, 10.5, 2 },
             { 10, 50, 23, 3 }, { 10, 50, 49, 5 }, { 18, 110, 20.5, 1 }, { 18, 110, 21, 2 }, { 18, 110, 108, 5 } }) {
        SCOPED_TRACE(std::to_string(row.side) + " at " + std::to_string(row.x));
        grades.clear();
        auto view = stars(row.side, row.width, 0);
        ASSERT_TRUE(UIDriver::tapAt(view, CGPointMake(row.x, row.side / 2)).ok());
        EXPECT_EQ(grades, std::vector<long long> { row.grade });
        view->removeFromSuperview();
    }
    grades.clear();
    auto view = stars(10, 50, 0);
    EXPECT_FALSE(UIDriver::tapAt(view, CGPointMake(51, 5)).ok()) << "a point outside the row";
    EXPECT_TRUE(grades.empty());
}

TEST_F(TLStarViewTest, ADragFollowsTheFingerAndStopsAtFiveStars)
{
    auto view = stars(10, 50, 0);
    ASSERT_TRUE(UIDriver::pan(view, { CGPointMake(5, 5), CGPointMake(25, 5), CGPointMake(400, 5) }).ok());
    ASSERT_FALSE(grades.empty());
    EXPECT_EQ(grades.back(), 5) << "far to the right is still five";
    EXPECT_EQ(view->selectStars().size(), 5u);
    grades.clear();
    ASSERT_TRUE(UIDriver::pan(view, { CGPointMake(45, 5), CGPointMake(20, 5), CGPointMake(-200, 5) }).ok());
    ASSERT_FALSE(grades.empty());
    EXPECT_EQ(grades.front(), 2) << "the first move past the pan's threshold";
    EXPECT_EQ(grades.back(), 1) << "off to the left is one star";
}

TEST_F(TLStarViewTest, WithInteractionOffOnlyTheOwnerSetsTheGrade)
{
    auto view = stars(10, 50, 0);
    view->userInteractionEnabled = false;
    UIDriver::tapAt(view, CGPointMake(45, 5));
    UIDriver::pan(view, { CGPointMake(5, 5), CGPointMake(45, 5) });
    EXPECT_TRUE(grades.empty());
    view->resetSelectIndex(2);
    EXPECT_EQ(grades, std::vector<long long> { 2 });
}

TEST_F(TLStarViewTest, TouchesOnATableCellsContentViewAreLeftToTheRow)
{
    auto view = stars(10, 50, 0);
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    auto recognizer = std::make_shared<UITapGestureRecognizer>();
    auto touch = std::make_shared<UITouch>();
    touch->setView(cell->contentView());
    EXPECT_EQ(view->gestureRecognizerShouldReceiveTouch(*recognizer, *touch), false);
    touch->setView(view);
    EXPECT_EQ(view->gestureRecognizerShouldReceiveTouch(*recognizer, *touch), true);
}
