/*
 * Checks the two halves of the area picker's layout, a strip of tabs and a pager of views, each on
 * its own and without a network. The strip lays its tabs out from their models, reports taps by
 * tag and moves a marker line on selection. The pager turns a scroll offset into a page number,
 * places a page when it comes into view and reports drags separately. Both can be rebuilt in place
 * after they are set up, and the tests pin down what such a rebuild keeps.
 */
#include "src/checkout/area/TLSelecterToolsAddressView.h"

#include "platform/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

// Only the last model is selected, as when the levels before it have been chosen and the last tab
// still asks for a choice.
std::vector<Ref<TLChangeBtnModel>> tabModels(const std::vector<std::string>& names)
{
    std::vector<Ref<TLChangeBtnModel>> models;
    for (size_t index = 0; index < names.size(); ++index) {
        auto model = std::make_shared<TLChangeBtnModel>();
        model->name = names[index];
        model->selected = index + 1 == names.size() ? "Y" : "N";
        models.push_back(model);
    }
    return models;
}

TEST(TLSelecterToolsAddressView, TabsFollowOneAnotherAndTheMarkerStandsUnderTheLast)
{
    auto strip = std::make_shared<TLSelecterToolsAddressView>();
    std::vector<long long> tapped;
    strip->initWithSeleterConditionTitleArr(
        tabModels({ "北京", "北京市", "朝阳区", "请选择" }), [&](UIButton& button) { tapped.push_back(button.tag); },
        CGRect { 0, 0, 320, 34 });
    auto& tabs = strip->tabButtons();
    ASSERT_EQ(tabs.size(), 4u);
    EXPECT_EQ(tabs[0]->frame().origin.x, 12);
    for (size_t index = 1; index < tabs.size(); ++index) {
        auto before = tabs[index - 1]->frame();
        // The first tab starts at 12 and each later one 22 points after its neighbour's right
        // edge. Widths depend on the text, so positions are checked against the neighbour's frame
        // and not as fixed numbers.
        EXPECT_EQ(tabs[index]->frame().origin.x, before.origin.x + before.size.width + 22);
        EXPECT_GT(before.size.width, 0);
    }
    auto last = tabs[3]->frame();
    EXPECT_TRUE(tabs[3]->isSelected());
    EXPECT_FALSE(tabs[0]->isSelected());
    // In a strip 34 high the marker starts at y 32 and is 2 high, as wide as the tab above it.
    // After a selection it stands at 33 instead, as the next test shows.
    EXPECT_EQ(strip->markerLine()->frame(), (CGRect { last.origin.x, 32, last.size.width, 2 }));
    EXPECT_EQ(strip->contentSize(), (CGSize { last.origin.x + last.size.width + 22, 30 }));

    tabs[1]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    // The tag is the tab's index from zero, so the second tab reports 1.
    EXPECT_EQ(tapped, (std::vector<long long> { 1 }));
}

TEST(TLSelecterToolsAddressView, SelectingMovesTheMarkerAndKeepsTheTabInView)
{
    auto strip = std::make_shared<TLSelecterToolsAddressView>();
    // The strip is only 100 wide, narrower than its four tabs, so that selecting has to scroll.
    // The empty callback shows that selecting by index needs no tap handler.
    strip->initWithSeleterConditionTitleArr(
        tabModels({ "北京", "呼和浩特市", "回民区", "请选择" }), {}, CGRect { 0, 0, 100, 34 });
    auto& tabs = strip->tabButtons();
    strip->updateSelecterToolsIndex(3);
    // Content width less the visible 100 is the furthest scroll, so the last tab brings the strip
    // to its right end and no further.
    EXPECT_EQ(strip->contentOffset().x, strip->contentSize().width - 100);
    strip->updateSelecterToolsIndex(0);
    EXPECT_EQ(strip->contentOffset().x, 0);
    EXPECT_TRUE(tabs[0]->isSelected());
    EXPECT_FALSE(tabs[3]->isSelected());
    auto first = tabs[0]->frame();
    EXPECT_EQ(strip->markerLine()->frame(), (CGRect { first.origin.x, 33, first.size.width, 2 }));

    // Valid indexes are 0 to 3, so 4 is one past the end and must leave the current tab alone.
    strip->updateSelecterToolsIndex(4);
    EXPECT_EQ(strip->currentButton(), tabs[0]) << "an index past the last tab is ignored";

    // A rebuild makes the marked model's tab current but leaves the marker until the next selection.
    strip->initAryTitle(tabModels({ "北京", "请选择" }));
    ASSERT_EQ(strip->tabButtons().size(), 2u);
    EXPECT_EQ(strip->currentButton(), strip->tabButtons()[1]);
    EXPECT_FALSE(strip->tabButtons()[1]->isSelected());
    EXPECT_EQ(strip->markerLine()->frame(), (CGRect { first.origin.x, 33, first.size.width, 2 }));
}

// The pages start with empty frames, so any size they have later was given by the pager.
std::vector<Ref<UIView>> makePages(size_t count)
{
    std::vector<Ref<UIView>> pages;
    for (size_t index = 0; index < count; ++index) {
        pages.push_back(std::make_shared<UIView>());
        pages.back()->initWithFrame(CGRect {});
    }
    return pages;
}

TEST(TLSelecterContentAddressView, ReportsPagesInViewAndOnlyTheTargetOfATap)
{
    auto pager = std::make_shared<TLSelecterContentAddressView>();
    std::vector<long> pages;
    std::vector<long> dragEnds;
    auto views = makePages(4);
    pager->initWithSeleterConditionTitleArr(
        views, [&](long page) { pages.push_back(page); }, [&](long page) { dragEnds.push_back(page); },
        CGRect { 0, 35, 300, 200 });
    EXPECT_EQ(pager->contentSize(), (CGSize { 1200, 200 }));

    // A page is 300 wide and the nearest one counts: 149 is still page 0, 150 is exactly half way
    // and gives 1, and 760 lies nearest to 900, which is page 3.
    const std::pair<double, long> offsets[] = { { 149, 0 }, { 150, 1 }, { 760, 3 } };
    for (auto [offset, page] : offsets) {
        pager->setContentOffset(CGPoint { offset, 0 });
        EXPECT_EQ(pages.back(), page) << offset;
    }
    EXPECT_EQ(views[3]->superview(), pager) << "a page is placed once it comes into view";
    EXPECT_EQ(views[3]->frame(), (CGRect { 900, 0, 300, 200 }));
    // The offset jumped from 150 to 760, so page 2 was never the page in view and has not been
    // placed.
    EXPECT_FALSE(views[2]->superview());

    // Going from page 3 to page 0 must report 0 alone, not 2 and 1 on the way. The list is cleared
    // first so that only this move is counted.
    pages.clear();
    pager->updateVCViewFromIndex(0);
    EXPECT_EQ(pages, (std::vector<long> { 0 }));

    pager->setContentOffset(CGPoint { 600, 0 });
    // The drag ends without deceleration, so the page is reported at once: 600 over 300 gives 2.
    pager->scrollViewDidEndDragging(*pager, false);
    EXPECT_EQ(dragEnds, (std::vector<long> { 2 }));
}

TEST(TLSelecterContentAddressView, ANewPageReplacesThoseFromItsIndex)
{
    auto pager = std::make_shared<TLSelecterContentAddressView>();
    auto views = makePages(4);
    pager->initWithSeleterConditionTitleArr(views, {}, {}, CGRect { 0, 0, 300, 200 });
    auto added = makePages(1)[0];
    // Pages 0 and 1 stay, pages 2 and 3 are dropped and the new one takes index 2. Three pages of
    // 300 make the content 900 wide.
    pager->initAryVC(added, 2);
    EXPECT_EQ(pager->maryVC, (std::vector<Ref<UIView>> { views[0], views[1], added }));
    EXPECT_EQ(pager->contentSize().width, 900);
}

}
