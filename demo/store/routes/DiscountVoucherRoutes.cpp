// The demo store's discount vouchers (星酷券): activity "ZK1" with a banner and three vouchers, the first worth 50.8
// for 9.9. A purchase makes an unpaid voucher order paid online; while one is unpaid, a further purchase or an
// exchange answers "202" with that order, and an account whose phone is not activated answers "201". An
// exchange takes the voucher's points. The orders of the run are kept in state.section("vouchers").

#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

constexpr const char* voucherPictures = "https://mobile.tulo.example/act/vouchers/";

struct DemoVoucher {
    const char* skuID;
    const char* goodsNo;
    const char* solutionID;
    const char* amount;
    const char* saleAmount;
    const char* salePoint;
};
constexpr DemoVoucher demoVouchers[] = {
    { "ZKQ50", "G-ZKQ50", "SOL-50", "50.8", "9.9", "500" },
    { "ZKQ100", "G-ZKQ100", "SOL-100", "100", "19.9", "1000" },
    { "ZKQ200", "G-ZKQ200", "SOL-200", "200", "39.9", "2000" },
};

const DemoVoucher* voucherOf(const std::string& skuID)
{
    for (auto& voucher : demoVouchers)
        if (skuID == voucher.skuID)
            return &voucher;
    return nullptr;
}

Json& vouchersOf(const DemoCall& call, DemoState& state)
{
    auto& record = state.section("vouchers")[call.user];
    if (!record.is_object())
        record = Json { { "orders", Json::object() }, { "unpaid", "" }, { "next", 1 } };
    return record;
}

bool voucherPhoneMissing(const DemoCall& call, DemoState& state)
{
    auto& users = state.section("accountSecurity")["users"];
    return users.is_object() && users.contains(call.user) && DemoJson::text(users[call.user], "isActivated") == "N";
}

// The refusal of a purchase or an exchange, when one applies; `orderKey` names the unpaid order's id.
std::optional<DemoReply> voucherRefusal(const DemoCall& call, DemoState& state, const char* orderKey)
{
    if (voucherPhoneMissing(call, state))
        return DemoReply::failure("您还未绑定手机号", "201");
    auto& record = vouchersOf(call, state);
    auto unpaid = DemoJson::text(record, "unpaid");
    if (unpaid.empty())
        return std::nullopt;
    auto order = record["orders"].value(unpaid, Json::object());
    return DemoReply::json({ { "isSuccess", "N" }, { "failCode", "202" }, { "failReason", "有未支付的星酷券订单" },
        { orderKey, unpaid }, { "payAmount", DemoJson::text(order, "payAmount") } });
}

}

DEMO_STORE_ROUTES(discountVouchers)
{
    store.route("POST", "/mobile/promotion/discountticket/discountTicket.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) {
            if (DemoJson::text(call.body(), "activityId") != "ZK1")
                return DemoReply::json({ { "isSuccess", "Y" }, { "discountTicketList", Json::array() } });
            Json list = Json::array();
            for (auto& voucher : demoVouchers)
                list.push_back({ { "amount", voucher.amount }, { "saleAmount", voucher.saleAmount },
                    { "salePoint", voucher.salePoint }, { "skuID", voucher.skuID }, { "goodsNo", voucher.goodsNo },
                    { "solutionID", voucher.solutionID }, { "displayName", std::string("星酷券") + voucher.amount } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "discountTicketList", list },
                { "activityInfo",
                    { { "activityImgUrl", std::string(voucherPictures) + "banner.png" },
                        { "activityHtmlUrl", "https://m.tulo.example/act/vouchers.html" } } } });
        });
    store.route("POST", "/mobile/discountTicket/cart/discountTicketPurchase.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            const auto* voucher = voucherOf(DemoJson::text(body, "skuID"));
            if (!voucher || DemoJson::text(body, "goodsNo") != voucher->goodsNo)
                return DemoReply::failure("星酷券不存在");
            if (auto refusal = voucherRefusal(call, state, "orderId"))
                return *refusal;
            auto& record = vouchersOf(call, state);
            auto next = DemoJson::number(record, "next", 1);
            auto orderId = "ZK" + std::to_string(9000 + next);
            record["next"] = next + 1;
            record["unpaid"] = orderId;
            record["orders"][orderId] = { { "orderId", orderId }, { "payAmount", voucher->saleAmount },
                { "amount", voucher->amount }, { "skuID", voucher->skuID },
                { "discountSolutionId", voucher->solutionID }, { "orderProcess", "1" } };
            return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId }, { "payAmount", voucher->saleAmount },
                { "paymentMethods", Json::array({ { { "payModeID", "onlinePayment" }, { "subPayModeID", "" } } }) } });
        });
    store.route("POST", "/mobile/profile/point/pointConvertDiscountCoupon.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            const auto* voucher = voucherOf(DemoJson::text(body, "skuId"));
            if (!voucher || DemoJson::text(body, "productId") != voucher->goodsNo)
                return DemoReply::failure("星酷券不存在");
            if (auto refusal = voucherRefusal(call, state, "unfinishedOrderId"))
                return *refusal;
            auto& record = vouchersOf(call, state);
            record["exchanged"].push_back(voucher->skuID);
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
}
