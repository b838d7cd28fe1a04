/*
 * Tests the states and pay actions sent around the cashier, using small registered objects in
 * place of the reply. cashierMaiMa takes the reply, order id, product dictionary and source page,
 * and the returned tracker sends from them. sendStateMaiMa also sets the current page name, which
 * a later sendActionMaiMa uses as its action name, so the order of these calls decides what is
 * recorded. orderSuccess builds the expected page for the tests that reach it.
 */
#include "src/analytics/tables/TLFCashierMaiMa.h"

#include "tests/analytics/TrackingRecords.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

// Stand-ins of the cashier reply model: the property names the tracker reads.
namespace {

class FakeCashierHeader final : public NSObject {
    TULO_OBJECT(FakeCashierHeader, NSObject)
public:
    std::string orderTypeName;
    std::string orderType;
    std::string payWayDesc;
};

class FakeCashierDesk final : public NSObject {
    TULO_OBJECT(FakeCashierDesk, NSObject)
public:
    Ref<FakeCashierHeader> cashierHeadInfo;
};

}

// Registration lets the tracker look the properties up by name on a type it does not know. It
// stands at file level, so the unnamed namespace is closed before it and opened again afterwards.
TULO_REGISTER_CLASS(
    FakeCashierHeader, TULO_PROPERTY(orderTypeName), TULO_PROPERTY(orderType), TULO_PROPERTY(payWayDesc))
TULO_REGISTER_CLASS(FakeCashierDesk, TULO_PROPERTY(cashierHeadInfo))

namespace {

// Just orderType varies between tests. orderTypeName supplies the 普通 in the page names, and
// payWayDesc is expected back as eVar5.
Ref<FakeCashierDesk> cashierReply(const std::string& orderType)
{
    auto reply = std::make_shared<FakeCashierDesk>();
    reply->cashierHeadInfo = std::make_shared<FakeCashierHeader>();
    reply->cashierHeadInfo->orderTypeName = "普通";
    reply->cashierHeadInfo->orderType = orderType;
    reply->cashierHeadInfo->payWayDesc = "在线支付";
    return reply;
}

// kind is put into the page name, which prop2 and prop3 repeat. An empty kind leaves two colons in
// a row, as in 购物流程::订单成功页. eVar6 is the same text in each expected record, even when there is no
// reply to read.
TableRecord orderSuccess(const std::string& kind, const std::string& prop6, const std::string& products,
    const std::string& orderId = "O1", const std::string& payWay = "在线支付")
{
    auto name = "购物流程:" + kind + ":订单成功页";
    return { State, name,
        {
            { "channel", "购物流程" },
            { "prop1", "购物流程:" + kind },
            { "prop2", name },
            { "prop3", name },
            { "prop4", "购物流程" },
            { "prop6", prop6 },
            { "prop27", "填写订单" },
            { "&&events", "purchase" },
            { "&&products", products },
            { "eVar11", orderId },
            { "eVar5", payWay },
            { "eVar6", "途洛快递" },
        } };
}

}

using TLFCashierMaiMaTest = TrackingTest;

TEST_F(TLFCashierMaiMaTest, OrderSuccessPageByOrderKind)
{
    // Order types 8 and 9 change prop6 alone; another type or an empty one falls back to 订单成功页.
    // The page name stays the same because it comes from orderTypeName.
    struct Case {
        const char* orderType;
        const char* prop6;
    } cases[] = {
        { "8", "实物卡订单成功页" },
        { "9", "电子卡订单成功页" },
        { "1", "订单成功页" },
        { "", "订单成功页" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.orderType);
        auto tracker = TLFCashierMaiMa::cashierMaiMa(
            cashierReply(row.orderType), "O1", { { "products", ";1001;1;15.00" } }, "0", "填写订单");
        tracker->sendStateMaiMa();
        EXPECT_EQ(takeRecords(), std::vector<TableRecord> { orderSuccess("普通", row.prop6, ";1001;1;15.00") });
    }
}

TEST_F(TLFCashierMaiMaTest, MissingProductsAndReplyGiveEmptyTexts)
{
    TLFCashierMaiMa::cashierMaiMa(cashierReply("1"), "O1", { { "other", "x" } }, nullptr, "填写订单")->sendStateMaiMa();
    TLFCashierMaiMa::cashierMaiMa(cashierReply("1"), "O1", nullptr, nullptr, "填写订单")->sendStateMaiMa();
    // A null reply empties the kind, order id and pay way, but the page is still sent with its
    // fixed texts.
    TLFCashierMaiMa::cashierMaiMa(nullptr, nullptr, nullptr, nullptr, "填写订单")->sendStateMaiMa();
    // The static form gets an array where a dictionary is expected. That counts as having no
    // products, while order type "9" still selects its own prop6.
    TLFCashierMaiMa::sendStateOrderSuc(Json::array({ "products" }), "普通", nullptr, "O1", "填写订单", nullptr, "9");
    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            orderSuccess("普通", "订单成功页", ""),
            orderSuccess("普通", "订单成功页", ""),
            orderSuccess("", "订单成功页", "", "", ""),
            orderSuccess("普通", "电子卡订单成功页", "", "O1", ""),
        }));
}

TEST_F(TLFCashierMaiMaTest, PayActionFollowsTheOrderSuccessPage)
{
    auto tracker
        = TLFCashierMaiMa::cashierMaiMa(cashierReply("1"), "O1", { { "products", ";1001;1;15.00" } }, "1", "填写订单");
    // The name is empty until the state has been sent, so an action sent before it would have no
    // page to refer to.
    EXPECT_EQ(tracker->currentPageName(), "");
    tracker->sendStateMaiMa();
    EXPECT_EQ(tracker->currentPageName(), "购物流程:普通:订单成功页");
    // Both actions repeat the products given to cashierMaiMa. A null bank name is sent as an empty
    // eVar9 and does not hold the action back.
    tracker->sendActionMaiMa("招商银行");
    tracker->sendActionMaiMa(nullptr);

    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            orderSuccess("普通", "订单成功页", ";1001;1;15.00"),
            { Action, "购物流程:普通:订单成功页", { { "eVar9", "招商银行" }, { "&&products", ";1001;1;15.00" } } },
            { Action, "购物流程:普通:订单成功页", { { "eVar9", "" }, { "&&products", ";1001;1;15.00" } } },
        }));
}

TEST_F(TLFCashierMaiMaTest, FromTheAccountCentreACashierStateThenANamelessAction)
{
    auto tracker = TLFCashierMaiMa::cashierMaiMa(cashierReply("1"), "O1", Json::object(), "2", "我的订单");
    // This variant sends the cashier page, without a purchase event or products, and puts the
    // order kind into prop4 as well. It does not set the current page name, so the action that
    // follows has an empty name.
    tracker->sendStateMaiMa4MyTulo();
    tracker->sendActionMaiMa("");
    EXPECT_EQ(tracker->currentPageName(), "");

    EXPECT_EQ(takeRecords(),
        (std::vector<TableRecord> {
            { State, "购物流程:普通:收银台页面",
                {
                    { "channel", "购物流程" },
                    { "prop1", "购物流程:普通" },
                    { "prop2", "购物流程:普通:收银台页面" },
                    { "prop3", "购物流程:普通:收银台页面" },
                    { "prop4", "购物流程:普通" },
                    { "prop6", "收银台页" },
                    { "prop27", "我的订单" },
                } },
            { Action, "", { { "eVar9", "" }, { "&&products", "" } } },
        }));
}
