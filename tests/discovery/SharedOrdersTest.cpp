/*
 * Tests the shared-orders feed, its detail screen, the reply input and the picture grid, with a
 * fake back end supplying the answers. The helpers build reply bodies in the server's JSON shape;
 * the fixture shows the feed in a navigation controller and reads cells straight from the table's
 * data source methods. A typical test sets a route, calls a screen's handler, lets pending work
 * finish with settle() and then checks both what is on screen and what was sent. The route has to
 * be in place before the action that triggers the request. Device width, the tablet flag and the
 * login are shared state, so a test sets what it depends on before layouts are computed.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/discovery/TLDZSPingJiaVC.h"
#include "src/discovery/TLFJXDZSPicsView.h"
#include "src/discovery/TLFJXDouZaiShaiCell.h"
#include "src/discovery/TLFJXDouZaiShaiDetailCell.h"
#include "src/discovery/TLFJXDouZaiShaiDetailVC.h"
#include "src/discovery/TLFJXDouZaiShaiVC.h"
#include "src/discovery/TLMJXDouZaiShaiData.h"
#include "src/discovery/TLMJXDouZaiShaiDetailFrame.h"
#include "src/discovery/TLMJXDouZaiShaiFrame.h"
#include "src/discovery/TLRJXDouZaiShai.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/TPTabBarManager.h"
#include "src/ui/base/TLLoadMoreCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"
#include "tests/discovery/DiscoveryTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// These paths serve both for setting routes and for looking up recorded requests, so they must
// equal the ones the screens post to. A wrong path here would also let the checks that nothing was
// sent pass without proving anything.
constexpr const char* listPath = "/mobile/activities/jxpd/jxpdShareOrderList.jsp";
constexpr const char* replyListPath = "/mobile/activities/jxpd/jxpdShareOrderReplyList.jsp";
constexpr const char* praisePath = "/mobile/activities/jxpd/jxpdShareOrderPraise.jsp";
constexpr const char* replyPath = "/mobile/activities/jxpd/jxpdShareOrderReply.jsp";

// The number makes a post recognisable in later checks: post(1) has the shareId "S1". Both counts
// are text by default, and the post starts out as not praised.
Json post(int number, int pictures = 0, const std::string& praises = "0", const std::string& replies = "0")
{
    // Starting from Json::array() keeps a post without pictures at [] instead of null. The two
    // lists grow together, so index i is the same picture in small and in large.
    Json small = Json::array();
    Json big = Json::array();
    for (int index = 0; index < pictures; ++index) {
        small.push_back("https://img.tulo.example/s" + std::to_string(index) + ".png");
        big.push_back("https://img.tulo.example/b" + std::to_string(index) + ".png");
    }
    return { { "userPic", "" }, { "userName", "晒客" + std::to_string(number) },
        { "shareId", "S" + std::to_string(number) }, { "postTime", "12-18" }, { "content", "很满意" },
        { "mobileApproveNum", praises }, { "replyNum", replies }, { "isPraised", "N" }, { "productId", "P100" },
        { "pictures", small }, { "bigPictures", big }, { "skuId", "K100" } };
}

// Covers the numbers first to first + count - 1: posts(11, 10) gives S11 to S20, which continues
// posts(1, 10) without a gap or a duplicate. A count of 0 gives an empty array.
Json posts(int first, int count)
{
    Json list = Json::array();
    for (int number = first; number < first + count; ++number)
        list.push_back(post(number));
    return list;
}

// totalPage is independent of the posts passed in, so a test can promise further pages or end the
// list at will.
FakeReply listReply(Json list, long long totalPage)
{
    return FakeReply { .body
        = Json { { "isSuccess", "Y" }, { "data", { { "totalPage", totalPage }, { "shareList", list } } } }.dump() };
}

// The names are numbered from 1 to count. As with the feed, totalPage is given separately, so
// replies(10, 2) is a full first page with one more to come.
FakeReply replies(int count, long long totalPage)
{
    Json list = Json::array();
    for (int number = 1; number <= count; ++number)
        list.push_back(
            { { "userName", "回复者" + std::to_string(number) }, { "content", "好" }, { "replyTime", "12-17" } });
    return FakeReply { .body
        = Json { { "isSuccess", "Y" }, { "data", { { "totalPage", totalPage }, { "replyList", list } } } }.dump() };
}

// Carries no data member; praising and replying need just the success mark.
FakeReply success() { return FakeReply { .body = R"({"isSuccess":"Y"})" }; }

// Takes the same two steps for a single post: toSelf reads the JSON into the record, then
// setModelData measures the layout from it. The order matters, as a frame given an unread record
// would have nothing to measure. Set the screen width before calling this, because the rectangles
// are computed here.
Ref<TLMJXDouZaiShaiFrame> frameOf(const Json& reply)
{
    auto record = std::make_shared<TLMJXDouZaiShaiData>();
    record->toSelf(reply);
    auto frame = std::make_shared<TLMJXDouZaiShaiFrame>();
    frame->setModelData(record);
    return frame;
}

}

TEST(SharedOrderRecords, PostsMapEveryKeyAndCountsSentAsNumbersBecomeText)
{
    // Two pictures are included so that the picture lists take part in the round trip with
    // content.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMJXDouZaiShaiData", post(1, 2)));
    auto numeric = post(1);
    // The count is sent as the number 5 and the name is left out altogether: the record must hold
    // the text "5" and an empty name.
    numeric["mobileApproveNum"] = 5;
    numeric.erase("userName");
    auto frame = frameOf(numeric);
    EXPECT_EQ(frame->modelData()->mobileApproveNum, "5");
    EXPECT_EQ(frame->modelData()->userName, "");
}

TEST(SharedOrderRecords, TheFeedCutsTheTextToFiveLinesAndTheDetailShowsItAll)
{
    // Fixes the wrapping width, which has to happen before frameOf measures the text.
    DeviceProfile::shared().screenWidth = 320;
    auto longPost = post(1);
    // Without wrapping this is eight lines: the run of 60 letters and the seven digits. At this
    // width the run itself wraps, so the full text comes out taller than eight lines, which the
    // detail check relies on.
    longPost["content"] = std::string(60, 'x') + "\n1\n2\n3\n4\n5\n6\n7";
    auto frame = frameOf(longPost);
    // The box is far larger than the text, so the result is the height of exactly one line in the
    // 14 point font. The limits below are multiples of it and don't depend on the font metrics of
    // the platform.
    double line = TLBUITools::getTextFrameWithText(
        "非常", UIFont::systemFontOfSize(14), CGSizeMake(1000, 1000), NSLineBreakMode::ByTruncatingTail)
                      .height;
    EXPECT_DOUBLE_EQ(frame->rectLabContent.size.height, 5 * line);
    EXPECT_GT(frame->rectDetailContent.size.height, 8 * line);
    EXPECT_GT(frame->fltDetailCellH, frame->rectDetailContent.size.height);
}

TEST(SharedOrderRecords, ARepliesRowFollowsItsText)
{
    // At a width of 320 the right edge of the time is expected at 305, which leaves a margin of
    // 15.
    DeviceProfile::shared().screenWidth = 320;
    auto record = std::make_shared<TLMJXDouZaiShaiDetailData>();
    record->userName = "甲";
    record->replyTime = "审核中";
    record->content = "好";
    auto frame = std::make_shared<TLMJXDouZaiShaiDetailFrame>();
    frame->setModelData(record);
    // The time is right-aligned on the name's line; the row ends 13 below the text.
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(frame->rectLabTime), 305);
    EXPECT_DOUBLE_EQ(frame->rectLabContent.origin.y, CGRectGetMaxY(frame->rectLabName) + 9);
    EXPECT_DOUBLE_EQ(frame->fltCellH, CGRectGetMaxY(frame->rectLabContent) + 13);
}

// The screens are held as members so that the helpers below can reach them and TearDown can let go
// of them at a defined moment.
class SharedOrdersTest : public DiscoveryTest {
protected:
    // Without the two resets the fixture would keep its screens until its destructor, which runs
    // after TearDown and so after the base class has cleaned up.
    void TearDown() override
    {
        feed.reset();
        navigation.reset();
        DiscoveryTest::TearDown();
    }

    // The feed asks for page 1 by itself when it is shown, so the route is set first. After
    // settle() the reply, good or bad, has been worked into the feed.
    void openFeed(FakeReply firstPage)
    {
        backEnd.route("POST", listPath, std::move(firstPage));
        feed = std::make_shared<TLFJXDouZaiShaiVC>();
        navigation = show(feed);
        settle();
    }

    // Returns the page numbers in the order the requests were made, so a repeated or skipped page
    // shows up in a comparison. A body that is absent, unreadable or without a pageNo counts as -1
    // instead of throwing.
    std::vector<long long> pagesAsked() const
    {
        std::vector<long long> pages;
        for (auto& request : backEnd.requestsTo(listPath)) {
            auto body = Json::parse(request.field("body").value_or("null"), nullptr, false);
            pages.push_back(body.is_object() ? body.value("pageNo", -1LL) : -1);
        }
        return pages;
    }

    // The end row, if there is one, is the last section. If the last section is a post, the cast
    // gives null, so callers that are unsure assert the result first. The cell is requested anew
    // on every call and thus reflects the feed's flags at that moment; don't keep one across a
    // state change.
    Ref<TLLoadMoreCell> endRow()
    {
        auto table = feed->sbTableView;
        auto sections = table->numberOfSections();
        return std::dynamic_pointer_cast<TLLoadMoreCell>(
            feed->tableViewCellForRowAtIndexPath(*table, NSIndexPath(sections - 1, 0)));
    }

    // A post takes up a whole section, so the section number is the post's index in the feed.
    Ref<TLFJXDouZaiShaiCell> row(long section)
    {
        return std::dynamic_pointer_cast<TLFJXDouZaiShaiCell>(
            feed->tableViewCellForRowAtIndexPath(*feed->sbTableView, NSIndexPath(section, 0)));
    }

    // Stays null in the test that shows the reply input alone; the helpers above may be used only
    // after openFeed.
    Ref<TLFJXDouZaiShaiVC> feed;
    Ref<UINavigationController> navigation;
};

TEST_F(SharedOrdersTest, TheGridIsSizedByItsPicturesOnPhoneAndTablet)
{
    DeviceProfile::shared().screenWidth = 320;
    auto info = TLBAppInfo::shared();
    // The tablet flag is written through this shared object, so the test stops here if it doesn't
    // exist.
    ASSERT_TRUE(info && info->baseInfo);
    auto& device = *info->baseInfo;
    struct Case {
        long count;
        bool isPad;
        CGSize size;
    };
    // Tiles are a quarter of the width, 5 apart, in up to three columns.
    const Case cases[] { { 0, false, CGSizeMake(0, 0) }, { 1, false, CGSizeMake(180, 180) },
        { 1, true, CGSizeMake(192, 192) }, { 2, false, CGSizeMake(165, 80) }, { 4, false, CGSizeMake(250, 165) },
        { 9, true, CGSizeMake(250, 250) } };
    // With tiles of 80: two give 80 + 5 + 80 = 165 by 80, four need a second row and give 250 by
    // 165, and nine fill three rows of 250 by 250. A single picture doesn't follow the tiles; it
    // has a larger size of its own that differs between phone and tablet.
    for (auto& row : cases) {
        SCOPED_TRACE(row.count);
        device.isPad = row.isPad;
        EXPECT_EQ(TLFJXDZSPicsView::picUrlsViewSize(row.count), row.size);
    }
    // The flag is shared, so it goes back to phone before the layouts below are measured and
    // before other tests run.
    device.isPad = false;

    // Without pictures the bar follows the text after 10 points of space.
    auto bare = frameOf(post(1));
    EXPECT_DOUBLE_EQ(bare->rectViewPics.size.height, 0);
    EXPECT_DOUBLE_EQ(bare->rectToolBar.origin.y, CGRectGetMaxY(bare->rectLabContent) + 10);
    EXPECT_DOUBLE_EQ(bare->fltCellH, CGRectGetMaxY(bare->rectToolBar));
    // Four pictures take two rows, the same 250 by 165 as in the table above. The detail has no
    // bar in its height: its cell ends 15 below the pictures, whereas the feed's cell ends with
    // the bar.
    auto four = frameOf(post(1, 4));
    EXPECT_EQ(four->rectViewPics.size, CGSizeMake(250, 165));
    EXPECT_DOUBLE_EQ(four->fltDetailCellH, CGRectGetMaxY(four->rectDetailPics) + 15);
}

TEST_F(SharedOrdersTest, TheEndRowFollowsThePostsAndTheTwoFlags)
{
    openFeed(listReply(posts(1, 3), 1));
    // state and text are compared only if hasEndRow is true; in the rows without an end row they
    // are fillers.
    struct Case {
        int posts;
        bool isShowIndicator;
        bool isLoadMoreFailed;
        bool isLoading;
        bool hasEndRow;
        unsigned long state;
        std::string text;
    };
    // With posts present, isShowIndicator decides first: it gives the loading row, or the tap row
    // once a page has failed. Without it, three posts get no end row at all, and ten get the
    // closing text unless the failure flag is set. An empty feed keeps its row in both cases
    // shown: blank while loading, a notice afterwards.
    const Case cases[] { { 0, false, false, true, true, TLLoadMoreCell::stateNone, "" },
        { 0, true, true, false, true, TLLoadMoreCell::stateNone, "暂无数据" },
        { 3, true, false, false, true, TLLoadMoreCell::stateLoading, "加载中..." },
        { 3, true, true, false, true, TLLoadMoreCell::stateTapToLoad, "加载更多..." },
        { 3, false, false, false, false, 0, "" }, { 10, false, true, false, false, 0, "" },
        { 10, false, false, false, true, TLLoadMoreCell::stateNoMore, "无更多数据" } };
    // A copy of the three loaded frames, filled up to ten by repeating the first one. Only the
    // number of frames matters here, so sharing one frame is fine.
    auto all = feed->maryModelFrame;
    while (all.size() < 10)
        all.push_back(all.front());
    for (auto& row : cases) {
        SCOPED_TRACE(std::to_string(row.posts) + (row.isShowIndicator ? " indicator" : "")
            + (row.isLoadMoreFailed ? " failed" : ""));
        // The state is set by hand rather than through requests, which makes combinations
        // reachable in isolation. reloadData must follow, so that the table counts its sections
        // from the new state.
        feed->maryModelFrame.assign(all.begin(), all.begin() + row.posts);
        feed->isShowIndicator = row.isShowIndicator;
        feed->isLoadMoreFailed = row.isLoadMoreFailed;
        feed->isLoading = row.isLoading;
        feed->sbTableView->reloadData();
        EXPECT_EQ(feed->sbTableView->numberOfSections(), row.posts + (row.hasEndRow ? 1 : 0));
        if (!row.hasEndRow)
            continue;
        auto end = endRow();
        ASSERT_TRUE(end);
        EXPECT_EQ(end->cellState(), row.state);
        EXPECT_EQ(end->textLabel()->text(), row.text);
        // Sections count from 0: three posts occupy 0 to 2, so the end row is section 3, the same
        // number as row.posts.
        EXPECT_DOUBLE_EQ(*feed->tableViewHeightForRowAtIndexPath(*feed->sbTableView, NSIndexPath(row.posts, 0)), 45);
    }
}

TEST_F(SharedOrdersTest, PagesFollowTheCounterThroughFailedEmptyAndLastPages)
{
    // Page 1 of 3 has arrived, so the indicator stays on for more.
    openFeed(listReply(posts(1, 10), 3));
    EXPECT_FALSE(feed->sbTableView->isHidden());
    EXPECT_TRUE(feed->isShowIndicator);
    // A failed next page steps the counter back, so that the retry asks for that page again.
    backEnd.route("POST", listPath, FakeReply { .status = 500 });
    // Moves the counter from 1 to 2 before asking; the failure takes it back to 1.
    feed->req_URL_DouZaiShai_More();
    settle();
    EXPECT_EQ(feed->intPageIndex, 1);
    EXPECT_EQ(endRow()->cellState(), TLLoadMoreCell::stateTapToLoad);
    backEnd.route("POST", listPath, listReply(posts(11, 10), 3));
    // The tap row is the retry: it runs the same step from 1 to 2 again, this time with a page to
    // receive.
    endRow()->tapped(*std::make_shared<UIGestureRecognizer>());
    settle();
    EXPECT_EQ(feed->maryModelFrame.size(), 20u);
    // The last page ends the list.
    backEnd.route("POST", listPath, listReply(posts(21, 4), 3));
    feed->req_URL_DouZaiShai_More();
    settle();
    EXPECT_EQ(feed->maryModelFrame.size(), 24u);
    // Page 3 equals totalPage, so the indicator goes off, and 24 posts are enough for the closing
    // text.
    EXPECT_FALSE(feed->isShowIndicator);
    EXPECT_EQ(endRow()->textLabel()->text(), "无更多数据");
    // The 2 appears twice, once for the failed attempt and once for the retry. A counter that
    // wasn't stepped back would give 1, 2, 3 and lose ten posts.
    EXPECT_EQ(pagesAsked(), (std::vector<long long> { 1, 2, 2, 3 }));

    // A page without posts ends the list and steps the counter back.
    feed->isShowIndicator = true;
    // The indicator was raised again by hand, as the last page had switched it off. The request
    // moves the counter from 3 to 4, and the empty list brings it back to 3.
    backEnd.route("POST", listPath, listReply(Json::array(), 3));
    feed->req_URL_DouZaiShai_More();
    settle();
    EXPECT_EQ(feed->intPageIndex, 3);
    EXPECT_FALSE(feed->isShowIndicator);
}

TEST_F(SharedOrdersTest, ATapOnTheEndRowWhileAPageIsOnItsWayAsksForNothing)
{
    openFeed(listReply(posts(1, 10), 3));
    auto slow = listReply(posts(11, 10), 3);
    // Keeps the request for page 2 unanswered long enough for a tap to fall in between.
    slow.delayMilliseconds = 300;
    backEnd.route("POST", listPath, slow);
    feed->req_URL_DouZaiShai_More();
    // settle() would let the delayed page arrive, so this waits just until the second request has
    // been recorded.
    ASSERT_TRUE(TestSupport::runUntil([&] { return pagesAsked().size() == 2; }));
    // Redrawn while the page is on its way, the end row offers a tap.
    ASSERT_EQ(endRow()->cellState(), TLLoadMoreCell::stateTapToLoad);
    endRow()->tapped(*std::make_shared<UIGestureRecognizer>());
    settle();
    // Ten posts from each of the two pages; a tap that got through could have added page 2 twice.
    ASSERT_EQ(feed->maryModelFrame.size(), 20u);
    backEnd.route("POST", listPath, listReply(posts(21, 4), 3));
    feed->req_URL_DouZaiShai_More();
    settle();
    // The next step after the ignored tap asks for page 3, which shows that the tap neither sent a
    // request nor moved the counter.
    EXPECT_EQ(pagesAsked(), (std::vector<long long> { 1, 2, 3 }));
    EXPECT_EQ(feed->maryModelFrame.size(), 24u);
}

TEST_F(SharedOrdersTest, AFirstPageSetsTheEndRowFlagsAfresh)
{
    openFeed(listReply(posts(1, 10), 3));
    // A next page that failed left the retry flag; the refresh of a single page clears both flags.
    feed->isLoadMoreFailed = true;
    backEnd.route("POST", listPath, listReply(posts(1, 10), 1));
    // The refresh replaces the posts instead of appending, and page 1 of 1 leaves nothing more to
    // load.
    feed->refreshHeaderDidTriggerRefresh(*feed->viewRHeader);
    settle();
    EXPECT_FALSE(feed->isShowIndicator);
    EXPECT_FALSE(feed->isLoadMoreFailed);
    // Ten posts with both flags off is the case that shows the closing text; a leftover failure
    // flag would remove the row.
    EXPECT_EQ(endRow()->textLabel()->text(), "无更多数据");
    // A reply without a list is an empty feed.
    backEnd.route("POST", listPath, FakeReply { .body = R"({"isSuccess":"Y","data":{"totalPage":1}})" });
    feed->req_URL_DouZaiShai(true);
    settle();
    // The one section is the end row itself; the ten earlier posts are gone.
    EXPECT_EQ(feed->sbTableView->numberOfSections(), 1);
    EXPECT_EQ(endRow()->textLabel()->text(), "暂无数据");
}

TEST_F(SharedOrdersTest, AFailedFirstPageHidesTheListBehindARetry)
{
    openFeed(FakeReply { .status = 500 });
    EXPECT_TRUE(feed->sbTableView->isHidden());
    ASSERT_TRUE(feed->superViewWarning);
    // The working route has to be in place before the tap, since the tap sends the request at
    // once.
    backEnd.route("POST", listPath, listReply(posts(1, 2), 1));
    ASSERT_TRUE(UIDriver::tapText(feed->view(), "重新加载").ok());
    settle();
    EXPECT_FALSE(feed->sbTableView->isHidden());
    EXPECT_EQ(feed->maryModelFrame.size(), 2u);
}

TEST_F(SharedOrdersTest, APraiseCountsUpOnceTheServerTookItAndTheButtonWaitsMeanwhile)
{
    // Counts of 0 and 5 cover both ways a button is labelled: a zero is shown as the word, other
    // counts as the number.
    openFeed(listReply(Json::array({ post(1, 0, "0"), post(2, 0, "5") }), 1));
    auto first = row(0);
    EXPECT_EQ(first->btnZan->currentTitle(), "赞");
    EXPECT_EQ(first->btnReply->currentTitle(), "评论");
    // Logged out, the row asks for the login and sends nothing.
    first->btnZanClick(*first->btnZan);
    // Gives a wrongly sent request time to show up, so that the empty list below means something.
    settle();
    EXPECT_TRUE(backEnd.requestsTo(praisePath).empty());

    logIn();
    backEnd.route("POST", praisePath, success());
    first->btnZanClick(*first->btnZan);
    // Checked before settle(), while the request is still open: the click itself must disable the
    // button, or a quick second tap would send another praise.
    EXPECT_FALSE(first->btnZan->isEnabled());
    settle();
    EXPECT_TRUE(first->btnZan->isEnabled());
    EXPECT_TRUE(first->btnZan->isSelected());
    EXPECT_EQ(first->btnZan->currentTitle(), "1");
    EXPECT_EQ(first->modelDZSData->isPraised, "Y");
    // isPraise carries the wanted new state, not the present one: true for the first click and
    // false for the one that takes the praise back.
    EXPECT_EQ(backEnd.lastBodyTo(praisePath), (Json { { "shareId", "S1" }, { "isPraise", true } }));
    first->btnZanClick(*first->btnZan);
    settle();
    // The count falls from 1 to 0, so the label turns back into the word.
    EXPECT_EQ(first->btnZan->currentTitle(), "赞");
    EXPECT_EQ(backEnd.lastBodyTo(praisePath)["isPraise"], false);

    auto second = row(1);
    second->modelDZSData->isPraised = "Y";
    // The record was changed behind the cell's back; setting the same frame again makes the cell
    // take up the praised state. The click then withdraws the praise, and 5 becomes 4.
    second->setModelFrame(second->modelFrame());
    second->btnZanClick(*second->btnZan);
    settle();
    EXPECT_EQ(second->btnZan->currentTitle(), "4");

    // A refused praise and an expired login change nothing and give the button back.
    backEnd.route("POST", praisePath, FakeReply { .body = R"({"isSuccess":"N","failReason":"x"})" });
    second->btnZanClick(*second->btnZan);
    settle();
    // The button must come back on failure too, or the row could no longer be praised.
    EXPECT_TRUE(second->btnZan->isEnabled());
    EXPECT_EQ(second->btnZan->currentTitle(), "4");
    backEnd.route("POST", praisePath, FakeReply { .body = R"({"isSuccess":"N","isSessionExpired":"Y"})" });
    second->btnZanClick(*second->btnZan);
    settle();
    EXPECT_TRUE(second->btnZan->isEnabled());
}

TEST_F(SharedOrdersTest, ADetailReportsItsCountsToTheRowItWasOpenedFrom)
{
    openFeed(listReply(Json::array({ post(1, 0, "0", "0") }), 1));
    logIn();
    auto first = row(0);
    // Opening the detail through the row, not by building it directly, is what ties the two
    // together for the reports checked below.
    first->viewTaped(*std::make_shared<UIGestureRecognizer>());
    settle();
    auto detail = std::dynamic_pointer_cast<TLFJXDouZaiShaiDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // No replies: no request, the placeholder below the post.
    EXPECT_TRUE(backEnd.requestsTo(replyListPath).empty());
    // Section 0 of the detail is the post; the replies, or the row that replaces them, start at
    // section 1.
    auto placeholder = std::dynamic_pointer_cast<TLLoadMoreCell>(
        detail->tableViewCellForRowAtIndexPath(*detail->sbTableView, NSIndexPath(1, 0)));
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(placeholder->textLabel()->text(), "暂无评论内容");
    EXPECT_DOUBLE_EQ(*detail->tableViewHeightForRowAtIndexPath(*detail->sbTableView, NSIndexPath(1, 0)), 135);

    backEnd.route("POST", praisePath, success());
    detail->btnZanClick(*detail->btnZan());
    settle();
    EXPECT_EQ(detail->btnZan()->currentTitle(), "1");
    // first is the cell fetched before the detail was opened. The praise given there must reach
    // this very cell and its record, without a reload of the feed.
    EXPECT_TRUE(first->btnZan->isSelected());
    EXPECT_EQ(first->btnZan->currentTitle(), "1");
    EXPECT_EQ(first->modelDZSData->mobileApproveNum, "1");

    auto own = std::make_shared<TLMJXDouZaiShaiDetailData>();
    own->userName = "我自己";
    own->content = "好看";
    own->replyTime = "审核中";
    auto ownFrame = std::make_shared<TLMJXDouZaiShaiDetailFrame>();
    ownFrame->setModelData(own);
    // Hands the detail a new reply directly, without the reply screen. It goes on top of the list
    // and raises the reply count from 0 to 1 in the detail and in the feed's row.
    detail->huoQuDouZaiShaiFrameModel(ownFrame);
    EXPECT_EQ(detail->btnReply()->currentTitle(), "1");
    EXPECT_EQ(first->btnReply->currentTitle(), "1");
    auto reply = std::dynamic_pointer_cast<TLFJXDouZaiShaiDetailCell>(
        detail->tableViewCellForRowAtIndexPath(*detail->sbTableView, NSIndexPath(1, 0)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->strImgName, "jx_icon_tx_zj");
}

TEST_F(SharedOrdersTest, ADetailWhoseRepliesDidNotComeOffersThemAgainRatherThanSayingThereAreNone)
{
    // A count of 3 makes the detail ask for the replies; with 0 it would show the placeholder
    // without a request.
    openFeed(listReply(Json::array({ post(1, 0, "0", "3") }), 1));
    backEnd.route("POST", replyListPath, FakeReply { .body = "{}", .dropsConnection = true });
    row(0)->viewTaped(*std::make_shared<UIGestureRecognizer>());
    settle();
    auto detail = std::dynamic_pointer_cast<TLFJXDouZaiShaiDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // Hides the fixture's endRow, which reads the feed's table. This one fetches the detail's
    // first row below the post anew on each call.
    auto endRow = [&] {
        return std::dynamic_pointer_cast<TLLoadMoreCell>(
            detail->tableViewCellForRowAtIndexPath(*detail->sbTableView, NSIndexPath(1, 0)));
    };
    ASSERT_TRUE(endRow());
    EXPECT_EQ(endRow()->cellState(), TLLoadMoreCell::stateTapToLoad);
    EXPECT_NE(endRow()->textLabel()->text(), "暂无评论内容");

    backEnd.route("POST", replyListPath, replies(3, 1));
    endRow()->tapped(*std::make_shared<UIGestureRecognizer>());
    settle();
    EXPECT_EQ(detail->maryModelDetailFrame.size(), 3u);
}

TEST_F(SharedOrdersTest, AReplyFromTheFeedPushesTheDetailWithThePendingReplyOnTop)
{
    openFeed(listReply(Json::array({ post(1, 0, "0", "12") }), 1));
    // The name given here is the one expected on the user's own reply further down.
    logIn("u-self", "我自己");
    auto first = row(0);
    first->btnReplyClick(*first->btnReply);
    settle();
    auto reply = std::dynamic_pointer_cast<TLDZSPingJiaVC>(navigation->topViewController());
    ASSERT_TRUE(reply);
    // Sending is barred while the input is empty and opens up once something has been typed.
    EXPECT_FALSE(reply->btnSend()->isEnabled());
    EXPECT_TRUE(reply->txtView->isFirstResponder());
    ASSERT_TRUE(UIDriver::typeText(reply->txtView, "好看"));
    EXPECT_TRUE(reply->btnSend()->isEnabled());

    backEnd.route("POST", replyPath, FakeReply { .status = 500 });
    reply->pingJiaBtnClick(*reply->btnSend());
    settle();
    EXPECT_TRUE(UIDriver::findByText(reply->view(), "提交失败，请重试"));
    // After a failure the reply screen stays on top, so the typed text can be sent again.
    EXPECT_EQ(navigation->topViewController(), reply);

    backEnd.route("POST", replyPath, success());
    // Needed before sending, because success pushes a detail that loads its replies right away.
    backEnd.route("POST", replyListPath, replies(10, 2));
    reply->pingJiaBtnClick(*reply->btnSend());
    settle();
    EXPECT_EQ(
        backEnd.lastBodyTo(replyPath), (Json { { "shareId", "S1" }, { "productId", "P100" }, { "content", "好看" } }));
    // Searched in the app's window and not in the reply screen's view, since that screen has left
    // the top by now.
    EXPECT_TRUE(
        UIDriver::findByText(TPTabBarManager::share()->delegateWindow(), "提交成功，审核后大家才能看到您的评论"));
    auto detail = std::dynamic_pointer_cast<TLFJXDouZaiShaiDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    // The user's own pending reply plus the ten from the server.
    ASSERT_EQ(detail->maryModelDetailFrame.size(), 11u);
    // A reference into the detail's list: use it only before the refresh below, which replaces the
    // entries.
    auto& own = detail->maryModelDetailFrame.front();
    EXPECT_TRUE(own->isJiaModel);
    EXPECT_EQ(own->modelData()->replyTime, "审核中");
    EXPECT_EQ(own->modelData()->userName, "我自己");
    EXPECT_EQ(detail->btnReply()->currentTitle(), "13");
    // 12 replies and the new one make 13, in the detail as well as in the row the reply was
    // started from.
    EXPECT_EQ(first->btnReply->currentTitle(), "13");

    // A refresh drops the reply the server does not list yet; back lands on the feed, not the reply screen.
    backEnd.route("POST", replyListPath, replies(10, 2));
    detail->refreshHeaderDidTriggerRefresh(*detail->viewRHeader);
    settle();
    EXPECT_EQ(detail->maryModelDetailFrame.size(), 10u);
    detail->btnClickBack(*detail->btnReply());
    settle();
    // The one controller left is the feed, so the reply screen was taken off the stack when the
    // detail was pushed.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(SharedOrdersTest, AReplyFromTheDetailGoesBackToItAndShowsOnTopOnce)
{
    openFeed(listReply(Json::array({ post(1, 0, "0", "0") }), 1));
    logIn("u-self", "我自己");
    row(0)->viewTaped(*std::make_shared<UIGestureRecognizer>());
    settle();
    auto detail = std::dynamic_pointer_cast<TLFJXDouZaiShaiDetailVC>(navigation->topViewController());
    ASSERT_TRUE(detail);
    detail->btnReplyClick(*detail->btnReply());
    settle();
    auto reply = std::dynamic_pointer_cast<TLDZSPingJiaVC>(navigation->topViewController());
    ASSERT_TRUE(reply);
    ASSERT_TRUE(UIDriver::typeText(reply->txtView, "不错"));
    backEnd.route("POST", replyPath, success());
    reply->pingJiaBtnClick(*reply->btnSend());
    settle();
    // The same detail object is on top again: the reply screen was popped, and no second detail
    // was pushed.
    EXPECT_EQ(navigation->topViewController(), detail);
    ASSERT_EQ(detail->maryModelDetailFrame.size(), 1u);
    EXPECT_EQ(detail->maryModelDetailFrame[0]->modelData()->content, "不错");
    EXPECT_EQ(detail->btnReply()->currentTitle(), "1");
    // The post had no replies, so opening it asked for none, and coming back doesn't ask either.
    // The one entry was handed over by the reply screen.
    EXPECT_TRUE(backEnd.requestsTo(replyListPath).empty());
}

TEST_F(SharedOrdersTest, TheReplyInputStopsAt150UnitsAndDoneOnlyClosesTheKeyboard)
{
    logIn();
    auto reply = std::make_shared<TLDZSPingJiaVC>();
    // The product id is left unset on purpose, for the check of the sent body below.
    reply->strShareId = "S1";
    navigation = show(reply);
    auto& input = *reply->txtView;
    input.setText(std::string(150, 'a'));
    // textView answers whether a change may go ahead. With 150 units in the input, an insertion at
    // position 149 passes and one at 150 is refused, while an empty replacement is a deletion and
    // passes there too.
    EXPECT_EQ(reply->textView(input, NSMakeRange(149, 0), "b"), std::optional<bool>(true));
    EXPECT_EQ(reply->textView(input, NSMakeRange(150, 0), "b"), std::optional<bool>(false));
    EXPECT_EQ(reply->textView(input, NSMakeRange(150, 0), ""), std::optional<bool>(true)) << "deletions pass";
    settle();
    EXPECT_TRUE(UIDriver::findByText(reply->view(), "字数不能超过150字哦"));
    // Units, not bytes: 150 Chinese characters are allowed too.
    std::string chinese;
    // The character takes three bytes in UTF-8, so the text has 450 bytes but 150 units. A limit
    // counted in bytes would refuse it.
    for (int index = 0; index < 150; ++index)
        chinese += "好";
    input.setText(chinese);
    reply->becomeFirstResponder();
    input.becomeFirstResponder();
    // The line break is the Done key: it is refused as text and closes the keyboard instead.
    EXPECT_EQ(reply->textView(input, NSMakeRange(150, 0), "\n"), std::optional<bool>(false));
    EXPECT_FALSE(input.isFirstResponder());
    settle();
    EXPECT_TRUE(backEnd.requestsTo(replyPath).empty()) << "Done sends nothing";
    backEnd.route("POST", replyPath, success());
    reply->pingJiaBtnClick(*reply->btnSend());
    settle();
    EXPECT_EQ(backEnd.requestsTo(replyPath).size(), 1u);
    EXPECT_EQ(backEnd.lastBodyTo(replyPath)["productId"], "") << "a missing id is sent empty";
    // Setting the text directly doesn't go through the question above, as with pasted text, so the
    // length has to be checked again at sending. The request count stays at 1.
    input.setText(chinese + "好");
    reply->pingJiaBtnClick(*reply->btnSend());
    settle();
    EXPECT_EQ(backEnd.requestsTo(replyPath).size(), 1u) << "a pasted 151st character is refused at sending";
}

TEST_F(SharedOrdersTest, APictureOpensTheViewerOnlyOnceItHasArrivedAndATapTakesTheViewerAway)
{
    openFeed(listReply(Json::array({ post(1, 4) }), 1));
    auto first = row(0);
    auto grid = first->viewPics;
    auto tiles = grid->subviews();
    ASSERT_EQ(tiles.size(), 4u);
    // The tiles are in picture order, so this is the third picture, index 2.
    auto tapped = std::dynamic_pointer_cast<TLBImageView>(tiles[2]);
    grid->btnImgClick(*tapped->btn());
    EXPECT_FALSE(UIDriver::findByClass(window, "TLCBigPhotoLookView")) << "no picture yet";

    // Gives the tile its picture by hand, so that the next click counts as one on a loaded
    // picture.
    tapped->setImage(UIImage::imageNamed("default_97_21"));
    grid->btnImgClick(*tapped->btn());
    auto viewer = std::dynamic_pointer_cast<TLCBigPhotoLookView>(UIDriver::findByClass(window, "TLCBigPhotoLookView"));
    ASSERT_TRUE(viewer);
    // The index counts from 0 and the count covers the whole post, so the viewer opens at the
    // third of four.
    EXPECT_EQ(viewer->intCurrentIndex, 2);
    EXPECT_EQ(viewer->intPhotoCount, 4);
    viewer->viewTaped(*std::make_shared<UIGestureRecognizer>());
    // The test still holds the viewer, so it can be asked for its superview after it was taken
    // away.
    EXPECT_FALSE(viewer->superview());
}

TEST(SharedOrderGrid, AShortLargeListIsCompletedWithTheSmallAddresses)
{
    auto grid = std::make_shared<TLFJXDZSPicsView>();
    grid->initWithFrame(CGRectZero);
    // Only index 0 has a large address; 1 and 2 fall back to the small ones, which keeps the large
    // list as long as the small one.
    grid->setPicUrls(Json::array({ "s0", "s1", "s2" }), Json::array({ "b0" }));
    EXPECT_EQ(*grid->maryBigPicUrls, (std::vector<std::string> { "b0", "s1", "s2" }));
    grid->setPicUrls(Json::array({ "s0" }), Json::array());
    EXPECT_EQ(*grid->maryBigPicUrls, (std::vector<std::string> { "s0" }));
    // Views are only added: the extra ones hide.
    EXPECT_EQ(grid->subviews().size(), 3u);
    EXPECT_TRUE(grid->subviews()[1]->isHidden());
}
