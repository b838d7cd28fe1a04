/*
 * Checks the records that TLQGMaiMa sends for flash sale and group buy: the product page, the
 * goods list and the fill-order page. Unlike a plain static table, its methods return a tracker
 * that keeps a pageName and can be called again. The tests therefore look at two results, the
 * tracker's current name and the list from takeRecords(). Page type 0 means flash sale and 1 group
 * buy; other numbers must still send a record, with the flow words empty.
 */
#include "src/analytics/tables/TLQGMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

// One product page call and the record it must send. The Json members let a row pass null or a
// value of the wrong type where text is expected.
struct DetailCase {
    const char* label;
    unsigned long pageType;
    Json categories;
    // "S9" makes the product 联营 and fills eVar35 and prop15. Null and "" make it 自营 and leave
    // prop15 empty, although the call passes the shop name 优品店 in every row.
    Json shopId;
    // Non-empty text ends the products as eVar41; null, "" and the number 7 add nothing.
    Json activityId;
    // Gives eVar3 and eVar38. A null opener leaves both empty, and so does a number such as 3 for
    // eVar3.
    Json opener;
    TableRecord expected;
};

// The last three arguments default to "", yet their keys are part of every record built here:
// prop15, eVar3 and eVar38 must be sent even when empty.
TableRecord detail(const std::string& name, const std::string& channel, const std::string& prop1,
    const std::string& prop2, const std::string& prop3, const std::string& prop6, const std::string& products,
    const std::string& prop15 = "", const std::string& eVar3 = "", const std::string& eVar38 = "")
{
    return { State, name,
        {
            { "prop1", prop1 },
            { "prop2", prop2 },
            { "prop3", prop3 },
            { "channel", channel },
            { "prop4", "详情页:商品" },
            { "prop6", prop6 },
            { "prop27", "抢购:商品列表:10点场" },
            { "prop16", "来源" },
            { "&&products", products },
            { "&&events", "event3,prodView" },
            { "prop15", prop15 },
            { "eVar3", eVar3 },
            { "eVar38", eVar38 },
        } };
}

}

using TLQGMaiMaTest = TrackingTest;

TEST_F(TLQGMaiMaTest, ProductPageByFlow)
{
    Json abc = Json::array({ "A", "B", "C" });
    // In the flash sale each prop holds a single category, A then B then C, while group buy joins
    // them: A, A:B, A:B:C. With one category group buy keeps the colons, so prop3 ends in "A::".
    // Page type 2 drops the categories along with the flow words.
    DetailCase cases[] = {
        { "flash sale: one category per level", 0, abc, nullptr, "秒杀", nullptr,
            detail("商品:抢购商品:红米", "抢购", "商品:抢购商品:A", "商品:抢购商品:B", "商品:抢购商品:C",
                "抢购商品详情页", ";1001;;;;eVar33=自营|eVar50=抢购|eVar41=秒杀") },
        { "group buy: the path grows", 1, abc, "S9", nullptr, { { "eVar3", "首页:楼层" }, { "eVar38", "" } },
            detail("商品:团购商品:红米", "团购", "商品:团购商品:A", "商品:团购商品:A:B", "商品:团购商品:A:B:C",
                "团购商品详情页", ";1001;;;;eVar33=联营|eVar35=S9|eVar50=团购", "店铺:优品店:S9", "首页:楼层", "") },
        { "group buy with one category", 1, Json::array({ "A" }), "", 7, { { "eVar3", 3 }, { "eVar38", "首页" } },
            detail("商品:团购商品:红米", "团购", "商品:团购商品:A", "商品:团购商品:A:", "商品:团购商品:A::",
                "团购商品详情页", ";1001;;;;eVar33=自营|eVar50=团购", "", "", "首页") },
        { "other page type", 2, abc, nullptr, nullptr, nullptr,
            detail("商品::红米", "", "", "", "", "", ";1001;;;;eVar33=自营|eVar50=") },
        { "flash sale without categories", 0, nullptr, nullptr, "", nullptr,
            detail("商品:抢购商品:红米", "抢购", "商品:抢购商品:", "商品:抢购商品:", "商品:抢购商品:", "抢购商品详情页",
                ";1001;;;;eVar33=自营|eVar50=抢购") },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.label);
        auto tracker = TLQGMaiMa::sendQGDetailBCLWithDic(row.opener, row.pageType, "红米", "抢购:商品列表:10点场",
            "1001", row.shopId, "优品店", "来源", row.activityId, row.categories);
        // The returned tracker has to carry the same page name as the record it sent.
        EXPECT_EQ(tracker->pageName, row.expected.name);
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { row.expected });
    }
}

TEST_F(TLQGMaiMaTest, GoodsListSendsTheFirstTabAsStateAndOthersAsActions)
{
    // Selected index "0" sends a state, while "2" and null send an action. The page number shows
    // up in the state alone, at the end of prop3: "抢购:商品列表:10点场:2". The action puts the index into
    // prop17 instead.
    auto tracker = TLQGMaiMa::sendQGListBCLWithChangCi("10点场", "2", "0", "主页");
    // The chained form has to return the very tracker it was called on, with pageName moved on to
    // the new list.
    EXPECT_EQ(tracker->sendQGListBCLWithChangCiPageNumSelectedIndexProp27("12点场", "1", "2", "主页"), tracker);
    EXPECT_EQ(tracker->pageName, "抢购:商品列表:12点场");
    // Null texts count as empty but their colons stay, so prop3 becomes "抢购:商品列表::".
    TLQGMaiMa::sendQGListBCLWithChangCi(nullptr, nullptr, "0", nullptr);
    TLQGMaiMa::sendQGListBCLWithChangCi("10点场", "1", nullptr, nullptr);

    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "抢购:商品列表:10点场",
                {
                    { "channel", "抢购" },
                    { "prop1", "抢购" },
                    { "prop2", "抢购:商品列表:10点场" },
                    { "prop3", "抢购:商品列表:10点场:2" },
                    { "prop4", "列表:商品" },
                    { "prop6", "抢购商品列表页" },
                    { "prop27", "主页" },
                } },
            { Action, "抢购:商品列表:12点场", { { "prop17", "抢购:抢购列表页:2" } } },
            { State, "抢购:商品列表:",
                {
                    { "channel", "抢购" },
                    { "prop1", "抢购" },
                    { "prop2", "抢购:商品列表:" },
                    { "prop3", "抢购:商品列表::" },
                    { "prop4", "列表:商品" },
                    { "prop6", "抢购商品列表页" },
                    { "prop27", "" },
                } },
            { Action, "抢购:商品列表:10点场", { { "prop17", "抢购:抢购列表页:" } } },
        }));
}

TEST_F(TLQGMaiMaTest, FillOrderOfEitherFlow)
{
    // flowName is joined as given, so an empty one leaves "购物流程:" in prop1 and "购物流程::填写订单" in
    // prop3.
    auto fillOrder = [](const char* name, const char* flowName, const char* products) {
        return TableRecord { State, name,
            {
                { "channel", "购物流程" },
                { "prop1", std::string("购物流程:") + flowName },
                { "prop2", "购物流程:填写订单" },
                { "prop3", std::string("购物流程:") + flowName + ":填写订单" },
                { "prop4", "购物流程" },
                { "prop6", "填写订单页" },
                { "prop27", "商品:团购商品:红米" },
                { "&&events", "scCheckout" },
                { "&&products", products },
            } };
    };
    // The next two calls reuse this tracker with other page types, and its pageName has to follow
    // the latest call instead of staying at the first.
    auto tracker = TLQGMaiMa::sendTianXieOrderBCLWithPageType(1, "1001", "商品:团购商品:红米");
    EXPECT_EQ(tracker->pageName, "购物流程:团购:填写订单");
    tracker->sendTianXieOrderBCLWithPageTypeSkuIdProp27(0, "1001", "商品:团购商品:红米");
    // Page type 3 belongs to neither flow and the SKU is null: the record is still sent, with a
    // lone ";" as its products.
    tracker->sendTianXieOrderBCLWithPageTypeSkuIdProp27(3, nullptr, "商品:团购商品:红米");
    EXPECT_EQ(tracker->pageName, "购物流程::填写订单");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            fillOrder("购物流程:团购:填写订单", "团购流程", ";1001"),
            fillOrder("购物流程:抢购:填写订单", "抢购流程", ";1001"),
            fillOrder("购物流程::填写订单", "", ";"),
        }));
}
