/*
 * Checks the records that the order success page and the payment result pages send, by calling the
 * static methods of TLSYTOrderScuBCL1505 and comparing what takeRecords() returns with whole
 * expected records. Expected data is built in layers: orderSuccessBase() gives the common keys for
 * a kind, and withChanges() lays the purchase, overseas and card values over them. Since whole
 * records are compared in order, an extra key, a missing key or a swapped call fails a test.
 */
#include "src/analytics/tables/TLSYTOrderScuBCL1505.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

namespace {

// The text carries its own leading semicolon, and purchaseKeys expects it back unchanged under
// "&&products".
const Json orderDictionary { { "products", ";1001;1;50.00" } };

// The first build step, before the purchase, overseas and prepaid-card steps change it.
AnalyticsData orderSuccessBase(const std::string& kind)
{
    // prop1 is also the prefix of prop3, so 普通 gives "购物流程:普通流程" and "购物流程:普通流程:订单成功页". An empty
    // kind still leaves the word 流程: "购物流程:流程".
    auto prop1 = "购物流程:" + kind + "流程";
    return {
        { "channel", "购物流程" },
        { "prop1", prop1 },
        { "prop2", "购物流程:订单成功页" },
        { "prop3", prop1 + ":订单成功页" },
        { "prop4", "购物流程" },
        { "prop6", "订单成功页" },
        { "prop27", "填写订单" },
        { "eVar5", "在线支付" },
    };
}

// Takes data by value, so the caller's map keeps its contents and the copy is changed. In nested
// calls the inner changes land first and the outer ones win.
AnalyticsData withChanges(AnalyticsData data, const AnalyticsData& changes)
{
    // A plain insert() would keep the old value of a key that the base already has, such as prop6.
    for (auto& [key, value] : changes)
        data.insert_or_assign(key, value);
    return data;
}

// Expected just in the rows whose source is "1". "123" is the fourth argument of
// sendStateOrderSuc().
const AnalyticsData purchaseKeys { { "&&events", "purchase" }, { "&&products", ";1001;1;50.00" },
    { "eVar11", "123" } };

}

using TLSYTOrderScuBCL1505Test = TrackingTest;

TEST_F(TLSYTOrderScuBCL1505Test, OrderSuccessStepsInOrder)
{
    // Each row is one call and its record. Types "9" and "8" change prop6 and add eVar6 for the 普通
    // kind, while the overseas row with type "8" keeps the overseas prop6 and takes the new eVar6
    // alone.
    struct Case {
        const char* kind;
        const char* source;
        // Json rather than text, so that the last row can pass null as the type.
        Json type;
        AnalyticsData expected;
    } cases[] = {
        { "普通", "1", "1", withChanges(orderSuccessBase("普通"), purchaseKeys) },
        { "普通", "0", "1", orderSuccessBase("普通") },
        { "海外购", "0", "1",
            withChanges(orderSuccessBase("海外购"),
                { { "transactionID", "123" }, { "purchaseID", "123" }, { "eVar6", "普通快递:途洛快递" },
                    { "channel", "购物流程:海外购" }, { "prop4", "购物流程:海外购流程:订单成功页" },
                    { "prop6", "海外购流程:订单成功页" } }) },
        { "普通", "1", "9",
            withChanges(withChanges(orderSuccessBase("普通"), purchaseKeys),
                { { "prop6", "电子卡订单成功页" }, { "eVar6", "途洛快递" } }) },
        { "普通", "0", "8",
            withChanges(orderSuccessBase("普通"), { { "prop6", "实物卡订单成功页" }, { "eVar6", "途洛快递" } }) },
        // The prepaid-card step comes last: its delivery replaces the overseas one.
        { "海外购", "1", "8",
            withChanges(withChanges(orderSuccessBase("海外购"), purchaseKeys),
                { { "transactionID", "123" }, { "purchaseID", "123" }, { "eVar6", "途洛快递" },
                    { "channel", "购物流程:海外购" }, { "prop4", "购物流程:海外购流程:订单成功页" },
                    { "prop6", "海外购流程:订单成功页" } }) },
        { "", "0", nullptr, orderSuccessBase("") },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.kind) + "/" + row.source + "/" + row.type.dump());
        TLSYTOrderScuBCL1505::sendStateOrderSuc(
            orderDictionary, row.kind, "在线支付", "123", "填写订单", row.source, row.type);
        // The one-element list also requires that the call sends exactly one record and that
        // earlier rows left none behind.
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> {
                { State, std::string("购物流程:") + row.kind + ":订单成功页", row.expected } }));
    }
}

// Leaving out the last argument must give the same record as passing null for it, with prop6
// unchanged and no eVar6.
TEST_F(TLSYTOrderScuBCL1505Test, SixArgumentFormHasNoTypeCode)
{
    TLSYTOrderScuBCL1505::sendStateOrderSuc(orderDictionary, "普通", "在线支付", "123", "填写订单", "1");
    TLSYTOrderScuBCL1505::sendStateOrderSuc(orderDictionary, "普通", "在线支付", "123", "填写订单", "1", nullptr);
    auto records = takeRecords();
    // ASSERT ends the test on a wrong count, because the lines below index the list.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], records[1]);
    EXPECT_EQ(records[0].data, withChanges(orderSuccessBase("普通"), purchaseKeys));
}

TEST_F(TLSYTOrderScuBCL1505Test, NullArgumentsAndMissingProductsAreEmptyTexts)
{
    // The first argument is an array holding the word products, not an object with that key, so
    // the products text comes out empty. Source "1" still adds the purchase event.
    TLSYTOrderScuBCL1505::sendStateOrderSuc(Json::array({ "products" }), nullptr, nullptr, nullptr, nullptr, "1");
    TLSYTOrderScuBCL1505::sendActionOrderSuc(nullptr, nullptr, nullptr);
    TLSYTOrderScuBCL1505::sendActionOrderSuc("购物流程:普通:订单成功页", "招商银行", "123");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "购物流程::订单成功页",
                withChanges(orderSuccessBase(""),
                    { { "prop27", "" }, { "eVar5", "" }, { "&&events", "purchase" }, { "&&products", "" },
                        { "eVar11", "" } }) },
            { Action, "", { { "eVar9", "" }, { "eVar11", "" } } },
            { Action, "购物流程:普通:订单成功页", { { "eVar9", "招商银行" }, { "eVar11", "123" } } },
        }));
}

TEST_F(TLSYTOrderScuBCL1505Test, PayResultsByOrderKind)
{
    // A null successName or failureName means that no record is expected from that call. Kinds 5
    // and -1, on either side of the range 0 to 4, must send nothing at all.
    struct Case {
        long kind;
        const char* prop1;
        const char* successName;
        const char* successProp3;
        const char* failureName;
        const char* failureProp3;
    } cases[] = {
        { 0, "支付流程:普通流程", "支付流程:普通:支付成功页", "支付流程:普通流程:支付成功页",
            "支付流程:普通:支付失败页", "支付流程:普通流程:支付失败页" },
        { 1, "支付流程:团购流程", "支付流程:团购:支付成功页", "支付流程:团购流程:支付成功页",
            "支付流程:团购:支付失败页", "支付流程:团购流程:支付失败页" },
        { 2, "支付流程:抢购流程", "支付流程:抢购:支付成功页", "支付流程:抢购流程:支付成功页",
            "支付流程:抢购:支付失败页", "支付流程:抢购流程:支付失败页" },
        { 3, "支付流程:预售流程", "支付流程:预售:支付成功页", "支付流程:预售流程:支付成功页",
            "支付流程:预售:支付失败页", "支付流程:预售流程:支付失败页" },
        // The gift kind has a success page only.
        { 4, "支付流程:礼物流程", "支付流程:礼物:支付成功页", "支付流程:礼物流程:支付成功页", nullptr, nullptr },
        { 5, nullptr, nullptr, nullptr, nullptr, nullptr },
        { -1, nullptr, nullptr, nullptr, nullptr, nullptr },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.kind);
        // Success goes before failure because the expected list is filled in that order. The
        // failure call passes null as its second argument, hence the empty prop27 in its record.
        TLSYTOrderScuBCL1505::orderPaySuccessOrderType(row.kind, "收银台");
        TLSYTOrderScuBCL1505::orderPayFailOrderType(row.kind, nullptr);
        std::vector<TableRecord> expected;
        if (row.successName) {
            expected.push_back({ State, row.successName,
                { { "channel", "支付流程" }, { "prop1", row.prop1 }, { "prop2", "支付流程:支付成功页" },
                    { "prop3", row.successProp3 }, { "prop4", "支付流程" }, { "prop6", "支付成功页" },
                    { "prop27", "收银台" }, { "&&events", "event12" } } });
        }
        if (row.failureName) {
            expected.push_back({ State, row.failureName,
                { { "channel", "支付流程" }, { "prop1", row.prop1 }, { "prop2", "支付流程:支付失败页" },
                    { "prop3", row.failureProp3 }, { "prop4", "支付流程" }, { "prop6", "支付失败页" }, { "prop27", "" },
                    { "&&events", "event13" } } });
        }
        EXPECT_EQ(takeRecords(), expected);
    }
}
