// The lucky-draw service of the money-rain game: the activity's rules page, the draws left and the draw, the last
// two signed with the app's lucky-draw key and given only to a logged-in user. Game "MR1" has no captcha and draws
// a red coupon of ten yuan once, into the member's coupon wallet as the tip says, then its count and its draw say the
// member has no draws left; so does each daily round's game while its round falls;
// game "MR2" asks for the captcha of the demo's data and draws nothing.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoMoneyRain.h"


#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace {

// The daily rounds: each starts on the hour, in the store's time zone, and falls for half an hour.
constexpr int moneyRainDailyHours[] = { 12, 20 };
constexpr double moneyRainRoundSeconds = 1800;
constexpr double moneyRainZoneSeconds = 8 * 3600;

std::optional<std::string> moneyRainDailyGameAt(double now)
{
    double dayStart = now - std::fmod(now + moneyRainZoneSeconds, DemoClock::daySeconds);
    for (int hour : moneyRainDailyHours) {
        double start = dayStart + hour * 3600.0;
        if (now >= start && now < start + moneyRainRoundSeconds)
            return std::string(DemoMoneyRain::newcomerGame) + "-" + DemoClock::textAt(start, "%Y%m%d%H");
    }
    return std::nullopt;
}

// The games that draw the red coupon: the newcomer's, and a daily round's while it falls.
bool moneyRainHasPrize(const std::string& game)
{
    return game == DemoMoneyRain::newcomerGame || DemoMoneyRain::isDailyGameFalling(game, DemoClock::now());
}

std::string moneyRainSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The signature the service expects: "<key>Secret=<value>" pairs in case-insensitive key order, the signing key
// among them as "key", as lower-case MD5.
bool moneyRainSigned(const Json& body)
{
    if (!body.is_object() || !body.contains("sign"))
        return false;
    Json signing = body;
    signing.erase("sign");
    signing["key"] = moneyRainSetting("TLBCommonCrypto.keyOfGoodLuck");
    return DemoJson::text(body, "sign") == DemoCrypto::md5Lower(DemoCrypto::signingText(signing, "Secret="));
}

DemoReply moneyRainRefusal(const std::string& reason, const std::string& code = {})
{
    return DemoReply::json({ { "isSuccess", "N" }, { "failReason", reason }, { "failCode", code } });
}

// A game with a prize draws once per member: its count and its draw say so alike.
bool moneyRainDrawn(DemoState& state, const std::string& user, const std::string& game)
{
    return moneyRainHasPrize(game) && state.section("moneyRain").contains(user + ":" + game);
}

DemoReply moneyRainUsedUp(const std::string& game)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "您的抽奖机会已用完" },
        { "failCode", "user_no_count" }, { "resp", { { "promId", game } } } });
}

}

std::optional<std::string> DemoMoneyRain::gameAt(double now, double firstHome, bool isFirstHome)
{
    if (!isFirstHome && now >= firstHome && now < firstHome + moneyRainRoundSeconds)
        return std::string(newcomerGame);
    return moneyRainDailyGameAt(now);
}

bool DemoMoneyRain::isDailyGameFalling(const std::string& game, double now)
{
    auto falling = moneyRainDailyGameAt(now);
    return falling && *falling == game;
}

std::string DemoMoneyRain::scheduleRules()
{
    return "<p>红包雨每天两场：12:00—12:30、20:00—20:30，开场期间打开途洛首页即可参与。</p>"
           "<p>新人专场：首次打开途洛后的半小时内，再次打开途洛即有一场新人红包雨，每位会员限抢一次。</p>";
}

DEMO_STORE_ROUTES(moneyRain)
{
    store.route("POST", "/promotion/luck/app/order/getActivityInfo.do", DemoStore::Access::Anyone,
        [](const DemoCall&, DemoState&) {
            return DemoReply::json({ { "isSuccess", "Y" },
                { "resp",
                    { { "data", { { "promExt", { { "promUrl2", "https://m.tulo.example/act/page/money-rain.html" } } } } } } } });
        });
    store.route("POST", "/promotion/luck/app/normal/getUserGoodLuckNum.do", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (!moneyRainSigned(body))
                return moneyRainRefusal("签名错误");
            auto game = DemoJson::text(body, "promId");
            if (game != "MR2" && !moneyRainHasPrize(game))
                return moneyRainRefusal("活动已结束");
            if (moneyRainDrawn(state, call.user, game))
                return moneyRainUsedUp(game);
            return DemoReply::json({ { "isSuccess", "Y" },
                { "resp", { { "promId", game }, { "captchaSwitch", game == "MR2" ? "Y" : "N" } } } });
        });
    store.route("POST", "/promotion/luck/app/normal/goodLuck.do", DemoStore::Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto body = call.body();
            if (!moneyRainSigned(body))
                return moneyRainRefusal("签名错误");
            auto game = DemoJson::text(body, "promId");
            if (game == "MR2" && DemoJson::text(body, "captcha") != moneyRainSetting("DemoStore.couponCaptcha"))
                return moneyRainRefusal("验证码错误");
            if (moneyRainDrawn(state, call.user, game))
                return moneyRainUsedUp(game);
            state.section("moneyRain")[call.user + ":" + game] = true;
            if (game != "MR2" && !moneyRainHasPrize(game))
                return moneyRainRefusal("活动已结束");
            bool prize = game != "MR2";
            if (prize)
                DemoMember::addCoupon(
                    state, call.user, DemoMember::CouponKind::Red, "10", "红包雨所得，全场通用", "红包雨");
            return DemoReply::json({ { "isSuccess", "Y" },
                { "resp",
                    { { "data",
                        { { "tips", prize ? "恭喜获得10元红券" : "很遗憾，红包被抢光了" },
                            { "remark", prize ? "10元红券" : "空奖" } } } } } });
        });
}
