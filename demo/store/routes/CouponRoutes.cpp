// The member's coupons and the ways to get more: the wallet's three lists and their counts, activation by number,
// code and picture captcha, the goods page's coupon sheet taking a coupon, the coupon centre's page giving each of
// its coupons once, the coupon collecting activity and the shake game with its draws, take-up and rules. Each member's
// wallet is its own, kept in the "coupons" section; the shake game's draws are each member's (a guest's, its device's)
// of the day on the app's clock.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"


#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr long couponDemoPageSize = 10;

std::string couponDemoSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// A day `days` from today on the app's clock, at the start or the end of the day.
std::string couponDemoDayStart(double days)
{
    return DemoClock::text("%Y-%m-%d 00:00:00", days * DemoClock::daySeconds);
}
std::string couponDemoDayEnd(double days) { return DemoClock::text("%Y-%m-%d 23:59:59", days * DemoClock::daySeconds); }

// A coupon valid, unless given otherwise, from a month ago to a month ahead.
Json couponDemoCoupon(const std::string& type, const std::string& amount, const std::string& name,
    const std::string& desc, std::string start = "", std::string end = "")
{
    if (start.empty())
        start = couponDemoDayStart(-30);
    if (end.empty())
        end = couponDemoDayEnd(30);
    return { { "id", "" }, { "ticketID", "T" + type + amount + name.substr(0, 3) }, { "ticketType", type },
        { "ticketAmount", amount }, { "useDate", "" }, { "keyword", "" }, { "balance", amount },
        { "discountSolutionId", "" }, { "ticketStatus", "0" }, { "isCrowdfunding", "N" }, { "isNew", "N" },
        { "lastModifiedDate", "" }, { "source", "活动赠送" }, { "isOn", "" }, { "ticketDesc", desc },
        { "startDate", start }, { "endDate", end }, { "applySite", "" }, { "isExpiringDesc", "" },
        { "ticketName", name }, { "refPromotionId", "" } };
}

// A coupon the member gets now (a draw, an exchange, an activation): valid from today for 30 days, as one taken in the
// coupon centre is, never from before it was got.
Json couponDemoGotNow(
    const std::string& type, const std::string& amount, const std::string& name, const std::string& desc)
{
    return couponDemoCoupon(type, amount, name, desc, couponDemoDayStart(0), couponDemoDayEnd(30));
}

// The available coupons the demo member starts with: each kind a tap can open, and the kinds it cannot.
Json makeCouponDemoAvailable()
{
    Json list = Json::array();
    auto cinema = couponDemoCoupon("0", "30", "红券", "限途洛影院购票使用");
    cinema["applySite"] = "64";
    list.push_back(cinema);
    auto exclusive = couponDemoCoupon("0", "10", "红券", "手机专享频道商品可用");
    exclusive["isExpiringDesc"] = "即将过期";
    exclusive["endDate"] = couponDemoDayEnd(3);
    list.push_back(exclusive);
    for (auto amount : { "5", "15", "50" }) {
        auto blue = couponDemoCoupon("1", amount, "蓝券", "指定数码商品满199元可用");
        blue["refPromotionId"] = std::string("P-blue-") + amount;
        list.push_back(blue);
    }
    auto open = couponDemoCoupon("2", "20", "店铺券", "云川数码旗舰店满299元可用");
    open["id"] = "M1001";
    open["isOn"] = "Y";
    list.push_back(open);
    auto closed = couponDemoCoupon("2", "10", "店铺券", "店铺暂停营业");
    closed["id"] = "M1002";
    closed["isOn"] = "N";
    list.push_back(closed);
    for (auto amount : { "8", "12", "25", "40" })
        list.push_back(couponDemoCoupon("9", amount, "运费券", "订单运费抵扣"));
    list.push_back(couponDemoCoupon("10", "5", "话费券", "手机充值满50元可用"));
    list.push_back(couponDemoCoupon("10", "10", "话费券", "手机充值满100元可用"));
    list.push_back(couponDemoCoupon("1", "100", "蓝券", "家电满2000元可用"));
    // The kinds the fill order's chooser offers besides: a blue coupon that gives up the shop's own discount, a
    // brand and a store-credit coupon, and a coupon of the store's own shop.
    auto made = [&](const char* id, const char* type, const char* amount, const char* name, const std::string& desc) {
        auto coupon = couponDemoCoupon(type, amount, name, desc);
        coupon["ticketID"] = id;
        list.push_back(coupon);
    };
    made("E001", "1", "30", "蓝券", "满300元可用，不与店铺满减同享");
    made("P200", "1", "20", "品牌券", "华映品牌商品满200元可用");
    made("D300", "1", "5", "星库券", "星库券余额抵扣");
    made("S400", "2", "15", "店铺券", DemoCatalogue::ownShopName() + "满150元可用");
    // The red coupons only a presale order takes, measured against its deposit.
    made("YS10", "0", "10", "红券", "预售商品定金可用");
    made("YS5", "0", "5.5", "红券", "预售商品定金可用");
    made("YS50", "0", "50", "红券", "预售商品订单满1000元可用");
    return list;
}

// The same list, read by every wallet, cart and fill order call, often several times in one: its dates follow the app's
// clock and nothing else, so it is made again only when the clock has moved.
Json couponDemoAvailable()
{
    static std::mutex mutex;
    static std::optional<std::pair<double, Json>> made; // Guarded by mutex.
    auto now = DemoClock::now();
    {
        std::lock_guard lock(mutex);
        if (made && made->first == now)
            return made->second;
    }
    auto list = makeCouponDemoAvailable();
    std::lock_guard lock(mutex);
    made = std::make_pair(now, list);
    return list;
}

// The seeded coupons the member's earlier orders used, each its own ticket: the ids of its kind and amount belong to
// the available ones (a ¥5 蓝券 among them), and a coupon is used, given back and counted by its id.
Json couponDemoUsed()
{
    Json list = Json::array();
    int number = 0;
    for (auto amount : { "10", "20", "5" }) {
        auto used = couponDemoCoupon("1", amount, "蓝券", "全场通用", couponDemoDayStart(-90), couponDemoDayEnd(-30));
        used["ticketID"] = "U00" + std::to_string(++number);
        used["ticketStatus"] = "1";
        used["useDate"] = DemoClock::text("%Y-%m-%d 10:08:00", -50 * DemoClock::daySeconds);
        list.push_back(used);
    }
    return list;
}

// The seeded coupons the member let lapse unused, each its own ticket.
Json couponDemoExpired()
{
    Json list = Json::array();
    auto lapsed = [&](const char* id, const char* type, const char* amount, const char* name, const char* desc,
                      double startDays, double endDays) {
        auto coupon
            = couponDemoCoupon(type, amount, name, desc, couponDemoDayStart(startDays), couponDemoDayEnd(endDays));
        coupon["ticketID"] = id;
        list.push_back(coupon);
    };
    lapsed("X001", "0", "10", "红券", "全场满100元可用", -60, -2);
    lapsed("X002", "1", "20", "蓝券", "指定数码商品满299元可用", -90, -15);
    lapsed("X003", "9", "10", "运费券", "订单运费抵扣", -120, -40);
    return list;
}

// How many days before today on the app's clock the member's wallet was first looked at: its seeded coupons were
// given as of that day, so that their validity runs out as the days pass, as a coupon's does. Noted on first use.
int couponDemoSeedAge(Json& wallet)
{
    if (!wallet.contains("seededOn"))
        wallet["seededOn"] = DemoClock::text("%Y-%m-%d");
    auto seededOn = DemoClock::dayStartOf(DemoJson::string(wallet, "seededOn"));
    if (seededOn < 0)
        return 0;
    return std::max(0, static_cast<int>(std::lround((DemoClock::dayStart(0) - seededOn) / DemoClock::daySeconds)));
}

// The seeded coupons as given `age` days ago.
Json couponDemoAged(Json list, int age)
{
    if (age == 0)
        return list;
    for (auto& coupon : list)
        for (const char* key : { "startDate", "endDate", "useDate" })
            if (auto text = DemoJson::string(coupon, key); !text.empty())
                coupon[key] = DemoClock::later(text, 0, -age);
    return list;
}

// Whether a coupon's validity ended before now on the app's clock.
bool couponDemoHasLapsed(const Json& coupon)
{
    auto end = DemoJson::string(coupon, "endDate");
    return !end.empty() && end < DemoClock::text("%Y-%m-%d %H:%M:%S");
}

// Whether an unused coupon is marked as about to lapse, as the rules page says the list marks them: its last day is
// within three days of today, on the app's clock.
bool couponDemoIsExpiring(const Json& coupon)
{
    auto end = DemoJson::string(coupon, "endDate");
    return !end.empty() && end <= couponDemoDayEnd(3);
}

// The member's own wallet: the coupons it got during the run ("added"), those its orders used ("used", newest first,
// each as the wallet lists a used one), and whether it holds the store's seeded coupons ("seeded": the demo's members
// do, a fresh or registered account does not). Made on first use; a guest's is empty and never kept.
Json& couponDemoWallet(DemoState& state, const std::string& user)
{
    if (user.empty()) {
        thread_local Json guest;
        guest = { { "added", Json::array() }, { "used", Json::array() }, { "seeded", false } };
        return guest;
    }
    auto& wallet = state.section("coupons")["members"][user];
    if (!wallet.is_object())
        wallet = { { "seeded", !DemoMember::startsEmpty(state, user) } };
    for (const char* list : { "added", "used" })
        if (!wallet[list].is_array())
            wallet[list] = Json::array();
    return wallet;
}

bool couponDemoWasUsed(const Json& used, const Json& coupon)
{
    return std::any_of(used.begin(), used.end(),
        [&](const Json& entry) { return entry.value("ticketID", "") == coupon.value("ticketID", ""); });
}

// The coupons the member got during the run come first among the available ones; a wallet without the seeded coupons
// has only those. A coupon an order used leaves the available list for the used one, one that lapsed for the expired
// one.
Json couponDemoList(DemoState& state, const std::string& user, long status)
{
    if (!user.empty())
        DemoMember::issuePaidVouchers(state, user);
    auto& wallet = couponDemoWallet(state, user);
    bool isSeeded = wallet.value("seeded", false);
    auto age = isSeeded ? couponDemoSeedAge(wallet) : 0;
    const auto& used = wallet["used"];
    if (status == 1) {
        Json list = used;
        if (isSeeded) {
            for (auto& coupon : couponDemoAged(couponDemoUsed(), age))
                list.push_back(coupon);
        }
        return list;
    }
    // A coupon that lapsed unused moves to the expired list: the run's newest first as they were got, then the seeded
    // ones as they stand, then those the member let lapse before.
    bool isExpired = status == 2;
    Json list = Json::array();
    auto take = [&](const Json& coupons) {
        for (const auto& coupon : coupons) {
            if (couponDemoWasUsed(used, coupon) || couponDemoHasLapsed(coupon) != isExpired)
                continue;
            list.push_back(coupon);
            list.back()["isExpiringDesc"] = !isExpired && couponDemoIsExpiring(coupon) ? "即将过期" : "";
        }
    };
    take(wallet["added"]);
    if (isSeeded) {
        take(couponDemoAged(couponDemoAvailable(), age));
        if (isExpired)
            take(couponDemoAged(couponDemoExpired(), age));
    }
    return list;
}

// A coupon given keeps an id of its own in the wallet: one given under an id the wallet already holds (two wins of
// the shake game, a sheet's coupon of a seeded one's kind and amount) takes the next free "-N", since an order uses,
// and its cancellation gives back, a coupon by its id.
void couponDemoAdd(DemoState& state, const std::string& user, Json coupon)
{
    auto& wallet = couponDemoWallet(state, user);
    auto isHeld = [&](const std::string& id) {
        Json seeded = wallet.value("seeded", false) ? couponDemoAvailable() : Json::array();
        for (const auto* list : { &wallet["added"], &wallet["used"], &seeded })
            for (const auto& held : *list)
                if (DemoJson::text(held, "ticketID") == id)
                    return true;
        return false;
    };
    auto id = DemoJson::text(coupon, "ticketID");
    for (int next = 2; isHeld(DemoJson::text(coupon, "ticketID")); ++next)
        coupon["ticketID"] = id + "-" + std::to_string(next);
    auto& added = wallet["added"];
    added.insert(added.begin(), std::move(coupon));
}

// The captcha picture of the demo's data.
std::string couponDemoCaptchaPicture()
{
    auto bytes = FileIO::readFile(DemoStore::dataFolderFromSettings() + "/mobile/pictures/captcha.png");
    return bytes ? *bytes : std::string();
}

// The shake game: the device's signature, and the draws of the day in order.
bool couponDemoSigned(const DemoCall& call)
{
    auto body = call.body();
    auto imei = DemoJson::string(body, "imei");
    return !imei.empty() && DemoJson::string(body, "sign") == DemoCrypto::md5Upper(imei + DemoCrypto::key("keyOfYYX"));
}

constexpr long couponDemoDrawsPerDay = 3;
// How long a guest's prize waits for its login ("aviliableTime", in milliseconds on the reply).
constexpr double couponDemoPrizeSeconds = 300;

// The shake game's day on the app's clock: the section keeps only today's draws, so each day starts with three.
Json& couponDemoShakeDay(DemoState& state)
{
    auto& shake = state.section("shake");
    auto today = DemoClock::text("%Y-%m-%d");
    if (DemoJson::string(shake, "day") != today)
        shake = { { "day", today }, { "members", Json::object() }, { "devices", Json::object() } };
    return shake;
}

// Today's draws of one who shakes: a member's own, or a guest's on the device it shakes ("imei" of the signed call).
Json& couponDemoShaker(DemoState& state, const DemoCall& call)
{
    auto& day = couponDemoShakeDay(state);
    auto& shaker
        = call.user.empty() ? day["devices"][DemoJson::string(call.body(), "imei")] : day["members"][call.user];
    if (!shaker.is_object())
        shaker = Json::object();
    return shaker;
}

Json couponDemoShakeCoupon() { return couponDemoGotNow("1", "20", "蓝券", "摇摇星所得，全场满199元可用"); }

long couponDemoDrawsLeft(DemoState& state, const DemoCall& call)
{
    return couponDemoDrawsPerDay - DemoJson::number(couponDemoShaker(state, call), "drawn", 0);
}

// The activity's coupon only a member who has not yet paid an order takes.
constexpr const char* couponDemoNewcomerId = "C-2";

// The kind of the activity's coupons, as the wallet codes it: red coupons ("0"), which any goods order takes.
constexpr const char* couponDemoCollectingKind = "0";

// The activity's coupons as the activity gives them, before what the member took: each its amount and its rule, the
// rule the wallet's coupon keeps. Each ticket's colour is deep enough for the white words the activity sets on it.
Json couponDemoCollectingTags()
{
    auto coupon = [](const std::string& id, const std::string& name, const std::string& amount,
                      const std::string& state, const std::string& colour, const std::string& covered = "全场") {
        return Json { { "couponId", id }, { "promoId", "PR-" + id }, { "couponType", couponDemoCollectingKind },
            { "couponName", name }, { "desc", covered + "满" + std::to_string(std::stoi(amount) * 10) + "元可用" },
            { "couponAmount", amount }, { "fetchState", state }, { "couponBgColor", colour },
            { "fetchFontColor", "#FFFFFF" } };
    };
    return Json::array({
        { { "tagName", "全场券" },
            { "couponList",
                Json::array({ coupon("C-1", "全场通用券", "8", "1", "#F25051"),
                    coupon(couponDemoNewcomerId, "新人专享券", "20", "1", "#F25051"),
                    coupon("C-3", "会员日券", "50", "0", "#197FE7"), coupon("C-4", "限量抢券", "100", "3", "#3AA11A"),
                    coupon("C-5", "手机认证专享券", "15", "1", "#F243A2") }) } },
        { { "tagName", "品类券" },
            { "couponList", Json::array({ coupon("C-6", "数码品类券", "30", "1", "#197FE7", "数码商品") }) } },
        { { "tagName", "店铺券" }, { "couponList", Json::array() } },
    });
}

// The wallet's coupon the activity gave for one of its coupons, unused or used; null when the wallet holds none.
Json couponDemoCollected(DemoState& state, const std::string& user, const std::string& couponId)
{
    if (user.empty())
        return Json();
    auto& wallet = couponDemoWallet(state, user);
    for (const char* list : { "added", "used" })
        for (const auto& coupon : wallet[list])
            if (DemoJson::text(coupon, "ticketID") == "FC" + couponId)
                return coupon;
    return Json();
}

// The activity's coupons as this member sees them: taken exactly when its wallet holds the coupon, and the newcomer's
// coupon only for one who has paid no order (a guest sees it, and logs in to take it).
Json couponDemoCollectingTagsFor(DemoState& state, const std::string& user)
{
    auto tags = couponDemoCollectingTags();
    bool isNewcomer = user.empty() || !DemoMember::hasPaidAnOrder(state, user);
    for (auto& tag : tags) {
        auto& list = tag["couponList"];
        list.erase(std::remove_if(list.begin(), list.end(),
                       [&](const Json& coupon) {
                           return !isNewcomer && DemoJson::text(coupon, "couponId") == couponDemoNewcomerId
                               && couponDemoCollected(state, user, couponDemoNewcomerId).is_null();
                       }),
            list.end());
        for (auto& coupon : list) {
            auto collected = couponDemoCollected(state, user, DemoJson::text(coupon, "couponId"));
            if (collected.is_null()) {
                // A coupon not taken names the day it is given out: today, or tomorrow for one not yet begun.
                coupon["fetchDate"]
                    = DemoClock::text("%Y-%m-%d", DemoJson::text(coupon, "fetchState") == "0" ? 24 * 3600 : 0);
                continue;
            }
            coupon["fetchState"] = "2";
            auto start = DemoJson::text(collected, "fetchDate");
            coupon["fetchDate"] = start.empty() ? DemoClock::text("%Y-%m-%d") : start;
        }
    }
    return tags;
}

// The coupon centre's coupons, each a wallet coupon a member takes once: its rule is the one the fill order's chooser
// reads from its description ("满N元"), and it is valid from the day it is taken for `couponDemoCentreDays` days on
// the app's clock.
struct CouponDemoCentreOffer {
    const char* id; // The ticket id the taken coupon has in the wallet.
    const char* title;
    const char* amount;
    const char* desc;
    const char* rule; // As the page states it.
};
constexpr CouponDemoCentreOffer couponDemoCentreOffers[] = {
    { "LQ30", "全场通用券", "30", "全场满199元可用", "满199减30" },
    { "LQ100", "家电品类券", "100", "家电满2000元可用", "满2000减100" },
    { "LQ31", "数码品类券", "30", "数码商品满500元可用", "满500减30" },
};
constexpr int couponDemoCentreDays = 30;

const CouponDemoCentreOffer* couponDemoCentreOffer(const std::string& id)
{
    for (const auto& offer : couponDemoCentreOffers)
        if (id == offer.id)
            return &offer;
    return nullptr;
}

// Whether the member took the coupon: it is in its wallet, unused, used or lapsed, by its ticket id.
bool couponDemoCentreTaken(DemoState& state, const std::string& user, const CouponDemoCentreOffer& offer)
{
    if (user.empty())
        return false;
    auto& wallet = couponDemoWallet(state, user);
    Json coupon { { "ticketID", offer.id } };
    return couponDemoWasUsed(wallet["added"], coupon) || couponDemoWasUsed(wallet["used"], coupon);
}

DemoReply couponDemoCentrePage(DemoState& state, const std::string& user, const std::string& notice)
{
    std::string body = "<h1>领券中心</h1>";
    if (!notice.empty())
        body += "<p>" + notice + "</p>";
    for (const auto& offer : couponDemoCentreOffers) {
        body += std::string("<p>") + offer.title + "：" + offer.rule + "，" + offer.desc + "，领取后"
            + std::to_string(couponDemoCentreDays) + "天内有效，每人限领1张。";
        body += couponDemoCentreTaken(state, user, offer)
            ? std::string("已领取")
            : std::string("<a href=\"/coupons_center.html?take=") + offer.id + "\">领取</a>";
        body += "</p>";
    }
    if (user.empty())
        body += "<p>请先登录后领取优惠券。</p>";
    body += "<p>领到的券在“我的优惠券”中查看，提交订单时在“优惠券”中选用。</p>";
    return DemoReply { .contentType = "text/html; charset=utf-8",
        .body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>领券中心</title></head><body>" + body
            + "</body></html>\n" };
}

// The coupon centre, and a coupon taken from it ("take"): once to a member, a guest is asked to log in first.
DemoReply couponDemoCentre(const DemoCall& call, DemoState& state)
{
    auto id = call.field("take");
    if (!id)
        return couponDemoCentrePage(state, call.user, "");
    const auto* offer = couponDemoCentreOffer(*id);
    if (!offer)
        return couponDemoCentrePage(state, call.user, "优惠券不存在");
    if (call.user.empty())
        return couponDemoCentrePage(state, call.user, "请先登录后领取优惠券");
    if (couponDemoCentreTaken(state, call.user, *offer))
        return couponDemoCentrePage(state, call.user, std::string("您已领取过") + offer->title + "，每人限领1张");
    auto coupon = couponDemoCoupon(
        "1", offer->amount, "蓝券", offer->desc, couponDemoDayStart(0), couponDemoDayEnd(couponDemoCentreDays));
    coupon["ticketID"] = offer->id;
    coupon["source"] = "领券中心";
    coupon["isNew"] = "Y";
    couponDemoAdd(state, call.user, std::move(coupon));
    return couponDemoCentrePage(
        state, call.user, std::string("领取成功：") + offer->title + offer->rule + "，已放入“我的优惠券”");
}

}

long long DemoMember::couponCount(DemoState& state, const std::string& user)
{
    return static_cast<long long>(couponDemoList(state, user, 0).size());
}

Json DemoMember::unusedCoupons(DemoState& state, const std::string& user) { return couponDemoList(state, user, 0); }

Json DemoMember::useCoupons(DemoState& state, const std::string& user, const Json& ticketIds)
{
    Json moved = Json::array();
    if (!ticketIds.is_array())
        return moved;
    auto unused = couponDemoList(state, user, 0);
    auto& used = couponDemoWallet(state, user)["used"];
    for (auto& coupon : unused) {
        if (std::find(ticketIds.begin(), ticketIds.end(), coupon["ticketID"]) == ticketIds.end())
            continue;
        coupon["ticketStatus"] = "1";
        coupon["useDate"] = DemoClock::text("%Y-%m-%d %H:%M:%S");
        moved.push_back(coupon["ticketID"]);
        used.insert(used.begin(), coupon);
    }
    return moved;
}

void DemoMember::restoreCoupons(DemoState& state, const std::string& user, const Json& ticketIds)
{
    if (!ticketIds.is_array() || ticketIds.empty())
        return;
    auto& used = couponDemoWallet(state, user)["used"];
    // Out of the used list, the coupon is listed unused again where it always was: among the seeded or the got ones.
    used.erase(std::remove_if(used.begin(), used.end(),
                   [&](const Json& coupon) {
                       return std::find(ticketIds.begin(), ticketIds.end(), coupon.value("ticketID", Json()))
                           != ticketIds.end();
                   }),
        used.end());
}

void DemoMember::addCoupon(DemoState& state, const std::string& user, CouponKind kind, const std::string& amount,
    const std::string& desc, const std::string& source)
{
    if (user.empty())
        return;
    auto& wallet = couponDemoWallet(state, user);
    // Each one its own ticket id, so that an order using one leaves another of the same value unused (the count kept
    // its first name, of the red coupons, which state files of earlier runs hold).
    auto number = DemoJson::number(wallet, "redCouponsMade", 0) + 1;
    wallet["redCouponsMade"] = number;
    auto coupon = kind == CouponKind::Blue ? couponDemoGotNow("1", amount, "蓝券", desc)
        : kind == CouponKind::Discount     ? couponDemoGotNow("1", amount, "星库券", desc)
                                           : couponDemoGotNow("0", amount, "红券", desc);
    coupon["ticketID"] = "MD" + std::to_string(number);
    coupon["source"] = source;
    coupon["isNew"] = "Y";
    couponDemoAdd(state, user, std::move(coupon));
}

constexpr const char* couponDemoSharedLists[] = { "added", "used" };

// A state file of an earlier run kept one list of the coupons got and used for the demo's members ("added", "used"
// at the top of the section) and the registered accounts' lists under "newAccounts": the shared lists were the demo
// member's, with the seeded coupons, and each account's its own, without them.
DEMO_STATE_MIGRATION(coupons, 1)
{
    auto& sections = state.keptSections();
    auto found = sections.find("coupons");
    if (found == sections.end()
        || !DemoMember::keepAsMembers(found->second, couponDemoSharedLists, [](Json kept, bool isShared) {
               Json wallet { { "seeded", isShared } };
               for (const char* list : couponDemoSharedLists)
                   wallet[list]
                       = kept.is_object() && kept.contains(list) && kept[list].is_array() ? kept[list] : Json::array();
               return wallet;
           }))
        return;
}

// An earlier run's file kept one list of the coupons collected from the sheet, and one of those taken, for the whole
// store: they were the demo member's.
DEMO_STATE_MIGRATION(couponLists, 1)
{
    auto& sections = state.keptSections();
    for (const auto& [name, key] : { std::pair { "couponSheet", "collected" }, std::pair { "collecting", "taken" } })
        if (auto found = sections.find(name); found != sections.end())
            DemoMember::keepListAsOwn(found->second, key);
}

DEMO_STORE_ROUTES(coupons)
{
    // The wallet.
    store.route("*", "/mobile/profile/memberCouponlist.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            long status = DemoJson::number(body, "status", 0);
            long page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
            auto list = couponDemoList(state, call.user, status);
            long count = static_cast<long>(list.size());
            long pages = (count + couponDemoPageSize - 1) / couponDemoPageSize;
            Json shown = Json::array();
            for (long index = (page - 1) * couponDemoPageSize; index < std::min(count, page * couponDemoPageSize);
                 ++index)
                shown.push_back(list[static_cast<size_t>(index)]);
            return DemoReply::json({ { "isSuccess", "Y" }, { "couponNum", count }, { "totalPage", pages },
                { "couponTicketList", shown } });
        });
    store.route("*", "/mobile/profile/memberCouponCount.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "couponNotUsedNum", std::to_string(couponDemoList(state, call.user, 0).size()) },
                { "couponAlreadyUsedNum", couponDemoList(state, call.user, 1).size() },
                { "couponExpireNum", couponDemoList(state, call.user, 2).size() } });
        });

    // Activation.
    store.route(
        "GET", "/mobile/profile/checkCodePicture.jsp", DemoStore::Access::LoggedIn, [](const DemoCall&, DemoState&) {
            DemoReply reply;
            reply.contentType = "image/png";
            reply.body = couponDemoCaptchaPicture();
            return reply;
        });
    store.route("POST", "/mobile/profile/activateCoupon.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (DemoJson::string(body, "captcha") != couponDemoSetting("DemoStore.couponCaptcha"))
                return DemoReply::failure("验证码错误");
            if (DemoJson::string(body, "couponNo") != couponDemoSetting("DemoStore.couponNumber")
                || DemoJson::string(body, "activeCode") != couponDemoSetting("DemoStore.couponActiveCode"))
                return DemoReply::failure("优惠券编号或激活码错误");
            auto& coupons = state.section("coupons");
            if (coupons.value("isActivated", false))
                return DemoReply::failure("该优惠券已被激活");
            coupons["isActivated"] = true;
            couponDemoAdd(state, call.user, couponDemoGotNow("1", "20", "蓝券", "激活所得，全场满200元可用"));
            return DemoReply::json({ { "isSuccess", "Y" }, { "ticketAmount", "20" }, { "ticketName", "蓝券" } });
        });

    // The coupon sheet of the goods page and the cart (the promotion host).
    store.route("POST", "/mobile/promotion/takeUpAllCoupon.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto code = call.field("couponParam").value_or(DemoJson::string(call.body(), "couponParam"));
            const auto* offered = DemoCatalogue::shopCouponOf(code);
            if (!offered)
                return DemoReply::failure("优惠券不存在");
            if (offered->isGone)
                return DemoReply::json({ { "isSuccess", "Y" }, { "status", "N" }, { "isReceive", 3 },
                    { "msgContent", "优惠券已领完" }, { "isAgain", "N" } });
            auto& collected = DemoMember::ownList(state.section("couponSheet"), "collected", call.user);
            for (auto& done : collected) {
                if (done == code)
                    return DemoReply::json({ { "isSuccess", "Y" }, { "status", "N" }, { "isReceive", 1 },
                        { "msgContent", "您已领取过该优惠券" }, { "isAgain", "N" } });
            }
            collected.push_back(code);
            // The wallet holds the coupon the sheet showed: its amount, its threshold as the fill order reads it and
            // the validity the sheet gave it; one from a goods page covers that goods alone, as the sheet said.
            const auto* goods = DemoCatalogue::shopCouponGoods(code);
            auto coupon = couponDemoCoupon("2", offered->amount, "店铺券",
                goods
                    ? "限" + DemoCatalogue::goodsNameOf(*goods) + "使用，满" + offered->threshold + "元可用"
                    : std::string(std::string(offered->shop) == "bbc" ? "云川数码旗舰店" : DemoCatalogue::ownShopName())
                        + "商品满" + offered->threshold + "元可用",
                couponDemoDayStart(DemoCatalogue::shopCouponFromDays),
                couponDemoDayEnd(DemoCatalogue::shopCouponToDays));
            if (goods)
                coupon["goodsNo"] = DemoJson::string(*goods, "goodsNo");
            couponDemoAdd(state, call.user, std::move(coupon));
            return DemoReply::json({ { "isSuccess", "Y" }, { "status", "Y" }, { "isReceive", 0 }, { "msgContent", "" },
                { "isAgain", "N" } });
        });

    // The coupon centre's page.
    store.route("GET", "/coupons_center.html", DemoStore::Access::Anyone, couponDemoCentre);

    // The coupon collecting activity.
    store.route("POST", "/mobile/promotion/fetchcoupon/showCoupons.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            auto tags = couponDemoCollectingTagsFor(state, call.user);
            return DemoReply::json({ { "isSuccess", "Y" },
                { "activityInfo",
                    { { "activityName", "双旦领券节" },
                        { "activityDesc",
                            "<p>1. 每位会员每种券限领一张。</p><p>2. 优惠券领取后请在有效期内使用。</p>" } } },
                { "firstLevelTagList", tags } });
        });
    store.route("POST", "/mobile/profile/fetchCoupon.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto id = DemoJson::text(call.body(), "couponId");
            // The coupon the activity lists, in the state it lists it to this member: one not started, all gone or
            // already in its wallet gives nothing.
            Json listed;
            for (const auto& tag : couponDemoCollectingTagsFor(state, call.user))
                for (const auto& coupon : tag["couponList"])
                    if (coupon["couponId"] == id)
                        listed = coupon;
            if (listed.is_null())
                return id == couponDemoNewcomerId ? DemoReply::failure("该券仅限未下单的新用户领取")
                                                  : DemoReply::failure("优惠券不存在");
            auto fetchState = DemoJson::text(listed, "fetchState");
            if (fetchState == "0")
                return DemoReply::failure("活动尚未开始");
            if (fetchState == "3")
                return DemoReply::failure("此优惠券已领完，看看其他的吧");
            if (fetchState == "2")
                return DemoReply::failure("您已领取过该优惠券", "E001");
            if (id == "C-5")
                return DemoReply::failure("领取此券需先验证手机号", "E003");
            // Kept as earlier runs kept it; the wallet is what says it was taken.
            DemoMember::ownList(state.section("collecting"), "taken", call.user).push_back(id);
            // The wallet holds the coupon listed: its amount and its rule, its own ticket.
            auto coupon = couponDemoCoupon(DemoJson::text(listed, "couponType"), DemoJson::text(listed, "couponAmount"),
                "红券", "领券中心所得，" + DemoJson::text(listed, "desc"));
            coupon["ticketID"] = "FC" + id;
            coupon["fetchDate"] = DemoClock::text("%Y-%m-%d");
            couponDemoAdd(state, call.user, std::move(coupon));
            return DemoReply::json({ { "isSuccess", "Y" } });
        });

    // The shake game.
    store.route("POST", "/mobile/promotion/tuloshakeprize/globalShakePrize.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (!couponDemoSigned(call))
                return DemoReply::failure("签名错误");
            return DemoReply::json(
                { { "isSuccess", "Y" }, { "remainingTimes", std::to_string(couponDemoDrawsLeft(state, call)) } });
        });
    store.route("POST", "/mobile/promotion/tuloshakeprize/shakePrize.jsp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState& state) {
            if (!couponDemoSigned(call))
                return DemoReply::failure("签名错误");
            auto& shaker = couponDemoShaker(state, call);
            long drawn = DemoJson::number(shaker, "drawn", 0);
            if (drawn >= couponDemoDrawsPerDay)
                return DemoReply::json({ { "isSuccess", "Y" }, { "remainingTimes", "0" }, { "priceReturnCode", "0" },
                    { "returnMessage", "今天的摇奖机会已用完" } });
            shaker["drawn"] = drawn + 1;
            auto left = std::to_string(couponDemoDrawsPerDay - drawn - 1);
            // The day's first draw wins the coupon: a member's goes to its wallet at once (one a day), a guest's
            // waits on its device for a login to take it up.
            bool isGuest = call.user.empty();
            if (drawn == 0 && (isGuest || !shaker.value("isTakenUp", false))) {
                if (isGuest) {
                    shaker["prize"] = { { "wonAt", DemoClock::now() } };
                } else {
                    shaker["isTakenUp"] = true;
                    couponDemoAdd(state, call.user, couponDemoShakeCoupon());
                }
                return DemoReply::json(
                    { { "isSuccess", "Y" }, { "remainingTimes", left }, { "priceReturnCode", "3" }, { "amount", "20" },
                        { "prizeDesc", "全场满199元可用" }, { "needLoginTakePrize", isGuest ? "Y" : "N" },
                        { "aviliableTime", std::to_string(static_cast<long>(couponDemoPrizeSeconds * 1000)) } });
            }
            if (drawn == 1)
                return DemoReply::json({ { "isSuccess", "Y" }, { "remainingTimes", left }, { "priceReturnCode", 6 },
                    { "goodBean",
                        { { "goodsNo", "P1013" }, { "skuID", "1013001" }, { "skuName", "无线降噪耳机" },
                            { "skuThumbImgUrl", "https://mobile.tulo.example/pictures/product/P1013.png" },
                            { "promPrice", "￥199.00" }, { "originalPrice", "￥299.00" } } } });
            return DemoReply::json({ { "isSuccess", "Y" }, { "remainingTimes", left }, { "priceReturnCode", "0" },
                { "returnMessage", "很遗憾，这次没有摇到礼物" } });
        });
    // A guest's prize, taken up by the member who logs in on its device: once, within its time, one a member a day.
    store.route("POST", "/mobile/promotion/tuloshakeprize/takeUpshakePrize.jsp", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            if (!couponDemoSigned(call))
                return DemoReply::failure("签名错误");
            auto& day = couponDemoShakeDay(state);
            auto& mine = couponDemoShaker(state, call);
            if (mine.value("isTakenUp", false))
                return DemoReply::failure("奖品已领取");
            auto& device = day["devices"][DemoJson::string(call.body(), "imei")];
            if (!device.is_object() || !device.contains("prize"))
                return DemoReply::failure("没有可领取的奖品");
            auto& prize = device["prize"];
            if (prize.contains("takenBy"))
                return DemoReply::failure("奖品已领取");
            if (DemoClock::now() - prize.value("wonAt", 0.0) > couponDemoPrizeSeconds)
                return DemoReply::failure("奖品已过期");
            prize["takenBy"] = call.user;
            mine["isTakenUp"] = true;
            couponDemoAdd(state, call.user, couponDemoShakeCoupon());
            return DemoReply::json({ { "isSuccess", "Y" } });
        });
    store.route("POST", "/mobile/promotion/tuloshakeprize/globalShakePrizeRules.jsp", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "rules",
                    Json::array({ Json::array({ "每位用户每天有3次摇奖机会。", "摇一摇手机或点击小马即可摇奖。" }),
                        Json::array({ "未登录时摇中的优惠券，需在5分钟内登录领取。" }),
                        Json::array({ "奖品以实际发放为准，最终解释权归途洛所有。" }) }) } });
        });
}
