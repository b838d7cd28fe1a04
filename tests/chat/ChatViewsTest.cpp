/*
 * Drives the chat's views as a user would: rating stars, the evaluation card, the sheets of common
 * questions and rating options, and the label that draws face codes as pictures. Views are put in
 * a visible window where taps or toasts need one, and their state is read back from subviews,
 * table cells or recorded drawing commands. The list sheets send their request while they are
 * being initialised, so routes and cached data must be in place before a sheet is made. The label
 * works in two stages: it has to be measured before it draws pictures or answers touches.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFTapStarView.h"
#include "src/chat/core/TLFZXKFUsualWordView.h"
#include "src/chat/screens/EMChatCustomBuddleView.h"
#include "src/chat/screens/EMChatViewBaseCell.h"
#include "src/chat/screens/MessageModel.h"
#include "src/chat/screens/TLFZXKFCommentView.h"
#include "src/chat/screens/TLFZXKFFaceLabel.h"
#include "src/chat/screens/TLFZXKFTapEvaluateView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/kits/EMMessage.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITableViewCell.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Scores are strings "1" to "5" and the descriptions are indexed by score - 1, so "3" goes with
// "一般" and "4" with "满意".
Json fiveOptions()
{
    Json options = Json::array();
    const char* descriptions[] = { "非常不满意", "不满意", "一般", "满意", "非常满意" };
    for (int score = 1; score <= 5; ++score)
        options.push_back(
            { { "score", std::to_string(score) }, { "description", descriptions[score - 1] }, { "templateID", "T1" } });
    return options;
}

// Reads the stars in subview order. The cast skips subviews that are no buttons, such as the score
// label, so the result has one entry for each star.
std::vector<bool> litStars(const UIView& view)
{
    std::vector<bool> lit;
    for (const auto& subview : view.subviews()) {
        if (auto star = std::dynamic_pointer_cast<UIButton>(subview))
            lit.push_back(star->isSelected());
    }
    return lit;
}

// A visible window that shows the view, so that taps reach it.
Ref<UIWindow> windowShowing(const Ref<UIView>& view)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    window->addSubview(view);
    window->layoutIfNeeded();
    return window;
}

// Whether the window shows the text within a few seconds of real time (a toast comes on a later turn).
bool toldInTime(const Ref<UIWindow>& window, const std::string& text)
{
    return NSRunLoop::mainRunLoop().runUntil([&] { return UIDriver::findByText(window, text) != nullptr; }, 3);
}

TEST(TLFZXKFTapStarView, StarsChooseTheOptionOfTheirScore)
{
    auto empty = std::make_shared<TLFZXKFTapStarView>();
    empty->initWithFrame(CGRectMake(0, 0, 200, 17), nullptr);
    auto window = windowShowing(empty);
    // Without options the view still shows four stars.
    EXPECT_EQ(litStars(*empty).size(), 4u);
    // Star tags start at 100, so 102 is the third star. Tapping it lights it and those before it,
    // but with no options there is no choice to record and no text to show.
    UIDriver::tap(empty->viewWithTag(102));
    EXPECT_EQ(litStars(*empty), (std::vector<bool> { true, true, true, false }));
    EXPECT_TRUE(empty->dicScore.is_null());
    EXPECT_EQ(empty->labScore->text(), "");

    auto stars = std::make_shared<TLFZXKFTapStarView>();
    stars->initWithFrame(CGRectMake(0, 100, 260, 17), fiveOptions());
    window->addSubview(stars);
    EXPECT_EQ(stars->viewWithTag(104)->frame(), CGRectMake(124, 0, 20, 17));
    // The third star picks the option at index 2, whose score is "3".
    UIDriver::tap(stars->viewWithTag(102));
    EXPECT_EQ(litStars(*stars), (std::vector<bool> { true, true, true, false, false }));
    EXPECT_EQ(stars->labScore->text(), "一般");
    EXPECT_EQ(stars->dicScore["score"], "3");
    // An index without an option clears the label but keeps the choice.
    stars->updateScoreWithIndex(7);
    EXPECT_EQ(stars->labScore->text(), "");
    EXPECT_EQ(stars->dicScore["score"], "3");
}

TEST(TLFZXKFTapEvaluateView, TheCardSubmitsItsChoiceUntilEvaluated)
{
    auto card = std::make_shared<TLFZXKFTapEvaluateView>();
    // The card is created with an empty score, so nothing is chosen yet.
    card->initWithFrame(CGRectMake(13, 2, 207, 126), "3", fiveOptions(), "");
    auto window = windowShowing(card);
    std::vector<Json> submitted;
    card->setBlockEvaluateBtnClick([&](const Json& option) { submitted.push_back(option); });
    // Submitting with no choice is allowed and hands the block a null option; this is the first of
    // the two submissions counted below.
    UIDriver::tap(card->btnSubmit);
    // Setting a score from code has the same effect as a tap: stars, label and the option to
    // submit all follow it.
    card->setScore("3");
    EXPECT_EQ(litStars(*card->viewStar), (std::vector<bool> { true, true, true, false, false }));
    EXPECT_EQ(card->viewStar->labScore->text(), "一般");
    UIDriver::tap(card->btnSubmit);
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_TRUE(submitted[0].is_null());
    EXPECT_EQ(submitted[1]["templateID"], "T1");

    // An evaluated card is dimmed to 0.3 and locked, but keeps showing the choice it had.
    card->setIsEvaluated(true);
    EXPECT_EQ(card->labTitle->alpha(), 0.3);
    EXPECT_EQ(card->viewStar->alpha(), 0.3);
    EXPECT_FALSE(card->btnSubmit->isEnabled());
    EXPECT_EQ(card->viewStar->labScore->text(), "一般");
    // A tap on the first star must not replace the stored "3" while the card is locked.
    UIDriver::tap(card->viewStar->viewWithTag(100));
    EXPECT_EQ(card->viewStar->dicScore["score"], "3");
    // The locked state can be undone: full opacity and a working button return.
    card->setIsEvaluated(false);
    EXPECT_EQ(card->btnSubmit->alpha(), 1.0);
    EXPECT_TRUE(card->btnSubmit->isEnabled());
}

// Fixture for views that load from the chat web service, here a local server.
class ChatListViewsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The base URL is taken from this bundle setting, so it must point at the server before a
        // view sends its request.
        NSBundle::mainBundle()->setSettingForTesting("TLFZXKFDefaultUrl.chatWeb.production", backEnd.baseURL());
    }
    void TearDown() override
    {
        backEnd.stop();
        NSBundle::resetForTesting();
    }
    static std::vector<std::string> rows(const Ref<TLBTableView>& table)
    {
        // Cells exist only after layout, and the loop dereferences each one.
        table->layoutIfNeeded();
        std::vector<std::string> texts;
        for (long row = 0; row < table->numberOfRowsInSection(0); ++row)
            texts.push_back(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0))->textLabel()->text());
        return texts;
    }
    // Waits up to 5 seconds for a request, then lets the network settle so that the view has dealt
    // with the reply before the caller looks at it. It compares the first recorded path, so
    // earlier requests must be cleared before it is used again.
    bool awaitCall(const std::string& path)
    {
        bool called = NSRunLoop::mainRunLoop().runUntil([&] { return backEnd.requestCount() > 0; }, 5);
        TestSupport::settleNetwork();
        return called && backEnd.requests().front().path == path;
    }

    FakeBackEnd backEnd;
};

TEST_F(ChatListViewsTest, FailedQuestionsFallBackToTheCache)
{
    backEnd.route("POST", "/live800/appFAQInfo", FakeReply { .status = 500 });
    // The sheet itself is in no window, so a visible one is set up first for the toast to appear
    // in.
    auto shown = windowShowing(std::make_shared<UIView>());
    auto bare = std::make_shared<TLFZXKFUsualWordView>();
    bare->initWithFrame(CGRectMake(0, 0, 320, 296), 50);
    ASSERT_TRUE(awaitCall("/live800/appFAQInfo"));
    // The table is shorter than the sheet by the second argument: 296 - 50 = 246.
    EXPECT_EQ(bare->tabvList->frame(), CGRectMake(0, 0, 320, 246));
    EXPECT_TRUE(rows(bare->tabvList).empty());
    EXPECT_TRUE(toldInTime(shown, "服务器开小差儿了，请稍后再试")) << "nothing kept: the empty sheet says why";

    // Otherwise the wait below would be met at once by the first sheet's request.
    backEnd.clearRequests();
    // Two plain strings in braces make a JSON array. The server still answers 500, so the rows can
    // come only from this cache, and the empty question keeps its row too.
    TLFZXKFEMRegistUtil::saveUsualWords(Json { "如何申请退货？", "" });
    auto cached = std::make_shared<TLFZXKFUsualWordView>();
    cached->initWithFrame(CGRectMake(0, 0, 320, 296), 50);
    auto window = windowShowing(cached);
    std::vector<std::string> chosen;
    cached->setBlockSelect([&](const std::string& question) { chosen.push_back(question); });
    ASSERT_TRUE(awaitCall("/live800/appFAQInfo"));
    EXPECT_EQ(rows(cached->tabvList), (std::vector<std::string> { "如何申请退货？", "" }));
    // The block receives the question text itself, not its index.
    UIDriver::selectRow(cached->tabvList, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_EQ(chosen, (std::vector<std::string> { "如何申请退货？" }));
}

TEST_F(ChatListViewsTest, OptionsListFallsBackToTheSavedOnes)
{
    backEnd.route("POST", "/live800/queryAppSatisfaction", FakeReply { .status = 500 });
    backEnd.route("POST", "/live800/queryAppSatisfaction", FakeReply { .dropsConnection = true });
    auto shown = windowShowing(std::make_shared<UIView>());
    auto bare = std::make_shared<TLFZXKFCommentView>();
    bare->initWithFrame(CGRectMake(0, 0, 320, 296), "3");
    ASSERT_TRUE(awaitCall("/live800/queryAppSatisfaction"));
    EXPECT_TRUE(rows(bare->tabvList).empty());
    EXPECT_TRUE(toldInTime(shown, "网络请求失败,请检查你的网络")) << "nothing saved: the empty sheet says why";

    backEnd.clearRequests();
    // This time the call succeeds but carries an empty list. The five saved options must still
    // fill the table.
    backEnd.route("POST", "/live800/queryAppSatisfaction",
        FakeReply { .body = Json { { "isSuccess", "Y" }, { "surveyinfos", Json::array() } }.dump() });
    TLFZXKFEMRegistUtil::saveManYiDus(fiveOptions());
    auto saved = std::make_shared<TLFZXKFCommentView>();
    saved->initWithFrame(CGRectMake(0, 0, 320, 296), "3");
    auto window = windowShowing(saved);
    std::vector<Json> chosen;
    saved->setBlockSelect([&](const Json& option) { chosen.push_back(option); });
    ASSERT_TRUE(awaitCall("/live800/queryAppSatisfaction"));
    EXPECT_EQ(rows(saved->tabvList).size(), 5u);
    // Row 4 is the fifth option, so the block gets the one with score "5".
    UIDriver::selectRow(saved->tabvList, NSIndexPath::indexPathForRow(4, 0));
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0]["score"], "5");
}

TEST_F(ChatListViewsTest, AnEvaluationCardOfAnOfflineServiceIsDimmed)
{
    backEnd.route("POST", "/live800/queryAppSatisfaction",
        FakeReply {
            .body = Json { { "isSuccess", "Y" }, { "templateID", "T1" }, { "surveyinfos", fiveOptions() } }.dump() });
    // The model describes a custom bubble: the view type and class name lead to the evaluation
    // card, and the score is the rating already given.
    auto model = std::make_shared<MessageModel>();
    model->viewType = 1;
    model->viewClassStr = "TLFZXKFTapEvaluateView";
    model->score = "4";
    model->message = std::make_shared<EMMessage>();
    model->message->ext = { { "companyID", "3" }, { "viewType", "TLFZXKFTapEvaluateView" } };
    auto bubble = EMChatViewBaseCell::bubbleViewForMessageModel(*model);
    ASSERT_TRUE(bubble);
    // The bubble leaves room around the 207×126 card placed at (13, 2): 228 - 13 - 207 = 8 points
    // on the right and 130 - 2 - 126 = 2 below.
    EXPECT_EQ(bubble->frame().size, (CGSize { 228, 130 }));
    bubble->setModel(model);
    ASSERT_TRUE(awaitCall("/live800/queryAppSatisfaction"));
    auto card = std::dynamic_pointer_cast<EMChatCustomBuddleView>(bubble)->tapEvaluateView;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->frame(), CGRectMake(13, 2, 207, 126));
    // Nobody has submitted anything here, yet the card comes up as evaluated and locked. Score "4"
    // still selects its text from the options in the reply.
    EXPECT_TRUE(card->isEvaluated());
    EXPECT_EQ(card->btnSubmit->alpha(), 0.3);
    EXPECT_EQ(card->viewStar->labScore->text(), "满意");
}

// Fixture that makes labels and picks picture commands out of a recorded drawing.
class TLFZXKFFaceLabelTest : public testing::Test {
protected:
    // The label is returned unmeasured, 170 points wide and with no limit on lines. Tests that
    // need its layout have to call sizeConstrainedToSize themselves.
    Ref<TLFZXKFFaceLabel> label(const std::string& text)
    {
        auto made = std::make_shared<TLFZXKFFaceLabel>();
        made->initWithFrame(CGRectMake(0, 0, 170, 200));
        made->numberOfLines = 0;
        made->setText(text);
        return made;
    }
    static std::vector<CGDrawCommand> pictures(const std::vector<CGDrawCommand>& drawing)
    {
        std::vector<CGDrawCommand> found;
        for (const auto& command : drawing) {
            if (command.kind == CGDrawCommand::Kind::DrawImage)
                found.push_back(command);
        }
        return found;
    }
};

TEST_F(TLFZXKFFaceLabelTest, FaceCodesBecomePicturesInOrder)
{
    // Three codes are known faces. "[abc]" and the one with a space inside are not, and must stay
    // as text.
    auto faces = label("你好[微笑]和[微笑][微笑][abc][微 笑]");
    // The measured height is a whole number of points. This call also prepares the layout that the
    // drawing below relies on.
    EXPECT_EQ(faces->sizeConstrainedToSize({ 170, 10000 }).height,
        std::floor(faces->sizeConstrainedToSize({ 170, 10000 }).height));
    auto text = faces->drawCharAndPicture();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), "你好-和--[abc][微 笑]");
    EXPECT_EQ(text->attributeAtIndex(TLFZXKFFaceLabel::imageNameAttribute, 2).jsonOr(Json()).get<std::string>(),
        "ZXKFBQ_001");
    EXPECT_EQ(text->attributeAtIndex(TLFZXKFFaceLabel::imageNameAttribute, 5).jsonOr(Json()).get<std::string>(),
        "ZXKFBQ_001");
    auto drawn = pictures(UIDriver::drawing(faces));
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].rect.size, (CGSize { 20, 20 }));
    // The two characters before the first face take 14 points each, so it starts at 28.
    EXPECT_EQ(drawn[0].rect.origin.x, 28);
    EXPECT_LT(drawn[1].rect.origin.x, drawn[2].rect.origin.x);
    // The words between the faces are drawn where the layout put them; the faces' stand-in characters never show.
    std::vector<std::pair<std::string, double>> words;
    for (const auto& command : UIDriver::drawing(faces)) {
        if (command.kind == CGDrawCommand::Kind::DrawText)
            words.emplace_back(command.text, command.rect.origin.x);
    }
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0], std::make_pair(std::string("你好"), 0.0));
    // The 20-point picture ends at 28 + 20 = 48, where the next word begins.
    EXPECT_EQ(words[1], std::make_pair(std::string("和"), drawn[0].rect.origin.x + 20));
    std::string rest;
    // The remaining text may be drawn in several pieces, so they are joined before comparing.
    for (size_t index = 2; index < words.size(); ++index)
        rest += words[index].first;
    EXPECT_EQ(rest, "[abc][微 笑]");
}

TEST_F(TLFZXKFFaceLabelTest, ALinkIsDrawnInItsColourAndUnderlined)
{
    auto words = label("详见 http://m.tulo.example/a 谢谢");
    // Measured wider than the label's 170 points so that the link is drawn in one piece; wrapped,
    // it would not match the whole address below.
    words->sizeConstrainedToSize({ 280, 10000 });
    std::vector<std::string> drawnTexts;
    Ref<UIColor> linkColour;
    std::optional<CGRect> linkBox;
    bool isUnderlined = false;
    // The underline is a blue filled box, 1 point high, that starts at the link's x. It is matched
    // only once the link's text has been seen, so the text has to be drawn first.
    for (const auto& command : UIDriver::drawing(words)) {
        if (command.kind == CGDrawCommand::Kind::DrawText) {
            drawnTexts.push_back(command.text);
            if (command.text == "http://m.tulo.example/a") {
                linkColour = command.fillColor;
                linkBox = command.rect;
            }
        } else if (command.kind == CGDrawCommand::Kind::FillRect && linkBox && command.fillColor
            && command.fillColor->isEqual(*UIColor::blueColor())) {
            isUnderlined = command.rect.origin.x == linkBox->origin.x && command.rect.size.height == 1;
        }
    }
    EXPECT_EQ(drawnTexts, (std::vector<std::string> { "详见 ", "http://m.tulo.example/a", " 谢谢" }));
    ASSERT_TRUE(linkColour);
    EXPECT_TRUE(linkColour->isEqual(*UIColor::blueColor())) << "a link reads as one";
    EXPECT_TRUE(isUnderlined);
}

TEST_F(TLFZXKFFaceLabelTest, MeasuringComesBeforeDrawingAndTouching)
{
    auto unmeasured = label("你好[微笑]");
    // Before measuring there is no layout, so no picture is drawn and no point belongs to a
    // character.
    EXPECT_TRUE(pictures(UIDriver::drawing(unmeasured)).empty());
    EXPECT_EQ(unmeasured->characterIndexAtPoint({ 5, 5 }), TLFZXKFFaceLabel::notFound);
    // A missing text is ignored and the old one stays, whereas an empty string replaces it and
    // measures as zero.
    unmeasured->setText(std::optional<std::string>());
    EXPECT_EQ(unmeasured->getContentText(), "你好[微笑]");
    unmeasured->setText(std::string());
    EXPECT_EQ(unmeasured->sizeConstrainedToSize({ 170, 10000 }), CGSize());

    auto oneLine = label("hello");
    auto size = oneLine->sizeConstrainedToSize({ 170, 10000 });
    EXPECT_EQ(size.height, std::floor(size.height));
    EXPECT_LT(size.width, 170);
    EXPECT_EQ(oneLine->characterIndexAtPoint({ 1, size.height / 2 }), 0);
    // Five points beyond the end of the text there is no character, although the label itself is
    // wider.
    EXPECT_EQ(oneLine->characterIndexAtPoint({ size.width + 5, 5 }), TLFZXKFFaceLabel::notFound);
}

TEST_F(TLFZXKFFaceLabelTest, ALongTextWrapsAndItsGapsHoldNoCharacter)
{
    auto long_ = label(std::string(60, 'a'));
    auto size = long_->sizeConstrainedToSize({ 170, 10000 });
    EXPECT_LE(size.width, 170);
    EXPECT_GT(size.height, 40);
    // The 5 points of line spacing under the first line belong to no line.
    auto firstLineBottom = 17.0;
    // With 17 points for the line and 5 for the gap, y = 8 is in the first line, 19.5 is in the
    // gap and 27 is in the second line. The last index exceeds 10 because the whole first line
    // comes before it.
    EXPECT_NE(long_->characterIndexAtPoint({ 10, 8 }), TLFZXKFFaceLabel::notFound);
    EXPECT_EQ(long_->characterIndexAtPoint({ 10, firstLineBottom + 2.5 }), TLFZXKFFaceLabel::notFound);
    EXPECT_GT(long_->characterIndexAtPoint({ 10, firstLineBottom + 10 }), 10);
}

// A bubble frames the label at its measured size: what is read of the label (its layout in its bounds) is the text it
// draws, whole, not the inherited text in the label's default font, which such a frame would cut to an ellipsis.
TEST_F(TLFZXKFFaceLabelTest, ALabelFramedAtItsMeasuredSizeReadsAsItDraws)
{
    for (const char* text :
        { "你好", "S5100000101", "你好[微笑]和[微笑]", "一段较长的话，要折成几行才能放得下，每一行都完整显示" }) {
        SCOPED_TRACE(text);
        auto bubble = label(text);
        auto size = bubble->sizeConstrainedToSize({ 170, 10000 });
        // The frame is exactly the measured size, so a measurement that is too small would show up
        // as truncation.
        bubble->setFrame(CGRect { CGPointZero, size });
        auto layout = bubble->layoutInBounds();
        EXPECT_FALSE(layout.isTruncated());
        auto shown = layout.displayedText();
        // Line breaks in the displayed text come from wrapping and are removed before the
        // characters are compared.
        std::erase(shown, '\n');
        EXPECT_EQ(shown, bubble->laidOutText());
    }
}

TEST(TLFZXKFFaceLabel, IndexesAreInsideBothEnds)
{
    // The range starts at 5 with length 5, so its last element is 9, but 10 counts as inside as
    // well: both ends are included.
    EXPECT_TRUE(TLFZXKFFaceLabel::isIndex(10, NSMakeRange(5, 5)));
    EXPECT_FALSE(TLFZXKFFaceLabel::isIndex(11, NSMakeRange(5, 5)));
    EXPECT_TRUE(TLFZXKFFaceLabel::isIndex(5, NSMakeRange(5, 5)));
    EXPECT_FALSE(TLFZXKFFaceLabel::isIndex(TLFZXKFFaceLabel::notFound, NSMakeRange(5, 5)));
}

}
