/*
 * Exercises the prepaid card centre, with its tabs for usable and spent cards, their paging, the
 * way into binding and the help page. The fake list route works out every page from two totals, so
 * a test sets a total and reads back which pages were asked for and how many cards arrived.
 * Totals, counts and the failure switch are read on each request, which lets a test change the
 * store between two pulls. They must be set before the action that sends the request, and for the
 * first page that means before the centre is opened.
 */
#include "src/account/prepaid/TLFXingDianKaVC.h"
#include "src/account/prepaid/TLFXDKAvaliableVC.h"
#include "src/account/prepaid/TLFXDKBangdingVC.h"
#include "src/account/prepaid/TLFXDKExpiredVC.h"
#include "src/account/prepaid/TLFXDKHelperVC.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBTextField.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "tests/account/prepaid/PrepaidTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/Value.h"
#include "platform/testing/ServerShared.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* countsPath = "/mobile/profile/memberNewRequire/getPrepaidCardNum.jsp";
constexpr const char* listPath = "/mobile/profile/memberNewRequire/getPrepaidCardList.jsp";

// Titles are numbered from 1 on every call, so a second page repeats those of the first; the tests
// count cards and do not compare titles. A count of 0 gives an empty array.
Json cardsOf(long long count, long long status)
{
    Json list = Json::array();
    for (long long index = 0; index < count; ++index)
        list.push_back({ { "status", status }, { "title", "卡" + std::to_string(index + 1) }, { "remainsAmount", "10" },
            { "totalAmount", "100" }, { "startDate", "2026.01.01" }, { "endDate", "2029.12.31" } });
    return list;
}

class TLFXingDianKaVCTest : public PrepaidTest {
protected:
    void SetUp() override
    {
        PrepaidTest::SetUp();
        backEnd.route(
            "POST", countsPath, [this](const RecordedRequest&) { return CentreTests::success(counts.get()); });
        backEnd.route("GET", listPath, [this](const RecordedRequest& request) {
            auto body = CentreTests::bodyOf(request);
            auto page = body.value("pageNo", 1);
            // Only pages after the first can fail, so the lists open normally even with the switch
            // already on.
            if (page > 1 && failsNextPages)
                return FakeReply { .body = R"({"isSuccess":"N","failReason":"系统繁忙"})" };
            bool isUsable = body.value("isUse", "") == "1";
            long long total = isUsable ? usable.load() : spent.load();
            // Ten cards to a page. With 19 in total, page 1 gets clamp(19, 0, 10) = 10, page 2
            // gets clamp(9, 0, 10) = 9, and page 3 would get clamp(-1, 0, 10) = 0.
            auto onPage = std::clamp(total - (page - 1) * 10, 0LL, 10LL);
            return CentreTests::success({ { "prepaidCardList", cardsOf(onPage, isUsable ? 1 : 3) },
                { "totalCount", total }, { "totalPage", (total + 9) / 10 } });
        });
    }

    void openCentre(long long type = 0)
    {
        centre = std::make_shared<TLFXingDianKaVC>();
        // The type picks the starting tab, 0 for usable and 1 for spent, and has to be set before
        // the centre is opened.
        ASSERT_TRUE(centre->setValueForKey("xdkType", Value(type)));
        open(centre);
        // The tab control pages there animated.
        Clock::advance(0.5);
        settle();
    }

    std::vector<std::string> pagesAsked(const char* isUse) const
    {
        std::vector<std::string> pages;
        for (const auto& body : bodiesTo(listPath)) {
            if (body.value("isUse", "") == isUse)
                pages.push_back(body.value("pageNo", Json()).dump());
        }
        return pages;
    }

    // A load-more pull reaching further down than the last one.
    static void pullUp(XDKCardListVC& list, double offset)
    {
        list.sbTableView->setContentOffset(CGPointMake(0, offset));
        list.didBeginLoadData(*list.sbTableView->pullUpView);
    }

    // The counts come as strings by default, while one test passes numbers directly to
    // countsArrived.
    ServerShared<Json> counts = Json { { "prepaidCardUseNumber", "2" }, { "prepaidCardNoUseNumber", "3" } };
    // These are atomic so that a test can change them while a route handler may be reading them.
    std::atomic<long long> usable = 2;
    std::atomic<long long> spent = 3;
    std::atomic<bool> failsNextPages = false;
    Ref<TLFXingDianKaVC> centre;
};

}

TEST_F(TLFXingDianKaVCTest, TheTabsCarryTheCounts)
{
    openCentre();
    EXPECT_TRUE(shows("可用星点卡(2)"));
    EXPECT_TRUE(shows("已用光/已过期(3)"));
    EXPECT_EQ(pagesAsked("1"), std::vector<std::string> { "1" });
    // The spent list is not asked for while its tab has not been opened.
    EXPECT_TRUE(pagesAsked("2").empty());

    // A negative usable count reads 0; a spent count of 0 leaves its title as it was.
    centre->countsArrived({ { "prepaidCardUseNumber", -1 }, { "prepaidCardNoUseNumber", 0 } });
    window->layoutIfNeeded();
    EXPECT_TRUE(shows("可用星点卡(0)"));
    EXPECT_TRUE(shows("已用光/已过期(3)"));
    EXPECT_EQ(centre->useNum, 0);

    auto fresh = std::make_shared<TLFXingDianKaVC>();
    counts = Json { { "prepaidCardUseNumber", "-1" }, { "prepaidCardNoUseNumber", "0" } };
    open(fresh);
    // The same counts on a new centre: the usable one again reads 0, and as no earlier spent title
    // exists, that one shows 0 too.
    EXPECT_TRUE(shows("可用星点卡(0)"));
    EXPECT_TRUE(shows("已用光/已过期(0)"));
}

TEST_F(TLFXingDianKaVCTest, AFullPageKeepsLoadMoreAndAShortOneEndsIt)
{
    // 19 gives one full page and one of nine, so both ends of the paging rule appear in a single
    // test.
    usable = 19;
    openCentre();
    auto list = centre->avaliableList;
    EXPECT_EQ(list->modelAvaliableXDKs().size(), 10u);
    EXPECT_TRUE(list->sbTableView->pullUpView->hasMore());
    // Sections: the bind row and one per card.
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 11);
    pullUp(*list, 200);
    settle();
    EXPECT_EQ(pagesAsked("1"), (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(list->modelAvaliableXDKs().size(), 19u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
    // A pull at or above the last one asks for nothing.
    pullUp(*list, 200);
    settle();
    EXPECT_EQ(pagesAsked("1").size(), 2u);
}

TEST_F(TLFXingDianKaVCTest, AFailedNextPageIsAskedForAgain)
{
    usable = 25;
    spent = 25;
    failsNextPages = true;
    // Opening on the spent tab loads both lists here: the expected pages below start with "1" for
    // each of them.
    openCentre(1);
    auto usableList = centre->avaliableList;
    auto spentList = centre->expiredList;
    ASSERT_TRUE(spentList->isViewLoaded());
    // The first pulls stop at 100 so that those after the failure, at 200, reach further down.
    // Repeating the same offset would be ignored for that reason alone and would prove nothing
    // about the failed page.
    pullUp(*usableList, 100);
    settle();
    pullUp(*spentList, 100);
    settle();
    failsNextPages = false;
    pullUp(*usableList, 200);
    settle();
    pullUp(*spentList, 200);
    settle();
    // Page 2 appears twice: the failed attempt must not move the page number on, or page 3 would
    // be asked for and ten cards would be missing.
    EXPECT_EQ(pagesAsked("1"), (std::vector<std::string> { "1", "2", "2" }));
    EXPECT_EQ(pagesAsked("2"), (std::vector<std::string> { "1", "2", "2" }));
    // Ten from the first page and ten from the repeated second; the failed reply added none.
    EXPECT_EQ(usableList->modelAvaliableXDKs().size(), 20u);
    EXPECT_EQ(spentList->modelExpiredXDKs().size(), 20u);
}

TEST_F(TLFXingDianKaVCTest, APullUpWhileAFirstPageIsOnItsWayAsksForNothing)
{
    usable = 25;
    spent = 25;
    openCentre(1);
    struct Row {
        const char* isUse;
        Ref<XDKCardListVC> list;
    };
    // Both lists share a base type, so the same steps run on each, with the isUse value picking
    // out its requests.
    const Row rows[] { { "1", centre->avaliableList }, { "2", centre->expiredList } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.isUse);
        ASSERT_TRUE(row.list->sbTableView->pullDownView);
        // The pull-down asks for page 1 again, and the pull-up follows without settling, while
        // that answer is still on its way.
        row.list->didBeginLoadData(*row.list->sbTableView->pullDownView);
        pullUp(*row.list, 100);
        settle();
        // The same offset works this time, so the pull that was ignored must not have been
        // remembered as the last one.
        pullUp(*row.list, 100);
        settle();
        // Page 1 from opening, page 1 from the pull-down, then page 2 from the second pull-up
        // only.
        EXPECT_EQ(pagesAsked(row.isUse), (std::vector<std::string> { "1", "1", "2" }));
        // 20 and not 30: the refreshed first page replaces the old ten cards, and page 2 adds ten
        // more.
        EXPECT_EQ(row.list->cards().size(), 20u);
    }
}

TEST_F(TLFXingDianKaVCTest, OpeningOnTheSpentTabLoadsItsFirstPage)
{
    openCentre(1);
    EXPECT_EQ(centre->scrollBar->intIndex, 1);
    EXPECT_EQ(pagesAsked("2"), std::vector<std::string> { "1" });
    // The default spent total is 3, so the whole list fits on the first page.
    EXPECT_EQ(centre->expiredList->modelExpiredXDKs().size(), 3u);
}

TEST_F(TLFXingDianKaVCTest, EmptyListsLeadToBinding)
{
    usable = 0;
    spent = 0;
    openCentre(1);
    EXPECT_TRUE(shows("暂无星点卡记录"));
    centre->scrollBar->automaticScroll(0);
    Clock::advance(0.5);
    settle();
    auto list = centre->avaliableList;
    // With no cards even the bind section is gone, so the count is 0 and not 1; the hidden table
    // leaves room for the empty message.
    EXPECT_EQ(list->numberOfSectionsInTableView(*list->sbTableView), 0);
    EXPECT_TRUE(shows("暂无可使用星点卡"));
    EXPECT_TRUE(list->sbTableView->isHidden());
}

TEST_F(TLFXingDianKaVCTest, ABindingReturnsToTheUsableTabWithFreshCounts)
{
    // The binding screen asks for a captcha as soon as it opens, so this route must exist before
    // the button is tapped.
    backEnd.route(
        "POST", "/mobile/profile/pictureCheckCode.jsp", CentreTests::success({ { "photoUrl", "/code.png" } }));
    backEnd.route("POST", "/mobile/profile/memberNewRequire/bindPrepaidCard.jsp", CentreTests::success());
    spent = 0;
    openCentre(1);
    ASSERT_TRUE(UIDriver::tapText(window, "绑定星点卡").ok());
    settle();
    auto binding = std::dynamic_pointer_cast<TLFXDKBangdingVC>(navigation->topViewController());
    ASSERT_TRUE(binding);
    binding->passwordInput->setText("A1P6X5B7S2O7L1R7");
    binding->yanzengmaInput->setText("7364");
    // The store changes before the binding is confirmed, because the reload that follows must
    // already find the third card. The list total and the tab count are separate values, and both
    // have to be raised.
    usable = 3;
    counts.update([&](Json& value) { value["prepaidCardUseNumber"] = "3"; });
    ASSERT_TRUE(UIDriver::tapText(window, "绑定").ok());
    settle();
    ASSERT_TRUE(UIDriver::tapText(window, "确定").ok());
    settle();
    Clock::advance(1);
    settle();
    EXPECT_EQ(navigation->topViewController(), centre);
    // The centre was opened on the spent tab, so index 0 shows that the binding moved it to the
    // usable one.
    EXPECT_EQ(centre->scrollBar->intIndex, 0);
    EXPECT_EQ(centre->avaliableList->modelAvaliableXDKs().size(), 3u);
    EXPECT_TRUE(shows("可用星点卡(3)"));
}

TEST_F(TLFXingDianKaVCTest, TheHelpCloseImageStepsBackThroughThePage)
{
    // Both pages are served by the secure back end, since the help screen loads its page over
    // https.
    backEnd.secure.route("GET", "/tulo_card_info.html",
        FakeReply { .contentType = "text/html", .body = "<html><body>星点卡帮助</body></html>" });
    backEnd.secure.route("GET", "/rules.html", FakeReply { .contentType = "text/html", .body = "<p>规则</p>" });
    openCentre();
    ASSERT_TRUE(UIDriver::tapText(window, "使用帮助").ok());
    settle();
    auto help = std::dynamic_pointer_cast<TLFXDKHelperVC>(navigation->topViewController());
    ASSERT_TRUE(help);
    EXPECT_EQ(help->webView->request().URL, "https://m.tulo.example/tulo_card_info.html");
    // Following a link inside the page gives the web view a step to go back to; without it the
    // first tap on the close image would leave the screen.
    help->webView->navigateFromPage("https://m.tulo.example/rules.html");
    settle();
    auto close = UIDriver::findAllByImageName(window, "nav_btn_close_wap");
    ASSERT_EQ(close.size(), 1u);
    ASSERT_TRUE(UIDriver::tap(close.front()).ok());
    settle();
    EXPECT_EQ(navigation->topViewController(), help);
    EXPECT_EQ(help->webView->request().URL, "https://m.tulo.example/tulo_card_info.html");
    // The page is back at its start, so the same image now closes the help screen and returns to
    // the centre.
    ASSERT_TRUE(UIDriver::tap(close.front()).ok());
    settle();
    EXPECT_EQ(navigation->topViewController(), centre);
}
