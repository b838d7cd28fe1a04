// The demo game-card service: the game catalogue (a group without games and a key that stands twice), game
// details (one platform, or two of which one needs a pass), platform information (areas with and without
// servers, three sale modes, account types and owners, and a member price for a logged-in user), face values by
// sale mode (one sold out, one without a count limit) and member prices; game orders (the month card's first
// order finds its price changed, the 100元 card is out at the supplier), the game order list with samples of
// every state and an order's detail with its refund record. Game orders live with the run's top-up orders (order
// source "10"), so the cashier and the pay check find them. Amounts are integer fen.

#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoStore.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace {

// A face value as the game sells it: its name, its sale price ("sp") and the value it tops up ("np", which the
// order's detail shows as its 充值面额), both in fen.
struct GameFaceValue {
    long long cateid;
    long long grtp;
    const char* name;
    long long sp;
    long long gdsc;
    long long isdef;
    long long np;
};

const GameFaceValue gameFaceValues[] { { 101, 2, "10元", 998, 10, 1, 1000 }, { 102, 2, "30元", 1999, 0, 0, 3000 },
    { 103, 2, "50元", 0, 10, 0, 5000 }, { 201, 4, "月卡", 3000, 5, 1, 3000 }, { 501, 5, "100元", 9900, 3, 1, 10000 } };

// The value an order's face value tops up: that of the face value it bought, also for an order kept while its
// record carried the sale price there.
long long gameFaceValueOf(const Json& order)
{
    for (const auto& value : gameFaceValues)
        if (value.cateid == DemoJson::number(order, "cateid", 0))
            return value.np;
    return DemoJson::number(order, "np", 0);
}

DemoReply gameFailure(long long code, const std::string& reason)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "rpco", code }, { "failReason", reason } });
}

DemoReply gameSuccess(const Json& body) { return DemoReply::json({ { "isSuccess", "Y" }, { "body", body } }); }

long long gameNumber(const DemoCall& call, const char* key)
{
    auto value = call.field(key).value_or("");
    return value.empty() ? 0 : std::atoll(value.c_str());
}

const GameFaceValue* gameFaceValue(long long cateid)
{
    for (const auto& value : gameFaceValues)
        if (value.cateid == cateid)
            return &value;
    return nullptr;
}

// The count a price or an order asks of the face value: a whole number from one to its most ("gdsc", 99 where it
// sets none); nothing for any other.
std::optional<long long> gameCountOf(const GameFaceValue& value, std::optional<long long> asked)
{
    auto most = value.gdsc < 1 ? 99 : value.gdsc;
    return asked && *asked >= 1 && *asked <= most ? asked : std::nullopt;
}

Json gameFaceValueJson(const GameFaceValue& value)
{
    return { { "cateid", value.cateid }, { "grtp", value.grtp }, { "gdfn", value.name }, { "gdsp", value.sp },
        { "sp", value.sp }, { "gdsc", value.gdsc }, { "gaot", 1 }, { "grit", 1 }, { "gacc", 1 }, { "stgs", 3 },
        { "gruit", Json::array({ { { "ruid", 1 }, { "rufn", "元宝" }, { "ruer", "1元=10元宝" }, { "quan", 10 } } }) },
        { "isdef", value.isdef } };
}

Json gameFaceValuesOf(long long grtp)
{
    Json list = Json::array();
    for (const auto& value : gameFaceValues)
        if (value.grtp == grtp)
            list.push_back(gameFaceValueJson(value));
    return list;
}

// The member price: 2% off the sale price of the whole count, the discount an activity; the month card is a rush
// buy that needs the verification code.
Json gamePrice(const GameFaceValue& value, long long count)
{
    long long total = value.sp * count;
    long long off = total / 50;
    return { { "bid", 30 }, { "cid", value.cateid }, { "sp", total },
        { "act",
            Json::array({ { { "actid", 1 }, { "title", "会员立减" }, { "amt", off },
                { "nvc", value.cateid == 201 ? 1 : 0 } } }) },
        { "aamt", off }, { "osp", total - off }, { "login", "Y" }, { "gdsp", value.sp } };
}

// The games the service sells, each under the initial of its name's pinyin, in the list's order.
struct GameEntry {
    long long gdid;
    const char* name;
    const char* initial;
};
constexpr GameEntry gameEntries[] { { 5, "地下城勇士", "D" }, { 7, "魔兽世界", "M" }, { 9, "问道", "W" } };

const char* gameName(long long gdid)
{
    for (const auto& entry : gameEntries) {
        if (entry.gdid == gdid)
            return entry.name;
    }
    return "";
}

// The game list's sections: one per initial that has games, in order.
Json gameSections()
{
    Json sections = Json::array();
    for (const auto& entry : gameEntries) {
        Json game { { "gdid", entry.gdid }, { "bdzn", entry.name }, { "bdlu", "" }, { "prio", 1 },
            { "idxfc", entry.initial } };
        if (sections.empty() || sections.back().value("key", "") != entry.initial)
            sections.push_back({ { "key", entry.initial }, { "games", Json::array() } });
        sections.back()["games"].push_back(std::move(game));
    }
    return sections;
}

// The names the order keeps of what the platform information offered.
std::string gameChoiceName(const Json& body, const char* key)
{
    auto code = DemoJson::text(body, key);
    static const std::pair<const char*, const char*> names[] { { "qq", "QQ号" }, { "mobile", "手机号" },
        { "self", "本人" }, { "other", "他人" } };
    for (const auto& [sent, shown] : names)
        if (code == sent)
            return shown;
    return "";
}

std::string gameAreaName(long long areaid) { return areaid == 1 ? "电信区" : areaid == 2 ? "网通区" : ""; }
std::string gameServerName(long long servid) { return servid == 11 ? "一区" : servid == 12 ? "二区" : ""; }

DemoReply gameCreateOrder(const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return gameFailure(401, "请先登录");
    const auto& body = call.rawJSON;
    auto* value = gameFaceValue(DemoJson::number(body, "cid", 0));
    auto asked = value ? gameCountOf(*value, DemoJson::wholeCount(body, "gdco")) : std::nullopt;
    if (!body.is_object() || !value || !asked || DemoJson::string(body, "acco").empty())
        return gameFailure(400, "订单参数错误");
    auto count = *asked;
    if (value->cateid == 501)
        return gameFailure(404, "该面值已售完");
    if (body.contains("ppwd")
        && !DemoMember::payPasswordHolds(state, call.user, DemoJson::string(body, "ppwd"), DemoTopUp::payPassword))
        return gameFailure(40101, "支付密码错误");
    if (body.contains("vcode") && DemoJson::string(body, "vcode") != DemoTopUp::verificationCode)
        return gameFailure(40102, "验证码错误");
    auto price = gamePrice(*value, count);
    auto due = DemoJson::number(price, "osp", 0);
    auto& section = state.section("topUp");
    auto& changed = section["gamePriceChanged"][call.user];
    if (value->cateid == 201 && !changed.is_boolean()) {
        changed = true;
        // The price moves once: telling the order so is the change this refusal makes.
        auto reply = gameFailure(412, std::to_string(due));
        reply.keepsChangesOfRefusal = true;
        return reply;
    }
    if (DemoJson::number(body, "pamt", -1) != due)
        return gameFailure(412, std::to_string(due));
    auto serial = DemoJson::number(section, "gameSerial", 0) + 1;
    section["gameSerial"] = serial;
    // Numbered by the app's day, as every other order of the store is.
    auto oid = DemoFinance::recordNumber("GC", serial, 3);
    auto now = static_cast<long long>(std::floor(Clock::now() * 1000));
    auto gdid = DemoJson::number(body, "gdid", 0);
    auto platid = DemoJson::number(body, "platid", 0);
    Json order { { "oid", oid }, { "ots", now }, { "pp", due }, { "ostat", 1 }, { "orderSource", "10" },
        { "sp", DemoJson::number(price, "sp", 0) }, { "camt", 0 }, { "taamt", DemoJson::number(price, "aamt", 0) },
        { "paytype", 1 }, { "gdid", gdid }, { "gnm", gameName(gdid) }, { "platid", platid },
        { "gpzn", platid == 2 ? "战网" : "官方平台" }, { "cateid", value->cateid }, { "cnname", value->name },
        { "np", value->np }, { "gdco", count }, { "grtp", value->grtp }, { "acco", DemoJson::string(body, "acco") },
        { "pass", DemoJson::string(body, "pass") }, { "ac", gameChoiceName(body, "acsn") },
        { "ao", gameChoiceName(body, "aosn") }, { "gat", gameAreaName(DemoJson::number(body, "areaid", 0)) },
        { "gst", gameServerName(DemoJson::number(body, "servid", 0)) } };
    DemoTopUp::orders(state, call.user).push_back(order);
    return DemoReply::json({ { "isSuccess", "Y" }, { "tsrp", now },
        { "body", { { "oid", oid }, { "ots", now }, { "pp", due }, { "payrms", 1800 } } } });
}

// The user's game orders, newest first; samples of every state are added once. The partly topped-up sample
// refunded one of its three cards; the cancelled one keeps its time in seconds.
std::vector<Json*> gameOrders(DemoState& state, const std::string& user)
{
    auto& orders = DemoTopUp::orders(state, user);
    auto& seeded = state.section("topUp")["gameSeeded"];
    if ((!seeded.is_object() || !seeded.value(user, false)) && !DemoMember::startsEmpty(state, user)) {
        seeded[user] = true;
        auto now = static_cast<long long>(std::floor(Clock::now()));
        for (int ostat = 1; ostat <= 6; ++ostat) {
            const auto& value = gameFaceValues[ostat % 2];
            long long count = ostat == 5 ? 3 : 1;
            // The unpaid one was placed minutes ago: still within its half hour to pay.
            long long seconds = ostat == 1 ? now - DemoTopUp::unpaidSampleAge : now - ostat * 86400;
            // Numbered as the run's orders are, by the day it was placed; the seeds' serials lie above the run's.
            auto oid = DemoFinance::recordNumber(
                "GC", DemoTopUp::seedSerial + ostat, 3, ostat == 1 ? 0 : -static_cast<double>(ostat));
            Json order { { "oid", oid }, { "ots", ostat == 6 ? seconds : seconds * 1000 }, { "pp", value.sp * count },
                { "ostat", ostat }, { "orderSource", "10" }, { "sp", value.sp * count },
                { "camt", ostat == 3 ? 100 : 0 }, { "taamt", ostat == 3 ? 50 : 0 },
                { "paytype", ostat == 1 || ostat == 6 ? 0 : 1 + ostat % 3 }, { "fixed", ostat != 1 }, { "gdid", 9 },
                { "gnm", "问道" }, { "platid", 1 }, { "gpzn", "官方平台" }, { "cateid", value.cateid },
                { "cnname", value.name }, { "np", value.np }, { "gdco", count }, { "grtp", 2 },
                { "acco", "wd_player" + std::to_string(ostat) }, { "pass", "" }, { "ac", "QQ号" }, { "ao", "本人" },
                { "gat", "电信区" }, { "gst", "一区" } };
            if (ostat == 5)
                order["refund"] = 6;
            orders.push_back(order);
        }
    }
    std::vector<Json*> found;
    for (auto& order : orders) {
        if (DemoJson::string(order, "orderSource") != "10")
            continue;
        DemoTopUp::advance(state, user, order);
        found.push_back(&order);
    }
    // Times in seconds count as such.
    auto millis = [](const Json& order) {
        auto ots = DemoJson::number(order, "ots", 0);
        return ots > 140000000000LL ? ots : ots * 1000;
    };
    std::stable_sort(found.begin(), found.end(), [&](const Json* a, const Json* b) { return millis(*a) > millis(*b); });
    return found;
}

DemoReply gameOrderList(const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return gameFailure(401, "请先登录");
    bool waitingOnly = call.field("ostat").value_or("0") == "1";
    std::vector<const Json*> chosen;
    for (const auto* order : gameOrders(state, call.user)) {
        if (!waitingOnly || DemoJson::number(*order, "ostat", 0) == 1)
            chosen.push_back(order);
    }
    auto asked = gameNumber(call, "len");
    auto length = std::clamp(asked == 0 ? 10 : asked, 1LL, 50LL);
    auto page = std::max(1LL, gameNumber(call, "curpg"));
    auto total = static_cast<long long>(chosen.size());
    Json list = Json::array();
    for (auto index = (page - 1) * length; index < std::min(total, page * length); ++index) {
        const auto& order = *chosen[static_cast<size_t>(index)];
        Json summary { { "bdzn", DemoJson::string(order, "gnm") + " " + DemoJson::string(order, "cnname") },
            { "acco", DemoJson::string(order, "acco") } };
        list.push_back({ { "oid", DemoJson::string(order, "oid") }, { "ots", DemoJson::number(order, "ots", 0) },
            { "gicnurl", Json::array() }, { "osum", JsonDescription::jsonText(summary) },
            { "ptyp", DemoJson::number(order, "paytype", 0) }, { "pamt", DemoJson::number(order, "pp", 0) },
            { "ostat", DemoJson::number(order, "ostat", 0) }, { "payrms", 1800 }, { "otss", "" },
            { "np", gameFaceValueOf(order) } });
    }
    return gameSuccess({ { "len", length }, { "curpg", page }, { "tpage", (total + length - 1) / length },
        { "siteid", 1 }, { "wpon", 0 }, { "procn", 0 }, { "olst", list } });
}

DemoReply gameOrderDetail(const DemoCall& call, DemoState& state)
{
    if (call.user.empty())
        return gameFailure(401, "请先登录");
    auto oid = call.field("oid").value_or("");
    for (const auto* order : gameOrders(state, call.user)) {
        if (DemoJson::string(*order, "oid") != oid)
            continue;
        auto ots = DemoJson::number(*order, "ots", 0);
        auto ostat = DemoJson::number(*order, "ostat", 0);
        auto pid = 7000 + DemoJson::number(*order, "cateid", 0);
        Json info { { "oid", oid }, { "ots", ots }, { "ostat", ostat }, { "payrms", 1800 },
            { "ptyp", DemoJson::number(*order, "paytype", 0) }, { "sp", DemoJson::number(*order, "sp", 0) },
            { "camt", DemoJson::number(*order, "camt", 0) }, { "taamt", DemoJson::number(*order, "taamt", 0) },
            { "tpamt", DemoJson::number(*order, "pp", 0) } };
        Json goods { { "pid", pid }, { "gdid", DemoJson::number(*order, "gdid", 0) },
            { "platid", DemoJson::number(*order, "platid", 0) }, { "cateid", DemoJson::number(*order, "cateid", 0) } };
        for (const char* key : { "gnm", "gpzn", "acco", "pass", "ac", "ao", "gat", "gst" })
            goods[key] = DemoJson::string(*order, key);
        for (const char* key : { "gdco", "grtp" })
            goods[key] = DemoJson::number(*order, key, 0);
        goods["np"] = gameFaceValueOf(*order);
        goods["gcards"] = Json::array();
        Json refunds = Json::array();
        if (auto refund = DemoJson::number(*order, "refund", 0); refund != 0)
            refunds.push_back({ { "rebackid", "R" + oid }, { "pid", pid }, { "count", 1 }, { "gstat", refund },
                { "acco", DemoJson::string(*order, "acco") } });
        return gameSuccess({ { "siteid", 1 }, { "oinfo", info }, { "gitem", Json::array({ goods }) },
            { "osh", Json::array({ { { "ots", ots }, { "otype", 1 }, { "odes", "订单已提交" } } }) },
            { "rbitem", refunds } });
    }
    return gameFailure(404, "订单不存在");
}

Json gamePlatform(const DemoCall& call, bool withPrice)
{
    Json platform { { "gdid", gameNumber(call, "gdid") }, { "platid", gameNumber(call, "platid") }, { "stgs", 3 },
        { "gaoit",
            Json::array({ { { "aosn", "self" }, { "aofn", "本人" } }, { { "aosn", "other" }, { "aofn", "他人" } } }) },
        { "gacit",
            Json::array({ { { "acsn", "qq" }, { "acfn", "QQ号" } }, { { "acsn", "mobile" }, { "acfn", "手机号" } } }) },
        { "gait",
            Json::array({ { { "areaid", 1 }, { "gafn", "电信区" },
                              { "gsit",
                                  Json::array({ { { "servid", 11 }, { "gsfn", "一区" } },
                                      { { "servid", 12 }, { "gsfn", "二区" } } }) } },
                { { "areaid", 2 }, { "gafn", "网通区" }, { "gsit", Json::array() } } }) },
        { "grtit", Json::array({ 2, 4, 5 }) }, { "defrt", 2 }, { "cateit", gameFaceValuesOf(2) } };
    if (withPrice)
        platform["tlpobj"] = gamePrice(gameFaceValues[0], 1);
    return platform;
}

}

DEMO_STORE_ROUTES(topUpGame)
{
    // The coupon page of a game's platform ("领取优惠券" on the game's charge screen): the member price is its one
    // offer, taken off at the order without a coupon to collect.
    for (const auto& entry : gameEntries) {
        for (long long platid : { 1LL, 2LL }) {
            if (platid == 2 && entry.gdid != 7)
                continue;
            auto path = "/recharge/game_recharge_coupon_list-" + std::to_string(entry.gdid) + "-"
                + std::to_string(platid) + ".html";
            std::string name = entry.name;
            std::string platform = platid == 2 ? "战网" : "官方平台";
            store.route("GET", path, DemoStore::Access::Anyone, [name, platform](const DemoCall&, DemoState&) {
                return DemoReply { .contentType = "text/html; charset=utf-8",
                    .body
                    = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>领取优惠券</title></head><body>"
                      "<h1>"
                        + name + "（" + platform
                        + "）充值优惠</h1>"
                          "<p>登录后充值享会员立减：按售价立减2%，下单时自动抵扣，无需领取。</p>"
                          "<p>本游戏暂无其他可领取的优惠券，充值成功后1-10分钟到账。</p></body></html>\n" };
            });
        }
    }

    store.route("GET", "/gamecard/v1/app/gamelist", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) { return gameSuccess(gameSections()); });
    store.route("GET", "/gamecard/v1/app/gamedetail", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        auto id = gameNumber(call, "gdid");
        Json platforms = Json::array({ { { "platid", 1 }, { "gpzn", "官方平台" }, { "gaot", 1 }, { "gacc", 1 },
            { "labp", "" }, { "labacc", "游戏账号" }, { "ruers", Json::array() } } });
        if (id == 7)
            platforms.push_back({ { "platid", 2 }, { "gpzn", "战网" }, { "gaot", 1 }, { "gacc", 1 },
                { "labp", "战网通行证" }, { "labacc", "战网账号" }, { "ruers", Json::array() } });
        else if (id != 5 && id != 9)
            return gameFailure(404, "没有这个游戏");
        return gameSuccess({ { "gdid", id },
            { "bdzn",
                id == 7       ? "魔兽世界"
                    : id == 9 ? "问道"
                              : "地下城勇士" },
            { "gpit", platforms }, { "hreccp", id == 7 ? 1 : 0 } });
    });
    store.route("GET", "/gamecard/v1/app/platforminfo", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) { return gameSuccess(gamePlatform(call, false)); });
    store.route("GET", "/gamecard/v1/app/platforminfowithtlp", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) { return gameSuccess(gamePlatform(call, !call.user.empty())); });
    store.route("GET", "/gamecard/v1/app/goodslist", DemoStore::Access::Anyone,
        [](const DemoCall& call, DemoState&) { return gameSuccess(gameFaceValuesOf(gameNumber(call, "grtp"))); });
    store.route("GET", "/gamecard/v1/app/tlprice", DemoStore::Access::Anyone, [](const DemoCall& call, DemoState&) {
        if (call.user.empty())
            return gameFailure(401, "请先登录");
        auto* value = gameFaceValue(gameNumber(call, "cateid"));
        if (!value)
            return gameFailure(404, "该面值已售完");
        // No count, or the 0 of a face value the app shows out of stock, prices one; any other count is priced only
        // within what the face value sells.
        auto sent = call.field("gdco").value_or("");
        auto count = sent.empty() || sent == "0" ? std::optional<long long>(1)
                                                 : gameCountOf(*value, DemoJson::wholeCount(sent));
        if (!count)
            return gameFailure(400, "购买数量有误");
        return gameSuccess(gamePrice(*value, *count));
    });
    store.route("POST", "/gamecard/v1/app/crtorder", DemoStore::Access::Anyone, gameCreateOrder);
    store.route("GET", "/gamecard/v1/app/orderlst", DemoStore::Access::Anyone, gameOrderList);
    store.route("GET", "/gamecard/v1/app/orderdetail", DemoStore::Access::Anyone, gameOrderDetail);
}
