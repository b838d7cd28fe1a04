/*
 * Drives a filter bar with touches and a hand-moved clock, and checks its titles, its drop-down
 * list, the choices it reports and its place among sibling views. The tap tests start from
 * makeBar, which puts the bar above a plain list view and attaches a listener, then touch by text,
 * by view or by window point. Results are read both from the bar's fields and from what its titles
 * show. The last test builds its own bars, because it varies the order in which filters and
 * indexes are set.
 */
#include "src/ui/controls/TLCBarSelectView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

const std::vector<std::vector<std::string>> consultationFilters {
    { "全部分类", "商品咨询", "物流咨询" },
    { "全部", "已回复", "未回复" },
};

// Keeps each report whole, so a test can check both content and number of calls. A report holds
// one index per filter, not just the changed one: row 2 of the second filter arrives as { 0, 2 }.
struct ChoiceListener : TLCBarSelectViewDelegate {
    std::vector<std::vector<long>> choices;
    void selectViewSelectIndex(TLCBarSelectView&, const std::vector<long>& selectIndexes) override
    {
        choices.push_back(selectIndexes);
    }
};

class TLCBarSelectViewTest : public ControlsTest {
protected:
    // The consultation list's build: the bar under the navigation area, then the list it filters.
    Ref<TLCBarSelectView> makeBar()
    {
        host = makeView<UIView>(CGRectMake(0, 0, 320, 568));
        window()->addSubview(host);
        auto bar = makeView<TLCBarSelectView>(CGRectMake(0, 64, 320, 45));
        bar->setMaryTitle(consultationFilters);
        bar->setMarySelecIndex({ 0, 0 });
        listener = std::make_shared<ChoiceListener>();
        bar->setDelegate(listener);
        host->addSubview(bar);
        // Added after the bar, so it starts in front and covers the area where the drop-down opens
        // (64 + 45 = 109). The bar has to come forward for its options to be seen and touched.
        list = makeView<UIView>(CGRectMake(0, 109, 320, 459));
        host->addSubview(list);
        window()->layoutIfNeeded();
        return bar;
    }

    Ref<UIButton> title(const Ref<TLCBarSelectView>& bar, long filter)
    {
        // Gives null when the tag is not found or is not a button, so callers rely on layout
        // having created the title cells.
        return std::dynamic_pointer_cast<UIButton>(
            bar->tabvTitle->viewWithTag(TLCBarSelectView::titleButtonTagBase + filter));
    }

    void tap(CGPoint point)
    {
        touchDownAndUp(*window(), point, point);
        window()->layoutIfNeeded();
    }

    Ref<UIView> host;
    Ref<UIView> list;
    Ref<ChoiceListener> listener;
};

bool looksOpen(const Ref<UIButton>& button)
{
    // Colour and arrow must both match; a title with only one of them switched counts as neither
    // open nor closed.
    return sameColor(button->titleColorForState(UIControlState::Normal), ControlStyle::red())
        && imageName(button->imageForState(UIControlState::Normal)) == "ZC_Crowdfunding_Up01";
}

bool looksClosed(const Ref<UIButton>& button)
{
    return sameColor(button->titleColorForState(UIControlState::Normal), ControlStyle::midGrey())
        && imageName(button->imageForState(UIControlState::Normal)) == "ZC_Crowdfunding_Down02";
}

}

TEST_F(TLCBarSelectViewTest, TwoFiltersShareTheScreenAndShowTheirChoices)
{
    auto bar = makeBar();
    EXPECT_EQ(bar->intCellWidth, 160);
    EXPECT_EQ(title(bar, 0)->frame(), CGRectMake(5, 5, 150, 34));
    EXPECT_EQ(UIDriver::visibleTexts(bar), (std::vector<std::string> { "全部分类", "全部" }));
    // In the bar's coordinates the backdrop runs from its bottom edge to the bottom of the host:
    // 568 - 64 - 45 = 459. It lies wholly outside the bar's bounds, so clipping would hide it.
    EXPECT_EQ(bar->viewBack->frame(), CGRectMake(0, 45, 320, 459));
    EXPECT_TRUE(bar->viewBack->isHidden());
    EXPECT_FALSE(bar->clipsToBounds());
    EXPECT_FALSE(bar->dataSourceOfSelectTablView());
    EXPECT_EQ(bar->selectIndexOfSelectTablView(), 0);
    EXPECT_EQ(bar->tabvSelect->numberOfRowsInSection(0), 0);
}

TEST_F(TLCBarSelectViewTest, TitlesOpenSwitchAndCloseTheListsAndTheBackdropCloses)
{
    auto bar = makeBar();
    ASSERT_TRUE(UIDriver::tapText(bar, "全部分类"));
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::titleButtonTagBase);
    EXPECT_FALSE(bar->viewBack->isHidden());
    EXPECT_EQ(host->subviews().back(), bar) << "the open bar comes to the front";
    EXPECT_EQ(bar->tabvSelect->numberOfRowsInSection(0), 3);
    // Three rows of 44 points make 132, and the control takes the remaining 327 of the backdrop's
    // 459.
    EXPECT_EQ(bar->tabvSelect->frame(), CGRectMake(0, 0, 320, 132));
    EXPECT_EQ(bar->control->frame(), CGRectMake(0, 132, 320, 327));
    EXPECT_TRUE(looksOpen(title(bar, 0)));
    EXPECT_EQ(bar->dataSourceOfSelectTablView(), consultationFilters[0]);

    ASSERT_TRUE(UIDriver::tapText(bar, "全部"));
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::titleButtonTagBase + 1);
    EXPECT_TRUE(looksClosed(title(bar, 0)));
    EXPECT_TRUE(looksOpen(title(bar, 1)));
    EXPECT_EQ(
        UIDriver::textOf(bar->tabvSelect->visibleCells()[1]->viewWithTag(TLCBarSelectView::optionLabelTag)), "已回复");

    // The title and the first option both read 全部 now. Closing at once, with no choice reported,
    // shows that the title took the tap.
    ASSERT_TRUE(UIDriver::tapText(bar, "全部"));
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::noListOpen);
    EXPECT_TRUE(bar->viewBack->isHidden());
    EXPECT_EQ(bar->tabvSelect->numberOfRowsInSection(0), 0);
    EXPECT_EQ(host->subviews().front(), bar) << "the closed bar goes to the back";
    EXPECT_TRUE(looksClosed(title(bar, 1)));

    ASSERT_TRUE(UIDriver::tapText(bar, "全部分类"));
    // Window y 400 is 291 points below the bar, past the 132 points of options, so the touch lands
    // on the control and not on a row.
    tap(CGPointMake(160, 400));
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::noListOpen);
    EXPECT_TRUE(bar->viewBack->isHidden());
    EXPECT_TRUE(listener->choices.empty());
}

TEST_F(TLCBarSelectViewTest, AChoiceIsReportedAtOnceAndTheListClosesAMomentLater)
{
    auto bar = makeBar();
    ASSERT_TRUE(UIDriver::tapText(bar, "全部"));
    // The third option, below the bar's own frame.
    tap(CGPointMake(160, 109 + 2 * 44 + 22));
    EXPECT_EQ(listener->choices, (std::vector<std::vector<long>> { { 0, 2 } }));
    EXPECT_EQ(UIDriver::textOf(title(bar, 1)), "未回复");
    auto chosen = bar->tabvSelect->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0));
    ASSERT_TRUE(chosen);
    auto check = std::dynamic_pointer_cast<UIImageView>(chosen->viewWithTag(TLCBarSelectView::checkImageTag));
    EXPECT_EQ(imageName(check->image()), "ZCSX_Crowdfunding_Choose");
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::titleButtonTagBase + 1) << "still open";

    // The two steps add up to 0.21 s and bracket the delay: still open at 0.19 s, closed by 0.21
    // s.
    Clock::advance(0.19);
    EXPECT_FALSE(bar->viewBack->isHidden());
    Clock::advance(0.02);
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::noListOpen);
    EXPECT_TRUE(bar->viewBack->isHidden());
    EXPECT_EQ(listener->choices.size(), 1u);
}

// The choice leaves a delayed close pending, and the backdrop tap closes the list first. When the
// pending step comes due it must not act as a toggle, which would open the list again.
TEST_F(TLCBarSelectViewTest, AListClosedBeforeTheDelayStaysClosed)
{
    auto bar = makeBar();
    ASSERT_TRUE(UIDriver::tapText(bar, "全部"));
    tap(CGPointMake(160, 109 + 22));
    tap(CGPointMake(160, 400));
    EXPECT_TRUE(bar->viewBack->isHidden());
    Clock::advance(0.3);
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::noListOpen);
    EXPECT_TRUE(bar->viewBack->isHidden());
}

TEST_F(TLCBarSelectViewTest, DisabledTitlesTakeNoTaps)
{
    auto bar = makeBar();
    bar->setBTitleViewCanClicked(false);
    EXPECT_FALSE(bar->bTitleViewCanClicked());
    // The tap itself is expected to succeed even though the bar ignores it; the proof is the tag,
    // which stays at noListOpen.
    EXPECT_TRUE(UIDriver::tap(title(bar, 0)));
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::noListOpen);
    bar->setBTitleViewCanClicked(true);
    EXPECT_TRUE(bar->bTitleViewCanClicked());
    ASSERT_TRUE(UIDriver::tap(title(bar, 0)));
    EXPECT_EQ(bar->intLastSelectButtonTag, TLCBarSelectView::titleButtonTagBase);
}

// Indexes are kept as given and matched to options when the titles are shown. With { 7 }, the
// first filter has no option 7 and shows an empty title, while the second has no index and falls
// back to its first option, 全部.
TEST_F(TLCBarSelectViewTest, ChoicesMissingOrBeyondTheOptionsAreReadSafely)
{
    struct Case {
        const char* name;
        std::vector<long> indexes;
        bool indexesFirst;
        std::vector<long> kept;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        { "indexes before filters", { 1, 2 }, true, { 1, 2 }, { "商品咨询", "未回复" } },
        { "filters before indexes", { 2, 1 }, false, { 2, 1 }, { "物流咨询", "已回复" } },
        { "a choice beyond and one missing", { 7 }, false, { 7 }, { "", "全部" } },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto bar = makeView<TLCBarSelectView>(CGRectMake(0, 64, 320, 45));
        if (row.indexesFirst) {
            bar->setMarySelecIndex(row.indexes);
            bar->setMaryTitle(consultationFilters);
        } else {
            bar->setMaryTitle(consultationFilters);
            // Filters alone give one zero per filter. In the other branch these zeros must not
            // overwrite indexes that were set earlier.
            EXPECT_EQ(bar->marySelecIndex(), (std::vector<long> { 0, 0 }));
            bar->setMarySelecIndex(row.indexes);
        }
        EXPECT_EQ(bar->marySelecIndex(), row.kept);
        window()->addSubview(bar);
        window()->layoutIfNeeded();
        EXPECT_EQ(UIDriver::textOf(title(bar, 0)), row.titles[0]);
        EXPECT_EQ(UIDriver::textOf(title(bar, 1)), row.titles[1]);
        bar->removeFromSuperview();
    }

    auto empty = makeView<TLCBarSelectView>(CGRectMake(0, 64, 320, 45));
    empty->setMaryTitle({});
    window()->addSubview(empty);
    window()->layoutIfNeeded();
    // With no filters there is nothing to divide the width by, so the cell width has to be 0.
    EXPECT_EQ(empty->intCellWidth, 0);
    EXPECT_EQ(empty->tabvTitle->numberOfRowsInSection(0), 0);
}
