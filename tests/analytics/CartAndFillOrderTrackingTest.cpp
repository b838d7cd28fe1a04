/*
 * Checks that three order-flow trackers turn screen dictionaries, shop lists and type numbers into
 * the expected state and action records. Each fixture is an alias of TrackingTest, so tests call a
 * tracker and then compare what takeRecords returns with hand-written TableRecord values. Taking
 * the records also clears them, so a later check in the same test sees just the calls made since
 * the previous one. Product texts take a longer path: shops() is parsed into entries, the entries
 * are joined into a cart dictionary, and that dictionary is sent as a state.
 */
#include "src/analytics/tables/TLFTQFillOrderBCL.h"
#include "src/analytics/tables/TLFillOrderSecPageMaiMa.h"
#include "src/analytics/tables/TLSC_MaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Value.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

namespace {

// A page dictionary as a screen assembles it, with every key any type reads.
Json pageDictionary()
{
    // pageName is expected as the name of a record and not among its data. The key "unused"
    // appears in no expected record, which proves that the tracker picks known keys instead of
    // forwarding the whole dictionary.
    return {
        { "pageName", "购物流程:普通:填写订单" },
        { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:填写订单" },
        { "prop3", "购物流程:普通流程:填写订单" },
        { "prop4", "购物流程" },
        { "prop6", "填写订单页" },
        { "prop27", "购物车页" },
        { "events", "scCheckout" },
        { "products", ";1001;1;15.00" },
        { "eVar5", "在线支付" },
        { "eVar6", "途洛快递" },
        { "eVar11", "O1" },
        { "unused", "x" },
    };
}

// The seven keys that types 1, 2 and 3 have in common. Type 2 sends exactly these, and the other
// expectations are built by adding to a copy.
AnalyticsData pageKeys()
{
    return {
        { "channel", "购物流程" },
        { "prop1", "购物流程:普通流程" },
        { "prop2", "购物流程:填写订单" },
        { "prop3", "购物流程:普通流程:填写订单" },
        { "prop4", "购物流程" },
        { "prop6", "填写订单页" },
        { "prop27", "购物车页" },
    };
}

// Mixes the input forms the parsers must accept: counts and prices as numbers or as text, goods
// without a skuID, unselected goods and a shop without a goods list. The price 0.125 lies exactly
// halfway between two cents, so it also pins the rounding.
Json shops()
{
    return Json::array({
        { { "shopGoodsList",
            Json::array({
                { { "skuID", "1001" }, { "goodsCount", 2 }, { "totalPrice", "15" }, { "goodIsSelected", "Y" } },
                { { "skuID", "1002" }, { "goodsCount", 1 }, { "totalPrice", 3.5 }, { "goodIsSelected", "N" } },
                { { "goodsCount", "2" }, { "totalPrice", 15 }, { "goodIsSelected", "Y" } },
            }) } },
        { { "shopName", "没有商品的店" } },
        { { "shopGoodsList",
            Json::array({ { { "skuID", "2001" }, { "goodsCount", 1 }, { "totalPrice", 0.125 },
                { "goodIsSelected", "Y" } } }) } },
    });
}

}

using TLSC_MaiMaTest = TrackingTest;

TEST_F(TLSC_MaiMaTest, SendsThePageKeysOfItsType)
{
    auto tracker = std::make_shared<TLSC_MaiMa>();
    tracker->sendState(pageDictionary(), 2);
    tracker->sendState(pageDictionary(), 1);
    tracker->sendState(pageDictionary(), 3);
    // One key is removed and the other set to null, because both must still be sent as empty texts
    // under "&&events" and "&&products" rather than left out.
    auto withoutProducts = pageDictionary();
    withoutProducts.erase("products");
    withoutProducts["events"] = nullptr;
    tracker->sendState(withoutProducts, 1);

    auto typeOne = pageKeys();
    typeOne["&&events"] = "scCheckout";
    typeOne["&&products"] = ";1001;1;15.00";
    // Type 3 is type 1 plus three eVar keys, so it is copied only after the two "&&" keys have
    // been added.
    auto typeThree = typeOne;
    typeThree["eVar5"] = "在线支付";
    typeThree["eVar6"] = "途洛快递";
    typeThree["eVar11"] = "O1";
    auto typeOneEmpty = pageKeys();
    typeOneEmpty["&&events"] = "";
    typeOneEmpty["&&products"] = "";
    const char* name = "购物流程:普通:填写订单";
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> { { State, name, pageKeys() }, { State, name, typeOne }, { State, name, typeThree },
            { State, name, typeOneEmpty } }));

    // Types outside 1 to 3 and a null dictionary must send nothing. The empty result means
    // something only because the records of the earlier calls were already taken above.
    for (int type : { 0, 4, -1 })
        tracker->sendState(pageDictionary(), type);
    tracker->sendState(nullptr, 1);
    EXPECT_TRUE(takeRecords().empty());
}

TEST_F(TLSC_MaiMaTest, BuildsProductStringsOfSelectedGoodsAndTheCartDictionary)
{
    auto tracker = std::make_shared<TLSC_MaiMa>();
    // Goods 1002 is dropped because goodIsSelected is "N", and the shop without goods adds
    // nothing. The total is written as given, not multiplied by the count: 2 pieces at "15" give
    // ";1001;2;15.00". A missing skuID leaves its place empty, hence ";;2;15.00", and 0.125 comes
    // out as 0.12.
    EXPECT_EQ(tracker->parserMaiMaData(shops()), Json::array({ ";1001;2;15.00", ";;2;15.00", ";2001;1;0.12" }));
    EXPECT_EQ(tracker->parserMaiMaDataSkuID(shops()), Json::array({ ";1001", ";", ";2001" }));
    EXPECT_EQ(tracker->parserMaiMaData(nullptr), Json::array());

    // The entries are joined with commas, and the bare ";" of the goods without a skuID keeps its
    // place, giving ";1001,;,;2001".
    auto cart = TLSC_MaiMa::appCountSendState(tracker->parserMaiMaDataSkuID(shops()), { { "prop27", "主页" } });
    EXPECT_EQ(cart,
        (Json {
            { "pageName", "购物流程:普通:购物车页" },
            { "channel", "购物流程" },
            { "prop1", "购物流程:普通流程" },
            { "prop2", "购物流程:购物车页" },
            { "prop3", "购物流程:普通流程:购物车页" },
            { "prop4", "购物车流程" },
            { "prop6", "购物车页" },
            { "prop27", "主页" },
            { "events", "scView" },
            { "products", ";1001,;,;2001" },
        }));
    // Null entries and a null source dictionary still produce a usable dictionary, with empty
    // texts in place of nulls.
    auto empty = TLSC_MaiMa::appCountSendState(nullptr, nullptr);
    EXPECT_EQ(empty["prop27"], "");
    EXPECT_EQ(empty["products"], "");

    // The cart dictionary goes out with its events and products renamed to the "&&" keys.
    // sendEvents names its action after the events text, so two null arguments still produce a
    // record, with an empty name and two empty values.
    tracker->sendState(cart, 1);
    tracker->sendEvents(nullptr, { { "events", "scRemove" }, { "products", ";1001" } });
    tracker->sendEvents(nullptr, nullptr);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "购物流程:普通:购物车页",
                {
                    { "channel", "购物流程" },
                    { "prop1", "购物流程:普通流程" },
                    { "prop2", "购物流程:购物车页" },
                    { "prop3", "购物流程:普通流程:购物车页" },
                    { "prop4", "购物车流程" },
                    { "prop6", "购物车页" },
                    { "prop27", "主页" },
                    { "&&events", "scView" },
                    { "&&products", ";1001,;,;2001" },
                } },
            { Action, "scRemove", { { "&&events", "scRemove" }, { "&&products", ";1001" } } },
            { Action, "", { { "&&events", "" }, { "&&products", "" } } },
        }));
}

TEST_F(TLSC_MaiMaTest, CartStateFromAGlobalQueueArrivesOnceAndWhole)
{
    // sender is a plain variable shared by two threads. It is written before isSent is set and
    // read only after the waiting thread has seen isSent as true, and that order makes the read
    // valid.
    std::atomic<bool> isSent { false };
    std::thread::id sender;
    DispatchQueue::global()->async([&isSent, &sender] {
        auto tracker = std::make_shared<TLSC_MaiMa>();
        tracker->sendState(
            TLSC_MaiMa::appCountSendState(tracker->parserMaiMaData(shops()), { { "prop27", "主页" } }), 1);
        sender = std::this_thread::get_id();
        isSent = true;
    });
    ASSERT_TRUE(TestSupport::runUntil([&isSent] { return isSent.load(); }));

    // Looks at the raw calls to learn which thread made them: the kit must be called on the
    // queue's own thread, not handed over to the test's thread. The size assertion comes first
    // because calls[0] needs an element.
    auto calls = RecordingAnalyticsKit::shared().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, sender);
    EXPECT_NE(calls[0].thread, std::this_thread::get_id());
    auto records = tableRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "购物流程:普通:购物车页");
    // Nine entries are the seven page keys plus "&&events" and "&&products"; pageName became the
    // record's name.
    EXPECT_EQ(records[0].data.size(), 9u);
    EXPECT_EQ(records[0].data["&&products"], ";1001;2;15.00,;;2;15.00,;2001;1;0.12");
}

using TLFillOrderSecPageMaiMaTest = TrackingTest;

TEST_F(TLFillOrderSecPageMaiMaTest, NamesSecondLevelPagesByFlowAndPageType)
{
    // Flow 0 reads 抢购 and flow 1 reads 团购, while flow 2 has no word and leaves "::" in the name.
    // Page types 6 and 7 lie one level deeper than type 3, so prop2 stops at 收货人信息 while prop3
    // carries the full path. Page type 9 has no word either, so its texts end in a colon.
    struct Case {
        unsigned long flowType;
        unsigned long pageType;
        const char* name;
        const char* prop1;
        const char* prop2;
        const char* prop3;
    } cases[] = {
        { 1, 7, "购物流程:团购:填写订单:收货人信息:新增地址", "购物流程:团购流程", "购物流程:填写订单:收货人信息",
            "购物流程:团购流程:填写订单:收货人信息:新增地址" },
        { 0, 6, "购物流程:抢购:填写订单:收货人信息:编辑地址", "购物流程:抢购流程", "购物流程:填写订单:收货人信息",
            "购物流程:抢购流程:填写订单:收货人信息:编辑地址" },
        { 0, 3, "购物流程:抢购:填写订单:支付方式", "购物流程:抢购流程", "购物流程:填写订单:支付方式",
            "购物流程:抢购流程:填写订单:支付方式" },
        { 2, 1, "购物流程::填写订单:配送方式", "购物流程:", "购物流程:填写订单:配送方式",
            "购物流程::填写订单:配送方式" },
        { 1, 9, "购物流程:团购:填写订单:", "购物流程:团购流程", "购物流程:填写订单:", "购物流程:团购流程:填写订单:" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The static form sends the state and also returns the tracker that sent it, which keeps
        // the page name for later reading.
        auto tracker = TLFillOrderSecPageMaiMa::sendFillOrderBCLWithPageType(row.flowType, row.pageType, "填写订单");
        EXPECT_EQ(tracker->pageName, row.name);
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, row.name,
                {
                    { "channel", "购物流程" },
                    { "prop1", row.prop1 },
                    { "prop2", row.prop2 },
                    { "prop3", row.prop3 },
                    { "prop4", "购物流程" },
                    { "prop6", "填写订单页" },
                    { "prop27", "填写订单" },
                } } }));
    }

    // The instance form returns the same tracker and takes a null prop27, which is sent as an
    // empty text. Using at(0) makes a missing record fail with an exception instead of reading
    // past the end.
    auto tracker = std::make_shared<TLFillOrderSecPageMaiMa>();
    EXPECT_EQ(tracker->sendFillOrderBCLWithPageTypeSecondPageTypeProp27(0, 8, nullptr), tracker);
    EXPECT_EQ(tracker->valueForKey("pageName").jsonOr(nullptr), "购物流程:抢购:填写订单:选择红券");
    EXPECT_EQ(takeRecords().at(0).data.at("prop27"), "");
}

TEST_F(TLFillOrderSecPageMaiMaTest, PointsExchangeActionNamesItsFlow)
{
    auto tracker = TLFillOrderSecPageMaiMa::sendHongQuanActionBCL(0, "抢购填写订单页");
    EXPECT_EQ(tracker->sendHongQuanActionBCLPageName(1, "团购填写订单页"), tracker);
    // With flow 2 and a null page name the whole eVar39 is empty, without the ":积分兑换" ending, yet
    // the action is still sent. Its tracker's pageName stays empty too.
    TLFillOrderSecPageMaiMa::sendHongQuanActionBCL(2, nullptr);
    EXPECT_EQ(tracker->pageName, "");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "抢购填写订单页", { { "eVar39", "抢购填写订单页:积分兑换" } } },
            { Action, "团购填写订单页", { { "eVar39", "团购填写订单页:积分兑换" } } },
            { Action, "", { { "eVar39", "" } } },
        }));
}

using TLFTQFillOrderBCLTest = TrackingTest;

TEST_F(TLFTQFillOrderBCLTest, FillOrderStateByBusinessType)
{
    // Builds the expected record from the flow word, which goes into prop1 and prop3. Here the
    // keys are plain "events" and "products", unlike the "&&" keys TLSC_MaiMa sends.
    auto state = [](const char* name, const char* word, const char* prop27, const char* products) {
        return TableRecord { State, name,
            {
                { "channel", "购物流程" },
                { "prop1", std::string("购物流程:") + word + "流程" },
                { "prop2", "购物流程:填写订单" },
                { "prop3", std::string("购物流程:") + word + "流程:填写订单" },
                { "prop4", "购物流程" },
                { "prop6", "填写订单页" },
                { "prop27", prop27 },
                { "events", "scCheckout" },
                { "products", products },
            } };
    };
    // Types 3, 2 and 1 select 抢购, 团购 and 普通, and type 0 leaves the word empty. A sub page name
    // such as "X" is appended to the page name, and the result also replaces the prop27 passed in:
    // type 2 gives 购物流程:团购:填写订单:X in both places. A null or empty sub page name appends nothing
    // and keeps the given prop27.
    TLFTQFillOrderBCL::trackStateWithFillOrderSubPageName(
        nullptr, "商品:抢购商品:红米", Json::array({ ";1001", ";1002" }), 3);
    TLFTQFillOrderBCL::trackStateWithFillOrderSubPageName("X", "商品:团购商品:红米", nullptr, 2);
    TLFTQFillOrderBCL::trackStateWithFillOrderSubPageName("", "购物车页", Json::array({ ";1001" }), 1);
    TLFTQFillOrderBCL::trackStateWithFillOrderSubPageName(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            state("购物流程:抢购:填写订单", "抢购", "商品:抢购商品:红米", ";1001,;1002"),
            state("购物流程:团购:填写订单:X", "团购", "购物流程:团购:填写订单:X", ""),
            state("购物流程:普通:填写订单", "普通", "购物车页", ";1001"),
            state("购物流程::填写订单", "", "", ""),
        }));
}

TEST_F(TLFTQFillOrderBCLTest, PointsAndBalanceTaps)
{
    TLFTQFillOrderBCL::pointConvertTrackActionBCL("余额", 1);
    TLFTQFillOrderBCL::pointConvertTrackActionBCL("闪星", 2);
    TLFTQFillOrderBCL::pointConvertTrackActionBCL("门店积分", 3);
    // An unlisted type and a null text leave just the separating colon in eVar39, under an empty
    // action name.
    TLFTQFillOrderBCL::pointConvertTrackActionBCL(nullptr, 4);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { Action, "普通填写订单页", { { "eVar39", "普通填写订单页:余额" } } },
            { Action, "团购填写订单页", { { "eVar39", "团购填写订单页:闪星" } } },
            { Action, "抢购填写订单页", { { "eVar39", "抢购填写订单页:门店积分" } } },
            { Action, "", { { "eVar39", ":" } } },
        }));
}
