// The voucher panel of a cinema: its rows, the next pages it loads, and what its buttons ask of the cinema page.

#include "tests/cinema/MovieFilmsFixture.h"

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"
#include "src/cinema/cinemas/TLYingYuanDetailVC.h"
#include "src/cinema/vouchers/TLDuiHuanQuanView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/testing/UIDriver.h"

namespace {

// Builds one page of a ticket_getList reply, with ticketIDs counted up from first: (10, 5, 15)
// gives T10 to T14 as pageIndex 2. recordCount carries total, not the number of rows sent, so a
// page can announce more vouchers than it holds. Only T0 is marked as a promotion.
Json vouchersFrom(long long first, long long count, long long total)
{
    Json list = Json::array();
    for (long long index = first; index < first + count; ++index)
        list.push_back({ { "ticketID", "T" + std::to_string(index) }, { "ticketName", "2D通兑券" },
            { "ticketEnableDay", 90 }, { "ticketPrice", 30 }, { "ticketMarketPrice", 70 },
            { "ticketDescription", "2D影片通用" }, { "isPromotion", index == 0 ? "1" : "0" } });
    return { { "list", list },
        { "page", { { "pageIndex", first / 10 + 1 }, { "pageSize", 10 }, { "recordCount", total } } } };
}

}

class VoucherPanelTest : public MovieFilmsFixture {
protected:
    void SetUp() override
    {
        MovieFilmsFixture::SetUp();
        ScreenStandIns::replaceScreen(
            "TLDHQOrderQueRenVC", { "cinimaName", "productID", "fromVC", "strLastVPageName" });
        ScreenStandIns::reset();
        answer("cinema_get", [](const Json&) {
            return success({ { "cinemaID", "C201" }, { "cinemaName", "途洛影城" }, { "cinemaType", { "2" } } });
        });
        // Page 1 answers ten vouchers and any later page five, 15 in all; a request without
        // pageIndex gets page 1.
        answer("ticket_getList", [](const Json& params) {
            auto index = params.value("pageIndex", 1LL);
            return success(vouchersFrom((index - 1) * 10, index == 1 ? 10 : 5, 15));
        });
    }
};

TEST(TLDuiHuanQuanView, PagesFollowTheVouchersHeldAndARowIsAtLeast95High)
{
    // The next page is the held count rounded up to whole pages of ten, plus one: 15 vouchers fill
    // two pages, the second only partly, so page 3 follows, as it does for 20.
    for (auto [held, next] : { std::pair<size_t, long long> { 0, 1 }, { 10, 2 }, { 15, 3 }, { 20, 3 } })
        EXPECT_EQ(TLDuiHuanQuanView::pageAfter(held), next) << held;
    // An item with no texts falls back to the minimum height; the 200-character description below
    // has to push the row past it.
    EXPECT_EQ(TLDuiHuanQuanView::rowHeight(std::make_shared<TLYingPiaoListItem>()), 95);
    auto voucher = std::make_shared<TLYingPiaoListItem>();
    voucher->ticketDescription = std::string(200, 'x');
    EXPECT_GT(TLDuiHuanQuanView::rowHeight(voucher), 95);
}

TEST_F(VoucherPanelTest, APullUpLoadsTheNextPageAndTheRowsBuyThroughTheCinemaPage)
{
    auto screen = std::make_shared<TLYingYuanDetailVC>();
    screen->cinemaId = "C201";
    push(screen);
    settle();
    // The first page is already held before the sheet opens, so it is the screen that loaded it.
    ASSERT_EQ(screen->duiHuanQuanArray.size(), 10u);
    screen->buyCouponClick();
    window->layoutIfNeeded();
    auto panel
        = std::dynamic_pointer_cast<TLDuiHuanQuanView>(UIDriver::findByClass(screen->sheet, "TLDuiHuanQuanView"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->listTableView->pullUpView->hasMore());

    auto& table = *panel->listTableView;
    // Calls the pull-up's callback directly instead of dragging the table. With ten vouchers held,
    // the page asked for is 2.
    panel->didBeginLoadData(*panel->listTableView->pullUpView);
    settle();
    // The screen's own request for page 1 was sent earlier, so the panel's is the last one.
    auto asked = sent("ticket_getList").back();
    EXPECT_EQ(asked["pageIndex"], 2);
    EXPECT_EQ(asked["cinemaID"], "C201");
    // The key has to be sent with an empty text: a missing key would read as null and fail here.
    EXPECT_EQ(asked["filmID"], "");
    EXPECT_EQ(panel->listArray.size(), 15u);
    EXPECT_FALSE(panel->listTableView->pullUpView->hasMore());
    EXPECT_EQ(table.numberOfRowsInSection(0), 15);

    // A reply of another kind is not the panel's.
    auto other = std::make_shared<TLPaiqiListRequest>();
    other->getDicParam();
    // The body is a well-formed voucher page that would bring the list to 18, so the count staying
    // at 15 shows that the panel goes by the request, not by the body.
    panel->requestFinished(success(vouchersFrom(15, 3, 18)), *other);
    EXPECT_EQ(panel->listArray.size(), 15u);

    window->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<TLYYDuiHuanQuanCell>(
        table.cellForRowAtIndexPath(NSIndexPath::indexPathForRow(0, 0)));
    // The cast gives null for a missing cell or one of another class, so this has to hold before
    // the labels are read.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel->text(), "2D通兑券(90天)");
    EXPECT_EQ(row->priceLabel->text(), "¥30.00");
    EXPECT_EQ(row->oldPriceLabel->text(), "¥70.00");
    EXPECT_FALSE(row->onSaleIV->isHidden());
    logIn("P5");
    ASSERT_TRUE(UIDriver::tap(row->buyBtn));
    // Comparing the whole list also fails if the order screen is opened twice. T0 is the ticketID
    // of the tapped row.
    EXPECT_EQ(TestSupport::entriesStartingWith(ScreenStandIns::log(), "TLDHQOrderQueRenVC.productID"),
        std::vector<std::string> { "TLDHQOrderQueRenVC.productID=T0" });
    EXPECT_FALSE(screen->sheet->isVisible);
}

TEST_F(VoucherPanelTest, TheCloseButtonAsksTheOwningScreenToCloseTheSheet)
{
    auto screen = std::make_shared<TLYingYuanDetailVC>();
    screen->cinemaId = "C201";
    push(screen);
    settle();
    screen->buyCouponClick();
    window->layoutIfNeeded();
    // Without this check, a sheet that never opened would pass the last expectation.
    ASSERT_TRUE(screen->sheet->isVisible);
    auto close = UIDriver::findAllByImageName(screen->sheet, "address4_guanbi.png");
    ASSERT_FALSE(close.empty());
    // Several views may carry this image; the last one found is tapped.
    ASSERT_TRUE(UIDriver::tap(close.back()));
    EXPECT_FALSE(screen->sheet->isVisible);
}
