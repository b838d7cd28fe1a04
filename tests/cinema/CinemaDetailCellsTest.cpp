// The cinema page's record and its rows: the head row with the icons, the showtime pages by date and the showtime
// row with its prices and buy button.

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLYingYuanDetailModel.h"
#include "src/cinema/cinemas/TLMainScllorViewCell.h"
#include "src/cinema/cinemas/TLYingYuanDetailHeadCell.h"
#include "src/cinema/cinemas/TLYngYuanDetailCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Asked anew at each call, so the expected sizes follow the screen the tests run on instead of
// fixed numbers.
CGSize screenSize() { return UIScreen::mainScreen()->bounds().size; }

// The date has its full form, from which the row takes "19:35". The defaults describe a showtime
// still on sale and without a promotion, so a test names only what differs.
Ref<TLPaiQiItem> showtime(double price, double mall, double market, bool onSale = true, bool promotion = false)
{
    auto item = std::make_shared<TLPaiQiItem>();
    item->foretellShowDate = "2026-12-18 19:35:00";
    item->foretellName = "国语3D";
    item->foretellPrice = price;
    item->foretellMallPrice = mall;
    item->foretellMarketPrice = market;
    item->isShow = onSale;
    item->hasActive = promotion;
    return item;
}

// A count of 0 gives a date that exists but has no showtimes, which is a different case from a
// date missing from the list.
Ref<TLPaiQiListItem> day(const char* name, size_t showtimes)
{
    auto date = std::make_shared<TLPaiQiListItem>();
    date->showDateName = name;
    for (size_t index = 0; index < showtimes; ++index)
        date->foretellList.push_back(showtime(30, 35, 60));
    return date;
}

// Both delegates write to one log, so comparing the whole log also shows that nothing else was
// reported and in which order the calls came.
struct DetailRecorder : TLYingYuanDetailHeadCellDelegate, TLMainScllorViewCellDelegate {
    std::vector<std::string> log;
    void gestureTapStyle(std::uint64_t tag) override { log.push_back("tap " + std::to_string(tag)); }
    void scllorViewScllorToIndex(std::int32_t index) override { log.push_back("page " + std::to_string(index)); }
    void selectSetTabIndex(std::int32_t dateIndex, std::int32_t row) override
    {
        log.push_back("buy " + std::to_string(dateIndex) + " " + std::to_string(row));
    }
};

class CinemaDetailCellsTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override { window->setHidden(true); }

    // The delegate is set before any content, so no report can be missed. The cell has no pages
    // until the test calls setContent.
    Ref<TLMainScllorViewCell> pages()
    {
        auto cell = std::make_shared<TLMainScllorViewCell>();
        cell->initWithStyle(UITableViewCellStyle::Default, "ssssss", UIColor::whiteColor());
        cell->setFrame(CGRectMake(0, 0, screenSize().width, 400));
        cell->delegate = recorder;
        window->addSubview(cell);
        return cell;
    }

    Ref<UIWindow> window;
    // The fixture holds the recorder for the whole test, so it outlives the calls of the cells
    // whatever kind of reference their delegate is.
    Ref<DetailRecorder> recorder = std::make_shared<DetailRecorder>();
};

}

// The "data" field is itself a string of JSON, hence the dump(): the model has to parse twice,
// first the answer and then the record inside it.
TEST(TLYingYuanDetailModel, TheCinemaWithItsPhonesAndPosition)
{
    auto model = std::make_shared<TLYingYuanDetailModel>();
    model->initWithJSON({ { "isSuccess", "Y" },
        { "data",
            Json { { "cinemaID", 201 }, { "cinemaName", "途洛影城" }, { "cinemaType", { "1", "2" } },
                { "cinemaTel", "010-6512 3456,+86 400-800" }, { "cinemaCoord", "39.913800,116.410800" },
                { "cinemaGrade", "8.5" }, { "cityRegionName", "北京市" }, { "cinemaDimensional", { "4" } } }
                .dump() } });
    // Stops here if the record was not read, since the next line dereferences it.
    ASSERT_TRUE(model->item);
    auto& cinema = *model->item;
    // The id arrives as the number 201 and is kept as text.
    EXPECT_EQ(cinema.cinemaID, "201");
    // The phone text is split at the comma only; the blanks within a number stay, as in "010-6512
    // 3456".
    EXPECT_EQ(cinema.cinemaTel, (std::vector<std::string> { "010-6512 3456", "+86 400-800" }));
    // The text gives the latitude first: "39.913800,116.410800" becomes 39.9138 north and 116.4108
    // east.
    EXPECT_DOUBLE_EQ(cinema.cinemaCoord.latitude, 39.9138);
    EXPECT_DOUBLE_EQ(cinema.cinemaCoord.longitude, 116.4108);
    EXPECT_FLOAT_EQ(cinema.cinemaGrade, 8.5f);
    EXPECT_EQ(cinema.cinemaType, Json({ "1", "2" }));
    // A field missing from the record reads as one blank, not as empty text.
    EXPECT_EQ(cinema.cinemaAddress, " ");

    model->initWithJSON({ { "isSuccess", "Y" }, { "data", Json { { "cinemaID", "9" } }.dump() } });
    // Missing phones follow the same rule, so the list holds one blank entry and is not empty.
    // Code that offers numbers has to reckon with that entry.
    EXPECT_EQ(model->item->cinemaTel, std::vector<std::string> { " " });
    model->initWithJSON({ { "isSuccess", "Y" }, { "data", "[1]" } });
    // An array is no record. The item becomes null, and the cinema read just before from the same
    // model does not linger.
    EXPECT_FALSE(model->item);

    auto request = std::make_shared<TLYingYuanDetailRequest>();
    request->cinemaID = "C201";
    auto sent = request->getDicParam();
    EXPECT_EQ(sent["method"], "cinema_get");
    EXPECT_EQ(sent["cinemaID"], "C201");
}

TEST_F(CinemaDetailCellsTest, TheHeadRowGrowsWithTheAddressAndReportsItsIcons)
{
    auto head = std::make_shared<TLYingYuanDetailHeadCell>();
    head->initWithStyle(UITableViewCellStyle::Default, "TLYngYuanDetailHeadCell");
    head->setFrame(CGRectMake(0, 0, screenSize().width, 300));
    head->delegate = recorder;
    window->addSubview(head);
    auto cinema = std::make_shared<TLYingYuanDetailItem>();
    cinema->cinemaName = "三里屯巨幕影城";
    cinema->cinemaAddress
        = "朝阳区三里屯路19号太古里南区地下一层B1-01号商铺，乘地铁10号线至团结湖站A口出向北步行约八百米即到";
    head->setcontent(cinema);
    // The height comes from the same static method a table can ask before any cell exists, so the
    // row and its content must agree on it.
    double address = TLYingYuanDetailHeadCell::addressHeight(cinema->cinemaAddress);
    // The address has to need more than 20 points here, or the checks below would not show that
    // the row grows.
    ASSERT_GT(address, 20);
    EXPECT_EQ(head->yingYuanAddressLabel->frame().size.height, address);
    // The header is the address height plus a fixed 177, so an address of 40 would give 217.
    EXPECT_EQ(head->headerView->frame().size.height, address + 177);
    EXPECT_EQ(head->yingYuanNameLabel->text(), "三里屯巨幕影城");
    window->layoutIfNeeded();
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(head, TLYingYuanDetailHeadCell::mapTag)));
    ASSERT_TRUE(UIDriver::tap(UIDriver::findByTag(head, TLYingYuanDetailHeadCell::phoneTag)));
    // The numbers are written out rather than taken from mapTag and phoneTag, so a change of
    // either constant fails here.
    EXPECT_EQ(recorder->log, (std::vector<std::string> { "tap 1405041614", "tap 1405041615" }));
}

TEST_F(CinemaDetailCellsTest, EachDateHasAPageAsHighAsItsShowtimesNeed)
{
    // The least height of a page scales with the screen: 200 on a screen 480 high, about 237 on
    // one 568 high.
    double least = screenSize().height * 200 / 480;
    double width = screenSize().width;
    auto cell = pages();
    cell->setContent({}, 0, true);
    // Without any dates there is still one page, which carries the notice.
    ASSERT_EQ(cell->SubViewArray.size(), 1u);
    EXPECT_EQ(cell->SubViewArray[0]->frame(), CGRectMake(0, 0, width, least));
    EXPECT_TRUE(UIDriver::findByText(cell->SubViewArray[0], TLMainScllorViewCell::emptyText));

    std::vector<Ref<TLPaiQiListItem>> dates { day("今天", 6), day("明天", 0), day("后天", 3) };
    cell->setContent(dates, 0, true);
    ASSERT_EQ(cell->SubViewArray.size(), 3u);
    EXPECT_TRUE(cell->SubViewArray[0]->isKindOfClass("UITableView"));
    EXPECT_TRUE(UIDriver::findByText(cell->SubViewArray[1], TLMainScllorViewCell::emptyText));
    EXPECT_EQ(cell->SubViewArray[1]->frame(), CGRectMake(width, 0, width, least));
    EXPECT_EQ(cell->SubViewArray[2]->frame(), CGRectMake(2 * width, 0, width, least));
    // Six showtimes at 46 each make 276. That exceeds the least height only while the screen is
    // lower than 662.4 points, which this check relies on.
    EXPECT_EQ(cell->mainScllorView->frame().size.height, 276);
    EXPECT_EQ(cell->mainScllorView->contentSize().width, 3 * width);

    // Another date only resizes and scrolls; the pages stay.
    auto first = cell->SubViewArray[0];
    // The last argument is false here, so the pages are kept. Comparing the pointers below would
    // catch a rebuild that merely looks the same.
    cell->setContent(dates, 2, false);
    EXPECT_EQ(cell->SubViewArray[0], first);
    // Three showtimes need 3 x 46 = 138, which is below the least height, so the least height is
    // used.
    EXPECT_EQ(cell->mainScllorView->frame().size.height, least);
    EXPECT_EQ(cell->mainScllorView->contentOffset().x, 2 * width);
    // A date that is not there is a date without showtimes.
    cell->setContent(dates, 7, false);
    EXPECT_EQ(cell->mainScllorView->frame().size.height, least);
    // An index below zero is treated like one past the end, without reading the list.
    EXPECT_EQ(TLMainScllorViewCell::pageHeight(dates, -1), least);
}

TEST_F(CinemaDetailCellsTest, ABuyButtonReportsItsDateAndRowAndASwipeItsPageWhenItStops)
{
    auto cell = pages();
    cell->setContent({ day("今天", 2), day("明天", 3) }, 1, true);
    window->layoutIfNeeded();
    auto table = std::dynamic_pointer_cast<UITableView>(cell->SubViewArray[1]);
    ASSERT_TRUE(table);
    // The table gives out cells only for rows it has laid out, so without this the lookup below
    // could find none.
    table->layoutIfNeeded();
    auto row = std::dynamic_pointer_cast<TLYngYuanDetailCell>(
        table->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(2, 0)));
    ASSERT_TRUE(row);
    ASSERT_TRUE(UIDriver::tap(row->buyBtn));
    // The row is the third of the second date, and both are counted from 0. The date is that of
    // the page holding the button.
    EXPECT_EQ(recorder->log, std::vector<std::string> { "buy 1 2" });

    recorder->log.clear();
    // Moving the pages from code reports nothing. The page is reported only when the swipe has
    // come to rest, here at offset 0, which is page 0.
    cell->mainScllorView->setContentOffset(CGPointMake(0, 0));
    EXPECT_TRUE(recorder->log.empty());
    cell->scrollViewDidEndDecelerating(*cell->mainScllorView);
    EXPECT_EQ(recorder->log, std::vector<std::string> { "page 0" });
}

TEST_F(CinemaDetailCellsTest, AShowtimeShowsItsPricesAndGreysOutOnceItsSaleEnded)
{
    auto row = std::make_shared<TLYngYuanDetailCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "CellID0");
    int bought = 0;
    row->selectSeatAndBuy = [&] { ++bought; };
    row->setFrame(CGRectMake(0, 0, screenSize().width, 46));
    window->addSubview(row);

    // The market price appears as the old price only if the price is below the mall price: 30
    // against 35 shows "¥60.00", while 35 and 40 leave the old price empty.
    struct Case {
        double price, mall, market;
        const char* shown;
        const char* old;
    };
    for (auto [price, mall, market, shown, old] : { Case { 30, 35, 60, "¥30.00", "¥60.00" },
             Case { 35, 35, 60, "¥35.00", "" }, Case { 40, 35, 60, "¥40.00", "" } }) {
        SCOPED_TRACE(shown);
        // One row serves all cases, as a reused cell would, so the second case also shows that the
        // old price of the first is cleared.
        row->setcontent(showtime(price, mall, market));
        EXPECT_EQ(row->priceLabel->text(), shown);
        EXPECT_EQ(row->labOldPrice->text(), old);
    }
    EXPECT_EQ(row->timeLabel->text(), "19:35");
    EXPECT_TRUE(row->onSaleIV->isHidden());
    // Without the promotion icon the type's width runs up to the price; with it, further below,
    // only up to the icon.
    EXPECT_EQ(row->typeLabel->frame().size.width, row->priceLabel->frame().origin.x - 75);
    ASSERT_TRUE(UIDriver::tap(row->buyBtn));
    EXPECT_EQ(bought, 1);

    auto ended = showtime(30, 35, 60, false, true);
    // A date without its full form yields no time: the label is emptied and does not keep the
    // "19:35" of the showtime before.
    ended->foretellShowDate = "19:35";
    row->setcontent(ended);
    EXPECT_FALSE(row->buyBtn->isEnabled());
    EXPECT_EQ(row->buyBtn->titleForState(UIControlState::Disabled), "停止购票");
    EXPECT_EQ(row->timeLabel->text(), "");
    EXPECT_FALSE(row->onSaleIV->isHidden());
    EXPECT_EQ(row->typeLabel->frame().size.width, row->onSaleIV->frame().origin.x - 75);
    // The result of the tap is not checked, as the button is disabled. What counts is that the
    // number bought stays 1.
    UIDriver::tap(row->buyBtn);
    EXPECT_EQ(bought, 1);
}

TEST_F(CinemaDetailCellsTest, AShowtimeTypeShowsWholeInTheRoomBesideThePrice)
{
    auto row = std::make_shared<TLYngYuanDetailCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "CellID0");
    row->setFrame(CGRectMake(0, 0, screenSize().width, 46));
    window->addSubview(row);
    struct Case {
        const char* type;
        bool promotion;
        // The number of lines the type needs. The longer name wraps to two lines, and the
        // promotion icon, which narrows the label, must not push either name to a further line or
        // cut it.
        long lines;
    } cases[]
        = { { "国语3D", false, 1 }, { "国语IMAX 3D", false, 2 }, { "国语IMAX 3D", true, 2 }, { "国语3D", true, 1 } };
    for (auto& item : cases) {
        SCOPED_TRACE(std::string(item.type) + (item.promotion ? " on promotion" : ""));
        auto time = showtime(30, 35, 60, true, item.promotion);
        time->foretellName = item.type;
        row->setcontent(time);
        // The layout is asked for after setcontent, since the label's width depends on the price
        // and the icon of that showtime.
        auto layout = row->typeLabel->layoutInBounds();
        EXPECT_FALSE(layout.isTruncated()) << layout.displayedText();
        EXPECT_EQ(static_cast<long>(layout.lines().size()), item.lines) << layout.displayedText();
    }
}
