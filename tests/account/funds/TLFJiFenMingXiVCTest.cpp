/*
 * Checks the list of point records: loading page by page, refreshing, the colours of the amounts,
 * and what is shown when a load is empty or fails. answer() sets how many rows later requests
 * receive, openDetail() opens the screen and keeps it for load(), and load() asks for the first
 * page or the next one and waits. The next page is worked out from the rows already held, so the
 * order of loads in a test decides which page is asked for.
 */
#include "src/account/points/TLFJiFenMingXiVC.h"
#include "src/account/funds/FundsSupport.h"
#include "src/account/points/TLFJiFenMingXiCell.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/funds/FundsTestSupport.h"

#include "platform/ui/UIColor.h"
#include "platform/ui/UILabel.h"

namespace {

constexpr const char* pointDetailPath = "/mobile/profile/point/pointDetail.jsp";

Json pointRows(int count, const std::string& point = "+10")
{
    // Starts as an explicit array so that a count of 0 gives an empty list and not a null value.
    Json rows = Json::array();
    for (int index = 0; index < count; ++index)
        rows.push_back({ { "pointSource", "购物赠送积分" }, { "pointDate", "2026-12-01" }, { "point", point } });
    return rows;
}

class TLFJiFenMingXiVCTest : public FundsTest {
protected:
    void answer(int count)
    {
        backEnd.route("POST", pointDetailPath, CentreTests::success({ { "pointDetail", pointRows(count) } }));
    }

    Ref<TLFJiFenMingXiVC> openDetail()
    {
        detail = std::make_shared<TLFJiFenMingXiVC>();
        open(detail);
        return detail;
    }

    void load(bool isReflash)
    {
        // True refreshes from page 1 and replaces the rows, false adds the page after those held.
        // The screen must have been opened first.
        detail->loadDataIsReflash(isReflash);
        settle();
    }

    Ref<TLFJiFenMingXiVC> detail;
};

}

TEST_F(TLFJiFenMingXiVCTest, AFullPageAsksForTheNextAndAShortOneHidesTheLoadMore)
{
    answer(20);
    openDetail();
    // Page and size are numbers here, and 20 is the full page against which a reply is measured.
    EXPECT_EQ(lastBody(pointDetailPath),
        (Json { { "pageSize", 20 }, { "currentPage", 1 }, { "pointType", 1 }, { "isConvert", 1 } }));
    auto pullUp = detail->sbTableView->pullUpView;
    ASSERT_TRUE(pullUp);
    EXPECT_FALSE(pullUp->isHidden());
    EXPECT_TRUE(pullUp->hasMore());
    answer(5);
    load(false);
    EXPECT_EQ(lastBody(pointDetailPath)["currentPage"], 2);
    // The 5 rows are added to the 20. Being less than a full page, they end the loading of more.
    EXPECT_EQ(detail->dataArray.size(), 25u);
    EXPECT_FALSE(pullUp->hasMore());
    // Called directly although nothing more is expected: 25 rows count as two pages begun, so page
    // 3 is requested.
    load(false);
    EXPECT_EQ(lastBody(pointDetailPath)["currentPage"], 3);

    // A refresh starts again from page 1 and replaces the rows.
    answer(3);
    load(true);
    EXPECT_EQ(lastBody(pointDetailPath)["currentPage"], 1);
    EXPECT_EQ(detail->dataArray.size(), 3u);
    EXPECT_TRUE(pullUp->isHidden());

    // One row short of a full page, on a newly opened screen, so the hiding is checked for a first
    // load too and not just for a refresh.
    answer(19);
    auto shortList = std::make_shared<TLFJiFenMingXiVC>();
    navigation->pushViewController(shortList, false);
    settle();
    EXPECT_TRUE(shortList->sbTableView->pullUpView->isHidden());
    // The rows are divided by 20, rounded up, and one is added: 19 and 20 rows both lead to page
    // 2, 25 and 40 both to page 3, and none at all to page 1.
    for (auto row : { std::pair<size_t, long> { 0, 1 }, { 19, 2 }, { 20, 2 }, { 25, 3 }, { 40, 3 } })
        EXPECT_EQ(TLFJiFenMingXiVC::nextPageAfter(row.first), row.second) << row.first;
}

TEST_F(TLFJiFenMingXiVCTest, DeductionsShowRedAndAdditionsGreen)
{
    // One amount with a minus, one with a plus and one without a sign; only the minus may turn
    // red. The last row has neither source nor date, so its cell is built from the amount alone.
    backEnd.route("POST", pointDetailPath,
        CentreTests::success({ { "pointDetail",
            Json::array({ { { "pointSource", "积分兑换红券" }, { "pointDate", "2026-12-03" }, { "point", "-200" } },
                { { "pointSource", "购物赠送积分" }, { "point", "+200" } }, { { "point", "200" } } }) } }));
    openDetail();
    auto red = FundsSupport::rgb(239, 48, 48);
    std::vector<bool> reds;
    for (long row = 0; row < 3; ++row) {
        auto cell = std::dynamic_pointer_cast<TLFJiFenMingXiCell>(
            detail->tableViewCellForRowAtIndexPath(*detail->sbTableView, NSIndexPath::indexPathForRow(row, 0)));
        reds.push_back(cell->labScore->textColor()->isEqual(*red));
    }
    EXPECT_EQ(reds, (std::vector<bool> { true, false, false }));
    EXPECT_TRUE(shows("积分兑换红券"));
    EXPECT_TRUE(shows("2026-12-03"));
}

TEST_F(TLFJiFenMingXiVCTest, AnEmptyListSaysSoAndAFailureOffersPageOneAgain)
{
    answer(0);
    openDetail();
    ASSERT_TRUE(detail->superViewWarning);
    EXPECT_EQ(detail->superViewWarning->strSubHeading().value_or(""), "您还没有相关记录");

    answer(20);
    load(true);
    backEnd.route("POST", pointDetailPath, FakeReply { .status = 500 });
    // The next page fails with 20 rows on display. Here the warning appears although there are
    // rows, and the rows are kept behind it.
    load(false);
    ASSERT_TRUE(detail->superViewWarning);
    EXPECT_EQ(detail->dataArray.size(), 20u);
    answer(2);
    // The retry starts over from page 1 instead of repeating the failed page 2, so its 2 rows
    // replace the 20.
    detail->superViewWarning->blockWarningBtnEvent(0);
    settle();
    EXPECT_EQ(lastBody(pointDetailPath)["currentPage"], 1);
    EXPECT_EQ(detail->dataArray.size(), 2u);

    // A reply without the list keeps the rows.
    backEnd.route("POST", pointDetailPath, CentreTests::success());
    // An answer without the list is not the same as an empty list: a refresh neither clears the
    // rows nor brings up a warning.
    load(true);
    EXPECT_EQ(detail->dataArray.size(), 2u);
    EXPECT_FALSE(detail->superViewWarning);
}
