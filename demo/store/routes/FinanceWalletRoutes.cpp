// The quick-pay cashier's wallet payment on the cashier host: the SMS code of a payment and its confirmation. Both
// take the sealed "reqInfo" raw from the query, open it with the keys of the caller's session cookie "SCN" as the
// app makes them, check its "securitySign" and answer "isSuccess", "version", "resDesc", the sealed "rspInfo" and
// the "securitySign" over them. The code is the dev setting "DemoStore.walletPayCode", valid 60 seconds of the run's
// clock from its sending; the pay password is the account's. The wallet record of the run starts with the demo
// user's open wallet (12,345.67 yuan); a confirmed payment debits the order's amount in decimal and marks the
// finance order paid.
//
// The wallet's own service on the mobile API ("/mobile/profile/richTreasure/"), for the logged-in caller, checks
// the wallet signature "key" of every call (its pairs sorted by key, case aside, with the sign word) besides the
// pipeline's "sn": the account (open for the demo user with its two cards, 12.50 frozen and a banner; not open for
// the other member), the banks a card can be bound with (demo/data/finance/wallet.json, 20 a page) and their
// product codes, the binding code ("011": the card, identity and phone fields open with the wallet field key; the
// code is the dev setting "DemoStore.walletBindCode", 60 seconds) and the binding itself, which opens the wallet
// and adds the card (5 at most). "/mobile/profile/alipayPwdIsCorrect.jsp" checks the account's pay password (sent
// with the login key), refusing after five wrong tries.

#include "demo/store/routes/FinanceRoutes.h"

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <functional>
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

// MARK: - The wallet service

std::string lowerText(std::string text)
{
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string pairText(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return {};
    return value.dump();
}

// The wallet signature of the body as the service computes it.
bool walletKeyHolds(const Json& body)
{
    if (!body.is_object() || !body.contains("key") || !body["key"].is_string())
        return false;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& item : body.items())
        if (item.key() != "key")
            pairs.emplace_back(item.key(), pairText(item.value()));
    pairs.emplace_back("key", walletSetting("TLFWQDPublicUnit.signWord"));
    std::stable_sort(pairs.begin(), pairs.end(),
        [](const auto& a, const auto& b) { return lowerText(a.first) < lowerText(b.first); });
    std::string text;
    for (const auto& [name, value] : pairs)
        text += (text.empty() ? "" : "&") + name + "=" + value;
    return TLBCommonCrypto::md5Encrypt(text).value_or("") == body["key"].get<std::string>();
}

Json walletData() { return demoDataFile("/finance/wallet.json"); }

// The caller's cards, seeded from the data file on first use.
Json& walletCards(DemoState& state, const std::string& user)
{
    auto& record = walletRecord(state);
    if (!record["cards"].contains(user))
        record["cards"][user] = walletData().value("cards", Json::object()).value(user, Json::array());
    return record["cards"][user];
}

Json walletHolder(DemoState& state, const std::string& user)
{
    auto& record = walletRecord(state);
    if (record["holders"].contains(user))
        return record["holders"][user];
    return walletData().value("holders", Json::object()).value(user, Json::object());
}

bool walletOpen(DemoState& state, const std::string& user)
{
    auto wallet = walletRecord(state)["wallets"].value(user, Json());
    return wallet.is_object() && DemoJson::string(wallet, "isOpen") == "Y";
}

using WalletHandler = std::function<DemoReply(const DemoCall&, DemoState&, const Json&)>;

// The route's handler behind the wallet signature check.
DemoStore::Handler signedWalletCall(WalletHandler handler)
{
    return [handler](const DemoCall& call, DemoState& state) {
        auto body = call.body();
        if (!walletKeyHolds(body))
            return DemoReply::failure("签名校验失败");
        return handler(call, state, body);
    };
}

std::string money(const Decimal& value) { return DemoCatalogue::moneyText(value); }

DemoReply richAccount(const DemoCall& call, DemoState& state, const Json&)
{
    bool open = walletOpen(state, call.user);
    auto holder = walletHolder(state, call.user);
    Json reply { { "isSuccess", "Y" }, { "vezAccountState", open ? "2" : "1" }, { "times", "10" },
        { "dayOfSevenRate", "3.85" }, { "isHavePayPwd", call.user == "tulo_demo" ? "Y" : "N" },
        { "isActivatityMobile", "Y" }, { "mobileNumber", DemoJson::string(holder, "mobileNumber") },
        { "isBindingIDCard", holder.contains("idCardNo") ? "Y" : "N" }, { "name", DemoJson::string(holder, "name") },
        { "idCardNo", DemoJson::string(holder, "idCardNo") }, { "smsFlag", "1" },
        { "bankCardNumber", static_cast<int>(walletCards(state, call.user).size()) },
        { "picSorll", walletData().value("banners", Json::object()).value(call.user, Json::array()) } };
    if (open) {
        auto wallet = walletRecord(state)["wallets"][call.user];
        auto available = Decimal::fromString(DemoJson::string(wallet, "balance"));
        auto frozen = Decimal::fromString(call.user == "tulo_demo" ? "12.50" : "0.00");
        reply.update({ { "availableAmount", money(available) }, { "frozenAmount", money(frozen) },
            { "totalAmount", money(available.add(frozen)) },
            { "lastDayIncomeAmount", call.user == "tulo_demo" ? "1.32" : "0.00" },
            { "totalUpIncomeAmount", call.user == "tulo_demo" ? "86.40" : "0.00" } });
    }
    return DemoReply::json(reply);
}

DemoReply bankList(const DemoCall& call, DemoState& state, const Json& body)
{
    constexpr long long pageSize = 20;
    auto type = DemoJson::text(body, "type");
    Json items = type == "2" ? walletCards(state, call.user) : walletData().value("banks", Json::array());
    auto page = std::max(1LL, DemoJson::number(body, "currentPage", 1));
    auto total = static_cast<long long>(items.size());
    Json slice = Json::array();
    for (auto i = (page - 1) * pageSize; i < std::min(total, page * pageSize); ++i)
        slice.push_back(items[static_cast<size_t>(i)]);
    return DemoReply::json(
        { { "isSuccess", "Y" }, { "totalPageCnt", std::to_string(std::max(1LL, (total + pageSize - 1) / pageSize)) },
            { "bindLimit", "5" }, { type == "2" ? "bindedBankList" : "avaliableBankList", slice } });
}

DemoReply bankDetail(const DemoCall&, DemoState&, const Json& body)
{
    for (const auto& bank : walletData().value("banks", Json::array()))
        if (DemoJson::string(bank, "bankId") == DemoJson::text(body, "bankId"))
            return DemoReply::json({ { "isSuccess", "Y" }, { "platformCode", DemoJson::string(bank, "platformCode") },
                { "fundCode", DemoJson::string(bank, "fundCode") } });
    return DemoReply::failure("银行不存在");
}

std::string openedField(const Json& body, const char* name)
{
    return TLBCommonCrypto::desDecrypt(DemoJson::text(body, name), walletSetting("TLFWQDPublicUnit.fieldKey"))
        .value_or("");
}

std::string bindingTime()
{
    auto now = Clock::now();
    std::time_t time = static_cast<long long>(now) + 8 * 3600;
    std::tm parts {};
    gmtime_r(&time, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    auto millis = static_cast<int>((now - std::floor(now)) * 1000);
    char withMillis[48];
    std::snprintf(withMillis, sizeof withMillis, "%s %03d", text, millis);
    return withMillis;
}

DemoReply bindingCode(const DemoCall& call, DemoState& state, const Json& body)
{
    if (DemoJson::text(body, "type") != "011")
        return DemoReply::failure("暂不支持该验证码类型");
    auto card = openedField(body, "bankCardNo");
    auto phone = openedField(body, "mobileNumber");
    auto certificate = openedField(body, "certificateNo");
    if (card.size() < 12 || card.size() > 19 || !Text::isAllDigits(card))
        return DemoReply::failure("银行卡号有误");
    if (phone.size() != 11 || phone.front() != '1' || !Text::isAllDigits(phone))
        return DemoReply::failure("手机号码有误");
    if (certificate.empty() || DemoJson::text(body, "userName").empty())
        return DemoReply::failure("持卡人信息有误");
    auto applicationNo = "WA" + std::to_string(static_cast<long long>(Clock::now() * 1000));
    walletRecord(state)["bindings"][call.user] = { { "applicationNo", applicationNo }, { "sentAt", Clock::now() },
        { "card", card }, { "phone", phone }, { "certificate", certificate },
        { "name", DemoJson::text(body, "userName") }, { "bankId", DemoJson::text(body, "bankId") } };
    return DemoReply::json({ { "isSuccess", "Y" }, { "leftSec", "60" }, { "applicationNo", applicationNo },
        { "serverTime", bindingTime() } });
}

DemoReply bindCard(const DemoCall& call, DemoState& state, const Json& body)
{
    auto& record = walletRecord(state);
    auto binding = record["bindings"].value(call.user, Json());
    if (!binding.is_object() || DemoJson::string(binding, "applicationNo") != DemoJson::text(body, "applicationNo")
        || Clock::now() - binding.value("sentAt", 0.0) > codeSeconds
        || DemoJson::text(body, "verifyCode") != walletSetting("DemoStore.walletBindCode"))
        return DemoReply::failure("验证码错误或已失效");
    if (openedField(body, "bankCardNo") != DemoJson::string(binding, "card")
        || openedField(body, "mobileNumber") != DemoJson::string(binding, "phone"))
        return DemoReply::failure("银行卡信息与验证码不符");
    auto& cards = walletCards(state, call.user);
    if (cards.size() >= 5)
        return DemoReply::failure("最多可绑定5张银行卡");
    Json bank;
    for (const auto& listed : walletData().value("banks", Json::array()))
        if (DemoJson::string(listed, "bankId") == DemoJson::text(body, "bankId"))
            bank = listed;
    if (!bank.is_object())
        return DemoReply::failure("银行不存在");
    auto card = DemoJson::string(binding, "card");
    cards.push_back({ { "bankId", bank["bankId"] }, { "bankName", bank["bankName"] }, { "bankCode", bank["bankCode"] },
        { "bankType", bank["bankType"] }, { "bankTypeName", bank["bankTypeName"] },
        { "bankCardId", "C" + std::to_string(static_cast<long long>(Clock::now() * 1000)) },
        { "tailNo", card.substr(card.size() - 4) }, { "bankIcon", DemoJson::string(bank, "bankIcon") },
        { "avaliableAmount", "0.00" }, { "depositFreeze", "N" }, { "redeemFreeze", "N" } });
    if (!walletOpen(state, call.user)) {
        record["wallets"][call.user] = { { "isOpen", "Y" }, { "balance", "0.00" }, { "bankCode", "WQD0002" },
            { "telephone", DemoJson::string(binding, "phone") } };
        record["holders"][call.user] = { { "name", binding["name"] }, { "idCardNo", binding["certificate"] },
            { "mobileNumber", binding["phone"] } };
    }
    record["bindings"].erase(call.user);
    return DemoReply::json({ { "isSuccess", "Y" } });
}

DemoReply payPasswordCheck(const DemoCall& call, DemoState& state)
{
    auto& tries = walletRecord(state)["payPasswordTries"];
    if (!tries.is_object())
        tries = Json::object();
    auto wrong = tries.value(call.user, 0);
    if (call.user != "tulo_demo")
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "N" },
            { "information", "您还没有设置支付密码" } });
    if (wrong >= 5)
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "Y" },
            { "information", "支付密码已连续输错5次，请明日再试" } });
    auto password = TLBCommonCrypto::desDecrypt(DemoJson::text(call.body(), "password"), TLBCommonCrypto::keyOfLogin());
    if (password && *password == DemoJson::string(demoDataFile("/account/funds.json"), "payPassword")) {
        tries[call.user] = 0;
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "Y" }, { "pwdIsFiveError", "N" } });
    }
    tries[call.user] = ++wrong;
    if (wrong >= 5)
        return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "Y" },
            { "information", "支付密码已连续输错5次，请明日再试" } });
    return DemoReply::json({ { "isSuccess", "Y" }, { "alipayPwdIsCorrect", "N" }, { "pwdIsFiveError", "N" },
        { "information", "支付密码错误，还可输入" + std::to_string(5 - wrong) + "次" } });
}

}

DEMO_STORE_ROUTES(financeWallet)
{
    using Access = DemoStore::Access;
    const std::string wallet = "/mobile/profile/richTreasure/";
    store.route("POST", wallet + "myRichAccount.jsp", Access::LoggedIn, signedWalletCall(richAccount));
    store.route("POST", wallet + "availableBankListV2.jsp", Access::LoggedIn, signedWalletCall(bankList));
    store.route("POST", wallet + "getBankDetail.jsp", Access::LoggedIn, signedWalletCall(bankDetail));
    store.route("POST", wallet + "sendVerifyCode.jsp", Access::LoggedIn, signedWalletCall(bindingCode));
    store.route("POST", wallet + "fastBindingBank.jsp", Access::LoggedIn, signedWalletCall(bindCard));
    store.route("POST", "/mobile/profile/alipayPwdIsCorrect.jsp", Access::LoggedIn, payPasswordCheck);
    // The wallet's pages on the mobile web site: the two charts and the service agreement.
    for (const auto& [path, title] : std::vector<std::pair<std::string, std::string>> {
             { "/wenqiandai.html", "七日年化收益率" }, { "/wenqiandai_income_map.html", "每万份收益" },
             { "/wenqiandai_service_agreement.html", "稳钱袋服务协议" } }) {
        store.route("GET", path, Access::Anyone, [title = title](const DemoCall&, DemoState&) {
            return DemoReply { .contentType = "text/html; charset=utf-8",
                .body = "<html><head><title>" + title + "</title></head><body><p>" + title + "</p></body></html>" };
        });
    }
    store.route("GET", "/wqdsendvalidatecode/sendCode.dhtml", DemoStore::Access::Anyone, sendCode);
    store.route("GET", "/wqdConfirmPay/confirmPay.dhtml", DemoStore::Access::Anyone, confirmPay);
}

std::optional<std::string> DemoFinance::walletBalance(DemoState& state, const std::string& user)
{
    if (!walletOpen(state, user))
        return std::nullopt;
    return DemoJson::string(walletRecord(state)["wallets"][user], "balance");
}

void DemoFinance::setWalletBalance(DemoState& state, const std::string& user, const std::string& balance)
{
    if (walletOpen(state, user))
        walletRecord(state)["wallets"][user]["balance"] = balance;
}
