#include "src/ui/controls/TLCPopMenu.h"
#include "src/ui/controls/TLPresentActionView.h"
#include "tests/ui/controls/ControlsTestSupport.h"

#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PresentedOverlaysTest : public ControlsTest {
protected:
    void TearDown() override
    {
        TLCPopMenu::resetForTesting();
        ControlsTest::TearDown();
    }

    Ref<UIView> makeHost()
    {
        auto host = makeView<UIView>(CGRectMake(0, 0, 320, 568));
        window()->addSubview(host);
        return host;
    }
};

Ref<UIButton> closeButtonOf(const Ref<UIView>& panel)
{
    for (auto& view : UIDriver::findAllByClass(panel, "UIButton")) {
        auto button = std::static_pointer_cast<UIButton>(view);
        if (imageName(button->backgroundImageForState(UIControlState::Normal)) == "icon_cha")
            return button;
    }
    return nullptr;
}

}

TEST_F(PresentedOverlaysTest, APresentedViewSlidesUpToItsLimitedHeightAndDownOnClose)
{
    auto host = makeHost();
    struct Case {
        double height;
        double shownY;
    };
    for (auto row : { Case { 235, 333 }, Case { 600, 104 } }) {
        SCOPED_TRACE(row.height);
        auto panel = std::make_shared<TLPresentActionView>();
        panel->initWithHeight(row.height, host, "儿童票说明");
        EXPECT_EQ(panel->layer_height(), std::min(row.height, 464.0));
        EXPECT_EQ(panel->frame(), CGRectMake(0, 568, 320, row.height)) << "the panel keeps its full height";
        EXPECT_EQ(panel->contentView->frame(), CGRectMake(2, 52, 316, row.height));
        EXPECT_FALSE(panel->superview());

        panel->show();
        ASSERT_EQ(host->subviews().size(), 2u);
        EXPECT_EQ(host->subviews()[0], panel->back);
        EXPECT_EQ(host->subviews()[1], panel);
        EXPECT_EQ(panel->frame().origin.y, row.shownY);
        EXPECT_TRUE(UIDriver::findByText(panel, "儿童票说明"));

        auto close = closeButtonOf(panel);
        ASSERT_TRUE(close);
        EXPECT_EQ(close->frame(), CGRectMake(285, 15, 22, 22));
        ASSERT_TRUE(UIDriver::tap(close));
        EXPECT_EQ(panel->frame().origin.y, 568);
        Clock::advance(TLPresentActionView::slideDuration - 0.01);
        EXPECT_EQ(panel->superview(), host) << "the panel goes once it is down";
        Clock::advance(0.02);
        EXPECT_TRUE(host->subviews().empty());
    }
}

TEST_F(PresentedOverlaysTest, APresentedViewDoesNotKeepItsHostAlive)
{
    auto panel = std::make_shared<TLPresentActionView>();
    {
        auto host = makeView<UIView>(CGRectMake(0, 0, 320, 568));
        panel->initWithHeight(235, host, "乘机人姓名规则");
    }
    EXPECT_TRUE(panel->sView.expired());
    panel->show();
    EXPECT_FALSE(panel->superview());
}

TEST_F(PresentedOverlaysTest, AMenuDropsUnderItsAnchorWithinTheRightEdge)
{
    auto host = makeHost();
    struct Case {
        const char* name;
        CGRect anchor;
        double x;
    };
    const Case cases[] = {
        { "centred", CGRectMake(100, 20, 40, 30), 60 },
        { "near the right edge", CGRectMake(280, 20, 40, 30), 190 },
        { "past the left edge", CGRectMake(0, 20, 40, 30), -40 },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto content = makeView<UIView>(CGRectMake(30, 30, 120, 90));
        TLCPopMenu::popFromRect(row.anchor, host, content, nullptr);
        auto container = TLCPopMenu::container();
        ASSERT_TRUE(container);
        EXPECT_EQ(TLCPopMenu::cover()->superview(), host);
        EXPECT_EQ(TLCPopMenu::cover()->frame(), CGRectMake(0, 0, 320, 568));
        EXPECT_EQ(content->frame(), CGRectMake(0, 0, 120, 90));
        EXPECT_EQ(container->frame(), CGRectMake(row.x, 50, 120, 90));
        EXPECT_TRUE(container->clipsToBounds());
        TLCPopMenu::removeAllViews();
    }
}

TEST_F(PresentedOverlaysTest, ASecondPopIsIgnoredAndTheCoverRollsTheMenuUp)
{
    auto host = makeHost();
    auto anchor = makeView<UIView>(CGRectMake(200, 10, 60, 30));
    host->addSubview(anchor);
    std::vector<std::string> log;
    auto content = makeView<UIView>(CGRectMake(0, 0, 100, 120));
    TLCPopMenu::popFrom(anchor, content,
        [&] { log.push_back(TLCPopMenu::cover() || content->window() ? "views still there" : "first dismissed"); });
    auto cover = TLCPopMenu::cover();

    auto second = makeView<UIView>(CGRectMake(0, 0, 100, 120));
    TLCPopMenu::popFrom(anchor, host, second, [&] { log.push_back("second dismissed"); });
    EXPECT_EQ(TLCPopMenu::cover(), cover);
    EXPECT_FALSE(second->superview());

    // A tap on the cover while the menu still drops rolls it up at once.
    Clock::advance(0.1);
    ASSERT_TRUE(UIDriver::tap(cover));
    EXPECT_FALSE(cover->userInteractionEnabled);
    EXPECT_EQ(TLCPopMenu::container()->frame(), CGRectMake(180, 40, 100, 0));
    EXPECT_TRUE(log.empty());
    Clock::advance(TLCPopMenu::rollDuration);
    EXPECT_EQ(log, std::vector<std::string> { "first dismissed" });
    EXPECT_FALSE(cover->superview());
    EXPECT_FALSE(TLCPopMenu::cover());
    Clock::advance(1);
    EXPECT_EQ(log.size(), 1u);

    // Idle again: the next pop shows.
    TLCPopMenu::popFrom(anchor, host, second, nullptr);
    EXPECT_EQ(second->superview(), TLCPopMenu::container());
}
