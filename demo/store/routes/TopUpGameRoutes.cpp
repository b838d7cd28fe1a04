// The demo game-card service: the game catalogue (a group without games and a key that stands twice), game
// details (one platform, or two of which one needs a pass), platform information (areas with and without
// servers, three sale modes, account types and owners, and a member price for a logged-in user), face values by
// sale mode (one sold out, one without a count limit) and member prices. Amounts are integer fen.

#include "demo/store/DemoStore.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

struct GameFaceValue {
    long long cateid;
    long long grtp;
    const char* name;
    long long sp;
    long long gdsc;
    long long isdef;
};

const GameFaceValue gameFaceValues[] { { 101, 2, "10元", 998, 10, 1 }, { 102, 2, "30元", 1999, 0, 0 },
    { 103, 2, "50元", 0, 10, 0 }, { 201, 4, "月卡", 3000, 5, 1 }, { 501, 5, "100元", 9900, 3, 1 } };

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

// The member price: 2% off the sale price of the whole count, the discount an activity.
Json gamePrice(const GameFaceValue& value, long long count)
{
    long long total = value.sp * count;
    long long off = total / 50;
    return { { "bid", 30 }, { "cid", value.cateid }, { "sp", total },
        { "act", Json::array({ { { "actid", 1 }, { "title", "会员立减" }, { "amt", off }, { "nvc", 0 } } }) },
        { "aamt", off }, { "osp", total - off }, { "login", "Y" }, { "gdsp", value.sp } };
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
    store.route("GET", "/gamecard/v1/app/gamelist", DemoStore::Access::Anyone, [](const DemoCall&, DemoState&) {
        auto game = [](long long id, const char* name, const char* key) {
            return Json { { "gdid", id }, { "bdzn", name }, { "bdlu", "" }, { "prio", 1 }, { "idxfc", key } };
        };
        return gameSuccess(Json::array({ { { "key", "D" }, { "games", Json::array({ game(5, "地下城勇士", "D") }) } },
            { { "key", "Q" }, { "games", Json::array() } },
            { { "key", "W" }, { "games", Json::array({ game(9, "问道", "W") }) } },
            { { "key", "W" }, { "games", Json::array({ game(7, "魔兽世界", "W") }) } } }));
    });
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
        return gameSuccess(gamePrice(*value, std::max(1LL, gameNumber(call, "gdco"))));
    });
}
