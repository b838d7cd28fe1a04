#include "src/product/TLFPTGDBottomGouWuCheBtn.h"
#include "src/product/TLFPTGDBottomShouCangBtn.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFGDBottomDaoJiShiView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "tests/product/GoodsWidgetTest.h"

#include <cstdio>

namespace {

class BottomViewTest : public GoodsWidgetTest {
protected:
    Ref<TLFPTGDBottomView> makeBar()
    {
        auto bar = std::make_shared<TLFPTGDBottomView>();
        bar->initWithFrame(CGRectMake(0, 568 - 53, 320, 80), std::make_shared<TLMPTGDModel>());
        bar->blockBottomSubBtnEvent = [this](long long tag) { reported.push_back(tag); };
        return show(bar);
    }

    // Each element but the top line, left to right: its tag ("fav" for the favourite button), "@x+width" and, for a
    // button, whether it is enabled.
    static std::vector<std::string> elements(const Ref<TLFPTGDBottomView>& bar)
    {
        std::vector<std::string> found;
        for (const auto& view : bar->subviews()) {
            if (view == bar->viewLine)
                continue;
            char place[64];
            std::snprintf(place, sizeof place, "@%.1f+%.1f", view->frame().origin.x, view->frame().size.width);
            std::string name = std::dynamic_pointer_cast<TLFPTGDBottomShouCangBtn>(view) ? "fav" : std::to_string(view->tag);
            if (auto control = std::dynamic_pointer_cast<UIControl>(view))
                name += place + std::string(control->isEnabled() ? " on" : " off");
            else
                name += place;
            EXPECT_EQ(view->frame().origin.y, 0);
            EXPECT_EQ(view->frame().size.height, 53);
            found.push_back(name);
        }
        return found;
    }

    std::vector<long long> reported;
};

TEST_F(BottomViewTest, EachLayoutGroupPlacesItsElementsAtTheirShareOfTheWidth)
{
    struct Case {
        long long mask;
        std::vector<std::string> elements;
    };
    const Case cases[] = {
        { 62, { "2@0.0+46.9 on", "fav@46.9+46.9 on", "8@93.9+46.9 on", "16@140.8+89.6 on", "32@230.4+89.6 on" } },
        { 92, { "fav@15.6+46.9 on", "8@78.2+46.9 on", "16@140.8+89.6 on", "32@230.4+89.6 off" } },
        { 2058, { "2@15.6+46.9 on", "8@78.2+46.9 on", "2048@140.8+179.2 on" } },
        { 2056, { "8@0.0+140.8 on", "2048@140.8+179.2 on" } },
        { 0x400004, { "fav@0.0+140.8 on", "4194304@140.8+179.2 off" } },
        { 0x10204, { "fav@0.0+46.9 on", "512@46.9+183.5", "65536@230.4+89.6 on" } },
        { 0x6000, { "16384@0.0+140.8 on", "4096@140.8+179.2 off" } },
        { 16, { "16@0.0+320.0 on" } },
        { 144, { "16@0.0+160.0 on", "128@160.0+160.0 on" } },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mask);
        auto bar = makeBar();
        bar->setupBottomViews(test.mask);
        EXPECT_EQ(bar->bottomBtnType, test.mask);
        EXPECT_EQ(elements(bar), test.elements);
        EXPECT_EQ(bar->frame().size.height, 53) << "whatever the frame asked";
    }
}

TEST_F(BottomViewTest, UnknownMasksLeaveOnlyTheLineAndTheSameMaskChangesNothing)
{
    auto bar = makeBar();
    for (long long mask : { 0x200000LL, 0x400000LL, 0LL, 3LL }) {
        bar->setupBottomViews(62);
        bar->setupBottomViews(mask);
        EXPECT_EQ(bar->subviews(), std::vector<Ref<UIView>> { bar->viewLine }) << mask;
    }

    bar->setupBottomViews(62);
    bar->btnLiJiGouMai()->setEnabled(false);
    bar->setupBottomViews(62);
    EXPECT_FALSE(bar->btnLiJiGouMai()->isEnabled()) << "a repeated mask lays nothing out again";
}

TEST_F(BottomViewTest, DisabledTwinsShareTheirButtonAndComeBackEnabled)
{
    struct Case {
        long long disabled;
        long long enabled;
        const char* title;
    };
    const Case cases[] = { { 0x20000c, 268, "立即预定" }, { 94, 62, "立即购买" }, { 0x80000e, 30, "加入购物车" } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.title);
        auto bar = makeBar();
        bar->setupBottomViews(test.disabled);
        auto button = std::dynamic_pointer_cast<UIButton>(UIDriver::findByText(bar, test.title));
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->isEnabled());
        bar->setupBottomViews(test.enabled);
        EXPECT_EQ(UIDriver::findByText(bar, test.title), button);
        EXPECT_TRUE(button->isEnabled());
    }
}

TEST_F(BottomViewTest, TheStateButtonTakesTheTitleOfEachMask)
{
    auto bar = makeBar();
    bar->setupBottomViews(0x40204);
    auto state = bar->btnYuYueEndOrYiYuYueOrYiGouMai();
    EXPECT_EQ(UIDriver::textOf(state), "已预约");
    bar->setupBottomViews(0x20204);
    EXPECT_EQ(bar->btnYuYueEndOrYiYuYueOrYiGouMai(), state);
    EXPECT_EQ(UIDriver::textOf(state), "已结束");
    bar->setupBottomViews(0x80000);
    EXPECT_EQ(UIDriver::textOf(state), "已购买");
    EXPECT_EQ(state->frame(), CGRectMake(0, 0, 320, 53));
}

TEST_F(BottomViewTest, OnlyEnabledButtonsReportTheirTags)
{
    auto bar = makeBar();
    for (long long mask : { 64LL, 0x20000eLL, 8192LL, 0x20204LL, 0x100000LL, 46LL, 0x5000LL }) {
        bar->setupBottomViews(mask);
        for (const auto& view : bar->subviews()) {
            if (std::dynamic_pointer_cast<TLBButton>(view) && !std::dynamic_pointer_cast<TLFPTGDBottomShouCangBtn>(view))
                UIDriver::tap(view);
        }
    }
    EXPECT_EQ(reported, (std::vector<long long> { 2, 8, 2, 8, 32, 0x4000, 4096 }));
}

TEST_F(BottomViewTest, BadgeAndFavouriteStateStandApartFromTheLayout)
{
    auto bar = makeBar();
    bar->updateShouCangState(true);
    bar->updateGouWuCheBadgeValue(5);
    EXPECT_FALSE(bar->btnGouWuChe()->superview()) << "the badge makes the cart button but does not add it";
    bar->setupBottomViews(28);
    EXPECT_TRUE(UIDriver::findByText(bar, "收藏")) << "the state set before the button existed is lost";
    EXPECT_EQ(UIDriver::textOf(bar->btnGouWuChe()->labIcon), "5");
    bar->updateShouCangState(true);
    bar->setupBottomViews(60);
    EXPECT_TRUE(UIDriver::findByText(bar, "已收藏"));
}

// The cart badge.

TEST_F(BottomViewTest, TheCartBadgeShowsTheCountUpToNinetyNine)
{
    struct Case {
        long long count;
        const char* text; // Empty: hidden.
    };
    const Case cases[] = { { 0, "" }, { -3, "" }, { 9, "9" }, { 99, "99" }, { 100, "99+" }, { 250, "99+" } };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.count);
        auto button = TLFPTGDBottomGouWuCheBtn::getWithFrame(CGRectMake(0, 0, 46, 53));
        button->setIntIcon(test.count);
        auto badge = button->labIcon;
        EXPECT_EQ(badge->isHidden(), std::string(test.text).empty());
        if (badge->isHidden())
            continue;
        EXPECT_EQ(badge->text(), test.text);
        auto frame = badge->frame();
        EXPECT_GE(frame.size.width, frame.size.height);
        EXPECT_EQ(frame.origin.y, 3);
        if (frame.size.width > 23) {
            EXPECT_DOUBLE_EQ(CGRectGetMaxX(frame), 46) << "a wide badge keeps its right edge on the button's";
        } else {
            EXPECT_EQ(frame.origin.x, 23);
        }
        if (test.count == 9) {
            EXPECT_EQ(frame.size.width, frame.size.height) << "one digit is a circle";
        }
    }
}

// The countdown strip.

TEST_F(BottomViewTest, TheCountdownShowsBoxesOrThreeDaysAndSizesItself)
{
    struct Case {
        long long seconds;
        unsigned long activityType;
        const char* shown;
    };
    const Case cases[] = {
        { 259199, 1, "02天23:59:59" },
        { 259200, 1, "3天以上" },
        { 259200, 0, "03天00:00:00" },
        { 86400, 0, "01天00:00:00" },
        { 86399, 0, "23:59:59" },
        { 100 * 86400, 0, "100天00:00:00" },
        { 0, 1, "00:00:00" },
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.seconds);
        auto host = std::make_shared<UIView>();
        host->initWithFrame(CGRectMake(0, 0, 320, 53));
        auto strip = std::make_shared<TLFGDBottomDaoJiShiView>();
        strip->initWithFrame(CGRectMake(10, 26.5, 0, 20), 0);
        strip->setGoodsActivityType(test.activityType);
        host->addSubview(strip);
        show(host);
        strip->setupTime(test.seconds);
        window()->layoutIfNeeded();
        std::string shown;
        for (const auto& text : UIDriver::visibleTexts(strip))
            shown += text;
        EXPECT_EQ(shown, test.shown);
        double dayWidth = strip->isOverOneDay ? strip->labDay->frame().size.width + 20 : 0;
        bool threeDays = !strip->labThreeDays->isHidden();
        EXPECT_EQ(strip->frame().size.width, 20 * 3 + 7 * 2 + dayWidth) << "the strip is as wide as its boxes";
        if (test.seconds == 100 * 86400) {
            EXPECT_EQ(strip->labDay->frame().size.width, 30) << "a three-digit day is one and a half boxes wide";
        }
        if (threeDays) {
            EXPECT_EQ(strip->labThreeDays->frame().size.width, strip->frame().size.width);
        }
        host->removeFromSuperview();
    }
}

}
