// The quick-pay cashier's wallet payment on the cashier host: the SMS code of a payment and its confirmation. Both
// take the sealed "reqInfo" raw from the query, open it with the keys of the caller's session cookie "SCN" as the
// app makes them, check its "securitySign" and answer "isSuccess", "version", "resDesc", the sealed "rspInfo" and
// the "securitySign" over them. The code is the dev setting "DemoStore.walletPayCode", valid 60 seconds of the run's
// clock from its sending; the pay password is the account's. The wallet record of the run starts with the demo
// user's open wallet (12,345.67 yuan); a confirmed payment debits the order's amount in decimal and marks the
// finance order paid.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoStore.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <map>
#include <vector>

namespace {

constexpr double codeSeconds = 60;

std::string walletSetting(const char* name)
{
    auto value = NSBundle::mainBundle()->setting(name);
    return value.is_string() ? value.get<std::string>() : std::string();
}

Json demoDataFile(const char* file)
{
    auto bytes = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + file);
    auto data = bytes ? JsonDescription::parse(*bytes).value_or(Json()) : Json();
    return data.is_object() ? data : Json::object();
}

// The run's wallets by login name, made on first use.
Json& walletRecord(DemoState& state)
{
    auto& section = state.section("financeWallet");
    if (!section.contains("wallets"))
        section["wallets"] = { { "tulo_demo",
            { { "isOpen", "Y" }, { "balance", "12345.67" }, { "bankCode", "WQD0001" },
                { "telephone", "13800138000" } } } };
    return section;
}

struct CashierKeys {
    std::string aes;
    std::string md5;
};

std::optional<CashierKeys> callerKeys(const DemoCall& call)
{
    if (call.user.empty())
        return std::nullopt;
    for (const auto& [name, value] : call.cookies) {
        if (name != "SCN")
            continue;
        CashierKeys keys { DemoFinance::cashierKey(value, "TLFYBPPublicUnit.aesKeyPositions"),
            DemoFinance::cashierKey(value, "TLFYBPPublicUnit.md5KeyPositions") };
        if (keys.aes.empty() || keys.md5.empty())
            return std::nullopt;
        return keys;
    }
    return std::nullopt;
}

std::string sign(const std::string& text, const CashierKeys& keys)
{
    return TLBCommonCrypto::md5Encrypt(text + "&key=" + keys.md5).value_or("");
}

// The request's pairs when "reqInfo" opens and its signature over the pairs before it holds.
std::optional<std::map<std::string, std::string>> openedRequest(const DemoCall& call, const CashierKeys& keys)
{
    std::string sealed;
    for (const auto& field : Text::componentsSeparatedByString(call.query, "&"))
        if (field.rfind("reqInfo=", 0) == 0)
            sealed = field.substr(8);
    auto text = TLBCommonCrypto::aesDecrypt(
        sealed, keys.aes, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    if (!text)
        return std::nullopt;
    auto signAt = text->rfind("&securitySign=");
    if (signAt == std::string::npos || text->substr(signAt + 14) != sign(text->substr(0, signAt), keys))
        return std::nullopt;
    std::map<std::string, std::string> pairs;
    for (const auto& pair : Text::componentsSeparatedByString(text->substr(0, signAt), "&")) {
        auto equals = pair.find('=');
        if (equals != std::string::npos)
            pairs[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return pairs;
}

// The cashier's answer: the fields sealed in "rspInfo" and signed after the envelope's own present texts.
DemoReply cashierAnswer(bool success, const std::string& resDesc,
    const std::vector<std::pair<std::string, std::string>>& fields, const CashierKeys& keys)
{
    std::string isSuccess = success ? "Y" : "N";
    std::string signedText = "isSuccess=" + isSuccess + "&version=0.1";
    if (!resDesc.empty())
        signedText += "&resDesc=" + resDesc;
    std::string opened;
    for (const auto& [name, value] : fields) {
        opened += (opened.empty() ? "" : "&") + name + "=" + value;
        if (!value.empty())
            signedText += "&" + name + "=" + value;
    }
    auto rspInfo = TLBCommonCrypto::aesEncrypt(
        opened, keys.aes, TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64);
    return DemoReply::json({ { "isSuccess", isSuccess }, { "version", "0.1" }, { "resDesc", resDesc },
        { "rspInfo", rspInfo.value_or("") }, { "securitySign", sign(signedText, keys) } });
}

std::string serverTime()
{
    auto seconds = static_cast<long long>(Clock::now());
    std::time_t time = seconds + 8 * 3600;
    std::tm parts {};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &parts);
    return text;
}

DemoReply sendCode(const DemoCall& call, DemoState& state)
{
    auto keys = callerKeys(call);
    if (!keys)
        return DemoReply::json({ { "isSuccess", "N" }, { "version", "0.1" }, { "resDesc", "登录已失效，请重新登录" } });
    auto pairs = openedRequest(call, *keys);
    if (!pairs)
        return cashierAnswer(false, "请求验签失败", {}, *keys);
    auto& record = walletRecord(state);
    auto wallet = record["wallets"].value(call.user, Json());
    if (!wallet.is_object() || DemoJson::string(wallet, "isOpen") != "Y")
        return cashierAnswer(false, "稳钱袋未开通", {}, *keys);
    if ((*pairs)["bankCode"] != DemoJson::string(wallet, "bankCode"))
        return cashierAnswer(false, "银行编码有误", {}, *keys);
    auto transNo = "WQD" + std::to_string(static_cast<long long>(Clock::now() * 1000));
    record["codes"][call.user]
        = { { "transNo", transNo }, { "sentAt", Clock::now() }, { "cashierNo", (*pairs)["cashierNo"] } };
    return cashierAnswer(true, "",
        { { "transNo", transNo }, { "countDown", std::to_string(static_cast<int>(codeSeconds)) },
            { "rtnTime", serverTime() } },
        *keys);
}

DemoReply confirmPay(const DemoCall& call, DemoState& state)
{
    auto keys = callerKeys(call);
    if (!keys)
        return DemoReply::json({ { "isSuccess", "N" }, { "version", "0.1" }, { "resDesc", "登录已失效，请重新登录" } });
    auto pairs = openedRequest(call, *keys);
    if (!pairs)
        return cashierAnswer(false, "请求验签失败", {}, *keys);
    auto refuse = [&](const std::string& reason) {
        return cashierAnswer(false, reason,
            { { "isSuccess", "N" }, { "version", "0.1" }, { "resDesc", reason }, { "rtnTime", serverTime() } }, *keys);
    };
    auto& record = walletRecord(state);
    auto code = record["codes"].value(call.user, Json());
    if (!code.is_object() || DemoJson::string(code, "transNo") != (*pairs)["transNo"]
        || Clock::now() - code.value("sentAt", 0.0) > codeSeconds
        || (*pairs)["validateCode"] != walletSetting("DemoStore.walletPayCode"))
        return refuse("验证码错误或已失效");
    if ((*pairs)["payPassword"] != DemoJson::string(demoDataFile("/account/funds.json"), "payPassword"))
        return refuse("支付密码错误");
    auto orderNo = (*pairs)["cashierNo"];
    auto order = demoDataFile("/finance/centre.json").value("orders", Json::object()).value(orderNo, Json());
    if (!order.is_object() || record["paidOrders"].contains(orderNo))
        return refuse("订单不存在或已支付");
    auto& wallet = record["wallets"][call.user];
    auto balance = Decimal::fromString(DemoJson::string(wallet, "balance"));
    auto amount = Decimal::fromString(DemoJson::string(order, "payMoney"));
    if (amount.isNaN() || balance.compare(amount) < 0)
        return refuse("账户余额不足");
    wallet["balance"] = balance.subtract(amount).roundedToScale(2, RoundingMode::Plain).toString();
    record["paidOrders"][orderNo] = true;
    record["codes"].erase(call.user);
    return cashierAnswer(true, "",
        { { "isSuccess", "Y" }, { "version", "0.1" }, { "resDesc", "" }, { "rtnTime", serverTime() } }, *keys);
}

}

DEMO_STORE_ROUTES(financeWallet)
{
    store.route("GET", "/wqdsendvalidatecode/sendCode.dhtml", DemoStore::Access::Anyone, sendCode);
    store.route("GET", "/wqdConfirmPay/confirmPay.dhtml", DemoStore::Access::Anyone, confirmPay);
}
