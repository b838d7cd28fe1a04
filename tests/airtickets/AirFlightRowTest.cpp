// The row of one flight: the price branch, the discount, the offer marks, the next-day and stopover marks.

#include "src/airtickets/lists/TLFJPHangBanMod.h"
#include "src/airtickets/lists/TLFJPSearchDB.h"
#include "src/airtickets/lists/TLJFPHangBanCell.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// A negative ownFare leaves adFareTulo out altogether, so -1 tests a missing key while 0 tests a
// key that is present with no fare. The lowest price goes in twice, as crj of the one cabin and as
// hbzdj of the flight, so the two always agree here.
Json rowFlight(
    double lowest, double ownFare, long long zk, const Json& offers, const char* xcls = "2h10m", int stops = 0)
{
    Json cabin { { "c", "Y" }, { "zk", zk }, { "crj", lowest }, { "yh", offers } };
    if (ownFare >= 0)
        cabin["adFareTulo"] = ownFare;
    // XXX is a code the fixture's store does not list, which makes the arrival label fall back to
    // the terminal.
    return { { "hkgs", "CA" }, { "hbh", "1501" }, { "qfjc", "PEK" }, { "qfhzl", "T3" }, { "qfsj", "08:00" },
        { "ddjc", "XXX" }, { "ddhzl", "T2" }, { "ddsj", "10:10" }, { "xcls", xcls }, { "jtcs", stops },
        { "hbzdj", lowest }, { "jxdx", "M" }, { "cwlb", Json::array({ cabin }) } };
}

// Counts the calls and ignores which row sent them, which is enough with one row under test.
class ClickListener : public NSObject, public TLJFPHangBanCellDelegate {
public:
    void currentCell(TLJFPHangBanCell&) override { ++clicks; }
    int clicks { 0 };
};

}

class AirFlightRowTest : public testing::Test {
protected:
    void SetUp() override
    {
        store = std::make_shared<TLFJPSearchDB>();
        // ddjczd is an explicit empty object, since bare braces would make it a JSON null. Only
        // PEK has a name, so one filled row covers both the named and the unnamed airport.
        store->toSelf({ { "hkgszd", { { "CA", "中国国际航空" } } }, { "qfjczd", { { "PEK", "首都机场" } } },
            { "ddjczd", Json::object() }, { "hb", Json::array() } });
        row = std::make_shared<TLJFPHangBanCell>();
        row->initWithStyle(UITableViewCellStyle::Default, TLJFPHangBanCell::reuseIdentifier);
    }

    // Each call maps a new model but fills the same row. Whatever the last flight left in the
    // labels and marks has to be overwritten or hidden, and the tests below lean on that reuse.
    void fill(const Json& flight)
    {
        auto model = std::make_shared<TLFJPHangBanMod>();
        model->toSelf(flight);
        row->setHangBanAllInf(model, store);
    }

    Ref<TLFJPSearchDB> store;
    Ref<TLJFPHangBanCell> row;
};

// The own fare wins when it is above zero and an offer of kind 1 is in the list, wherever it
// stands there. With 480 and only kind 3, the row stays at the lowest price, 550. The third case
// keeps a discount text although kind 1 is there: its own fare equals the lowest price and its z
// is 0.
TEST_F(AirFlightRowTest, TheStoresOwnFareOrTheLowestPriceWithItsDiscount)
{
    struct Case {
        double lowest;
        double ownFare;
        long long zk;
        Json offers;
        std::string price;
        const char* discount;
    };
    // zk is a percentage shown in tenths: 85 gives 8.5, 1 gives 0.1, and 100 gives the full-price
    // text. An own fare is rounded, 480.6 to 481, while a lowest price loses its fraction, 550.9
    // to 550. The value 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds;
    // its text keeps the shortest digits that identify the double and fills up with zeros.
    for (const auto& entry :
        std::vector<Case> { { 550, 480, 85, Json::array({ { { "l", 1 }, { "z", 70 } } }), "￥480", "" },
            { 550, 0, 85, Json::array({ { { "l", 1 }, { "z", 70 } } }), "￥550", "8.5折" },
            { 550, 550, 100, Json::array({ { { "l", 1 }, { "z", 0 } } }), "￥550", "全价" },
            { 550.9, -1, 1, Json::array(), "￥550", "0.1折" },
            { 550, 480, 99, Json::array({ { { "l", 3 } } }), "￥550", "9.9折" },
            { 550, 480.6, 0, Json::array({ { { "l", 4 } }, { { "l", 1 } } }), "￥481", "" },
            // Lowest prices no int holds show their whole yuan as the decimal gives them, never a wrapped negative.
            { 1e99, -1, 85, Json::array(), "￥1" + std::string(99, '0'), "8.5折" },
            { -1e99, -1, 85, Json::array(), "￥-1" + std::string(99, '0'), "8.5折" },
            { 3e9, -1, 85, Json::array(), "￥3000000000", "8.5折" },
            { 9223372036854775808.0, -1, 85, Json::array(), "￥9223372036854776000", "8.5折" },
            { -9223372036854775808.0, -1, 85, Json::array(), "￥-9223372036854776000", "8.5折" } }) {
        SCOPED_TRACE(entry.price);
        fill(rowFlight(entry.lowest, entry.ownFare, entry.zk, entry.offers));
        EXPECT_EQ(row->priceLab->text(), entry.price);
        EXPECT_EQ(row->zkLab->isHidden() ? std::string() : row->zkLab->text(), entry.discount);
        // The price stands flush right in its area and the discount ends where it begins.
        EXPECT_EQ(CGRectGetMaxX(row->priceLab->frame()), 104);
        if (!row->zkLab->isHidden()) {
            EXPECT_EQ(CGRectGetMaxX(row->zkLab->frame()), row->priceLab->frame().origin.x);
        }
    }
    // An airport the store does not name shows its terminal alone; the line names airline and flight.
    EXPECT_EQ(row->sAirportLab->text() + " " + row->tAirportLab->text(), "首都机场T3 T2");
    // A search, not an equality check, because the line may hold more than the airline and flight
    // number.
    EXPECT_NE(row->airDescLab->text().find("中国国际航空1501"), std::string::npos);
}

// Kind 4 shows baoImg, 1 jiangImg and 3 fanImg; kind 2 shows none. The order of the kinds does not
// matter: 1, 3, 4 still puts baoImg rightmost at 88, then jiangImg at 65 and fanImg at 42, 23
// points apart. fanImg alone stands at 81, not 88.
TEST_F(AirFlightRowTest, OfferMarksLineUpFromTheRight)
{
    struct Case {
        std::vector<long long> kinds;
        double bao;
        double jiang;
        double fan;
    };
    // -1: hidden.
    for (const auto& entry : std::vector<Case> { { { 4 }, 88, -1, -1 }, { { 1 }, -1, 88, -1 }, { { 3 }, -1, -1, 81 },
             { { 4, 3 }, 88, -1, 65 }, { { 1, 3, 4 }, 88, 65, 42 }, { {}, -1, -1, -1 }, { { 2 }, -1, -1, -1 } }) {
        SCOPED_TRACE(entry.kinds.size());
        row->showYHImgWith(entry.kinds);
        for (auto [mark, x] :
            { std::pair { row->baoImg, entry.bao }, { row->jiangImg, entry.jiang }, { row->fanImg, entry.fan } }) {
            EXPECT_EQ(mark->isHidden(), x < 0);
            if (x >= 0) {
                EXPECT_EQ(mark->frame().origin.x, x);
            }
            // A hidden mark must also give up its image. The row is reused, so baoImg from the
            // first case has to be empty again in the second.
            EXPECT_EQ(mark->image() != nullptr, x >= 0);
        }
    }
}

// Both flights carry the clock times 08:00 and 10:10 and differ only in xcls and jtcs, so the
// next-day mark cannot come from comparing those times.
TEST_F(AirFlightRowTest, NextDayStopoverAndAFlightWithoutCabins)
{
    fill(rowFlight(550, 0, 85, Json::array(), "23h50m"));
    EXPECT_TRUE(row->isCiRi->isHidden());
    EXPECT_TRUE(row->jingtingLab->isHidden());
    fill(rowFlight(550, 0, 85, Json::array(), "24h05m", 1));
    EXPECT_FALSE(row->isCiRi->isHidden());
    EXPECT_EQ(row->isCiRi->frame().origin.x, CGRectGetMaxX(row->tTimeLab->frame()));
    EXPECT_FALSE(row->jingtingLab->isHidden());

    auto flight = rowFlight(550, 0, 85, Json::array({ { { "l", 4 } } }));
    // The flight keeps its hbzdj of 550, but with no cabin the price goes blank. The kind 4 offer
    // went with the cabin, so its mark must be hidden too.
    flight["cwlb"] = Json::array();
    fill(flight);
    EXPECT_EQ(row->priceLab->text(), "");
    EXPECT_TRUE(row->zkLab->isHidden());
    EXPECT_TRUE(row->baoImg->isHidden());
}

TEST_F(AirFlightRowTest, TheMoreTicketsButtonAsksTheDelegate)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    row->setFrame(CGRectMake(0, 100, 320, TLJFPHangBanCell::rowHeight));
    window->addSubview(row);
    window->layoutIfNeeded();
    // The first tap comes before a delegate is set and must pass without effect. The later count
    // of 1 shows that it was not kept and delivered afterwards.
    ASSERT_TRUE(UIDriver::tap(row->downButton));
    auto listener = std::make_shared<ClickListener>();
    row->delegate = listener;
    ASSERT_TRUE(UIDriver::tap(row->downButton));
    EXPECT_EQ(listener->clicks, 1);
    window->setHidden(true);
}
