/*
 * Checks how the custom navigation bar lays out its title, its hairline and its left and right
 * buttons, and that the navigation controller keeps the platform's own bar hidden. Buttons enter
 * the bar either as the one standard button of a side or as a whole list, and the tests follow how
 * one way replaces the other. Positions are worked out from the screen width, 320 points unless a
 * test sets another.
 */
#include "src/ui/base/SBNavigationBarView.h"

#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/DeviceProfile.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIViewController.h"

#include <gtest/gtest.h>

namespace {

Ref<SBNavigationBarView> makeBar(const std::string& title = "")
{
    auto bar = std::make_shared<SBNavigationBarView>();
    bar->initWithTitle(title);
    return bar;
}

// The bar decides where a listed button goes, so these start at the origin and only their width
// matters to the layout.
Ref<UIView> button(double width)
{
    auto view = TLBButton::getWithFrame(CGRectMake(0, 0, width, 44));
    return view;
}

TEST(SBNavigationBarView, EmptyBarHasTitleLabelAndHairline)
{
    auto bar = makeBar();
    EXPECT_EQ(bar->frame(), CGRectMake(0, 0, 320, 64));
    EXPECT_EQ(bar->labelTitle->text(), "");
    // The label leaves 80 points free on both sides, 320 - 2 * 80 = 160, and its centre is at 27 +
    // 15 = 42, the middle of the 44 points below the status bar.
    EXPECT_EQ(bar->labelTitle->frame(), CGRectMake(80, 27, 160, 30));
    // One device pixel at scale 2.
    EXPECT_EQ(bar->viewBottomLine->frame(), CGRectMake(0, 63.5, 320, 0.5));
    EXPECT_FALSE(bar->btnLeft());
}

TEST(SBNavigationBarView, BackArrowButtonIsMadeOnceAndItemsReapplied)
{
    auto bar = makeBar("订单");
    // An empty string asks for the bare arrow as the button's image. A string with words puts the
    // arrow in the background instead, so that the title can be drawn over it.
    bar->createNavLeftBtnWithItem(std::string());
    auto back = bar->btnLeft();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->frame(), CGRectMake(0, 20, 80, 44));
    EXPECT_EQ(back->tag, SBNavigationBarView::leftButtonTag);
    EXPECT_EQ(back->imageForState(UIControlState::Normal)->name(), "nav_btn_back");
    EXPECT_EQ(back->titleForState(UIControlState::Normal), "");
    EXPECT_EQ(UIDriver::findByAccessibilityLabel(bar, "返回"), back) << "the arrow is found by its label";

    bar->createNavLeftBtnWithItem(std::string("返回"));
    EXPECT_EQ(bar->btnLeft(), back);
    EXPECT_EQ(bar->viewWithTag(SBNavigationBarView::leftButtonTag), back);
    EXPECT_EQ(back->titleForState(UIControlState::Normal), "返回");
    EXPECT_EQ(back->backgroundImageForState(UIControlState::Normal)->name(), "nav_btn_back");
    // The second call changed the existing button, so the list did not grow.
    EXPECT_EQ(bar->aryLeftBtns().size(), 1u);
}

TEST(SBNavigationBarView, CustomTitleViewIsNarrowedCentredAndReplaced)
{
    auto bar = makeBar();
    auto wide = std::make_shared<UIView>();
    wide->initWithFrame(CGRectMake(0, 0, 400, 30));
    bar->setIdNavTitle(wide);
    EXPECT_EQ(wide->frame().size.width, 160);
    EXPECT_EQ(wide->center(), CGPointMake(160, 42));
    auto other = std::make_shared<UIView>();
    other->initWithFrame(CGRectMake(0, 0, 100, 30));
    bar->setIdNavTitle(other);
    // The replaced view must leave the bar, or both views would carry the same tag and the lookup
    // could find the old one.
    EXPECT_FALSE(wide->superview());
    EXPECT_EQ(bar->viewWithTag(SBNavigationBarView::customTitleTag), other);
}

TEST(SBNavigationBarView, RightButtonListReadsLeftToRightFromTheEdge)
{
    DeviceProfile::shared().screenWidth = 375;
    auto bar = makeBar();
    // The row ends at the right edge: 375 - 3 * 44 = 243 for the first button, then 287 and 331.
    bar->setAryRightBtns({ button(44), button(44), button(44) });
    auto xs = [&bar] {
        std::vector<double> result;
        for (auto& element : bar->aryRightBtns())
            result.push_back(element->frame().origin.x);
        return result;
    };
    EXPECT_EQ(xs(), (std::vector<double> { 243, 287, 331 }));
    EXPECT_EQ(bar->aryRightBtns()[0]->frame().origin.y, 20);

    // Indexes outside the list, here one past the end and a negative one, are ignored and move
    // nothing.
    bar->removeBtnRightAtIndex(3);
    bar->removeBtnRightAtIndex(-1);
    EXPECT_EQ(xs(), (std::vector<double> { 243, 287, 331 }));
    auto middle = bar->btnRightAtIndex(1);
    bar->removeBtnRightAtIndex(1);
    EXPECT_FALSE(middle->superview());
    // The remaining two close up against the edge, 375 - 2 * 44 = 287, so the first button moves
    // right and the last stays.
    EXPECT_EQ(xs(), (std::vector<double> { 287, 331 }));
    EXPECT_FALSE(bar->btnRightAtIndex(2));
}

TEST(SBNavigationBarView, ReplacingAListForgetsTheStandardButton)
{
    auto bar = makeBar();
    EXPECT_FALSE(bar->btnRightAtIndex(0));
    bar->createNavRightBtnWithItem(std::string("完成"));
    auto standard = bar->btnRight();
    EXPECT_EQ(standard->frame(), CGRectMake(240, 20, 80, 44));
    EXPECT_EQ(standard->titleForState(UIControlState::Normal), "完成");
    // A new list takes the place of everything on that side, the standard button included.
    bar->setAryRightBtns({ bar->btnRight44_44() });
    EXPECT_FALSE(bar->btnRight());
    EXPECT_FALSE(standard->superview());
    bar->createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_back"));
    // The test still holds the old button, so its address cannot be used again and the comparison
    // really proves a new object.
    EXPECT_NE(bar->btnRight(), standard);
    EXPECT_EQ(bar->aryRightBtns().size(), 1u);
}

// The right text button keeps its 80 points for a short title and widens to the left for a longer one, whose title
// then shows whole.
TEST(SBNavigationBarView, TheRightButtonWidensForATitleThatWouldBeCut)
{
    for (auto title : { "完成", "添加银行卡", "添加新的银行卡" }) {
        SCOPED_TRACE(title);
        auto bar = makeBar();
        bar->createNavRightBtnWithItem(std::string(title));
        auto button = bar->btnRight();
        // The label gets its final bounds in layout, which must run before asking what part of the
        // title fits.
        button->layoutIfNeeded();
        EXPECT_EQ(CGRectGetMaxX(button->frame()), 320);
        EXPECT_GE(button->frame().size.width, 80);
        EXPECT_EQ(button->titleLabel()->layoutInBounds().displayedText(), title);
    }
}

TEST(SBNavigationController, HidesThePlatformBarFromTheStart)
{
    auto navigation = std::make_shared<SBNavigationController>();
    // Checked before a root is set and again after, so that initialisation cannot bring the
    // platform bar back.
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    navigation->initWithRootViewController(std::make_shared<UIViewController>());
    EXPECT_TRUE(navigation->isNavigationBarHidden());
}

}
