// The scanner's replies: the bar-code lookup (one goods, three goods, similar goods, nothing, a refusal), the
// physical stores' areas, the scan-to-pay entities and the store's confirmation once the provider has them paid,
// the computer login by scan with the statuses it heard, and the scratch-card page, which checks its "crystr".

#include "demo/store/routes/ScanRoutes.h"

#include "demo/store/DemoOrderStates.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/CryptoLibrary.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// A goods of the lookup as its goods page shows that SKU (name, price, picture, promotions), with the advert and the
// bar code the lookup knows it by; null for a SKU the goods page does not sell.
Json scanGoods(const char* goodsNo, const char* skuID, const char* advert, const std::string& code)
{
    const auto& shown = DemoCatalogue::goodsPageSku(goodsNo, skuID);
    if (!shown.is_object())
        return Json();
    return { { "goodsNo", goodsNo }, { "skuID", skuID }, { "skuName", DemoJson::string(shown, "name") },
        { "ad", advert }, { "skuOriginalPrice", DemoJson::string(shown, "shownPrice") }, { "barCode", code },
        { "skuThumbImgUrl", DemoJson::string(shown, "picture") },
        { "promList", shown.value("promList", Json::array()) } };
}

DemoReply scanLookup(const DemoCall& call, DemoState&)
{
    auto code = DemoJson::string(call.body(), "barCode");
    if (code == "6901234100101") {
        return DemoReply::json({ { "isSuccess", "Y" }, { "scanResultType", 1 },
            { "goodsList", Json::array({ scanGoods("P1001", "1001001", "夏季新款", code) }) } });
    }
    if (code == "6901234100200") {
        return DemoReply::json({ { "isSuccess", "Y" }, { "scanResultType", 1 },
            { "goodsList",
                Json::array({ scanGoods("P1002", "1002001", "限时直降", code),
                    scanGoods("P1013", "1013001", "赠耳机包", code), scanGoods("P1014", "1014001", "", code) }) } });
    }
    // A phone the store does not sell, and the one like it that it does.
    if (code == "6901234100309") {
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "scanResultType", 2 }, { "gscnProductName", "4G 合约手机 标准版" },
                { "goodsList", Json::array({ scanGoods("P1008", "1008001", "套餐版", "6901234100316") }) } });
    }
    if (code == "6900000000000")
        return DemoReply::failure("条码查询失败");
    return DemoReply::json({ { "isSuccess", "Y" }, { "scanResultType", 3 }, { "goodsList", Json::array() } });
}

// A store's code gives the area the store stands in, by the codes of the store's own regions: the app takes it as its
// delivery area, which the goods pages' area chooser then finds and marks.
DemoReply scanStoreArea(const DemoCall& call, DemoState&)
{
    auto shop = call.field("shopCode").value_or("");
    Json entry { { "storeName", "途洛朝阳门店" } };
    const std::pair<const char*, const char*> levels[]
        = { { "storeProvince", "11" }, { "storeCity", "1101" }, { "storeDistrict", "110105" } };
    for (const auto& [level, code] : levels) {
        entry[std::string(level) + "Id"] = code;
        entry[std::string(level) + "Name"] = DemoCatalogue::regionName(code);
    }
    if (shop == "S002")
        entry.erase("storeDistrictName");
    else if (shop != "S001")
        return DemoReply::failure("门店不存在");
    return DemoReply::json({ { "isSuccess", "Y" }, { "shopInfos", Json::array({ entry }) } });
}

// A goods a store's till sold: the catalogue's goods at its price.
struct ScanTillLine {
    const char* goodsNo;
    const char* skuID;
    long long count;
};

// A pay code's payment: the orders the till made of what was bought, each of its goods lines.
struct ScanPayEntity {
    const char* pentityId;
    std::vector<std::vector<ScanTillLine>> orders;
};

const std::vector<ScanPayEntity>& scanPayEntities()
{
    static const std::vector<ScanPayEntity> entities = {
        { "PE2001", { { { "P1002", "1002001", 1 } }, { { "P1001", "1001001", 2 }, { "P1014", "1014001", 1 } } } },
        { "PE4001",
            { { { "P1013", "1013001", 1 } }, { { "P1014", "1014001", 1 } }, { { "P1002", "1002001", 1 } },
                { { "P1001", "1001001", 1 } } } },
    };
    return entities;
}

// An order's goods as the fill orders record them, and what they come to at the catalogue's prices.
Json scanPayGoods(const std::vector<ScanTillLine>& lines, Decimal& total)
{
    Json goods = Json::array();
    for (const auto& line : lines) {
        const auto& shown = DemoCatalogue::goodsPageSku(line.goodsNo, line.skuID);
        auto price = DemoJson::string(shown, "price");
        total = total.add(Decimal::fromString(price) * Decimal::fromInteger(line.count));
        goods.push_back({ { "goodsNo", line.goodsNo }, { "skuID", line.skuID },
            { "skuName", DemoJson::string(shown, "name") }, { "goodsCount", line.count }, { "salePrice", price },
            { "skuThumbImgUrl", DemoJson::string(shown, "picture") } });
    }
    return goods;
}

// The pay codes the member scanned, by pay entity ({ "amount", "orders" }): a code at the till is scanned by each
// member for its own copies of the orders.
Json& scanPayCodesOf(DemoState& state, const std::string& user)
{
    auto& mine = state.section("scanPay")["members"][user];
    if (!mine.is_object())
        mine = Json::object();
    return mine;
}

// A confirmed payment pays each of its orders, from now on the app's clock.
void scanPayMarkOrdersPaid(DemoState& state, const std::string& user, const std::string& pentityId)
{
    auto orders = scanPayCodesOf(state, user).value(pentityId, Json::object()).value("orders", Json::array());
    for (const auto& orderId : orders) {
        if (orderId.is_string() && !demoPayKitsIsPaid(state, user, orderId.get<std::string>()))
            demoPayKitsMarkPaid(state, user, orderId.get<std::string>());
    }
}

// The scanned orders join the member's orders, unpaid until the payment is confirmed, as the pay page says
// ("未及时支付的订单可在我的途洛-->待支付订单中支付"). Each takes its number from the store's sequence on the
// member's first scan of the code; scanning it again names the same orders.
Json scanPayJoinOrders(const DemoCall& call, DemoState& state, const ScanPayEntity& entity)
{
    auto& codes = scanPayCodesOf(state, call.user);
    if (codes.contains(entity.pentityId))
        return codes[entity.pentityId];
    auto& placed = state.section("orders")[call.user];
    if (!placed.is_array())
        placed = Json::array();
    Json orders = Json::array();
    auto sum = Decimal::zero();
    for (const auto& lines : entity.orders) {
        auto orderId = DemoOrderList::nextOrderId(state);
        auto total = Decimal::zero();
        auto goods = scanPayGoods(lines, total);
        sum = sum.add(total);
        auto amount = DemoCatalogue::moneyText(total);
        placed.push_back(
            { { "orderId", orderId }, { "orderAmount", amount }, { "payAmount", amount }, { "goods", std::move(goods) },
                { "paymentMethodDesc", "在线支付" }, { "deadline", DemoOrderList::payDeadline() } });
        orders.push_back(orderId);
    }
    codes[entity.pentityId] = { { "amount", DemoCatalogue::moneyText(sum) }, { "orders", orders } };
    return codes[entity.pentityId];
}

DemoReply scanPayOrders(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto pentityId = DemoJson::string(body, "pentityId");
    for (auto& entity : scanPayEntities()) {
        if (pentityId != entity.pentityId)
            continue;
        auto code = scanPayJoinOrders(call, state, entity);
        return DemoReply::json(
            { { "isSuccess", "Y" }, { "pentityId", pentityId }, { "orderList", code.value("orders", Json::array()) },
                { "orderAmount", DemoJson::string(code, "amount") }, { "round", "R-" + pentityId } });
    }
    return DemoReply::failure("支付码已失效");
}

DemoReply scanPayNotify(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto pentityId = DemoJson::string(body, "pentityId");
    if (!demoScanPayAmount(state, pentityId, call.user))
        return DemoReply::failure("订单不存在");
    auto switched = DemoOrderStates::of(state, "scan");
    if (switched != DemoOrderStates::State::Paid
        && (switched != DemoOrderStates::State::AsStored || !demoPayKitsIsPaid(state, call.user, pentityId)))
        return DemoReply::failure("订单尚未支付成功");
    scanPayMarkOrdersPaid(state, call.user, pentityId);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

DemoReply scanComputerLogin(const DemoCall& call, DemoState& state)
{
    auto body = call.body();
    auto key = DemoJson::string(body, "key");
    auto status = body.value("dimensionalStatu", Json());
    auto& login = state.section("codeLogin")[key];
    if (key != "K-demo" || DemoJson::string(login, "state") == "used")
        return DemoReply::failure("二维码已失效");
    login["statuses"].push_back(status);
    if (status == 1)
        login["state"] = "used";
    return DemoReply::json({ { "isSuccess", "Y" } });
}

std::string scanMd5Upper(const std::string& text)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest {};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int index = 0; index < length; ++index) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", digest[index]);
        hex += pair;
    }
    return hex;
}

}

DemoReply demoScratchCardPage(const DemoCall& call)
{
    auto salt = NSBundle::mainBundle()->setting("TLQRScanVC.scratchCardSalt");
    auto expected
        = scanMd5Upper(call.field("im").value_or("") + "1" + (salt.is_string() ? salt.get<std::string>() : ""));
    bool isValid = call.field("ctl") == "guaguacard" && call.field("crystr") == expected;
    auto body = isValid ? "<p>刮开涂层，赢取优惠券</p>" : "<p>校验失败</p>";
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body = std::string("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>刮刮卡</title></head><body>")
            + body + "</body></html>\n" };
}

std::optional<std::string> demoScanPayAmount(DemoState& state, const std::string& pentityId, const std::string& user)
{
    if (pentityId.empty() || user.empty())
        return std::nullopt;
    auto& codes = scanPayCodesOf(state, user);
    if (!codes.contains(pentityId))
        return std::nullopt;
    return DemoJson::string(codes[pentityId], "amount");
}

// An earlier run's file kept each scanned pay code once for the whole store, naming its member ("user"); it becomes
// that member's.
DEMO_STATE_MIGRATION(scanPay, 1)
{
    auto* kept = state.keptObject("scanPay");
    if (!kept)
        return;
    auto& section = *kept;
    std::vector<std::string> older;
    for (const auto& [pentityId, code] : section.items())
        if (pentityId != "members" && code.is_object())
            older.push_back(pentityId);
    for (const auto& pentityId : older) {
        auto code = section[pentityId];
        section.erase(pentityId);
        auto owner = DemoJson::string(code, "user");
        code.erase("user");
        if (!owner.empty())
            section["members"][owner][pentityId] = code;
    }
}

DEMO_STORE_ROUTES(scan)
{
    store.route("POST", "/mobile/barcode/barcode.jsp", DemoStore::Access::Anyone, scanLookup);
    store.route(
        "POST", "/mobile/product/o2o/o2oShopTwoDimensionCodeInfo.jsp", DemoStore::Access::Anyone, scanStoreArea);
    store.route("POST", "/mobile/pay/barcodepay/barcodePay.jsp", DemoStore::Access::LoggedIn, scanPayOrders);
    store.route("POST", "/mobile/pay/payNotify.jsp", DemoStore::Access::LoggedIn, scanPayNotify);
    store.route("POST", "/mobile/profile/twoDimensionCodeLogin.jsp", DemoStore::Access::LoggedIn, scanComputerLogin);
}

// A pay code's payment pays all its orders together: once one of them is cancelled (its time to pay ran out), the
// code takes no payment.
DEMO_PAY_CHECK(scanPayCodes)
{
    if (user.empty())
        return std::nullopt;
    const auto& members = state.section("scanPay")["members"];
    if (!members.is_object() || !members.contains(user) || !members[user].is_object()
        || !members[user].contains(orderId))
        return std::nullopt;
    DemoCall call;
    call.user = user;
    for (const auto& each : members[user][orderId].value("orders", Json::array())) {
        if (each.is_string() && DemoOrderList::isCancelled(call, state, each.get<std::string>()))
            return std::string(DemoOrderList::cancelledMessage);
    }
    return std::nullopt;
}
