// The showtime and voucher requests and their reply models.

#include "src/cinema/api/TLPaiQiListmodel.h"
#include "src/cinema/api/TLPaiqiListRequest.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

template <class Model> Ref<Model> reply(const Json& payload, const char* timeSpan = "2026-12-18 10:00:00")
{
    auto model = std::make_shared<Model>();
    Json value { { "isSuccess", "Y" }, { "data", payload.dump() } };
    if (timeSpan)
        value["timeSpan"] = timeSpan;
    model->initWithJSON(value);
    return model;
}

Json showtime(const char* id, const char* saleEnd)
{
    return { { "foretellID", id }, { "foretellSaleEndDate", saleEnd }, { "foretellPrice", "35.5" },
        { "foretellMallPrice", 40 }, { "foretellDimensional", Json::array({ "3D" }) } };
}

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
    EXPECT_FALSE(untimed->itemArray[0]->foretellList[0]->isShow);

    EXPECT_TRUE(reply<TLPaiQiListmodel>(Json::array())->itemArray.empty());
}

TEST(TLPaiQiListmodel, PromotionFlagsReadAsBooleans)
{
    std::pair<Json, bool> cases[]
        = { { "1", true }, { "true", true }, { "YES", true }, { "0", false }, { "no", false }, { nullptr, false } };
    for (auto& [flag, expected] : cases) {
        Json entry = showtime("a", "2026-12-18 10:00:00");
        if (!flag.is_null())
            entry["isPromotion"] = flag;
        auto model
            = reply<TLPaiQiListmodel>({ { "list", Json::array({ { { "foretellList", Json::array({ entry }) } } }) } });
        EXPECT_EQ(model->itemArray[0]->foretellList[0]->hasActive, expected) << flag.dump();
        auto vouchers = reply<TLYingPiaoListModel>({ { "list", Json::array({ entry }) } });
        EXPECT_EQ(vouchers->itemArray[0]->hasActive, expected) << flag.dump();
    }
}

TEST(TLYingPiaoListModel, VouchersKeepTheirOrderAndPageByTheCount)
{
    auto rows = [](int count) {
        Json list = Json::array();
        for (int index = 0; index < count; ++index)
            list.push_back({ { "ticketID", std::to_string(index) }, { "ticketMarketPrice", "50" },
                { "ticketPrice", 30 - index }, { "ticketEnableDay", "90" } });
        return list;
    };
    auto page = [](long long recordCount) {
        return Json { { "pageIndex", 1 }, { "pageSize", 10 }, { "recordCount", recordCount } };
    };
    EXPECT_FALSE((reply<TLYingPiaoListModel>({ { "list", rows(10) }, { "page", page(10) } })->hasMore));
    EXPECT_TRUE((reply<TLYingPiaoListModel>({ { "list", rows(10) }, { "page", page(11) } })->hasMore));
    auto unpaged = reply<TLYingPiaoListModel>({ { "list", rows(3) } });
    EXPECT_TRUE(unpaged->hasMore);
    ASSERT_EQ(unpaged->itemArray.size(), 3u);
    EXPECT_EQ(unpaged->itemArray[1]->ticketPrice, 29);
    EXPECT_EQ(unpaged->itemArray[0]->ticketMarkerPrice, 50);
    EXPECT_EQ(unpaged->itemArray[0]->ticketEnableDay, 90);
    EXPECT_EQ(unpaged->itemArray[0]->ticketName, " ");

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
    EXPECT_EQ(sent["filmID"], "");
    EXPECT_EQ(sent["pageIndex"], 1);

    auto vouchers = std::make_shared<TLYingPiaoListRequest>();
    vouchers->pageIndex = 3000000000LL;
    vouchers->cinemaID = "C1";
    vouchers->filmID = "F1";
    auto voucherSent = vouchers->getDicParam();
    EXPECT_EQ(voucherSent["method"], "ticket_getList");
    EXPECT_EQ(voucherSent["pageIndex"], 3000000000LL);
    EXPECT_EQ(voucherSent["filmID"], "F1");
}
