/*
 * Checks the records and return values of the lottery senders. The first test runs seven calls to
 * five senders, reads the log once, then matches it by position against the expected records and
 * against the page name kept in each returned object. The second test feeds pairs of payment
 * amounts to the order sender and looks only at the products text. Both depend on the log holding
 * nothing but their own calls.
 */
#include "src/analytics/tables/TLCaiPiaoBCL1503.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

using LotteryTracking = TrackingTest;

TEST_F(LotteryTracking, FiveRecordsWithTheirDefaultsAndPageNames)
{
    // A braced list evaluates its elements from left to right, so the log order equals the order
    // written here. The comparisons by index below rely on that.
    std::vector<Ref<TLCaiPiaoBCL1503>> senders {
        TLCaiPiaoBCL1503::sendCaiPiaoHomeBCL(""),
        TLCaiPiaoBCL1503::sendCaiPiaoHomeBCL("更多服务"),
        TLCaiPiaoBCL1503::sendPickNumBCL("", "彩票:彩票大厅:首页"),
        TLCaiPiaoBCL1503::sendCaiPiaoBetBCL("大乐透", Json()),
        TLCaiPiaoBCL1503::sendOrderSuccessBCL(
            { { "lotteryType", "%E5%A4%A7%E4%B9%90%E9%80%8F" }, { "num", 5 }, { "pay", "8" }, { "paied", 2 },
                { "payType", "%E6%94%AF%E4%BB%98" }, { "orderId", "C100" } },
            "彩票:投注页:大乐透"),
        TLCaiPiaoBCL1503::sendOrderSuccessBCL(Json::object(), Json()),
        TLCaiPiaoBCL1503::sendPaySuccessBCL(nullptr, "R"),
    };
    // An empty source on the home page becomes prop27 "主页" and fills eVar3 and eVar38, while
    // "更多服务" leaves those two keys present but empty. In the first order, pay "8" plus paied 2
    // gives 10.00, and lotteryType is percent-decoded whereas payType reaches eVar5 still encoded.
    // Without a lottery type the page falls back to 双色球.
    std::vector<TableRecord> expected {
        { State, "彩票:彩票大厅:首页",
            { { "channel", "彩票" }, { "prop1", "彩票:彩票大厅" }, { "prop2", "彩票:彩票大厅:首页" },
                { "prop3", "彩票:彩票大厅:首页" }, { "prop4", "彩票首页" }, { "prop6", "彩票首页" },
                { "prop27", "主页" }, { "eVar3", "首页:彩票" }, { "eVar38", "首页:彩票" } } },
        { State, "彩票:彩票大厅:首页",
            { { "channel", "彩票" }, { "prop1", "彩票:彩票大厅" }, { "prop2", "彩票:彩票大厅:首页" },
                { "prop3", "彩票:彩票大厅:首页" }, { "prop4", "彩票首页" }, { "prop6", "彩票首页" },
                { "prop27", "更多服务" }, { "eVar3", "" }, { "eVar38", "" } } },
        { State, "彩票:选号首页:双色球",
            { { "channel", "彩票" }, { "prop1", "彩票:选号首页" }, { "prop2", "彩票:选号首页:双色球" },
                { "prop3", "彩票:选号首页:双色球" }, { "prop4", "彩票:双色球" }, { "prop6", "彩票选号页面" },
                { "prop27", "彩票:彩票大厅:首页" } } },
        { State, "彩票:投注页:大乐透",
            { { "channel", "彩票" }, { "prop1", "彩票:投注页" }, { "prop2", "彩票:投注页:大乐透" },
                { "prop3", "彩票:投注页:大乐透" }, { "prop4", "彩票:大乐透" }, { "prop6", "彩票投注页面" },
                { "prop27", "" } } },
        { State, "购物流程:彩票:订单成功页:大乐透",
            { { "channel", "彩票" }, { "prop1", "购物流程:彩票流程" }, { "prop2", "购物流程:订单成功页:大乐透" },
                { "prop3", "购物流程:彩票流程:订单成功页:大乐透" }, { "prop4", "购物流程" }, { "prop6", "订单成功页" },
                { "&&events", "purchase" }, { "&&products", "大乐透;5;10.00;eVar50=彩票" },
                { "eVar5", "%E6%94%AF%E4%BB%98" }, { "eVar11", "C100" }, { "prop27", "彩票:投注页:大乐透" } } },
        { State, "购物流程:彩票:订单成功页:双色球",
            { { "channel", "彩票" }, { "prop1", "购物流程:彩票流程" }, { "prop2", "购物流程:订单成功页:双色球" },
                { "prop3", "购物流程:彩票流程:订单成功页:双色球" }, { "prop4", "购物流程" }, { "prop6", "订单成功页" },
                { "&&events", "purchase" }, { "&&products", "双色球;;0.00;eVar50=彩票" }, { "eVar5", "" },
                { "eVar11", "" }, { "prop27", "" } } },
        { State, "彩票支付流程:支付成功:双色球",
            { { "channel", "彩票" }, { "prop1", "支付流程:彩票:支付成功页" },
                { "prop2", "支付流程:彩票:支付成功页:双色球" }, { "prop3", "支付流程:彩票:支付成功页:双色球" },
                { "prop4", "支付流程" }, { "prop6", "支付成功页" }, { "prop27", "R" } } },
    };
    auto records = takeRecords();
    EXPECT_EQ(records, expected);
    // A fatal check is needed here, because the loop indexes both vectors and would read past the
    // end of a shorter log.
    ASSERT_EQ(records.size(), senders.size());
    for (size_t index = 0; index < senders.size(); ++index)
        EXPECT_EQ(senders[index]->pageName, records[index].name);
}

TEST_F(LotteryTracking, OrderAmountIsSummedExactlyToTwoPlaces)
{
    struct Row {
        Json pay;
        Json paied;
        const char* amount;
    };
    // Amounts may arrive as numbers or as text: 0.1 and "0.2" add up to "0.30". "12.345" with a
    // null partner rounds to "12.35", and text that is no number counts as zero, leaving "3.00".
    // The large first row would turn into 10000000 in single precision.
    const Row rows[] = {
        { "9999999.99", 0, "9999999.99" },
        { 0.1, "0.2", "0.30" },
        { "12.345", Json(), "12.35" },
        { "not a number", "3", "3.00" },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.amount);
        TLCaiPiaoBCL1503::sendOrderSuccessBCL(
            { { "lotteryType", "x" }, { "num", 1 }, { "pay", row.pay }, { "paied", row.paied } }, "");
        auto records = takeRecords();
        // Stops before records[0] is read from an empty log.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].data.at("&&products"), std::string("x;1;") + row.amount + ";eVar50=彩票");
    }
}
