#include "src/analytics/tables/TLFMCMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class TLFMCMaiMaTest : public TrackingTest {
protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        TLFMCMaiMa::resetForTesting();
    }
    void TearDown() override
    {
        TLFMCMaiMa::resetForTesting();
        TrackingTest::TearDown();
    }
};

TableRecord topUpHome(const std::string& kind, AnalyticsData extra)
{
    auto name = kind + ":首页";
    AnalyticsData data { { "channel", kind }, { "prop1", kind }, { "prop2", name }, { "prop3", name },
        { "prop4", kind }, { "prop6", kind } };
    data.merge(extra);
    return { State, name, data };
}

}

TEST_F(TLFMCMaiMaTest, SharedChargeTypeFollowsItsLastWriter)
{
    EXPECT_EQ(TLFMCMaiMa::currentChargeType(), 0);
    TLFMCMaiMa::shareMCMMObj()->enumChargeType = 2;
    TLFMCMaiMa::shareMCMMObj()->enumChargeType = 1;
    EXPECT_EQ(TLFMCMaiMa::currentChargeType(), 1);

    TLFMCMaiMa::stateMobileChargeFillOrderWithProp27("流量充值:首页", TLFMCMaiMa::currentChargeType());
    auto records = takeRecords();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "购物流程:流量充值:填写订单");
}

TEST_F(TLFMCMaiMaTest, ConcurrentFirstCallsShareOneInstance)
{
    std::vector<Ref<TLFMCMaiMa>> seen(8);
    std::vector<std::thread> threads;
    for (size_t index = 0; index < seen.size(); ++index)
        threads.emplace_back([&seen, index] { seen[index] = TLFMCMaiMa::shareMCMMObj(); });
    for (auto& thread : threads)
        thread.join();
    for (auto& instance : seen)
        EXPECT_EQ(instance, TLFMCMaiMa::shareMCMMObj());
}

TEST_F(TLFMCMaiMaTest, HomePagesByKindAndOrigin)
{
    TLFMCMaiMa::stateMobileChargeMainWithProp27("主页", 0);
    TLFMCMaiMa::stateMobileChargeMainWithProp27("分类", 0);
    TLFMCMaiMa::stateMobileChargeMainWithProp27("主页", 1);
    TLFMCMaiMa::stateMobileChargeMainWithProp27("主页", 2);
    TLFMCMaiMa::stateMobileChargeMainWithProp27(nullptr, 1);
    TLFMCMaiMa::stateMobileChargeMainWithProp27("主页", 5);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            topUpHome(
                "手机充值", { { "prop27", "主页" }, { "eVar3", "首页:手机充值" }, { "eVar38", "首页:手机充值" } }),
            topUpHome("手机充值", { { "prop27", "分类" } }),
            topUpHome("流量充值", { { "prop27", "主页" } }),
            topUpHome("游戏充值", {}),
            topUpHome("流量充值", { { "prop27", "" } }),
        }));
}

TEST_F(TLFMCMaiMaTest, BannerTapsSendOnlyTheBannerPath)
{
    TLFMCMaiMa::trackMobileChargeMainWithType(1, 2, 1);
    TLFMCMaiMa::trackMobileChargeMainWithType(2, 1, 2);
    TLFMCMaiMa::trackMobileChargeMainWithType(0, 3, 1);
    TLFMCMaiMa::trackMobileChargeMainWithType(5, 1, 1);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "流量充值:首页", { { "eVar2", "流量充值首页:首焦:2" } } },
            { State, "支付流程:游戏充值:支付成功页", { { "eVar2", "游戏充值支付成功:首焦:1" } } },
            { State, "手机充值:首页", { { "eVar2", "手机充值首页:首焦:3" } } },
        }));
}

TEST_F(TLFMCMaiMaTest, HelpCouponAndAccountPages)
{
    TLFMCMaiMa::stateMobileChargeGetCouponWithProp27("手机充值:首页");
    TLFMCMaiMa::stateMobileChargeHelpWithProp27(nullptr);
    TLFMCMaiMa::stateMobileChargeGameHelp();
    TLFMCMaiMa::stateMobileChargeOrderListWithProp27("a");
    TLFMCMaiMa::stateMobileChargeGameOrderListWithProp27("b");
    TLFMCMaiMa::stateMobileChargeOrderDetailWithProp27("c");
    TLFMCMaiMa::stateMobileChargeGameOrderDetailWithProp27(nullptr);
    auto flat = [](const std::string& channel, const std::string& name) {
        return AnalyticsData { { "channel", channel }, { "prop1", name }, { "prop2", name }, { "prop3", name },
            { "prop4", name }, { "prop6", name } };
    };
    auto account = [](const std::string& name, const std::string& prop6, const std::string& prop27) {
        return TableRecord { State, name,
            { { "channel", "我的途洛" }, { "prop1", name }, { "prop2", name }, { "prop3", name },
                { "prop4", "会员功能页面" }, { "prop6", prop6 }, { "prop27", prop27 } } };
    };
    auto coupon = flat("手机充值:领取优惠券", "手机充值:领取优惠券");
    coupon.emplace("prop27", "手机充值:首页");
    auto help = flat("手机充值:帮助", "手机充值:帮助");
    help.emplace("prop27", "");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "手机充值:领取优惠券", coupon },
            { State, "手机充值:帮助", help },
            { State, "游戏充值:帮助", flat("游戏充值", "游戏充值:帮助") },
            account("我的途洛:手机订单", "手机订单页面", "a"),
            account("我的途洛:游戏订单", "游戏订单页面", "b"),
            account("我的途洛:手机订单:订单详情", "手机订单:订单详情页面", "c"),
            account("我的途洛:游戏订单:订单详情", "游戏订单:订单详情页面", ""),
        }));
}

TEST_F(TLFMCMaiMaTest, FillOrderUsesPlainEventAndProductKeys)
{
    TLFMCMaiMa::stateMobileChargeFillOrderWithProp27("手机充值:首页", 0);
    TLFMCMaiMa::stateMobileChargeFillOrderWithProp27("游戏充值:首页", 2);
    TLFMCMaiMa::stateMobileChargeFillOrderWithProp27("x", 5);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "购物流程:手机充值:填写订单",
                { { "channel", "手机充值" }, { "prop1", "购物流程:手机充值" }, { "prop2", "购物流程:填写订单" },
                    { "prop3", "购物流程:手机充值:填写订单" }, { "prop4", "购物流程" }, { "prop6", "填写订单页" },
                    { "prop27", "手机充值:首页" }, { "events", "scCheckout" },
                    { "products", ";手机充值;;;;eVar50=手机充值" } } },
            { State, "购物流程:游戏充值:填写订单",
                { { "channel", "游戏充值" }, { "prop1", "购物流程:游戏充值" }, { "prop2", "购物流程:填写订单" },
                    { "prop3", "购物流程:游戏充值:填写订单" }, { "prop4", "购物流程" },
                    { "prop6", "购物流程:游戏充值" }, { "events", "scCheckout" },
                    { "products", ";游戏充值;;;;eVar29=游戏充值" } } },
        }));
}

TEST_F(TLFMCMaiMaTest, CashierRecordsThePurchaseUnlessPaidFromTheOrderList)
{
    TLFMCMaiMa::stateMobileChargeShouYinTaiWithType(0, 1, "50", "M1", "N", "购物流程:手机充值:填写订单");
    TLFMCMaiMa::stateMobileChargeShouYinTaiWithType(0, 1, "50", "M1", "Y", "我的途洛:手机订单");
    TLFMCMaiMa::stateMobileChargeShouYinTaiWithType(5, 1, "50", "M1", "N", "x");
    AnalyticsData fromList { { "channel", "购物流程" }, { "prop1", "购物流程:手机充值" },
        { "prop2", "购物流程:手机充值:订单成功页" }, { "prop3", "购物流程:手机充值:订单成功页" },
        { "prop4", "购物流程" }, { "prop6", "订单成功页" }, { "prop27", "我的途洛:手机订单" } };
    auto fromFillOrder = fromList;
    fromFillOrder["prop27"] = "购物流程:手机充值:填写订单";
    fromFillOrder.merge(
        AnalyticsData { { "events", "purchase" }, { "products", ";手机充值;1;50" }, { "eVar11", "M1" } });
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "购物流程:手机充值:订单成功页", fromFillOrder },
            { State, "购物流程:手机充值:订单成功页", fromList },
        }));
}

TEST_F(TLFMCMaiMaTest, PaySuccessPayWayByPayType)
{
    struct Case {
        Json payType;
        long chargeType;
        const char* payWay;
    } cases[] = {
        { "1", 0, "在线支付" },
        { "2", 1, "余额支付" },
        { "3", 1, "在线支付:余额支付" },
        { nullptr, 0, "在线支付:余额支付" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.payType.dump());
        TLFMCMaiMa::stateMobileChargePaySuccessWithProp27("收银台", row.payType, row.chargeType);
        auto kind = std::string(row.chargeType == 0 ? "手机充值" : "流量充值");
        EXPECT_EQ(takeRecords(),
            (std::vector<TableRecord> { { State, "支付流程:" + kind + ":支付成功页",
                { { "channel", kind }, { "prop1", "支付流程:" + kind }, { "prop2", "支付流程:支付成功页" },
                    { "prop3", "支付流程:" + kind + ":支付成功页" }, { "prop4", "支付流程" }, { "prop6", "支付成功页" },
                    { "prop27", "收银台" }, { "eVar5", row.payWay } } } }));
    }

    TLFMCMaiMa::stateMobileChargePaySuccessWithProp27("收银台", "1", 2);
    TLFMCMaiMa::stateMobileChargePaySuccessWithProp27("收银台", "1", 5);
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> { { State, "支付流程:游戏充值:支付成功页",
            { { "channel", "游戏充值" }, { "prop1", "支付流程:游戏充值" }, { "prop2", "支付流程:支付成功页" },
                { "prop3", "支付流程:游戏充值:支付成功页" }, { "prop4", "支付流程" },
                { "prop6", "支付流程:购物流程" } } } }));
}

TEST_F(TLFMCMaiMaTest, OrderSuccessRowsOfPhoneDataAndGame)
{
    TLFMCMaiMa::stateMobileChargeOrderSuccessWithProp27("p", "49.50", "M2", "移动:13800000000", false, 1);
    TLFMCMaiMa::stateMobileChargeOrderSuccessWithProp27("p", "49.50", "M2", nullptr, true, 0);
    TLFMCMaiMa::stateMobileChargeOrderSuccessWithProp27("p", "49.50", "M2", "x", false, 2);
    TLFMCMaiMa::stateMobileChargeGameOrderSuccessWithProp27(
        "p", "G7", 2, "100", "M3", "剑侠", "一区", "直充", false, 9);
    TLFMCMaiMa::stateMobileChargeGameOrderSuccessWithProp27("p", "G7", 2, "100", "M3", "剑侠", "一区", "直充", true, 2);

    auto phoneOrData = [](const std::string& kind, AnalyticsData extra) {
        auto name = "购物流程:" + kind + ":订单成功页";
        AnalyticsData data { { "channel", kind }, { "prop1", "购物流程:" + kind }, { "prop2", "购物流程:订单成功页" },
            { "prop3", name }, { "prop4", "购物流程" }, { "prop6", "订单成功页" }, { "prop27", "p" } };
        data.merge(extra);
        return TableRecord { State, name, data };
    };
    AnalyticsData game { { "channel", "游戏充值" }, { "prop1", "购物流程:游戏充值" },
        { "prop2", "购物流程:订单成功页" }, { "prop3", "购物流程:游戏充值:订单成功页" }, { "prop4", "购物流程" },
        { "prop6", "购物流程:游戏充值" } };
    auto gamePurchase = game;
    gamePurchase.merge(AnalyticsData { { "events", "purchase" }, { "products", ";G7;2;100;;eVar29=游戏充值" },
        { "eVar5", "游戏充值:直充" }, { "eVar11", "M3" }, { "purchaseID", "M3" }, { "transactionID", "M3" },
        { "eVar50", "剑侠_一区" } });
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            phoneOrData("流量充值",
                { { "events", "purchase" }, { "products", ";流量充值;1;49.50;;eVar50=流量充值" }, { "eVar11", "M2" },
                    { "eVar65", "移动:13800000000" } }),
            phoneOrData("手机充值", { { "eVar65", "" } }),
            { State, "购物流程:游戏充值:订单成功页", gamePurchase },
            { State, "购物流程:游戏充值:订单成功页", game },
        }));
}
