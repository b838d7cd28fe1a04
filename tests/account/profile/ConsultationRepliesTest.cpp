/*
 * These tests page and filter a list of questions and check the table's rows against the requests
 * sent. `route` answers like a server that holds a given number of questions, ten to a page, and
 * can fail chosen pages or add the list of types. `open` shows the screen and loads page 1, and
 * `showLastRow` scrolls to the end, where a loading row, if there is one, asks for the next page.
 * Routing again between steps changes what later requests get.
 */
#include "src/account/profile/TLZiXunVC.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace ConsultationRepliesTests {

constexpr const char* questionsPath = "/mobile/profile/goodsQuestionList.jsp";

// Numbers the questions from `first`, so a text such as 问题11 tells which page it came from. A
// count of zero gives an empty array, not a missing one.
Json questions(int first, int count)
{
    Json list = Json::array();
    for (int number = first; number < first + count; ++number)
        list.push_back({ { "category", "商品咨询" }, { "returnStatus", "Y" },
            { "skuName", "商品" + std::to_string(number) }, { "questionContent", "问题" + std::to_string(number) },
            { "questionTime", "2026-12-01 10:00" }, { "returnArray", "回复" }, { "replyTime", "2026-12-02 10:00" },
            { "goodsNo", "G" + std::to_string(number) }, { "skuID", "S" + std::to_string(number) } });
    return list;
}

class ConsultationRepliesTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
    }

    void TearDown() override
    {
        replies.reset();
        navigation.reset();
        AccountTest::TearDown();
    }

    // Pages of `total` questions; pages in `failing` fail; types are sent when `types` is not null.
    void route(int total, Json types = Json(), std::set<int> failing = {})
    {
        backEnd.route("POST", questionsPath, [total, types, failing](const RecordedRequest& request) {
            auto body = CentreTests::bodyOf(request);
            int page = body.value("currentPage", 1);
            if (failing.count(page))
                return FakeReply { .status = 500 };
            // With 15 questions, page 2 starts at 11 and gets min(10, 5) = 5 of them. Page 3 would
            // start at 21 and come to -5, which the lower bound turns into an empty page.
            int first = (page - 1) * 10 + 1;
            Json reply { { "isSuccess", "Y" },
                { "quesArray", questions(first, std::max(0, std::min(10, total - first + 1))) } };
            // A null leaves the key out altogether, so the screen has to get by without any types
            // from the server.
            if (!types.is_null())
                reply["quesTypeArray"] = types;
            return FakeReply { .body = reply.dump() };
        });
    }

    void open()
    {
        replies = std::make_shared<TLZiXunVC>();
        navigation = CentreTests::show(window, replies);
        settle();
    }

    void settle()
    {
        CentreTests::settle();
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        // Moving the clock on lets delayed work come due, and the second settle handles the
        // requests and replies this sets off.
        Clock::advance(0.5);
        CentreTests::settle();
    }

    // Counts the loading row as well, so a full first page has 11 rows.
    long rows() { return replies->tableViewNumberOfRowsInSection(*replies->sbTableView, 0); }

    void showLastRow()
    {
        // Needs at least one row. The layout that follows brings the last cell on screen, and that
        // is what triggers the next load.
        replies->sbTableView->scrollToRowAtIndexPath(
            NSIndexPath(0, rows() - 1), UITableViewScrollPosition::Bottom, false);
        window->layoutIfNeeded();
        settle();
    }

    Json lastBody() const { return backEnd.lastBodyTo(questionsPath); }

    CentreBackEnd backEnd;
    Ref<TLZiXunVC> replies;
    Ref<UINavigationController> navigation;
};

TEST_F(ConsultationRepliesTest, AFullPageShowsTheLoadingRowWhichLoadsTheNext)
{
    route(15);
    open();
    EXPECT_EQ(rows(), 11);
    EXPECT_TRUE(CentreTests::showsText(window, "问题1"));
    showLastRow();
    EXPECT_EQ(lastBody().value("currentPage", 0), 2);
    // Page 2 brought 5 questions, fewer than ten, so the list is known to be complete and the
    // loading row is gone.
    EXPECT_EQ(rows(), 15);
    EXPECT_FALSE(replies->showIndicator);
}

TEST_F(ConsultationRepliesTest, AShortPageAsksNoMore)
{
    route(9);
    open();
    EXPECT_EQ(rows(), 9);
    showLastRow();
    EXPECT_EQ(backEnd.requestsTo(questionsPath).size(), 1u);
}

TEST_F(ConsultationRepliesTest, AnEmptyNextPageKeepsTheRows)
{
    route(10);
    open();
    showLastRow();
    // Exactly ten questions look like a page with more to come, so a second request is needed to
    // find the end. Its empty answer removes the loading row and leaves the ten questions.
    EXPECT_EQ(backEnd.requestsTo(questionsPath).size(), 2u);
    EXPECT_EQ(rows(), 10);
}

TEST_F(ConsultationRepliesTest, FiltersSendTheStatusAndTheTypesId)
{
    route(3);
    open();
    // Before types arrive the only type keeps 0.
    replies->selectViewSelectIndex(*replies->barSelectView, { 0, 1 });
    settle();
    EXPECT_EQ(lastBody().value("returnStatus", -1), 1);
    EXPECT_EQ(lastBody().value("categoryId", -1), 0);
    replies->selectViewSelectIndex(*replies->barSelectView, { 0, 2 });
    settle();
    EXPECT_EQ(lastBody().value("returnStatus", -1), 2);

    route(3,
        Json::array({ { { "categoryName", "全部类型" }, { "categoryId", 0 } },
            { { "categoryName", "售后咨询" }, { "categoryId", "2" } } }));
    // Types come with a list reply, so some filter has to be applied once before the new ones are
    // known and can be chosen.
    replies->selectViewSelectIndex(*replies->barSelectView, { 0, 0 });
    settle();
    EXPECT_EQ(replies->maryCategory[0], (std::vector<std::string> { "全部类型", "售后咨询" }));
    replies->selectViewSelectIndex(*replies->barSelectView, { 1, 0 });
    settle();
    // The second type's id arrives as the string "2" and is sent as a number. It is the id that
    // goes out, not the position in the list, which is 1.
    EXPECT_EQ(lastBody().value("categoryId", -1), 2);
    EXPECT_EQ(lastBody().value("returnStatus", -1), 0);
    EXPECT_EQ(lastBody().value("currentPage", 0), 1);
}

TEST_F(ConsultationRepliesTest, AnEmptyFirstPageAfterAFilterShowsNoOldRows)
{
    route(5);
    open();
    EXPECT_EQ(rows(), 5);
    route(0);
    replies->selectViewSelectIndex(*replies->barSelectView, { 0, 1 });
    settle();
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(CentreTests::showsText(window, "您还没有相关信息"));
}

TEST_F(ConsultationRepliesTest, AFailedThirdPageGivesItsNumberBack)
{
    route(30, Json(), { 3 });
    open();
    showLastRow();
    showLastRow();
    EXPECT_EQ(lastBody().value("currentPage", 0), 3);
    // The number rose to 3 for the request and goes back to 2 when that fails, so page 3 is not
    // skipped. The 21 rows are the 20 questions loaded so far and the loading row.
    EXPECT_EQ(replies->pageIndex, 2);
    EXPECT_EQ(rows(), 21);
    EXPECT_TRUE(replies->superViewWarning);
}

}
