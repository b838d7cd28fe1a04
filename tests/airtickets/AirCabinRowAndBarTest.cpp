// The cabin row of an opened flight and the flight list's bottom bar.

#include "src/airtickets/lists/TLFJPBottomButtonsView.h"
#include "src/airtickets/lists/TLFJPCangWeiCell.h"
#include "src/airtickets/lists/TLFJPCangWeiMod.h"
#include "src/airtickets/lists/TLFJPYouHuiMod.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLStrikeThroughLabel.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Writes the three callbacks into one list as text, so that a test can compare their order and
// their arguments at once.
class BarListener : public NSObject, public BottomButtonsDelegate {
public:
    void shaiXuanButtonClick() override { heard.push_back("filter"); }
    void timeButtonClick(unsigned long type) override { heard.push_back("time " + std::to_string(type)); }
    void priceButtonClick(unsigned long type) override { heard.push_back("price " + std::to_string(type)); }
    std::vector<std::string> heard;
};

// The style initialiser must run after construction, as it does when a table makes a cell.
Ref<TLFJPCangWeiCell> cabinRow()
{
    auto row = std::make_shared<TLFJPCangWeiCell>();
    row->initWithStyle(UITableViewCellStyle::Default, "CWIdentify");
    return row;
}

}

TEST(TLFJPCangWeiCell, SeatsAndTheMemberOrPlainPrice)
{
    auto row = cabinRow();
    // Nine is the last count shown as it is; from ten on the text stays ">9张".
    for (auto [seats, text] : { std::pair { 9LL, "剩余9张" }, { 10LL, ">9张" }, { 25LL, ">9张" } }) {
        row->seatCount(seats);
        EXPECT_EQ(row->labSeatCount->text(), text);
    }
    // A null text means that the label must be hidden, while "" means shown but empty. The two are
    // different outcomes for the discount label.
    struct Case {
        long long zk;
        long long fare;
        long long member;
        const char* large;
        const char* struck;
        const char* discount;
    };
    // The member price takes the large label only when it is above zero and below the fare: 900
    // against 1000 pushes "8.5折 ￥1000" into the struck label, while 0 or 1000 leaves the plain
    // price. A zk of 85 reads "8.5折" and 100 "全价"; 0 and 120 give no discount text.
    for (const auto& entry : std::vector<Case> { { 85, 1000, 900, "￥900", "8.5折 ￥1000", nullptr },
             { 100, 1000, 0, "￥1000", nullptr, "全价" }, { 0, 1000, 0, "￥1000", nullptr, "" },
             { 120, 1000, 0, "￥1000", nullptr, "" }, { 85, 1000, 1000, "￥1000", nullptr, "8.5折" },
             { 100, 1000, 900, "￥900", "全价 ￥1000", nullptr } }) {
        SCOPED_TRACE(entry.large);
        row->setZK(entry.zk, entry.fare, entry.member);
        EXPECT_EQ(row->labGMPrice->text(), entry.large);
        EXPECT_EQ(row->labOldPrice->isHidden(), entry.struck == nullptr);
        if (entry.struck) {
            EXPECT_EQ(row->labOldPrice->text(), entry.struck);
        }
        EXPECT_EQ(row->labZK->isHidden(), entry.discount == nullptr);
        if (entry.discount) {
            EXPECT_EQ(row->labZK->text(), entry.discount);
        }
        // Whatever the width of its text, the price ends 8 points before the booking button.
        EXPECT_EQ(CGRectGetMaxX(row->labGMPrice->frame()), row->butYuding->frame().origin.x - 8);
    }
}

TEST(TLFJPCangWeiCell, OfferTagsFromTheRight)
{
    auto row = cabinRow();
    // Builds the offers through toSelf, the same way a reply is read, so the keys l and z are
    // tested along with the layout.
    auto offers = [](const Json& list) {
        std::vector<Ref<TLFJPYouHuiMod>> made;
        for (auto& entry : list) {
            auto offer = std::make_shared<TLFJPYouHuiMod>();
            offer->toSelf(entry);
            made.push_back(offer);
        }
        return made;
    };
    double edge = ControlStyle::screenWidth() - 10;
    // Entry l 1 becomes the reduction and l 3 the coupon, whichever comes first in the list. With
    // no insurance tag the reduction takes the right edge, and the coupon ends 8 points to its
    // left.
    row->setYHView(offers(Json::array({ { { "l", 3 }, { "z", 30 } }, { { "l", 1 }, { "z", 50 } } })));
    EXPECT_EQ(row->labYHBao->text(), "");
    EXPECT_EQ(row->labYHYouhui->text(), "已降￥50");
    EXPECT_EQ(CGRectGetMaxX(row->labYHYouhui->frame()), edge);
    EXPECT_EQ(row->labYHFan->text(), "返机票券￥30");
    EXPECT_EQ(CGRectGetMaxX(row->labYHFan->frame()), row->labYHYouhui->frame().origin.x - 8);

    // Of two l 3 entries the second, here also the larger, is shown: 20 and not 10. The unused
    // reduction tag shrinks to zero width, and the coupon then ends exactly where the insurance
    // tag begins.
    row->setYHView(offers(Json::array({ { { "l", 4 } }, { { "l", 3 }, { "z", 10 } }, { { "l", 3 }, { "z", 20 } } })));
    EXPECT_EQ(row->labYHBao->text(), "送保险");
    EXPECT_EQ(CGRectGetMaxX(row->labYHBao->frame()), edge);
    EXPECT_EQ(row->labYHYouhui->frame().size.width, 0);
    EXPECT_EQ(row->labYHFan->text(), "返机票券￥20");
    EXPECT_EQ(CGRectGetMaxX(row->labYHFan->frame()), row->labYHBao->frame().origin.x);

    // Cells are reused by tables, so an empty list has to wipe the tags of the flight shown
    // before.
    row->setYHView({});
    for (auto& tag : { row->labYHBao, row->labYHYouhui, row->labYHFan })
        EXPECT_EQ(tag->text(), "");
}

TEST(TLFJPBottomButtonsView, TheOrderFollowsTheTaps)
{
    auto window = std::make_shared<UIWindow>();
    window->initWithFrame(UIScreen::mainScreen()->bounds());
    window->makeKeyAndVisible();
    auto bar = std::make_shared<TLFJPBottomButtonsView>();
    bar->initWithFrame(CGRectMake(0, 518, ControlStyle::screenWidth(), 50));
    window->addSubview(bar);
    auto listener = std::make_shared<BarListener>();
    bar->delegate = listener;
    std::vector<std::string> captions;
    // The first price tap sorts from high to low (1), the second turns it round (0). Time starts
    // at early to late (2) and turns to 3. Going back to price gives 0 again and not 1: the bar
    // keeps the price direction it had, and only a repeated tap on the same button turns it. The
    // caption of the column not in use falls back to its plain word.
    for (auto& button : { bar->jiageButton, bar->jiageButton, bar->timeButton, bar->timeButton, bar->jiageButton }) {
        ASSERT_TRUE(UIDriver::tap(button));
        captions.push_back(bar->timeLab->text() + "/" + bar->jiageLab->text());
    }
    ASSERT_TRUE(UIDriver::tap(bar->shaixuanButton));
    EXPECT_EQ(
        listener->heard, (std::vector<std::string> { "price 1", "price 0", "time 2", "time 3", "price 0", "filter" }));
    EXPECT_EQ(captions,
        (std::vector<std::string> {
            "时间/价格从高到低", "时间/价格从低到高", "时间从早到晚/价格", "时间从晚到早/价格", "时间/价格从低到高" }));
    EXPECT_TRUE(bar->shaixuanButton->isSelected());
    EXPECT_FALSE(bar->jiageButton->isSelected());
    window->setHidden(true);
}

TEST(TLFJPCangWeiCell, AFareNoIntegerHoldsShowsItsWholeYuanAsTheDecimalGivesIt)
{
    // Fares come as the reply's numbers; the row and the return trip's header show them in whole yuan without a
    // cast, so that 1e99 is neither a wrapped negative nor undefined.
    const std::string hundredDigits = "1" + std::string(99, '0');
    // Whole yuan means cut towards zero: 699.9 gives 699, and -0.5 gives 0 without a minus sign.
    // Strings that hold no finite number, such as "NaN" or "1e999", show as 0.
    struct Case {
        const char* fare;
        std::string shown;
    } cases[] = {
        { "1e99", "￥" + hundredDigits },
        { "-1e99", "￥-" + hundredDigits },
        { "3e9", "￥3000000000" },
        { "\"NaN\"", "￥0" },
        // The fare field is a double: these read as 2^63 and its negative, shown by their shortest text.
        { "9223372036854775808", "￥9223372036854776000" },
        { "-9223372036854775809", "￥-9223372036854776000" },
        { "\"1e999\"", "￥0" },
        { "699.9", "￥699" },
        { "-0.5", "￥0" },
        { "650", "￥650" },
    };
    auto row = cabinRow();
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.fare);
        auto cabin = std::make_shared<TLFJPCangWeiMod>();
        // The fare is pasted in as raw text, so the parser meets it just as a reply would spell
        // it, and the quoted cases arrive as strings.
        cabin->toSelf(Json::parse(std::string(R"({"c": "Y", "zk": 100, "crj": )") + entry.fare + "}"));
        // The helper and the row must agree, as other places may show the fare through yuanText
        // alone.
        EXPECT_EQ(TLFJPCangWeiMod::yuanText(cabin->crj), entry.shown);
        row->setCangWeiAllInf(cabin);
        EXPECT_EQ(row->labGMPrice->text(), entry.shown);
        EXPECT_TRUE(row->labOldPrice->isHidden());
    }

    // A member price is compared in whole yuan too: one below a fare of 1e99 is shown beside it.
    auto cabin = std::make_shared<TLFJPCangWeiMod>();
    cabin->toSelf(Json::parse(R"({"c": "Y", "zk": 85, "crj": 1e99, "adFareTulo": 3e9})"));
    row->setCangWeiAllInf(cabin);
    EXPECT_EQ(row->labGMPrice->text(), "￥3000000000");
    EXPECT_EQ(row->labOldPrice->text(), "8.5折 ￥" + hundredDigits);
    // 900.2 is below 900.9, but both cut to 900, so there is no lower price to show. The same
    // model object is filled again, so toSelf has to overwrite the earlier fares.
    cabin->toSelf(Json::parse(R"({"c": "Y", "zk": 85, "crj": 900.9, "adFareTulo": 900.2})"));
    row->setCangWeiAllInf(cabin);
    EXPECT_EQ(row->labGMPrice->text(), "￥900");
    EXPECT_TRUE(row->labOldPrice->isHidden()) << "the same whole yuan is no member price";
}
