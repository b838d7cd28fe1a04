/*
 * These tests cover a feed of photo posts with comments, likes and photo tags. The first group
 * turns JSON into records and measures their layouts without a screen. The second opens the feed
 * over routed replies and drives its table, cells and comment input. Layouts and records are
 * shared by table and tests, so a change made by a reply can be read from the same objects
 * afterwards. Replies are routed before the action that asks for them, and settle() lets the work
 * finish before results are read.
 */
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/discovery/TLFJXCDCircleView.h"
#include "src/discovery/TLFJXCDCommentCell.h"
#include "src/discovery/TLFJXCDContentCell.h"
#include "src/discovery/TLFJXCDMoreCommentCell.h"
#include "src/discovery/TLFJXCDTableView.h"
#include "src/discovery/TLFJXChaoDianVC.h"
#include "src/discovery/TLMJXCDContentRect.h"
#include "src/discovery/TLMJXChaoDianData.h"
#include "src/discovery/TLRJXCDList.h"
#include "src/foundation/TLFCellHeightCache.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextView.h"
#include "tests/discovery/DiscoveryTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr const char* photoListPath = "/api//photo/getList";
constexpr const char* commentSendPath = "/api//comment/send";
constexpr const char* commentDeletePath = "/api//comment/del";
constexpr const char* likePath = "/api//photo/like";

Json user(const std::string& uid, const std::string& name)
{
    return { { "uid", uid }, { "uname", name }, { "avater", "" } };
}

// Builds a comment that answers nobody, with the reply fields present but empty. A test that needs
// a reply changes the result.
Json comment(const std::string& id, const std::string& uid, const std::string& name, const std::string& text)
{
    return { { "commentId", id }, { "postUser", user(uid, name) }, { "content", text }, { "isReply", "N" },
        { "replyUser", user("", "") }, { "replyId", "" } };
}

// The position is a percentage of the photo sent as text, which lets a test pass something that is
// not a number.
Json photoTag(
    const std::string& id, const std::string& x, const std::string& title = "鞋", const std::string& type = "text")
{
    return { { "tagId", id }, { "tagType", type }, { "tagTitle", title }, { "skuId", "S1" }, { "productId", "G1" },
        { "tagX", x }, { "tagY", "50" } };
}

// A negative commentCount means "as many as are given". A larger explicit count stands for
// comments the server still holds, such as 45 with two delivered.
Json post(const std::string& id, Json comments = Json::array(), long long commentCount = -1, Json tags = Json::array())
{
    if (commentCount < 0)
        commentCount = static_cast<long long>(comments.size());
    return { { "photoId", id }, { "intro", "好看" }, { "photoUrl", "" }, { "likeCount", 0 }, { "isLike", "N" },
        { "width", "640" }, { "height", "640" }, { "color", "#ffffff" }, { "postUser", user("u-" + id, "作者" + id) },
        { "timeCreated", "2026-12-18" }, { "commentCount", commentCount }, { "comments", comments },
        { "tagCount", tags.size() }, { "tags", tags } };
}

// hasNext is a JSON value, not a string, so that a test can also send null.
Json page(Json rows, Json hasNext = "Y")
{
    return { { "isSuccess", "Y" }, { "data", { { "rows", rows }, { "hasNext", hasNext } } } };
}

// The record is filled before it is handed over, because setting it on the layout is what measures
// everything, including one layout for each comment.
Ref<TLMJXCDContentRect> layoutOf(const Json& reply)
{
    auto record = std::make_shared<TLMJXChaoDianData>();
    record->toSelf(reply);
    auto layout = std::make_shared<TLMJXCDContentRect>();
    layout->setModelJXCDData(record);
    return layout;
}

// Does the same for a single comment, so that its row can be checked without a post around it.
Ref<TLMJXCDCommentRect> commentLayoutOf(const Json& reply)
{
    auto record = std::make_shared<TLMJXCDCommment>();
    record->toSelf(reply);
    auto layout = std::make_shared<TLMJXCDCommentRect>();
    layout->setModelJXCDComment(record);
    return layout;
}

}

TEST(TrendShopRecords, PostsMapEveryKey)
{
    auto sample
        = post("p1", Json::array({ comment("c1", "u2", "乙", "好") }), 1, Json::array({ photoTag("t1", "20") }));
    // The page carries hasNext beside its rows, yet the post record has a field for it too, so the
    // sample needs the key.
    sample["hasNext"] = "N";
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMJXChaoDianData", sample));
}

TEST(TrendShopRecords, ThePostLayoutFollowsTheScreenWidth)
{
    DeviceProfile::shared().screenWidth = 320;
    auto layout = layoutOf(post("p1"));
    // One line of 15-point text is 18 high.
    EXPECT_EQ(layout->rectImgvHeader, CGRectMake(20, 10, 36, 36));
    // The name starts after the 36-point picture and a gap of 10, at 20 + 36 + 10 = 66, and ends
    // 20 short of the right edge: 320 - 66 - 20 = 234.
    EXPECT_EQ(layout->rectLabName, CGRectMake(66, 10, 234, 18));
    EXPECT_EQ(layout->rectLabPublicDate, CGRectMake(66, 34, 234, 10));
    // The photo is 320 - 20 = 300 wide, and as high because the reply gives 640 by 640.
    EXPECT_EQ(layout->rectImgvGoods, CGRectMake(10, 56, 300, 300));
    EXPECT_EQ(layout->rectLabDescription, CGRectMake(20, 369, 280, 18));
    EXPECT_EQ(layout->rectBtnPraise, CGRectMake(172, 402, 60, 28));
    EXPECT_EQ(layout->rectBtnComment, CGRectMake(240, 402, 60, 28));
    // The buttons end at 402 + 28 = 430. The full height adds 13, which the table later shows as
    // the closing row.
    EXPECT_DOUBLE_EQ(layout->fltNoSepCellH, 430);
    EXPECT_EQ(layout->rectSeparation, CGRectMake(20, 443, 288, 0.5));
    EXPECT_DOUBLE_EQ(layout->fltCellH, 443);
    auto commented = layoutOf(post("p2", Json::array({ comment("c1", "u2", "", "好") })));
    // The comments bring 26 more in place of the 13, so this post comes to 430 + 26 = 456.
    EXPECT_DOUBLE_EQ(commented->fltCellH, commented->fltNoSepCellH + 26 - 13 + 13);
    ASSERT_EQ(commented->modelJXCDData()->commentRects.size(), 1u);
    // The empty name is written back into the record, the name that was measured.
    EXPECT_EQ(commented->modelJXCDData()->commentRects[0]->modelJXCDComment()->postUser->uname, "匿名用户");
    // An empty description takes no height, and an empty author name is replaced in the record
    // just like a commenter's.
    auto noIntro = post("p3");
    noIntro["intro"] = "";
    noIntro["postUser"]["uname"] = "";
    auto bare = layoutOf(noIntro);
    EXPECT_DOUBLE_EQ(bare->rectLabDescription.size.height, 0);
    EXPECT_EQ(bare->modelJXCDData()->postUser->uname, "匿名用户");
    // The same post again builds nothing anew.
    auto kept = commented->modelJXCDData()->commentRects[0];
    commented->setModelJXCDData(commented->modelJXCDData());
    EXPECT_EQ(commented->modelJXCDData()->commentRects[0], kept);
}

TEST(TrendShopRecords, CommentRowsAreAtLeast29High)
{
    DeviceProfile::shared().screenWidth = 320;
    auto plain = commentLayoutOf(comment("c1", "u1", "甲", "好看"));
    EXPECT_EQ(plain->strLabComment, "甲: 好看");
    EXPECT_DOUBLE_EQ(plain->fltCommentCellH, 29);
    // The text starts 53 from the left and ends 20 before the right edge: 320 - 53 - 20 = 247.
    EXPECT_EQ(plain->rectLabComment, CGRectMake(53, 7, 247, 16));
    // Two lines of 13-point text measure 32.
    auto twoLines = commentLayoutOf(comment("c2", "u1", "甲", "好好好好好好好好好好好好好好好好好好好好好好好好好"));
    EXPECT_DOUBLE_EQ(twoLines->rectLabComment.size.height, 32);
    // 7 above, 32 of text and 4 below make 43. By the same sum one line would give 27, which the
    // minimum raises to 29.
    EXPECT_DOUBLE_EQ(twoLines->fltCommentCellH, 43);
    auto reply = comment("c3", "u1", "甲", "");
    reply["isReply"] = "Y";
    // The key is removed, not emptied, so this also covers a reply without any content. The empty
    // name of the answered user is replaced in the text as well.
    reply.erase("content");
    auto answered = commentLayoutOf(reply);
    EXPECT_EQ(answered->strLabComment, "甲 回复 匿名用户: ");
    EXPECT_DOUBLE_EQ(answered->fltCommentCellH, 29);
}

// Four threads measure the same reply 50 times each and have to arrive at the height found on the
// main thread.
TEST(TrendShopRecords, LayoutsAreBuiltOnWorkerThreadsAsOnTheMainOne)
{
    DeviceProfile::shared().screenWidth = 320;
    auto sample = post("p1",
        Json::array({ comment("c1", "u2", "乙", "一段会换行的评论文字，一段会换行的评论文字"),
            comment("c2", "u3", "", "好") }));
    sample["intro"] = "A longer description with words that wrap over several lines 以及中文";
    auto expected = layoutOf(sample);
    std::vector<std::thread> workers;
    // The vector has its full size before the threads start and each thread writes to its own
    // element, so no lock is needed and nothing is moved under them.
    std::vector<double> heights(4);
    for (size_t index = 0; index < heights.size(); ++index) {
        // The index is captured by value because the loop goes on changing it. The sample is
        // captured by reference and only read.
        workers.emplace_back([&, index] {
            for (int round = 0; round < 50; ++round) {
                auto built = layoutOf(sample);
                heights[index] = built->fltCellH + built->modelJXCDData()->commentRects[0]->fltCommentCellH;
            }
        });
    }
    // Joining comes before the heights are read, and before the locals the threads refer to go out
    // of scope.
    for (auto& worker : workers)
        worker.join();
    for (auto height : heights)
        EXPECT_DOUBLE_EQ(height, expected->fltCellH + expected->modelJXCDData()->commentRects[0]->fltCommentCellH);
}

TEST(TrendShopRecords, CommentsAreSignedOverTheirFourValuesUnescaped)
{
    // The text contains & and = on purpose: the signature is made over the raw characters, and
    // escaping them first would give another value.
    EXPECT_EQ(TLRJXCDList::commentSign("p1", "好看&=x", "N", ""), "4409df576935f6a689dd346f5cb8a7e6");
    // The same four values are sent by the reply test further down, which expects this signature
    // in the request body.
    EXPECT_EQ(TLRJXCDList::commentSign("p1", "谢谢", "Y", "c9"), "41649d33f088b321032b2ecde7299aa6");
}

// Holds the feed, its table and the navigation for tests that need the real screen. The table is
// available only after openFeed().
class TrendShopTest : public DiscoveryTest {
protected:
    void TearDown() override
    {
        feed.reset();
        navigation.reset();
        DiscoveryTest::TearDown();
    }

    // The first page is routed before the feed is shown, since showing it sends the request. The
    // table is fetched after settling, when the reply has been handled.
    void openFeed(Json firstPage)
    {
        backEnd.route("POST", photoListPath, FakeReply { .body = firstPage.dump() });
        feed = std::make_shared<TLFJXChaoDianVC>();
        feed->prop27 = "惊喜:新发现:频道列表";
        navigation = show(feed);
        settle();
        table = feed->tabvJXCD();
    }

    Ref<TLFJXChaoDianVC> feed;
    Ref<TLFJXCDTableView> table;
    Ref<UINavigationController> navigation;
};

TEST_F(TrendShopTest, PagesAreAskedWithTheirCursorsInTheServiceEnvelope)
{
    Json rows = Json::array();
    for (int index = 1; index <= 10; ++index)
        rows.push_back(post("p" + std::to_string(index)));
    // An entry that is not an object is skipped: eleven rows arrive and ten posts remain.
    rows.push_back("not a post");
    openFeed(page(rows, nullptr));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->maryData.size(), 10u);
    EXPECT_EQ(table->maryData[0]->modelJXCDData()->hasNext, "");
    auto requests = backEnd.requestsTo(photoListPath);
    ASSERT_EQ(requests.size(), 1u);
    // JSON objects compare by key, whatever their order in the text. The limit is a string here
    // too.
    EXPECT_EQ(Json::parse(requests[0].body), (Json { { "startId", "0" }, { "forward", "N" }, { "limit", "10" } }));
    EXPECT_NE(requests[0].header("Content-Type").value_or("").find("application/json"), std::string::npos);
    EXPECT_EQ(requests[0].body.find("sn="), std::string::npos);

    // Load-more goes on from the last post; a refresh starts again at "0"; both send "forward" empty.
    backEnd.route("POST", photoListPath, FakeReply { .body = page(Json::array({ post("p11") }), "N").dump() });
    // The view passed in tells the two loads apart. Pull-up adds its one post to the ten;
    // pull-down replaces the list, so 11 falls back to 1.
    feed->didStartLoadData(*table->pullUpView);
    settle();
    EXPECT_EQ(table->maryData.size(), 11u);
    feed->didStartLoadData(*table->pullDownView);
    settle();
    EXPECT_EQ(table->maryData.size(), 1u);
    auto bodies = bodiesTo(photoListPath);
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[1], (Json { { "startId", "p10" }, { "forward", "" }, { "limit", "10" } }));
    EXPECT_EQ(bodies[2], (Json { { "startId", "0" }, { "forward", "" }, { "limit", "10" } }));
}

TEST_F(TrendShopTest, SectionsHoldThePostItsCommentsAndAClosingRowMeasuredWhileIdle)
{
    openFeed(page(Json::array({ post("p1"),
        post("p2", Json::array({ comment("c1", "u9", "乙", "好"), comment("c2", "u9", "乙", "好") }), 45) })));
    ASSERT_TRUE(table);
    // A section has one row for the post, one for each loaded comment and a closing row: 1 + 0 + 1
    // = 2 and 1 + 2 + 1 = 4.
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_EQ(table->numberOfRowsInSection(1), 4);
    auto& first = table->maryData[0];
    EXPECT_DOUBLE_EQ(table->heightOfRow(NSIndexPath(0, 0)), first->fltCellH - 13);
    // Without further comments the closing row is just the 13-point gap taken off the post's row
    // above. With more to load it is 44 high and holds the button.
    EXPECT_DOUBLE_EQ(table->heightOfRow(NSIndexPath(0, 1)), 13);
    EXPECT_DOUBLE_EQ(table->heightOfRow(NSIndexPath(1, 3)), 44);
    // Advancing by zero lets the waiting idle work run without moving the time. That work fills
    // the height cache for rows nobody has displayed yet.
    Clock::advance(0);
    for (long row = 0; row < 4; ++row)
        EXPECT_TRUE(table->cellHeightCache()->hasCachedHeightAtIndexPath({ 1, row })) << row;
    auto closing = std::dynamic_pointer_cast<TLFJXCDMoreCommentCell>(
        table->tableViewCellForRowAtIndexPath(*table, NSIndexPath(1, 3)));
    ASSERT_TRUE(closing);
    // 43 of the 45 comments are still missing, but the button offers a step of 20.
    EXPECT_EQ(closing->btnMoreComment->currentTitle(), "展示下20条");
    EXPECT_FALSE(closing->btnMoreComment->isHidden());
}

TEST_F(TrendShopTest, ACommentSentShowsUnderItsPostAndItsDeletionRemovesIt)
{
    openFeed(page(Json::array({ post("p1"), post("p2") })));
    ASSERT_TRUE(table);
    logIn("u-self", "");
    // Both names are empty, so the comment sent below has to appear under the anonymous name.
    TLFUserInfo::shared()->loginName = "";
    auto postCell = std::dynamic_pointer_cast<TLFJXCDContentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(postCell);
    EXPECT_EQ(postCell->btnComment->currentTitle(), "评论");
    EXPECT_EQ(postCell->btnPraise->currentTitle(), "赞");
    postCell->btnCommentClick(*postCell->btnComment);
    auto input = feed->textvComment();
    ASSERT_TRUE(input->isFirstResponder());
    EXPECT_EQ(input->labPlaceholder->text(), "评论");
    // The button is disabled while the field is empty, and typing enables it.
    EXPECT_FALSE(feed->btnSend()->isEnabled());
    ASSERT_TRUE(UIDriver::typeText(input, "好看"));
    EXPECT_TRUE(feed->btnSend()->isEnabled());

    // The reply brings only an id. The feed makes the new comment from the typed text and the
    // logged-in user, and gives it c100, which the deletion later sends.
    backEnd.route("POST", commentSendPath, trendReply({ { "lastId", "c100" } }));
    feed->btnSendClick(*feed->btnSend());
    settle();
    auto sent = bodiesTo(commentSendPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
        (Json { { "photoId", "p1" }, { "content", "好看" }, { "isReply", "N" }, { "replyId", "" },
            { "sign", TLRJXCDList::commentSign("p1", "好看", "N", "") } }));
    // From here on, post is the table's record and hides the builder function of that name. It is
    // the same object after the deletion, so its comment list can be read again.
    auto post = table->postAtSection(0);
    ASSERT_EQ(post->commentRects.size(), 1u);
    EXPECT_EQ(post->commentCount, 1);
    EXPECT_EQ(post->commentRects[0]->strLabComment, "匿名用户: 好看");
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    // The cached height has to follow the first comment, which adds 26 to the post's row; a stale
    // value would leave the row too low.
    EXPECT_DOUBLE_EQ(
        table->cellHeightCache()->cachedHeightAtIndexPath({ 0, 0 }), table->maryData[0]->fltNoSepCellH + 26);
    // The cell is fetched again, as the table may have given this row another one since the
    // comment was added.
    postCell = std::dynamic_pointer_cast<TLFJXCDContentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    EXPECT_EQ(postCell->btnComment->currentTitle(), "1");

    // A long press on one's own comment offers its deletion; deleting the last comment brings "评论" back.
    auto own = std::dynamic_pointer_cast<TLFJXCDCommentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 1)));
    ASSERT_TRUE(own);
    // The sending's indicator fades out first.
    Clock::advance(1);
    // The press is aimed at the label's place on screen, so the new row has to be laid out first.
    window->layoutIfNeeded();
    auto pressed = UIDriver::longPress(own->labComment, 1);
    ASSERT_TRUE(pressed) << pressed.error().message;
    ASSERT_TRUE(table->btnDelete());
    EXPECT_FALSE(table->btnDelete()->isHidden());
    backEnd.route("POST", commentDeletePath, trendReply());
    table->btnDeleteClick(*table->btnDelete());
    settle();
    EXPECT_EQ(bodiesTo(commentDeletePath).back(), (Json { { "commentId", "c100" } }));
    EXPECT_TRUE(post->commentRects.empty());
    // Only the post and its closing row are left, and the cached height loses the 26 again.
    EXPECT_EQ(table->numberOfRowsInSection(0), 2);
    EXPECT_DOUBLE_EQ(table->cellHeightCache()->cachedHeightAtIndexPath({ 0, 0 }), table->maryData[0]->fltNoSepCellH);
}

TEST_F(TrendShopTest, AReplyAnswersTheCommentAndOnlyOwnCommentsTakeALongPress)
{
    openFeed(page(Json::array({ post("p1", Json::array({ comment("c9", "u-other", "乙", "好") })) })));
    ASSERT_TRUE(table);
    logIn("u-self", "我自己");
    auto other = std::dynamic_pointer_cast<TLFJXCDCommentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 1)));
    ASSERT_TRUE(other);
    // The row was filled before the login. Setting its model again makes it decide once more, now
    // with u-self as the user, whether the comment is one's own.
    other->setModelCommentRect(other->modelCommentRect());
    EXPECT_TRUE(other->gestureRecognizers().empty()) << "another user's comment";
    // Choosing a comment's row makes the next text an answer to it, which the placeholder shows
    // with the commenter's name.
    table->tableViewDidSelectRowAtIndexPath(*table, NSIndexPath(0, 1));
    auto input = feed->textvComment();
    EXPECT_TRUE(input->isFirstResponder());
    EXPECT_EQ(input->labPlaceholder->text(), "回复乙");
    ASSERT_TRUE(UIDriver::typeText(input, "谢谢"));
    backEnd.route("POST", commentSendPath, trendReply({ { "lastId", "c10" } }));
    feed->sendCommentReq();
    settle();
    auto sent = bodiesTo(commentSendPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["isReply"], "Y");
    EXPECT_EQ(sent[0]["replyId"], "c9");
    EXPECT_EQ(sent[0]["sign"], "41649d33f088b321032b2ecde7299aa6");
    auto post = table->postAtSection(0);
    ASSERT_EQ(post->commentRects.size(), 2u);
    // The new comment goes in front of the older one, so it is found at index 0.
    EXPECT_EQ(post->commentRects[0]->strLabComment, "我自己 回复 乙: 谢谢");
}

TEST_F(TrendShopTest, ACommentIsLimitedTo150UnitsAsTypedAndAsPasted)
{
    openFeed(page(Json::array({ post("p1") })));
    logIn();
    auto postCell = std::dynamic_pointer_cast<TLFJXCDContentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    postCell->btnCommentClick(*postCell->btnComment);
    auto input = feed->textvComment();
    // The bar rises with the keyboard and goes down with it.
    settle();
    // The bar follows the keyboard's movement, so its position is read only after settling.
    EXPECT_LT(feed->viewCommentSuper()->frame().origin.y, 568 - 45);
    ASSERT_TRUE(UIDriver::paste(input, std::string(160, 'a')));
    EXPECT_EQ(input->text().size(), 160u) << "pasted below 150: refused only at sending";
    // Sending checks the length again: 160 units are over the limit, and no request goes out.
    feed->sendCommentReq();
    settle();
    EXPECT_TRUE(bodiesTo(commentSendPath).empty());
    input->setText(std::string(150, 'a'));
    // The decision goes by where the edit starts. With the same 150-unit text, an edit at 150 is
    // refused and one at 149 accepted.
    EXPECT_EQ(feed->textView(*input, NSMakeRange(150, 0), "b"), std::optional<bool>(false));
    EXPECT_EQ(feed->textView(*input, NSMakeRange(149, 0), "b"), std::optional<bool>(true));
    // A line break is not taken as text. It ends the input, and the bar goes below the 568-point
    // screen.
    EXPECT_EQ(feed->textView(*input, NSMakeRange(0, 0), "\n"), std::optional<bool>(false));
    settle();
    EXPECT_GE(feed->viewCommentSuper()->frame().origin.y, 568);
}

TEST_F(TrendShopTest, TagsSitBesideTheirPointAndThePhotoTapTogglesThem)
{
    // On a photo 300 wide the percentages become points: 10 gives 30, 90 gives 270, 50 gives 150
    // and 15 gives 45.
    auto tags = Json::array({ photoTag("t1", "10", "鞋"), photoTag("t2", "90", "很长的标签文字"),
        photoTag("t3", "50", "很长很长很长的标签文字"),
        photoTag("t4", "15", "一二三四五六七八九十一二三四五六七八九十"), photoTag("t5", "x1"), photoTag("t6", "30"),
        photoTag("t7", "30"), photoTag("t8", "30") });
    openFeed(page(Json::array({ post("p1", Json::array(), 0, tags) })));
    auto cell = std::dynamic_pointer_cast<TLFJXCDContentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(cell);
    cell->handleTagsLayout();
    // Right of the point at 30 (10 % of 300); left of the point at 270; from the photo's edge, cut to the eight
    // characters that fit in 150 − 52 points, at 150; cut to nothing at 45.
    EXPECT_DOUBLE_EQ(cell->maryCircleView[0]->frame().origin.x, 30);
    // The caption keeps 18 points from the tagged point on either side: 30 + 18 = 48 on the right,
    // and 270 - 18 = 252 for its right edge on the left.
    EXPECT_DOUBLE_EQ(cell->maryBtnTag[0]->frame().origin.x, 48);
    EXPECT_DOUBLE_EQ(cell->maryCircleView[1]->frame().origin.x, 248);
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(cell->maryBtnTag[1]->frame()), 252);
    EXPECT_DOUBLE_EQ(cell->maryBtnTag[2]->frame().origin.x, 0);
    EXPECT_DOUBLE_EQ(cell->maryBtnTag[2]->frame().size.width, 132);
    EXPECT_EQ(cell->maryBtnTag[2]->currentTitle(), "很长很长很长的标");
    // At 45 the space is 45 - 52, which is below zero, so no character fits and the caption is
    // empty.
    EXPECT_EQ(cell->maryBtnTag[3]->currentTitle(), "");
    EXPECT_EQ(cell->maryBtnTag[6]->frame().size.height, 19) << "seven tags";
    EXPECT_DOUBLE_EQ(cell->maryCircleView[4]->frame().origin.x, 0) << "a point that is no number reads 0";
    // An empty id stops the tags at it.
    auto post = cell->modelJXCDRect()->modelJXCDData();
    // The record is changed in place and laid out again. The two tags before the empty id keep
    // their height, while the third collapses to zero.
    post->tags[2]->tagId = "";
    cell->handleTagsLayout();
    EXPECT_EQ(cell->maryBtnTag[1]->frame().size.height, 19);
    EXPECT_EQ(cell->maryBtnTag[2]->frame().size.height, 0);

    cell->imgvGoodsClick(*cell->maryBtnTag[0]);
    EXPECT_TRUE(cell->maryBtnTag[0]->isHidden());
    cell->imgvGoodsClick(*cell->maryBtnTag[0]);
    EXPECT_FALSE(cell->maryBtnTag[0]->isHidden());
}

TEST_F(TrendShopTest, ALikeShowsAtOnceAndAFailedOneIsTakenBack)
{
    openFeed(page(Json::array({ post("p1") })));
    logIn();
    auto cell = std::dynamic_pointer_cast<TLFJXCDContentCell>(table->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(cell);
    backEnd.route("POST", likePath, trendReply());
    cell->btnPraiseClick(*cell->btnPraise);
    // Read before settling, so the count comes from the tap and not from the server's answer.
    EXPECT_EQ(cell->btnPraise->currentTitle(), "1");
    settle();
    EXPECT_EQ(bodiesTo(likePath), (std::vector<Json> { Json { { "photoId", "p1" } } }));
    // The unlike is answered with "N". The caption first drops to the plain word, then the refusal
    // restores both the count and the isLike flag.
    backEnd.route("POST", "/api//photo/unlike", FakeReply { .body = Json { { "isSuccess", "N" } }.dump() });
    cell->btnPraiseClick(*cell->btnPraise);
    EXPECT_EQ(cell->btnPraise->currentTitle(), "赞");
    settle();
    EXPECT_EQ(cell->btnPraise->currentTitle(), "1") << "the server kept the like";
    EXPECT_EQ(cell->modelJXCDRect()->modelJXCDData()->isLike, "Y");

    // Logged out, a like only asks for the login.
    TLFUserInfo::shared()->baseInfo->isLogined = false;
    cell->btnPraiseClick(*cell->btnPraise);
    // A logged-in tap on a liked post would have changed the caption at once, so the unchanged "1"
    // shows that not even the early update happens.
    EXPECT_EQ(cell->btnPraise->currentTitle(), "1");
}

// A reply may arrive after the rows have changed, so posts and comments have to be found by id and
// not by the section they had when the request left.
TEST_F(TrendShopTest, RepliesFindTheirPostAndCommentByIdAfterTheRowsMoved)
{
    openFeed(page(Json::array({ post("p1", Json::array({ comment("c1", "u-self", "我", "旧评论") })), post("p2") })));
    ASSERT_TRUE(table);
    logIn("u-self", "我自己");
    // The input opens on p2's row; before the reply arrives the feed loses p1, so that row now shows no post.
    table->scrollToRowAtIndexPath(NSIndexPath(1, 0), UITableViewScrollPosition::Top, false);
    window->layoutIfNeeded();
    auto secondPost = std::dynamic_pointer_cast<TLFJXCDContentCell>(table->cellForRowAtIndexPath(NSIndexPath(1, 0)));
    ASSERT_TRUE(secondPost);
    secondPost->btnCommentClick(*secondPost->btnComment);
    ASSERT_TRUE(UIDriver::typeText(feed->textvComment(), "新评论"));
    // The delay of 200 ms leaves room between sending and the reply, in which the test removes p1
    // from the table.
    backEnd.route("POST", commentSendPath,
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "lastId", "c2" } }.dump(), .delayMilliseconds = 200 });
    feed->sendCommentReq();
    // Keeps hold of p2's layout while the list is replaced. p2 moves from section 1 to section 0,
    // so a comment filed by the old section would find no post.
    auto kept = table->maryData[1];
    table->maryData = { kept };
    table->reloadData();
    settle();
    EXPECT_EQ(bodiesTo(commentSendPath).at(0)["photoId"], "p2");
    ASSERT_EQ(kept->modelJXCDData()->commentRects.size(), 1u) << "the comment goes under p2, now section 0";
    EXPECT_EQ(kept->modelJXCDData()->commentRects[0]->strLabComment, "我自己: 新评论");

    // A deletion whose comment has gone with a refresh removes nothing else.
    table->strDelCommentId = "c1";
    backEnd.route("POST", commentDeletePath, trendReply());
    table->req_CommentDel_URL();
    settle();
    EXPECT_EQ(kept->modelJXCDData()->commentRects.size(), 1u);
    // The post, its new comment and the closing row.
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
}
