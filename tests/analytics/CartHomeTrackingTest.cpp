/*
 * Tests how the cart home tracker sorts cart rows into five product lists and sends the cart page
 * and its button actions. cartRow builds the input rows, parserMaiMa fills the lists held by the
 * tracker, and appCountSendState turns one of them into the dictionary that sendState sends. The
 * last two tests use plain TEST because they check parsed texts and compare no records.
 */
#include "src/analytics/tables/TLFSCHomeMaiMa.h"
#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/cart/TLMSCGoodsModel.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

using CartHomeTracking = TrackingTest;

// The defaults let rows that are not goods, such as separators, be made from their kind alone. The
// row is returned as an NSObject, the element type the shop rows hold.
Ref<NSObject> cartRow(unsigned long kind, const char* skuID = "", long long count = 0, const char* totalPrice = "",
    const char* isHaiWaiGoods = "N", const char* goodIsSelected = "N")
{
    auto goods = std::make_shared<TLMSCGoodsModel>();
    goods->skuID = skuID;
    goods->goodsCount = count;
    goods->totalPrice = totalPrice;
    goods->isHaiWaiGoods = isHaiWaiGoods;
    goods->goodIsSelected = goodIsSelected;
    auto row = TLFSCGoodsPlugModel::goodsPlugWithModel(goods, std::string(isHaiWaiGoods) == "Y");
    // Set after the factory has run, so that the kind asked for by the test wins over whatever the
    // factory chose.
    row->enumModelType = kind;
    return row;
}

// Pushes the texts one by one so that a single text also gives a one-element array;
// brace-initialising a Json from one value can be taken as a copy of that value instead.
Json entries(std::initializer_list<const char*> texts)
{
    Json list = Json::array();
    for (auto* text : texts)
        list.push_back(text);
    return list;
}

}

TEST_F(CartHomeTracking, ParsesGoodsRowsIntoTheFiveListsAndReplacesThemOnTheNextReply)
{
    auto trackerObject = std::make_shared<TLFSCHomeMaiMa>();
    auto& tracker = *trackerObject;
    // The lists are null until the first parse. After it, a list without matches is an empty
    // array, as the end of this test shows.
    EXPECT_TRUE(tracker.aryMaiMaSkuID4SC.is_null());
    // Covers each way a row can be sorted. Promotion and separator rows are skipped even when they
    // carry a skuID like "9", while kinds 4 and 5 both count as goods. 2002 is not selected, so it
    // reaches only aryMaiMaSkuID4SC. 3003 is selected and has isHaiWaiGoods "Y", so it goes to the
    // two HWG lists instead of the ordinary order lists.
    std::vector<TLFSCHomeMaiMa::ShopRows> cart {
        { cartRow(TLFSCGoodsPlugModel::shopPromotionRow, "9"), cartRow(4, "1001", 2, "59.9", "N", "Y"),
            cartRow(TLFSCGoodsPlugModel::separatorRow), cartRow(5, "", 2, "59.9", "N", "Y") },
        { cartRow(4, "2002", 1, "10", "Y", "N"), cartRow(4, "3003", 3, "12.5", "Y", "Y") },
    };
    tracker.parserMaiMa(cart);
    EXPECT_EQ(tracker.aryMaiMaSkuID4SC, entries({ ";1001", ";", ";2002", ";3003" }));
    EXPECT_EQ(tracker.aryMaiMaSkuID4Order, entries({ ";1001", ";" }));
    EXPECT_EQ(tracker.aryMaiMa4SYT, entries({ ";1001;2;59.90", ";;2;59.90" }));
    EXPECT_EQ(tracker.aryHWGMaiMaSkuID4Order, entries({ ";3003" }));
    EXPECT_EQ(tracker.aryHWGMaiMa4SYT, entries({ ";3003;3;12.50" }));

    // The second parse has one unselected row, so the four lists of selected goods must become
    // empty. Any entry left in them would come from the first parse.
    tracker.parserMaiMa({ { cartRow(4, "1001", 2, "59.9", "N", "N") } });
    EXPECT_EQ(tracker.aryMaiMaSkuID4SC, entries({ ";1001" }));
    for (auto* list : { &tracker.aryMaiMaSkuID4Order, &tracker.aryMaiMa4SYT, &tracker.aryHWGMaiMaSkuID4Order,
             &tracker.aryHWGMaiMa4SYT })
        EXPECT_EQ(*list, Json::array());
}

TEST_F(CartHomeTracking, CartPageRecordThroughSendStateByType)
{
    auto tracker = std::make_shared<TLFSCHomeMaiMa>();
    tracker->parserMaiMa({ { cartRow(4, "1001", 2, "59.9", "N", "Y"), cartRow(4, "2002", 1, "10", "Y", "N") } });
    auto record = TLFSCHomeMaiMa::appCountSendState(tracker->aryMaiMaSkuID4SC, { { "prop27", "主页:底部导航" } });
    // Only eVar5 is added. Types 1 and 2 must leave it out, and type 3 must send it together with
    // empty texts for the absent eVar6 and eVar11.
    record["eVar5"] = "在线支付";
    // Type 4 and the null record below add nothing, so five calls leave three records.
    for (int type : { 1, 2, 3, 4 })
        tracker->sendState(record, type);
    tracker->sendState(Json(), 1);

    AnalyticsData page { { "channel", "购物流程" }, { "prop1", "购物流程:普通流程" }, { "prop2", "购物流程:购物车页" },
        { "prop3", "购物流程:普通流程:购物车页" }, { "prop4", "购物车流程" }, { "prop6", "购物车页" },
        { "prop27", "主页:底部导航" } };
    auto withEvents = page;
    withEvents.insert({ { "&&events", "scView" }, { "&&products", ";1001,;2002" } });
    auto withPayment = withEvents;
    withPayment.insert({ { "eVar5", "在线支付" }, { "eVar6", "" }, { "eVar11", "" } });
    std::vector<TableRecord> expected {
        { State, "购物流程:普通:购物车页", withEvents },
        { State, "购物流程:普通:购物车页", page },
        { State, "购物流程:普通:购物车页", withPayment },
    };
    EXPECT_EQ(takeRecords(), expected);
}

TEST_F(CartHomeTracking, CartActions)
{
    TLFSCHomeMaiMa::sendMaiMaForYanBao("购买延保");
    // A title other than 购买延保 still sends an action, but with an empty name and value.
    TLFSCHomeMaiMa::sendMaiMaForYanBao("其他");
    TLFSCHomeMaiMa::sendMaiMaFor2LingQuan();
    TLFSCHomeMaiMa::sendMaiMaForGuessLikeGoToGoodsDetail();
    TLFSCHomeMaiMa::sendMaiMaForXiuGaiYouHui(Json());
    // The item number gets a leading semicolon, so "1001" becomes ";1001", and the delete call
    // without one sends a bare ";".
    TLFSCHomeMaiMa::sendMaimaDataCollectionHandle({ { "maima", "1001" } });
    TLFSCHomeMaiMa::sendMaimaDeleteGoodsHandle(Json::object());
    // The number 3 is sent as the text "3". Of the two following calls, which hold no entry to
    // read, just one leaves a record, with an empty eVar12.
    TLFSCHomeMaiMa::sendMaimaDataModifyHandle({ { "cartModifyList", Json::array({ { { "number", 3 } } }) } });
    TLFSCHomeMaiMa::sendMaimaDataModifyHandle({ { "cartModifyList", Json::array() } });
    TLFSCHomeMaiMa::sendMaimaDataModifyHandle({ { "cartModifyList", "not a list" } });
    auto tracker = std::make_shared<TLFSCHomeMaiMa>();
    tracker->sendAction("eVar39", { { "eVar39", "送礼物订单:直接送" } });
    // An empty dictionary sends no action, and neither does sendEvents with two nulls. TLSC_MaiMa
    // differs there, as it sends an empty action for the same arguments.
    tracker->sendAction("eVar39", Json::object());
    tracker->sendEvents(Json(), Json());

    std::vector<TableRecord> expected {
        { Action, "购物车页面:购买延保", { { "eVar39", "购物车页面:购买延保" } } },
        { Action, "", { { "eVar39", "" } } },
        { Action, "购物车页面:领券", { { "eVar39", "购物车页面:领券" } } },
        { Action, "购物车页面:猜你喜欢", { { "eVar54", "购物车页面:猜你喜欢" } } },
        { Action, "购物车页面:修改优惠", { { "eVar39", "购物车页面:" } } },
        { Action, "event25", { { "&&events", "event25" }, { "&&products", ";1001" } } },
        { Action, "scRemove", { { "&&events", "scRemove" }, { "&&products", ";" } } },
        { Action, "event11", { { "&&events", "event11" }, { "eVar12", "3" } } },
        { Action, "event11", { { "&&events", "event11" }, { "eVar12", "" } } },
        { Action, "eVar39", { { "eVar39", "送礼物订单:直接送" } } },
    };
    EXPECT_EQ(takeRecords(), expected);
}

TEST(TLFSCHomeMaiMa, ParsesFillOrderAndRawCartReplyEntries)
{
    auto trackerObject = std::make_shared<TLFSCHomeMaiMa>();
    auto& tracker = *trackerObject;
    // No goodIsSelected is needed here. An empty object still yields an entry, with count 0 and
    // price 0.00, so the result keeps one entry for each input element.
    EXPECT_EQ(tracker.parserMaiMaDataTXDD(
                  Json::array({ { { "skuID", "1" }, { "goodsCount", "2" }, { "totalPrice", 12.5 } }, Json::object() })),
        entries({ ";1;2;12.50", ";;0;0.00" }));
    // The raw reply holds its goods two levels down, under normalCartGroups and then itemList, and
    // both parsers must walk that path.
    Json reply = Json::array({ { { "normalCartGroups",
        Json::array({ { { "itemList",
            Json::array({ { { "skuID", "7" }, { "goodsCount", 1 }, { "totalPrice", "3" } } }) } } }) } } });
    EXPECT_EQ(tracker.parserMaiMaData(reply), entries({ ";7;1;3.00" }));
    EXPECT_EQ(tracker.parserMaiMaDataSkuID(reply), entries({ ";7" }));
}

TEST(TLFSCHomeMaiMa, TracksEachPriceAsItsExactTwoPlaceText)
{
    // Prices already in two-place form are taken as they are; every other form is read exactly: each must come out
    // as the decimal reading would write it.
    const std::vector<std::pair<const char*, const char*>> prices { { "118.00", "118.00" }, { "0.50", "0.50" },
        { "0.00", "0.00" }, { "007.10", "7.10" }, { "00.10", "0.10" }, { "12.3", "12.30" }, { "1.005", "1.01" },
        { "59", "59.00" }, { ".50", "0.50" }, { "-3.00", "-3.00" }, { "1e2", "100.00" }, { "", "0.00" },
        { "abc", "0.00" }, { "12.3a", "0.00" } };
    auto trackerObject = std::make_shared<TLFSCHomeMaiMa>();
    for (auto& [price, expected] : prices) {
        SCOPED_TRACE(price);
        // One tracker serves all prices, which works because each parse replaces the lists. The
        // row is selected and not HaiWai, so its entry lands in aryMaiMa4SYT.
        trackerObject->parserMaiMa({ { cartRow(4, "1", 1, price, "N", "Y") } });
        EXPECT_EQ(trackerObject->aryMaiMa4SYT, entries({ (std::string(";1;1;") + expected).c_str() }));
    }
}
