/*
 * Walks one load-more footer through waiting, loading, failure and the end of the list, and
 * compares the recorded states in one go. footerState turns label and animation into a string, so
 * a wrong step shows up in the sequence.
 */
#include "src/promotions/channel/TLFQGLoadMoreView.h"

#include "src/ui/base/MBProfressHUD_SubLoadingView.h"
#include "src/ui/controls/TLBLabel.h"

#include <gtest/gtest.h>

namespace {

// What the footer shows: its text, and "+ loading" with the loading animation left of the text.
std::string footerState(TLFQGLoadMoreView& footer)
{
    auto label = footer.labTitle();
    std::string state = label->isHidden() ? "-" : label->text();
    auto loading = footer.loadingView();
    // The animation has to end exactly 10 points left of the label; a different gap is reported as
    // misplaced.
    if (!loading->isHidden())
        state
            += CGRectGetMaxX(loading->frame()) + 10 == label->frame().origin.x ? " + loading" : " + loading misplaced";
    return state;
}

}

// The argument of loadDataSucessed tells success from failure. Once setHasMore(false) is called, a
// further load and even its failure leave "没有更多了" in place, and only setHasMore(true) brings back
// the pull text.
TEST(TLFQGLoadMoreView, FollowsTheLoadsItIsToldOfUntilNothingIsLeft)
{
    auto footer = std::make_shared<TLFQGLoadMoreView>();
    footer->initWithFrame(CGRectMake(0, 0, 320, 79));
    std::vector<std::string> seen { footerState(*footer) };
    footer->beginLoadData();
    seen.push_back(footerState(*footer));
    footer->loadDataSucessed(false);
    seen.push_back(footerState(*footer));
    footer->beginLoadData();
    footer->loadDataSucessed(true);
    seen.push_back(footerState(*footer));
    footer->setHasMore(false);
    seen.push_back(footerState(*footer));
    footer->beginLoadData();
    footer->loadDataSucessed(false);
    seen.push_back(footerState(*footer));
    footer->setHasMore(false);
    seen.push_back(footerState(*footer));
    footer->setHasMore(true);
    seen.push_back(footerState(*footer));
    EXPECT_EQ(seen,
        (std::vector<std::string> { "上拉加载更多", "加载中... + loading", "数据加载失败，请稍后重试", "上拉加载更多",
            "没有更多了", "没有更多了", "没有更多了", "上拉加载更多" }));
    EXPECT_DOUBLE_EQ(footer->labTitle()->frame().size.height, 30);
    auto label = footer->labTitle()->frame();
    // Centred in the width of 320: a label 100 wide would start at 110.
    EXPECT_DOUBLE_EQ(label.origin.x, (320 - label.size.width) / 2);
}
