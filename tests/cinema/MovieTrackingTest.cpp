// The cinema pages' tracking records, as the analytics kit receives them.

#include "src/cinema/core/TLMovieBCLCode.h"
#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace {

using MovieTrackingTest = TrackingTest;

// Builds the part the State rows share: the channel and six props, with anything more in further.
// The numbering has gaps, so the fifth argument is prop6 and the sixth prop27, the referrer.
AnalyticsData moviePage(const char* prop1, const char* prop2, const char* prop3, const char* prop4, const char* prop6,
    const char* prop27, AnalyticsData further = {})
{
    AnalyticsData data { { "channel", "电影票" }, { "prop1", prop1 }, { "prop2", prop2 }, { "prop3", prop3 },
        { "prop4", prop4 }, { "prop6", prop6 }, { "prop27", prop27 } };
    // None of the further entries in the table repeats a key set above, so the merge adds fields
    // and doesn't have to settle a clash.
    data.merge(further);
    return data;
}

}

TEST_F(MovieTrackingTest, EveryRecordOfTheTable)
{
    // One row: a name for failure messages, a call that sends, and the record expected from it.
    // The call is kept as a function so that it runs inside the loop, under its row's trace.
    struct Case {
        const char* name;
        std::function<void()> send;
        TableRecord record;
    };
    auto total = Decimal::fromString("105.5");
    // In the film list rows the page name is also prop2, and prop3 adds the page number, as in
    // "电影票:影片:热映影片:2". The referrer "主页" brings eVar3 and eVar38; a null referrer leaves prop27
    // empty and brings neither. The two button rows show that the button's text picks the prefix
    // of eVar39: "立即购票" gives "热映影片详情" even on a page called "P".
    const Case cases[] = {
        { "film list from home", [] { TLMovieBCLCode::movieHomeHotAndWill("热映影片", 2, Json("主页")); },
            { State, "电影票:影片:热映影片",
                moviePage("电影票:影片", "电影票:影片:热映影片", "电影票:影片:热映影片:2", "列表:电影",
                    "影片列表页:热映影片", "主页", { { "eVar3", "首页:电影票" }, { "eVar38", "首页:电影票" } }) } },
        { "film list without referrer", [] { TLMovieBCLCode::movieHomeHotAndWill("即将上映", 1, Json()); },
            { State, "电影票:影片:即将上映",
                moviePage("电影票:影片", "电影票:影片:即将上映", "电影票:影片:即将上映:1", "列表:电影",
                    "影片列表页:即将上映", "") } },
        { "film detail",
            [] { TLMovieBCLCode::movieDetailFrom("热映影片", "长安", "F1", Json("电影票:影片:热映影片")); },
            { State, "电影票:影片:热映影片:长安",
                moviePage("电影票:影片", "电影票:影片:热映影片", "电影票:影片详情页:热映影片", "详情:电影",
                    "影片详情页:热映影片", "电影票:影片:热映影片",
                    { { "&&products", ";F1;;;;eVar50=电影" }, { "eVar50", "电影" },
                        { "&&events", "prodView,event3" } }) } },
        { "want to see", [] { TLMovieBCLCode::movieDetailButtonName("想看", "电影票:影片:即将上映:长安"); },
            { Action, "电影票:影片:即将上映:长安", { { "eVar39", "电影票:即将上映影片详情:想看" } } } },
        { "buy", [] { TLMovieBCLCode::movieDetailButtonName("立即购票", "P"); },
            { Action, "P", { { "eVar39", "电影票:热映影片详情:立即购票" } } } },
        { "cinema list", [] { TLMovieBCLCode::movieYingYuanListFromName("立即购票", 1, Json("R")); },
            { State, "电影票:影院:立即购票:影院列表",
                moviePage("电影票:影片", "电影票:影院:立即购票", "电影票:影院:立即购票:影院列表:1", "列表:影院",
                    "影院列表页", "R") } },
        { "cinema detail", [] { TLMovieBCLCode::movieYingYuanDetailYingYuanName("星光影城", 1, Json("R")); },
            { State, "电影票:影院:影院详情:星光影城",
                moviePage("电影票:影院", "电影票:影院:影院详情", "电影票:影院:影院详情:1", "详情:影院", "影院详情页",
                    "R") } },
        { "seat selection", [] { TLMovieBCLCode::movieThirdXuanZuoYingYuanName("星光影城", Json("R")); },
            { State, "电影票:在线选座",
                moviePage("电影票:在线选座", "电影票:在线选座", "电影票:在线选座", "电影:在线选座流程", "在线选座页",
                    "R") } },
        { "seat order form", [] { TLMovieBCLCode::movieXuanZuoQueRenOrderFilmId("F1", Json("R")); },
            { State, "电影票:在线选座:填写订单页",
                moviePage("电影票:在线选座", "电影票:在线选座:填写订单页", "电影票:在线选座:填写订单页", "购物流程",
                    "填写订单页", "R", { { "&&events", "scCheckout" }, { "s.products", ";F1;;;;eVar50=电影" } }) } },
        { "seat order made",
            [total] {
                // Quantity and total go into the product string: 3 and 105.5 become
                // ";F1;3;105.50;;eVar50=电影", with the total written to two places. The page rows
                // without a purchase leave both slots empty but keep their semicolons.
                TLMovieBCLCode::movieZuanZuoPayQueRenOrder(Json("O1"), Json("支付宝"), "F1", Json("R"), 3, total);
            },
            { State, "电影票:在线选座:订单成功页",
                moviePage("电影票:在线选座", "电影票:在线选座:订单成功页", "电影票:在线选座:订单成功页", "购物流程",
                    "订单成功页", "R",
                    { { "&&events", "purchase" }, { "s.products", ";F1;3;105.50;;eVar50=电影" }, { "eVar5", "支付宝" },
                        { "eVar11", "O1" } }) } },
        { "seat paid", [] { TLMovieBCLCode::movieXuanZuoPaySuccess("O1", "F1", Json("R")); },
            { State, "电影票:在线选座:支付成功页",
                moviePage("电影票:在线选座", "电影票:在线选座:支付成功页", "电影票:在线选座:支付成功页", "购物流程",
                    "支付成功页", "R",
                    { { "s.products", ";F1;;;;eVar50=电影" }, { "s.events", "event12:O1" }, { "eVar11", "O1" } }) } },
        { "voucher order form", [] { TLMovieBCLCode::movieDuiHuanQuanQueRenOrder("V1", "星光影城", Json("R")); },
            { State, "电影票:兑换券:填写订单页",
                moviePage("电影票:兑换券", "电影票:兑换券:填写订单页", "电影票:兑换券:填写订单页", "购物流程",
                    "填写订单页", "R",
                    { { "&&events", "scCheckout" }, { "s.products", ";V1;;;;eVar50=电影:兑换券" } }) } },
        { "voucher order made",
            [] {
                // Null order number and pay way are sent as empty eVar11 and eVar5, so the fields
                // stay in the record. The whole amount 60 still gets two places, "60.00".
                TLMovieBCLCode::movieDuiHuanQuanPayQueRenOrder(
                    Json(), "V1", Json(), Json("R"), 2, Decimal::fromString("60"));
            },
            { State, "电影票:兑换券:订单成功页",
                moviePage("电影票:兑换券", "电影票:兑换券:订单成功页", "电影票:兑换券:订单成功页", "购物流程",
                    "订单成功页", "R",
                    { { "&&events", "purchase" }, { "s.products", ";V1;2;60.00;;eVar50=电影:兑换券" }, { "eVar5", "" },
                        { "eVar11", "" } }) } },
        { "voucher paid", [] { TLMovieBCLCode::movieDuiHuanQuanPaySuccessOrder("O2", "V1", Json("R")); },
            { State, "电影票:兑换券:支付成功页",
                moviePage("电影票:兑换券", "电影票:兑换券:支付成功页", "电影票:兑换券:支付成功页", "支付流程",
                    "支付成功页", "R",
                    { { "s.products", ";V1;;;;eVar50=电影:兑换券" }, { "s.events", "event12:O2" },
                        { "eVar11", "O2" } }) } },
    };
    for (const auto& row : cases) {
        // The rows share one assertion, so the trace is what tells which of them failed.
        SCOPED_TRACE(row.name);
        row.send();
        // The whole list is compared, so a call that sends nothing, or sends a second record,
        // fails as surely as one with a wrong field. It also means that takeRecords must not
        // return records of earlier rows.
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { row.record });
    }
}
