// The lucky-draw service of the money-rain game: the activity's rules page, the draws left and the draw, the last
// two signed with the app's lucky-draw key and given only to a logged-in user. Game "MR1" has no captcha and draws
// a red coupon of ten yuan once, into the member's coupon wallet as the tip says, then its count and its draw say the
// member has no draws left;
// game "MR2" asks for the captcha of the demo's data and draws nothing.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"

#include "src/foundation/SignedPairs.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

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
    return DemoJson::text(body, "sign") == TLBCommonCrypto::md5EncryptLower32(SignedPairs::join(signing, "Secret="));
}

DemoReply moneyRainRefusal(const std::string& reason, const std::string& code = {})
{
    return DemoReply::json({ { "isSuccess", "N" }, { "failReason", reason }, { "failCode", code } });
}

// Game "MR1" draws once per member: its count and its draw say so alike.
bool moneyRainDrawn(DemoState& state, const std::string& user, const std::string& game)
{
    return game == "MR1" && state.section("moneyRain").contains(user + ":" + game);
}

DemoReply moneyRainUsedUp(const std::string& game)
{
    return DemoReply::json({ { "isSuccess", "N" }, { "failReason", "您的抽奖机会已用完" },
        { "failCode", "user_no_count" }, { "resp", { { "promId", game } } } });
}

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
            if (game != "MR1" && game != "MR2")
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
            bool prize = game == "MR1";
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
