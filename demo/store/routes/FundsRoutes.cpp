// The demo store's account funds and points: the balance with its records and withdrawals, the bank list, the
// withdrawal application in its envelope (opened with the keys of the settings, its "sign", pay password, captcha
// and amount checked; an accepted one is locked until reviewed), the points detail, the store points' red coupons
// and the blue coupons of a points activity. What the user starts with is in demo/data/account/funds.json; the run
// keeps the changes in the member's funds record (DemoMember). The SMS codes and the captcha picture are the account
// routes'.

#include "demo/store/DemoCrypto.h"
#include "demo/store/DemoMask.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoCatalogue.h"
#include "demo/store/routes/DemoMember.h"


#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Saturating.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace {

constexpr long long fundsDemoPointsPageSize = 20;

Json fundsDemoFile(const char* name)
{
    const auto& data = DemoJson::dataFile(std::string("/account/") + name);
    return data.is_object() ? data : Json::object();
}

Json fundsDemoData() { return fundsDemoFile("funds.json"); }

DemoReply fundsDemoSuccess(Json reply = Json::object())
{
    reply["isSuccess"] = "Y";
    return DemoReply::json(reply);
}

// The withdrawal's envelope opened: the form, or a reason for refusing it.
std::variant<Json, std::string> fundsDemoOpenEnvelope(const Json& body)
{
    auto reqInfo = DemoJson::string(body, "reqInfo");
    auto reqTime = DemoJson::string(body, "reqTime");
    auto sign = DemoJson::string(body, "sign");
    auto digest = DemoCrypto::md5Upper(DemoCrypto::key("MD5keyOfZGRZ"));
    if (reqInfo.empty() || reqTime.empty() || sign != reqTime + reqInfo + digest)
        return std::string("请求签名错误");
    auto plain = DemoCrypto::aesOpen(reqInfo, DemoCrypto::key("AESkeyOfYuE"), 16);
    auto form = plain ? Json::parse(*plain, nullptr, false) : Json();
    if (!form.is_object())
        return std::string("请求数据错误");
    return form;
}

DemoReply fundsDemoWithdraw(const DemoCall& call, DemoState& state)
{
    auto opened = fundsDemoOpenEnvelope(call.body());
    if (auto* reason = std::get_if<std::string>(&opened))
        return DemoReply::failure(*reason);
    const auto& form = std::get<Json>(opened);
    if (!DemoMember::payPasswordHolds(
            state, call.user, DemoJson::string(form, "virAccountPW"), DemoJson::string(fundsDemoData(), "payPassword")))
        return DemoReply::failure("支付密码错误");
    if (DemoJson::string(form, "captcha") != DemoJson::string(fundsDemoFile("demoAccount.json"), "captcha"))
        return DemoReply::failure("验证码错误");
    auto& funds = DemoMember::funds(state, call.user);
    auto amount = Decimal::fromString(DemoJson::string(form, "amount"));
    auto balance = Decimal::fromString(DemoJson::string(funds, "balance"));
    // An amount is yuan and fen: no part of a fen is taken.
    if (amount.isNaN() || amount <= Decimal::zero() || amount > balance
        || amount.roundedToScale(2, RoundingMode::Down) != amount)
        return DemoReply::failure("提现金额有误");
    bool isCompany = DemoJson::string(form, "type") == "companyBankAccount";
    auto account = DemoJson::string(form, "bankAccount");
    funds["withdrawals"].insert(funds["withdrawals"].begin(),
        Json { { "type", isCompany ? "提现至公司账户" : "提现至银行卡" }, { "cardNum", account },
            { "accountName", DemoJson::string(form, "accountName") }, { "amount", DemoCatalogue::moneyText(amount) },
            { "status", "审核中" }, { "date", DemoMember::today() } });
    funds["balance"] = DemoCatalogue::moneyText(balance - amount);
    funds["balanceAuthorized"]
        = DemoCatalogue::moneyText(Decimal::fromString(DemoJson::string(funds, "balanceAuthorized")) + amount);
    return fundsDemoSuccess();
}

// The withdrawals as the list sends them: the store keeps each card or account number whole (sealed at rest) and
// sends its digits masked to the last four, one form for every row whatever spacing it was kept with.
Json fundsDemoShownWithdrawals(const Json& withdrawals)
{
    Json shown = withdrawals.is_array() ? withdrawals : Json::array();
    for (auto& row : shown) {
        if (!row.is_object())
            continue;
        auto number = DemoJson::text(row, "cardNum");
        std::erase_if(number, [](unsigned char c) { return !std::isdigit(c); });
        row["cardNum"] = DemoMask::card(number);
    }
    return shown;
}

// The store points' exchange for red coupons, one point a yuan: each amount sent is one coupon worth as many yuan as
// it costs points, the page's coupon of that value (one the page offers disabled is refused) or, as the ordinary fill
// order converts the points typed, a red coupon of that value for the whole store. The coupons join the member's
// wallet; the points leave with a record in the points detail.
DemoReply fundsDemoStoreExchange(const DemoCall& call, DemoState& state)
{
    auto offered = fundsDemoData().value("storeCoupons", Json::array());
    std::vector<std::pair<std::string, std::string>> picked; // Amount and description.
    long long total = 0;
    auto amounts = DemoJson::text(call.body(), "amount");
    size_t start = 0;
    while (start <= amounts.size()) {
        auto end = amounts.find(',', start);
        auto part = amounts.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part.size() > 9
            || !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); })
            || part.front() == '0')
            return DemoReply::failure("请输入正确的兑换积分");
        auto coupon = std::find_if(offered.begin(), offered.end(),
            [&](const Json& each) { return DemoJson::string(each, "ticketAmount") == part; });
        if (coupon != offered.end() && DemoJson::string(*coupon, "isAllowedSelect") == "N")
            return DemoReply::failure("该红券不可兑换");
        picked.emplace_back(part,
            coupon != offered.end() ? DemoJson::string(*coupon, "desc") : std::string("红券全场通用，特殊商品除外"));
        total = saturatingAdd(total, std::strtoll(part.c_str(), nullptr, 10));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    auto& funds = DemoMember::funds(state, call.user);
    auto points = DemoJson::number(funds, "storePoints", 0);
    if (total <= 0 || total > points)
        return DemoReply::failure("门店积分不足");
    funds["storePoints"] = std::to_string(points - total);
    for (const auto& [amount, desc] : picked) {
        DemoMember::addCoupon(state, call.user, DemoMember::CouponKind::Red, amount, desc, "门店积分兑换");
        DemoMember::addPointRecord(state, call.user, "积分兑换红券", -std::atoll(amount.c_str()), Clock::now());
    }
    return fundsDemoSuccess();
}

// How many of each blue coupon one account may exchange, as the activity's rules say ("每个账号每种蓝券限兑3张").
constexpr long long fundsDemoBlueLimit = 3;

// The member's own exchanges of the blue coupons, {coupon id: count}.
Json fundsDemoBlueExchanges(const Json& funds)
{
    auto own = funds.value("blueExchanged", Json());
    return own.is_object() ? own : Json::object();
}

// A step of the migration of an earlier run's file, which kept a copy of the activity's coupons in the member's record,
// whose counts started from the store's (12 of BC01 and 5 of BC02 for every member): the member's own exchanges are
// what it counted beyond those.
Json fundsDemoKeptBlueExchanges(const Json& funds)
{
    static const std::map<std::string, long long> startedFrom { { "BC01", 12 }, { "BC02", 5 } };
    Json own = Json::object();
    for (const auto& coupon : funds.value("blueCoupons", Json::array())) {
        auto couponId = DemoJson::string(coupon, "couponId");
        auto start = startedFrom.contains(couponId) ? startedFrom.at(couponId) : 0;
        if (auto count = DemoJson::number(coupon, "convertedNum", 0) - start; !couponId.empty() && count > 0)
            own[couponId] = count;
    }
    return own;
}

// The activity's blue coupons, the same for every member, with the count each shows: what the member exchanged.
Json fundsDemoBlueCoupons(const Json& funds)
{
    auto coupons = fundsDemoData().value("blueCoupons", Json::array());
    auto own = fundsDemoBlueExchanges(funds);
    for (auto& coupon : coupons)
        coupon["convertedNum"]
            = std::to_string(DemoJson::integer(own, DemoJson::string(coupon, "couponId").c_str(), 0LL));
    return coupons;
}

// The goods the activity recommends, at the price and with the picture of their goods pages (their first SKU).
Json fundsDemoBlueGoods()
{
    Json goods = Json::array();
    for (const auto& named : fundsDemoData().value("blueGoods", Json::array())) {
        auto goodsNo = DemoJson::string(named, "goodsNo");
        auto skus = DemoCatalogue::goodsPageSkus(goodsNo);
        auto page = skus.empty() ? Json() : DemoCatalogue::goodsPageSku(goodsNo, DemoJson::string(skus[0], "skuID"));
        if (!page.is_object())
            continue;
        goods.push_back({ { "goodsNo", goodsNo }, { "skuThumbImgUrl", page["picture"] },
            { "skuPrice", std::stod(DemoJson::string(page, "price")) } });
    }
    return goods;
}

DemoReply fundsDemoBlueList(const DemoCall& call, DemoState& state)
{
    auto data = fundsDemoData();
    auto& funds = DemoMember::funds(state, call.user);
    Json reply = { { "activityInfo", data.value("blueActivity", Json::object()) },
        { "couponList", fundsDemoBlueCoupons(funds) }, { "goodsList", fundsDemoBlueGoods() },
        { "userInfo", Json::object() } };
    if (!call.user.empty())
        reply["userInfo"] = { { "loginName", call.user }, { "points", DemoJson::number(funds, "bluePoints", 0) },
            { "newmemberIcon", "https://m.tulo.example/pictures/account/member.png" } };
    return fundsDemoSuccess(reply);
}

// An exchange takes the coupon's points and puts the blue coupon in the member's wallet, unused.
DemoReply fundsDemoBlueExchange(const DemoCall& call, DemoState& state)
{
    if (fundsDemoData().value("bluePhoneVerificationNeeded", false))
        return DemoReply::failure("您的手机号码尚未验证，请先验证手机", "E003");
    auto& funds = DemoMember::funds(state, call.user);
    auto couponId = DemoJson::text(call.body(), "couponId");
    for (const auto& coupon : fundsDemoData().value("blueCoupons", Json::array())) {
        if (DemoJson::string(coupon, "couponId") != couponId)
            continue;
        auto price = DemoJson::number(coupon, "needPoint", 0);
        auto points = DemoJson::number(funds, "bluePoints", 0);
        if (DemoJson::string(coupon, "isAllowedSelect") != "Y" || price > points)
            return DemoReply::failure("积分不足，无法兑换");
        auto own = fundsDemoBlueExchanges(funds);
        auto exchanged = DemoJson::integer(own, couponId.c_str(), 0LL);
        if (exchanged >= fundsDemoBlueLimit)
            return DemoReply::failure("每个账号每种蓝券限兑" + std::to_string(fundsDemoBlueLimit) + "张");
        funds["bluePoints"] = std::to_string(points - price);
        own[couponId] = exchanged + 1;
        funds["blueExchanged"] = std::move(own);
        DemoMember::addCoupon(state, call.user, DemoMember::CouponKind::Blue, DemoJson::text(coupon, "couponAmount"),
            DemoJson::string(coupon, "desc"), "积分兑换蓝券");
        return fundsDemoSuccess();
    }
    return DemoReply::failure("该优惠券已兑完");
}

}

// A state file of an earlier run kept a copy of the activity's blue coupons in each member's funds record: the member
// keeps its own exchanges instead. Runs after the funds records became the members' own (by its name).
DEMO_STATE_MIGRATION(fundsBlueExchanges, 1)
{
    auto* found = state.keptObject("funds");
    if (!found || !found->contains("members") || !(*found)["members"].is_object())
        return;
    for (auto& [member, funds] : (*found)["members"].items()) {
        if (!funds.is_object() || !funds.contains("blueCoupons"))
            continue;
        if (!funds.value("blueExchanged", Json()).is_object())
            funds["blueExchanged"] = fundsDemoKeptBlueExchanges(funds);
        funds.erase("blueCoupons");
    }
}

DEMO_STORE_ROUTES(funds)
{
    using Access = DemoStore::Access;
    store.route("POST", "/mobile/profile/virtualAccountDetail.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto& funds = DemoMember::funds(state, call.user);
            return fundsDemoSuccess({ { "virtualAccount", funds["balanceRecords"] }, { "balance", funds["balance"] },
                { "balanceAuthorized", funds["balanceAuthorized"] } });
        });
    store.route("POST", "/mobile/profile/account/withdrawalsList.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            auto& funds = DemoMember::funds(state, call.user);
            return fundsDemoSuccess({ { "withdrawCash", fundsDemoShownWithdrawals(funds["withdrawals"]) },
                { "balance", funds["balance"] }, { "balanceAuthorized", funds["balanceAuthorized"] } });
        });
    store.route(
        "POST", "/mobile/profile/account/accountBankList.jsp", Access::LoggedIn, [](const DemoCall&, DemoState&) {
            return fundsDemoSuccess({ { "bankInfo", fundsDemoData().value("banks", Json::array()) } });
        });
    store.route("POST", "/mobile/profile/account/saveEncashInfo.jsp", Access::LoggedIn, fundsDemoWithdraw);
    store.route(
        "POST", "/mobile/profile/point/pointDetail.jsp", Access::LoggedIn, [](const DemoCall& call, DemoState& state) {
            // The member's movements, newest first, from which its points are reckoned.
            const auto& records = DemoMember::pointRecords(state, call.user);
            auto count = static_cast<long long>(records.size());
            auto page = std::max<long long>(1, DemoJson::number(call.body(), "currentPage", 1));
            Json rows = Json::array();
            for (auto number = (page - 1) * fundsDemoPointsPageSize;
                 number < std::min(count, page * fundsDemoPointsPageSize); ++number)
                rows.push_back(records[static_cast<size_t>(number)]);
            return fundsDemoSuccess({ { "pointDetail", rows } });
        });
    store.route("POST", "/mobile/profile/point/pointConvertCouponList.jsp", Access::LoggedIn,
        [](const DemoCall& call, DemoState& state) {
            // A coupon costs as many points as it is worth: one beyond what the member holds is offered disabled, as
            // its exchange would be refused.
            auto points = DemoMember::storePoints(state, call.user);
            auto coupons = fundsDemoData().value("storeCoupons", Json::array());
            for (auto& coupon : coupons)
                if (DemoJson::number(coupon, "ticketAmount", 0) > points)
                    coupon["isAllowedSelect"] = "N";
            return fundsDemoSuccess({ { "storePoints", DemoMember::funds(state, call.user)["storePoints"] },
                { "storeTicketList", coupons } });
        });
    store.route("POST", "/mobile/profile/point/pointConvert.jsp", Access::LoggedIn, fundsDemoStoreExchange);
    store.route(
        "POST", "/mobile/promotion/pointconvert/pointConvertBuleTicketList.jsp", Access::Anyone, fundsDemoBlueList);
    store.route("POST", "/mobile/profile/point/pointConvertBuleTicket.jsp", Access::LoggedIn, fundsDemoBlueExchange);
}
