// The bar over the cinema list: the district grid and its panel, choosing a district, and the keyword.

#include "src/cinema/cinemas/TLYingYuanSearchV.h"
#include "tests/cinema/MovieFilmsFixture.h"

#include "src/ui/controls/TLBButton.h"

#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

#include <cmath>

namespace {

// Both callbacks write to one log with their own prefix, so a single comparison shows what was
// reported and in which order, and an empty log means neither was called.
struct SearchRecorder : TLYingYuanSearchDelegate {
    std::vector<std::string> log;
    void quYuSelected(const std::string& name) override { log.push_back("district " + name); }
    void yingYuanSearchCondition(const std::string& keyword) override { log.push_back("keyword " + keyword); }
};

class CinemaSearchBarTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        // The base sets up first because the bar is added to its window below.
        MovieFilmsFixture::SetUp();
        bar = std::make_shared<TLYingYuanSearchV>();
        bar->initWithFrame(CGRectMake(0, 64, screenWidth(), 50));
        bar->delegate = recorder;
        window->addSubview(bar);
    }

    static double screenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

    Ref<UIButton> gridButton(size_t index)
    {
        // Buttons are found by tag, the base plus their position in the list. The result is null
        // when no button has that tag.
        return std::dynamic_pointer_cast<UIButton>(bar->vButs->viewWithTag(TLYingYuanSearchV::quYuTagBase + index));
    }

    // Held by the fixture, so the recorder lives as long as the bar that reports to it.
    Ref<SearchRecorder> recorder = std::make_shared<SearchRecorder>();
    Ref<TLYingYuanSearchV> bar;
};

}

TEST_F(CinemaSearchBarTest, TheGridHasFourColumnsAndThePanelFitsItsRows)
{
    // Before any district the grid has no height.
    bar->setArrQuYu({});
    EXPECT_EQ(bar->vMainButs->frame().size.height, 20);
    bar->setArrQuYu({ "东城区", "西城区", "朝阳区", "海淀区", "丰台区" });
    // Four columns need five gaps of 15, which makes 75. On a screen 375 wide each button is 75
    // wide, the fourth starts at 285 and ends at 360, 15 before the edge.
    double width = (screenWidth() - 75) / 4;
    ASSERT_EQ(bar->vButs->subviews().size(), 5u);
    EXPECT_EQ(gridButton(3)->frame(), CGRectMake((width + 15) * 3 + 15, 0, width, 24));
    // The fifth button starts a new row: 24 for the first row and a gap of 15 give 39.
    EXPECT_EQ(gridButton(4)->frame(), CGRectMake(15, 39, width, 24));
    EXPECT_EQ(gridButton(4)->titleLabel()->text(), "丰台区");
    // The panel begins right under the bar's 50. Two rows end at 39 + 24 = 63, and the panel adds
    // 40 to that.
    EXPECT_EQ(bar->vMainButs->frame(), CGRectMake(0, 50, screenWidth(), 103));

    // An empty list takes the buttons away and leaves the grid as high as it was.
    bar->setArrQuYu({});
    EXPECT_TRUE(bar->vButs->subviews().empty());
    // The same empty list gave 20 at the start; here the grid keeps the height of its two rows.
    EXPECT_EQ(bar->vMainButs->frame().size.height, 103);
}

TEST_F(CinemaSearchBarTest, TheDistrictButtonOpensAndClosesThePanelWithoutReporting)
{
    bar->setArrQuYu({ "东城区" });
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    EXPECT_TRUE(bar->isShowQuYu);
    EXPECT_FALSE(bar->vMainButs->isHidden());
    EXPECT_FALSE(bar->vBG->isHidden());
    // As in UIKit, touches outside a view's bounds do not reach its subviews, so the bar has to
    // grow with the panel or the district buttons could not be tapped.
    EXPECT_GT(bar->frame().size.height, 50);
    EXPECT_FALSE(bar->vBG->userInteractionEnabled);
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    EXPECT_FALSE(bar->isShowQuYu);
    EXPECT_TRUE(bar->vMainButs->isHidden());
    EXPECT_TRUE(bar->vBG->isHidden());
    // The bar must shrink back to its own 50, or it would go on covering the list beneath it.
    EXPECT_EQ(bar->frame().size.height, 50);
    EXPECT_TRUE(recorder->log.empty());
}

TEST_F(CinemaSearchBarTest, ChoosingADistrictReportsItMarksItAndFitsTheButton)
{
    bar->setArrQuYu({ "全市", "东城区", "石景山区" });
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    ASSERT_TRUE(UIDriver::tap(gridButton(2)));
    EXPECT_EQ(recorder->log, std::vector<std::string> { "district 石景山区" });
    EXPECT_EQ(bar->labQuYu->text(), "石景山区");
    EXPECT_TRUE(gridButton(2)->isSelected());
    EXPECT_FALSE(gridButton(0)->isSelected());
    EXPECT_FALSE(bar->isShowQuYu);
    // The button takes the text's width plus 47, rounded up: a text 60.2 wide gives 107.2 and so
    // 108.
    double fitted = std::ceil(TextMetrics::widthOfText("石景山区", *UIFont::systemFontOfSize(15)) + 47);
    EXPECT_EQ(bar->butQuYu->frame().size.width, fitted);
    EXPECT_EQ(bar->sBar->frame().origin.x, fitted);
    // The search bar fills what the button leaves, up to 15 before the screen's edge. With a
    // button of 108 on a screen 375 wide it gets 252, and its field 232.
    EXPECT_EQ(bar->sBar->frame().size.width, screenWidth() - 15 - fitted);
    EXPECT_EQ(bar->sBar->searchTextField->frame().size.width, bar->sBar->frame().size.width - 20);

    // Choosing another moves the mark; a new list builds unmarked buttons.
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    ASSERT_TRUE(UIDriver::tap(gridButton(0)));
    EXPECT_TRUE(gridButton(0)->isSelected());
    EXPECT_FALSE(gridButton(2)->isSelected());
    bar->setArrQuYu({ "全市", "东城区" });
    EXPECT_FALSE(gridButton(0)->isSelected());
}

TEST_F(CinemaSearchBarTest, KeywordsAreReportedAndAResetEmptiesTheFieldSilently)
{
    bar->setArrQuYu({ "全市", "东城区" });
    EXPECT_EQ(bar->sBar->searchTextField->placeholder(), "请输入影院关键字");
    ASSERT_TRUE(UIDriver::typeText(bar->sBar->searchTextField, "万达"));
    // The search bar reports the keys of a turn when it ends.
    NSRunLoop::mainRunLoop().runOnce();
    // An ASSERT, because back() on an empty log would be undefined.
    ASSERT_FALSE(recorder->log.empty());
    // Typing may report more than once on the way, so the last entry is the one compared.
    EXPECT_EQ(recorder->log.back(), "keyword 万达");
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    ASSERT_TRUE(UIDriver::tap(gridButton(1)));
    double chosenWidth = bar->butQuYu->frame().size.width;
    // The panel is opened again so that the reset has something to close.
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    // Earlier reports are dropped, so whatever the log holds afterwards comes from the reset.
    recorder->log.clear();

    bar->cancelSearchResetQuYu(true);
    EXPECT_EQ(bar->sBar->searchTextField->text(), "");
    EXPECT_EQ(bar->labQuYu->text(), "区域");
    // The label returns to its first text, but the button is not fitted again and keeps the width
    // of the chosen district.
    EXPECT_EQ(bar->butQuYu->frame().size.width, chosenWidth);
    EXPECT_FALSE(bar->isShowQuYu);
    EXPECT_TRUE(recorder->log.empty());

    // Without the flag the district stays.
    ASSERT_TRUE(UIDriver::tap(bar->butQuYu));
    ASSERT_TRUE(UIDriver::tap(gridButton(1)));
    bar->cancelSearchResetQuYu(false);
    EXPECT_EQ(bar->labQuYu->text(), "东城区");
}
