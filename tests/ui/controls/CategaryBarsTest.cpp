/*
 * Exercises a bar of titles with a moving indicator, and a larger control that joins such a bar to
 * a row of paged child screens. In the bar, a tap and a call from code both move the selection,
 * but the delegate hears of taps alone. In the paged control, a tap or a swipe moves the pages,
 * and the child screen is dealt with once the movement settles. The paged tests therefore advance
 * the clock after each movement and then read a log shared by the child screens.
 */
#include "src/ui/controls/TLCategaryBar.h"
#include "src/ui/controls/TLCategaryScrollBar.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <string>
#include <vector>

namespace {

class CategaryBarsTest : public ControlsTest { };

// Keeps the reported indexes in order, so a missing, repeated or unwanted call shows up in one
// comparison.
struct BarListener : TLCategaryBarDelegate {
    std::vector<long> taps;
    void categaryBarOptionalDelegateWithBtnIndex(TLCategaryBar&, long index) override { taps.push_back(index); }
};

// A child screen of a scroll bar that records what it hears, with whether its view was in the paging area then.
class RecordingPage : public UIViewController, public TLCategaryScrollBarDelegate {
public:
    // The log is held by reference and belongs to the test fixture, so the entries of all pages
    // come in the order of the calls.
    RecordingPage(std::vector<std::string>& log, int number)
        : _log(log)
        , _number(number)
    {
    }
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override
    {
        bool isShown = view()->superview() == bar.scrv();
        _log.push_back("page " + std::to_string(_number) + " hears " + std::to_string(index)
            + (isShown ? "" : " before its view"));
    }

private:
    std::vector<std::string>& _log;
    int _number;
};

// The bar keeps a weak reference to its indicator, so this gives null for a bar that never made
// one.
Ref<UIView> indicatorOf(const TLCategaryBar& bar) { return bar.viewRedDivider.lock(); }

// Eight titles of 56 points each: their 86-point slots need 688 points.
const std::vector<std::string> wideTitles { "手机数码", "家用电器", "电脑办公", "服饰鞋包", "食品饮料", "母婴玩具",
    "美妆个护", "家居家装" };

}

TEST_F(CategaryBarsTest, FewerThanTwoTitlesLeaveTheBarEmpty)
{
    for (auto& titles : { std::vector<std::string> {}, std::vector<std::string> { "全部" } }) {
        SCOPED_TRACE(titles.size());
        auto bar = TLCategaryBar::categaryBarWithArrayTitle(titles, false);
        EXPECT_EQ(bar->frame(), CGRectZero);
        EXPECT_TRUE(bar->maryBtn.empty());
        EXPECT_FALSE(indicatorOf(*bar));
        // The titles are kept although no buttons were made from them.
        EXPECT_EQ(bar->mary, titles);
    }
}

TEST_F(CategaryBarsTest, ShortTitlesShareTheWidthAndTheStripNeverScrolls)
{
    auto bar = TLCategaryBar::categaryBarWithArrayTitle({ "全部", "未回复", "已回复" }, false);
    EXPECT_EQ(bar->frame(), CGRectMake(0, 64, 320, 45)) << "a full-width bar sits under the navigation area";
    window()->addSubview(bar);
    auto listener = std::make_shared<BarListener>();
    bar->delegateCategary = listener;
    ASSERT_EQ(bar->maryBtn.size(), 3u);
    EXPECT_DOUBLE_EQ(bar->maryBtn[1]->frame().size.width, 320.0 / 3);
    // A button's tag is 100 plus its index.
    EXPECT_EQ(bar->maryBtn[2]->tag, 102);
    EXPECT_TRUE(bar->maryBtn[0]->isSelected());
    auto indicator = indicatorOf(*bar);
    EXPECT_EQ(indicator->frame().size.width, 76);
    // The indicator is centred on its title's button. The first of three equal buttons has its
    // middle at a sixth of the width, the third at five sixths. With 3 points of height at y 42 it
    // ends on the bar's 45-point bottom edge.
    EXPECT_DOUBLE_EQ(indicator->center().x, 320.0 / 6);
    EXPECT_EQ(indicator->frame().origin.y, 42);

    ASSERT_TRUE(UIDriver::tapText(bar, "已回复"));
    EXPECT_EQ(listener->taps, std::vector<long> { 2 });
    EXPECT_TRUE(bar->maryBtn[2]->isSelected());
    EXPECT_FALSE(bar->maryBtn[0]->isSelected());
    EXPECT_DOUBLE_EQ(indicator->center().x, 320.0 * 5 / 6);
    EXPECT_EQ(bar->contentOffset(), CGPointZero);
    EXPECT_EQ(bar->intIndex, 2);

    // The selected title again: nothing, not even the delegate.
    ASSERT_TRUE(UIDriver::tapText(bar, "已回复"));
    EXPECT_EQ(listener->taps, std::vector<long> { 2 });

    // With true as the second argument the bar starts at y 0 instead of 64, and its indicator is
    // as wide as the button, 300 / 2 = 150.
    auto narrow = TLCategaryBar::categaryBarWithArrayTitle({ "全部", "未回复" }, true, 300);
    EXPECT_EQ(narrow->frame(), CGRectMake(0, 0, 300, 45));
    EXPECT_EQ(indicatorOf(*narrow)->frame(), CGRectMake(0, 42, 150, 3)) << "the indicator spans the button";
}

TEST_F(CategaryBarsTest, LongTitlesScrollToCentreTheSelectionWithinTheContent)
{
    auto bar = TLCategaryBar::categaryBarWithArrayTitle(wideTitles, false);
    window()->addSubview(bar);
    EXPECT_EQ(bar->contentSize(), CGSizeMake(688, 45));
    EXPECT_EQ(bar->maryBtn[3]->frame(), CGRectMake(258, 0, 86, 45));
    auto indicator = indicatorOf(*bar);
    // The 56-point text is centred in its 86-point slot, which leaves 15 points on either side.
    EXPECT_EQ(indicator->frame(), CGRectMake(15, 42, 56, 3)) << "the indicator spans the first title's text";

    ASSERT_TRUE(UIDriver::tap(bar->maryBtn[3]));
    // The fourth slot runs from 258 to 344 with its middle at 301, and 301 - 160 = 141 brings that
    // to the middle of the screen. The indicator moves in content coordinates, to 258 + 15 = 273.
    EXPECT_EQ(bar->contentOffset(), CGPointMake(141, 0)) << "the tapped title is centred";
    EXPECT_EQ(indicator->frame(), CGRectMake(273, 42, 56, 3));

    bar->automaticScrollDivider(7);
    // Centring the last title would need 645 - 160 = 485, but the content ends at 688 - 320 = 368.
    // For the first title the sum is negative, and the offset stops at 0.
    EXPECT_EQ(bar->contentOffset(), CGPointMake(368, 0)) << "never past the content's end";
    bar->automaticScrollDivider(0);
    EXPECT_EQ(bar->contentOffset(), CGPointZero);
}

TEST_F(CategaryBarsTest, SelectingFromCodeIgnoresIndexesBeyondAndNeverTellsTheDelegate)
{
    auto bar = TLCategaryBar::categaryBarWithArrayTitle({ "全部", "进行中", "已结束" }, true);
    auto listener = std::make_shared<BarListener>();
    bar->delegateCategary = listener;
    // With three titles, 3 is the first index out of range, so this catches a bounds check that is
    // off by one.
    bar->automaticScrollDivider(3);
    EXPECT_EQ(bar->btnSelected, bar->maryBtn[0]);
    bar->automaticScrollDivider(1);
    EXPECT_EQ(bar->btnSelected, bar->maryBtn[1]);
    EXPECT_EQ(bar->intIndex, 1);
    // The current index again moves the indicator again.
    indicatorOf(*bar)->setFrame(CGRectMake(0, 42, 10, 3));
    bar->automaticScrollDivider(1);
    auto button = bar->maryBtn[1]->frame();
    EXPECT_EQ(indicatorOf(*bar)->frame(), CGRectMake(button.origin.x, 42, button.size.width, 3));
    EXPECT_TRUE(listener->taps.empty());
}

TEST_F(CategaryBarsTest, DeletingATitleLaysTheRestOutAndSelectsTheFirst)
{
    auto bar = TLCategaryBar::categaryBarWithArrayTitle({ "全部", "进行中", "已结束" }, false);
    bar->automaticScrollDivider(2);
    bar->deleteBtnWithIndex(5);
    EXPECT_EQ(bar->maryBtn.size(), 3u);

    // The selected title "已结束" survives the deletion, yet the selection returns to the first
    // title. The remaining buttons are also numbered anew, so the tag 102 becomes 101, and an
    // index kept from before the deletion may point to another title.
    bar->deleteBtnWithIndex(1);
    EXPECT_EQ(bar->mary, (std::vector<std::string> { "全部", "已结束" }));
    ASSERT_EQ(bar->maryBtn.size(), 2u);
    EXPECT_EQ(bar->maryBtn[1]->frame(), CGRectMake(160, 0, 160, 45));
    EXPECT_EQ(bar->maryBtn[1]->tag, 101);
    EXPECT_EQ(bar->intIndex, 0);
    EXPECT_TRUE(bar->maryBtn[0]->isSelected());
    EXPECT_FALSE(bar->maryBtn[1]->isSelected());
    // The first button is now 160 wide with its middle at 80, and 38 is half of the 76-point
    // indicator.
    EXPECT_EQ(indicatorOf(*bar)->frame().origin.x, 80 - 38);

    bar->setBtnTitle("已完成", 1);
    EXPECT_EQ(bar->maryBtn[1]->titleForState(UIControlState::Normal), "已完成");
}

namespace {

class CategaryScrollBarTest : public ControlsTest {
protected:
    // Builds a control that is in the window and at rest on page 0. The response flag is set
    // before the pages exist, and the final second lets the first scroll settle, so a test starts
    // with no movement pending. There are three titles to take from, so a larger page count would
    // add empty ones.
    Ref<TLCategaryScrollBar> makeScrollBar(bool isReponseDelegate, size_t pages = 3)
    {
        auto bar = TLCategaryScrollBar::categaryScrollBar();
        bar->setIsReponseDelegate(isReponseDelegate);
        std::vector<std::string> titles { "全部", "待付款", "待收货" };
        titles.resize(pages);
        bar->categaryBarTitle(titles, true);
        std::vector<Ref<UIViewController>> screens;
        for (size_t page = 0; page < pages; ++page)
            screens.push_back(std::make_shared<RecordingPage>(log, static_cast<int>(page)));
        bar->setMaryVC(screens);
        window()->addSubview(bar);
        bar->automaticScroll(0);
        Clock::advance(1);
        return bar;
    }

    // A tap on the title, and the page change it starts, to its end.
    void tapTitle(const Ref<TLCategaryScrollBar>& bar, const std::string& title)
    {
        ASSERT_TRUE(UIDriver::tapText(bar->categaryBar(), title));
        Clock::advance(1);
    }

    std::vector<std::string> log;
};

}

TEST_F(CategaryScrollBarTest, OneTitleAndOnePageGiveThePageTheWholeHeight)
{
    auto bar = makeScrollBar(false, 1);
    EXPECT_FALSE(bar->isShowCategaryBar);
    // Without a title bar the paging area starts at 0 and takes all 504 points. With the bar it
    // starts at 45 and keeps 459.
    EXPECT_EQ(bar->scrv()->frame(), CGRectMake(0, 0, 320, 504));
    EXPECT_EQ(bar->maryVC.front()->view()->frame(), CGRectMake(0, 0, 320, 504));
    EXPECT_TRUE(bar->categaryBar()->maryBtn.empty());
}

TEST_F(CategaryScrollBarTest, AChildScreenIsToldFromItsSecondSettleUnlessAlwaysAsked)
{
    auto bar = makeScrollBar(false);
    EXPECT_EQ(bar->scrv()->frame(), CGRectMake(0, 45, 320, 459));
    // Three pages of 320 points make 960. The content height of 0 leaves nothing to scroll
    // vertically.
    EXPECT_EQ(bar->scrv()->contentSize(), CGSizeMake(960, 0));
    tapTitle(bar, "待付款");
    EXPECT_EQ(bar->intIndex, 1);
    EXPECT_EQ(bar->maryVC[1]->view()->frame(), CGRectMake(320, 0, 320, 459));
    // The delegate follows the page on screen, even on this first visit, when the page is not
    // told. The cast is needed because the delegate interface is the page's second base, whose
    // address differs from that of the controller.
    EXPECT_EQ(bar->delegate.lock().get(), dynamic_cast<TLCategaryScrollBarDelegate*>(bar->maryVC[1].get()));
    tapTitle(bar, "全部");
    tapTitle(bar, "待付款");
    // The first tap brings in page 1 for the first time and logs nothing. Page 0 has been in place
    // since the setup, so the return to it is logged, and so is the second visit to page 1.
    // Neither entry has the suffix, since both views were already in the paging area.
    EXPECT_EQ(log, (std::vector<std::string> { "page 0 hears 0", "page 1 hears 1" }));

    log.clear();
    auto asking = makeScrollBar(true);
    tapTitle(asking, "待收货");
    // With the flag set, a page hears of its first visit too, and before its view is added, so it
    // must not count on being on screen then. The setup's scroll to page 0 logs nothing even in
    // this mode.
    EXPECT_EQ(log, std::vector<std::string> { "page 2 hears 2 before its view" });
    EXPECT_EQ(asking->maryVC[2]->view()->superview(), asking->scrv());
}

TEST_F(CategaryScrollBarTest, SwipesMoveTheSelectionAndASettleOnTheCurrentPageCallsNothing)
{
    auto bar = makeScrollBar(true);
    // 200 of 320 points is more than half a page, so the title bar already selects index 1, before
    // the pages come to rest and page 1 is told.
    ASSERT_TRUE(UIDriver::drag(bar->scrv(), CGPointMake(-200, 0), CGPointMake(-800, 0)));
    EXPECT_EQ(bar->categaryBar()->intIndex, 1) << "the bar follows the finger";
    Clock::advance(3);
    EXPECT_EQ(bar->intIndex, 1);
    EXPECT_EQ(log, std::vector<std::string> { "page 1 hears 1 before its view" });

    log.clear();
    // 40 points is far less than half a page, so the pages spring back to page 1 at 320. Nothing
    // is logged, although this control was made to ask its pages on first visits as well.
    ASSERT_TRUE(UIDriver::drag(bar->scrv(), CGPointMake(-40, 0)));
    Clock::advance(3);
    EXPECT_EQ(bar->scrv()->contentOffset(), CGPointMake(320, 0));
    EXPECT_TRUE(log.empty());
}

TEST_F(CategaryScrollBarTest, IndexesOutsideThePagesAndEmptyTitlesAreIgnored)
{
    auto bar = makeScrollBar(false);
    bar->automaticScroll(3);
    Clock::advance(1);
    EXPECT_EQ(bar->scrv()->contentOffset(), CGPointZero);

    // An empty text leaves the title at 1 as it was, and index 7 has no title to replace. The
    // third call is valid and shows that the two before it did no harm.
    bar->setCategaryTitle("", 1);
    bar->setCategaryTitle("退款", 7);
    bar->setCategaryTitle("待发货", 2);
    EXPECT_EQ(bar->maryTitle, (std::vector<std::string> { "全部", "待付款", "待发货" }));
    EXPECT_TRUE(UIDriver::findByText(bar, "待发货"));

    auto first = TLCategaryScrollBar::categaryScrollBar();
    first->categaryBarTitle({ "全部", "待付款" }, true);
    std::vector<Ref<UIViewController>> screens { std::make_shared<RecordingPage>(log, 0),
        std::make_shared<RecordingPage>(log, 1) };
    // A start index beyond the two pages falls back to 0. Page 0's view is placed by this call
    // itself, with no scroll and no window needed.
    first->setMaryVC(screens, 5);
    EXPECT_EQ(first->intIndex, 0);
    EXPECT_EQ(screens[0]->view()->superview(), first->scrv());
}
