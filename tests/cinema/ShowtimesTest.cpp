// The showtime and voucher requests and their reply models, the voucher row and the date strip.

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"
#include "src/cinema/cinemas/TLDateScllorVIew.h"
#include "src/cinema/cinemas/TLYingYuanCouponCell.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// Makes any of the reply models from a payload. `timeSpan` is the reply's own time, against which
// sale ends are judged; passing null leaves the key out altogether, which is different from
// sending an empty time.
template <class Model> Ref<Model> reply(const Json& payload, const char* timeSpan = "2026-12-18 10:00:00")
{
    auto model = std::make_shared<Model>();
    Json value { { "isSuccess", "Y" }, { "data", payload.dump() } };
    if (timeSpan)
        value["timeSpan"] = timeSpan;
    model->initWithJSON(value);
    return model;
}

// One price is text and the other a number, so both forms are read. The name is left out, which
// lets a test see the single space that stands for a missing text.
Json showtime(const char* id, const char* saleEnd)
{
    return { { "foretellID", id }, { "foretellSaleEndDate", saleEnd }, { "foretellPrice", "35.5" },
        { "foretellMallPrice", 40 }, { "foretellDimensional", Json::array({ "3D" }) } };
}

// Two days. The first has three showtimes whose sale ends are equal to the default reply time, one
// second before it, and unreadable. The second has no showtime list at all.
Json showDays()
{
    return { { "list",
        Json::array({ { { "showDate", "2026-12-18" }, { "showDateName", "今天" },
                          { "foretellList",
                              Json::array({ showtime("a", "2026-12-18 10:00:00"), showtime("b", "2026-12-18 09:59:59"),
                                  showtime("c", "soon") }) } },
            { { "showDate", "2026-12-19" }, { "showDateName", "明天" } } }) } };
}

}

TEST(TLPaiQiListmodel, ShowtimesAreOnSaleUntilTheRepliesTimeAndGroupedByDate)
{
    auto model = reply<TLPaiQiListmodel>(showDays());
    ASSERT_EQ(model->itemArray.size(), 2u);
    EXPECT_EQ(model->itemArray[1]->showDateName, "明天");
    // A day without a list is still kept as a day, with no showtimes, so the dates and the groups
    // stay in step.
    EXPECT_TRUE(model->itemArray[1]->foretellList.empty());
    auto& today = model->itemArray[0]->foretellList;
    ASSERT_EQ(today.size(), 3u);
    // The equal second is on sale; one second earlier and an unreadable end are not.
    EXPECT_TRUE(today[0]->isShow);
    EXPECT_FALSE(today[1]->isShow);
    EXPECT_FALSE(today[2]->isShow);
    EXPECT_EQ(today[0]->foretellPrice, 35.5);
    EXPECT_EQ(today[0]->foretellMallPrice, 40);
    EXPECT_EQ(today[0]->foretellName, " ");
    EXPECT_EQ(today[0]->foretellDimensional, Json::array({ "3D" }));

    // Without the reply's time nothing is on sale.
    auto untimed = reply<TLPaiQiListmodel>(showDays(), nullptr);
    // This is showtime "a", which was on sale above with the same end; only the reply's time is
    // gone.
    EXPECT_FALSE(untimed->itemArray[0]->foretellList[0]->isShow);

    // A list where an object is expected gives no days instead of an error.
    EXPECT_TRUE(reply<TLPaiQiListmodel>(Json::array())->itemArray.empty());
}

TEST(TLPaiQiListmodel, PromotionFlagsReadAsBooleans)
{
    // The flags are text in several spellings, and upper or lower case makes no difference to
    // "YES" or "no". The null row stands for a reply without the key.
    std::pair<Json, bool> cases[]
        = { { "1", true }, { "true", true }, { "YES", true }, { "0", false }, { "no", false }, { nullptr, false } };
    for (auto& [flag, expected] : cases) {
        Json entry = showtime("a", "2026-12-18 10:00:00");
        if (!flag.is_null())
            entry["isPromotion"] = flag;
        auto model
            = reply<TLPaiQiListmodel>({ { "list", Json::array({ { { "foretellList", Json::array({ entry }) } } }) } });
        EXPECT_EQ(model->itemArray[0]->foretellList[0]->hasActive, expected) << flag.dump();
        // The same entry is given to the voucher model, so the two models can't drift apart in how
        // they read the flag.
        auto vouchers = reply<TLYingPiaoListModel>({ { "list", Json::array({ entry }) } });
        EXPECT_EQ(vouchers->itemArray[0]->hasActive, expected) << flag.dump();
    }
}

TEST(TLYingPiaoListModel, VouchersKeepTheirOrderAndPageByTheCount)
{
    // Prices fall as the index rises, 30, 29, 28 and so on. Sorting the vouchers by price would
    // turn the list round and fail the check on row 1, which expects 29.
    auto rows = [](int count) {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back({ { "ticketID", std::to_string(index) }, { "ticketMarketPrice", "50" },
                { "ticketPrice", 30 - index }, { "ticketEnableDay", "90" } });
        return list;
    };
    // The page is the first one with ten rows to a page; only the total varies.
    auto page = [](long long recordCount) {
        return Json { { "pageIndex", 1 }, { "pageSize", 10 }, { "recordCount", recordCount } };
    };
    // Ten rows on page one cover a total of 10, so nothing is left. With a total of 11 one voucher
    // remains, and there is another page.
    EXPECT_FALSE((reply<TLYingPiaoListModel>({ { "list", rows(10) }, { "page", page(10) } })->hasMore));
    EXPECT_TRUE((reply<TLYingPiaoListModel>({ { "list", rows(10) }, { "page", page(11) } })->hasMore));
    auto unpaged = reply<TLYingPiaoListModel>({ { "list", rows(3) } });
    // Rows that come without page details are taken to have more after them, even when there are
    // just three. Code that loads further pages must expect this and cope with an empty next page.
    EXPECT_TRUE(unpaged->hasMore);
    ASSERT_EQ(unpaged->itemArray.size(), 3u);
    EXPECT_EQ(unpaged->itemArray[1]->ticketPrice, 29);
    // The key in the reply is "ticketMarketPrice", while the field is spelled `ticketMarkerPrice`.
    EXPECT_EQ(unpaged->itemArray[0]->ticketMarkerPrice, 50);
    EXPECT_EQ(unpaged->itemArray[0]->ticketEnableDay, 90);
    EXPECT_EQ(unpaged->itemArray[0]->ticketName, " ");

    // The payload is dumped as the text "null". With no list and no page there is nothing more to
    // load, in contrast to the unpaged list above.
    auto missing = reply<TLYingPiaoListModel>(nullptr);
    EXPECT_TRUE(missing->itemArray.empty());
    EXPECT_FALSE(missing->hasMore);
}

TEST(TLPaiqiListRequest, BothQueriesSendTheCinemaAndAnUnsetFilmAsEmpty)
{
    auto showtimes = std::make_shared<TLPaiqiListRequest>();
    showtimes->pageIndex = 1;
    showtimes->pageSize = 10;
    showtimes->cinemaID = "C1";
    auto sent = showtimes->getDicParam();
    EXPECT_EQ(sent["method"], "foretell_getList");
    EXPECT_EQ(sent["cinemaID"], "C1");
    // The film was never set, and its key is still sent, with an empty string.
    EXPECT_EQ(sent["filmID"], "");
    EXPECT_EQ(sent["pageIndex"], 1);

    auto vouchers = std::make_shared<TLYingPiaoListRequest>();
    // This is above 2147483647, the largest 32-bit signed number, so a page index narrowed
    // anywhere on its way to the parameters would fail the check.
    vouchers->pageIndex = 3000000000LL;
    vouchers->cinemaID = "C1";
    vouchers->filmID = "F1";
    auto voucherSent = vouchers->getDicParam();
    EXPECT_EQ(voucherSent["method"], "ticket_getList");
    EXPECT_EQ(voucherSent["pageIndex"], 3000000000LL);
    EXPECT_EQ(voucherSent["filmID"], "F1");
}

namespace {

struct VoucherBuyer : TLYingYuanCouponCellDelegate {
    int taps { 0 };
    void buyCouponClick() override { ++taps; }
};

// Says that it takes date reports and keeps them in order, repeats included, so a test can check
// both how many reports came and which.
struct DateListener : TLDateScllorVIewDelegate {
    std::vector<std::int32_t> indexes;
    bool respondsToPaiqiDateIndex() const override { return true; }
    void paiqiDateIndex(std::int32_t index) override { indexes.push_back(index); }
};

// A screen that takes the chosen date by selector, as the cinema page does.
class DateScreen : public UIViewController {
    TULO_OBJECT(DateScreen, UIViewController)
public:
    std::vector<std::int32_t> indexes;
};

}

// The handler is registered under the selector's name, so the strip can reach this screen without
// knowing its class. A call without arguments, or with one that isn't JSON, is ignored and leaves
// no entry.
TULO_REGISTER_CLASS(
    DateScreen, TULO_METHOD("paiqiDateIndex:", [](DateScreen& screen, const Values& arguments) -> Value {
        if (!arguments.empty() && arguments[0].json())
            screen.indexes.push_back(arguments[0].json()->get<std::int32_t>());
        return {};
    }))

TEST(TLYingYuanCouponCell, TheFirstVouchersPriceOrNoneWithoutTheButton)
{
    // Expected positions are worked out from the screen's width, so they don't depend on one
    // screen size.
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto cell = std::make_shared<TLYingYuanCouponCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "coupon");
    auto buyer = std::make_shared<VoucherBuyer>();
    cell->delegate = buyer;

    // The first price, 30, is neither the lowest nor the highest. A cell that looked for the
    // cheapest voucher would show 25 and fail.
    auto vouchers = reply<TLYingPiaoListModel>({ { "list",
        Json::array({ { { "ticketPrice", "30" } }, { { "ticketPrice", "25" } }, { { "ticketPrice", "40" } } }) } });
    cell->setcontent(vouchers->itemArray);
    EXPECT_EQ(cell->priceLabel->text(), "￥30.00起");
    EXPECT_FALSE(cell->buyCouponBtn->isHidden());
    EXPECT_EQ(cell->priceLabel->frame().origin.x, width - 155);
    cell->buyCouponBtn->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(buyer->taps, 1);

    // An empty list must undo everything the vouchers set: the button is both hidden and disabled,
    // and the label moves right until it ends 15 points from the edge.
    cell->setcontent({});
    EXPECT_EQ(cell->priceLabel->text(), "暂无兑换券");
    EXPECT_TRUE(cell->buyCouponBtn->isHidden());
    EXPECT_FALSE(cell->buyCouponBtn->isEnabled());
    EXPECT_DOUBLE_EQ(CGRectGetMaxX(cell->priceLabel->frame()), width - 15);

    // The same cell is filled again, as a table does when it reuses one, so both flags of the
    // button have to be restored.
    cell->setcontent(vouchers->itemArray);
    EXPECT_FALSE(cell->buyCouponBtn->isHidden());
    EXPECT_TRUE(cell->buyCouponBtn->isEnabled());
}

TEST(TLDateScllorVIew, TheFirstDateGoesToTheScreenAndTapsReportAndScroll)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    auto strip = std::make_shared<TLDateScllorVIew>();
    strip->initWithFrame(CGRectMake(0, 0, width, 45));
    auto listener = std::make_shared<DateListener>();
    strip->delegate = listener;

    // With no dates the strip hides itself; the next list that has some must show it again.
    strip->setTitleArrayContent({});
    EXPECT_TRUE(strip->isHidden());

    // Without a screen that answers, a new list tells nobody; taps go to the delegate.
    std::vector<std::string> titles(8, "12月18日 周五");
    // One title is shorter than the rest, and eight of them make the row wider than the strip,
    // which the scrolling checks below need.
    titles[0] = "今天";
    strip->setTitleArrayContent(titles);
    EXPECT_FALSE(strip->isHidden());
    ASSERT_EQ(strip->buttonArray.size(), 8u);
    // The chosen date is the one whose button is disabled, so it can't be tapped twice. A new list
    // starts with the first date chosen.
    EXPECT_FALSE(strip->buttonArray[0]->isEnabled());
    EXPECT_TRUE(strip->buttonArray[1]->isEnabled());
    // The buttons stand edge to edge, the red line is as wide as the chosen button, and the
    // content ends where the last button does.
    EXPECT_EQ(strip->buttonArray[1]->frame().origin.x, CGRectGetMaxX(strip->buttonArray[0]->frame()));
    EXPECT_EQ(strip->redLineImageVIew->frame().size.width, strip->buttonArray[0]->frame().size.width);
    EXPECT_EQ(strip->mainScllorView->contentSize().width, CGRectGetMaxX(strip->buttonArray[7]->frame()));
    EXPECT_TRUE(listener->indexes.empty());

    // A tap reports its index once and moves the disabled state from the old button to the new
    // one.
    strip->buttonArray[1]->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(listener->indexes, std::vector<std::int32_t> { 1 });
    EXPECT_FALSE(strip->buttonArray[1]->isEnabled());
    EXPECT_TRUE(strip->buttonArray[0]->isEnabled());
    // The second date lies too near the start to be brought to the middle, so the offset stays at
    // 0 and doesn't go negative.
    EXPECT_EQ(strip->mainScllorView->contentOffset().x, 0);

    // The last date comes as near the middle as the strip's end lets it: no empty space after it, no date cut at
    // the other edge.
    strip->setScllorIndex(7);
    // The largest offset is the content's width less the visible width.
    EXPECT_DOUBLE_EQ(strip->mainScllorView->contentOffset().x,
        strip->mainScllorView->contentSize().width - strip->mainScllorView->bounds().size.width);
    // Choosing the same date again in code reports it again. With eight dates the valid indexes
    // are 0 to 7, so 8 and -1 are dropped without a report.
    strip->setScllorIndex(7);
    strip->setScllorIndex(8);
    strip->setScllorIndex(-1);
    // 1 came from the tap and the two 7s from the calls. The extra brackets keep the commas of the
    // list from splitting the macro's arguments.
    EXPECT_EQ(listener->indexes, (std::vector<std::int32_t> { 1, 7, 7 }));

    // A screen that answers takes every report, the first date of a new list included.
    auto screen = std::make_shared<DateScreen>();
    // The strip has to be inside the screen's view before the titles are set, because setting them
    // reports the first date at once.
    screen->view()->addSubview(strip);
    strip->setTitleArrayContent({ "今天", "明天", "后天" });
    strip->setScllorIndex(2);
    // 0 comes from the new list and 2 from the call. The delegate is still attached but hears
    // nothing more, so no date is reported twice.
    EXPECT_EQ(screen->indexes, (std::vector<std::int32_t> { 0, 2 }));
    EXPECT_EQ(listener->indexes, (std::vector<std::int32_t> { 1, 7, 7 }));
}
