/*
 * Exercises the list of questions about a goods, the form for asking one, and the row that shows a
 * user's own question, on the window, back end and waiting helpers of GoodsWidgetTest. A list test
 * answers question requests from a function of their body, opens the screen in a navigation
 * controller and waits for a given number of replies before it looks at rows, requests and paging
 * state. The form has a fixture of its own, which pushes it over a plain screen so that a
 * successful submit can go back. Work the screens put off to the main loop runs when a test calls
 * let(), so a check before that call and one after it can see different states.
 */
#include "tests/product/GoodsWidgetTest.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/product/TLShangPinZiXunVC.h"
#include "src/product/TLWoYaoZiXunVC.h"
#include "src/product/TLZiXunCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextView.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryBar.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSRunLoop.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UINavigationController.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace {

// The app's window is where toasts go.
class ConsultAppDelegate : public UIApplicationDelegate {
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

// The number in the texts starts at first, so a later page can carry on from an earlier one:
// consultQuestions(4, 11) makes 问题11 to 问题14.
Json consultQuestions(int count, int first = 1)
{
    Json questions = Json::array();
    for (int index = first; index < first + count; ++index)
        questions.push_back({ { "questionContent", "问题" + std::to_string(index) }, { "appraiseName", "用户" },
            { "questionTime", "2026-12-01" }, { "returnArray", "回答" + std::to_string(index) },
            { "replyTime", "2026-12-02" } });
    return questions;
}

// A reply with category counts, as the first request asks for. The counts become tab titles such
// as 全部(14), and 14 matches the two pages of 10 and 4 questions in the paging test.
Json consultPage(const Json& questions)
{
    return { { "isSuccess", "Y" },
        { "quesNumArray",
            Json::array({ { { "categoryName", "全部" }, { "questionNum", "14" }, { "categoryId", "0" } },
                { { "categoryName", "商品" }, { "questionNum", "5" }, { "categoryId", "7" } } }) },
        { "quesArray", questions } };
}

class ConsultationScreensTest : public GoodsWidgetTest {
protected:
    void SetUp() override
    {
        // The base goes first, because window() is used right after it.
        GoodsWidgetTest::SetUp();
        auto delegate = std::make_shared<ConsultAppDelegate>();
        delegate->appWindow = window();
        UIApplication::sharedApplication()->setDelegate(delegate);
    }
    void TearDown() override
    {
        UIApplication::sharedApplication()->setDelegate(nullptr);
        // AskingNeedsALogin sets this shared flag. Resetting it here works even when that test
        // stops at a failed assertion.
        TLFBaseUserInfo::shared()->isLogined = false;
        // The hotline test removes this scheme; it is put back so that later tests find it
        // installed.
        UIApplication::sharedApplication()->addInstalledScheme("telprompt");
        GoodsWidgetTest::TearDown();
    }

    // Answers each question request from the function of its body.
    void answerQuestions(std::function<FakeReply(const Json& body)> answer)
    {
        backEnd.route("POST", std::string("/mobile") + TLShangPinZiXunVC::path,
            [answer = std::move(answer)](const RecordedRequest& request) {
                // A request without a body field is passed on as an empty object, so an answer
                // function can read its fields with value() and a default.
                return answer(Json::parse(request.field("body").value_or("{}")));
            });
    }

    // Takes the path as the screens' constants give it, without the /mobile prefix. Bodies come in
    // the order of the requests, so back() is the latest.
    std::vector<Json> bodiesTo(const std::string& path) const
    {
        std::vector<Json> bodies;
        for (const auto& request : backEnd.requests())
            if (request.path == "/mobile" + path)
                bodies.push_back(Json::parse(request.field("body").value_or("{}")));
        return bodies;
    }

    // Makes a new navigation controller on each call and puts it at the window's root, so a second
    // open() in one test replaces the earlier stack.
    template <class Screen> Ref<Screen> open(const Ref<Screen>& screen)
    {
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(screen);
        window()->setRootViewController(navigation);
        window()->layoutIfNeeded();
        return screen;
    }

    // The list, opened by name as the goods page does, after its first reply.
    Ref<TLShangPinZiXunVC> openList(size_t replies = 1)
    {
        auto screen = std::dynamic_pointer_cast<TLShangPinZiXunVC>(ClassRegistry::shared().create("TLShangPinZiXunVC"));
        EXPECT_TRUE(screen);
        // Has to be set before the screen opens, since opening it sends the first request and that
        // request already carries the goods number.
        screen->setValueForKey("goodsId", Value(std::string("G100")));
        open(screen);
        settle(screen, replies);
        return screen;
    }

    // The count is the total for the test so far, not the number of new replies: after the first
    // page, the second one is awaited with 2.
    void settle(const Ref<TLShangPinZiXunVC>& screen, size_t replies)
    {
        ASSERT_TRUE(arrivals(replies));
        // A reply that has arrived is not yet one the screen has dealt with; loading drops when it
        // has.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !screen->loading; }));
        let(0.5);
        window()->layoutIfNeeded();
    }

    // Scrolls the list to its end, which asks for the next page when there is one.
    void scrollToEnd(const Ref<TLShangPinZiXunVC>& screen)
    {
        auto table = screen->sbTableView;
        table->layoutIfNeeded();
        // The end is the content height less the visible height. A list shorter than the table
        // would make that negative, so it is held at 0.
        ASSERT_TRUE(UIDriver::scrollTo(table,
            CGPoint { 0, std::max(0.0, table->contentSize().height - table->bounds().size.height) }).ok());
        window()->layoutIfNeeded();
        // Showing the last row merely schedules the next page, so the main loop needs a turn
        // before the request goes out.
        let(0);
    }

    Ref<UINavigationController> navigation;
};

TEST_F(ConsultationScreensTest, ListPagesAppendsAndSwitchesCategories)
{
    answerQuestions([](const Json& body) {
        // Three answers: nothing for category 7, four questions without counts for the second
        // page, and otherwise a full page of ten with the counts.
        if (body.value("categoryId", "") == "7")
            return FakeReply { .body = consultPage(Json::array()).dump() };
        if (body.value("currentPage", "") == "2")
            return FakeReply { .body = Json({ { "isSuccess", "Y" }, { "quesArray", consultQuestions(4, 11) } }).dump() };
        return FakeReply { .body = consultPage(consultQuestions(10)).dump() };
    });
    auto screen = openList();
    // The first request names category 0 and asks for the counts through isQuesNum. Comparing the
    // whole body also catches a field that should not be there.
    EXPECT_EQ(bodiesTo(TLShangPinZiXunVC::path).front(),
        Json({ { "goodsNo", "G100" }, { "pageSize", "10" }, { "currentPage", "1" }, { "categoryId", "0" },
            { "isQuesNum", "Y" } }));
    ASSERT_TRUE(screen->categaryBar);
    EXPECT_EQ(screen->categaryBar->mary, (std::vector<std::string> { "全部(14)", "商品(5)" }));
    EXPECT_TRUE(screen->showIndicator) << "ten questions may have more";
    // Each question has a section of its own and the loading row adds one more: 10 + 1.
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 11);

    scrollToEnd(screen);
    settle(screen, 2);
    EXPECT_EQ(bodiesTo(TLShangPinZiXunVC::path).back(),
        Json({ { "goodsNo", "G100" }, { "pageSize", "10" }, { "currentPage", "2" } }))
        << "no category for all, and the counts only once";
    // The second page is appended: 10 + 4. Four is less than the page size of 10, so paging ends
    // here.
    EXPECT_EQ(screen->dataArray.size(), 14u);
    EXPECT_FALSE(screen->showIndicator);
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 14) << "the loading row goes";
    scrollToEnd(screen);
    EXPECT_EQ(backEnd.requestCount(), 2u) << "nothing more to ask for";

    ASSERT_TRUE(UIDriver::tapText(screen->categaryBar, "商品(5)").ok());
    settle(screen, 3);
    // Switching category starts again at page 1 and names the category. isQuesNum is not sent
    // again.
    EXPECT_EQ(bodiesTo(TLShangPinZiXunVC::path).back(),
        Json({ { "goodsNo", "G100" }, { "pageSize", "10" }, { "currentPage", "1" }, { "categoryId", "7" } }));
    EXPECT_TRUE(screen->dataArray.empty());
    EXPECT_EQ(screen->sbTableView->contentOffset().y, 0) << "a new category shows from the top";
    // With no questions the table shows this notice in their place.
    EXPECT_TRUE(UIDriver::findByText(screen->sbTableView, "还没有咨询记录"));
    EXPECT_EQ(screen->categoryId, 7);
}

TEST_F(ConsultationScreensTest, ListKeepsRowsWithoutQuestionsAndEndsPagingOnAFailure)
{
    // Counts requests, not page numbers. The third request asks for page 1 again, and by then the
    // reply succeeds without any question list.
    int page = 0;
    answerQuestions([&](const Json& body) {
        ++page;
        if (body.value("currentPage", "") == "2")
            return FakeReply { .status = 500 };
        if (page == 1)
            return FakeReply { .body = consultPage(consultQuestions(10)).dump() };
        return FakeReply { .body = R"({"isSuccess":"Y"})" };
    });
    auto screen = openList();
    scrollToEnd(screen);
    settle(screen, 2);
    EXPECT_FALSE(screen->showIndicator) << "a failed page is not asked for again on every scroll";
    // Ten questions and no loading row. The rows of the first page survive the failed second one.
    EXPECT_EQ(screen->sbTableView->numberOfSections(), 10);
    scrollToEnd(screen);
    EXPECT_EQ(backEnd.requestCount(), 2u);

    // Calls the tab bar's delegate method directly. Choosing the first tab again loads its first
    // page anew.
    screen->categaryBarOptionalDelegateWithBtnIndex(*screen->categaryBar, 0);
    settle(screen, 3);
    EXPECT_EQ(screen->dataArray.size(), 10u) << "a reply without questions keeps the rows";
    // There are two categories, so index 5 names none, and no request may follow from it.
    screen->categaryBarOptionalDelegateWithBtnIndex(*screen->categaryBar, 5);
    let(0);
    EXPECT_EQ(backEnd.requestCount(), 3u) << "a tab beyond the categories is ignored";
}

TEST_F(ConsultationScreensTest, FurtherPagesAreSentFromTheMainThread)
{
    // The second page's reply waits until the test has seen that page in flight: a quick reply would end it first.
    auto secondPageMayGo = std::make_shared<std::promise<void>>();
    // std::function needs captures it can copy. A shared_future can be copied into the handler,
    // while a plain future can only be moved.
    std::shared_future<void> released = secondPageMayGo->get_future().share();
    answerQuestions([released](const Json& body) {
        // The wait is bounded, so a test that ends before set_value() does not block the handler
        // for good.
        if (body.value("currentPage", "") == "2")
            released.wait_for(std::chrono::seconds(10));
        return FakeReply { .body = consultPage(consultQuestions(10)).dump() };
    });
    auto screen = openList();
    // The scroll only schedules the page; it starts on the main loop's next turn, on the main thread.
    auto table = screen->sbTableView;
    // Section 9 holds the last of the ten questions, and showing it is what asks for the next
    // page. Calling the delegate method directly leaves the loop's turn to the test.
    screen->tableViewWillDisplayCell(*table, *std::make_shared<UITableViewCell>(), NSIndexPath::indexPathForRow(0, 9));
    EXPECT_FALSE(screen->loading);
    // Neither the flag nor the page number may change before the loop has turned; both change
    // together in that turn.
    EXPECT_EQ(screen->pageIndex, 1);
    let(0);
    EXPECT_TRUE(screen->loading);
    EXPECT_EQ(screen->pageIndex, 2);
    // The same row shown again while page 2 is held back by the handler.
    screen->tableViewWillDisplayCell(*table, *std::make_shared<UITableViewCell>(), NSIndexPath::indexPathForRow(0, 9));
    let(0);
    EXPECT_EQ(screen->pageIndex, 2) << "no second page while one is in flight";
    // Releases the held reply, after which the wait for the second one can end.
    secondPageMayGo->set_value();
    settle(screen, 2);
}

TEST_F(ConsultationScreensTest, RowTextsAndHeight)
{
    auto cell = std::make_shared<TLFShangPinZiXunCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "TLFShangPinZiXunCell");
    struct Case {
        Json question;
        std::string time;
        std::string answer;
    };
    // The first row is complete. In the second the name is an empty string, in the third it is
    // null; in both the time stands alone, without the two spaces that would follow a name. An
    // empty answer and a missing one both give the standard text.
    std::vector<Case> cases {
        { { { "questionContent", "能开发票吗" }, { "appraiseName", "小王" }, { "questionTime", "2026-12-01" },
              { "returnArray", "可以" }, { "replyTime", "2026-12-02" } },
            "小王  2026-12-01", "可以" },
        { { { "questionContent", "有货吗" }, { "appraiseName", "" }, { "questionTime", "2026-12-01" },
              { "returnArray", "" } },
            "2026-12-01", "暂无回答，谢谢！" },
        { { { "questionContent", "有货吗" }, { "appraiseName", nullptr }, { "questionTime", "2026-12-01" } },
            "2026-12-01", "暂无回答，谢谢！" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.time + row.answer);
        // Measuring also fills the labels, so their texts can be read right afterwards without a
        // call to setData.
        double height = cell->heightWithData(row.question);
        EXPECT_EQ(cell->viewShangPinZiXunQ_->labTime->text(), row.time);
        EXPECT_EQ(cell->viewShangPinZiXunA_->labContent->text(), row.answer);
        // Measures with the label's own font and width and practically no limit on height, so the
        // expected value follows from the text and not from fixed font sizes.
        auto measure = [](const Ref<TLBLabel>& label) {
            return TLBUITools::getTextFrameWithText(label->text(), label->font(),
                CGSize { label->frame().size.width, 1e9 }, NSLineBreakMode::ByWordWrapping)
                .height;
        };
        double hairline = TLBUITools::scaleAdaptWidth(1);
        // The fixed parts are 10 above and 30 below the question, the hairline, then 10 above and
        // 30 below the answer: 80 plus the hairline, to which the two text heights are added.
        EXPECT_DOUBLE_EQ(height, 10 + measure(cell->viewShangPinZiXunQ_->labContent) + 30 + hairline + 10
                + measure(cell->viewShangPinZiXunA_->labContent) + 30);
    }
    auto before = cell->viewShangPinZiXunQ_->labContent->text();
    cell->setData(Json::object());
    EXPECT_EQ(cell->viewShangPinZiXunQ_->labContent->text(), before) << "an empty dictionary changes nothing";
}

TEST_F(ConsultationScreensTest, AskingNeedsALogin)
{
    answerQuestions([](const Json&) { return FakeReply { .body = consultPage(consultQuestions(3)).dump() }; });
    // The form asks for its types when it opens, so the second half of the test needs this route
    // too.
    backEnd.route("POST", std::string("/mobile") + TLWoYaoZiXunVC::typeListPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    auto screen = openList();
    ASSERT_TRUE(UIDriver::tap(screen->btnZiXun).ok());
    // The login is presented over the list in a navigation controller of its own, so the list
    // stays on top of its stack, as the check below shows.
    auto sheet = std::dynamic_pointer_cast<UINavigationController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(std::string(sheet->topViewController()->className()), "TLFLoginVC");
    EXPECT_EQ(navigation->topViewController(), screen);
    // The sheet has to be gone before the button under it is tapped again.
    screen->dismissViewControllerAnimated(false);
    let(1);

    TLFBaseUserInfo::shared()->isLogined = true;
    ASSERT_TRUE(UIDriver::tap(screen->btnZiXun).ok());
    let(1);
    auto ask = std::dynamic_pointer_cast<TLWoYaoZiXunVC>(navigation->topViewController());
    ASSERT_TRUE(ask);
    // The form gets the goods number from the list, not from the back end.
    EXPECT_EQ(ask->goodsId, "G100");
}

class AskQuestionTest : public ConsultationScreensTest {
protected:
    // One categoryId is the number 13 while the others are strings. The submit test picks that one
    // to show that the ID is sent back with the type it came in.
    static constexpr const char* fourTypes = R"({"isSuccess":"Y","quesTypeArray":[
        {"categoryId":"11","categoryName":"商品"},{"categoryId":"12","categoryName":"库存"},
        {"categoryId":13,"categoryName":"支付"},{"categoryId":"14","categoryName":"发票"}]})";

    Ref<TLWoYaoZiXunVC> openAsk(const FakeReply& types = FakeReply { .body = fourTypes })
    {
        // Registered before the form exists, because the form asks for the types by itself once it
        // is opened.
        backEnd.route("POST", std::string("/mobile") + TLWoYaoZiXunVC::typeListPath, types);
        // Under a list page, so that success has somewhere to go back to.
        auto below = std::make_shared<UIViewController>();
        open(below);
        auto ask = std::make_shared<TLWoYaoZiXunVC>();
        ask->goodsId = "G100";
        navigation->pushViewController(ask, false);
        window()->layoutIfNeeded();
        // Makes sure the view is loaded, so the text box and the table exist when a test reaches
        // for them.
        ask->view();
        let(0);
        return ask;
    }
    void typesArrive(const Ref<TLWoYaoZiXunVC>& ask)
    {
        // The index leaves noType once the types are in, because the first one is then chosen.
        // After a failed type request this wait would run out, so such a test waits for the
        // request's arrival instead.
        ASSERT_TRUE(TestSupport::runUntil([&] { return ask->_typeIndex != TLWoYaoZiXunVC::noType; }));
        let(0.5);
        window()->layoutIfNeeded();
    }
    bool toasted(const std::string& text)
    {
        let(0);
        auto texts = toasts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void submit(const Ref<TLWoYaoZiXunVC>& ask)
    {
        // Calls the button's handler directly; a bare control serves as the sender.
        UIControl sender;
        ask->rightBtnClicked(sender);
    }
};

TEST_F(AskQuestionTest, TypingStaysWithinOneHundredUnitsOnOneLine)
{
    auto ask = openAsk();
    typesArrive(ask);
    auto box = ask->textView_;
    // 98 letters and one 好 make 99 units of 100. 好 takes three bytes in UTF-8 but counts as one
    // unit here.
    ASSERT_TRUE(UIDriver::typeText(box, std::string(98, 'a')).ok());
    ASSERT_TRUE(UIDriver::typeText(box, "好").ok());
    EXPECT_TRUE(UIDriver::pressReturn(box).ok());
    EXPECT_EQ(box->text(), std::string(98, 'a') + "好") << "return breaks no line";
    // One unit is left and two are pasted, so the first goes in and the second is dropped.
    EXPECT_TRUE(UIDriver::paste(box, "好用").ok());
    EXPECT_EQ(box->text(), std::string(98, 'a') + "好好") << "a paste past the limit goes in cut: the hundredth unit";
    // At 100 units a typed letter is refused. The result of the call is not checked, since the
    // text below tells.
    UIDriver::typeText(box, "b");
    EXPECT_EQ(box->text(), std::string(98, 'a') + "好好");
    ASSERT_TRUE(UIDriver::deleteBackward(box).ok());
    EXPECT_EQ(box->text(), std::string(98, 'a') + "好");
    // Over a selection a paste replaces it.
    box->setSelectedRange({ 0, 98 });
    // The selected units are taken off before the limit is applied: 99 - 98 + 3 is 4, so nothing
    // is cut.
    EXPECT_TRUE(UIDriver::paste(box, "好用吗").ok());
    EXPECT_EQ(box->text(), "好用吗好");
}

TEST_F(AskQuestionTest, SubmitChecksInOrderAndSendsTheChosenType)
{
    // The type request fails, so no type is ever chosen. With a text typed, the missing type is
    // then the one thing left to object to.
    auto early = openAsk(FakeReply { .status = 500 });
    ASSERT_TRUE(arrivals(1));
    let(1);
    ASSERT_TRUE(UIDriver::typeText(early->textView_, "有货吗").ok());
    submit(early);
    EXPECT_TRUE(toasted("请选择咨询类型"));

    backEnd.clearRequests();
    auto ask = openAsk();
    typesArrive(ask);
    EXPECT_EQ(bodiesTo(TLWoYaoZiXunVC::typeListPath).back(), Json({ { "goodsNo", "G100" } }));
    // Line breaks alone count as no content.
    ASSERT_TRUE(UIDriver::paste(ask->textView_, "\n\n").ok());
    submit(ask);
    EXPECT_TRUE(toasted("请输入咨询内容"));
    // Setting the text from code goes past the limit that typing and pasting keep, so the 101
    // letters reach the length check in the submit.
    ask->textView_->setText(std::string(101, 'a'));
    submit(ask);
    EXPECT_TRUE(toasted("咨询内容不能超过100字"));

    backEnd.route("POST", std::string("/mobile") + TLWoYaoZiXunVC::submitPath, FakeReply { .status = 500 });
    ask->textView_->setText("");
    // A break inside a pasted text stays in the box but is left out of the question that is sent,
    // as the body below shows.
    ASSERT_TRUE(UIDriver::paste(ask->textView_, "能开\n发票吗").ok());
    ASSERT_TRUE(UIDriver::tapText(ask->_tableView, "支付").ok());
    // Third in the reply, hence index 2, with the categoryId 13.
    EXPECT_EQ(ask->_typeIndex, 2);
    submit(ask);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !bodiesTo(TLWoYaoZiXunVC::submitPath).empty(); }));
    EXPECT_EQ(bodiesTo(TLWoYaoZiXunVC::submitPath).back(),
        Json({ { "goodsNo", "G100" }, { "questionContent", "能开发票吗" }, { "categoryId", 13 } }));
    let(1);
    EXPECT_EQ(navigation->topViewController(), ask) << "a failure stays with the text";
    EXPECT_EQ(ask->textView_->text(), "能开\n发票吗");

    backEnd.route("POST", std::string("/mobile") + TLWoYaoZiXunVC::submitPath, FakeReply { .body = R"({"isSuccess":"Y"})" });
    // Nothing is typed or chosen again: the text and the type kept after the failure are enough
    // for a second attempt.
    submit(ask);
    ASSERT_TRUE(TestSupport::runUntil([&] { return navigation->topViewController() != ask; }));
    EXPECT_TRUE(toasted("您的问题已提交，请等待回复"));
}

TEST_F(AskQuestionTest, TheQuestionSurvivesTheTypeReply)
{
    // The delay makes the types arrive after the question has been typed, so the table is updated
    // around a box in use.
    auto ask = openAsk(FakeReply { .body = fourTypes, .delayMilliseconds = 300 });
    ASSERT_TRUE(UIDriver::typeText(ask->textView_, "有货吗").ok());
    typesArrive(ask);
    EXPECT_EQ(ask->textView_->text(), "有货吗");
    EXPECT_TRUE(UIDriver::findByText(ask->_tableView, "有货吗")) << "the box is still in the table";
    auto section = ask->_tableView->rectForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 1));
    EXPECT_EQ(section.size.height, 123);
    // Tags are the base plus the type's index, so + 3 is the fourth button. It is 15 from the left
    // and 89 down, which leaves 34 below its top edge in the row of 123.
    auto fourth = UIDriver::findByTag(ask->_tableView, TLWoYaoZiXunVC::typeButtonTagBase + 3);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(fourth->frame().origin.x, 15);
    EXPECT_EQ(fourth->frame().origin.y, 89);
    auto first = std::dynamic_pointer_cast<UIControl>(UIDriver::findByTag(ask->_tableView, TLWoYaoZiXunVC::typeButtonTagBase));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isSelected()) << "the first type is chosen";
}

TEST_F(AskQuestionTest, TheHotlineCallsOrSaysTheDeviceCannot)
{
    auto ask = openAsk();
    typesArrive(ask);
    auto footer = std::dynamic_pointer_cast<TLBLabel>(ask->_tableView->tableFooterView());
    ASSERT_TRUE(footer);
    auto number = TLWoYaoZiXunVC::hotline();
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(footer->text(), "如果有更多问题，您可以拨打客服电话：" + number);
    ASSERT_EQ(footer->maryTargets().size(), 1u);
    // Ranges count characters, not UTF-8 bytes: the text before the number has 18 characters, so
    // the number begins at 18.
    EXPECT_EQ(footer->maryTargets()[0].range.location, 18u) << "the number alone is the link";
    EXPECT_EQ(footer->maryTargets()[0].range.length, number.size());
    auto application = UIApplication::sharedApplication();
    // URLs opened earlier may still be in the record, so the check is for one more than before.
    auto opened = application->openedURLs().size();
    footer->maryTargets()[0].action.send(*footer);
    let(1);
    ASSERT_EQ(application->openedURLs().size(), opened + 1);
    EXPECT_EQ(application->openedURLs().back(), "telprompt://" + number);
    // Closes the call question if one is up; whether there was one is not checked.
    UIDriver::tapAlertButton("取消");

    // Without the scheme the device counts as unable to call, and the same link gives a toast
    // instead.
    application->removeInstalledScheme("telprompt");
    footer->maryTargets()[0].action.send(*footer);
    EXPECT_TRUE(toasted("此设备不支持拨打电话"));
}

TEST_F(ConsultationScreensTest, MyConsultationRowHeightAndStatus)
{
    // The width the texts have in the cell: the screen's less 54. Any other width could wrap them
    // differently and change the heights below.
    double width = UIScreen::mainScreen()->bounds().size.width - 54;
    // Uses the cell's own measuring function, so the test checks how the heights are added up and
    // not the font's metrics.
    auto measure = [&](const std::string& text, double size) { return TLZiXunCell::textHeight(text, size, width); };
    double question = measure("这件衣服会起球吗", 14);
    double date = measure("2026-12-01 10:00", 12);
    double answer = measure("不会起球", 14);
    double reply = measure("2026-12-02 09:00", 12);
    // Guards against a measurement near zero, with which the sums below could agree without
    // proving anything.
    ASSERT_GT(question, 10);
    ASSERT_GT(reply, 10);
    struct Case {
        const char* status;
        const char* shown;
        bool answerShown;
        const char* questionText;
        const char* questionTime;
        double height;
    };
    // What an answer adds to the row: a gap of 15, the answer rounded up, 11, and the reply's
    // date. The date is not rounded here, since the whole sum is rounded up later.
    double answerPart = 15 + std::ceil(answer) + 11 + reply;
    // "N" has no answer part although the data holds an answer. "Y" adds it. An empty status reads
    // 未回复 and still shows the answer. In that last row question and date are empty and count 15
    // each: 151 + 15 gives the 166, and the second 15 stands for the date.
    std::vector<Case> cases {
        { "N", "未回复", false, "这件衣服会起球吗", "2026-12-01 10:00", std::ceil(std::ceil(question) + 151 + std::ceil(date) + 22) },
        { "Y", "已回复", true, "这件衣服会起球吗", "2026-12-01 10:00",
            std::ceil(std::ceil(question) + 151 + std::ceil(date) + answerPart + 22) },
        { "", "未回复", true, "", "", std::ceil(166 + 15 + answerPart + 22) },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.status);
        // The answer and its date are the same in all three cases, so the status alone decides
        // whether they are shown.
        Json dict { { "category", "商品" }, { "returnStatus", row.status }, { "skuName", "毛衣" },
            { "questionContent", row.questionText }, { "questionTime", row.questionTime }, { "returnArray", "不会起球" },
            { "replyTime", "2026-12-02 09:00" }, { "goodsNo", "G1" } };
        EXPECT_DOUBLE_EQ(TLZiXunCell::heightOfCell(dict), row.height);
        auto cell = std::make_shared<TLZiXunCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "TLZiXunCell");
        // The cell gets exactly the computed height, as a table would give it.
        cell->setFrame(CGRect { 0, 64, UIScreen::mainScreen()->bounds().size.width, row.height });
        show(cell);
        cell->setCellDict(dict);
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->labHuiFuType->text(), row.shown);
        EXPECT_EQ(cell->labAnswer->isHidden(), !row.answerShown);
        if (std::string(row.questionTime).empty()) {
            // The height computed above still counts 15 for the empty date, while the label itself
            // is laid out with none.
            EXPECT_EQ(cell->labZiXunQuestionDate->frame().size.height, 0) << "the layout adds nothing for it";
        }
        // Fresh for each case, so a tap that calls nothing cannot pass on the value of the case
        // before.
        Json looked;
        cell->setLookGoods([&](const Json& question) { looked = question; });
        // The tap goes to the view around the goods name, not to the label. The callback receives
        // the row's dictionary, from which the goods number is read.
        ASSERT_TRUE(UIDriver::tap(cell->labGoodsName->superview()->self<UIView>()).ok());
        let(0);
        EXPECT_EQ(looked.value("goodsNo", ""), "G1");
    }
}

}
