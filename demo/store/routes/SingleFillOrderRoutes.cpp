// The demo store's single-item carts of the run, one per business type: group buy (2) and flash sale (3). A store
// page's "立即参团" or "立即抢购" puts its goods in the cart of its type (the per-person limit and the goods left
// checked; one goods is sold out), and the checkout of that type answers from it with the address book's consignee,
// the options the option screens saved and the aids of the checkout, every amount in decimal. A flash-sale order
// asks for a picture captcha, the one of the settings; the submission checks it and the pay password, adds the order
// and empties that cart. Calls of other business types go on to the ordinary routes, so this set is registered
// after them.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivitySales.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoCouponChooser.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoPresale.h"
#include "demo/store/routes/DemoShownFigures.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"
#include "demo/store/routes/RushBuyRoutes.h"


#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The goods of the two activities: the catalogue's SKU at the activity's price, the per-person limit and the goods
// left. The sold-out one is refused.
struct SingleOffer {
    const char* type;
    const char* skuID;
    const char* price;
    long long limit;
    long long left;
};
constexpr SingleOffer singleOffers[] = {
    { "2", "1000002", "129.00", 5, 20 },
    { "3", "2000001", "399.00", 1, 3 },
    { "3", "1000004", "69.00", 1, 0 },
    // The flash-sale goods page's T-shirt in its two colours, below the prices its goods page sells them at; the white
    // one is sold out.
    { "3", "1001001", "69.90", 5, 3 },
    { "3", "1001005", "69.90", 5, 0 },
    // The group-buy goods page's T-shirt activities.
    { "2", "1001001", "79.00", 3, 20 },
    { "2", "1001002", "79.00", 3, 0 },
    { "2", "1001004", "69.00", 3, 20 },
    { "2", "1001005", "59.00", 3, 20 },
};

Json singleBody(const DemoCall& call)
{
    auto body = call.body();
    return body.is_object() ? body : Json::object();
}

std::string singleTypeOf(const DemoCall& call)
{
    auto type = DemoJson::text(singleBody(call), "businessType");
    return type == "2" || type == "3" ? type : std::string();
}

Decimal singleDecimal(const std::string& text)
{
    auto value = Decimal::fromString(text);
    return value.isNaN() ? Decimal::zero() : value;
}

// The store points one order converts: up to 300 of the member's own.
constexpr long long singleStorePointsPerOrder = 300;
long long singleStorePointsUsable(long long held) { return std::clamp<long long>(held, 0, singleStorePointsPerOrder); }

std::string singleSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The user's single-item checkouts by type, and the type of the last one read ("active"): the wallet's calls carry
// no business type and act on that one.
Json& singleUser(const DemoCall& call, DemoState& state)
{
    auto& record = state.section("singleCheckout")[call.user];
    if (!record.is_object())
        record = Json::object();
    return record;
}

Json& singleOf(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto& record = singleUser(call, state)[type];
    if (!record.is_object())
        record = Json { { "coupons", Json::array() } };
    return record;
}

const SingleOffer* singleOffer(const std::string& type, const std::string& skuID)
{
    for (auto& offer : singleOffers) {
        if (type == offer.type && skuID == offer.skuID)
            return &offer;
    }
    return nullptr;
}

// What a single-item cart sells: the SKU at its price, the per-person limit (0 none) and the shop. A line put in under
// an activity of the group-buy or flash-sale pages is sold as that page shows it, and not at all where the page shows
// the activity without that SKU; a line of a store page's own activity, or of none, as the store's offers hold it.
struct SingleSold {
    std::string skuID;
    Json goods; // Its cart record: "goodsNo", "skuName", the picture.
    Decimal price;
    long long limit { 0 };
    long long left { 0 }; // Pieces left, what the activity's orders not cancelled took already off.
    long long saleState { 1 }; // As the flash-sale page shows it: 0 coming, 1 on sale, 2 sold out, 3 ended.
    std::string shopName;
};

// A flash-sale page's goods the catalogue does not hold (the rush-buy channel's and the activity lists' goods) is
// sold as that page shows it: its name, picture, price, per-person limit and stock.
std::optional<SingleSold> singleSoldByPage(
    DemoState& state, const std::string& type, const std::string& skuID, const std::string& activity)
{
    if (type != "3" || activity.empty() || DemoCatalogue::cartGoodsOfSku(skuID))
        return std::nullopt;
    auto page = DemoActivitySales::flashSalePageSku(state, activity, skuID);
    if (!page.is_object() || page.empty())
        return std::nullopt;
    auto price = Decimal::fromString(DemoJson::text(page, "skuGrouponBuyPrice"));
    if (price.isNaN())
        return std::nullopt;
    auto name = DemoJson::text(page, "shopName");
    return SingleSold { .skuID = skuID,
        .goods = { { "goodsNo", DemoJson::text(page, "goodsNo") }, { "skuID", skuID },
            { "skuName", DemoJson::text(page, "skuName") }, { "picture", DemoJson::text(page, "skuThumbImgUrl") } },
        .price = price,
        .limit = std::max(0LL, DemoJson::integer(page, "everyoneLimitBuyNum", 0LL)),
        .left = std::max(0LL, DemoJson::integer(page, "totalNum", 0LL) - DemoJson::integer(page, "boughtNum", 0LL)),
        .saleState = DemoJson::integer(page, "saleState", 1LL),
        .shopName = name.empty() ? std::string(DemoCatalogue::ownShopName()) : name };
}

// The store's words for a flash sale not on sale now; none while it is.
std::string singleNotOnSale(const SingleSold& sold)
{
    switch (sold.saleState) {
    case 1:
        return {};
    case 0:
        return "该商品尚未开始，敬请期待";
    case 2:
        return "该商品已抢光";
    default:
        return "您参与的抢购活动已结束，请重新选择";
    }
}

std::optional<SingleSold> singleSold(
    DemoState& state, const std::string& type, const std::string& skuID, const std::string& activity)
{
    const auto* offer = singleOffer(type, skuID);
    const auto* goods = offer ? DemoCatalogue::cartGoodsOfSku(offer->skuID) : nullptr;
    if (!goods)
        return singleSoldByPage(state, type, skuID, activity);
    const auto* shop = DemoCatalogue::shopSelling(*goods);
    SingleSold sold { .skuID = offer->skuID,
        .goods = *goods,
        .price = singleDecimal(offer->price),
        .limit = offer->limit,
        .left = DemoActivitySales::offerLeft(state, type, activity, offer->skuID),
        .shopName = shop ? shop->name : DemoCatalogue::ownShopName() };
    if (activity.empty())
        return sold;
    auto page = type == "2" ? DemoActivitySales::groupBuyPageSku(state, activity, skuID)
                            : DemoActivitySales::flashSalePageSku(state, activity, skuID);
    if (page.is_null())
        return sold;
    if (page.empty())
        return std::nullopt;
    if (auto price = Decimal::fromString(DemoJson::text(page, "skuGrouponBuyPrice")); !price.isNaN())
        sold.price = price;
    sold.limit = std::max(0LL, DemoJson::integer(page, "everyoneLimitBuyNum", 0LL));
    // The flash-sale page counts what is left of its SKU, the orders of the activity taken off already.
    if (type == "3") {
        sold.saleState = DemoJson::integer(page, "saleState", 1LL);
        sold.left = std::max(0LL, DemoJson::integer(page, "totalNum", 0LL) - DemoJson::integer(page, "boughtNum", 0LL));
    }
    if (auto name = DemoJson::text(page, "shopName"); !name.empty())
        sold.shopName = name;
    else
        sold.shopName = DemoCatalogue::ownShopName();
    return sold;
}

std::optional<SingleSold> singleSoldOf(DemoState& state, const std::string& type, const Json& line)
{
    if (!line.is_object())
        return std::nullopt;
    return singleSold(state, type, DemoJson::text(line, "skuID"), DemoJson::text(line, "salePromoItem"));
}

std::string singleShopName(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto sold = singleSoldOf(state, type, singleOf(call, state, type).value("line", Json()));
    return sold ? sold->shopName : std::string(DemoCatalogue::ownShopName());
}

DemoReply singleOk() { return DemoReply::json({ { "isSuccess", "Y" } }); }

// The wallet's coupons a single-item order is offered, as the ordinary checkout offers them: of the shop coupons,
// those of the shop that sells its goods.
std::vector<DemoCouponChooser::Offered> singleCoupons(const DemoCall& call, DemoState& state, const std::string& type)
{
    int shop = singleShopName(call, state, type) == DemoCatalogue::ownShopName() ? 0 : 1;
    auto offered = DemoCouponChooser::offered(state, call.user, DemoCouponChooser::OrderKind::Ordinary);
    std::erase_if(offered, [shop](const DemoCouponChooser::Offered& entry) {
        return entry.list == "shopCouponList" && DemoCouponChooser::shopOf(entry.coupon) != shop;
    });
    return offered;
}

// The shops the coupon list names, in the order of the coupons' shops.
std::vector<std::string> singleCouponShops(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto name = singleShopName(call, state, type);
    if (name == DemoCatalogue::ownShopName())
        return { name };
    return { DemoCatalogue::ownShopName(), name };
}

// The goods amount of the type's cart, which a coupon's "满N元" is measured against.
Decimal singleGoodsAmount(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto line = singleOf(call, state, type).value("line", Json());
    auto sold = singleSoldOf(state, type, line);
    return sold ? sold->price * Decimal::fromInteger(DemoJson::integer(line, "count", 1LL)) : Decimal::zero();
}

// The order's goods as its coupons' rules measure them: its one line at the price it is sold at.
DemoCouponChooser::OrderGoods singleGoods(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto line = singleOf(call, state, type).value("line", Json());
    auto sold = singleSoldOf(state, type, line);
    if (!sold)
        return {};
    auto shop = singleShopName(call, state, type) == DemoCatalogue::ownShopName() ? "tulo" : "bbc";
    return { { DemoJson::text(sold->goods, "goodsNo"), DemoJson::text(sold->goods, "skuID"), shop,
        sold->price * Decimal::fromInteger(DemoJson::integer(line, "count", 1LL)) } };
}

// The colour and size (or version) of the SKU as its goods page sells it; none for goods whose page names none, so
// the fill order describes no choice the goods page never offered.
Json singleAttributes(const Json& goods, const std::string& skuID)
{
    for (const auto& sku : DemoCatalogue::goodsPageSkus(DemoJson::text(goods, "goodsNo"))) {
        if (DemoJson::text(sku, "skuID") == skuID && !sku.value("attributes", Json::array()).empty())
            return sku["attributes"];
    }
    return Json::array();
}

// The checkout detail of the type, recomputed from its cart and every aid applied.
Json singleDetail(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto& record = singleOf(call, state, type);
    Json goodsList = Json::array();
    Decimal orderAmount;
    long long count = 0;
    auto line = record.value("line", Json());
    auto sold = singleSoldOf(state, type, line);
    const Json* goods = sold ? &sold->goods : nullptr;
    auto shopName = singleShopName(call, state, type);
    if (goods) {
        count = DemoJson::integer(line, "count", 1LL);
        orderAmount = sold->price * Decimal::fromInteger(count);
        // The activity's own words: its price, and its limit where it has one; no gift, as no page offers one.
        Json promotions = Json::array({ { { "promLabel", type == "2" ? "团购价" : "抢购价" } } });
        if (sold->limit > 0)
            promotions.push_back({ { "promLabel", "每人限购" + std::to_string(sold->limit) + "件" } });
        goodsList.push_back({ { "skuID", sold->skuID }, { "goodsNo", DemoJson::text(*goods, "goodsNo") },
            { "skuName", DemoJson::text(*goods, "skuName") }, { "skuThumbImgUrl", DemoCatalogue::pictureOf(*goods) },
            { "goodsCount", count }, { "originalPrice", DemoCatalogue::moneyText(sold->price) },
            { "totalPrice", DemoCatalogue::moneyText(orderAmount) },
            { "attributes", singleAttributes(*goods, sold->skuID) }, { "itemPromList", promotions } });
    }
    Json detail { { "isSuccess", "Y" }, { "shopGoodsList", goodsList },
        { "shopCartInfoList", Json::array({ { { "shopName", shopName }, { "shopGoodsList", goodsList } } }) },
        { "orderProdCount", count }, { "orderAmount", DemoCatalogue::moneyText(orderAmount) } };
    if (auto address = DemoMember::checkoutConsignee(state, call.user); address.is_object())
        detail["address"] = address;
    auto payment = DemoCatalogue::fillOrderChoices(state, "payment", call.user, type).value("checkout", Json::object());
    detail["paymentMethodDesc"] = payment.is_object() && payment.contains("paymentMethodDesc")
        ? payment["paymentMethodDesc"]
        : Json("在线支付");
    auto delivery
        = DemoCatalogue::fillOrderChoices(state, "delivery", call.user, type).value("checkout", Json::object());
    detail["shippingMethod"] = DemoCatalogue::checkoutMethodsOf(call.user, state, type);
    auto time = DemoJson::text(delivery, "shippingTimeG3pp");
    detail["shippingTimeG3pp"] = time.empty() ? std::string("工作日、双休日与节假日均可送货") : time;
    // The ordinary goods' time chosen is the order's, as on the cart's fill order.
    if (!DemoJson::text(delivery, "shippingTimeSmi").empty())
        detail["shippingTimeSmi"] = DemoJson::text(delivery, "shippingTimeSmi");
    detail["invoiceUnionInfo"]
        = DemoCatalogue::fillOrderInvoiceInfo(DemoOrderList::chosenInvoice(state, call.user, type));

    // Deductions, in order, never beyond what is left to pay.
    auto freight = DemoCatalogue::checkoutFreightOf(call.user, state, type);
    auto left = orderAmount + freight;
    auto deduct = [&](const Decimal& wanted) {
        auto taken = wanted > left ? left : wanted;
        left = left - taken;
        return taken;
    };
    auto offeredCoupons = singleCoupons(call, state, type);
    auto coupons = deduct(DemoCouponChooser::amountOf(offeredCoupons, record["coupons"], singleGoods(call, state, type))
        + singleDecimal(DemoJson::text(record, "storeCoupon")));
    bool isUsingPoints = record.value("points", false);
    // The member's own points and balance.
    auto pointsOffer = DemoMember::pointsOffer(state, call.user, orderAmount);
    auto points = deduct(isUsingPoints ? pointsOffer.value : Decimal::zero());
    auto balanceAvailable = DemoMember::balance(state, call.user);
    auto balance = deduct(record.value("balance", false) ? balanceAvailable : Decimal::zero());
    // The member's wallet (稳钱袋), the one record its own pages show.
    auto walletHeld = DemoFinance::walletBalance(state, call.user);
    auto walletAvailable = walletHeld ? singleDecimal(*walletHeld) : Decimal::zero();
    auto wallet = deduct(record.value("wallet", false) && walletHeld ? walletAvailable : Decimal::zero());
    auto storePoints = DemoMember::storePoints(state, call.user);
    detail.update(Json {
        { "freight", DemoCatalogue::moneyText(freight) },
        { "promDiscount", "0.00" },
        { "usedTicketAmount", DemoCatalogue::moneyText(coupons) },
        { "payBalance", DemoCatalogue::moneyText(balance) },
        { "usedWqdAmount", DemoCatalogue::moneyText(wallet) },
        { "payAmount", DemoCatalogue::moneyText(left) },
        { "availableTicketCount", DemoCouponChooser::usableCount(offeredCoupons, singleGoods(call, state, type)) },
        { "points", pointsOffer.text() },
        { "availablePoint", std::to_string(pointsOffer.usable / 100) },
        { "usedPoint", std::to_string(pointsOffer.spentFor(points)) },
        { "isUseTuloPoint", isUsingPoints && !points.isZero() ? "Y" : "N" },
        { "storePoints", std::to_string(DemoMember::storePointsLeft(state, call.user, record)) },
        { "availableStorePoint",
            std::to_string(std::max<long long>(
                0, singleStorePointsUsable(storePoints) - DemoMember::appliedStorePoints(record))) },
        { "balance", DemoCatalogue::moneyText(balanceAvailable) },
        { "virtualAccountStatus", DemoMember::payPasswordStatus(state, call.user) },
        { "isNeedPayPassword", record.value("balance", false) || record.value("wallet", false) ? "Y" : "N" },
        { "isSupportWqd", walletHeld ? "Y" : "N" },
        { "openWqdPayFunction", walletHeld ? "Y" : "N" },
        { "wqdAvailableAmount", DemoCatalogue::moneyText(walletAvailable) },
        { "isNeedSMSValidate", "Y" },
        // The wallet's code goes to the member's own phone.
        { "wqdMobileNumber", DemoMember::phone(state, call.user) },
    });
    if (type == "3")
        detail["isShowPicCaptcha"] = "Y";
    if (auto message = DemoJson::text(record, "notice"); !message.empty()) {
        detail["successMessage"] = message;
        record.erase("notice");
    }
    return detail;
}

// What the type's fill order shows of its detail, which its submission must charge; each type its own fill order.
DemoShownFigures::Figures singleFigures(const DemoCall& call, DemoState& state, const std::string& type, const Json& detail)
{
    return DemoShownFigures::ofCheckoutDetail(detail,
        DemoCouponChooser::namesOf(singleCoupons(call, state, type), singleOf(call, state, type)["coupons"],
            singleGoods(call, state, type)));
}

std::string singleFigureKey(const std::string& type) { return "single" + type; }

// The choices the person made on the type's fill order: its record, delivery and payment.
Json singleFigureChoices(const DemoCall& call, DemoState& state, const std::string& type)
{
    return { { "single", singleOf(call, state, type) },
        { "delivery", DemoCatalogue::fillOrderChoices(state, "delivery", call.user, type) },
        { "payment", DemoCatalogue::fillOrderChoices(state, "payment", call.user, type) } };
}

DemoReply singleAdd(const DemoCall& call, DemoState& state, const std::string& type)
{
    if (call.user.empty())
        return DemoReply::sessionExpired();
    auto body = singleBody(call);
    auto activity = DemoJson::text(body, "salePromoItem");
    auto sold = singleSold(state, type, DemoJson::text(body, "skuID"), activity);
    if (!sold)
        return DemoReply::failure("该商品不在活动中");
    if (auto refusal = singleNotOnSale(*sold); !refusal.empty())
        return DemoReply::failure(refusal);
    auto left = sold->left;
    if (left == 0)
        return DemoReply::failure("该商品已抢光");
    auto asked = DemoJson::piecesAsked(body, "buyCount");
    if (!asked)
        return DemoReply::failure("购买数量有误");
    auto count = *asked;
    if (sold->limit > 0 && count + DemoActivitySales::heldBy(call, state, activity) > sold->limit)
        return DemoReply::failure("每人限购" + std::to_string(sold->limit) + "件");
    if (count > left)
        return DemoReply::failure("仅剩" + std::to_string(left) + "件");
    auto& record = singleOf(call, state, type);
    record = Json { { "line", { { "skuID", sold->skuID }, { "count", count } } }, { "coupons", Json::array() } };
    // The order is one of its activity's, which the activity's counts count once it is paid.
    if (!activity.empty())
        record["line"]["salePromoItem"] = activity;
    return singleOk();
}

DemoReply singleSubmit(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto body = singleBody(call);
    auto detail = singleDetail(call, state, type);
    if (detail["shopGoodsList"].empty())
        return DemoReply::failure("结算商品已失效，请返回重新购买");
    // A rush that ended (or sold out) while the fill order was open sells no more at its price, nor more pieces
    // than other members' orders left meanwhile.
    auto line = singleOf(call, state, type).value("line", Json());
    if (auto sold = singleSoldOf(state, type, line)) {
        if (auto refusal = singleNotOnSale(*sold); !refusal.empty())
            return DemoReply::failure(refusal);
        if (sold->left == 0)
            return DemoReply::failure("该商品已抢光");
        if (DemoJson::integer(line, "count", 1LL) > sold->left)
            return DemoReply::failure("仅剩" + std::to_string(sold->left) + "件");
        // Orders of the activity placed since the add (another fill order of the same member) count against its
        // per-person limit too.
        if (sold->limit > 0
            && DemoJson::integer(line, "count", 1LL)
                    + DemoActivitySales::heldBy(call, state, DemoJson::text(line, "salePromoItem"))
                > sold->limit)
            return DemoReply::failure("每人限购" + std::to_string(sold->limit) + "件");
    }
    if (auto refusal = DemoShownFigures::refusal(state, call.user, singleFigureKey(type),
            singleFigures(call, state, type, detail), singleFigureChoices(call, state, type)))
        return DemoReply::failure(*refusal, DemoShownFigures::changedCode);
    if (DemoJson::text(detail, "isShowPicCaptcha") == "Y"
        && DemoJson::text(body, "captcha") != singleSetting("DemoStore.couponCaptcha"))
        return DemoReply::failure("验证码错误，请重新输入", "E000");
    if (DemoJson::text(detail, "isNeedPayPassword") == "Y") {
        auto sent = DemoJson::text(body, "payPassword");
        auto password = DemoCrypto::desOpen(sent, DemoCrypto::key("keyOf3DES"));
        if (sent.empty() || !password
            || !DemoMember::payPasswordHolds(state, call.user, *password, DemoMember::storePayPassword()))
            return DemoReply::failure("支付密码错误", "0010300099");
    }
    // An order paid at a store names its store, as the cart's does; paying on pick-up needs a pick-up store chosen.
    auto payModeID = DemoCatalogue::fillOrderChoices(state, "payment", call.user, type)
                         .value("payModeID", std::string("onlinePayment"));
    auto payStore = DemoCatalogue::orderPayStore(call.user, state, payModeID,
        DemoCatalogue::fillOrderChoices(state, "delivery", call.user, type).value("groups", Json::object()));
    if (!payStore)
        return DemoReply::failure("请选择自提门店");
    auto& orders = state.section("orders")[call.user];
    if (!orders.is_array())
        orders = Json::array();
    auto orderId = DemoOrderList::nextOrderId(state);
    // What the fill order took from the balance and the points leaves the member's funds with the order.
    if (!DemoMember::spend(state, call.user, singleDecimal(DemoJson::text(detail, "payBalance")),
            std::atoll(DemoJson::text(detail, "usedPoint").c_str()), orderId))
        return DemoReply::failure("账户余额不足");
    // What it took from the wallet leaves the wallet, with a payment in its records.
    if (!DemoFinance::walletPay(state, call.user, singleDecimal(DemoJson::text(detail, "usedWqdAmount"))))
        return DemoReply::failure("稳钱袋余额不足");
    // The store points converted on the fill order are spent with its order.
    if (!DemoMember::spendAppliedStorePoints(state, call.user, singleOf(call, state, type)))
        return DemoReply::failure("门店积分不足");
    // The coupons the order took leave the wallet's unused list; all it took is kept on the order for a cancellation.
    DemoMember::Taken taken { .balance = singleDecimal(DemoJson::text(detail, "payBalance")),
        .shanxing = std::atoll(DemoJson::text(detail, "usedPoint").c_str()),
        .storePoints = DemoMember::appliedStorePoints(singleOf(call, state, type)),
        .coupons = DemoMember::useCoupons(state, call.user, singleOf(call, state, type)["coupons"]),
        .wallet = singleDecimal(DemoJson::text(detail, "usedWqdAmount")) };
    // The goods were sold at the activity's price, not the catalogue's: the order's lists and detail show that one.
    auto goods = detail["shopGoodsList"];
    for (auto& line : goods)
        line["salePrice"] = line.value("originalPrice", Json());
    // Its time to pay is its way of paying's (a bank transfer's day), as the cart's orders have.
    orders.push_back({ { "orderId", orderId }, { "deadline", DemoOrderList::payDeadline(payModeID) },
        // An order the balance, points and coupons paid in full waits for no payment.
        { "isPaid", singleDecimal(DemoJson::text(detail, "payAmount")).isZero() },
        { "orderAmount", detail["orderAmount"] }, { "payAmount", detail["payAmount"] },
        { "freight", detail["freight"] }, { "payBalance", detail["payBalance"] },
        // What the wallet took, the member's money as the balance is.
        { "usedWqdAmount", detail.value("usedWqdAmount", Json()) }, { "took", taken.record() }, { "goods", goods },
        { "address", detail["address"] }, { "consignee", DemoCatalogue::orderConsignee(call.user, state, detail) },
        { "paymentMethodDesc", detail["paymentMethodDesc"] }, { "payModeID", payModeID },
        { "invoice", DemoOrderList::chosenInvoice(state, call.user, type) },
        // The delivery the fill order showed, for the order's detail.
        { "delivery",
            DemoCatalogue::orderDeliveryOf(detail,
                DemoCatalogue::fillOrderChoices(state, "delivery", call.user, type)
                    .value("groups", Json::object())) } });
    if (payStore->is_object())
        orders.back()["payStore"] = *payStore;
    if (auto activity = DemoJson::text(singleOf(call, state, type).value("line", Json::object()), "salePromoItem");
        !activity.empty())
        orders.back()["grouponActivityId"] = activity;
    singleUser(call, state).erase(type);
    DemoShownFigures::forget(state, call.user, singleFigureKey(type));
    return DemoReply::json({ { "isSuccess", "Y" }, { "orderId", orderId } });
}

DemoReply singleCouponList(const DemoCall& call, DemoState& state, const std::string& type)
{
    return DemoReply::json(DemoCouponChooser::availableReply(singleCoupons(call, state, type),
        singleOf(call, state, type)["coupons"], singleGoods(call, state, type), singleCouponShops(call, state, type)));
}

DemoReply singleCouponApply(const DemoCall& call, DemoState& state, const std::string& type)
{
    return DemoCouponChooser::apply(singleCoupons(call, state, type), singleOf(call, state, type)["coupons"],
        singleBody(call), singleGoods(call, state, type));
}

DemoReply singleConvert(const DemoCall& call, DemoState& state, const std::string& type)
{
    auto amount = singleDecimal(DemoJson::text(singleBody(call), "amount"));
    auto& record = singleOf(call, state, type);
    // The member's own store points, applied on the fill order and spent when its order is submitted.
    if (auto refusal = DemoMember::applyStorePoints(
            state, call.user, record, amount, singleStorePointsPerOrder, singleGoodsAmount(call, state, type)))
        return DemoReply::failure(*refusal);
    record["notice"] = "已兑换" + DemoCatalogue::moneyText(amount) + "元红券";
    return singleOk();
}

// The single-item handler for calls of types 2 and 3 at the path; the route there before for every other call.
void singleOrOrdinary(DemoStore& store, const std::string& path, DemoStore::Access access,
    std::function<DemoReply(const DemoCall&, DemoState&, const std::string& type)> single)
{
    auto ordinary = store.routeHandler("POST", path);
    store.route("POST", path, access, [ordinary, single](const DemoCall& call, DemoState& state) {
        if (auto type = singleTypeOf(call); !type.empty())
            return single(call, state, type);
        return ordinary ? ordinary(call, state) : DemoReply::failure("结算类型有误");
    });
}

// The wallet's calls name no type: they act on the single-item checkout read last, else on the ordinary one.
void singleWalletRoute(DemoStore& store, const std::string& path,
    std::function<DemoReply(const DemoCall&, DemoState&, Json& record)> single)
{
    auto ordinary = store.routeHandler("POST", path);
    store.route("POST", path, DemoStore::Access::LoggedIn, [ordinary, single](const DemoCall& call, DemoState& state) {
        auto active = DemoJson::text(singleUser(call, state), "active");
        if (!active.empty())
            return single(call, state, singleOf(call, state, active));
        return ordinary ? ordinary(call, state) : DemoReply::failure("结算类型有误");
    });
}

}

Json DemoCatalogue::singleCheckoutLines(const std::string& user, DemoState& state, const std::string& type)
{
    auto& checkouts = state.section("singleCheckout")[user];
    auto line = checkouts.is_object() && checkouts.contains(type) && checkouts[type].is_object()
        ? checkouts[type].value("line", Json())
        : Json();
    auto sold = singleSoldOf(state, type, line);
    if (!sold)
        return Json::array();
    return Json::array({ { { "skuID", sold->skuID }, { "count", DemoJson::integer(line, "count", 1LL) },
        { "price", DemoCatalogue::moneyText(sold->price) }, { "skuName", DemoJson::text(sold->goods, "skuName") },
        { "picture", DemoCatalogue::pictureOf(sold->goods) } } });
}

std::string DemoCatalogue::openSingleCheckout(const std::string& user, DemoState& state)
{
    const auto& everyone = state.section("singleCheckout");
    auto checkouts = everyone.is_object() ? everyone.find(user) : everyone.end();
    auto type = everyone.is_object() && checkouts != everyone.end() && checkouts->is_object()
        ? DemoJson::text(*checkouts, "active")
        : std::string();
    return !type.empty() && !singleCheckoutLines(user, state, type).empty() ? type : std::string();
}

namespace DemoActivitySales {

Json pageSku(const Json& page, const std::string& skuID)
{
    for (const auto& sku : page.value("skuList", Json::array())) {
        if (DemoJson::text(sku, "skuID") != skuID)
            continue;
        auto entry = sku;
        entry["shopName"] = DemoJson::text(page, "isBbc") == "Y"
            ? DemoJson::text(page.value("bbcShopInfo", Json::object()), "bbcShopName")
            : std::string();
        return entry;
    }
    return nullptr;
}

// The pieces the orders of the activity hold that were not cancelled: of that member's orders only, or of every
// member's where `onlyUser` is null. Two items of one rush goods hold its one stock.
long long piecesHeld(DemoState& state, const std::string& activityId, const std::string* onlyUser)
{
    if (activityId.empty())
        return 0;
    // Copied first: whether an order is cancelled is read through the order lists, which may bring the records up
    // to date.
    struct Held {
        std::string user;
        std::string orderId;
        long long pieces;
    };
    std::vector<Held> held;
    for (const auto& [user, orders] : state.section("orders").items()) {
        if ((onlyUser && user != *onlyUser) || !orders.is_array())
            continue;
        for (const auto& order : orders) {
            // A presale order takes the presale's laptop alone from the presale's allotment; an order kept before
            // presale orders named their presale is one of the store's one presale.
            bool isPresale = DemoJson::text(order, "ordertype") == "5";
            auto orderActivity = !isPresale   ? DemoJson::string(order, "grouponActivityId")
                : order.contains("presellId") ? DemoJson::string(order, "presellId")
                                              : std::string(DemoPresale::presellId);
            if (RushBuyDemo::stockItemId(orderActivity) != RushBuyDemo::stockItemId(activityId))
                continue;
            long long pieces = 0;
            for (const auto& line : order.value("goods", Json::array()))
                if (!isPresale || DemoJson::text(line, "skuID") == DemoPresale::skuID)
                    pieces += std::max(1LL, DemoJson::integer(line, "goodsCount", 1LL));
            held.push_back({ user, DemoJson::string(order, "orderId"), pieces });
        }
    }
    // Each member's orders are asked about together, in the order they were held: one reading of that member's
    // lists answers for all of them.
    long long pieces = 0;
    for (size_t first = 0; first < held.size();) {
        auto last = first;
        std::vector<std::string> orderIds;
        for (; last < held.size() && held[last].user == held[first].user; ++last)
            orderIds.push_back(held[last].orderId);
        DemoCall owner;
        owner.user = held[first].user;
        auto cancelled = DemoOrderList::areCancelled(owner, state, orderIds);
        for (auto index = first; index < last; ++index)
            if (!cancelled[index - first])
                pieces += held[index].pieces;
        first = last;
    }
    return pieces;
}

long long heldBy(const DemoCall& call, DemoState& state, const std::string& activityId)
{
    return call.user.empty() ? 0 : piecesHeld(state, activityId, &call.user);
}

long long takenOf(DemoState& state, const std::string& activityId) { return piecesHeld(state, activityId, nullptr); }

std::optional<std::string> refusal(long long left, long long count, long long limit, long long held)
{
    if (left <= 0)
        return "该商品已抢光";
    if (limit > 0 && count + held > limit)
        return "每人限购" + std::to_string(limit) + "件";
    if (count > left)
        return "仅剩" + std::to_string(left) + "件";
    return std::nullopt;
}

long long offerLeft(DemoState& state, const std::string& type, const std::string& activityId, const std::string& skuID)
{
    const auto* offer = singleOffer(type, skuID);
    return offer ? std::max(0LL, offer->left - takenOf(state, activityId)) : 0;
}

std::optional<long long> piecesLeft(
    DemoState& state, const std::string& type, const std::string& activityId, const std::string& skuID)
{
    auto sold = singleSold(state, type, skuID, activityId);
    if (!sold)
        return std::nullopt;
    return sold->left;
}

std::vector<PageOffer> webPageOffers(DemoState& state)
{
    struct Listed {
        const char* activityId;
        const char* type;
        const char* skuID;
        long long buyCount; // The group buy's page sells its pair, the flash sale one piece.
    };
    static const Listed listed[] = { { "TG1000002", "2", "1000002", 2 }, { "QG2000001", "3", "2000001", 1 } };
    std::vector<PageOffer> offers;
    for (const auto& each : listed) {
        auto sold = singleSold(state, each.type, each.skuID, each.activityId);
        if (!sold)
            continue;
        offers.push_back({ .activityId = each.activityId,
            .type = each.type,
            .skuID = sold->skuID,
            .goodsNo = DemoJson::text(sold->goods, "goodsNo"),
            .name = DemoJson::text(sold->goods, "skuName"),
            .price = DemoCatalogue::moneyText(sold->price),
            .limit = sold->limit,
            .left = sold->left,
            .buyCount = each.buyCount });
    }
    return offers;
}

Paid paidOf(DemoState& state, const std::string& activityId)
{
    Paid paid;
    if (activityId.empty())
        return paid;
    for (const auto& [user, orders] : state.section("orders").items()) {
        if (!orders.is_array())
            continue;
        bool hasPaid = false;
        for (const auto& order : orders)
            hasPaid = hasPaid
                || (DemoJson::string(order, "grouponActivityId") == activityId
                    && (order.value("isPaid", false)
                        || demoPayKitsIsPaid(state, user, DemoJson::string(order, "orderId"))));
        paid.members += hasPaid ? 1 : 0;
    }
    return paid;
}

}

DEMO_STORE_ROUTES(singleFillOrder)
{
    using Access = DemoStore::Access;
    singleOrOrdinary(store, "/mobile/order/cart/cartSingleAdd.jsp", Access::Anyone, singleAdd);
    const std::string detailPath = "/mobile/order/checkoutV2/mobileCheckoutDetailV2.jsp";
    auto ordinaryDetail = store.routeHandler("POST", detailPath);
    store.route("POST", detailPath, Access::LoggedIn, [ordinaryDetail](const DemoCall& call, DemoState& state) {
        auto type = singleTypeOf(call);
        if (type.empty()) {
            singleUser(call, state).erase("active");
            return ordinaryDetail ? ordinaryDetail(call, state) : DemoReply::failure("结算类型有误");
        }
        singleUser(call, state)["active"] = type;
        auto detail = singleDetail(call, state, type);
        DemoShownFigures::remember(state, call.user, singleFigureKey(type), singleFigures(call, state, type, detail),
            singleFigureChoices(call, state, type));
        return DemoReply::json(detail);
    });
    singleOrOrdinary(store, "/mobile/order/checkout/submitOrder.jsp", Access::LoggedIn, singleSubmit);
    singleOrOrdinary(store, "/mobile/order/checkoutV2/availableCoupon.jsp", Access::LoggedIn, singleCouponList);
    singleOrOrdinary(store, "/mobile/order/checkoutV2/applyCouponV2.jsp", Access::LoggedIn, singleCouponApply);
    singleOrOrdinary(store, "/mobile/order/checkoutV2/pointConvert.jsp", Access::LoggedIn, singleConvert);
    for (bool isApplied : { true, false }) {
        singleOrOrdinary(store,
            isApplied ? "/mobile/order/checkout/virtualAccountPay.jsp"
                      : "/mobile/order/checkout/cancelVirtualAccountPay.jsp",
            Access::LoggedIn, [isApplied](const DemoCall& call, DemoState& state, const std::string& type) {
                singleOf(call, state, type)["balance"] = isApplied;
                return singleOk();
            });
    }
    singleOrOrdinary(store, "/mobile/order/checkoutV2/applyTuloPoint.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state, const std::string& type) {
            singleOf(call, state, type)["points"] = DemoJson::text(singleBody(call), "operationType") == "1";
            return singleOk();
        });
    singleWalletRoute(
        store, "/mobile/order/checkout/sendAndCheckWqdSMS.jsp", [](const DemoCall& call, DemoState&, Json& record) {
            auto body = singleBody(call);
            if (DemoJson::text(body, "opType") == "1")
                return singleOk();
            if (DemoJson::text(body, "verifyCode")
                != DemoJson::text(DemoJson::dataFile("/checkout/checkoutDemo.json"), "walletSmsCode"))
                return DemoReply::failure("验证码错误，请重新输入");
            record["walletCodeChecked"] = true;
            return singleOk();
        });
    singleWalletRoute(store, "/mobile/order/checkout/applyWqd.jsp", [](const DemoCall& call, DemoState&, Json& record) {
        if (DemoJson::text(singleBody(call), "opType") == "2") {
            record["wallet"] = false;
            return singleOk();
        }
        if (!record.value("walletCodeChecked", false))
            return DemoReply::failure("请先验证短信验证码");
        record["wallet"] = true;
        record.erase("walletCodeChecked");
        return singleOk();
    });
}
