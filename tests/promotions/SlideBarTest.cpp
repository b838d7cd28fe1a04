#include "src/promotions/channel/TLCategarySlideBar.h"

#include "src/home/content/TLMCommonTabTagItem.h"

#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLCButtonItem.h"

#include "platform/core/Clock.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <gtest/gtest.h>

namespace {

class RecordingSlideBarDelegate : public NSObject, public TLCategarySlideBarDelegate {
    TULO_OBJECT(RecordingSlideBarDelegate, NSObject)
public:
    void selector(TLCategarySlideBar&, long long index) override { chosen.push_back(index); }
    std::vector<long long> chosen;
};

class SlideBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        bar = std::make_shared<TLCategarySlideBar>();
        bar->initWithFrame(CGRectMake(0, 100, 320, 44));
        window->addSubview(bar);
        delegate = std::make_shared<RecordingSlideBarDelegate>();
        bar->delegate = delegate;
        std::vector<Ref<TLMCommonTabTagItem>> items;
        for (int index = 0; index < 8; ++index) {
            auto item = std::make_shared<TLMCommonTabTagItem>();
            item->tagName = std::to_string(10 + index) + ":00";
            item->timeState = "即将开始";
            items.push_back(item);
        }
        bar->setDataArray(items);
        window->layoutIfNeeded();
    }
    void TearDown() override { window->setHidden(true); }

    // The item whose middle lies under the marker's middle, as the window shows them.
    long long itemUnderMarker()
    {
        Clock::advance(1);
        window->layoutIfNeeded();
        auto marker = bar->convertRectToView(bar->selectionRect(), nullptr);
        for (long long index = 0; index < 8; ++index) {
            auto item = UIDriver::findByTag(bar, TLCategarySlideBar::itemTagBase + index);
            if (!item)
                continue;
            auto frame = item->convertRectToView(item->bounds(), nullptr);
            if (std::abs(CGRectGetMidX(frame) - CGRectGetMidX(marker)) < 0.5
                && std::abs(CGRectGetMidY(frame) - CGRectGetMidY(marker)) < 0.5)
                return index;
        }
        return -1;
    }

    // Leaves the strip at rest with the marker over row `row` at `share` of its width from the row's start.
    void restWithMarkerAt(double row, double share)
    {
        double itemWidth = bar->itemSize.width;
        double markerX = bar->selectionRect().origin.x;
        double offset = (row + share) * itemWidth - markerX - itemWidth / 2;
        bar->contentTableView()->setContentOffset(CGPointMake(0, offset));
        bar->scrollViewDidEndDragging(*bar->contentTableView(), false);
    }

    Ref<UIWindow> window;
    Ref<TLCategarySlideBar> bar;
    Ref<RecordingSlideBarDelegate> delegate;
};

}

TEST_F(SlideBarTest, ATapTellsTheDelegateOnceAndScrollToIndexNever)
{
    bar->tableViewDidSelectRowAtIndexPath(*bar->contentTableView(), NSIndexPath(0, 4));
    EXPECT_EQ(itemUnderMarker(), 4);
    EXPECT_EQ(delegate->chosen, (std::vector<long long> { 4 }));
    bar->scrollToIndex(6);
    EXPECT_EQ(itemUnderMarker(), 6);
    EXPECT_EQ(bar->intCurIndex, 6);
    bar->scrollToIndex(8);
    EXPECT_EQ(bar->intCurIndex, 6) << "an index past the items changes nothing";
    EXPECT_EQ(delegate->chosen, (std::vector<long long> { 4 }));
}

TEST_F(SlideBarTest, TheFirstAndTheLastItemReachTheMarker)
{
    bar->scrollToIndex(7);
    EXPECT_EQ(itemUnderMarker(), 7);
    bar->scrollToIndex(0);
    EXPECT_EQ(itemUnderMarker(), 0);
}

TEST_F(SlideBarTest, ADragSettlesOnTheRowCoveringMoreOfTheMarkerAndALaterRowOnATie)
{
    struct Case {
        double markerMiddle; // In rows from the start of the strip.
        long long expected;
    };
    const Case cases[] = { { 2.3, 2 }, { 2.7, 2 }, { 3.0, 3 }, { 3.4, 3 }, { 3.6, 3 }, { 4.2, 4 } };
    for (auto& row : cases) {
        SCOPED_TRACE(row.markerMiddle);
        delegate->chosen.clear();
        restWithMarkerAt(row.markerMiddle - 0.5, 0.5);
        EXPECT_EQ(delegate->chosen, (std::vector<long long> { row.expected }));
        EXPECT_EQ(itemUnderMarker(), row.expected);
    }
}

TEST_F(SlideBarTest, TheSettledTitleIsEmphasised)
{
    bar->scrollToIndex(3);
    bar->scrollViewDidEndScrollingAnimation(*bar->contentTableView());
    bar->scrollToIndex(5);
    window->layoutIfNeeded();
    bar->scrollViewDidEndScrollingAnimation(*bar->contentTableView());
    auto size = [&](long long index) {
        auto item = std::dynamic_pointer_cast<TLCButtonItem>(
            UIDriver::findByTag(bar, TLCategarySlideBar::itemTagBase + index));
        return item ? item->labTitle->font()->pointSize() : 0.0;
    };
    EXPECT_EQ(size(3), 16);
    EXPECT_EQ(size(5), 18);
}
