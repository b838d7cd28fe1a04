/*
 * Checks the segmented title bar of a goods page: its selection, its underline and its swap to a
 * caption. There are two ways to change the selection, and they differ: scrollToIndex moves the
 * underline silently, while a tap also tells the delegate, here a log that keeps the indexes in
 * order. Positions are read after the clock has advanced 0.1 seconds, since the moves need that
 * time to settle.
 */
#include "src/product/TLFPTGDNavTitleView.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TitleTapLog : public NSObject, public TLFPTGDNavTitleViewDelegate {
    // Goes together with the registration at the end of the file; both must name the same class.
    TULO_OBJECT(TitleTapLog, NSObject)
public:
    void navTitleViewChangeIndex(long index) override { taps.push_back(index); }
    std::vector<long> taps;
};

class TLFPTGDNavTitleViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        log = std::make_shared<TitleTapLog>();
    }
    void TearDown() override { window->setHidden(true); }

    Ref<TLFPTGDNavTitleView> make(const std::vector<std::string>& titles)
    {
        auto view = std::make_shared<TLFPTGDNavTitleView>();
        // The fixture keeps its own reference to the log, so the delegate stays alive for the
        // whole test however the view holds it.
        view->initWithTitles(titles, std::static_pointer_cast<TLFPTGDNavTitleViewDelegate>(log));
        window->addSubview(view);
        Clock::advance(0.1);
        return view;
    }

    static Ref<TLBButton> button(const Ref<TLFPTGDNavTitleView>& view, long index)
    {
        // Titles carry consecutive tags from firstTitleTag. The search stays inside the given
        // view, so two bars in one window do not get mixed up.
        return std::dynamic_pointer_cast<TLBButton>(
            UIDriver::findByTag(view, TLFPTGDNavTitleView::firstTitleTag + index));
    }

    static double underlineX(const Ref<TLFPTGDNavTitleView>& view)
    {
        return UIDriver::findByTag(view, TLFPTGDNavTitleView::underlineTag)->frame().origin.x;
    }

    Ref<UIWindow> window;
    Ref<TitleTapLog> log;
};

TEST_F(TLFPTGDNavTitleViewTest, ChoosingMovesTheUnderlineAndIgnoresIndexesOutside)
{
    auto view = make({ "商品", "详情", "评价" });
    double width = ControlStyle::screenWidth();
    // Each title is 50 points wide and the bar is centred: three titles take 150, which on a
    // 320-point screen starts at 85.
    EXPECT_EQ(view->frame(), CGRectMake((width - 150) / 2, 20, 150, 88));
    EXPECT_TRUE(button(view, 0)->isSelected());
    EXPECT_EQ(button(view, 0)->titleLabel()->font()->pointSize(), 15);

    // One past the last title and one before the first; both must leave selection and underline
    // where they were.
    for (long outside : { 3L, -1L }) {
        view->scrollToIndex(outside);
        Clock::advance(0.1);
        EXPECT_EQ(view->currentIndex, 0) << outside;
        EXPECT_EQ(underlineX(view), 0) << outside;
    }

    view->scrollToIndex(2);
    Clock::advance(0.1);
    EXPECT_EQ(view->currentIndex, 2);
    // The underline moves 50 points per title, so index 2 puts it at 100.
    EXPECT_EQ(underlineX(view), 100);
    EXPECT_FALSE(button(view, 0)->isSelected());
    // The chosen title is set at 15 points and falls back to 14 when another takes over.
    EXPECT_EQ(button(view, 0)->titleLabel()->font()->pointSize(), 14);
    EXPECT_TRUE(button(view, 2)->isSelected());
    EXPECT_TRUE(log->taps.empty()) << "moving by program tells no one";
}

TEST_F(TLFPTGDNavTitleViewTest, EveryTapIsReportedAlsoOnTheChosenTitle)
{
    auto view = make({ "商品", "详情", "评价" });
    // Title 0 is already chosen, yet its tap must reach the delegate as well.
    ASSERT_TRUE(UIDriver::tap(button(view, 0)).ok());
    ASSERT_TRUE(UIDriver::tap(button(view, 1)).ok());
    Clock::advance(0.1);
    EXPECT_EQ(log->taps, (std::vector<long> { 0, 1 }));
    EXPECT_EQ(underlineX(view), 50);
    EXPECT_TRUE(button(view, 1)->isSelected());

    auto single = make({ "商品" });
    EXPECT_EQ(single->frame(), CGRectMake((ControlStyle::screenWidth() - 50) / 2, 20, 50, 88));
    EXPECT_TRUE(button(single, 0)->isSelected());
    ASSERT_TRUE(UIDriver::tap(button(single, 0)).ok());
    // The log is shared with the first bar and already holds 0 and 1, so only the last entry
    // belongs to this tap.
    EXPECT_EQ(log->taps.back(), 0);
}

TEST_F(TLFPTGDNavTitleViewTest, ScrollingDownSwapsTheTitlesForTheCaption)
{
    auto view = make({ "商品", "详情", "评价" });
    EXPECT_TRUE(view->labelGoodsInfo->isHidden());
    EXPECT_EQ(view->labelGoodsInfo->text(), "图文详情");
    // Scrolls down twice to show that the move does not add up: the bar goes from 20 to -24 once,
    // not on to -68.
    for (int time = 0; time < 2; ++time) {
        view->scrollDownOrUp(true);
        Clock::advance(0.1);
    }
    EXPECT_EQ(view->frame().origin.y, -24);
    EXPECT_TRUE(view->viewThreeBtn->isHidden());
    EXPECT_FALSE(view->labelGoodsInfo->isHidden());

    view->scrollDownOrUp(false);
    Clock::advance(0.1);
    EXPECT_EQ(view->frame().origin.y, 20);
    EXPECT_FALSE(view->viewThreeBtn->isHidden());
    EXPECT_TRUE(view->labelGoodsInfo->isHidden());
}

}

// Stands outside the unnamed namespace, whose members can still be named in the rest of this file.
TULO_REGISTER_CLASS(TitleTapLog)
