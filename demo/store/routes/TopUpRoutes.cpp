// The demo top-up service: denominations by kind and by number prefix, prices (a plain one, a "立减" activity, a
// rush-buy item that needs a verification code, one price that rises after its first quote), the wallet's
// phone-credit coupons, the verification code, the pay-password state, order creation, the coupon-entry ad box and the
// top-up banners. Amounts are integer fen. A paid order moves from waiting (1) to topping up (2) to done (3) on
// the run's clock.

#include "demo/store/routes/DemoTopUp.h"

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoActivityPages.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoCouponChooser.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/OrderListData.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* topUpPayPassword = DemoTopUp::payPassword;
constexpr const char* topUpCode = DemoTopUp::verificationCode;
constexpr long long topUpPaySeconds = DemoTopUp::paySeconds;
constexpr long long unpaidSampleAge = DemoTopUp::unpaidSampleAge;
constexpr long long topUpSeedSerial = DemoTopUp::seedSerial;

struct TopUpItem {
    long long cid;
    const char* name;
    const char* price;
    long long fen;
};

// Phone credit: seven denominations, 100元 the default.
const TopUpItem phoneItems[] { { 1, "10元", "9.98-10.00", 998 }, { 2, "20元", "19.96-20.00", 1996 },
    { 3, "30元", "29.94-30.00", 2994 }, { 4, "50元", "49.90-50.00", 4990 }, { 5, "100元", "99.50-100.00", 10000 },
    { 6, "200元", "199.00-200.00", 19950 }, { 7, "300元", "298.50-300.00", 29850 } };
// Data.
const TopUpItem flowItems[] { { 21, "100M", "9.80-10.00", 980 }, { 22, "300M", "19.60-20.00", 1960 },
    { 23, "500M", "29.40-30.00", 2940 }, { 24, "1G", "49.00-50.00", 4900 } };

struct TopUpPrefix {
    const char* prefix;
    const char* province;
    const char* carrier;
    long long bid;
};

// Every carrier's segments are known, so that any member's own number can be topped up (a registered account's
// too); the other segments of each carrier are one province's. The first prefix a number starts with counts.
const TopUpPrefix topUpPrefixes[] { { "139", "北京", "移动", 11 }, { "138", "上海", "移动", 12 },
    { "186", "广东", "联通", 21 }, { "189", "江苏", "电信", 31 }, { "130", "山东", "联通", 22 },
    { "131", "山东", "联通", 22 }, { "132", "山东", "联通", 22 }, { "155", "山东", "联通", 22 },
    { "156", "山东", "联通", 22 }, { "185", "山东", "联通", 22 }, { "133", "四川", "电信", 32 },
    { "153", "四川", "电信", 32 }, { "180", "四川", "电信", 32 }, { "181", "四川", "电信", 32 },
    { "13", "浙江", "移动", 13 }, { "15", "浙江", "移动", 13 }, { "18", "浙江", "移动", 13 } };
// The number a member's sample orders topped up: its own phone, or this one for a member whose records hold none.
constexpr long long topUpSampleNumber = 13900005555LL;

long long topUpSampleNumberOf(DemoState& state, const std::string& user)
{
    auto phone = DemoMember::phone(state, user);
    bool isNumber = phone.size() == 11 && phone.find_first_not_of("0123456789") == std::string::npos;
    return isNumber ? std::atoll(phone.c_str()) : topUpSampleNumber;
}
// A carrier whose stock has run out.
constexpr const char* soldOutPrefix = "170";

DemoReply topUpFailure(long long code, const std::string& reason)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "rpco", code }, { "failReason", reason } });
}

DemoReply topUpSuccess(const Json& body, const Json& extra = Json::object())
{
    Json reply { { "isSuccess", "Y" }, { "body", body } };
    for (auto it = extra.begin(); it != extra.end(); ++it)
        reply[it.key()] = *it;
    return DemoReply::json(reply);
}

long long topUpNumber(const DemoCall& call, const char* key)
{
    if (call.rawJSON.is_object())
        return DemoJson::number(call.rawJSON, key, 0);
    auto value = call.field(key).value_or("");
    return value.empty() ? 0 : std::atoll(value.c_str());
}

const TopUpItem* topUpItem(long long cid)
{
    for (const auto& item : phoneItems)
        if (item.cid == cid)
            return &item;
    for (const auto& item : flowItems)
        if (item.cid == cid)
            return &item;
    return nullptr;
}

Json topUpItems(long long rt)
{
    Json items = Json::array();
    auto add = [&](const TopUpItem& item, bool isDefault) {
        items.push_back(
            { { "cid", item.cid }, { "cnname", item.name }, { "pri", item.price }, { "isdef", isDefault ? 1 : 0 } });
    };
    if (rt == 601) {
        for (const auto& item : flowItems)
            add(item, item.cid == 22);
    } else {
        for (const auto& item : phoneItems)
            add(item, item.cid == 5);
    }
    return items;
}

// The quoted price of a denomination for the user: the 200元 item costs more from its second quote on.
long long topUpQuote(DemoState& state, const std::string& user, const TopUpItem& item, bool isCounted)
{
    auto& quotes = state.section("topUp")["quotes"][user];
    auto key = std::to_string(item.cid);
    long long count = quotes.is_object() ? quotes.value(key, 0LL) : 0;
    if (isCounted)
        quotes[key] = count + 1;
    return item.cid == 6 && count >= 1 ? 19990 : item.fen;
}

Json topUpActivities(const TopUpItem& item)
{
    if (item.cid == 5)
        return Json::array({ { { "actid", 501 }, { "title", "立减" }, { "amt", 50 }, { "nvc", 0 } } });
    if (item.cid == 7)
        return Json::array({ { { "actid", 701 }, { "title", "限时抢购" }, { "amt", 0 }, { "nvc", 1 } } });
    return Json::array();
}

// Whether the item is a data package, not phone credit.
bool topUpIsData(const TopUpItem& item) { return item.cid >= 21; }

// When a data package arrives and how long it lasts; phone credit says nothing.
std::string topUpArrival(const TopUpItem& item) { return topUpIsData(item) ? "预计10分钟内到账，当月有效" : ""; }

// Whether a coupon of the wallet is one a denomination takes: a phone-credit coupon ("话费券") whose "满N元" the
// phone credit's face value reaches, as the wallet's list says of it. Data packages take none.
bool topUpCouponFits(const Json& coupon, const TopUpItem& item)
{
    return !topUpIsData(item) && DemoJson::text(coupon, "ticketType") == "10"
        && DemoCouponChooser::isUsable(coupon, Decimal::fromInteger(std::atoll(item.name)));
}

// The user's coupons for a denomination: those of the account's one wallet that it takes, each spent by the order
// that uses it.
Json topUpCoupons(DemoState& state, const std::string& user, long long cid)
{
    Json coupons = Json::array();
    const auto* item = topUpItem(cid);
    if (user.empty() || !item)
        return coupons;
    for (auto& coupon : DemoMember::unusedCoupons(state, user)) {
        if (!topUpCouponFits(coupon, *item))
            continue;
        auto fen = Decimal::fromString(DemoJson::text(coupon, "ticketAmount")).multiply(Decimal::fromInteger(100));
        // Valid to the end of its last day.
        auto ends = DemoClock::dayStartOf(DemoJson::text(coupon, "endDate")) + DemoClock::daySeconds - 1;
        coupons.push_back({ { "cpnid", DemoJson::text(coupon, "ticketID") }, { "cpnnum", coupon["ticketDesc"] },
            { "cpnamt", fen.isNaN() ? 0 : fen.integerValue() }, { "ets", static_cast<long long>(ends) * 1000 } });
    }
    return coupons;
}

// The order's state by the payment provider and the clock: topping up for a minute after payment, then done.
// The run's sample orders keep their states.
void topUpAdvance(DemoState& state, const std::string& user, Json& order)
{
    if (order.value("fixed", false))
        return;
    auto orderId = DemoJson::string(order, "oid");
    if (DemoJson::number(order, "ostat", 1) == 1 && demoPayKitsIsPaid(state, user, orderId)) {
        order["ostat"] = 2;
        order["paidAt"]
            = demoPayKitsPaidAt(state, user, orderId).value_or(static_cast<long long>(std::floor(Clock::now())));
        // A pay channel's offer took its part off: the order shows what was paid.
        if (auto paid = demoPayKitsPaidAmount(state, user, orderId))
            order["pp"] = Decimal::fromString(*paid).multiply(Decimal::fromInteger(100)).integerValue();
    }
    if (DemoJson::number(order, "ostat", 1) == 2
        && static_cast<long long>(std::floor(Clock::now())) - DemoJson::number(order, "paidAt", 0) >= 60)
        order["ostat"] = 3;
    // Unpaid past the half hour its payment gave it ("payrms"), it is cancelled and pays no more. Its time is in
    // milliseconds, or seconds in an older record.
    auto placed = DemoJson::number(order, "ots", 0);
    auto placedMillis = placed > 140000000000LL ? placed : placed * 1000;
    if (DemoJson::number(order, "ostat", 1) == 1
        && static_cast<long long>(std::floor(Clock::now() * 1000)) >= placedMillis + topUpPaySeconds * 1000) {
        order["ostat"] = 6;
        // What it took of the member's comes back with its cancellation, once: the order is cancelled only here.
        DemoMember::giveBack(state, user, orderId, order, static_cast<double>(placedMillis / 1000 + topUpPaySeconds));
    }
}

DemoReply topUpCreateOrder(const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return topUpFailure(401, "请先登录");
    const auto& body = call.rawJSON;
    auto* item = topUpItem(DemoJson::number(body, "cid", 0));
    if (!body.is_object() || !item)
        return topUpFailure(400, "订单参数错误");
    if (body.contains("ppwd")
        && !DemoMember::payPasswordHolds(state, call.user, DemoJson::string(body, "ppwd"), topUpPayPassword))
        return topUpFailure(40101, "支付密码错误");
    if (body.contains("vcode") && DemoJson::string(body, "vcode") != topUpCode)
        return topUpFailure(40102, "验证码错误");
    long long couponAmount = 0;
    std::string cpnid;
    if (body.contains("cpn")) {
        cpnid = body["cpn"].is_array() && !body["cpn"].empty() ? DemoJson::string(body["cpn"][0], "cpnid") : "";
        bool isOffered = false;
        for (const auto& coupon : topUpCoupons(state, call.user, item->cid))
            if (DemoJson::string(coupon, "cpnid") == cpnid) {
                couponAmount = DemoJson::number(coupon, "cpnamt", 0);
                isOffered = true;
            }
        // A coupon used, expired, another's or not for this denomination takes nothing off.
        if (!isOffered)
            return topUpFailure(41201, "优惠券不可用");
    }
    auto quote = topUpQuote(state, call.user, *item, false);
    long long activities = 0;
    for (const auto& activity : topUpActivities(*item))
        activities += DemoJson::number(activity, "amt", 0);
    auto due = std::max(0LL, quote - activities - couponAmount);
    if (DemoJson::number(body, "pamt", -1) != due)
        return topUpFailure(412, std::to_string(due));
    auto& section = state.section("topUp");
    auto serial = DemoJson::number(section, "serial", 0) + 1;
    section["serial"] = serial;
    // Numbered by the app's day, as every other order of the store is.
    auto oid = DemoFinance::recordNumber("MC", serial, 3);
    auto now = static_cast<long long>(std::floor(Clock::now() * 1000));
    Json order { { "oid", oid }, { "ots", now }, { "pp", due }, { "pn", DemoJson::number(body, "pn", 0) },
        { "cid", item->cid }, { "cnname", item->name }, { "ostat", 1 },
        { "orderSource", topUpIsData(*item) ? "9" : "8" }, { "sp", quote }, { "camt", couponAmount },
        { "taamt", activities }, { "paytype", 1 } };
    // The coupon the order took leaves the wallet's unused list, as every fill order's does.
    if (!cpnid.empty())
        order["took"]
            = DemoMember::Taken { .coupons = DemoMember::useCoupons(state, call.user, Json::array({ cpnid })) }
                  .record();
    section["orders"][call.user].push_back(order);
    return topUpSuccess(
        { { "oid", oid }, { "ots", now }, { "pp", due }, { "payrms", topUpPaySeconds } }, { { "tsrp", now } });
}

// A picture of the demo's verification code "8888": its characters over noise
// (demo/data/mobile/pictures/topup-code.png, drawn by scripts/make-demo-pictures); empty when the file is missing.
std::string topUpCodePicture()
{
    auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/mobile/pictures/topup-code.png");
    return bytes ? *bytes : std::string();
}

// An earlier run gave the sample orders to a member that starts empty too: once ("ownOnly"), those go (their serials
// lie above the run's; the phone and data samples top up the sample number; a file older still numbered them by the
// day 2026-11-00), but a sample the member paid stays, as its payment does. A step of the migration of an earlier run's
// file.
void topUpDropEarlierSeeds(DemoState& state, const std::string& user)
{
    auto& section = state.section("topUp");
    if (!DemoMember::dropsEarlierSeedsNow(state, section["ownOnly"], user))
        return;
    auto& list = section["orders"][user];
    if (!list.is_array())
        return;
    auto isSeed = [&](const Json& order) {
        auto oid = DemoJson::string(order, "oid");
        auto source = DemoJson::string(order, "orderSource");
        bool isGame = source == "10";
        if (oid.size() != 13 || !oid.starts_with(isGame ? "GC" : "MC")
            || (!isGame && DemoJson::number(order, "pn", 0) != topUpSampleNumber))
            return false;
        bool isSample = oid.substr(2, 8) == "20261100" || std::atoll(oid.substr(10).c_str()) > topUpSeedSerial;
        return isSample && !order.contains("paidAt") && !demoPayKitsIsPaid(state, user, oid);
    };
    for (auto each = list.begin(); each != list.end();)
        each = isSeed(*each) ? list.erase(each) : each + 1;
}

// The top-up page's banners, each opening a page of the store's own top-up rules: its address, or the page of its
// promotion key, or a hybrid page of a plug-in the store serves.
struct TopUpBanner {
    const char* name;
    const char* keyProms;
    const char* plugId;
};
constexpr TopUpBanner topUpBanners[] { { "话费100元立减", "", "" }, { "话费券专享", "channelTopUpSpring", "" },
    { "途洛精选", "", "topup_demo" }, { "流量充值", "", "" }, { "游戏充值会员立减", "", "" }, { "充值须知", "", "" } };

// A banner's page (numbered from 1): its dates, as the banner gives them, and the rules the service keeps.
DemoReply topUpBannerPage(size_t number)
{
    const auto& banner = topUpBanners[number - 1];
    std::string body = "<p>活动时间：" + DemoClock::day(-7) + " 至 " + DemoClock::day(30) + "</p>";
    switch (number) {
    case 1: {
        const auto& item = phoneItems[4];
        long long off = 0;
        for (const auto& activity : topUpActivities(item))
            off += DemoJson::number(activity, "amt", 0);
        body += std::string("<p>话费充值") + item.name + "立减" + DemoCatalogue::fenText(off) + "元，应付"
            + DemoCatalogue::fenText(item.fen - off)
            + "元，下单时自动抵扣，无需领取。</p><p>可与话费券同时使用，每单仅可使用1张话费券。</p>";
        break;
    }
    case 2:
        body += "<p>话费券在确认订单页选择使用，每单仅可使用1张，使用时需输入支付密码；"
                "充值面额达到券的满减金额即可使用。</p>"
                "<p>登录后在充值页的“领优惠券”查看您可用的话费券。流量充值不可使用话费券。</p>";
        break;
    case 4: {
        std::string names;
        for (const auto& item : flowItems)
            names += std::string(names.empty() ? "" : "、") + item.name;
        body += "<p>全国流量" + names + "可选，" + topUpArrival(flowItems[0]) + "。</p><p>流量充值不可使用话费券。</p>";
        break;
    }
    case 5:
        body += "<p>登录后充值享会员立减：按售价立减2%，下单时自动抵扣，无需领取。</p>"
                "<p>充值成功后1-10分钟到账；如遇运营商维护，请稍后再试。</p>";
        break;
    default:
        body += "<p>下单后请在" + DemoOrderList::payWindowText(topUpPaySeconds)
            + "内完成支付，超时订单自动取消，所用话费券退回账户。</p>"
              "<p>充值成功后1-10分钟到账；如遇运营商维护，请稍后再试。</p>";
        break;
    }
    return DemoActivityPages::reply(banner.name, body);
}

}

namespace DemoTopUp {

std::optional<Json> contentPage(const std::string& keyProms)
{
    if (keyProms != "channelRblSc9l32Dw")
        return std::nullopt;
    Json banners = Json::array();
    // Each banner shows a picture of its own, with its name.
    for (size_t index = 0; index < std::size(topUpBanners); ++index) {
        const auto& banner = topUpBanners[index];
        banners.push_back(
            { { "imageUrl", "https://mobile.tulo.example/pictures/topup/banner-" + std::to_string(index + 1) + ".png" },
                { "keyProms", banner.keyProms },
                { "promsUrl", "https://m.tulo.example/act/topup" + std::to_string(index + 1) + ".html" },
                { "promsName", banner.name }, { "startDate", DemoClock::day(-7) }, { "endDate", DemoClock::day(30) },
                { "plugId", banner.plugId } });
    }
    return Json { { "isSuccess", "Y" }, { "templetList", Json::array({ { { "focusPhotoListTemplet", banners } } }) } };
}

Json& orders(DemoState& state, const std::string& user)
{
    auto& section = state.section("topUp");
    auto& list = section["orders"][user];
    if (!list.is_array())
        list = Json::array();
    auto& seeded = section["seeded"];
    // An account registered during the run has only the orders it places.
    if (!seeded.is_object() || !seeded.value(user, false)) {
        seeded[user] = true;
        if (DemoMember::startsEmpty(state, user))
            return list;
        // Samples of every state, a day apart: phone credit with the three refund outcomes of a failed top-up,
        // then data.
        struct Sample {
            int ostat;
            int refund;
            const char* orderSource;
        } samples[] { { 1, 0, "8" }, { 2, 0, "8" }, { 3, 0, "8" }, { 4, 2, "8" }, { 4, 5, "8" }, { 4, 6, "8" },
            { 5, 0, "8" }, { 6, 0, "8" }, { 1, 0, "9" }, { 2, 0, "9" }, { 3, 0, "9" }, { 4, 0, "9" }, { 5, 0, "9" },
            { 6, 0, "9" } };
        auto now = static_cast<long long>(std::floor(Clock::now()));
        auto number = topUpSampleNumberOf(state, user);
        long long day = 0;
        for (const auto& sample : samples) {
            ++day;
            bool isData = std::string(sample.orderSource) == "9";
            const auto& item = isData ? flowItems[1] : phoneItems[2];
            // The unpaid ones were placed minutes ago: still within their half hour to pay.
            auto placed = sample.ostat == 1 ? now - unpaidSampleAge : now - day * 86400;
            // Numbered as the run's orders are, by the day it was placed; the seeds' serials lie above the run's.
            auto oid = DemoFinance::recordNumber(
                "MC", topUpSeedSerial + day, 3, sample.ostat == 1 ? 0 : -static_cast<double>(day));
            Json order { { "oid", oid }, { "ots", placed * 1000 }, { "pp", item.fen }, { "pn", number },
                { "cid", item.cid }, { "cnname", item.name }, { "ostat", sample.ostat },
                { "orderSource", sample.orderSource }, { "sp", item.fen }, { "camt", 0 }, { "taamt", 0 },
                { "paytype", sample.ostat == 1 || sample.ostat == 6 ? 0 : 1 }, { "fixed", sample.ostat != 1 } };
            if (sample.refund != 0)
                order["refund"] = sample.refund;
            list.push_back(order);
        }
    }
    return list;
}

void advance(DemoState& state, const std::string& user, Json& order) { topUpAdvance(state, user, order); }

std::string areaOf(long long number)
{
    auto text = std::to_string(number);
    for (const auto& prefix : topUpPrefixes) {
        if (text.rfind(prefix.prefix, 0) == 0)
            return std::string(prefix.province) + prefix.carrier;
    }
    return "";
}

std::string arrivalOf(long long cid)
{
    auto* item = topUpItem(cid);
    return item ? topUpArrival(*item) : std::string();
}

Json cashierOrder(const std::string& user, const std::string& orderId, DemoState& state)
{
    auto& orders = state.section("topUp")["orders"][user];
    if (!orders.is_array())
        return Json();
    for (auto& order : orders) {
        if (DemoJson::string(order, "oid") != orderId)
            continue;
        topUpAdvance(state, user, order);
        auto text = DemoCatalogue::fenText(DemoJson::number(order, "pp", 0));
        // The cashier's time to pay is the order's own half hour from its placing ("ots", in milliseconds, or seconds
        // in an older record). A cancelled order is still the member's, told as cancelled, and is paid no more.
        auto placed = DemoJson::number(order, "ots", 0);
        auto placedSeconds = placed > 140000000000LL ? placed / 1000 : placed;
        return { { "orderId", orderId }, { "payAmount", text },
            { "orderSource", DemoJson::string(order, "orderSource") }, { "paymentMethodDesc", "在线支付" },
            { "deadline", placedSeconds + topUpPaySeconds },
            { "isCancelled", DemoJson::number(order, "ostat", 1) == 6 } };
    }
    return Json();
}

}

// A top-up order whose half hour ran out unpaid is cancelled then, whatever page is looked at next, and gives back
// the coupon it took at once.
DEMO_CLOCK_SETTLEMENT(topUpOrders)
{
    auto& section = state.section("topUp");
    auto orders = section.find("orders");
    if (orders == section.end() || !orders->is_object() || !orders->contains(user) || !(*orders)[user].is_array())
        return;
    for (auto& order : (*orders)[user])
        if (DemoJson::number(order, "ostat", 1) == 1 && order.contains("took"))
            topUpAdvance(state, user, order);
}

namespace {

// The phone screen's "领取优惠券" page: the member's phone-credit coupons, each with the denominations whose order
// confirmation offers it, as the wallet lists them. The store has no batch to collect from now.
std::string topUpCouponPage(DemoState& state, const std::string& user)
{
    std::string rows;
    if (user.empty()) {
        rows = "<p>登录后查看您可用的话费券。</p>";
    } else {
        long long count = 0;
        for (const auto& coupon : DemoMember::unusedCoupons(state, user)) {
            std::string denominations;
            for (const auto& item : phoneItems)
                if (topUpCouponFits(coupon, item))
                    denominations += std::string(denominations.empty() ? "" : "、") + item.name;
            if (denominations.empty())
                continue;
            ++count;
            rows += "<p>￥" + DemoJson::text(coupon, "ticketAmount") + " " + DemoJson::text(coupon, "ticketDesc")
                + "，充值" + denominations + "可用，有效期至" + DemoJson::text(coupon, "endDate").substr(0, 10)
                + "</p>";
        }
        rows = count == 0
            ? "<p>您暂无可用的话费券。</p>"
            : "<p>您的话费券（" + std::to_string(count) + "张），在确认订单页选择使用，每单仅可使用1张：</p>" + rows;
    }
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>领取充值优惠券</title></head>\n<body>"
           "<h1>领取充值优惠券</h1>"
        + rows
        + "<p>暂无可领取的优惠券，新券发放时将在此领取。</p>"
          "<p>充值成功后1-10分钟到账；如遇运营商维护，请稍后再试。</p></body></html>\n";
}

// The numbers the member topped up, newest first, each once: those of its own orders, and before its samples are
// placed (at its first look at its orders) the samples' number.
Json topUpHistory(DemoState& state, const std::string& user)
{
    Json numbers = Json::array();
    if (user.empty())
        return numbers;
    auto add = [&](const std::string& number) {
        if (!number.empty() && std::find(numbers.begin(), numbers.end(), Json(number)) == numbers.end())
            numbers.push_back(number);
    };
    const auto& section = state.section("topUp");
    auto orders = section.value("orders", Json::object()).value(user, Json::array());
    std::vector<std::pair<long long, std::string>> placed;
    for (const auto& order : JsonShape::arrayOrEmpty(orders))
        placed.emplace_back(DemoJson::number(order, "ots", 0), DemoJson::text(order, "pn"));
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [time, number] : placed)
        add(number);
    bool isSeeded = section.value("seeded", Json::object()).value(user, false);
    if (!isSeeded && !DemoMember::startsEmpty(state, user))
        add(std::to_string(topUpSampleNumberOf(state, user)));
    return numbers;
}

}

// The top-up orders of a file of an earlier run, which gave the sample orders to a member that starts empty too: they
// go, once, but a sample the member paid stays.
DEMO_STATE_MIGRATION(topUp, 1)
{
    auto* found = state.keptObject("topUp");
    if (!found || !found->contains("orders") || !(*found)["orders"].is_object())
        return;
    std::vector<std::string> members;
    for (const auto& [member, list] : (*found)["orders"].items())
        members.push_back(member);
    for (const auto& member : members)
        topUpDropEarlierSeeds(state, member);
}

DEMO_STORE_ROUTES(topUp)
{
    store.route(
        "GET", "/recharge/v3/app/presale", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            auto rt = topUpNumber(call, "rt");
            if (rt != 501 && rt != 601)
                return topUpFailure(404, "暂无可售面额");
            return topUpSuccess({ { "grps", topUpItems(rt) }, { "ulrph", topUpHistory(state, call.user) } });
        });
    store.route("GET", "/recharge/v3/app/saleable", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto number = std::to_string(topUpNumber(call, "pn"));
        auto rt = topUpNumber(call, "rt");
        if (number.rfind(soldOutPrefix, 0) == 0)
            return topUpFailure(404, "补货中");
        for (const auto& prefix : topUpPrefixes) {
            if (number.rfind(prefix.prefix, 0) != 0)
                continue;
            Json items = Json::array();
            for (auto& item : topUpItems(rt)) {
                item["isdef"] = 0;
                item["pri"] = "";
                items.push_back(item);
            }
            return topUpSuccess({ { "pn", std::atoll(number.c_str()) }, { "reg", 10 }, { "op", prefix.bid / 10 },
                { "rest", prefix.province }, { "ropn", prefix.carrier }, { "bid", prefix.bid }, { "grps", items } });
        }
        return topUpFailure(40401, "未知号段");
    });
    store.route("GET", "/recharge/v3/app/predeal", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto* item = topUpItem(topUpNumber(call, "cid"));
        if (!item)
            return topUpFailure(404, "该面额已售完");
        return topUpSuccess({ { "rt", topUpIsData(*item) ? 601 : 501 }, { "pn", topUpNumber(call, "pn") },
            { "bid", topUpNumber(call, "bid") }, { "cid", item->cid }, { "sid", 8001 }, { "sp", item->fen },
            { "dtv", topUpArrival(*item) }, { "cnname", item->name } });
    });
    store.route(
        "GET", "/recharge/v3/app/tlprice", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            if (call.user.empty())
                return topUpFailure(401, "请先登录");
            auto* item = topUpItem(topUpNumber(call, "cid"));
            if (!item)
                return topUpFailure(404, "该面额已售完");
            auto quote = topUpQuote(state, call.user, *item, true);
            auto activities = topUpActivities(*item);
            long long off = 0;
            for (const auto& activity : activities)
                off += DemoJson::number(activity, "amt", 0);
            return topUpSuccess({ { "pn", topUpNumber(call, "pn") }, { "bid", topUpNumber(call, "bid") },
                { "cid", item->cid }, { "sid", 8001 }, { "sp", quote }, { "aamt", off }, { "osp", quote - off },
                { "login", "Y" }, { "gdsp", 0 }, { "act", activities }, { "dtv", topUpArrival(*item) } });
        });
    store.route("POST", "/recharge/v3/app/crtorder", DemoStore::Access::Anyone, topUpCreateOrder);
    for (size_t number = 1; number <= std::size(topUpBanners); ++number) {
        auto page = [number](const DemoCall&, DemoState&) { return topUpBannerPage(number); };
        store.route("GET", "/act/topup" + std::to_string(number) + ".html", DemoStore::Access::Anyone, page);
        if (auto key = std::string(topUpBanners[number - 1].keyProms); !key.empty())
            store.route("GET", "/digital-" + key + ".html", DemoStore::Access::Anyone, page);
    }
    store.route("GET", "/recharge/recharge_coupon_list.html", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply { .contentType = "text/html; charset=utf-8", .body = topUpCouponPage(state, call.user) };
        });
    store.route("GET", "/common/v3/app/crtcode", DemoStore::Access::Anyone, [](const DemoCall&, DemoState& state) {
        auto& section = state.section("topUp");
        auto serial = DemoJson::number(section, "codeSerial", 0) + 1;
        section["codeSerial"] = serial;
        return topUpSuccess({ { "vcode", Encoding::base64Encode(topUpCodePicture()) },
            { "cseq", "S" + std::to_string(serial) }, { "cts", static_cast<long long>(Clock::now() * 1000) } });
    });
    store.route("POST", "/common/v3/app/validcode", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        if (DemoJson::string(call.rawJSON, "vcode") != topUpCode)
            return topUpFailure(40102, "验证码错误");
        return topUpSuccess(Json::object());
    });
    // Whether the member has a pay password is its own account's: a member without one is asked to set one before
    // a coupon (which the order pays with the pay password) is offered.
    store.route(
        "GET", "/common/v3/app/aldypaypwd", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            if (call.user.empty())
                return topUpFailure(401, "请先登录");
            return topUpSuccess({ { "aset", DemoMember::hasPayPassword(state, call.user) ? 1 : 0 } });
        });
    store.route(
        "POST", "/common/v3/app/getucoupons", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState& state) {
            if (call.user.empty())
                return topUpFailure(401, "请先登录");
            auto brands = call.rawJSON.is_object() ? call.rawJSON.value("bclst", Json()) : Json();
            auto cid = brands.is_array() && !brands.empty() ? DemoJson::number(brands[0], "cid", 0) : 0;
            auto coupons = topUpCoupons(state, call.user, cid);
            auto length = std::max(1LL, DemoJson::number(call.rawJSON, "len", 10));
            auto page = std::max(1LL, DemoJson::number(call.rawJSON, "curpg", 1));
            auto total = static_cast<long long>(coupons.size());
            Json slice = Json::array();
            for (auto index = (page - 1) * length; index < std::min(total, page * length); ++index)
                slice.push_back(coupons[static_cast<size_t>(index)]);
            return topUpSuccess({ { "len", length }, { "tele", total }, { "tpage", (total + length - 1) / length },
                { "uid", 1 }, { "curpg", page }, { "k1", 0 }, { "k2", 0 },
                { "kt", static_cast<long long>(std::floor(DemoClock::now() * 1000)) }, { "aclst", slice } });
        });
    store.route("GET", "/ad/v3/app/getADs", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        if (topUpNumber(call, "boxid") != 100)
            return topUpSuccess({ { "grps", Json::array() } });
        Json ads = Json::array({ { { "item", 1 }, { "type", 1 }, { "title", "" }, { "furl", "" }, { "rurl", "" } },
            { { "item", 2 }, { "type", 0 }, { "title", "领券充值更优惠" },
                { "furl", "https://m.tulo.example/recharge/recharge_coupon_list.html" }, { "rurl", "" } } });
        return topUpSuccess({ { "grps", Json::array({ { { "grp", 1 }, { "type", 5 }, { "ads", ads } } }) } });
    });
}
