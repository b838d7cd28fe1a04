// The crowdfunding project list (keyword, category and all projects) with its filter strip, and the notices,
// against the demo store's crowdfunding service.

#include "src/finance/crowdfunding/TLCZCNoticeCell.h"
#include "src/finance/crowdfunding/TLFZCNoticeVC.h"
#include "src/finance/crowdfunding/TLFZCSearchResaultRequest.h"
#include "src/finance/crowdfunding/TLFZCSearchResaultVC.h"
#include "src/finance/crowdfunding/TLFZCSearchView.h"
#include "src/finance/crowdfunding/TLRZCNoticeRequest.h"
#include "src/finance/crowdfunding/TLZCHPPageListModel.h"
#include "src/finance/crowdfunding/TLZCHPPageModel.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/finance/crowdfunding/CrowdfundingFixture.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Opens the screens on the fixture's navigation controller and reads back what they show. Loads
// finish only in settle(), so a test can act while a reply is still on its way by leaving settle()
// out.
class CrowdfundingSearchTest : public CrowdfundingServiceTest {
protected:
    // The fields are set before the push, because the screen chooses its mode and first request
    // from them. fromPage is 0 for a keyword search, 1 for a category and 2 for all projects.
    Ref<TLFZCSearchResaultVC> open(long long fromPage, const std::string& category = "")
    {
        auto list = std::make_shared<TLFZCSearchResaultVC>();
        list->enumFromPage = fromPage;
        list->strCategoryNo = category;
        list->prop27 = "途洛众筹:首页";
        nav->pushViewController(list, false);
        settle();
        return list;
    }

    // The title is either a text or a view. Keyword mode puts the search box there, which reads as
    // "<view>".
    static std::string title(const TLFZCSearchResaultVC& list)
    {
        auto* text = std::get_if<std::string>(&list.superNavBarView->idNavTitle());
        return text ? *text : "<view>";
    }
    // Finding nothing can still leave one row: a model with enumPageType 4 that only carries the
    // message. It is named apart so that tests can tell it from an empty list.
    static std::vector<std::string> names(const TLFZCSearchResaultVC& list)
    {
        std::vector<std::string> shown;
        for (auto& project : list.marySearchResault_)
            shown.push_back(project->enumPageType == 4 ? "<placeholder>" : project->packageSnm);
        return shown;
    }
    // Calls the screen's load handler directly with a new refresh view of the wanted type, in
    // place of a drag. It does not settle, so two pulls can overlap.
    static void pull(SBViewController& screen, int type)
    {
        auto view = std::make_shared<PullRefreshView>();
        view->initWithPullType(type, 320);
        screen.didBeginLoadData(*view);
    }
};

}

TEST_F(CrowdfundingSearchTest, AllProjectsPageTenAtATimeAndTheFiltersReloadPageOne)
{
    auto list = open(2);
    EXPECT_EQ(title(*list), "全部");
    EXPECT_EQ(list->marySearchResault_.size(), 10u);
    // The log is emptied by reading it: each later call returns only the requests sent since the
    // one before.
    auto first = sentCrowdfundingCalls();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["typeFlag"], "Y");
    EXPECT_EQ(first[0]["adviseFlag"], "020");
    EXPECT_EQ(first[0]["startIndex"], "1");
    auto strip = list->viewSearch.lock();
    ASSERT_TRUE(strip);
    // The bar ends at 64 and the strip takes the next 45 points, so the table starts at 109.
    // Without a strip it starts at 64.
    EXPECT_DOUBLE_EQ(list->sbTableView->frame().origin.y, 109) << "under the strip";

    // Pull-up: pages 2 and 3 of 23, then no more.
    pull(*list, PullRefreshView::pullUp);
    settle();
    pull(*list, PullRefreshView::pullUp);
    settle();
    EXPECT_EQ(list->marySearchResault_.size(), 23u);
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());
    auto pages = sentCrowdfundingCalls();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0]["startIndex"], "2");
    EXPECT_EQ(pages[1]["startIndex"], "3");
    // The first load sent typeFlag "Y"; a further page sends "N".
    EXPECT_EQ(pages[1]["typeFlag"], "N");

    // A state choice reloads page 1 with that state; a sort choice keeps it.
    strip->selectForIndex(2, true);
    strip->tableViewDidSelectRowAtIndexPath(*strip->tabV_, NSIndexPath::indexPathForRow(2, 0));
    settle();
    strip->selectForIndex(1, true);
    strip->tableViewDidSelectRowAtIndexPath(*strip->tabV_, NSIndexPath::indexPathForRow(2, 0));
    settle();
    auto filtered = sentCrowdfundingCalls();
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[0]["packageStatNo"], "030");
    EXPECT_EQ(filtered[0]["startIndex"], "1");
    // The sort choice sends the earlier state along with it, so the filters add up.
    EXPECT_EQ(filtered[1]["packageStatNo"], "030");
    EXPECT_EQ(filtered[1]["sortType"], "020");
    // The chosen names are joined in column order: category, sort, state.
    EXPECT_EQ(strip->strSearchAllName, "全部:金额最多:众筹中");
    EXPECT_EQ(names(*list).front(), "手工粗陶茶具") << "the most raised first";

    // A card opens the project's detail.
    ScreenStandIns::reset();
    list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    // The log was cleared just before the tap, so it holds this one opening: the detail is created
    // first, then given its project number and page name.
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLZCXiangQingMainVC init", "TLZCXiangQingMainVC.strPackageNo=ZC20260002",
            "TLZCXiangQingMainVC.prop27=途洛众筹:搜索结果页:全部" }));
}

// The page asked for is the number of rows in tens, rounded up, plus one: 10 rows give 2, 15 give
// 1.5, so 2 and then 3, and 20 give 3.
TEST_F(CrowdfundingSearchTest, TheNextPageFollowsTheRowsShown)
{
    auto list = open(2);
    for (auto [shown, page] : std::vector<std::pair<size_t, long>> { { 10, 2 }, { 15, 3 }, { 20, 3 } }) {
        // The same empty model fills every place, as only the number of rows counts here.
        list->marySearchResault_.assign(shown, std::make_shared<TLZCHPPageListModel>());
        list->enumLoadType_ = TLFZCSearchResaultVC::NextPage;
        list->req_SearchPage_URL_More(3);
        // Read straight after the call with no settle between, so the page is the one computed
        // from the rows set above.
        EXPECT_EQ(list->reqZCHPInfo->intPageIndex, page) << shown;
    }
}

TEST_F(CrowdfundingSearchTest, ACategoryIsPreselectedOrFallsBackToAll)
{
    auto list = open(1, "ZCT02");
    EXPECT_EQ(title(*list), "生活美学");
    // The preselected code is used once and then emptied; from there on the strip holds the
    // choice.
    EXPECT_EQ(list->strCategoryNo, "");
    EXPECT_EQ(sentCrowdfundingCalls().at(0)["subTypeNo"], "ZCT02");
    EXPECT_EQ(list->viewSearch.lock()->viewTitle_->getCurrentSelectStr(), "ZCT02");

    // A code the server does not list: "全部" as the title, its code still asked for, the column on its first entry.
    auto other = open(1, "ZCT99");
    EXPECT_EQ(title(*other), "全部");
    EXPECT_EQ(sentCrowdfundingCalls().at(0)["subTypeNo"], "ZCT99");
    auto strip = other->viewSearch.lock();
    EXPECT_EQ(strip->viewTitle_->maryLabel_[0]->text(), "全部");
    // The label shows the first entry, but the index is -1: no row counts as chosen, so the
    // unlisted code is not mistaken for "全部".
    EXPECT_EQ(strip->viewTitle_->getCurrentSelectIndex(), -1);
    EXPECT_EQ(names(*other), (std::vector<std::string> { "<placeholder>" })) << "no project there: the strip stays";

    // A category chosen from the strip names the list.
    strip->selectForIndex(0, true);
    strip->tableViewDidSelectRowAtIndexPath(*strip->tabV_, NSIndexPath::indexPathForRow(1, 0));
    settle();
    EXPECT_EQ(title(*other), "智能硬件");
    EXPECT_EQ(sentCrowdfundingCalls().at(0)["subTypeNo"], "ZCT01");
}

// Goes through the two forms of an empty result. With filter lists in the reply, the strip and a
// placeholder row stay, so another filter can be tried; without them, both give way to the empty
// view.
TEST_F(CrowdfundingSearchTest, KeywordsSearchAndNothingFoundSaysSoByMode)
{
    auto list = open(0);
    EXPECT_TRUE(sentCrowdfundingCalls().empty()) << "nothing until a keyword";
    list->searchTextFinish(*list->viewSearchBar, "");
    settle();
    EXPECT_TRUE(sentCrowdfundingCalls().empty()) << "an empty keyword sends nothing";

    list->searchTextFinish(*list->viewSearchBar, "茶");
    settle();
    EXPECT_EQ(names(*list), (std::vector<std::string> { "手工粗陶茶具" }));
    EXPECT_EQ(title(*list), "<view>") << "the search box stays the title";

    // The service finds nothing and sends its lists: the strip and the placeholder row.
    list->searchTextFinish(*list->viewSearchBar, "火星");
    settle();
    EXPECT_EQ(names(*list), (std::vector<std::string> { "<placeholder>" }));
    EXPECT_TRUE(list->viewSearch.lock());
    EXPECT_DOUBLE_EQ(*list->tableViewHeightForHeaderInSection(*list->sbTableView, 0), 0.01);
    // The message is drawn by the placeholder's cell, inside the table. The pull-up view is hidden
    // under it, as there is nothing further to load.
    auto cell = list->tableViewCellForRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    EXPECT_TRUE(UIDriver::findByText(cell, "暂无搜索结果"));
    EXPECT_TRUE(list->sbTableView->pullUpView->isHidden());

    // Without lists a first load that finds nothing drops the strip and shows the empty view.
    failing = nullptr;
    // Replaces the service's answer for this path: a success with no projects and no filter lists.
    // The missing lists are the difference from the search before.
    store->route("POST", "/gfsz/services.json", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply::json({ { "isSuccess", "Y" },
            { "encReqInfo", *TLZCPublicUnit::getZCRequestEncryptStr("{\"packageList\":[]}") } });
    });
    list->searchTextFinish(*list->viewSearchBar, "月球");
    settle();
    // viewSearch is a weak reference, so a failed lock shows that the strip has been released and
    // not merely hidden.
    EXPECT_FALSE(list->viewSearch.lock());
    EXPECT_TRUE(list->marySearchResault_.empty());
    EXPECT_TRUE(shows("暂无搜索结果"));
    EXPECT_DOUBLE_EQ(list->sbTableView->frame().origin.y, 64) << "under the bar without a strip";
}

TEST_F(CrowdfundingSearchTest, AColumnSetsWhatItsListIsNotWhereItStands)
{
    // A reply without a category list: the one column left is the sort one.
    store->route("POST", "/gfsz/services.json", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        // Only the sort list is sent, so its column moves to index 0, where the category column
        // otherwise stands.
        Json data { { "packageList", { { { "packageNo", "A" }, { "packageSnm", "甲" } } } },
            { "sortTypeList",
                { { { "sortTypeNo", "" }, { "sortTypeName", "综合排序" } },
                    { { "sortTypeNo", "010" }, { "sortTypeName", "最新上线" } } } } };
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "encReqInfo", *TLZCPublicUnit::getZCRequestEncryptStr(data.dump()) } });
    });
    auto list = open(2);
    auto strip = list->viewSearch.lock();
    ASSERT_TRUE(strip);
    strip->selectForIndex(0, true);
    // Row 1 is the sort "010". Were columns told apart by position, this code would land in
    // strSubTypeNo and the title would change to the sort's name.
    strip->tableViewDidSelectRowAtIndexPath(*strip->tabV_, NSIndexPath::indexPathForRow(1, 0));
    EXPECT_EQ(list->strSortType, "010");
    EXPECT_EQ(list->strSubTypeNo, "") << "never sent as a category";
    EXPECT_EQ(title(*list), "全部");
}

// What a failure leaves on screen depends on the load: the first shows the warning view, a page or
// pull-down keeps the rows, and a reload for other filters swaps them for the placeholder.
TEST_F(CrowdfundingSearchTest, FailuresByLoadAndALateReplyToAClosedScreen)
{
    // Makes each call to the service fail until the hook is cleared again.
    failing = [](int) { return true; };
    auto list = open(2);
    EXPECT_TRUE(list->superViewWarning && UIDriver::isVisible(list->superViewWarning));
    failing = nullptr;
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_EQ(list->marySearchResault_.size(), 10u);

    // A failed page keeps the list, and so does a failed pull-down, which says it failed.
    failing = [](int) { return true; };
    pull(*list, PullRefreshView::pullUp);
    settle();
    EXPECT_EQ(list->marySearchResault_.size(), 10u);
    // Taken before the pull-down, so the comparison shows that the very same rows survive, not
    // just as many of them.
    auto shown = names(*list);
    pull(*list, PullRefreshView::pullDown);
    settle();
    EXPECT_EQ(names(*list), shown);
    EXPECT_FALSE(UIDriver::findByText(window, "暂无筛选结果"));
    EXPECT_TRUE(UIDriver::findByClass(window, "TLToast"));

    // A failed reload for another choice of filters shows the placeholder and stops paging.
    list->enumLoadType_ = TLFZCSearchResaultVC::Reload;
    list->req_SearchPage_URL_More(0);
    settle();
    EXPECT_EQ(names(*list), (std::vector<std::string> { "<placeholder>" }));
    EXPECT_FALSE(list->sbTableView->pullUpView->hasMore());

    // The screen goes while its reply is on the way: nothing reaches it.
    failing = nullptr;
    // The navigation stack and the local variable both hold the screen. Both let go before
    // settle() delivers the reply, so the expired weak reference at the end also proves that the
    // pending request does not keep the screen alive.
    WeakRef<TLFZCSearchResaultVC> weak = list;
    list->enumLoadType_ = TLFZCSearchResaultVC::Reload;
    list->req_SearchPage_URL_More(3);
    nav->popViewControllerAnimated(false);
    list.reset();
    settle();
    EXPECT_FALSE(weak.lock());
}

TEST_F(CrowdfundingSearchTest, TheStripReportsOnlyChangedChoicesAndKeepsItsDropDownOnScreen)
{
    auto list = open(2);
    auto strip = list->viewSearch.lock();
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->viewTitle_->getCurrentSelectStr(), "");
    std::vector<std::string> heard;
    // Takes the place of the list's own handler, so the choices are written down as column, row
    // and name and start no load.
    strip->blockSelect = [&heard](long column, long row, const Json& entry) {
        heard.push_back(std::to_string(column) + "/" + std::to_string(row) + " " + entry.value("typeName", ""));
    };
    // Opens the column, picks the row and moves the clock past the slide, so the drop-down has
    // finished closing before the next choice.
    auto choose = [&](long column, long row) {
        strip->selectForIndex(column, true);
        strip->tableViewDidSelectRowAtIndexPath(*strip->tabV_, NSIndexPath::indexPathForRow(row, 0));
        Clock::advance(TLFZCSearchView::slideSeconds + 0.1);
        TestSupport::settleNetwork();
    };
    choose(1, 2);
    choose(1, 2);
    // Another column's first entry is a change there.
    choose(0, 0);
    // Three choices give two reports: the repeated 1/2 is silent, while 0/0 is reported because
    // the last choice was made in another column.
    EXPECT_EQ(heard, (std::vector<std::string> { "1/2 金额最多", "0/0 全部" }));
    EXPECT_EQ(strip->strSearchAllName, "全部:金额最多:全部状态");
    // Only the column of the last choice is marked (and red).
    EXPECT_EQ(strip->viewTitle_->maryLabel_[0]->tag, 1);
    // The sort is still in force, as the joined name shows, but its column loses the mark.
    EXPECT_EQ(strip->viewTitle_->maryLabel_[1]->tag, 0);

    // Opening a column while another is open switches the rows; the drop-down never passes the screen's bottom.
    strip->selectForIndex(0, true);
    EXPECT_EQ(strip->tableViewNumberOfRowsInSection(*strip->tabV_, 0), 9);
    // Opened without closing column 0 first: the shared table must swap its nine categories for
    // the four states.
    strip->selectForIndex(2, true);
    EXPECT_EQ(strip->aryTabDataSourse_.size(), 4u);
    // A single column of 40 entries, long enough to run past the bottom of the screen if its
    // height were not limited.
    std::vector<Json> many(1, Json::array());
    for (int index = 0; index < 40; ++index)
        many[0].push_back({ { "typeNo", std::to_string(index) }, { "typeName", "第" + std::to_string(index) } });
    strip->setDataArray(many);
    // Row 30 is chosen before opening, since a row near the top would leave the offset at 0 and
    // prove no scrolling.
    strip->setIntmainSelectIndex(0, 30);
    strip->selectForIndex(0, true);
    Clock::advance(TLFZCSearchView::slideSeconds + 0.1);
    TestSupport::settleNetwork();
    auto screenHeight = list->view()->frame().size.height;
    // Half a point is allowed for rounding.
    EXPECT_LE(CGRectGetMaxY(strip->tabV_->frame()), screenHeight + 0.5);
    EXPECT_GT(strip->tabV_->contentOffset().y, 0) << "the chosen row scrolled into view";
    // The backdrop closes it.
    strip->tapClick(*std::make_shared<UITapGestureRecognizer>());
    // The backdrop counts as hidden only once the slide is over, so the clock has to move before
    // the check.
    Clock::advance(TLFZCSearchView::slideSeconds + 0.1);
    TestSupport::settleNetwork();
    EXPECT_TRUE(strip->viewBack.lock()->isHidden());
}

// There are 12 notices in pages of ten, so page 2 brings the last two and ends the paging.
TEST_F(CrowdfundingSearchTest, NoticesPageAndThePastWinnersHaveTheirOwnList)
{
    auto notices = std::make_shared<TLFZCNoticeVC>();
    nav->pushViewController(notices, false);
    settle();
    EXPECT_EQ(notices->maryNotice.size(), 10u);
    EXPECT_TRUE(notices->sbTableView->pullUpView->hasMore());
    auto cell = std::dynamic_pointer_cast<TLCZCNoticeCell>(
        notices->tableViewCellForRowAtIndexPath(*notices->sbTableView, NSIndexPath::indexPathForRow(0, 0)));
    EXPECT_EQ(cell->labWinning->text(), "已中奖");
    EXPECT_EQ(cell->labLoginId->text(), "tul***10");

    // A pull-down while a pull-up is on its way cancels the pull-up: page 1 again.
    pull(*notices, PullRefreshView::pullUp);
    // No settle has run, so page 2 is still pending. Its request is kept to show that the
    // pull-down made a new one.
    auto pullUp = notices->reqNotice;
    pull(*notices, PullRefreshView::pullDown);
    settle();
    EXPECT_NE(notices->reqNotice, pullUp);
    // If the cancelled page had still arrived, its two notices would have been added to these ten.
    EXPECT_EQ(notices->maryNotice.size(), 10u);
    EXPECT_EQ(notices->intReqCurrentPage, 1u);

    // A failed next page steps back; the next pull-up asks for page 2 again and ends the paging.
    failing = [](int) { return true; };
    pull(*notices, PullRefreshView::pullUp);
    settle();
    // The page counter must go back to 1 after the failure. Left at 2, the next pull-up would ask
    // for page 3 and the last two notices would never show.
    EXPECT_EQ(notices->intReqCurrentPage, 1u);
    failing = nullptr;
    pull(*notices, PullRefreshView::pullUp);
    settle();
    EXPECT_EQ(notices->maryNotice.size(), 12u);
    EXPECT_FALSE(notices->sbTableView->pullUpView->hasMore());

    UIControl sender;
    // The bar's right button opens the past winners, a list that has no such button itself.
    notices->btnRightClick(sender);
    settle();
    auto past = std::dynamic_pointer_cast<TLFZCPastWinNoticeVC>(nav->topViewController());
    ASSERT_TRUE(past);
    EXPECT_EQ(past->maryNotice.size(), 5u);
    EXPECT_FALSE(past->sbTableView->pullUpView->hasMore()) << "one page";
    EXPECT_FALSE(past->superNavBarView->btnRight());
}

// A failure and an empty success must look different: the first offers a reload, the second says
// there are no notices.
TEST_F(CrowdfundingSearchTest, AFailedOrEmptyFirstNoticePage)
{
    failing = [](int) { return true; };
    auto notices = std::make_shared<TLFZCNoticeVC>();
    nav->pushViewController(notices, false);
    settle();
    EXPECT_TRUE(notices->superViewWarning && UIDriver::isVisible(notices->superViewWarning));

    // The new handler does not ask the failure hook, which is still set, so replacing the route is
    // enough for the reload to succeed with an empty list.
    store->route("POST", "/gfsz/services.json", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "encReqInfo", *TLZCPublicUnit::getZCRequestEncryptStr("{\"noticeList\":[]}") } });
    });
    ASSERT_TRUE(UIDriver::tapText(window, "重新加载"));
    settle();
    EXPECT_TRUE(shows("暂无相关公告"));
    EXPECT_FALSE(notices->sbTableView->pullUpView->hasMore()) << "no page count: no more pages";
}
