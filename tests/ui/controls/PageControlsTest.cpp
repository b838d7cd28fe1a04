#include "src/ui/controls/TLCSPageControl.h"
#include "src/ui/controls/TLCarouselPageControl.h"
#include "src/ui/controls/TLPageIndicatorView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

using PageControlsTest = ControlsTest;

std::vector<double> dotXs(const Ref<UIView>& view)
{
    std::vector<double> xs;
    for (auto& command : UIDriver::drawing(view)) {
        if (command.kind == CGDrawCommand::Kind::FillEllipse || command.kind == CGDrawCommand::Kind::DrawImage)
            xs.push_back(command.rect.origin.x);
    }
    return xs;
}

}

TEST_F(PageControlsTest, TheDotRowIsPlacedByItsAlignment)
{
    auto control = makeView<TLCSPageControl>(CGRectMake(0, 0, 320, 40));
    control->setNumberOfPages(4);
    EXPECT_EQ(control->sizeForNumberOfPages(4), CGSizeMake(54, 6));
    struct Case {
        unsigned alignment;
        double firstX;
    };
    for (auto test : { Case { TLCSPageControl::Center, 133 }, Case { TLCSPageControl::Right, 246 },
             Case { TLCSPageControl::Left, 10 }, Case { 7, 10 } }) {
        SCOPED_TRACE(test.alignment);
        control->alignment = test.alignment;
        control->setNeedsDisplay();
        auto x = test.firstX;
        EXPECT_EQ(dotXs(control), (std::vector<double> { x, x + 16, x + 32, x + 48 }));
    }
    EXPECT_EQ(control->rectForPageIndicator(1), CGRectMake(26, 0, 6, 6));
    EXPECT_EQ(control->rectForPageIndicator(4), CGRectZero);
}

TEST_F(PageControlsTest, TheBannerLookDrawsWhiteDotsAndImagesWidenTheMargin)
{
    auto control = makeView<TLCSPageControl>(CGRectMake(0, 0, 320, 12));
    control->initWithPageControlActiveImage(Value(), Value(), CGSizeMake(8, 8));
    control->setNumberOfPages(3);
    control->setCurrentPage(1);
    auto drawing = UIDriver::drawing(control);
    std::vector<std::string> lines;
    for (auto& command : drawing) {
        if (command.kind == CGDrawCommand::Kind::FillEllipse)
            lines.push_back(command.description());
    }
    EXPECT_EQ(lines,
        (std::vector<std::string> { "fillEllipse {{141, 3}, {6, 6}} fill 1 1 1 0.3",
            "fillEllipse {{157, 3}, {6, 6}} fill 1 1 1 1", "fillEllipse {{173, 3}, {6, 6}} fill 1 1 1 0.3" }));

    auto withImage = makeView<TLCSPageControl>(CGRectMake(0, 0, 320, 40));
    withImage->alignment = TLCSPageControl::Left;
    withImage->initWithPageControlActiveImage(Value(UIImage::imageWithColor(UIColor::redColor(), CGSizeMake(20, 6))),
        Value("movie_lunboGray"), CGSizeMake(6, 6));
    EXPECT_EQ(withImage->indicatorMargin(), 20);
    EXPECT_EQ(withImage->measuredIndicatorWidth(), 6) << "the slot is not measured again";
    withImage->setNumberOfPages(3);
    EXPECT_EQ(dotXs(withImage), (std::vector<double> { 10, 36, 62 }));
    auto images = UIDriver::drawing(withImage);
    EXPECT_EQ(images[1].kind, CGDrawCommand::Kind::DrawImage);
    EXPECT_EQ(imageName(images[1].image), "") << "the current dot's own image";
    EXPECT_EQ(imageName(images[3].image), "movie_lunboGray");
}

TEST_F(PageControlsTest, ATapStepsTowardsItsSideOfTheRow)
{
    auto control = makeView<TLCSPageControl>(CGRectMake(0, 100, 320, 36));
    window()->addSubview(control);
    control->setNumberOfPages(4);
    int events = 0;
    control->addTarget(
        WeakRef<NSObject>(), [&](UIControl&) { ++events; }, UIControlEvents::ValueChanged);

    touchDownAndUp(*window(), { 100, 118 }, { 100, 118 });
    EXPECT_EQ(control->currentPage(), 0) << "nothing before the first page";
    EXPECT_EQ(events, 0);
    control->setCurrentPage(2);
    touchDownAndUp(*window(), { 100, 118 }, { 100, 118 });
    EXPECT_EQ(control->currentPage(), 1);
    EXPECT_EQ(events, 1);
    touchDownAndUp(*window(), { 300, 118 }, { 300, 118 });
    EXPECT_EQ(control->currentPage(), 2);

    control->defersCurrentPageDisplay = true;
    touchDownAndUp(*window(), { 300, 118 }, { 300, 118 });
    EXPECT_EQ(control->currentPage(), 3);
    EXPECT_EQ(control->displayedPage(), 2);
    control->updateCurrentPageDisplay();
    EXPECT_EQ(control->displayedPage(), 3);
}

TEST_F(PageControlsTest, PagesOutsideTheCountAreIgnored)
{
    auto control = makeView<TLCSPageControl>(CGRectMake(0, 0, 320, 40));
    control->setNumberOfPages(5);
    control->setCurrentPage(5);
    control->setCurrentPage(-1);
    EXPECT_EQ(control->currentPage(), 0);
    control->setNumberOfPages(-2);
    EXPECT_EQ(control->numberOfPages(), 0);
    control->setImage(UIImage::imageNamed("x1"), 0);
    EXPECT_EQ(control->imageForPage(0), nullptr);

    control->setNumberOfPages(3);
    control->sizeToFit();
    EXPECT_EQ(control->frame(), CGRectMake(0, 0, 38, 36));
    control->hidesForSinglePage = true;
    control->setNumberOfPages(1);
    EXPECT_TRUE(UIDriver::drawing(control).empty());
}

TEST_F(PageControlsTest, TheCarouselDotsAreBuiltOnceWithCaptions)
{
    auto control = makeView<TLCarouselPageControl>(CGRectMake(0, 0, 200, 10));
    control->numberOfPages = 4;
    control->pageStyle = 0;
    control->textArray = { "one", "two" };
    control->setCurrentPage(1);
    std::vector<double> xs;
    for (auto& dot : control->imageViewArray)
        xs.push_back(dot->frame().origin.x);
    EXPECT_EQ(xs, (std::vector<double> { 81, 94, 107, 120 }));
    EXPECT_EQ(imageName(control->imageViewArray[1]->image()), "movie_lunboRed.png");
    EXPECT_EQ(imageName(control->imageViewArray[0]->image()), "movie_lunboGray.png");
    EXPECT_EQ(control->textLabel->text(), "two");
    control->setCurrentPage(3);
    EXPECT_EQ(control->textLabel->text(), "") << "a page without a caption shows none";

    auto colours = makeView<TLCarouselPageControl>(CGRectMake(0, 0, 200, 10));
    colours->setActiveColor(UIColor::redColor());
    colours->setInactiveColor(UIColor::whiteColor());
    colours->numberOfPages = 2;
    colours->pageStyle = 1;
    colours->setCurrentPage(0);
    EXPECT_EQ(colours->imageViewArray[0]->frame().origin.x, 13);
    EXPECT_EQ(colours->imageViewArray[0]->image(), nullptr);
    EXPECT_TRUE(sameColor(colours->imageViewArray[0]->backgroundColor(), UIColor::redColor()));
    EXPECT_TRUE(sameColor(colours->imageViewArray[1]->backgroundColor(), UIColor::whiteColor()));
}

TEST_F(PageControlsTest, ThePageBadgeCentresItselfAboveTheBottom)
{
    auto badge = makeView<TLPageIndicatorView>(CGRectMake(7, 9, 100, 100));
    EXPECT_EQ(badge->frame(), CGRectMake(7, 9, 51.2, 22.4));
    EXPECT_EQ(badge->alpha(), 0);
    EXPECT_EQ(badge->curNumLabel->text(), "0/0");
    badge->changeCurNum(3, 12);
    EXPECT_EQ(badge->curNumLabel->text(), "3/12");
    auto frame = badge->frame();
    EXPECT_DOUBLE_EQ(frame.origin.x + frame.size.width / 2, 160);
    EXPECT_DOUBLE_EQ(frame.origin.y, 568 - 35);
    badge->setFrame(CGRectMake(1, 2, 3, 22.4));
    badge->changeCurNum(3, 12);
    EXPECT_EQ(badge->frame(), CGRectMake(1, 2, 3, 22.4)) << "the same text changes nothing";
    badge->show(true);
    EXPECT_EQ(badge->alpha(), 1);
}
