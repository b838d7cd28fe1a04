// The demo finance service's wealth coupons ("P600000001" to "P600000005"), from demo/data/finance/coupons.json:
// the demo member's coupons in their six states with their detail lines (dated from its first look at them, an
// unused one lapsing once its last day has passed), a short history, one exchange code that
// activates a coupon once per run (state "financeCoupons"), the verification picture whose text is the dev
// setting "DemoStore.financeCouponVerifyText", the note on where codes come from, and the coupons a purchase can
// use with the amount to pay (amount less the coupon's value, in decimal).

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/routes/DemoCatalogue.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"

#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr long long couponPageSize = 10;

Json financeCouponData() { return DemoFinance::dataFile("coupons"); }

// The days since the demo member first looked at its seeded coupons (that day kept in the run's state).
int financeCouponSeedAge(DemoState& state)
{
    auto& run = state.section("financeCoupons");
    if (!run.contains("seededOn") || !run["seededOn"].is_string())
        run["seededOn"] = DemoClock::day(0);
    auto first = DemoClock::dayStartOf(run["seededOn"].get<std::string>());
    return first < 0 ? 0 : static_cast<int>(std::lround((DemoClock::dayStart(0) - first) / DemoClock::daySeconds));
}

// The demo member's seeded coupons (`key` "coupons" or "history"), dated from its first look at them, so that they
// age with the app's clock as any coupon does.
Json financeSeededCoupons(DemoState& state, const char* key)
{
    // The orders they name are the caller's own seeds.
    auto coupons
        = DemoFinance::ownedSeeds(financeCouponData().value(key, Json::array()), state, DemoFinance::callerLoginName());
    auto age = financeCouponSeedAge(state);
    for (auto& coupon : coupons)
        for (auto field : { "startDate", "dueDate" })
            if (coupon.contains(field))
                coupon[field] = DemoClock::later(DemoJson::string(coupon, field), 0, -age);
    return coupons;
}

// An unused coupon whose last day has passed has lapsed.
void financeCouponLapse(Json& coupon)
{
    auto stat = DemoJson::string(coupon, "useState");
    auto due = DemoClock::dayStartOf(DemoJson::string(coupon, "dueDate"));
    if ((stat == "010" || stat == "011") && due >= 0 && due < DemoClock::dayStart(0)) {
        coupon["useState"] = "060";
        coupon["useStateNm"] = "已过期";
    }
}

std::string financeCouponSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The state of a coupon an order of the run was placed with, by that order: in use ("030") while the order waits for
// its payment, used ("050") once it is paid; nothing once the order closed unpaid (its pay time over, or called
// off), when the coupon is the member's to use again as it was. An order the run no longer knows keeps it in use.
std::optional<std::pair<const char*, const char*>> financeSpentCouponState(DemoState& state, const std::string& orderNo)
{
    auto order = DemoFinance::runOrder(state, orderNo);
    auto stat = order ? DemoJson::string(*order, "oderStat") : std::string("B001");
    if (stat == "B002")
        return std::pair { "050", "已使用" };
    if (stat == "B001")
        return std::pair { "030", "使用中" };
    return std::nullopt;
}

// The member's coupons held now: those the member activated in the run first (one an earlier run's file kept
// without its member was the demo member's), then the demo's own (the demo member only). A coupon an order of the
// run was placed with follows that order, as the seeded one in use does.
Json financeCouponsHeld(DemoState& state)
{
    Json held = Json::array();
    auto& run = state.section("financeCoupons");
    auto user = DemoFinance::callerLoginName();
    for (auto coupon : run.value("activated", Json::array())) {
        if (user.empty() || DemoFinance::orderOwner(coupon) != user)
            continue;
        coupon.erase("user");
        held.push_back(coupon);
    }
    if (DemoFinance::ownsSeeds(state, user))
        for (auto& coupon : financeSeededCoupons(state, "coupons"))
            held.push_back(coupon);
    auto spent = run.value("spent", Json::object());
    for (auto& coupon : held) {
        auto id = DemoJson::string(coupon, "couponId");
        if (!spent.is_object() || !spent.contains(id))
            continue;
        auto orderNo = DemoJson::string(spent, id.c_str());
        auto spentState = financeSpentCouponState(state, orderNo);
        if (!spentState)
            continue;
        coupon["useState"] = spentState->first;
        coupon["useStateNm"] = spentState->second;
        auto lines = coupon.value("extendInfo", Json::array());
        lines.push_back("已用于订单" + orderNo);
        coupon["extendInfo"] = lines;
    }
    for (auto& coupon : held)
        financeCouponLapse(coupon);
    return held;
}

// The value a coupon takes off the amount: the digits of its value text ("20元" → 20); rate coupons ("+1.0%")
// take nothing off.
Decimal financeCouponValue(const Json& coupon)
{
    auto text = DemoJson::string(coupon, "resultValue");
    if (text.empty() || text.front() == '+' || text.find('%') != std::string::npos)
        return Decimal::zero();
    auto digits = text.substr(0, text.find_first_not_of("0123456789."));
    return digits.empty() ? Decimal::zero() : Decimal::fromString(digits);
}

// A coupon serves a purchase that is large enough, of a product of the families it names ("packageTypes", every
// family when it names none), while it is unused or about to expire.
bool financeCouponServes(const Json& coupon, const std::string& packageType)
{
    auto state = DemoJson::string(coupon, "useState");
    if (state != "010" && state != "011")
        return false;
    auto families = coupon.value("packageTypes", Json::array());
    return packageType.empty() || !families.is_array() || families.empty()
        || std::find(families.begin(), families.end(), Json(packageType)) != families.end();
}

bool financeCouponUsable(const Json& coupon, const Decimal& amount, const std::string& packageType)
{
    if (!financeCouponServes(coupon, packageType))
        return false;
    auto threshold = Decimal::fromString(DemoJson::string(coupon, "maxValue"));
    return amount.compare(threshold) >= 0;
}

// What a rate coupon ("+1.0%") adds to a purchase of the product over its period, as its offer words it ("预计多赚2.47
// 元"); the coupon as it is for any other coupon or a product the lists do not hold.
Json financeCouponForPurchase(Json coupon, const Decimal& amount, const Json& product)
{
    auto value = DemoJson::string(coupon, "resultValue");
    if (value.empty() || value.front() != '+' || !product.is_object())
        return coupon;
    auto rate = value.substr(1, value.find('%') == std::string::npos ? std::string::npos : value.find('%') - 1);
    auto period = DemoJson::text(product, "packagePeriod");
    if (rate.empty() || period.empty())
        return coupon;
    coupon["profitDesc"] = "预计多赚" + DemoFinance::money(DemoFinance::expectedProfit(amount, rate, period)) + "元";
    return coupon;
}

}

std::optional<std::string> DemoFinance::couponPayAmount(
    DemoState& state, const std::string& couponId, const std::string& amountText, const std::string& packageType)
{
    auto amount = Decimal::fromString(amountText);
    for (auto& coupon : financeCouponsHeld(state))
        if (DemoJson::string(coupon, "couponId") == couponId)
            return financeCouponUsable(coupon, amount, packageType)
                ? std::optional(DemoFinance::money(amount.subtract(financeCouponValue(coupon))))
                : std::nullopt;
    return std::nullopt;
}

bool DemoFinance::rateCouponServes(const std::string& packageType)
{
    for (auto& coupon : financeCouponData().value("coupons", Json::array())) {
        auto value = DemoJson::string(coupon, "resultValue");
        auto families = coupon.value("packageTypes", Json::array());
        if (!value.empty() && value.front() == '+' && families.is_array()
            && std::find(families.begin(), families.end(), Json(packageType)) != families.end())
            return true;
    }
    return false;
}

std::string DemoFinance::couponCountFor(DemoState& state, const std::string& packageType)
{
    // Any amount: the fill order counts them before an amount is typed, and the offer then says which the amount meets.
    size_t count = 0;
    for (auto& coupon : financeCouponsHeld(state))
        count += financeCouponServes(coupon, packageType) ? 1 : 0;
    return std::to_string(count);
}

namespace {

std::string financeOrderCouponId(const Json& params)
{
    auto coupons = params.is_object() ? params.value("couponArray", Json::array()) : Json::array();
    if (!coupons.is_array() || coupons.empty())
        return {};
    return coupons[0].is_string() ? coupons[0].get<std::string>() : std::string();
}

}

std::optional<std::string> DemoFinance::orderPayAmount(
    DemoState& state, const Json& params, const std::string& amount, const std::string& packageType)
{
    auto coupons = params.is_object() ? params.value("couponArray", Json::array()) : Json::array();
    if (!coupons.is_array() || coupons.empty())
        return amount;
    return couponPayAmount(state, financeOrderCouponId(params), amount, packageType);
}

Json DemoFinance::orderCouponInfo(DemoState& state, const Json& params)
{
    auto couponId = financeOrderCouponId(params);
    if (couponId.empty())
        return Json::object();
    for (auto& coupon : financeCouponsHeld(state)) {
        if (DemoJson::string(coupon, "couponId") != couponId)
            continue;
        auto value = DemoJson::string(coupon, "resultValue");
        if (!value.empty() && value.front() == '+')
            return { { "delayAddrateAmount", "加息" + value.substr(1) },
                { "couponListDelay",
                    Json::array(
                        { { { "couponDesc", DemoJson::string(coupon, "title") }, { "amountDesc", "到期加息" } } }) } };
        auto off = financeCouponValue(coupon);
        return off.isZero() ? Json::object() : Json { { "timelyAmount", "立减" + off.toString() + "元" } };
    }
    return Json::object();
}

void DemoFinance::spendOrderCoupon(DemoState& state, const Json& params, const std::string& orderNo)
{
    auto couponId = financeOrderCouponId(params);
    if (!couponId.empty())
        state.section("financeCoupons")["spent"][couponId] = orderNo;
}

namespace {

// A P2P purchase's cut for a new member's first lending, as its order will take it.
Decimal financeFirstLendingOff(DemoState& state, const Json& params)
{
    // The coupon check names only the package: its family is the list's.
    auto packageNo = DemoJson::text(params, "packageNo");
    auto packageType = DemoJson::text(params, "packageType");
    if (packageType.empty())
        packageType = DemoJson::text(DemoFinance::familyProductOf(packageNo, state), "packageType");
    if (packageType != "020")
        return Decimal::zero();
    return DemoFinance::firstLendingOff(state, packageNo, DemoFinance::callerLoginName());
}

}

// The check of a coupon against a purchase.
DEMO_FINANCE_REQUEST(P600000001)
{
    auto amount = Decimal::fromString(DemoJson::text(params, "buyAmount"));
    for (auto& coupon : financeCouponsHeld(state)) {
        if (DemoJson::string(coupon, "couponId") != DemoJson::text(params, "couponId"))
            continue;
        if (!financeCouponUsable(coupon, amount, DemoJson::text(params, "packageType")))
            return { .resDesc = "该理财券不满足使用条件" };
        auto pay = amount.subtract(financeCouponValue(coupon)).subtract(financeFirstLendingOff(state, params));
        return { .data = { { "orderAmount", DemoFinance::money(amount) }, { "payAmount", DemoFinance::money(pay) } } };
    }
    return { .resDesc = "理财券不存在" };
}

// The coupons a purchase can use, the one put forward (the largest value) and the amount to pay with it.
DEMO_FINANCE_REQUEST(P600000002)
{
    auto amount = Decimal::fromString(DemoJson::text(params, "buyAmount"));
    Json usable = Json::array();
    Json unusable = Json::array();
    Json best;
    auto product = DemoFinance::familyProductOf(DemoJson::text(params, "packageNo"), state);
    for (auto& held : financeCouponsHeld(state)) {
        auto coupon = financeCouponForPurchase(held, amount, product);
        if (!financeCouponUsable(coupon, amount, DemoJson::text(params, "packageType"))) {
            unusable.push_back(coupon);
            continue;
        }
        usable.push_back(coupon);
        if (best.is_null() || financeCouponValue(coupon).compare(financeCouponValue(best)) > 0)
            best = coupon;
    }
    Json reply { { "avilableCount", std::to_string(usable.size()) },
        { "payAmount",
            DemoFinance::money((best.is_null() ? amount : amount.subtract(financeCouponValue(best)))
                                   .subtract(financeFirstLendingOff(state, params))) },
        { "descWapUrl", financeCouponSetting("TLComUtil.host.wap.production") + "/finance_help.html" } };
    if (!best.is_null())
        reply["couponInfo"] = best;
    if (DemoJson::text(params, "isReqList") == "1") {
        reply["avaliableList"] = usable;
        reply["unavaliableList"] = unusable;
    }
    return { .data = reply };
}

// A page of the member's coupons: "useFlag" "1" held now, "0" the history.
DEMO_FINANCE_REQUEST(P600000003)
{
    auto all = DemoJson::text(params, "useFlag") == "0"
        ? (DemoFinance::ownsSeeds(state, DemoFinance::callerLoginName()) ? financeSeededCoupons(state, "history")
                                                                         : Json::array())
        : financeCouponsHeld(state);
    auto page = std::max<long long>(1, DemoJson::number(params, "startIndex", 1));
    auto count = static_cast<long long>(all.size());
    Json list = Json::array();
    for (auto index = (page - 1) * couponPageSize; index < std::min(count, page * couponPageSize); ++index)
        list.push_back(all[static_cast<size_t>(index)]);
    auto pages = std::max<long long>(1, (count + couponPageSize - 1) / couponPageSize);
    return { .data = { { "couponList", list }, { "totalPage", std::to_string(pages) },
                 { "startIndex", std::to_string(page) }, { "totalCount", std::to_string(count) },
                 { "couponRulesUrl",
                     financeCouponSetting("TLComUtil.host.wap.production")
                         + DemoJson::string(financeCouponData(), "couponRulesUrl") } } };
}

// Activation: the picture's text, then a code that has not been used in the run; the coupon is the member's who
// activated it, so nobody activates one without a member.
DEMO_FINANCE_REQUEST(P600000004)
{
    if (DemoFinance::callerLoginName().empty())
        return { .resDesc = "请重新登录" };
    if (DemoJson::text(params, "verifingCode") != financeCouponSetting("DemoStore.financeCouponVerifyText"))
        return { .resDesc = "验证码错误" };
    auto codes = financeCouponData().value("exchangeCodes", Json::object());
    auto code = DemoJson::text(params, "couponCode");
    auto& run = state.section("financeCoupons");
    auto& used = run["usedCodes"];
    if (!used.is_array())
        used = Json::array();
    if (!codes.is_object() || !codes.contains(code) || std::find(used.begin(), used.end(), Json(code)) != used.end())
        return { .resDesc = "兑换码无效或已被使用" };
    used.push_back(code);
    auto& activated = run["activated"];
    if (!activated.is_array())
        activated = Json::array();
    auto coupon = codes[code];
    if (coupon.is_object())
        coupon["user"] = DemoFinance::callerLoginName();
    activated.insert(activated.begin(), coupon);
    return {};
}

// The verification picture, or the note on where exchange codes come from.
DEMO_FINANCE_REQUEST(P600000005)
{
    if (params.contains("userNo")) {
        auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/mobile/pictures/captcha.png");
        return { .picture = bytes.value_or("") };
    }
    return { .data = financeCouponData().value("note", Json::object()) };
}

const std::vector<DemoFinance::Offer>& DemoFinance::offersOf(const std::string& packageType)
{
    static const std::vector<Offer> bills { { false, "1000", "10", "投资满1000元到期返现10元" },
        { true, "5000", "50", "投资满5000元送50元理财券" } };
    static const std::vector<Offer> p2p { { false, "5000", "20", "投资满5000元返现20元，到期后发放至稳钱袋" },
        { true, "1000", "10", "投资满1000元送10元理财券" } };
    static const std::vector<Offer> fixedIncome { { false, "1000", "10", "投资满1000元到期返现10元" } };
    static const std::vector<Offer> none;
    return packageType == "010" ? bills : packageType == "020" ? p2p : packageType == "040" ? fixedIncome : none;
}

bool DemoFinance::inCampaign(const Json& product)
{
    for (auto& tag : product.value("activityPackageTitle", Json::array()))
        if (DemoJson::string(tag, "atShortName") == "返现")
            return true;
    return false;
}

Json DemoFinance::offerTitles(const Json& product)
{
    Json titles = Json::array();
    if (!inCampaign(product))
        return titles;
    for (auto& offer : offersOf(DemoJson::string(product, "packageType")))
        titles.push_back({ { "atName", offer.title }, { "atShortName", offer.isCoupon ? "送券" : "返现" },
            { "atColor", offer.isCoupon ? "#3399FF" : "#E67300" } });
    return titles;
}

void DemoFinance::recordOffers(Json& order, const Json& product)
{
    if (!inCampaign(product))
        return;
    auto lent = moneyOf(DemoJson::string(order, "orderMoney"));
    Json offers = Json::object();
    for (auto& offer : offersOf(DemoJson::string(product, "packageType")))
        if (!lent.isNaN() && lent.compare(Decimal::fromString(offer.from)) >= 0)
            offers[offer.isCoupon ? "coupon" : "cashBack"] = money(Decimal::fromString(offer.value));
    if (!offers.empty())
        order["offers"] = offers;
}

void DemoFinance::giveOfferCoupon(DemoState& state, const std::string& orderNo, const Json& order)
{
    auto value = DemoJson::string(order.value("offers", Json::object()), "coupon");
    auto owner = orderOwner(order);
    if (value.empty() || owner.empty())
        return;
    auto product = familyProductOf(DemoJson::string(order, "packageNo"), state);
    auto packageType = DemoJson::string(product, "packageType");
    auto family = packageType == "010" ? "票据理财" : packageType == "020" ? "聚金盒" : "固收理财";
    auto name = packageType == "010" ? "票据理财券" : packageType == "020" ? "聚金盒理财券" : "固收理财券";
    // It serves the family's next purchase of the size the offer asked for.
    std::string from;
    for (auto& offer : offersOf(packageType))
        if (offer.isCoupon)
            from = money(Decimal::fromString(offer.from));
    auto whole = value.substr(0, value.find('.'));
    Json coupon { { "couponId", "FXO" + orderNo }, { "couponNo", "FX" + orderNo }, { "packageTypes", { packageType } },
        { "title", std::string(name) + " 抵扣" + whole + "元" }, { "resultValue", whole + "元" },
        { "useState", "010" }, { "useStateNm", "未使用" }, { "startDate", DemoClock::day(0) },
        { "dueDate", DemoClock::day(30) }, { "couponDesc", "抵扣" + value + "元" },
        { "profitDesc", "立减" + value + "元" }, { "maxValue", from },
        { "extendInfo", { std::string("适用产品：") + family, "投资满" + from + "元可用", "投资订单" + orderNo + "赠送" } },
        { "user", owner } };
    auto& activated = state.section("financeCoupons")["activated"];
    if (!activated.is_array())
        activated = Json::array();
    for (auto& held : activated)
        if (DemoJson::string(held, "couponId") == DemoJson::string(coupon, "couponId"))
            return;
    activated.insert(activated.begin(), coupon);
}
