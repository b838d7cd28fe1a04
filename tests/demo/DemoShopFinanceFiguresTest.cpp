// The demo store answers each module from the member's own records: the finance summary's earnings, the wallet's
// coupons on the overseas, cinema and top-up orders, the pay store the fill order chose, the delivery call the overseas
// order saved and the member's store points on the single-item order; and each finance family from its list to its
// holdings, in one money form, its records numbered by the app's day, its projects and products moving with what the
// members paid and with the app's clock.

#include "demo/store/DemoClock.h"
#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoMember.h"
#include "demo/store/routes/DemoTopUp.h"
#include "demo/store/routes/FinanceFamilyTable.h"
#include "demo/store/routes/FinanceRoutes.h"
#include "demo/store/routes/PayKitRoutes.h"

#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/Clock.h"
#include "platform/core/Decimal.h"
#include "platform/core/NSBundle.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/HTTPTransferEngine.h"
#include "tests/demo/DemoShopFixture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Prefix that call() puts before a path. Paths passed to call() begin with a slash, because
// nothing is inserted between the two parts. The top-up, cinema, finance, crowdfunding and QianHe
// helpers build their own addresses and do not use it.
constexpr const char* financeFiguresHost = "https://mobile.tulo.example/mobile";

// Holds one login for the test body and wraps each service in a helper that attaches it: form
// posts through post() and call(), plain JSON through topUp(), encrypted envelopes through
// sealed(). Tests compare what these replies say with what store->changeState shows of the state
// itself. Since the login is a member of the fixture, a later logIn() changes who the following
// calls act for, including those made by lambdas defined earlier in the test.
class DemoShopFinanceFiguresTest : public DemoShopFixture {
protected:
    DemoShopFinanceFiguresTest()
        : DemoShopFixture("demo-finance-figures.sqlite3")
    {
    }

    // Reads session when it is called, so the cookie stored by the last logIn() goes out without
    // the test passing it along.
    Json post(const std::string& url, const Json& body) { return postForm(url, body, session); }
    // A call of the top-up service, whose parameters travel as the request's JSON.
    Json topUp(const std::string& path, const Json& body)
    {
        HTTPTransfer transfer { .URL = "https://topup.tulo.example" + path, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = body.dump();
        // The last argument turns exceptions off: a body that is not JSON gives a discarded value,
        // for which is_object() is false, and the caller receives an empty object. Its value()
        // lookups then return their defaults, so a broken answer shows up at the test's own
        // assertion and not as a parse error here.
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    }
    Json call(const std::string& path, const Json& body = Json::object())
    {
        return post(financeFiguresHost + path, body);
    }
    // Success is the literal "Y". An empty object, which topUp() gives for an unreadable body,
    // therefore counts as a refusal, and so does a reply that lacks the field.
    static bool succeeded(const Json& reply) { return reply.value("isSuccess", "") == "Y"; }

    // Switches the fixture to another member by replacing session. The login call itself still
    // carries the session held before it. An ASSERT leaves only the function it stands in, so
    // after a failed login the test body runs on with an empty session.
    void logIn(const std::string& user = "tulo_demo")
    {
        session = call("/test/login.jsp", { { "loginName", user } }).value("session", "");
        ASSERT_FALSE(session.empty());
    }

    // A signed call of the cinema service; its answer's "data", null when it refused.
    Json cinema(const std::string& method, Json params, const std::string& profileID = "D100000001")
    {
        // params is moved on and must not be read after this line. The whole answer goes into the
        // failure message, because a refusal returns null below and its reason would otherwise be
        // lost.
        auto reply = cinemaReply(method, std::move(params), profileID);
        EXPECT_TRUE(succeeded(reply)) << method << ": " << reply.dump();
        // The answer's "data" is JSON written as text inside JSON, hence a second parse; the
        // default "null" makes an absent field parse to null. value() throws on a null Json, so a
        // test that reads on after a refusal stops there, once the expectation above has recorded
        // why.
        return succeeded(reply) ? Json::parse(reply.value("data", "null"), nullptr, false) : Json();
    }
    // The cinema service's whole answer, a refusal included.
    Json cinemaReply(const std::string& method, Json params, const std::string& profileID = "D100000001")
    {
        // The profile ID travels in the envelope beside the session cookie. A test that logs in as
        // someone else has to pass that member's ID as well, as the seat test does with
        // "R13700002469"; the default belongs to the demo member.
        return post("https://cinema.tulo.example/virtual/platform/api.ashx",
            cinemaEnvelope(method, std::move(params), profileID));
    }

    // A call of the wallet's service, signed with its sign word as the app signs it.
    Json wallet(const std::string& name, Json params = Json::object())
    {
        return call("/profile/richTreasure/" + name, walletSigned(std::move(params)));
    }

    // Counts in the state rather than in a coupon reply, so that a test sees whether an order took
    // the coupon out of the wallet. The member is fixed to tulo_demo, whoever is logged in.
    long long unusedCouponCount()
    {
        long long count = 0;
        // The lambda writes to a local by reference and the result is read on the next line, which
        // relies on changeState running it before it returns. The tests below use the same pattern
        // throughout to carry figures out of the state.
        store->changeState([&](DemoState& state) { count = DemoMember::couponCount(state, "tulo_demo"); });
        return count;
    }

    // The overseas goods of the cart moved to the overseas checkout.
    void moveOverseasToCheckout()
    {
        // The answer to this query is not checked, nor is that of the identity call further down;
        // the authorisation and the move are.
        call("/order/cart/cartQueryV2.jsp");
        ASSERT_TRUE(succeeded(call("/haiwaigou/cart/overseasAuthorize.jsp")));
        // Type "7" is the overseas checkout. The calls that follow this helper in the tests, for
        // the coupons, the detail and the submission, repeat it to address the same checkout.
        auto moved = call("/haiwaigou/checkout/moveToCheckout.jsp", { { "businessType", "7" } });
        // Customs clears the order for the person its identity names.
        call("/haiwaigou/checkout/saveUserIdentification.jsp", { { "name", "张三" }, { "identificationNum", "110101199001011234" } });
        // Checked after the identity call, with the whole reply in the message. A failure ends
        // this helper but not the test that called it.
        ASSERT_TRUE(succeeded(moved)) << moved.dump();
    }

    // A call in the sealed envelope of one of the services, as the app sends it; its data opened, with "resDesc" for
    // a refusal.
    Json sealed(const std::string& url, Json params, const std::string& aesKey, const std::string& signWord,
        const char* replyKey, const std::string& version = {})
    {
        // The JSON text of params is encrypted as one piece. The key has to match KeySize::AES128,
        // that is 16 bytes, which is why the callers cut theirs with substr(0, 16). A failed
        // encryption leaves an empty text, which is then signed and sent like any other.
        auto text = TLBCommonCrypto::aesEncrypt(
            params.dump(), aesKey, TLBCommonCrypto::KeySize::AES128, TLBCommonCrypto::CipherEncoding::Base64)
                        .value_or("");
        // A constant that does not follow Clock::advance. It goes out in the clear as reqTime and
        // is also hashed into the sign, so both uses must take this one string.
        std::string reqTime = "20260101080000";
        // The sign is the MD5 of systemNo, reqTime, the encrypted text and the sign word, joined
        // in that order without separators. It therefore covers the ciphertext and not the plain
        // parameters. A change of "0002" has to be made in both the field and the digest.
        Json envelope { { "encReqInfo", text }, { "reqTime", reqTime }, { "systemNo", "0002" },
            { "sign", TLBCommonCrypto::md5Encrypt("0002" + reqTime + text + signWord).value_or("") } };
        // Sent only when the caller names one: qianHe() passes "0.1", finance() and crowdfunding()
        // leave the field out.
        if (!version.empty())
            envelope["version"] = version;
        // The request code is repeated outside the sealed text, where it can be read before
        // anything is decrypted. It is not part of the signed string above.
        if (params.contains("reqType"))
            envelope["reqType"] = params["reqType"];
        HTTPTransfer transfer { .URL = url, .method = "POST" };
        transfer.headers.set("Cookie", "SCN=" + session);
        transfer.headers.set("Content-Type", "application/json");
        transfer.body = envelope.dump();
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        if (!reply.is_object())
            reply = Json::object();
        // replyKey names the field with the sealed answer: "encReqInfo" for finance and
        // crowdfunding, "encResInfo" for QianHe. A reply without it passes an empty string to the
        // decryption, and whatever comes of that is made an object below.
        auto opened = TLBCommonCrypto::aesDecrypt(reply.value(replyKey, ""), aesKey, TLBCommonCrypto::KeySize::AES128,
            TLBCommonCrypto::CipherEncoding::Base64);
        // On each path data ends up an object: a failed decryption gives null, unreadable text
        // gives a discarded value, and both are replaced by {}. The callers depend on this, since
        // they chain value() onto the result without a type check.
        auto data = opened ? Json::parse(*opened, nullptr, false) : Json();
        if (!data.is_object())
            data = Json::object();
        // The reason of a refusal is added to the opened data and does not replace it, because a
        // refusal can carry figures too: the draw test reads "enablePlaceOrder" and the buy check
        // reads "leftAmount" beside "resDesc". On success nothing is added here, which lets the
        // tests take an empty "resDesc" as consent.
        if (reply.value("isSuccess", "") != "Y")
            data["resDesc"] = reply.value("resDesc", "refused");
        return data;
    }
    Json finance(Json params)
    {
        // The key and the sign word come as a pair from keyOfJR. crowdfunding() makes the same
        // kind of call with the keyOfZC pair and a path of its own, so the two helpers cannot
        // stand in for one another even though they share a host.
        return sealed("https://finance.tulo.example/services.json", std::move(params),
            TLBCommonCrypto::keyOfJR("aes").substr(0, 16), TLBCommonCrypto::keyOfJR("md5"), "encReqInfo");
    }
    Json crowdfunding(Json params)
    {
        return sealed("https://finance.tulo.example/gfsz/services.json", std::move(params),
            TLBCommonCrypto::keyOfZC("aes").substr(0, 16), TLBCommonCrypto::keyOfZC("md5"), "encReqInfo");
    }
    Json qianHe(Json params)
    {
        // QianHe differs from the two helpers above in where its keys come from (settings of the
        // main bundle), in the field its answer arrives in and in the version it states.
        auto setting = [](const char* name) { return NSBundle::mainBundle()->setting(name).get<std::string>(); };
        return sealed("https://qianhe.tulo.example/zerobuy/api.do", std::move(params),
            setting("TLMQHPublic.aesKey").substr(0, 16), setting("TLMQHPublic.signSalt.production"), "encResInfo",
            "0.1");
    }

    // The member's total wealth as 我的财富 shows it.
    Decimal wealth() { return DemoFinance::moneyOf(finance({ { "reqType", "P100000011" } }).value("totalAmount", "")); }
    // The row of a list ("orderList", "proList", "packageList") whose `key` is `value`; null when none is.
    static Json rowOf(const Json& reply, const char* list, const char* key, const std::string& value)
    {
        // value() returns a copy of the list, and the range-for keeps that copy alive, so a
        // temporary reply may be passed in. The first match wins: searching by a field that
        // several rows share, such as "orderStat", gives the row the service lists first.
        for (const auto& row : reply.value(list, Json::array()))
            if (row.value(key, "") == value)
                return row;
        // Null tells "no such row" apart from a row with empty fields. Check is_object() before
        // reading when a row may be absent, because value() throws on null.
        return Json();
    }

    // The member's support orders, every page of its list.
    Json supportOrderRows()
    {
        // One call would miss rows: the list gives ten a page even when fifty are asked for, as
        // the tiers test below sees with ten of thirteen. Five pages reach fifty orders, and a
        // page without "orderList" adds nothing.
        Json rows = Json::array();
        for (int page = 1; page <= 5; ++page)
            for (const auto& row : crowdfunding({ { "reqType", "10000007" }, { "startIndex", std::to_string(page) } })
                                       .value("orderList", Json::array()))
                rows.push_back(row);
        return rows;
    }
    // The number of the demo member's seeded support order `seed` (1 to 12, in its list's order), as its list shows
    // it: a seed's serial is 9000 and its place.
    std::string seededSupportOrder(int seed)
    {
        // Fifteen characters are the prefix ZCO, eight digits of the date and a serial of four.
        // Seed 3 has the serial 9003, so its number ends in "9003". The length check leaves out
        // numbers in the longer forms that two tests below write into the state.
        for (const auto& row : supportOrderRows())
            if (auto number = row.value("orderNo", "");
                number.size() == 15 && number.ends_with(std::to_string(9000 + seed)))
                return number;
        // An empty string means that no listed order has this serial; callers that go on to use
        // the number compare its size or the service's answer.
        return {};
    }

    // A page of the demo member's trades or holdings of a finance family, by its service code.
    Json listOf(const char* reqType, Json extra = Json::object())
    {
        // The defaults for the demo member's lists. userNo is written in here, so for another
        // member the tests build their parameters themselves and leave the field out.
        Json params { { "userNo", "D100000001" }, { "startIndex", "1" }, { "pageSize", "50" }, { "reqType", reqType } };
        // update() overwrites keys that are already there, so extra can replace a default, the
        // page size or even the request code included.
        params.update(extra);
        return finance(params);
    }

    // Value of the SCN cookie. It is empty before the first logIn() and after session.clear();
    // sealed calls and page loads made then are a guest's.
    std::string session;
};

// A day's income of a wallet holding the balance, at the 万份收益 of 1.13 its card shows.
Decimal walletDayIncome(const Decimal& balance)
{
    // On 12,345.67 this is 12345.67 x 1.13 / 10000 = 1.39506..., so 1.40. The rounding belongs to
    // the rule: a day's income is rounded before it is added to the balance, and the next day is
    // computed on that sum. Rounding only at the end of several days could differ by a cent.
    return (balance * Decimal::fromString("1.13") / Decimal::fromInteger(10000)).roundedToScale(2, RoundingMode::Plain);
}

// The form in which the shop's submitOrder call takes the pay password. The cinema order further
// down needs another one, DES with the login key and written in hex, so this helper does not serve
// there.
std::string sentPayPassword()
{
    return TLBCommonCrypto::desEncrypt("123456", TLBCommonCrypto::keyOf3DES()).value_or("");
}

}

// The finance summary adds up the member's holdings, and another member has its own.
TEST_F(DemoShopFinanceFiguresTest, TheFinanceSummaryAddsUpTheMembersHoldingsAndAnotherMemberHasItsOwn)
{
    logIn();
    // Both summaries are taken inside changeState and compared after it, so they describe the
    // state at the moment of the change and not what a later call may have added.
    Json demo;
    Json second;
    store->changeState([&](DemoState& state) {
        // An empty record is enough to make an account exist. It gives the member none of the
        // store's history, which the loop below verifies before any order is added.
        state.section("registration")["accounts"]["tulo_second"] = Json::object();
        // The demo member's seeded holdings: every repaid trade is an ended holding that paid its
        // earnings, the bill (48.08), five fixed income (24.04 at its own 6.5 %, then 35.51, 88.77, 42.61
        // and 31.96 at 7.2 %) and five P2P at 8.5 % over 30 days (13.97, 10.48, 69.86, 4.89, 6.29); the
        // held ones still owe their rates with any added rate over their terms:
        // 86.30 (6.5 % + 0.5 %) + 189.86 (7.2 % + 0.5 %) + 115.39 (6.8 % + 1.0 %) + 117.12 (8.5 % + 1.0 %)
        // + 5.59.
        demo = DemoFinance::financeSummary(state, "tulo_demo");
        // Checks both sides: the demo member has trades in the family, and the second account has
        // neither trades nor holdings. Without the first check, an empty table would satisfy the
        // other two and prove nothing.
        for (const auto* table : { &DemoFinance::billTable(), &DemoFinance::fixedIncomeTable() }) {
            EXPECT_FALSE(table->trades(state, "tulo_demo").empty());
            EXPECT_TRUE(table->trades(state, "tulo_second").empty()) << table->section;
            EXPECT_TRUE(table->holdings(state, "tulo_second").empty()) << table->section;
        }
        // Another member pays a P2P order of 1,000.00 at 8.5 % over 30 days: 6.99 to come.
        state.section("financeP2P")["orders"]["JR202601018801"]
            = { { "orderMoney", "1000.00" }, { "payMoney", "1000.00" }, { "orderType", "31" },
                  { "packageNo", "P2P20260023" }, { "packageNm", "聚金盒23期" }, { "packageRate", "8.5" },
                  { "packagePeriod", "30" }, { "deadline", 4e9 }, { "user", "tulo_second" } };
        // Payment is what turns the order into a holding. The summary of the next line is
        // therefore taken after it; an order still waiting would add nothing to the total amount.
        DemoFinance::markRunOrderPaid(state, "JR202601018801", "tulo_second");
        second = DemoFinance::financeSummary(state, "tulo_second");
        // Compares the whole summary, so a leak into any of its fields fails here and not just in
        // the three figures checked below.
        EXPECT_EQ(DemoFinance::financeSummary(state, "tulo_demo"), demo) << "another's order is not hers";
    });
    // 48.08 for the bill, 222.89 for the five fixed income trades and 105.49 for the five P2P
    // trades add up to 376.46.
    EXPECT_EQ(demo.value("totalIncome", ""), "376.46");
    // The held ones: 86.30 + 189.86 + 115.39 + 117.12 + 5.59 + 28.41 = 542.67. The 28.41 is what
    // the fixed income holding of 800.00 earns, which the test of the seeded trades lists with its
    // total.
    EXPECT_EQ(demo.value("totalPrematurityProfit", ""), "542.67");
    EXPECT_EQ(demo.value("wqdStat", ""), "2");
    EXPECT_EQ(second.value("totalAmount", ""), "1000.00") << "none of the demo member's holdings";
    EXPECT_EQ(second.value("totalIncome", ""), "0.00");
    // 1,000.00 x 8.5 % x 30 / 365 = 6.986, rounded to 6.99. The year is counted as 365 days; with
    // 360 it would be 7.08.
    EXPECT_EQ(second.value("totalPrematurityProfit", ""), "6.99");
    EXPECT_EQ(second.value("wqdStat", ""), "0") << "its own wallet, which it never opened";
}

// The wallet's income and frozen figures add up its income records and open bookings.
TEST_F(DemoShopFinanceFiguresTest, TheWalletsIncomeAndFrozenFiguresAddUpItsIncomeRecordsAndOpenBookings)
{
    logIn();
    auto account = wallet("myRichAccount.jsp");
    ASSERT_TRUE(succeeded(account)) << account.dump();
    // Stopped on when empty, since records[0] and records.back() are read below.
    auto records = wallet("incomeDetails.jsp").value("incomeDetailList", Json::array());
    ASSERT_FALSE(records.empty());
    // Summed from the records' own text. The values are written with a leading plus, as the check
    // further down spells out, and fromString reads them with it.
    auto total = Decimal::zero();
    for (auto& record : records)
        total = total + Decimal::fromString(record.value("value", ""));
    EXPECT_EQ(Decimal::fromString(account.value("totalUpIncomeAmount", "")), total);
    // The first record is the latest day, so it has to equal the account's last-day figure. The
    // order of the list matters to this check and to the one that reads back().
    EXPECT_EQ(Decimal::fromString(account.value("lastDayIncomeAmount", "")),
        Decimal::fromString(records[0].value("value", "")));
    // The income is what the balance it was paid on earns at the 万份收益 the finance home's wallet card
    // shows.
    std::optional<std::string> started;
    // The balance the wallet began with, not its present one, which already contains income paid
    // since.
    store->changeState([&](DemoState& state) { started = DemoFinance::walletStartingBalance(state, "tulo_demo"); });
    ASSERT_TRUE(started);
    // The yield is taken from the finance home's card and not from a constant, so the check ties
    // the two pages together: what ten thousand yuan earn in a day there must explain the record
    // here.
    auto perTenThousand = Decimal::fromString(
        finance({ { "reqType", "P100000001" } }).value("wqdInfo", Json::object()).value("wanRate", ""));
    // back() is the oldest record, the one paid on the starting balance. Later days earn on a
    // balance that includes earlier income, so in a longer list another record need not fit this
    // formula. For 12,345.67 at 1.13 the text is "+1.40".
    EXPECT_EQ(records.back().value("value", ""),
        "+"
            + DemoFinance::money((Decimal::fromString(*started) * perTenThousand / Decimal::fromInteger(10000))
                                     .roundedToScale(2, RoundingMode::Plain)));
    // Frozen is what the open bookings keep reserved, and moves with them.
    auto reserved = Decimal::zero();
    // The reserved sum is read before the extra booking is appended, so it still matches the
    // account reply fetched earlier. Swapping the two statements would make the frozen figure
    // below appear 250.00 short.
    store->changeState([&](DemoState& state) {
        reserved = DemoFinance::bookingsReserved(state, "tulo_demo");
        state.section("financeBookings")["byUser"]["tulo_demo"].push_back(
            { { "yuyueId", "YY-test" }, { "showCancelOrderButton", "1" }, { "yuyueLeftAmount", "250.00" } });
    });
    // Were nothing reserved, the next two comparisons would hold for a wallet that ignores
    // bookings altogether.
    EXPECT_FALSE(reserved.isZero());
    EXPECT_EQ(Decimal::fromString(account.value("frozenAmount", "")), reserved);
    // The total covers the frozen part as well: available plus frozen.
    EXPECT_EQ(Decimal::fromString(account.value("totalAmount", "")),
        Decimal::fromString(account.value("availableAmount", "")) + reserved);
    // Asked for again after the booking was added. The frozen amount has to grow by exactly the
    // booking's "yuyueLeftAmount", 250.00.
    auto booked = wallet("myRichAccount.jsp");
    EXPECT_EQ(Decimal::fromString(booked.value("frozenAmount", "")), reserved + Decimal::fromString("250.00"));
}

// The overseas order offers and spends the wallet's coupons.
TEST_F(DemoShopFinanceFiguresTest, TheOverseasOrderOffersAndSpendsTheWalletsCoupons)
{
    logIn();
    moveOverseasToCheckout();
    // Asks which coupons the overseas order may use. One credit coupon is expected, and the size
    // is asserted because its first entry is read next.
    auto offered = call("/order/checkoutV2/availableCoupon.jsp", { { "businessType", "7" } });
    auto credit = offered.value("discountCoupnList", Json::array());
    ASSERT_EQ(credit.size(), 1u) << offered.dump();
    EXPECT_EQ(credit[0].value("couponId", ""), "D300");
    // Searches the whole reply as text, so the foreign coupon ID is caught wherever in the answer
    // it might stand.
    EXPECT_FALSE(offered.dump().find("H001") != std::string::npos) << "no list of its own";
    // Operation type "1" applies the coupon to the checkout. The detail that follows shows it as
    // 5.00 used, although the wallet still counts it as unspent until the order is submitted.
    ASSERT_TRUE(succeeded(call("/order/checkoutV2/applyCouponV2.jsp",
        { { "businessType", "7" }, { "couponIds", Json::array({ "D300" }) }, { "operationType", "1" } })));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "7" } });
    EXPECT_EQ(detail.value("usedTicketAmount", ""), "5.00");
    // Counted after the coupon was applied and just before the submission, so the drop by one can
    // only come from the submission.
    auto before = unusedCouponCount();
    auto submitted
        = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" }, { "payPassword", sentPayPassword() } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    EXPECT_EQ(unusedCouponCount(), before - 1) << "the order spent its coupon";
}

// The cinema offers and spends the wallet's cinema coupon.
TEST_F(DemoShopFinanceFiguresTest, TheCinemaOffersAndSpendsTheWalletsCinemaCoupon)
{
    logIn();
    Json coupon;
    // Picks the coupon from the wallet's own records by its "applySite". Should several match, the
    // last one stays in coupon.
    store->changeState([&](DemoState& state) {
        for (auto& each : DemoMember::unusedCoupons(state, "tulo_demo"))
            if (each.value("applySite", "") == "64")
                coupon = each;
    });
    ASSERT_TRUE(coupon.is_object());
    auto id = coupon.value("ticketID", "");
    // The product and coupon lists travel as JSON text within the parameters, which is why they
    // are dumped at the call and not passed as arrays.
    Json products = Json::array({ { { "productID", "T101" }, { "productQuantity", "1" } } });
    Json chosen = Json::array({ { { "couponID", id } } });
    // Prices the cart with the coupon chosen. The reply lists the coupons on offer and marks the
    // chosen one with "isChecked"; saving the order below must send the same list to spend it.
    auto price = cinema("user_order_getPrice",
        { { "orderType", "3" }, { "productList", products.dump() }, { "couponList", chosen.dump() } });
    auto coupons = price.value("couponList", Json::array());
    ASSERT_EQ(coupons.size(), 1u) << price.dump();
    EXPECT_EQ(coupons[0].value("couponID", ""), id);
    EXPECT_EQ(coupons[0].value("isChecked", ""), "1");
    auto key = TLBCommonCrypto::keyOfLogin();
    // The login key serves both as key and as initialisation vector, and the result is written in
    // hex. This differs from sentPayPassword(), which uses 3DES with another key.
    auto password = TLBCommonCrypto::desEncrypt(
        "123456", key, key, TLBCommonCrypto::KeySize::DES, TLBCommonCrypto::CipherEncoding::Hex);
    // Taken after pricing and before saving: asking for a price with the coupon chosen must not
    // spend it.
    auto before = unusedCouponCount();
    auto saved = cinema("user_order_save",
        { { "orderType", "3" }, { "productList", products.dump() }, { "couponList", chosen.dump() },
            { "mobile", "13800138000" }, { "payPassword", password.value_or("") } });
    EXPECT_FALSE(saved.value("orderID", "").empty());
    EXPECT_EQ(unusedCouponCount(), before - 1) << "the wallet's coupon was spent";
    // Asked again without a chosen coupon. The service would offer whatever is left in the wallet,
    // so the empty list shows that the coupon is gone from the offer as well as from the count.
    auto again = cinema("user_order_getPrice", { { "orderType", "3" }, { "productList", products.dump() } });
    EXPECT_TRUE(again.value("couponList", Json::array()).empty()) << "spent once";
}

// The phone top-up offers and spends the wallet's phone-credit coupons.
TEST_F(DemoShopFinanceFiguresTest, ThePhoneTopUpOffersAndSpendsTheWalletsPhoneCreditCoupons)
{
    logIn();
    // This local name hides the fixture's wallet() within the test. It holds the IDs in the order
    // the member's records give them: first the coupon that asks for 50, then the one that asks
    // for 100.
    std::vector<std::string> wallet;
    store->changeState([&](DemoState& state) {
        for (auto& each : DemoMember::unusedCoupons(state, "tulo_demo"))
            if (each.value("ticketType", "") == "10")
                wallet.push_back(each.value("ticketID", ""));
    });
    // The offer depends on the denomination, named by "cid". The default of 6 is the one the order
    // below uses.
    auto offeredIds = [&](long long cid = 6) {
        std::vector<std::string> ids;
        auto reply = topUp("/common/v3/app/getucoupons", { { "bclst", Json::array({ { { "cid", cid } } }) } });
        for (auto& coupon : reply.value(Json::json_pointer("/body/aclst"), Json::array()))
            ids.push_back(coupon.value("cpnid", ""));
        return ids;
    };
    // Both entries are read by index from here on, so the test cannot go on with fewer.
    ASSERT_EQ(wallet.size(), 2u);
    // Each denomination of phone credit is offered the coupons whose "满N元" (50 and 100, as the wallet
    // lists them) its face value reaches; a data package none.
    const std::vector<std::string> fromFifty { wallet[0] };
    // The face value of 3 reaches neither threshold, 4 reaches the lower one, 5, 6 and 7 reach
    // both, and 24 is the data package. The list is compared in order, so the offer must also keep
    // the wallet's order.
    for (auto [cid, offered] : { std::pair { 3LL, std::vector<std::string>() }, { 4LL, fromFifty }, { 5LL, wallet },
             { 6LL, wallet }, { 7LL, wallet }, { 24LL, std::vector<std::string>() } }) {
        SCOPED_TRACE(cid);
        EXPECT_EQ(offeredIds(cid), offered);
    }
    // 200元 at 199.50, less the ¥5 coupon.
    Json order { { "cid", 6 }, { "pn", 13900005555LL }, { "pamt", 19450 },
        { "cpn", Json::array({ { { "cpnid", wallet[0] } } }) } };
    // Taken before the order and compared right after it. The amount sent is in fen: 19950 less
    // 500 for the coupon gives the 19450 of the order.
    auto before = unusedCouponCount();
    auto created = topUp("/recharge/v3/app/crtorder", order);
    // A JSON pointer reads the nested order number and falls back to an empty string when "body"
    // or "oid" is absent. A refused order therefore fails here with the whole reply in the message
    // and does not throw.
    ASSERT_FALSE(created.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>().empty()) << created.dump();
    EXPECT_EQ(unusedCouponCount(), before - 1);
    // The offer for the same denomination now lacks the spent coupon and still holds the other.
    EXPECT_EQ(offeredIds(), std::vector<std::string> { wallet[1] });
    // The same body is sent a second time. The coupon it names is no longer the member's to use,
    // so no order number comes back.
    auto again = topUp("/recharge/v3/app/crtorder", order);
    EXPECT_TRUE(again.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>().empty())
        << "a coupon is spent once: " << again.dump();
}

// The phone top-up's coupon page lists the member's coupons the fill orders offer.
TEST_F(DemoShopFinanceFiguresTest, ThePhoneTopUpsCouponPageListsTheMembersCouponsTheFillOrdersOffer)
{
    logIn();
    // Reads session at the moment of the call, which lets the loop at the end of the test reuse it
    // for other members and for a guest.
    auto couponPage = [&] {
        HTTPTransfer transfer { .URL = "https://m.tulo.example/recharge/recharge_coupon_list.html", .method = "GET" };
        transfer.headers.set("Cookie", "SCN=" + session);
        return HTTPTransferEngine::shared().performSynchronously(transfer).body;
    };
    // The text each coupon must show: its value, its threshold and the denominations that reach
    // it. The coupon for 50 serves four of them, the one for 100 only the three from 100 up.
    const std::string fifty = "￥5 手机充值满50元可用，充值50元、100元、200元、300元可用";
    const std::string hundred = "￥10 手机充值满100元可用，充值100元、200元、300元可用";
    auto shown = couponPage();
    EXPECT_NE(shown.find("您的话费券（2张）"), std::string::npos) << shown;
    EXPECT_NE(shown.find(fifty), std::string::npos) << shown;
    EXPECT_NE(shown.find(hundred), std::string::npos) << shown;
    // 100元 at 99.50, less the ¥0.50 activity and the ¥5 coupon: it leaves the page with the wallet.
    std::string fiftyId;
    // Finds the ID by the coupon's own description, so the test does not depend on the order of
    // the wallet's records.
    store->changeState([&](DemoState& state) {
        for (auto& each : DemoMember::unusedCoupons(state, "tulo_demo"))
            if (each.value("ticketDesc", "") == "手机充值满50元可用")
                fiftyId = each.value("ticketID", "");
    });
    auto created = topUp("/recharge/v3/app/crtorder",
        { { "cid", 5 }, { "pn", 13900005555LL }, { "pamt", 9450 },
            { "cpn", Json::array({ { { "cpnid", fiftyId } } }) } });
    ASSERT_FALSE(created.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>().empty()) << created.dump();
    // Loads the page again after the order. The count falls from two to one, and the line of the
    // spent coupon is gone rather than marked.
    shown = couponPage();
    EXPECT_NE(shown.find("您的话费券（1张）"), std::string::npos) << shown;
    EXPECT_EQ(shown.find(fifty), std::string::npos) << shown;
    // An empty member name stands for a guest. The three rows cover a member with coupons of its
    // own, a member without coupons and a visitor who has not logged in.
    for (auto [member, line] : { std::pair { "buyer01", "您的话费券（2张）" }, { "tulo_fresh", "您暂无可用的话费券" },
             { "", "登录后查看" } }) {
        SCOPED_TRACE(member);
        // Cleared before each row, so that the guest row is sent without a member and a login that
        // fails cannot pass as the previous one.
        session.clear();
        // Tests the first character: the empty name of the guest row skips the login.
        if (*member)
            logIn(member);
        EXPECT_NE(couponPage().find(line), std::string::npos);
    }
}

// The numbers a member topped up before are its own, newest first.
TEST_F(DemoShopFinanceFiguresTest, TheNumbersAMemberToppedUpBeforeAreItsOwnNewestFirst)
{
    logIn();
    const std::string newAccount = "13700004321";
    // Registers the account before its first login below.
    store->changeState(
        [&](DemoState& state) { state.section("registration")["accounts"][newAccount] = Json::object(); });
    // Logs in as the member it asks about and leaves that member logged in. The orders placed
    // further down rely on this: the last call before them is for the new account, so they become
    // its orders.
    auto history = [&](const std::string& user) {
        logIn(user);
        HTTPTransfer transfer { .URL = "https://topup.tulo.example/recharge/v3/app/presale?rt=501" };
        transfer.headers.set("Cookie", "SCN=" + session);
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        // The list is compared as compact JSON text, which checks numbers and order in one step.
        // "none" stands for an answer that was no JSON object and cannot be confused with an empty
        // list "[]".
        return reply.is_object() ? reply.value(Json::json_pointer("/body/ulrph"), Json()).dump() : "none";
    };
    EXPECT_EQ(history("tulo_demo"), R"(["13800001234"])") << "its own number, of its earlier top-ups";
    EXPECT_EQ(history(newAccount), "[]") << "a new account has topped up nothing";
    // The first number is topped up again at the end. The history must then show two entries and
    // not three, with this number in front because its latest top-up is the newest.
    for (auto number : { 13800138000LL, 18900001234LL, 13800138000LL }) {
        auto created = topUp("/recharge/v3/app/crtorder", { { "cid", 6 }, { "pn", number }, { "pamt", 19950 } });
        ASSERT_FALSE(created.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>().empty())
            << created.dump();
        // Two seconds between the orders give them different times; without the gap "newest first"
        // would have nothing to go by.
        Clock::advance(2);
    }
    EXPECT_EQ(history(newAccount), R"(["13800138000","18900001234"])");
    // Switches back to the demo member, whose history must not have gained the new account's
    // numbers.
    EXPECT_EQ(history("tulo_demo"), R"(["13800001234"])") << "not another member's";
    // The demo member's earlier top-ups are of its own phone, as its history says; a fresh account has
    // none.
    for (auto row : { std::pair { "tulo_demo", 13800001234LL }, { "tulo_fresh", 0LL } }) {
        std::string member = row.first;
        // Zero stands for a member without earlier top-ups, for which an empty list is expected.
        long long phone = row.second;
        SCOPED_TRACE(member);
        auto expected = phone == 0 ? std::string("[]") : "[\"" + std::to_string(phone) + "\"]";
        EXPECT_EQ(history(member), expected);
        store->changeState([&](DemoState& state) {
            // Reading the orders places the member's seeds in the state. The history is asked for
            // before and after this step, so it must give the same answer whether it comes from
            // seeds already placed or not.
            auto& seeded = DemoTopUp::orders(state, member);
            EXPECT_EQ(seeded.empty(), phone == 0);
            for (auto& order : seeded)
                EXPECT_EQ(order.value("pn", 0LL), phone) << order.dump();
        });
        EXPECT_EQ(history(member), expected) << "once its seeds are placed";
    }
}

// The store-payment cashier names the store the fill order chose.
TEST_F(DemoShopFinanceFiguresTest, TheStorePaymentCashierNamesTheStoreTheFillOrderChose)
{
    logIn();
    // The order of the steps matters: the store and the payment method are chosen first, then the
    // goods move to the checkout, and the submission fixes the choice into the order.
    ASSERT_TRUE(succeeded(call("/order/checkout/saveTuloStoreAddress.jsp", { { "storeId", "S1002" } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp",
        { { "payModeID", "tuloStore" }, { "subPayModeID", "tuloStoreKind" } })));
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1001001" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto submitted = call("/order/checkout/submitOrder.jsp");
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    // A later choice belongs to the next order.
    ASSERT_TRUE(succeeded(call("/order/checkout/saveTuloStoreAddress.jsp", { { "storeId", "S1003" } })));
    // Opened after the choice has been changed to another store. The cashier must still name the
    // store of S1002, which shows that the order kept its own copy and does not look up the
    // member's present choice.
    auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", submitted.value("orderId", "") } });
    EXPECT_EQ(desk.value("payType", ""), "3") << desk.dump();
    EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/tradeName"), Json("")), "途洛中关村店");
    EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/address"), Json("")), "北京市海淀区中关村大街15号");

    // Paid on pick-up: the pick-up store the delivery chose, on the ordinary and the presale order.
    store->changeState([](DemoState& state) {
        // The delivery choice is written into the state directly. The ordinary order reads
        // "groups" and the presale order "presaleGroups", so both get the same pick-up store to be
        // compared below.
        auto& delivery = DemoMember::choices(state, "delivery", "tulo_demo");
        delivery["groups"] = { { "G-tulo", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1003" } } } };
        delivery["presaleGroups"] = { { "G1", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "P1003" } } } };
    });
    ASSERT_TRUE(succeeded(call("/order/checkout/savePaymentMethod.jsp",
        { { "payModeID", "storePick" }, { "subPayModeID", "storePickCash" } })));
    ASSERT_TRUE(succeeded(call("/order/cart/cartAdd.jsp", { { "skuID", "1001001" }, { "number", 1 } })));
    ASSERT_TRUE(succeeded(call("/order/checkout/moveToCheckout.jsp", { { "businessType", 1 } })));
    auto picked = call("/order/checkout/submitOrder.jsp");
    ASSERT_TRUE(succeeded(picked)) << picked.dump();
    // Here the store comes from the delivery choice and not from the store-payment address saved
    // earlier, which named S1003. The two ways of paying at a store take their address from
    // different places.
    desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", picked.value("orderId", "") } });
    EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/tradeName"), Json("")), "途洛西单店");
    // The presale names the store already in its purchase answer, before an order exists.
    auto presale = call("/presell/cart/presellPurchase.jsp",
        { { "buyCount", "1" }, { "goodsNo", "P1006" }, { "orderModifying", "N" }, { "preSellPromoItem", "PS2026" },
            { "skuID", "1006001" } });
    EXPECT_EQ(presale.value(Json::json_pointer("/tuloStoreInfo/storeName"), Json("")), "途洛西单店") << presale.dump();

    // The subsidy purchase paid on pick-up names the one of its own stores its delivery picked; without
    // a picked store it is refused, and nothing of it stays.
    auto subsidy = [&](const Json& groups) {
        // Writes the member's whole checkout anew, so nothing left by the earlier orders takes
        // part, and then submits it. Only the shipping groups differ between the two uses below.
        store->changeState([&](DemoState& state) {
            state.section("checkout")["tulo_demo"] = { { "subsidy", true },
                { "lines", Json::array({ { { "skuID", "1012001" }, { "count", 1 } } }) }, { "shippingGroups", groups },
                { "payment", { { "payModeID", "storePick" }, { "subPayModeID", "storePickCash" } } },
                { "paymentMethodDesc", "门店自提付款" } };
        });
        // Sent without a "businessType"; what marks the checkout as a subsidy purchase is the flag
        // just written into it.
        return call("/order/checkout/submitOrder.jsp");
    };
    // The store picked here is one of the subsidy's own, JN03, and the cashier must give its name
    // and telephone number.
    auto subsidised = subsidy({ { "JG1", { { "shippingMethod", "Tulo Picking Up" }, { "tuloStore", "JN03" } } } });
    ASSERT_TRUE(succeeded(subsidised)) << subsidised.dump();
    desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", subsidised.value("orderId", "") } });
    EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/tradeName"), Json("")), "途洛西城店") << desk.dump();
    EXPECT_EQ(desk.value(Json::json_pointer("/pickupAddress/phoneNumber"), Json("")), "010-680003");
    // The member's orders as they stand after the accepted purchase. The refused one is compared
    // with this copy, so an order half written before the refusal would be seen.
    Json before;
    store->changeState([&](DemoState& state) { before = state.section("orders")["tulo_demo"]; });
    // An express delivery without a picked store, though payment is on pick-up. The service has to
    // refuse it with a reason the customer can act on.
    auto unpicked = subsidy({ { "JG1", { { "shippingMethod", "Tulo Express" } } } });
    EXPECT_EQ(unpicked.value("isSuccess", ""), "N");
    EXPECT_EQ(unpicked.value("failReason", ""), "请选择自提门店") << unpicked.dump();
    store->changeState([&](DemoState& state) { EXPECT_EQ(state.section("orders")["tulo_demo"], before); });
}

// The overseas order detail shows the call before delivery it saved.
TEST_F(DemoShopFinanceFiguresTest, TheOverseasOrderDetailShowsTheCallBeforeDeliveryItSaved)
{
    logIn();
    moveOverseasToCheckout();
    // The array carries two kinds of entry: the choices for group HW1 and, after it, an object
    // that only says which checkout is meant. "callconfirm" is set to "N" here and must come back
    // as "confirm" in the order's detail.
    ASSERT_TRUE(succeeded(call("/order/checkout/saveShippingmethod.jsp",
        { { "shippingGroups",
            Json::array({ { { "shippingGroupId", "HW1" }, { "shippingMethod", "Tulo Express" }, { "callconfirm", "N" },
                              { "userDeliveryType", "WORKDAY" } },
                { { "businessType", "7" } } }) } })));
    // The choice has to be saved before this submission, since the order takes it over from the
    // checkout.
    auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "7" } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    auto detail = call("/profile/order/mainOrderViewBasic.jsp", { { "orderId", submitted.value("orderId", "") } });
    EXPECT_EQ(detail.value(Json::json_pointer("/deliveryInfo/confirm"), Json("")), "N") << detail.dump();
}

// The single-item order offers and spends the member's store points.
TEST_F(DemoShopFinanceFiguresTest, TheSingleItemOrderOffersAndSpendsTheMembersStorePoints)
{
    logIn();
    long long held = 0;
    // Read from the state, to compare with what the checkout shows. The 300 are asserted because
    // the refusals and sums below are worked out from them.
    store->changeState([&](DemoState& state) { held = DemoMember::storePoints(state, "tulo_demo"); });
    ASSERT_EQ(held, 300);
    ASSERT_TRUE(succeeded(
        call("/order/cart/cartSingleAdd.jsp", { { "businessType", "2" }, { "skuID", "1000002" }, { "buyCount", 1 } })));
    auto detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
    EXPECT_EQ(detail.value("storePoints", ""), "300");
    EXPECT_EQ(detail.value("availableStorePoint", ""), "300");
    // 400 exceeds the 300 points held, so this refusal tests the member's limit.
    EXPECT_FALSE(
        succeeded(call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "400" } })))
        << "no more than the member holds";
    // 200 points are held, but at one yuan a point they would exceed the goods' 129.00. This
    // refusal tests the order's limit and not the member's.
    EXPECT_FALSE(
        succeeded(call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "200" } })))
        << "no coupon beyond the goods' 129.00, which would spend points for nothing";
    // 100 satisfies both limits: no more than the 300 held and no more than the 129.00 to pay.
    ASSERT_TRUE(
        succeeded(call("/order/checkoutV2/pointConvert.jsp", { { "businessType", "2" }, { "amount", "100" } })));
    detail = call("/order/checkoutV2/mobileCheckoutDetailV2.jsp", { { "businessType", "2" } });
    EXPECT_EQ(detail.value("storePoints", ""), "200");
    EXPECT_EQ(detail.value("usedTicketAmount", ""), "100.00") << "the red coupon the points made, ¥1 a point";
    EXPECT_EQ(detail.value("successMessage", ""), "已兑换100.00元红券");
    // The checkout already shows 200 left while the member's record still says 300. Points are
    // taken when the order is submitted, so a checkout that is given up costs nothing.
    store->changeState([&](DemoState& state) {
        EXPECT_EQ(DemoMember::storePoints(state, "tulo_demo"), 300) << "applied, not yet spent";
    });
    auto submitted = call("/order/checkout/submitOrder.jsp", { { "businessType", "2" } });
    ASSERT_TRUE(succeeded(submitted)) << submitted.dump();
    // Now the record itself has moved: 300 less the 100 converted.
    store->changeState([&](DemoState& state) {
        EXPECT_EQ(DemoMember::storePoints(state, "tulo_demo"), 200) << "the member's own figure";
    });
}

// A seat order keeps the showtime it was sold for, its seats stay sold once paid, and a new account has only its own
// cinema orders.
TEST_F(DemoShopFinanceFiguresTest,
    ASeatOrderKeepsTheShowtimeItWasSoldForItsSeatsStaySoldOncePaidAndANewAccountHasOnlyItsOwnCinema)
{
    logIn();
    // The result is not used. The call is the first look at the member's orders, from which the
    // seeded unpaid order's time to pay runs; the check of MO1001 an hour later depends on it.
    cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "10" } });
    auto programme = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
    // JSON pointers count from zero: the second showtime of the third entry in the programme. The
    // whole object is kept, because the test later compares it with what the programme gives an
    // hour on.
    auto showtime = programme.value(Json::json_pointer("/list/2/foretellList/1"), Json());
    ASSERT_TRUE(showtime.is_object()) << programme.dump();
    auto foretellID = showtime.value("foretellID", "");
    // Collects the IDs of the locked seats, each followed by a space, by asking the service again
    // at each call. It is used before the lock and after the payment.
    auto seats = [&] {
        std::string held;
        for (auto& seat : cinema("foretell_get", { { "foretellID", foretellID } }).value("seatList", Json::array()))
            if (seat.value("seatLock", 0) == 1)
                held += seat.value("seatID", "") + " ";
        return held;
    };
    auto freeBefore = seats();
    // The seat has to be free at the start; otherwise finding it sold at the end would say nothing
    // about this order.
    EXPECT_EQ(freeBefore.find("S0302"), std::string::npos);
    // A showtime the programme does not give sells nothing.
    EXPECT_FALSE(succeeded(cinemaReply("foretell_lock", { { "foretellID", "C204-S1" }, { "seatID", "S0302" } })));
    // Locks two seats and returns the number that stands for the lock. The order below refers to
    // this number, and the payment is recorded under it too.
    auto locked = cinema("foretell_lock", { { "foretellID", foretellID }, { "seatID", "S0302,S0303" } });
    auto siteOrderNo = locked.value("siteOrderNo", "");
    ASSERT_FALSE(siteOrderNo.empty()) << locked.dump();
    // The product sent names one seat of another showtime: the order is the lock's two seats.
    Json products = Json::array({ { { "productID", "C204-S1" }, { "productQuantity", "1" }, { "seatID", "S0302" } } });
    auto saved = cinema("user_order_save",
        { { "orderType", "2" }, { "siteOrderNo", siteOrderNo }, { "productList", products.dump() },
            { "mobile", "13800138000" } });
    auto orderID = saved.value("orderID", "");
    ASSERT_FALSE(orderID.empty()) << saved.dump();
    // The payment goes by the number of the seat lock and not by the orderID, although the order
    // is looked up by orderID afterwards.
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", siteOrderNo); });
    // An hour on: the programme, the order and its list give the one showtime, and its seats are sold.
    Clock::advance(3600);
    auto again = cinema("foretell_getList", { { "cinemaID", "C204" }, { "filmID", "F1002" } });
    // Compares the complete showtime object. If the programme were laid out afresh from the
    // current time, the hour's advance would shift its times, and the seats would belong to a
    // showtime that is no longer listed.
    EXPECT_EQ(again.value(Json::json_pointer("/list/2/foretellList/1"), Json()), showtime);
    auto order = cinema("order_get", { { "orderID", orderID } });
    auto line = order.value(Json::json_pointer("/productList/0"), Json::object());
    EXPECT_EQ(line.value("foretellShowDate", ""), showtime.value("foretellShowDate", ""));
    EXPECT_EQ(line.value("cinemaName", ""), "西单大悦影城");
    // The product list sent with the order said one seat; the quantity comes from the lock, which
    // holds two.
    EXPECT_EQ(line.value("productQuantity", Json()), Json(2)) << order.dump();
    // Two seats at 35.00 make 70.00, and two times the 2.00 of the activity leave the 66.00
    // checked next.
    EXPECT_EQ(order.value("productTotal", ""), "70.00") << "two seats at the showtime's 35.00";
    EXPECT_EQ(order.value("total", ""), "66.00") << "less its activity price's 2.00 a seat";
    EXPECT_EQ(order.value("payStatus", 0), 1);
    auto held = seats();
    EXPECT_NE(held.find("S0302"), std::string::npos) << held;
    EXPECT_NE(held.find("S0303"), std::string::npos) << held;
    // In the list, its amount; the store's unpaid order closed at its deadline, waiting for no payment an
    // hour after the first look.
    std::map<std::string, Json> listed;
    // Indexed by order number for the two lookups that follow. An ID that is absent from the list
    // would be created as null by operator[], and reading it would throw.
    for (auto& each :
        cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } }).value("list", Json::array()))
        listed[each.value("orderID", "")] = each;
    EXPECT_EQ(listed[orderID].value("total", ""), "66.00");
    // The seeded order was left unpaid. After the hour it is closed with status 9 and stays
    // unpaid.
    EXPECT_EQ(listed["MO1001"].value("orderStatus", 0), 9) << listed["MO1001"].dump();
    EXPECT_EQ(listed["MO1001"].value("payStatus", 1), 0);
    // The web page is loaded with the same cookie and has to agree with the service: the cinema,
    // the amount after the cut and the number of tickets.
    HTTPTransfer pageTransfer { .URL = "https://m.tulo.example/movie_orders.html", .method = "GET" };
    pageTransfer.headers.set("Cookie", "SCN=" + session);
    auto page = HTTPTransferEngine::shared().performSynchronously(pageTransfer);
    EXPECT_NE(page.body.find("西单大悦影城"), std::string::npos) << page.body;
    EXPECT_NE(page.body.find("¥66.00（2张）"), std::string::npos) << page.body;

    store->changeState(
        [&](DemoState& state) { state.section("registration")["accounts"]["13700002469"] = Json::object(); });
    logIn("13700002469");
    // The profile ID changes together with the login; for this account it is the letter R and the
    // account name.
    auto mine = cinema("order_getList", { { "pageIndex", "1" }, { "pageSize", "50" } }, "R13700002469");
    EXPECT_TRUE(mine.value("list", Json::array()).empty()) << mine.dump();
    // Asking for the demo member's order by its number is refused, so the list is not the only
    // place that keeps members apart.
    EXPECT_FALSE(succeeded(cinemaReply("order_get", { { "orderID", "MO1001" } }, "R13700002469")))
        << "none of the demo member's";
}

// Every figure of finance is written in one form, the run's orders and the seeds alike.
TEST_F(DemoShopFinanceFiguresTest, EveryFigureOfFinanceIsWrittenInOneFormTheRunsOrdersAndTheSeedsAlike)
{
    logIn();
    // Placed first, so that the lists read below contain an order of the run beside the seeds and
    // both ways of writing a figure are compared.
    auto placed = finance({ { "reqType", "P200000007" }, { "packageNo", "P2P20260002" }, { "userNo", "D100000001" },
        { "orderAmount", "1000" }, { "loginId", "tulo_demo" } });
    ASSERT_FALSE(placed.value("orderNo", "").empty()) << placed.dump();
    std::vector<std::pair<std::string, std::string>> figures;
    // Gathers figures from the top level of a reply and from the rows of its "orderList", each
    // with a label that names the request, the order and the field. Empty or absent fields are
    // passed over, since not every reply has each of them.
    auto collect = [&](const std::string& where, const Json& reply, std::vector<const char*> keys) {
        for (auto key : keys)
            if (!reply.value(key, "").empty())
                figures.emplace_back(where + " " + key, reply.value(key, ""));
        for (const auto& row : reply.value("orderList", Json::array()))
            for (auto key : keys)
                if (!row.value(key, "").empty())
                    figures.emplace_back(where + " " + row.value("orderNo", "") + " " + key, row.value(key, ""));
    };
    std::vector<const char*> amounts { "orderAmount", "orderMoney", "userProfit", "totalAmount", "totalProfit",
        "totalPrematurityProfit", "totalIncome" };
    for (auto reqType : { "P100000012", "P300000010", "P200000010", "P500000001", "P100000010", "P300000009",
             "P200000009", "P100000011" })
        collect(reqType, listOf(reqType), amounts);
    auto detail = finance({ { "reqType", "P200000002" }, { "packageNo", "P2P20260002" } });
    collect("P2P detail", detail, { "leftAmount" });
    // Guards against a test that checks nothing: renamed fields would be skipped by collect() and
    // leave the loop below without work.
    ASSERT_GT(figures.size(), 30u);
    for (const auto& [where, text] : figures) {
        bool isMoney = !text.empty() && text.find(',') == std::string::npos && text.find('.') == text.size() - 3
            && !DemoFinance::moneyOf(text).isNaN();
        EXPECT_TRUE(isMoney) << where << ": " << text;
    }
}

// A product's amount left and part sold are one figure on its list, its detail and its fill order, its buyers count
// its orders, and its order's payment is one figure from the fill order to the cashier.
TEST_F(DemoShopFinanceFiguresTest,
    AProductsAmountLeftAndPartSoldAreOneFigureOnItsListItsDetailAndItsFillOrderItsBuyersCount)
{
    logIn();
    // Request codes of one family by their role. Letting the table vary and not the code makes the
    // three families go through the same checks: the product's detail, placing an order, the
    // detail of that trade and the list of holdings.
    struct Family {
        const char* packageType;
        const char* packageNo;
        const char* detail;
        const char* place;
        const char* trade;
        const char* holdings;
    };
    for (auto family : { Family { "010", "PJ20260005", "P100000003", "P100000005", "P100000007", "P100000010" },
             Family { "040", "GS20260001", "P300000003", "P300000007", "P300000011", "P300000009" },
             Family { "020", "P2P20260002", "P200000002", "P200000007", "P200000011", "P200000009" } }) {
        SCOPED_TRACE(family.packageNo);
        // Filled by purchases() as a side effect and read after each call to it, to see who heads
        // the trade records.
        Json newestRecord;
        // Asks three places for the same figure, the list, the product's detail and the fill
        // order, and reports where they disagree. It returns the amount as a Decimal, so the
        // caller can subtract from it without regard to how it is written.
        auto left = [&] {
            auto listed = rowOf(finance({ { "reqType", "P800000002" }, { "packageType", family.packageType },
                                    { "vipType", "010" }, { "startIndex", "1" }, { "pageSize", "10" } }),
                "packageList", "packageNo", family.packageNo)
                              .value("leftAmount", "none");
            auto detail = finance({ { "reqType", family.detail }, { "packageNo", family.packageNo } })
                              .value("leftAmount", "none");
            auto fill = finance({ { "reqType", "P500000002" }, { "packageType", family.packageType },
                                    { "packageNo", family.packageNo }, { "userNo", "D100000001" } })
                            .value("packageLeftAmount", "none");
            EXPECT_EQ(listed, detail) << "the list and the detail";
            EXPECT_EQ(fill, detail) << "the fill order and the detail";
            return DemoFinance::moneyOf(detail);
        };
        // The detail's part sold is the list's, and its buyers count the purchases made.
        auto purchases = [&] {
            auto listed = rowOf(finance({ { "reqType", "P800000002" }, { "packageType", family.packageType },
                                    { "vipType", "010" }, { "startIndex", "1" }, { "pageSize", "10" } }),
                "packageList", "packageNo", family.packageNo);
            auto detail = finance({ { "reqType", family.detail }, { "packageNo", family.packageNo } });
            // The two defaults differ on purpose of the comparison: when a field is absent on both
            // sides, "none" and "" still fail to match.
            EXPECT_EQ(listed.value("soldPro", "none"), detail.value("soldPro", "")) << "the part sold";
            // Its trade records list each buyer it counts, the newest first.
            auto records = finance({ { "reqType", "P200000016" }, { "businessType", family.packageType },
                { "packageNo", family.packageNo }, { "startIndex", "1" }, { "pageSize", "200" } });
            EXPECT_EQ(records.value("totalRecordCount", "none"), detail.value("buyCount", ""));
            EXPECT_EQ(std::to_string(records.value("tradeList", Json::array()).size()), detail.value("buyCount", ""));
            auto list = records.value("tradeList", Json::array());
            newestRecord = list.empty() ? Json::object() : list[0];
            // An absent count reads as -1, which the check after the call rejects.
            return std::atoll(detail.value("buyCount", "-1").c_str());
        };
        auto before = left();
        auto buyers = purchases();
        EXPECT_NE(newestRecord.value("orderAmount", ""), "") << "the earlier buyers are listed";
        EXPECT_GE(buyers, 0);
        // One body serves the three order calls, with both spellings of the login field.
        auto placed
            = finance({ { "reqType", family.place }, { "packageNo", family.packageNo }, { "userNo", "D100000001" },
                { "orderAmount", "1000" }, { "loginIn", "tulo_demo" }, { "loginId", "tulo_demo" } });
        auto orderNo = placed.value("orderNo", "");
        ASSERT_FALSE(orderNo.empty()) << placed.dump();
        // The amount falls and the buyer counts as soon as the order is placed; it is not paid
        // until further down. A product thus cannot be promised twice while orders wait for their
        // payment.
        EXPECT_EQ(left(), before - Decimal::fromInteger(1000));
        EXPECT_EQ(purchases(), buyers + 1);
        EXPECT_EQ(newestRecord.value("orderAmount", ""), "1000.00") << "the member's own, first";
        EXPECT_EQ(newestRecord.value("tenderTm", "").substr(0, 10), DemoClock::day(0));
        std::string cashier;
        // Looks up the order as the cashier does, by number and member. Its "payMoney" has to
        // equal the amount the order call answered with.
        store->changeState([&](DemoState& state) {
            auto order = DemoFinance::membersRunOrder(state, orderNo, "tulo_demo");
            cashier = order ? order->value("payMoney", "") : "none";
        });
        EXPECT_EQ(cashier, placed.value("orderAmount", ""));
        EXPECT_EQ(cashier, "1000.00");
        // Paid, its holding matures the day its trade's detail says.
        store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, "tulo_demo"); });
        auto stop = finance({ { "reqType", family.trade }, { "orderNo", orderNo } }).value("packageStopDt", "none");
        auto holding = rowOf(listOf(family.holdings), "orderList", "orderNo", orderNo);
        // Ten characters make a date such as 2026-01-31. The check also catches the case in which
        // both replies lack the date, when the two defaults "none" would match each other.
        EXPECT_EQ(stop.size(), 10u) << stop;
        EXPECT_EQ(holding.value("packageStopTm", "none"), stop) << holding.dump();
    }
}

// The demo member's seeded wealth coupons are dated from its first look and lapse as the days pass.
TEST_F(DemoShopFinanceFiguresTest, TheDemoMembersSeededWealthCouponsAreDatedFromItsFirstLookAndLapseAsTheDaysPass)
{
    logIn();
    // Gives the coupon's state and its last day as one text, so one comparison covers both.
    auto coupon = [&](const char* couponId) {
        auto listed
            = rowOf(finance({ { "reqType", "P600000003" }, { "useFlag", "1" } }), "couponList", "couponId", couponId);
        return listed.value("useState", "none") + " " + listed.value("dueDate", "none");
    };
    // Asks what the coupon picker offers for a purchase of 5,000 in bills. The coupon list shows
    // lapsed coupons with their state; this one is expected to leave them out.
    auto offered = [&] {
        auto offer = finance(
            { { "reqType", "P600000002" }, { "buyAmount", "5000" }, { "packageType", "010" }, { "isReqList", "1" } });
        std::string ids;
        for (const auto& row : offer.value("avaliableList", Json::array()))
            ids += row.value("couponId", "") + " ";
        return ids;
    };
    // Computed once, before the clock moves. The later comparisons use this fixed date; computing
    // it again after an advance would hide a date that slides along with the clock.
    auto due = DemoClock::day(11);
    EXPECT_EQ(coupon("FX0002"), "011 " + due) << "eleven days left at the first look";
    EXPECT_EQ(offered(), "FX0002 ");
    // After five of the eleven days the coupon is still usable. The seven days added below make
    // twelve, one past its last day.
    Clock::advance(5 * DemoClock::daySeconds);
    EXPECT_EQ(coupon("FX0002"), "011 " + due) << "its last day stays where it was";
    Clock::advance(7 * DemoClock::daySeconds);
    EXPECT_EQ(coupon("FX0002"), "060 " + due) << "past its last day";
    EXPECT_EQ(offered(), "") << "a lapsed coupon is offered no more";
    // The other seeded coupon has a later last day. It shows that the passing days lapse coupons
    // one by one and not the whole set.
    EXPECT_EQ(coupon("FX0001").substr(0, 3), "010") << "one still valid stays usable";
}

// A new record's number is dated by the app's clock.
TEST_F(DemoShopFinanceFiguresTest, ANewRecordsNumberIsDatedByTheAppsClock)
{
    logIn();
    // Places one new record in each service that numbers its own, and returns each number with the
    // prefix it must have. Called once per day of the loop below, so the second round adds new
    // records beside the first.
    auto numbers = [&] {
        std::vector<std::pair<std::string, std::string>> placed;
        auto order = [&](const char* prefix, const char* reqType, const char* packageNo) {
            auto reply = finance({ { "reqType", reqType }, { "packageNo", packageNo }, { "userNo", "D100000001" },
                { "orderAmount", "1000" }, { "loginIn", "tulo_demo" }, { "loginId", "tulo_demo" } });
            // A refused order has no number. Its whole reply takes the place of the number, so the
            // failing comparison below prints the reason.
            placed.emplace_back(prefix, reply.value("orderNo", reply.dump()));
        };
        order("PJO", "P100000005", "PJ20260005");
        order("GSO", "P300000007", "GS20260001");
        order("JR", "P200000007", "P2P20260002");
        auto booking = finance({ { "reqType", "P900000002" }, { "yuyueAmount", "1000" } });
        placed.emplace_back("YY", booking.value("yuyueId", booking.dump()));
        auto support = crowdfunding({ { "reqType", "10000006" }, { "packageNo", "ZC20260001" }, { "gradeNo", "G2" },
            { "orderAmount", "107.00" } });
        placed.emplace_back("ZCO", support.value("orderNo", support.dump()));
        auto deposit = qianHe({ { "reqType", "10000006" }, { "userNo", "D100000001" }, { "userSource", "060" },
            { "productId", "P1001" }, { "skuId", "1001001" }, { "investPeriod", "3" }, { "investPeriodUnit", "M" },
            { "buyMoney", "9900.00" }, { "districtId", "110105" }, { "consignee", "张三" },
            { "mobilePhone", "13812345678" }, { "address", "建国路1号" }, { "isInvoice", "020" } });
        placed.emplace_back("QH", deposit.value("proOrderId", deposit.dump()));
        return placed;
    };
    // Day 0 checks the present date; the second round runs two days later and fails if a number
    // takes its date from anything but the app's clock.
    for (int day : { 0, 2 }) {
        SCOPED_TRACE(day);
        Clock::advance(day * DemoClock::daySeconds);
        // Taken after the advance, from the clock the numbers should follow.
        auto today = DemoClock::text("%Y%m%d");
        for (const auto& [prefix, number] : numbers())
            EXPECT_EQ(number.substr(0, prefix.size() + 8), prefix + today) << number;
    }
}

// A newcomer card of the finance home is its family's listed newcomer product, at one rate on the card, the ticker,
// the list and the detail.
TEST_F(DemoShopFinanceFiguresTest,
    ANewcomerCardOfTheFinanceHomeIsItsFamilysListedNewcomerProductAtOneRateOnTheCardTheTickerTheList)
{
    logIn();
    auto featured = finance({ { "reqType", "P100000001" } });
    EXPECT_EQ(featured.value("wqdInfo", Json::object()).value("lastTime", ""), DemoClock::day(-1, "%m-%d"))
        << "the wallet's yield is yesterday's";
    auto cards = featured.value("vipList", Json::array());
    // Both cards are walked through below; the size is asserted so that an empty list cannot pass.
    ASSERT_EQ(cards.size(), 2u);
    // Stays empty when the content page is not found, and the search for the P2P card's line then
    // fails with an empty text.
    std::string ticker;
    if (auto page = DemoFinance::contentPage("channelaUvNI6fYjIH"))
        ticker = page->dump();
    for (const auto& card : cards) {
        auto packageNo = card.value("packageNo", "");
        SCOPED_TRACE(packageNo);
        // vipType "020" asks for the newcomers' list. In the ordinary list, "010", a newcomer
        // product is not what the card refers to.
        auto listed = rowOf(finance({ { "reqType", "P800000002" }, { "packageType", card.value("packageType", "") },
                                { "vipType", "020" }, { "startIndex", "1" }, { "pageSize", "10" } }),
            "packageList", "packageNo", packageNo);
        ASSERT_TRUE(listed.is_object()) << card.dump();
        // Picks the detail call by family. A card that is not P2P is looked up as fixed income
        // here, so a newcomer card of a third family would need its own branch.
        auto detail = finance({ { "reqType", card.value("packageType", "") == "020" ? "P200000002" : "P300000003" },
            { "packageNo", packageNo } });
        for (auto key : { "packageNm", "packageRate", "packagePeriod" })
            EXPECT_EQ(card.value(key, ""), listed.value(key, "")) << key;
        EXPECT_EQ(card.value("packageRate", ""), detail.value("packageRate", "")) << detail.dump();
        // The ticker is checked for the P2P card, whose name and rate it writes as one phrase.
        if (card.value("packageType", "") == "020") {
            EXPECT_NE(ticker.find(card.value("packageNm", "") + "年化" + card.value("packageRate", "") + "%"),
                std::string::npos)
                << ticker;
        }
    }
}

// Every featured card of the finance home reads as its product does on the family's list and on its own page: one
// name, rate, term and state.
TEST_F(DemoShopFinanceFiguresTest, EveryFeaturedCardReadsAsItsProductOnItsListAndItsPage)
{
    logIn();
    auto cards = finance({ { "reqType", "P100000001" } }).value("choicenessList", Json::array());
    ASSERT_EQ(cards.size(), 4u);
    for (const auto& card : cards) {
        auto packageNo = card.value("packageNo", "");
        auto packageType = card.value("packageType", "");
        SCOPED_TRACE(packageNo);
        Json listed;
        // The featured products are spread over the family's list, so up to three pages are read
        // until the product turns up.
        for (auto page : { "1", "2", "3" }) {
            listed = rowOf(finance({ { "reqType", "P800000002" }, { "packageType", packageType }, { "vipType", "010" },
                               { "startIndex", page }, { "pageSize", "10" } }),
                "packageList", "packageNo", packageNo);
            if (listed.is_object())
                break;
        }
        ASSERT_TRUE(listed.is_object()) << card.dump();
        for (auto key : { "packageNm", "packageRate", "packageStat" })
            EXPECT_EQ(card.value(key, ""), listed.value(key, "")) << key;
        // rfind with position 0 asks whether the text begins with the phrase. The card may add
        // more after the number of days.
        EXPECT_EQ(card.value("periodDesc", "").rfind("期限" + listed.value("packagePeriod", "") + "天", 0), 0u)
            << card.value("periodDesc", "");
        // For P2P the product's own page is compared too; for the other families the list row is
        // what the card is held against.
        if (packageType == "020") {
            auto detail = finance({ { "reqType", "P200000002" }, { "packageNo", packageNo } });
            for (auto key : { "packageNm", "packageRate", "packagePeriod" })
                EXPECT_EQ(listed.value(key, ""), detail.value(key, "")) << key << " of the page";
        }
    }
}

// A crowdfunding project's raised amount, supporters and progress move with the paid support, on its list and its
// detail, also after a restart.
TEST_F(
    DemoShopFinanceFiguresTest, ACrowdfundingProjectsRaisedAmountSupportersAndProgressMoveWithThePaidSupportOnItsList)
{
    logIn();
    // Asks the list, the detail and the description, reports where they disagree, and returns the
    // figures as one text: raised amount, supporters, progress, then the tier G2 as supporters and
    // places left. The comparisons below are on this text.
    auto shown = [&] {
        auto detail = crowdfunding({ { "reqType", "10000002" }, { "packageNo", "ZC20260001" } });
        auto listed = rowOf(crowdfunding({ { "reqType", "10000001" }, { "startIndex", "1" } }), "packageList",
            "packageNo", "ZC20260001");
        auto described = crowdfunding({ { "reqType", "10000003" }, { "packageNo", "ZC20260001" } });
        std::string tier;
        for (const auto& each : detail.value("gradeInfo", Json::array()))
            if (each.value("gradeNo", "") == "G2")
                tier = each.value("supportCount", "") + "/" + each.value("supportLeftCount", "");
        for (auto key : { "packageFinishAmount", "packagePro", "leftTm", "packageStat" })
            EXPECT_EQ(listed.value(key, ""), detail.value(key, "")) << key;
        EXPECT_EQ(described.value("supportCount", ""), detail.value("supportCount", ""));
        return detail.value("packageFinishAmount", "") + " " + detail.value("supportCount", "") + " "
            + detail.value("packagePro", "") + "% " + tier;
    };
    // The demo member's seeded support of G2, waiting for its payment, holds one of its places.
    EXPECT_EQ(shown(), "33462.00 120 22% 37/62");
    // Places a support and asks to pay it, without paying. It returns the trade number of the
    // payment, which is not the order number; the payment below is recorded under the trade
    // number.
    auto support = [&] {
        auto placed = crowdfunding({ { "reqType", "10000006" }, { "packageNo", "ZC20260001" }, { "gradeNo", "G2" },
            { "orderAmount", "107.00" } });
        auto trade = crowdfunding(
            { { "reqType", "10000012" }, { "orderNo", placed.value("orderNo", "") }, { "payType", "7" } });
        EXPECT_FALSE(trade.value("payTradid", "").empty()) << trade.dump();
        return trade.value("payTradid", "");
    };
    // Two supports are placed, and only the trade of the first is kept to be paid. The second
    // stays open to the end, to show its place being held and then released.
    auto paid = support();
    support();
    EXPECT_EQ(shown(), "33462.00 120 22% 37/60")
        << "support waiting for its payment holds its place and counts for nothing else";
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", paid); });
    // The support's 99.00, not the 8.00 freight of its order.
    EXPECT_EQ(shown(), "33561.00 121 22% 38/60");
    // Starts the store again on the same state. Figures that lived only in memory would fall back
    // to the seeds here.
    start();
    EXPECT_EQ(shown(), "33561.00 121 22% 38/60");
    // Past their pay time the two still waiting are cancelled and give their places back.
    Clock::advance(30 * 60 + 1);
    EXPECT_EQ(shown(), "33561.00 121 22% 38/62");
}

// The demo member's third support order is past its time for the balance, also as an older state file numbered it
// (eighteen characters, no flag); the others may be paid.
TEST_F(DemoShopFinanceFiguresTest,
    TheDemoMembersThirdSupportOrderIsPastItsTimeForTheBalanceAlsoAsAnOlderStateFileNumberedIt)
{
    logIn();
    // An empty answer means that the balance may be paid; otherwise it is the service's reason.
    auto payable = [&](const std::string& orderNo) {
        return crowdfunding({ { "reqType", "10000011" }, { "orderNo", orderNo } }).value("resDesc", "");
    };
    // Both numbers are fetched before the state is rewritten. The third could not be found by its
    // serial afterwards, since the helper looks for numbers of fifteen characters.
    auto first = seededSupportOrder(1);
    auto third = seededSupportOrder(3);
    EXPECT_EQ(payable(first), "");
    EXPECT_EQ(payable(third), "该订单已超过补款时限");
    // Turns the third order into the older form: a longer number and no "balanceLapsed". What is
    // left to tell that its time has passed is the order itself, which the service must recognise
    // after the restart.
    store->changeState([&](DemoState& state) {
        for (auto& order : state.section("crowdfunding")["orders"])
            if (order.value("orderNo", "") == third) {
                order["orderNo"] = "ZCO202612190000003";
                order.erase("balanceLapsed");
            }
    });
    // Reopens the store on a state taken as that of an earlier run. The first order is asked for
    // again afterwards, to show that the others may still be paid.
    restartFromEarlierRun();
    EXPECT_EQ(payable("ZCO202612190000003"), "该订单已超过补款时限");
    EXPECT_EQ(payable(first), "");
}

// The demo member's seeded support orders are numbered by the day each was placed on the app's clock (one waiting for
// payment today, a paid or shipped one before its shipping steps), are of projects that took support, and keep their
// numbers as the clock moves, over a restart and as an older state file gave them.
TEST_F(DemoShopFinanceFiguresTest,
    TheDemoMembersSeededSupportOrdersAreNumberedByTheDayEachWasPlacedOnTheAppsClockOneWaiting)
{
    logIn();
    // A seed and how many days before the first look it was placed. Zero stands for the orders
    // that wait for their payment today.
    struct Row {
        int seed;
        double daysAgo;
    };
    std::map<int, std::string> numbers;
    for (auto [seed, daysAgo] : { Row { 1, 0 }, Row { 2, 5 }, Row { 3, 6 }, Row { 4, 7 }, Row { 5, 0 } }) {
        SCOPED_TRACE(seed);
        // Kept for the comparison after the clock has moved. The size is asserted because the date
        // is cut out of the number next.
        numbers[seed] = seededSupportOrder(seed);
        ASSERT_EQ(numbers[seed].size(), 15u) << numbers[seed];
        // Characters 3 to 10 follow the prefix ZCO and hold the date. For seed 2 it is the day
        // five days ago.
        EXPECT_EQ(numbers[seed].substr(3, 8), DemoClock::day(-daysAgo, "%Y%m%d"));
    }
    // A set, so its size says that the twelve orders are of twelve different projects. The loop
    // also rejects a project that was only announced, since it could not have taken support.
    std::set<std::string> projects;
    for (const auto& row : supportOrderRows()) {
        EXPECT_NE(row.value("packageStat", ""), "020") << row.value("orderNo", "") << " of a project only announced";
        projects.insert(row.value("packageNo", ""));
    }
    EXPECT_EQ(projects.size(), 12u);
    // Three days and a restart: a number computed from the current day at each reading would now
    // differ from the one stored above.
    Clock::advance(3 * DemoClock::daySeconds);
    start();
    for (const auto& [seed, number] : numbers)
        EXPECT_EQ(seededSupportOrder(seed), number) << seed;
    // Gives the second order a number of seventeen characters. A service that recognised its seeds
    // by the present form of the number would lose this one or add a second copy.
    store->changeState([&](DemoState& state) {
        for (auto& order : state.section("crowdfunding")["orders"])
            if (order.value("orderNo", "") == numbers[2])
                order["orderNo"] = "ZCO20261219000002";
    });
    start();
    auto row = rowOf(crowdfunding({ { "reqType", "10000007" }, { "startIndex", "1" }, { "pageSize", "50" } }),
        "orderList", "orderNo", "ZCO20261219000002");
    // Found under the number the state gave it, with its paid state unchanged.
    EXPECT_EQ(row.value("orderStatNm", ""), "已支付");
}

// A crowdfunding project's followers and likes are one figure on its list, its detail, its description and the
// member's followed list, moving with each member's follow, unfollow and like, also after a restart.
TEST_F(DemoShopFinanceFiguresTest,
    ACrowdfundingProjectsFollowersAndLikesAreOneFigureOnItsListItsDetailItsDescriptionAndTheMembers)
{
    logIn();
    // Compares the counts on the list, the detail, the description and, where the member follows
    // the project, the followed list. It returns followers and likes, with " kept" added when the
    // project is on the member's own list.
    auto shown = [&](const char* packageNo) {
        auto listed = rowOf(
            crowdfunding({ { "reqType", "10000001" }, { "startIndex", "1" } }), "packageList", "packageNo", packageNo);
        auto detail = crowdfunding({ { "reqType", "10000002" }, { "packageNo", packageNo } });
        auto described = crowdfunding({ { "reqType", "10000003" }, { "packageNo", packageNo } });
        Json kept;
        // The followed list runs over two pages; the second is asked for only when the first does
        // not hold the project.
        for (const char* page : { "1", "2" })
            if (!kept.is_object())
                kept = rowOf(crowdfunding({ { "reqType", "10000008" }, { "startIndex", page } }), "packageList",
                    "packageNo", packageNo);
        EXPECT_EQ(listed.value("attentionCount", ""), detail.value("attentionCount", "")) << packageNo;
        EXPECT_EQ(described.value("attentionCount", ""), detail.value("attentionCount", "")) << packageNo;
        EXPECT_EQ(described.value("clickCount", ""), detail.value("clickCount", "")) << packageNo;
        if (kept.is_object()) {
            EXPECT_EQ(kept.value("attentionCount", ""), detail.value("attentionCount", "")) << packageNo;
        }
        return detail.value("attentionCount", "") + "/" + detail.value("clickCount", "")
            + (kept.is_object() ? " kept" : "");
    };
    // As the answers below show, "010" follows, "020" likes and "030" stops following.
    auto operate = [&](const char* packageNo, const char* operation) {
        return crowdfunding({ { "reqType", "10000004" }, { "packageNo", packageNo }, { "operationType", operation } });
    };
    // The second project is none of the demo member's follows; the fifth is one of them.
    EXPECT_EQ(shown("ZC20260002"), "74/41");
    EXPECT_EQ(shown("ZC20260005"), "186/56 kept");
    // From 74 to 75 followers and from 41 to 42 likes, and the project now appears on the demo
    // member's list.
    EXPECT_EQ(operate("ZC20260002", "010").value("attentionCount", ""), "75");
    EXPECT_EQ(operate("ZC20260002", "020").value("clickCount", ""), "42");
    EXPECT_EQ(shown("ZC20260002"), "75/42 kept");
    // The counts are the project's, so the second member sees what the demo member added, but
    // without " kept": following belongs to the member.
    logIn("tulo_fresh");
    EXPECT_EQ(shown("ZC20260002"), "75/42");
    EXPECT_EQ(operate("ZC20260002", "010").value("attentionCount", ""), "76");
    // Following twice leaves the count at 76. The count goes by members and not by calls.
    EXPECT_EQ(operate("ZC20260002", "010").value("attentionCount", ""), "76") << "a second follow counts "
                                                                                 "nothing";
    EXPECT_EQ(operate("ZC20260002", "020").value("clickCount", ""), "43");
    // The answer is the same as for a real change, so the count is read afterwards to see that
    // nothing was taken away.
    EXPECT_EQ(operate("ZC20260005", "030").value("resDesc", ""), "已取消关注");
    EXPECT_EQ(shown("ZC20260005"), "186/56") << "a project it never followed keeps its followers";
    // After the restart the demo member logs in again. Both members' follows and likes are
    // expected, which the state must have kept apart and added up.
    start();
    logIn();
    EXPECT_EQ(shown("ZC20260002"), "76/43 kept");
    EXPECT_EQ(operate("ZC20260005", "030").value("resDesc", ""), "已取消关注");
    // This time the member did follow the project: 186 becomes 185, and it leaves the list.
    EXPECT_EQ(shown("ZC20260005"), "185/56");
}

// Every crowdfunding project's supporters and raised amount are its own tiers' (a promoter's supporters and followers
// its projects'), and every support order of the member's shows its whole number and the amount its tier's fill order
// asks.
TEST_F(DemoShopFinanceFiguresTest,
    EveryCrowdfundingProjectsSupportersAndRaisedAmountAreItsOwnTiersAPromotersSupportersAndFollowers)
{
    logIn();
    // Recomputes the totals of the whole catalogue from the tiers and compares them with what the
    // list, the details and the promoters state. It runs before and after a paid support, so the
    // totals must move with it. A failed ASSERT leaves the lambda and not the test.
    auto agree = [&] {
        std::set<std::string> tierSets;
        // The catalogue is read over three pages into one array. The 23 asserted below catch a
        // page that repeats or drops projects.
        auto projects = crowdfunding({ { "reqType", "10000001" }, { "startIndex", "1" } });
        auto second = crowdfunding({ { "reqType", "10000001" }, { "startIndex", "2" } });
        auto all = projects.value("packageList", Json::array());
        for (const auto& row : second.value("packageList", Json::array()))
            all.push_back(row);
        for (auto third = crowdfunding({ { "reqType", "10000001" }, { "startIndex", "3" } });
             const auto& row : third.value("packageList", Json::array()))
            all.push_back(row);
        ASSERT_EQ(all.size(), 23u);
        // For each promoter, the number of its projects and the sum of their supporters. The
        // followers are kept in a second map under the same key.
        std::map<std::string, std::pair<long, long>> promoters;
        std::map<std::string, long> followers;
        for (const auto& row : all) {
            auto packageNo = row.value("packageNo", "");
            SCOPED_TRACE(packageNo);
            auto detail = crowdfunding({ { "reqType", "10000002" }, { "packageNo", packageNo } });
            long supporters = 0;
            auto raised = Decimal::zero();
            std::string tiers;
            for (const auto& tier : detail.value("gradeInfo", Json::array())) {
                auto count = std::stol(tier.value("supportCount", "0"));
                supporters += count;
                // Support of grade type "040" counts at 10.00 a piece, whatever the tier writes as
                // its amount. For the other tiers the written amount is multiplied by the
                // supporters.
                auto amount
                    = tier.value("gradeType", "") == "040" ? std::string("10.00") : tier.value("gradeAmount", "");
                raised = raised.add(Decimal::fromString(amount) * Decimal::fromInteger(count));
                // Joins the names and counts of the project's tiers into one text. Projects with
                // the same tiers would give the same text, which the size of tierSets reveals.
                tiers += tier.value("gradeNm", "") + "/" + tier.value("supportCount", "") + " ";
            }
            tierSets.insert(tiers);
            // The supporters and the raised amount are checked against the list row, and the
            // detail's count as well, so all of them rest on the tiers' counts.
            EXPECT_EQ(std::to_string(supporters), row.value("supportCount", ""));
            EXPECT_EQ(DemoFinance::money(raised), row.value("packageFinishAmount", ""));
            EXPECT_EQ(detail.value("supportCount", ""), row.value("supportCount", ""));
            auto& promoter
                = promoters[detail.value(Json::json_pointer("/companyInfo/companyNo"), Json("")).get<std::string>()];
            ++promoter.first;
            promoter.second += supporters;
            followers[detail.value(Json::json_pointer("/companyInfo/companyNo"), Json("")).get<std::string>()]
                += std::stol(row.value("attentionCount", "0"));
        }
        // More than 20 different texts among 23 projects: a few may coincide, a shared table of
        // tiers would not pass.
        EXPECT_GT(tierSets.size(), 20u) << "each project has tiers of its own";
        ASSERT_EQ(promoters.size(), 2u);
        for (const auto& [companyNo, figures] : promoters) {
            // The promoter's page must state the sums gathered above: its number of projects,
            // their supporters and their followers.
            auto promoter = crowdfunding({ { "reqType", "10000014" }, { "companyNo", companyNo } });
            EXPECT_EQ(promoter.value("supplierCount", ""), std::to_string(figures.first)) << companyNo;
            EXPECT_EQ(promoter.value("supportCount", ""), std::to_string(figures.second)) << companyNo;
            EXPECT_EQ(promoter.value("attentionCount", ""), std::to_string(followers[companyNo])) << companyNo;
        }
    };
    agree();
    // The call says 1.00, which is not the tier's amount. The order must take its amount from the
    // tier; the second agree() and the comparison with the fill order fail if the sent figure were
    // used.
    auto placed = crowdfunding(
        { { "reqType", "10000006" }, { "packageNo", "ZC20260002" }, { "gradeNo", "G2" }, { "orderAmount", "1.00" } })
                      .value("orderNo", "");
    auto trade
        = crowdfunding({ { "reqType", "10000012" }, { "orderNo", placed }, { "payType", "7" } }).value("payTradid", "");
    ASSERT_FALSE(trade.empty());
    // Paid under the trade number, after which the project counts one supporter more and agree()
    // must still find the totals consistent.
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", trade); });
    agree();
    auto orders = crowdfunding({ { "reqType", "10000007" }, { "startIndex", "1" }, { "pageSize", "50" } });
    // Fifty rows were asked for and ten come back. Twelve seeds and the order just placed make the
    // thirteen.
    ASSERT_EQ(orders.value("orderList", Json::array()).size(), 10u) << "the first page of thirteen";
    for (const auto& order : orders.value("orderList", Json::array())) {
        auto orderNo = order.value("orderNo", "");
        SCOPED_TRACE(orderNo);
        EXPECT_LE(orderNo.size(), 17u) << "the rows show the last seventeen characters";
        // The fill order of the same project and tier says what a support costs, so a listed order
        // must show that very amount.
        auto fillOrder = crowdfunding({ { "reqType", "10000005" }, { "packageNo", order.value("packageNo", "") },
            { "gradeNo", order.value("gradeNo", "") } });
        EXPECT_EQ(order.value("orderAmount", ""), fillOrder.value("orderAmount", ""));
    }
}

// A crowdfunding project takes support between its start and its end and within its tiers' places.
TEST_F(DemoShopFinanceFiguresTest, ACrowdfundingProjectTakesSupportBetweenItsStartAndItsEndAndWithinItsTiersPlaces)
{
    logIn();
    // Asks whether a tier may be supported, without placing anything. "taken" stands for an answer
    // without a reason against it.
    auto check = [&](const char* packageNo, const char* gradeNo) {
        return crowdfunding({ { "reqType", "10000023" }, { "packageNo", packageNo }, { "gradeNo", gradeNo } })
            .value("resDesc", "taken");
    };
    // Places the order for real. The refusals must match those of check(), so that the fill order
    // and the order itself follow one rule.
    auto place = [&](const char* packageNo, const char* gradeNo) {
        return crowdfunding({ { "reqType", "10000006" }, { "packageNo", packageNo }, { "gradeNo", gradeNo },
            { "orderAmount", "107.00" } });
    };
    EXPECT_EQ(check("ZC20260001", "G2"), "taken");
    EXPECT_EQ(check("ZC20260001", "G3"), "该档位已满额") << "its fifty places are taken";
    EXPECT_EQ(place("ZC20260001", "G3").value("resDesc", ""), "该档位已满额");
    EXPECT_EQ(check("ZC20260005", "G2"), "该项目尚未开始，敬请期待");
    EXPECT_EQ(place("ZC20260005", "G2").value("resDesc", ""), "该项目尚未开始，敬请期待");
    // Ten minutes before the first project ends, an order waits for its payment; twenty minutes on, the
    // project has ended short of its goal, and the fifth has opened.
    auto end = DemoClock::dayStart() + 29 * DemoClock::daySeconds;
    // Moves the clock to ten minutes before the project's end, by going the distance from now to
    // that moment less 600 seconds.
    Clock::advance(end - DemoClock::now() - 600);
    // Placed ten minutes before the end, though support has half an hour to be paid. When the
    // clock moves on by twenty minutes the order's own time has not run out, so the refusal below
    // can only come from the project's end.
    auto waiting = place("ZC20260001", "G2").value("orderNo", "");
    ASSERT_FALSE(waiting.empty());
    Clock::advance(1200);
    auto detail = crowdfunding({ { "reqType", "10000002" }, { "packageNo", "ZC20260001" } });
    // State "050" with nothing left of its time.
    EXPECT_EQ(detail.value("packageStat", ""), "050");
    EXPECT_EQ(detail.value("leftTm", ""), "0");
    EXPECT_EQ(check("ZC20260001", "G2"), "该项目已结束");
    EXPECT_EQ(place("ZC20260001", "G2").value("resDesc", ""), "该项目已结束");
    EXPECT_EQ(
        crowdfunding({ { "reqType", "10000012" }, { "orderNo", waiting }, { "payType", "7" } }).value("resDesc", ""),
        "该项目已结束")
        << "nor is an order of it paid";
    // The project that had not opened at the start of the test takes support now, without any step
    // but the passing of time.
    EXPECT_EQ(check("ZC20260005", "G2"), "taken");
    EXPECT_EQ(crowdfunding({ { "reqType", "10000002" }, { "packageNo", "ZC20260005" } }).value("leftTm", ""), "2");
}

// A new account starts with nothing anywhere in finance, while the demo member keeps its own records.
TEST_F(DemoShopFinanceFiguresTest, ANewAccountStartsWithNothingAnywhereInFinanceWhileTheDemoMemberKeepsItsOwnRecords)
{
    logIn();
    // Each list as its own member asks for it (no "userNo": the caller's).
    auto records = [&] {
        auto size = [](const Json& reply, const char* list) {
            return std::to_string(reply.value(list, Json::array()).size());
        };
        // Sends no "userNo", so the service must tell the member from the session.
        auto own = [&](const char* reqType, Json extra = Json::object()) {
            Json params { { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } };
            params.update(extra);
            return finance(params);
        };
        std::string text = own("P100000011").value("totalAmount", "none");
        for (auto reqType : { "P100000012", "P300000010", "P200000010", "P500000001", "P100000010", "P300000009",
                 "P200000009", "P900000004" })
            text += std::string(" ") + reqType + "=" + size(own(reqType), "orderList");
        text += " coupons=" + size(own("P600000003", { { "useFlag", "1" } }), "couponList");
        text
            += " crowdfunding=" + size(crowdfunding({ { "reqType", "10000007" }, { "startIndex", "1" } }), "orderList");
        text += " draw=" + own("P1000000016", { { "orderNo", "DB20261219001" } }).value("resDesc", "");
        return text;
    };
    // The new account looks first: the seeds are the demo member's all the same.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700009999"] = Json::object(); });
    logIn("13700009999");
    // Zero everywhere, and the draw order does not exist for this account. Looking first must
    // neither give it the seeds nor use them up for the demo member, whose records are read
    // afterwards.
    EXPECT_EQ(records(),
        "0.00 P100000012=0 P300000010=0 P200000010=0 P500000001=0 P100000010=0 P300000009=0 "
        "P200000009=0 P900000004=0 coupons=0 crowdfunding=0 draw=订单不存在");
    std::optional<std::string> walletOfTheNew;
    store->changeState([&](DemoState& state) { walletOfTheNew = DemoFinance::walletBalance(state, "13700009999"); });
    // The message dereferences the optional only when the check fails, that is, when there is a
    // value to print; gtest evaluates the streamed part only then.
    EXPECT_FALSE(walletOfTheNew) << *walletOfTheNew;
    logIn();
    auto demo = records();
    // The trailing space in "=0 " ends the count, so a list of ten rows, "=10 ", is not mistaken
    // for an empty one.
    for (const char* none : { "=0 ", "coupons=0", "crowdfunding=0", "draw=订单不存在" })
        EXPECT_EQ(demo.find(none), std::string::npos) << none << " in " << demo;
}

// Every date a finance reply gives lies near the app's clock, a window's two ends too.
TEST_F(DemoShopFinanceFiguresTest, EveryDateAFinanceReplyGivesLiesNearTheAppsClockAWindowsTwoEndsToo)
{
    logIn();
    // The replies are collected first, each with a label, and searched for dates together at the
    // end.
    std::vector<std::pair<std::string, Json>> replies;
    // Adds the extra parameters to the label, so two replies to the same request code can be told
    // apart in a failure.
    auto own = [&](const char* reqType, Json extra = Json::object()) {
        Json params { { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } };
        params.update(extra);
        replies.emplace_back(reqType + extra.dump(), finance(params));
    };
    for (auto reqType : { "P100000012", "P300000010", "P200000010", "P500000001", "P100000010", "P300000009",
             "P200000009", "P900000004", "P200000003" })
        own(reqType);
    for (auto flag : { "0", "1" })
        own("P600000003", { { "useFlag", flag } });
    for (auto packageType : { "010", "020", "040" })
        own("P800000002", { { "packageType", packageType }, { "vipType", "010" } });
    for (auto [reqType, packageNo] : { std::pair { "P100000003", "PJ20260005" },
             std::pair { "P300000003", "GS20260001" }, std::pair { "P200000002", "P2P20260002" } })
        own(reqType, { { "packageNo", packageNo } });
    // Each family's first seeded trade, by the number its trade list shows the member.
    for (auto [reqType, listReqType, prefix] : { std::tuple { "P100000007", "P100000012", "PJO" },
             std::tuple { "P300000011", "P300000010", "GSO" }, std::tuple { "P200000011", "P200000010", "JR" } }) {
        // The seeded trades are numbered by the day, so the number is looked up in the list by its
        // prefix and the serial 9001 and not written down here.
        std::string orderNo;
        for (const auto& trade : listOf(listReqType).value("orderList", Json::array()))
            if (auto number = trade.value("orderNo", ""); number.starts_with(prefix) && number.ends_with("9001"))
                orderNo = number;
        EXPECT_FALSE(orderNo.empty()) << listReqType;
        own(reqType, { { "orderNo", orderNo } });
    }
    for (auto reqType : { "10000001", "10000007", "10000017" })
        replies.emplace_back(reqType, crowdfunding({ { "reqType", reqType }, { "startIndex", "1" } }));
    replies.emplace_back("QianHe", qianHe({ { "reqType", "10000011" }, { "startIndex", 1 }, { "pageFlag", "Y" } }));
    replies.emplace_back("wallet trades", wallet("tradeDetails.jsp", { { "pageNo", "1" } }));
    auto year = std::atoi(DemoClock::text("%Y").c_str());
    size_t dates = 0;
    // A std::function and not a plain lambda, because it calls itself for nested objects and
    // arrays. For an object the loop runs over the values.
    std::function<void(const std::string&, const Json&)> check = [&](const std::string& where, const Json& value) {
        if (value.is_structured()) {
            for (const auto& each : value)
                check(where, each);
            return;
        }
        if (!value.is_string())
            return;
        const auto& text = value.get_ref<const std::string&>();
        auto digit = [&](size_t at) { return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); };
        // Looks for dates at each position of the text, ten characters at a time; the loop's bound
        // keeps the fixed offsets inside the text. A match is 20, two digits, a separator, two
        // digits, the same separator and two digits, as in 2026-01-31 or 2026/01/31.
        for (size_t at = 0; at + 10 <= text.size(); ++at) {
            bool isDate = text.compare(at, 2, "20") == 0 && digit(at + 2) && digit(at + 3)
                && std::string("-./").find(text[at + 4]) != std::string::npos && digit(at + 5) && digit(at + 6)
                && text[at + 7] == text[at + 4] && digit(at + 8) && digit(at + 9)
                && (at == 0 || !std::isalnum(static_cast<unsigned char>(text[at - 1])));
            if (!isDate)
                continue;
            ++dates;
            auto written = std::atoi(text.substr(at, 4).c_str());
            // Two years back and three ahead leave room for long terms and old trades, while a
            // date that was written down as a constant long ago falls outside.
            EXPECT_TRUE(written >= year - 2 && written <= year + 3) << where << ": " << text;
        }
    };
    for (const auto& [where, reply] : replies) {
        // A refused request would bring few dates or none, and the search would pass without
        // having looked at anything.
        EXPECT_EQ(reply.value("resDesc", ""), "") << where;
        check(where, reply);
    }
    // Makes sure that the search found dates at all; a change of format that the pattern misses
    // would otherwise go unnoticed.
    EXPECT_GT(dates, 50u);
}

// A support order waits for its payment until its deadline, then is cancelled; the demo member's seeded ones are paid
// as those of the run.
TEST_F(DemoShopFinanceFiguresTest,
    ASupportOrderWaitsForItsPaymentUntilItsDeadlineThenIsCancelledTheDemoMembersSeededOnesArePaid)
{
    logIn();
    // State and amount of the order as the member's list shows them, as one text. The amount must
    // stay the same whatever becomes of the order.
    auto listed = [&](const std::string& orderNo) {
        auto row = rowOf(crowdfunding({ { "reqType", "10000007" }, { "startIndex", "1" }, { "pageSize", "50" } }),
            "orderList", "orderNo", orderNo);
        return row.value("orderStatNm", "none") + " " + row.value("orderAmount", "");
    };
    // Asks to pay the order: the trade number when it may be paid, otherwise the reason why not.
    auto trade = [&](const std::string& orderNo) {
        auto reply = crowdfunding({ { "reqType", "10000012" }, { "orderNo", orderNo }, { "payType", "7" } });
        return reply.value("payTradid", reply.value("resDesc", "refused"));
    };
    auto raised = [&] {
        return crowdfunding({ { "reqType", "10000002" }, { "packageNo", "ZC20260001" } })
            .value("packageFinishAmount", "");
    };
    // What the payment side would charge for a trade number; "none" when it does not accept the
    // number for this member.
    auto tradeAmount = [&](const std::string& tradeId) {
        std::optional<std::string> amount;
        store->changeState(
            [&](DemoState& state) { amount = DemoFinance::crowdfundingTradeAmount(state, tradeId, "tulo_demo"); });
        return amount.value_or("none");
    };
    const std::string seeded = seededSupportOrder(1);
    EXPECT_EQ(listed(seeded), "待支付 107.00");
    // Kept, because the number is needed twice: to see the amount it would charge and to record
    // its payment.
    auto seededTrade = trade(seeded);
    EXPECT_EQ(tradeAmount(seededTrade), "107.00") << seededTrade;
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", seededTrade); });
    EXPECT_EQ(listed(seeded), "已支付 107.00");
    // The project counts the 99.00 of the seeded support from its payment on: 33,462.00 + 99.00.
    EXPECT_EQ(raised(), "33561.00");
    EXPECT_EQ(trade(seeded), "订单已支付");
    EXPECT_EQ(trade(seededSupportOrder(2)), "订单已支付") << "paid before the run";

    auto placed = crowdfunding(
        { { "reqType", "10000006" }, { "packageNo", "ZC20260001" }, { "gradeNo", "G2" }, { "orderAmount", "107.00" } })
                      .value("orderNo", "");
    ASSERT_FALSE(placed.empty());
    // Obtained while the order could still be paid. The check after the deadline uses this number,
    // to show that holding an old trade number does not keep an order payable.
    auto lateTrade = trade(placed);
    EXPECT_EQ(listed(placed), "待支付 107.00");
    // One second past the thirty minutes.
    Clock::advance(30 * 60 + 1);
    EXPECT_EQ(listed(placed), "已取消 107.00");
    EXPECT_EQ(listed(seededSupportOrder(5)), "已取消 59.00") << "a seed's pay time counts from the run's start";
    EXPECT_EQ(trade(placed), "订单已取消");
    EXPECT_EQ(tradeAmount(lateTrade), "none") << "nor does the pay app take it";
    // After the restart one order is still cancelled and the other still paid, so both outcomes
    // were stored or can be derived again from what was.
    start();
    EXPECT_EQ(listed(placed), "已取消 107.00");
    EXPECT_EQ(listed(seeded), "已支付 107.00");
}

// A draw order is the chances its pop-up sent, at one yuan each, at the cashier and once paid, and its draw has as
// many chances fewer.
TEST_F(DemoShopFinanceFiguresTest,
    ADrawOrderIsTheChancesItsPopUpSentAtOneYuanEachAtTheCashierAndOncePaidAndItsDrawHasAsManyChances)
{
    logIn();
    // Confirms the pop-up with a number of chances and sends 0.01 as the money. The amount asked
    // at the cashier shows that the service goes by the chances and not by this figure.
    auto check = [&](const char* packageNo, const char* times) {
        return finance({ { "reqType", "P1000000008" }, { "packageNo", packageNo }, { "buyLotteryTimes", times },
                           { "buyMoney", "0.01" } })
            .value("enablePlaceOrder", "refused");
    };
    // The order as the cashier sees it for a member: its amount, with " paid" added once it is.
    // "none" means that the member has no draw order under this number.
    auto cashier = [&](const char* user) {
        Json order;
        store->changeState(
            [&](DemoState& state) { order = DemoFinance::drawCashierOrder(state, user, "DB20261219001"); });
        return order.is_null() ? std::string("none")
                               : order.value("payAmount", "") + (order.value("isPaid", false) ? " paid" : "");
    };
    // The answer of the confirmation page, or the reason it gives instead.
    auto confirmed = [&] {
        auto reply = finance({ { "reqType", "P1000000016" }, { "orderNo", "DB20261219001" } });
        return reply.value("desc", reply.value("resDesc", ""));
    };
    // A draw's chances left, one figure on the list, its page and the pop-up.
    auto left = [&](const char* packageNo) {
        auto listed = rowOf(finance({ { "reqType", "P1000000001" } }), "packageList", "packageNo", packageNo);
        auto page = finance({ { "reqType", "P1000000011" }, { "packageNo", packageNo } });
        auto pop = finance({ { "reqType", "P1000000008" }, { "packageNo", packageNo } });
        auto figure = listed.value("leftNum", "none");
        EXPECT_EQ(page.value(Json::json_pointer("/packageInfo/leftNum"), ""), figure) << packageNo;
        EXPECT_EQ(pop.value(Json::json_pointer("/packageInfo/leftNum"), ""), figure) << packageNo;
        return figure;
    };
    EXPECT_EQ(cashier("tulo_demo"), "12.00") << "the seeded order";
    EXPECT_EQ(left("DB004"), "6000");
    // Ten chances replace the seeded order's twelve: the cashier asks 10.00 below under the same
    // order number, and no second order appears.
    EXPECT_EQ(check("DB004", "10"), "1");
    EXPECT_EQ(left("DB004"), "6000") << "an order waiting for its payment takes no chances";
    EXPECT_EQ(cashier("tulo_demo"), "10.00") << "whatever amount the call carried";
    EXPECT_EQ(confirmed(), "订单尚未支付");
    // From here on the ten chances are taken: 6,000 less 10 leaves 5,990.
    store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, "tulo_demo", "DB20261219001"); });
    EXPECT_EQ(confirmed(), "您已成功参与笔记本电脑的夺宝，共10人次，实付¥10.00，请耐心等待揭晓");
    EXPECT_EQ(cashier("tulo_demo"), "10.00 paid") << "the desk confirms it and asks nothing more";
    EXPECT_EQ(left("DB004"), "5990") << "the paid chances are taken";
    EXPECT_EQ(left("DB001"), "1800") << "another draw keeps its own";
    // The member's one draw order is paid: another confirmation is refused, not answered as placed.
    auto refused = finance(
        { { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", "3" }, { "buyMoney", "3.00" } });
    EXPECT_EQ(refused.value("resDesc", ""), "您有一笔已支付的夺宝订单，请等待揭晓后再参与") << refused.dump();
    // The refusal carries "enablePlaceOrder" too, so the pop-up can tell that no order was placed.
    EXPECT_EQ(refused.value("enablePlaceOrder", ""), "0");
    EXPECT_EQ(cashier("tulo_demo"), "10.00 paid") << "a paid order stays as it was paid";
    EXPECT_EQ(confirmed(), "您已成功参与笔记本电脑的夺宝，共10人次，实付¥10.00，请耐心等待揭晓");
    EXPECT_FALSE(finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" } }).contains("resDesc"))
        << "the pop-up itself still opens";

    // Without a session the calls are a guest's, and the confirmation is turned down before an
    // order can be made.
    session.clear();
    EXPECT_EQ(finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", "5" },
                          { "buyMoney", "5.00" } })
                  .value("resDesc", ""),
        "请先登录")
        << "a guest places nothing";
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700009999"] = Json::object(); });
    logIn("13700009999");
    // The new member asks under the same number that the demo member's order has, and still finds
    // no order. Each member's order is looked up by the member as well as by the number.
    EXPECT_EQ(cashier("13700009999"), "none");
    EXPECT_EQ(confirmed(), "订单不存在");
    EXPECT_EQ(check("DB001", "5"), "1");
    EXPECT_EQ(cashier("13700009999"), "5.00");
    // After the restart both orders stand as they were, one waiting and one paid.
    start();
    EXPECT_EQ(cashier("13700009999"), "5.00");
    EXPECT_EQ(cashier("tulo_demo"), "10.00 paid");
}

// A booking freezes a positive amount under the number the service gave the member, once.
TEST_F(DemoShopFinanceFiguresTest, ABookingFreezesAPositiveAmountUnderTheNumberTheServiceGaveTheMemberOnce)
{
    logIn();
    // Read from the state as text. It is compared as text where nothing should have changed, and
    // as an amount where a sum is expected.
    auto balance = [&] {
        std::string text;
        store->changeState(
            [&](DemoState& state) { text = DemoFinance::walletBalance(state, "tulo_demo").value_or(""); });
        return text;
    };
    // The second step of a booking: it names the number that the first step issued. "booked"
    // stands for an answer without a reason against it.
    auto book = [&](const std::string& id, const char* amount) {
        return finance(
            { { "reqType", "P900000003" }, { "yuyueId", id }, { "yuyueAmount", amount }, { "messageNum", "123456" } })
            .value("resDesc", "booked");
    };
    auto before = balance();
    EXPECT_EQ(
        finance({ { "reqType", "P900000002" }, { "yuyueAmount", "-1000" } }).value("resDesc", ""), "请输入预约金额");
    // The first step only issues a number; the wallet is untouched until the booking is confirmed.
    auto issued = finance({ { "reqType", "P900000002" }, { "yuyueAmount", "1000" } }).value("yuyueId", "");
    ASSERT_FALSE(issued.empty());
    // The sign is checked again in the second step, since the amount is sent anew. The refusal
    // leaves the number valid: the booking with a positive amount succeeds under it below.
    EXPECT_EQ(book(issued, "-1000"), "请输入预约金额") << "it would fill the wallet";
    EXPECT_EQ(book("YY20261201001", "1000"), "预约单不存在") << "a seed's number, never given";
    // Neither refusal may have moved the balance.
    EXPECT_EQ(balance(), before);
    EXPECT_EQ(book(issued, "1000"), "booked");
    EXPECT_EQ(book(issued, "1000"), "预约单不存在") << "booked once";
    // Exactly one booking of 1,000 was taken, although the confirmation was sent twice.
    EXPECT_EQ(DemoFinance::moneyOf(balance()), DemoFinance::moneyOf(before) - Decimal::fromInteger(1000));
}

// Each seeded QianHe order deposited what its product's page asks for its period.
TEST_F(DemoShopFinanceFiguresTest, EachSeededQianHeOrderDepositedWhatItsProductsPageAsksForItsPeriod)
{
    logIn();
    // Indexed by the product's name, because that is what the order's detail is matched on. The
    // catalogue is read over two pages.
    std::map<std::string, Json> products;
    for (int page : { 1, 2 })
        for (const auto& product : qianHe({ { "reqType", "10000011" }, { "startIndex", page }, { "pageFlag", "Y" } })
                                       .value("proList", Json::array()))
            products[product.value("proNm", "")] = product;
    auto seeds = finance({ { "reqType", "P500000001" }, { "startIndex", "1" }, { "pageSize", "50" } })
                     .value("orderList", Json::array());
    ASSERT_EQ(seeds.size(), 3u);
    for (const auto& seed : seeds) {
        auto orderNo = seed.value("orderNo", "");
        SCOPED_TRACE(orderNo);
        auto order = qianHe({ { "reqType", "10000008" }, { "proOrderId", orderNo } });
        auto name = order.value("proNm", "");
        // Checked before products[name] is used, as operator[] would otherwise insert an empty
        // entry.
        ASSERT_TRUE(products.contains(name)) << order.dump();
        auto page = qianHe({ { "reqType", "10000003" }, { "productId", products[name].value("productId", "") },
            { "skuId", products[name].value("skuId", "") } });
        // Collects the deposits the product's page asks for the order's period. A set merges equal
        // entries, so a size of one means the page gives a single figure for that period.
        std::set<std::string> asked;
        for (const auto& period : page.value("periodPeriodunit", Json::array()))
            if (period.value("investPeriod", "") == order.value("investPeriod", ""))
                asked.insert(period.value("buyMoney", ""));
        ASSERT_EQ(asked.size(), 1u) << page.dump();
        EXPECT_EQ(order.value("buyMoney", ""), *asked.begin());
    }
}

// A QianHe product sells within its window and while pieces are left; its fill order, order, cashier, trade and the
// wealth agree.
TEST_F(DemoShopFinanceFiguresTest,
    AQianHeProductSellsWithinItsWindowAndWhilePiecesAreLeftItsFillOrderOrderCashierTradeAndTheWealth)
{
    logIn();
    auto catalogue = [&] { return qianHe({ { "reqType", "10000011" }, { "startIndex", 1 }, { "pageFlag", "Y" } }); };
    // The first product that is announced but not yet on sale. It is looked up by its state, so
    // the test does not depend on a fixed product number.
    Json coming;
    for (const auto& product : catalogue().value("proList", Json::array()))
        if (coming.is_null() && product.value("proStat", "") == "010")
            coming = product;
    ASSERT_TRUE(coming.is_object());
    auto productId = coming.value("productId", "");
    auto skuId = coming.value("skuId", "");
    // State and availability as one text, after checking that the list and the product's page give
    // the same state.
    auto stateOf = [&] {
        auto listed = rowOf(catalogue(), "proList", "productId", productId);
        auto detail = qianHe({ { "reqType", "10000003" }, { "productId", productId }, { "skuId", skuId } });
        EXPECT_EQ(listed.value("proStat", ""), detail.value("proStat", ""));
        return listed.value("proStat", "") + " " + listed.value("qianheIsEnough", "");
    };
    // The deposit for three months comes from the service and is used for the orders and the
    // comparisons, so the test holds for any price.
    auto terms = qianHe({ { "reqType", "10000004" }, { "productId", productId }, { "skuId", skuId },
        { "investPeriod", "3" }, { "investPeriodUnit", "M" } });
    auto buyMoney = terms.value("buyMoney", "");
    ASSERT_FALSE(buyMoney.empty()) << terms.dump();
    // Sends the same order each time. It is used for the refusal before the sale, for the first
    // order and for filling the stock.
    auto submit = [&] {
        return qianHe({ { "reqType", "10000006" }, { "userNo", "D100000001" }, { "userSource", "060" },
            { "productId", productId }, { "skuId", skuId }, { "investPeriod", "3" }, { "investPeriodUnit", "M" },
            { "buyMoney", buyMoney }, { "districtId", "110105" }, { "consignee", "张三" },
            { "mobilePhone", "13812345678" }, { "address", "建国路1号" }, { "isInvoice", "020" } });
    };
    EXPECT_EQ(stateOf(), "010 N");
    EXPECT_EQ(submit().value("resDesc", ""), "该商品尚未开始，敬请期待");
    // A day and an hour later the product is on sale, without any change to its record.
    Clock::advance(DemoClock::daySeconds + 3600);
    EXPECT_EQ(stateOf(), "020 Y");

    // Read before the order, to see that placing it changes nothing and paying it adds the
    // deposit.
    auto wealthBefore = wealth();
    auto orderNo = submit().value("proOrderId", "");
    ASSERT_FALSE(orderNo.empty());
    std::string cashier;
    store->changeState([&](DemoState& state) {
        auto order = DemoFinance::membersRunOrder(state, orderNo, "tulo_demo");
        cashier = order ? order->value("payMoney", "") : "none";
    });
    EXPECT_EQ(cashier, buyMoney);
    EXPECT_EQ(rowOf(listOf("P500000001"), "orderList", "orderNo", orderNo).value("orderAmount", ""), buyMoney);
    EXPECT_EQ(wealth(), wealthBefore) << "an unpaid deposit holds nothing";
    store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, "tulo_demo"); });
    // The wealth grows by the full deposit, because the money came from outside the wallet. Paid
    // out of the wallet it would only have moved from one part of the sum to another.
    EXPECT_EQ(wealth(), wealthBefore + Decimal::fromString(buyMoney)) << "paid by card";

    // Its twenty pieces: this one and nineteen waiting for their payment.
    for (int count = 1; count < 20; ++count)
        ASSERT_FALSE(submit().value("proOrderId", "").empty()) << count;
    EXPECT_EQ(stateOf(), "030 N");
    EXPECT_EQ(submit().value("resDesc", ""), "该商品已抢光");
    // The stock must still be exhausted after a restart, so the pieces held by waiting orders are
    // part of the stored state.
    start();
    EXPECT_EQ(stateOf(), "030 N");
    // The waiting ones' pay time runs out: their pieces are on sale again.
    Clock::advance(1801);
    EXPECT_EQ(stateOf(), "020 Y");
}

// A seeded trade adds up as a trade of the run does: its detail's 本息合计 is what was lent (the amount its list and
// holding show) and what its holding earns, which is its rate, with any 加息 added, over its term; only a trade with an
// added rate says its total includes one, and its repayments pay back that total.
TEST_F(DemoShopFinanceFiguresTest, EverySeededFinanceTradeAddsUpByTheRunsRule)
{
    logIn();
    struct Family {
        const char* trades;
        const char* detail;
        const char* holdings;
    };
    // One seeded trade and the figures expected of it. total is listed plus earns, for example
    // 5,000.00 + 86.30 = 5,086.30, and saysAdded tells whether an added rate is part of that.
    struct Expected {
        const char* orderNo;
        const char* listed;
        const char* earns;
        const char* total;
        bool saysAdded;
    };
    // The numbers are the seeds' written ones; the loop below translates them into the numbers the
    // lists show. Both trades with an added rate and trades without one are in the table.
    const std::vector<std::pair<Family, std::vector<Expected>>> families {
        { { "P100000012", "P100000007", "P100000010" },
            { { "PJO201612180002", "5000.00", "86.30", "5086.30", true },
                { "PJO201609150003", "3000.00", "48.08", "3048.08", false } } },
        { { "P300000010", "P300000011", "P300000009" },
            { { "GSO201612180002", "5000.00", "189.86", "5189.86", true },
                { "GSO201612140004", "3000.00", "115.39", "3115.39", true },
                { "GSO201612120005", "800.00", "28.41", "828.41", false } } },
        { { "P200000010", "P200000011", "P200000009" },
            { { "JR201612180002", "5000.00", "117.12", "5117.12", true } } },
    };
    auto page = [](const char* reqType) {
        return Json { { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } };
    };
    for (const auto& [family, rows] : families) {
        auto trades = finance(page(family.trades));
        auto holdings = finance(page(family.holdings));
        for (const auto& row : rows) {
            SCOPED_TRACE(row.orderNo);
            // seededNumber gives the number under which the seed appears, which carries another
            // date than the one written in the table.
            auto orderNo = DemoFinance::seededNumber(row.orderNo);
            auto trade = rowOf(trades, "orderList", "orderNo", orderNo);
            auto holding = rowOf(holdings, "orderList", "orderNo", orderNo);
            auto detail = finance({ { "reqType", family.detail }, { "orderNo", orderNo } });
            // The trade list, the holding and the trade's detail are read separately and have to
            // tell one story: the amount lent, what it earns and the sum of both.
            EXPECT_EQ(trade.value("orderAmount", ""), row.listed);
            EXPECT_EQ(holding.value("orderMoney", ""), row.listed);
            EXPECT_EQ(holding.value("userProfit", ""), row.earns);
            EXPECT_EQ(detail.value("totalAmount", ""), row.total) << detail.dump();
            // The wording is compared in both directions: a trade without an added rate must not
            // claim one either.
            EXPECT_EQ(detail.value("totalAmountDesc", "").find("加息") != std::string::npos, row.saysAdded);
            auto payments = detail.value("payList", Json::array());
            // Some trades list no repayments, and for these there is nothing to add up.
            if (!payments.empty()) {
                auto sum = Decimal::zero();
                for (const auto& payment : payments)
                    sum = sum.add(DemoFinance::moneyOf(payment.value("payAmount", "")));
                EXPECT_EQ(DemoFinance::money(sum), row.total) << "its repayments pay back its total";
            }
        }
    }
}

// A trade still repaying is a holding still held, of the same amount, and no holding is held without one, for every
// family and every member that holds the store's history: the holdings page and 我的财富 add up what the trade list
// says the member holds.
TEST_F(DemoShopFinanceFiguresTest, EveryRepayingTradeIsAHeldHoldingOfItsAmount)
{
    struct Family {
        const char* trades;
        const char* holdings;
    };
    auto page = [](const char* reqType) {
        return Json { { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } };
    };
    // Two members who own the store's history. The seeds of the second are numbered differently,
    // so the comparison is made within each member's own lists.
    for (const char* user : { "tulo_demo", "buyer01" }) {
        logIn(user);
        for (auto family : { Family { "P100000012", "P100000010" }, Family { "P300000010", "P300000009" },
                 Family { "P200000010", "P200000009" } }) {
            SCOPED_TRACE(std::string(user) + " " + family.trades);
            // Amounts by order number, once from the trades still repaying and once from the
            // holdings still held. Comparing the two maps as a whole finds a missing holding, a
            // holding without its trade and a differing amount.
            std::map<std::string, std::string> repaying;
            std::map<std::string, std::string> held;
            for (const auto& trade : finance(page(family.trades)).value("orderList", Json::array()))
                if (trade.value("orderStat", "") == "B002")
                    repaying[trade.value("orderNo", "")] = trade.value("orderAmount", "");
            for (const auto& holding : finance(page(family.holdings)).value("orderList", Json::array()))
                if (holding.value("packageStat", "") == "01")
                    held[holding.value("orderNo", "")] = holding.value("orderMoney", "");
            // Two empty maps would be equal too, so at least one such trade must exist.
            EXPECT_FALSE(repaying.empty());
            EXPECT_EQ(held, repaying);
        }
    }
}

// A repaid trade is an ended holding of its amount, in every family and for every member that holds the store's
// history, and each total counts what its label names: 我的理财资产 what is still held, 累计收益 what the ended ones
// earned, 预期收益 what the held ones are still to earn, 我的财富's 累计收益 the three families' together; the three
// families name a holding's state alike.
TEST_F(DemoShopFinanceFiguresTest, EveryRepaidTradeIsAnEndedHoldingAndEachTotalCountsWhatItNames)
{
    struct Family {
        const char* trades;
        const char* holdings;
    };
    auto page = [](const char* reqType) {
        return Json { { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } };
    };
    // The filter of states that each family's holdings page must offer, with the same codes and
    // the same words.
    const Json states = Json::parse(R"([{"stat":"01","statNm":"持有中"},{"stat":"02","statNm":"已到期"}])");
    for (const char* user : { "tulo_demo", "buyer01" }) {
        logIn(user);
        // Adds up the earnings over the three families, to be compared at the end with the one
        // figure of the finance home.
        auto received = Decimal::zero();
        for (auto family : { Family { "P100000012", "P100000010" }, Family { "P300000010", "P300000009" },
                 Family { "P200000010", "P200000009" } }) {
            SCOPED_TRACE(std::string(user) + " " + family.trades);
            std::map<std::string, std::string> repaid;
            std::map<std::string, std::string> ended;
            for (const auto& trade : finance(page(family.trades)).value("orderList", Json::array()))
                if (trade.value("orderStat", "") == "B003")
                    repaid[trade.value("orderNo", "")] = trade.value("orderAmount", "");
            auto holdings = finance(page(family.holdings));
            // Three sums built from the rows: what is still held, what the ended holdings earned
            // and what the held ones are yet to earn.
            std::map<std::string, Decimal> sums { { "held", Decimal::zero() }, { "earned", Decimal::zero() },
                { "toCome", Decimal::zero() } };
            for (const auto& holding : holdings.value("orderList", Json::array())) {
                auto stat = holding.value("packageStat", "");
                auto profit = DemoFinance::moneyOf(holding.value("userProfit", "0"));
                EXPECT_EQ(holding.value("packageStatNm", ""), stat == "01" ? "持有中" : "已到期") << holding.dump();
                if (stat == "02") {
                    ended[holding.value("orderNo", "")] = holding.value("orderMoney", "");
                    sums["earned"] = sums["earned"].add(profit);
                } else {
                    sums["held"] = sums["held"].add(DemoFinance::moneyOf(holding.value("orderMoney", "")));
                    // A held row may show something other than a figure for its earnings, which
                    // reads as not a number. Adding it would spoil the whole sum, so it is left
                    // out.
                    if (!profit.isNaN())
                        sums["toCome"] = sums["toCome"].add(profit);
                }
            }
            EXPECT_FALSE(repaid.empty());
            // The whole maps are compared: each repaid trade has its ended holding of the same
            // amount, and no ended holding stands without a trade.
            EXPECT_EQ(ended, repaid);
            EXPECT_EQ(holdings.value("statList", Json()), states);
            // The page's totals against the sums of its own rows. The total amount leaves out the
            // ended holdings, whose money has been paid back.
            EXPECT_EQ(holdings.value("totalAmount", ""), DemoFinance::money(sums["held"]));
            EXPECT_EQ(holdings.value("totalProfit", ""), DemoFinance::money(sums["earned"]));
            EXPECT_EQ(holdings.value("totalPrematurityProfit", ""), DemoFinance::money(sums["toCome"]));
            received = received.add(DemoFinance::moneyOf(holdings.value("totalProfit", "")));
        }
        EXPECT_EQ(finance({ { "reqType", "P100000011" } }).value("totalIncome", ""), DemoFinance::money(received))
            << user;
    }
}

// Every seeded trade's dates fit its state on the app's clock: its number is dated the day its list row says it was
// bought, its detail was bought then too and matures its term later, a repaid trade matured before today and a trade
// still repaying matures after it, as its holding does.
TEST_F(DemoShopFinanceFiguresTest, EverySeededFinanceTradesDatesFitItsStateOnTheAppsClock)
{
    logIn();
    struct Family {
        const char* prefix;
        const char* trades;
        const char* detail;
        const char* holdings;
    };
    const Family families[] = { { "PJO", "P100000012", "P100000007", "P100000010" },
        { "GSO", "P300000010", "P300000011", "P300000009" }, { "JR", "P200000010", "P200000011", "P200000009" } };
    auto page = [](const char* reqType) {
        return Json { { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } };
    };
    auto today = DemoClock::day(0);
    // Drops the hyphens and keeps eight characters, so "2026-01-31 09:15:00" becomes "20260131",
    // the way a trade number writes its day.
    auto compact = [](std::string day) {
        day.erase(std::remove(day.begin(), day.end(), '-'), day.end());
        return day.substr(0, 8);
    };
    for (const auto& family : families) {
        SCOPED_TRACE(family.prefix);
        auto trades = finance(page(family.trades)).value("orderList", Json::array());
        auto holdings = finance(page(family.holdings));
        std::set<std::string> states;
        // Sorts after any date of this century as text, so the first row passes the order check.
        std::string lastBought = "9999";
        for (const auto& trade : trades) {
            auto orderNo = trade.value("orderNo", "");
            auto stat = trade.value("orderStat", "");
            auto bought = trade.value("buyTime", "");
            SCOPED_TRACE(orderNo + " " + stat + " " + bought);
            states.insert(stat);
            // Dates written year first compare correctly as text, which this and the comparisons
            // with today further down rely on.
            EXPECT_LE(bought, lastBought) << "newest first";
            lastBought = bought;
            // The date follows the prefix, which has three letters for bills and fixed income and
            // two for P2P.
            EXPECT_EQ(orderNo.substr(std::strlen(family.prefix), 8), compact(bought));
            // Trades that wait for payment or came to nothing have no maturity to check.
            if (stat != "B002" && stat != "B003")
                continue;
            auto detail = finance({ { "reqType", family.detail }, { "orderNo", orderNo } });
            auto stop = detail.value("packageStopDt", "");
            EXPECT_EQ(detail.value("payBeginTm", ""), bought) << detail.dump();
            // The maturity day must be the day of purchase plus the term in days that the same
            // detail states.
            EXPECT_EQ(
                stop, DemoClock::later(bought.substr(0, 10), 0, std::atoi(detail.value("packagePeriod", "0").c_str())));
            // A repaid trade has to have matured before today and a repaying one has to mature
            // after it; a maturity today would fit neither state.
            if (stat == "B003")
                EXPECT_LT(stop, today);
            else
                EXPECT_GT(stop, today);
            auto holding = rowOf(holdings, "orderList", "orderNo", orderNo);
            // The dates and states are compared when a holding with this number is listed; that
            // each trade has its holding is the subject of the two tests before this one.
            if (holding.is_object() && !holding.empty()) {
                EXPECT_EQ(holding.value("packageStopTm", ""), stop);
                EXPECT_EQ(holding.value("packageStat", ""), stat == "B003" ? "02" : "01");
            }
            // A repayment counts as made exactly when its day lies before today. The two sides are
            // compared as booleans, so an early "已还款" fails as well as a late one.
            for (const auto& payment : detail.value("payList", Json::array()))
                EXPECT_EQ(payment.value("stopDt", "") < today, payment.value("payStat", "") == "已还款")
                    << payment.dump();
        }
        EXPECT_TRUE(states.count("B003")) << "a repaid trade is among the seeds";
    }
}

// Every carrier's segment quotes each denomination, and the order, the cashier and the order's detail ask just that:
// the quote's price less its activity, in fen on the top-up service and in yuan at the cashier (the 200元 item's price
// rises after its first quote, and its order asks the new quote's).
TEST_F(DemoShopFinanceFiguresTest, EveryDenominationOfEveryCarrierIsAskedAsItWasQuoted)
{
    logIn();
    auto get = [&](const std::string& pathAndQuery) {
        HTTPTransfer transfer { .URL = "https://topup.tulo.example" + pathAndQuery };
        transfer.headers.set("Cookie", "SCN=" + session);
        auto reply = Json::parse(HTTPTransferEngine::shared().performSynchronously(transfer).body, nullptr, false);
        return reply.is_object() ? reply : Json::object();
    };
    // Whole yuan, a point and always two digits: 19450 fen become "194.50" and 5 fen "0.05".
    auto yuan = [](long long fen) {
        char text[32];
        std::snprintf(text, sizeof text, "%lld.%02lld", fen / 100, fen % 100);
        return std::string(text);
    };
    // The price range each denomination lists before a number is known ("29.94-30.00"), in fen.
    std::map<long long, std::pair<long long, long long>> ranges;
    // Both kinds of top-up are read into one map, so the loop below can look up a denomination
    // without knowing its kind.
    for (auto rt : { "501", "601" })
        for (const auto& item : get(std::string("/recharge/v3/app/presale?rt=") + rt)
                                    .value(Json::json_pointer("/body/grps"), Json::array())) {
            auto range = item.value("pri", "");
            auto dash = range.find('-');
            ASSERT_NE(dash, std::string::npos) << range;
            // llround and not a cast: a price such as 29.94 times 100 may fall just under the
            // whole number in binary, and cutting it off would lose a fen.
            auto fen = [](const std::string& yuan) { return std::llround(std::atof(yuan.c_str()) * 100); };
            ranges[item.value("cid", 0LL)] = { fen(range.substr(0, dash)), fen(range.substr(dash + 1)) };
        }
    for (auto [number, rt] :
        std::vector<std::pair<std::string, std::string>> { { "13900001111", "501" }, { "13800001111", "501" },
            { "18600001111", "501" }, { "18900001111", "501" }, { "13000001111", "501" }, { "13300001111", "501" },
            { "13700002471", "501" }, { "15900001111", "501" }, { "13800001111", "601" }, { "18600001111", "601" } }) {
        // The answer names the segment the number belongs to, "bid", and the denominations it can
        // be sold. The quotes and the orders must carry this bid.
        auto saleable = get("/recharge/v3/app/saleable?rt=" + rt + "&pn=" + number);
        ASSERT_EQ(saleable.value("isSuccess", ""), "Y") << number;
        auto bid = saleable.value(Json::json_pointer("/body/bid"), 0LL);
        for (const auto& item : saleable.value(Json::json_pointer("/body/grps"), Json::array())) {
            auto cid = item.value("cid", 0LL);
            SCOPED_TRACE(number + " " + rt + " " + item.value("cnname", ""));
            // Checked before ranges[cid] is read further down, because operator[] would add an
            // empty range and the comparison would be with zero.
            ASSERT_TRUE(ranges.contains(cid));
            auto quote = get("/recharge/v3/app/tlprice?pn=" + number + "&bid=" + std::to_string(bid)
                + "&cid=" + std::to_string(cid));
            // What the customer pays, in fen. An absent price reads as -1 and is caught by the
            // check that it is positive.
            auto due = quote.value(Json::json_pointer("/body/osp"), -1LL);
            ASSERT_GT(due, 0) << quote.dump();
            // The amount due is the price less the activity's part, and the reply has to be
            // consistent in itself.
            EXPECT_EQ(due,
                quote.value(Json::json_pointer("/body/sp"), 0LL) - quote.value(Json::json_pointer("/body/aamt"), 0LL));
            Json order { { "cid", cid }, { "pn", std::atoll(number.c_str()) }, { "pamt", due }, { "bid", bid } };
            auto created = topUp("/recharge/v3/app/crtorder", order);
            // The one price that rises after its first quote: the order names the new price, which a new quote
            // gives, and the order at that price is taken.
            if (created.value("rpco", 0LL) == 412) {
                due = std::atoll(created.value("failReason", "").c_str());
                auto again = get("/recharge/v3/app/tlprice?pn=" + number + "&bid=" + std::to_string(bid)
                    + "&cid=" + std::to_string(cid));
                EXPECT_EQ(again.value(Json::json_pointer("/body/osp"), -1LL), due);
                order["pamt"] = due;
                created = topUp("/recharge/v3/app/crtorder", order);
            }
            auto oid = created.value(Json::json_pointer("/body/oid"), Json("")).get<std::string>();
            ASSERT_FALSE(oid.empty()) << created.dump();
            // The order confirms the amount that was due, after a change of price the new one.
            EXPECT_EQ(created.value(Json::json_pointer("/body/pp"), -1LL), due);
            EXPECT_GE(due, ranges[cid].first) << "within the range the denomination lists";
            EXPECT_LE(due, ranges[cid].second) << "within the range the denomination lists";
            auto desk = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", oid }, { "orderSource", "8" } });
            // The amount is searched for in the text of the reply, since its place within the
            // cashier's answer does not matter here. The cashier writes yuan while the top-up
            // service counts in fen, so the figure is converted first.
            EXPECT_EQ(desk.dump().find("\"payAmount\":\"" + yuan(due) + "\"") != std::string::npos, true)
                << desk.dump();
            // The order's detail states the amount twice, for the order and for its one item, and
            // both must be what was charged.
            auto detail = get("/recharge/v3/app/orderdetail?oid=" + oid);
            EXPECT_EQ(detail.value(Json::json_pointer("/body/oinfo/tpamt"), -1LL), due) << detail.dump();
            EXPECT_EQ(detail.value(Json::json_pointer("/body/gitem/0/gpamt"), -1LL), due);
        }
    }
}

// The members that hold the store's history own the finance seeds, their wallet among them, and no other.
TEST_F(DemoShopFinanceFiguresTest, TheMembersThatHoldTheStoresHistoryOwnTheFinanceSeedsTheirWalletAmongThemAndNoOther)
{
    logIn();
    struct Member {
        const char* user;
        bool ownsSeeds;
    };
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002490"] = Json::object(); });
    // Two members who own the history, one without it and one account just registered. The wallet,
    // the bill holdings and the P2P holdings must all follow the same rule.
    for (auto member : { Member { "tulo_demo", true }, Member { "buyer01", true }, Member { "tulo_fresh", false },
             Member { "13700002490", false } }) {
        SCOPED_TRACE(member.user);
        store->changeState([&](DemoState& state) {
            EXPECT_EQ(!DemoMember::startsEmpty(state, member.user), member.ownsSeeds);
            // An owner's wallet starts at 12345.67; for the others there is no wallet at all,
            // which is not the same as an empty one.
            EXPECT_EQ(DemoFinance::walletBalance(state, member.user).value_or("none"),
                member.ownsSeeds ? "12345.67" : "none");
            EXPECT_EQ(DemoFinance::billTable().holdings(state, member.user).empty(), !member.ownsSeeds);
            EXPECT_EQ(DemoFinance::p2pHoldings(state, member.user).empty(), !member.ownsSeeds);
        });
    }
}

// The buy check says sold out exactly where the list does, and its refusal changes nothing.
TEST_F(DemoShopFinanceFiguresTest, TheBuyCheckSaysSoldOutExactlyWhereTheListDoesAndItsRefusalChangesNothing)
{
    logIn();
    struct Row {
        const char* packageNo;
        const char* packageType;
        bool isBoughtOut; // The members' orders took all that was left before the check.
        bool isSoldOut;
    };
    // Four cases: on sale in two families, sold out from the start, and sold out because the test
    // sets the amount left to nothing.
    for (auto row : { Row { "P2P20260001", "020", false, false }, Row { "PJ20260002", "010", false, false },
             Row { "PJ20260008", "010", false, true }, Row { "PJ20260013", "010", true, true } }) {
        SCOPED_TRACE(row.packageNo);
        // Sets what is left of the product as if orders had taken it. The list and the check must
        // both read this figure.
        if (row.isBoughtOut)
            store->changeState([&](DemoState& state) { state.section("financeBill")["left"][row.packageNo] = "0.00"; });
        // State and amount left as the list shows them. Twenty-three rows are asked for so that
        // the thirteenth product is on the page.
        auto listed = [&] {
            auto shown = rowOf(finance({ { "reqType", "P800000002" }, { "packageType", row.packageType },
                                   { "vipType", "010" }, { "startIndex", "1" }, { "pageSize", "23" } }),
                "packageList", "packageNo", row.packageNo);
            return shown.value("packageStat", "none") + " " + shown.value("leftAmount", "none");
        };
        auto before = listed();
        EXPECT_EQ(before.substr(0, 2), row.isSoldOut ? "06" : "05") << before;
        auto check = finance(
            { { "reqType", "P800000003" }, { "packageNo", row.packageNo }, { "packageType", row.packageType } });
        EXPECT_EQ(check.value("resDesc", ""), row.isSoldOut ? "该产品已售罄" : "") << check.dump();
        if (row.isSoldOut) {
            // The refusal has to state the same amount left as the list; before holds both the
            // state and this amount.
            EXPECT_EQ("06 " + check.value("leftAmount", ""), before);
        }
        // Asked again after the check, because a check that reserved or corrected something would
        // show here.
        EXPECT_EQ(listed(), before) << "the check leaves the product as the list showed it";
    }
}

// A coupon an order used is recorded on it: a rate coupon's holding earns the added rate, and neither coupon serves
// another purchase.
TEST_F(DemoShopFinanceFiguresTest,
    ACouponAnOrderUsedIsRecordedOnItARateCouponsHoldingEarnsTheAddedRateAndNeitherCouponServes)
{
    logIn();
    // One coupon of each kind. FX0001 adds to the rate, so the payment stays 1000.00; FX0002 takes
    // 20 off, so 2000 costs 1980.00.
    struct Row {
        const char* couponId;
        const char* place;
        const char* packageNo;
        const char* amount;
        const char* pay;
        const char* couponLine; // What the order's detail says the coupon gave.
    };
    for (auto row : { Row { "FX0001", "P200000007", "P2P20260002", "1000", "1000.00", "加息1.0%" },
             Row { "FX0002", "P100000005", "PJ20260005", "2000", "1980.00", "立减20元" } }) {
        SCOPED_TRACE(row.couponId);
        // Used twice with the same body. The second attempt comes before the first order is paid
        // and must be refused already, so a coupon is bound when the order is placed.
        auto place = [&] {
            return finance({ { "reqType", row.place }, { "packageNo", row.packageNo }, { "userNo", "D100000001" },
                { "orderAmount", row.amount }, { "couponArray", Json::array({ row.couponId }) },
                { "loginIn", "tulo_demo" }, { "loginId", "tulo_demo" } });
        };
        auto placed = place();
        auto orderNo = placed.value("orderNo", "");
        ASSERT_FALSE(orderNo.empty()) << placed.dump();
        EXPECT_EQ(placed.value("orderAmount", ""), row.pay);
        EXPECT_EQ(place().value("resDesc", ""), "该理财券不满足使用条件") << "the coupon is spent";
        store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, "tulo_demo"); });
        // The list shows the coupon in state "050" and does not drop it.
        auto coupon = rowOf(
            finance({ { "reqType", "P600000003" }, { "useFlag", "1" } }), "couponList", "couponId", row.couponId);
        EXPECT_EQ(coupon.value("useState", ""), "050") << coupon.dump();
        // Selects the request codes of the family and the field of "couponInfo" that describes
        // this kind of coupon.
        bool isP2P = std::string(row.place) == "P200000007";
        auto detail = finance({ { "reqType", isP2P ? "P200000011" : "P100000007" }, { "orderNo", orderNo } });
        auto info = detail.value("couponInfo", Json::object());
        EXPECT_EQ(info.value(isP2P ? "delayAddrateAmount" : "timelyAmount", ""), row.couponLine) << detail.dump();
        auto holding = rowOf(finance({ { "reqType", isP2P ? "P200000009" : "P100000010" }, { "startIndex", "1" },
                                 { "pageSize", "50" } }),
            "orderList", "orderNo", orderNo);
        // What the holding earns is the detail's 本息合计 less what was lent.
        auto earned = DemoFinance::moneyOf(holding.value("userProfit", ""));
        // The total less the earnings must be the amount lent, also for the coupon that cut the
        // payment: 2000.00 and not the 1980.00 paid.
        EXPECT_EQ(DemoFinance::money(DemoFinance::moneyOf(detail.value("totalAmount", "")) - earned),
            DemoFinance::money(Decimal::fromString(row.amount)))
            << holding.dump();
        auto rate = std::string(holding.value("packageRate", ""));
        // What the amount would earn at the product's own rate, without a coupon. The rate coupon
        // must lift the earnings above this, and the other coupon must not.
        auto plain
            = DemoFinance::expectedProfit(Decimal::fromString(row.amount), rate, detail.value("packagePeriod", ""));
        EXPECT_EQ(earned > plain, isP2P) << "only the rate coupon adds to the earnings";
        EXPECT_EQ(detail.value("totalAmountDesc", "") == "(含加息)", isP2P);
    }
}

// A seeded trade waiting for its payment was placed when its pay time began, as its countdown says.
TEST_F(DemoShopFinanceFiguresTest, ASeededTradeWaitingForItsPaymentWasPlacedWhenItsPayTimeBeganAsItsCountdownSays)
{
    logIn();
    // The seconds a family gives for the payment: 30 minutes for bills and P2P, 15 for fixed
    // income.
    struct Row {
        const char* reqType;
        double paySeconds;
    };
    for (auto row : { Row { "P100000012", 30 * 60 }, Row { "P300000010", 15 * 60 }, Row { "P200000010", 30 * 60 } }) {
        SCOPED_TRACE(row.reqType);
        auto trades = finance({ { "reqType", row.reqType }, { "startIndex", "1" }, { "pageSize", "50" } });
        // The first trade in the waiting state "B001".
        auto waiting = rowOf(trades, "orderList", "orderStat", "B001");
        ASSERT_TRUE(waiting.is_object()) << trades.dump();
        auto left = std::atof(waiting.value("leftTime", "").c_str());
        ASSERT_GT(left, 0);
        // The moment the countdown began is now plus what is left, less the whole time to pay.
        // With 1,700 seconds left of 1,800 the trade was placed 100 seconds ago.
        EXPECT_EQ(waiting.value("buyTime", ""),
            DemoClock::textAt(DemoClock::now() + left - row.paySeconds, "%Y-%m-%d %H:%M:%S"));
    }
}

// The wallet's yield is one figure on the finance home's card, its ticker and the wallet's own page.
TEST_F(DemoShopFinanceFiguresTest, TheWalletsYieldIsOneFigureOnTheFinanceHomesCardItsTickerAndTheWalletsOwnPage)
{
    logIn();
    auto card = finance({ { "reqType", "P100000001" } }).value("wqdInfo", Json::object());
    ASSERT_FALSE(card.value("revenueRate", "").empty()) << card.dump();
    // The ticker writes the yield as a phrase, so the figure of the card is looked for within its
    // wording.
    auto page = DemoFinance::contentPage("channelaUvNI6fYjIH").value_or(Json());
    EXPECT_NE(page.dump().find("万份收益" + card.value("wanRate", "none") + "元"), std::string::npos);
    // The second member has no wallet. The rate is the product's and not the member's, so both
    // pages must state it alike.
    for (const char* user : { "tulo_demo", "tulo_fresh" }) {
        logIn(user);
        EXPECT_EQ(wallet("myRichAccount.jsp").value("dayOfSevenRate", ""), card.value("revenueRate", "")) << user;
    }
}

// A product's detail names it and rates it as its list row does, the newcomers' rows too.
TEST_F(DemoShopFinanceFiguresTest, AProductsDetailNamesItAndRatesItAsItsListRowDoesTheNewcomersRowsToo)
{
    logIn();
    struct Row {
        const char* packageType;
        const char* vipType;
        const char* detail;
    };
    // Each family with its ordinary list and with its newcomers' list, which share the family's
    // detail call.
    for (auto row : { Row { "020", "010", "P200000002" }, Row { "020", "020", "P200000002" },
             Row { "010", "010", "P100000003" }, Row { "010", "020", "P100000003" }, Row { "040", "010", "P300000003" },
             Row { "040", "020", "P300000003" } }) {
        SCOPED_TRACE(std::string(row.packageType) + "/" + row.vipType);
        auto list = finance({ { "reqType", "P800000002" }, { "packageType", row.packageType },
            { "vipType", row.vipType }, { "startIndex", "1" }, { "pageSize", "10" } });
        auto rows = list.value("packageList", Json::array());
        ASSERT_FALSE(rows.empty()) << list.dump();
        for (const auto& listed : rows) {
            auto detail = finance({ { "reqType", row.detail }, { "packageNo", listed.value("packageNo", "") } });
            // The defaults differ, so a name or a rate absent from both replies fails and does not
            // pass as equal.
            EXPECT_EQ(detail.value("packageNm", ""), listed.value("packageNm", "none")) << detail.dump();
            EXPECT_EQ(detail.value("packageRate", ""), listed.value("packageRate", "none"));
        }
    }
}

// Each member that holds the seeds holds seeded trades of its own numbers in every family, the pending ones too, each
// number dated by the day its trade was placed on the app's clock.
TEST_F(DemoShopFinanceFiguresTest,
    EachMemberThatHoldsTheSeedsHoldsSeededTradesOfItsOwnNumbersInEveryFamilyThePendingOnesTooEach)
{
    logIn();
    // A family's number prefix, its trade list and how many of its seeds wait for payment.
    struct Family {
        const char* prefix;
        const char* list;
        long long pending;
    };
    // Remembers which member showed a number, across all members and families of the test.
    std::map<std::string, std::string> holders;
    for (const char* user : { "buyer01", "tulo_demo", "tulo_frozen" }) {
        SCOPED_TRACE(user);
        logIn(user);
        for (auto family : { Family { "PJO", "P100000012", 1 }, Family { "GSO", "P300000010", 1 },
                 Family { "JR", "P200000010", 2 }, Family { "QH", "P500000001", 1 } }) {
            SCOPED_TRACE(family.prefix);
            auto trades = finance({ { "reqType", family.list }, { "startIndex", "1" }, { "pageSize", "50" } })
                              .value("orderList", Json::array());
            long long pending = 0;
            for (const auto& trade : trades) {
                auto orderNo = trade.value("orderNo", "");
                auto day = trade.value("buyTime", "");
                // Without the hyphens the first eight characters are the day as the number writes
                // it.
                day.erase(std::remove(day.begin(), day.end(), '-'), day.end());
                EXPECT_EQ(orderNo.substr(0, std::string(family.prefix).size() + 8), family.prefix + day.substr(0, 8))
                    << trade.dump();
                // emplace does not replace an existing entry and reports false for it. A number
                // seen before therefore fails here, whether it belongs to another member or
                // appears twice in one list.
                EXPECT_TRUE(holders.emplace(orderNo, user).second)
                    << orderNo << " is also " << holders[orderNo] << "'s";
                pending += trade.value("orderStat", "") == "B001" ? 1 : 0;
            }
            EXPECT_FALSE(trades.empty());
            // The exact number of waiting trades, so that a member is given neither fewer pending
            // seeds nor a second set.
            EXPECT_EQ(pending, family.pending) << trades.dump();
            // QianHe orders are also opened in QianHe's own service. Its detail has to know each
            // number the finance list shows the member.
            if (family.prefix == std::string("QH")) {
                for (const auto& trade : trades)
                    EXPECT_EQ(qianHe({ { "reqType", "10000008" }, { "proOrderId", trade.value("orderNo", "") } })
                                  .value("serviceTel", ""),
                        "400-820-0000");
            }
        }
    }
}

// An earlier state's seeded bill awaiting payment, adopted once for the whole store, stays the demo member's under its
// number, and another member adopts its own.
TEST_F(DemoShopFinanceFiguresTest,
    AnEarlierStatesSeededBillAwaitingPaymentAdoptedOnceForTheWholeStoreStaysTheDemoMembersUnder)
{
    logIn();
    // Writes the earlier form of the state: the time at which the trades were first asked for and
    // one pending bill marked as a seed. The order names no member, which is what makes it the
    // whole store's and leaves its owner to be settled after the restart.
    store->changeState([](DemoState& state) {
        auto& run = state.section("financeBill");
        run["tradesAsked"] = DemoClock::now();
        run["orders"]["PJO201612190001"] = { { "orderMoney", "2000.00" }, { "payMoney", "2000.00" },
            { "orderType", "26" }, { "packageNo", "PJ20260008" }, { "packageNm", "票据理财8期" },
            { "buyTime", DemoClock::text("%Y-%m-%d %H:%M:%S", -60) }, { "deadline", DemoClock::now() + 600 },
            { "payLimitNote", "请在30分钟内完成支付" }, { "seed", true } };
    });
    // The adoption happens when the store takes over such a state. The deadline lies ten minutes
    // ahead, so the bill is still payable when the lists are read.
    restartFromEarlierRun();
    // Logs in as the member and collects the numbers of its bills that wait for payment.
    auto pendingOf = [&](const char* user) {
        logIn(user);
        std::vector<std::string> pending;
        for (const auto& trade : finance({ { "reqType", "P100000012" }, { "startIndex", "1" }, { "pageSize", "50" } })
                                     .value("orderList", Json::array()))
            if (trade.value("orderStat", "") == "B001")
                pending.push_back(trade.value("orderNo", ""));
        return pending;
    };
    // The demo member is to keep the number the state gave the bill, and must not get a second
    // pending bill beside it.
    EXPECT_EQ(pendingOf("tulo_demo"), std::vector<std::string> { "PJO201612190001" });
    auto others = pendingOf("buyer01");
    // buyer01 has a pending bill too, under another number. The size is asserted because the first
    // entry is read next.
    ASSERT_EQ(others.size(), 1u);
    EXPECT_NE(others[0], "PJO201612190001");
}

// Each member that holds the seeded prepaid cards holds cards of its own numbers, its electronic ones too.
TEST_F(
    DemoShopFinanceFiguresTest, EachMemberThatHoldsTheSeededPrepaidCardsHoldsCardsOfItsOwnNumbersItsElectronicOnesToo)
{
    logIn();
    // Holds the numbers of both kinds of card, so a number may not occur twice among physical and
    // electronic cards either.
    std::map<std::string, std::string> holders;
    for (const char* user : { "buyer01", "tulo_demo", "tulo_frozen" }) {
        SCOPED_TRACE(user);
        logIn(user);
        auto cards = call("/order/checkoutV2/queryPrepaidCardList.jsp").value("prepaidCards", Json::array());
        EXPECT_EQ(cards.size(), 2u) << cards.dump();
        // The members ask for the electronic cards under one and the same order number, and still
        // each must see card codes of its own.
        auto ecards = call("/profile/memberNewRequire/getEcardList.jsp",
            { { "orderId", "5100000112" }, { "validateCode", "246810" },
                { "currentPage",
                    1 } }).value("ecardBasicInfoList", Json::array());
        EXPECT_EQ(ecards.size(), 10u) << "the first page of the order's twelve";
        // The insertion fails for a number that is already held, be it by another member or by the
        // same one.
        for (const auto& card : cards)
            EXPECT_TRUE(holders.emplace(card.value("ticketNo", ""), user).second) << card.dump();
        for (const auto& card : ecards)
            EXPECT_TRUE(holders.emplace(card.value("cardCode", ""), user).second) << card.dump();
    }
    EXPECT_EQ(holders["8800000000000101"], "tulo_demo") << "the demo member's numbers stay as they were";
}

// Takes each trade that a member's lists show as waiting through the whole payment: the check
// before the cashier, the request sent to it, the payment, the notice, the list and the detail.
// One amount, the list's, has to appear at each of these stations, and no trade may share its
// number with another.
TEST_F(DemoShopFinanceFiguresTest, EveryPendingTradeOfEveryFamilyOpensItsCashierAtItsOwnAmountAndPays)
{
    // The codes a family needs on its way to the cashier: its list, its detail, the order type the
    // check expects and the query type of the payment notice.
    struct Family {
        const char* name;
        const char* list;
        const char* detail; // "" where the family's detail is not a finance call.
        const char* orderType;
        const char* queryType; // The pay result's summary of the family.
    };
    const std::vector<Family> families { { "bills", "P100000012", "P100000007", "26", "001" },
        { "fixed income", "P300000010", "P300000011", "37", "004" }, { "P2P", "P200000010", "P200000011", "31", "002" },
        { "千禾", "P500000001", "", "38", "005" } };
    start();
    // The numbers met so far, over both members, so that the last checks can look for duplicates
    // and for the order placed here.
    std::set<std::string> seen;
    for (const char* user : { "tulo_demo", "buyer01" }) {
        logIn(user);
        // A trade the run made and left unpaid waits at the cashier beside the seeds.
        auto placed = finance({ { "reqType", "P200000007" }, { "packageNo", "P2P20260002" }, { "orderAmount", "300" } })
                          .value("orderNo", "");
        ASSERT_FALSE(placed.empty());
        for (const auto& family : families) {
            SCOPED_TRACE(std::string(user) + " " + family.name);
            // Asks for the list again at each call: once to find the waiting trades, then after
            // each payment to see the new state.
            auto listed = [&] {
                return finance({ { "reqType", family.list }, { "startIndex", "1" }, { "pageSize", "50" } })
                    .value("orderList", Json::array());
            };
            // Copied out before the first payment, because paying changes the list that is being
            // read.
            std::vector<Json> pending;
            for (const auto& trade : listed())
                if (trade.value("orderStat", "") == "B001")
                    pending.push_back(trade);
            ASSERT_FALSE(pending.empty());
            for (const auto& trade : pending) {
                auto orderNo = trade.value("orderNo", "");
                auto amount = trade.value("orderAmount", "");
                SCOPED_TRACE(orderNo + " " + amount);
                // The check precedes the cashier and returns its sealed request. "reqInfo" is
                // meant for the pay component, and the next step opens it with the key derived
                // from the session.
                auto check = finance(
                    { { "reqType", "P200000015" }, { "orderNo", orderNo }, { "orderType", family.orderType } });
                ASSERT_EQ(check.value("resDesc", ""), "") << check.dump();
                EXPECT_EQ(check.value("oderStat", ""), "B001");
                // The cashier's request carries the trade's own amount.
                auto opened = TLBCommonCrypto::aesDecrypt(check.value("reqInfo", ""),
                    DemoFinance::cashierKey(session, "TLFYBPPublicUnit.aesKeyPositions"),
                    TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
                                  .value_or("");
                // Both amounts in the request are the listed one, and the closing "&" keeps a
                // longer figure from matching. These trades use neither a coupon nor a cut, so the
                // order and the payment are equal.
                EXPECT_NE(opened.find("&orderMoney=" + amount + "&payMoney=" + amount + "&"), std::string::npos)
                    << opened;
                // Asks anew each time, since the notice is read before the payment and after it.
                auto summaryNote = [&] {
                    return finance(
                        { { "reqType", "P200000008" }, { "orderNo", orderNo }, { "queryType", family.queryType } })
                        .value("note", "");
                };
                EXPECT_EQ(summaryNote().find("成功支付"), std::string::npos) << "not paid yet";
                // Paid without naming a channel; the notices below then speak of the wallet as the
                // place the money returns to.
                store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, user); });
                // The pay result's notice names what the cashier took.
                EXPECT_EQ(summaryNote().rfind("您已成功支付" + amount + "元。", 0), 0u) << summaryNote();
                // rowOf expects a reply with a named list, so the plain array is wrapped in an
                // object again.
                auto paid = rowOf(Json { { "orderList", listed() } }, "orderList", "orderNo", orderNo);
                EXPECT_NE(paid.value("orderStat", "B001"), "B001") << paid.dump();
                EXPECT_EQ(paid.value("orderAmount", ""), amount);
                // QianHe has an empty detail code and ends here; for the other families the detail
                // must show the trade as repaying, at the same amount.
                if (*family.detail) {
                    auto detail = finance({ { "reqType", family.detail }, { "orderNo", orderNo } });
                    EXPECT_EQ(detail.value("orderStat", ""), "B002") << detail.dump();
                    EXPECT_EQ(detail.value("orderAmount", ""), amount);
                    // The result tells the end the detail's repayment note tells.
                    auto repayment = detail.value("refundDescList", Json::array()).dump();
                    ASSERT_NE(repayment.find("稳钱袋"), std::string::npos) << repayment;
                    EXPECT_NE(summaryNote().find("转入您的稳钱袋"), std::string::npos) << summaryNote();
                }
                // insert reports false for a number met before, so a number shared between
                // families or members fails.
                EXPECT_TRUE(seen.insert(orderNo).second) << "one number, one trade";
            }
        }
        // Makes sure that the trade placed at the start was really among those listed and paid,
        // and not just the seeds.
        EXPECT_EQ(seen.count(placed), 1u) << placed;
    }
    // The cashier's own seeded orders share no number with a trade.
    for (const char* written : { "JR201612180001", "JR201612180090" })
        EXPECT_EQ(seen.count(DemoFinance::seededNumber(written)), 0u) << written;
}

// The countdown of a seed that waits for payment runs from the moment the trades were first asked
// for, also when the state holds that moment and no orders. The check before the cashier must then
// accept the trade and show the same remaining time as the list.
TEST_F(DemoShopFinanceFiguresTest, AnEarlierStatesAskedPendingP2PSeedsPayOnTheirOwnCountdown)
{
    // A state file written before the pending seeds were orders: asked for a while ago, no order behind them.
    store->changeState([](DemoState& state) { state.section("financeP2P")["tradesAsked"] = DemoClock::now() - 10; });
    restartFromEarlierRun();
    logIn();
    auto trades = finance({ { "reqType", "P200000010" }, { "startIndex", "1" }, { "pageSize", "50" } });
    // The row is found by its countdown. Ten seconds have gone by since the trades were asked for;
    // a countdown that began afresh at the restart would not show 55, and the test would stop at
    // the next line.
    auto waiting = rowOf(trades, "orderList", "leftTime", "55");
    ASSERT_TRUE(waiting.is_object()) << trades.dump();
    auto check
        = finance({ { "reqType", "P200000015" }, { "orderNo", waiting.value("orderNo", "") }, { "orderType", "31" } });
    EXPECT_EQ(check.value("resDesc", ""), "") << check.dump();
    EXPECT_EQ(check.value("leftTime", ""), "55");
}

// The P2P package that promises "新用户首投立减10元" cuts a new member's first lending by ¥10 on the fill order's
// amount to pay, the order, the cashier and the paid order's list row and notice; once only, and never for a member
// with the store's history or a package that promises nothing.
TEST_F(DemoShopFinanceFiguresTest, ANewMembersFirstLendingIsCutAsItsPackagePromisesFromFillOrderToPaidOrder)
{
    // One account per scenario: the first will lend in the promised package, the second in a
    // package without the promise.
    store->changeState([](DemoState& state) {
        for (const char* account : { "13700002471", "13700002474" })
            state.section("registration")["accounts"][account] = Json::object();
    });
    start();
    struct Row {
        const char* name;
        const char* user;
        const char* packageNo;
        const char* amount;
        const char* pay;
    };
    // The order of the rows matters. The last row lends again as the member of the row before it,
    // whose first lending has been paid by then, so the cut must be gone.
    const Row rows[] = {
        { "the demo member lent before", "tulo_demo", "P2P20260002", "1000", "1000.00" },
        { "a package without the promise", "13700002474", "P2P20260001", "1000", "1000.00" },
        { "a new member's first lending", "13700002471", "P2P20260002", "1000", "990.00" },
        { "its second lending", "13700002471", "P2P20260002", "500", "500.00" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        logIn(row.user);
        // What the fill order would ask, before an order exists. The order, the cashier and the
        // list must later repeat this amount.
        auto offer = finance({ { "reqType", "P600000002" }, { "packageNo", row.packageNo }, { "packageType", "020" },
            { "buyAmount", row.amount }, { "isReqList", "0" } });
        EXPECT_EQ(offer.value("payAmount", ""), row.pay) << offer.dump();
        auto placed
            = finance({ { "reqType", "P200000007" }, { "packageNo", row.packageNo }, { "orderAmount", row.amount } });
        auto orderNo = placed.value("orderNo", "");
        ASSERT_FALSE(orderNo.empty()) << placed.dump();
        EXPECT_EQ(placed.value("orderAmount", ""), row.pay);
        auto check = finance({ { "reqType", "P200000015" }, { "orderNo", orderNo }, { "orderType", "31" } });
        // Opens the request meant for the cashier, whose key depends on the session and so on the
        // member logged in for this row.
        auto cashier = TLBCommonCrypto::aesDecrypt(check.value("reqInfo", ""),
            DemoFinance::cashierKey(session, "TLFYBPPublicUnit.aesKeyPositions"), TLBCommonCrypto::KeySize::AES256,
            TLBCommonCrypto::CipherEncoding::Base64)
                           .value_or("");
        EXPECT_NE(cashier.find(std::string("&payMoney=") + row.pay + "&"), std::string::npos) << cashier;
        // Pays within the loop, both to check the notice and to give the next row a member that
        // has already lent.
        store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, row.user); });
        auto trades = finance({ { "reqType", "P200000010" }, { "startIndex", "1" }, { "pageSize", "50" } });
        // The list shows what was paid, 990.00 for the first lending, and not the 1,000 lent.
        EXPECT_EQ(rowOf(trades, "orderList", "orderNo", orderNo).value("orderAmount", ""), row.pay);
        auto summary = finance({ { "reqType", "P200000008" }, { "orderNo", orderNo }, { "queryType", "002" } });
        EXPECT_EQ(summary.value("note", "").rfind(std::string("您已成功支付") + row.pay + "元。", 0), 0u)
            << summary.dump();
    }
}

// A first lending that lapsed unpaid lent nothing: the next one is still the first.
TEST_F(DemoShopFinanceFiguresTest, ALapsedFirstLendingLeavesTheNewMembersCutForTheNext)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002472"] = Json::object(); });
    start();
    logIn("13700002472");
    auto first = finance({ { "reqType", "P200000007" }, { "packageNo", "P2P20260002" }, { "orderAmount", "1000" } });
    EXPECT_EQ(first.value("orderAmount", ""), "990.00") << first.dump();
    // The amount the fill order would ask now. It is read twice, while the first order waits and
    // after it has lapsed.
    auto offer = [&] {
        return finance({ { "reqType", "P600000002" }, { "packageNo", "P2P20260002" }, { "packageType", "020" },
                           { "buyAmount", "1000" }, { "isReqList", "0" } })
            .value("payAmount", "");
    };
    EXPECT_EQ(offer(), "1000.00") << "waiting for its payment, the first lending holds the cut";
    // One minute past the half hour an order may wait.
    Clock::advance(31 * 60);
    EXPECT_EQ(offer(), "990.00");
}

// What a product's detail promises its order keeps, by one rule for every family: a product its list tags "返现" lists
// its family's offers, an order lending enough of it matures with its cash back and, once paid, gives the member its
// coupon; a product outside the campaign, or too small an order, promises and gets nothing.
TEST_F(DemoShopFinanceFiguresTest, EveryFamilysCampaignOfferIsKeptByTheOrderItsDetailPromised)
{
    start();
    logIn();
    // offersShown is what the product's page promises whatever the amount; cashBack and coupon are
    // what an order of this amount gets, empty where it gets nothing.
    struct Row {
        const char* name;
        const char* packageNo;
        const char* detailReq;
        const char* placeReq;
        const char* tradeReq;
        const char* amount;
        size_t offersShown;
        const char* cashBack;
        const char* coupon;
    };
    // The same products appear with different amounts to show where each offer begins. For bills
    // 1,000 bring the cash back and only 5,000 the coupon; for P2P it is the other way round; for
    // fixed income 500 are too little for the cash back.
    const Row rows[] = {
        { "a bill lending 5000", "PJ20260002", "P100000003", "P100000005", "P100000007", "5000", 2, "10.00", "50元" },
        { "a bill lending 1000", "PJ20260007", "P100000003", "P100000005", "P100000007", "1000", 2, "10.00", "" },
        { "a bill outside the campaign", "PJ20260001", "P100000003", "P100000005", "P100000007", "5000", 0, "", "" },
        { "a fixed income lending 1000", "GS20260002", "P300000003", "P300000007", "P300000011", "1000", 1, "10.00",
            "" },
        { "a fixed income lending 500", "GS20260002", "P300000003", "P300000007", "P300000011", "500", 1, "", "" },
        { "a P2P lending 5000", "P2P20260002", "P200000002", "P200000007", "P200000011", "5000", 2, "20.00", "10元" },
        { "a P2P lending 1000", "P2P20260007", "P200000002", "P200000007", "P200000011", "1000", 2, "", "10元" },
        { "a P2P outside the campaign", "P2P20260001", "P200000002", "P200000007", "P200000011", "5000", 0, "", "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto detail = finance({ { "reqType", row.detailReq }, { "packageNo", row.packageNo } });
        // Counts the offers of the two campaign kinds; a true condition adds one. Other activity
        // titles are passed over.
        size_t shown = 0;
        for (auto& title : detail.value("activityPackageTitle", Json::array())) {
            auto kind = title.value("atShortName", "");
            shown += kind == "返现" || kind == "送券";
        }
        EXPECT_EQ(shown, row.offersShown) << detail.dump();
        auto placed
            = finance({ { "reqType", row.placeReq }, { "packageNo", row.packageNo }, { "orderAmount", row.amount } });
        auto orderNo = placed.value("orderNo", "");
        ASSERT_FALSE(orderNo.empty()) << placed.dump();
        // The coupon is given upon payment, so the order has to be paid before the trade and the
        // coupons are read.
        store->changeState([&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, "tulo_demo"); });
        auto trade = finance({ { "reqType", row.tradeReq }, { "orderNo", orderNo } });
        // The total without any extra: the empty object stands for an order without a coupon.
        // Adding the cash back must give exactly the total the trade shows.
        auto plain = DemoFinance::tradeFigures(Decimal::fromString(row.amount), trade.value("packageRate", ""),
            trade.value("packagePeriod", ""), Json::object())
                         .total;
        auto cashBack = std::string(row.cashBack).empty() ? Decimal::zero() : Decimal::fromString(row.cashBack);
        EXPECT_EQ(trade.value("totalAmount", ""), DemoFinance::money(plain.add(cashBack))) << trade.dump();
        // Compares two booleans: the trade names its cash back when there is one and stays silent
        // when there is none.
        EXPECT_EQ(
            trade.dump().find(std::string("到期返现") + row.cashBack + "元") != std::string::npos, !cashBack.isZero())
            << trade.dump();
        Json given;
        // A coupon earned by an order carries the order's number behind "FXO", which ties it to
        // this very order. The demo member has more than one earned coupon by the later rows.
        store->changeState([&](DemoState& state) {
            for (auto& coupon : state.section("financeCoupons").value("activated", Json::array()))
                if (coupon.value("couponId", "") == "FXO" + orderNo)
                    given = coupon;
        });
        // Without such a coupon given stays null, and the empty text matches the rows that expect
        // none.
        EXPECT_EQ(given.is_object() ? given.value("resultValue", "") : "", row.coupon) << given.dump();
    }
}

// A finance page or list tag promises only what an order keeps: every cash back, coupon, first-lending cut or added
// rate a banner or activity page names is one its family's offers, the first lending or a rate coupon gives, a
// family's banner page says each offer of its table in the detail's words, and a list tags "加息" only a product some
// rate coupon of the member serves.
TEST_F(DemoShopFinanceFiguresTest, EveryFinancePageAndTagPromisesOnlyWhatAnOrderKeeps)
{
    start();
    logIn();
    const std::vector<std::string> everyFamily { "010", "020", "040" };
    // The rates a member's coupons would add to a purchase of 5,000 of this product. Rate coupons
    // write their value with a plus, as in "+1.0%"; the sign is cut off, and other coupons are
    // ignored.
    auto rateCoupons = [&](const std::string& packageNo, const std::string& packageType) {
        std::set<std::string> rates;
        auto reply = finance({ { "reqType", "P600000002" }, { "packageNo", packageNo }, { "packageType", packageType },
            { "buyAmount", "5000" }, { "isReqList", "1" } });
        for (auto& coupon : reply.value("avaliableList", Json::array()))
            if (auto value = coupon.value("resultValue", ""); value.starts_with("+"))
                rates.insert(value.substr(1));
        return rates;
    };
    // Asked for a member without history, since the cut is not given to one who has lent before.
    Decimal firstLending;
    store->changeState(
        [&](DemoState& state) { firstLending = DemoFinance::firstLendingOff(state, "P2P20260002", "tulo_fresh"); });
    // A page, the families whose offers may back its promises, and whether it must repeat the
    // offers in the words of the table.
    struct Page {
        const char* path;
        std::vector<std::string> families;
        bool wordsTheTable;
    };
    const Page pages[] = {
        { "/act/pj-new.html", { "010" }, true },
        { "/act/gs-new.html", { "040" }, true },
        { "/act/p2p-new.html", { "020" }, false },
        { "/act/pj.html", { "010" }, false },
        { "/act/gs.html", { "040" }, false },
        { "/act/p2p.html", { "020" }, false },
        { "/act/bill.html", { "010" }, false },
        { "/act/wqd.html", everyFamily, false },
        { "/act/finance.html", everyFamily, false },
        { "/act/licai.html", everyFamily, false },
        { "/act/newcomer.html", everyFamily, false },
        { "/finance_new_problem.html", everyFamily, false },
        { "/finance/pj_activity.html", { "010" }, false },
        { "/finance/gs_activity.html", { "040" }, false },
        { "/finance/act1.html", { "020" }, false },
    };
    // Matches a promise with a figure: the first group is its kind, the second the number, the
    // last the unit. A promise written in other words or with a space before the number is not
    // found.
    const std::regex promise(R"((返现|送|立减|加息)([0-9]+(\.[0-9]+)?)(元|%))");
    for (const auto& page : pages) {
        SCOPED_TRACE(page.path);
        HTTPTransfer transfer { .URL = std::string("https://m.tulo.example") + page.path, .method = "GET" };
        auto reply = HTTPTransferEngine::shared().performSynchronously(transfer);
        // A page that is not served would contain no promises and pass, so the status is checked
        // first.
        ASSERT_EQ(reply.response.statusCode, 200);
        const auto& body = reply.body;
        for (auto& family : page.families)
            for (auto& offer : DemoFinance::offersOf(family))
                if (page.wordsTheTable) {
                    EXPECT_NE(body.find(offer.title), std::string::npos) << offer.title << "\n" << body;
                }
        // Each match has to be backed by at least one of the page's families. A promise may be
        // kept in several ways, hence kept gathers the results with "or".
        for (std::sregex_iterator match(body.begin(), body.end(), promise), end; match != end; ++match) {
            auto kind = (*match)[1].str();
            auto figure = Decimal::fromString((*match)[2].str());
            bool kept = false;
            for (auto& family : page.families) {
                for (auto& offer : DemoFinance::offersOf(family))
                    kept |= ((kind == "返现" && !offer.isCoupon) || (kind == "送" && offer.isCoupon))
                        && Decimal::fromString(offer.value).compare(figure) == 0;
                // The immediate cut belongs to the first lending, and so only to P2P.
                kept |= kind == "立减" && family == "020" && firstLending.compare(figure) == 0;
                // The rate is compared as text with the percent sign, so "1.0" on the page needs a
                // coupon of "1.0%". One product stands for each family, because the coupons are
                // asked for by product.
                if (kind == "加息")
                    for (auto& rate : rateCoupons(family == "010" ? "PJ20260002"
                                 : family == "020"                ? "P2P20260002"
                                                                  : "GS20260002",
                             family))
                        kept |= rate == (*match)[2].str() + "%";
            }
            EXPECT_TRUE(kept) << match->str() << "\n" << body;
        }
    }
    // The lists' "加息" tags.
    size_t tagged = 0;
    // The first two pages of each family's list. The tag is held against the coupons that would
    // serve that very product.
    for (auto& family : everyFamily)
        for (auto page : { "1", "2" })
            for (auto& product : finance({ { "reqType", "P800000002" }, { "packageType", family }, { "vipType", "010" },
                                             { "startIndex", page }, { "pageSize", "10" } })
                                     .value("packageList", Json::array())) {
                auto tags = product.value("packageAttr", Json::array());
                if (std::find(tags.begin(), tags.end(), Json("加息")) == tags.end())
                    continue;
                ++tagged;
                EXPECT_FALSE(rateCoupons(product.value("packageNo", ""), family).empty()) << product.dump();
            }
    // At least one product must carry the tag, or the loop would have checked nothing.
    EXPECT_GT(tagged, 0u);
    // A detail on sale shows its list row's tags first, then only what every product of its family is, then "新手"
    // for a newcomer product: the tag a row shows ("热销" on the first product) is its detail's, and no other.
    struct Family {
        // traits are the tags shared by a whole family, in the order in which a detail adds them
        // after those of the list row.
        const char* packageType;
        const char* detailReq;
        std::vector<std::string> traits;
    };
    const Family families[] = { { "010", "P100000003", { "银行承兑", "短期" } }, { "020", "P200000002", {} },
        { "040", "P300000003", { "稳健" } } };
    for (const auto& family : families)
        for (auto vipType : { "010", "020" })
            for (auto page : { "1", "2" })
                for (auto& row : finance({ { "reqType", "P800000002" }, { "packageType", family.packageType },
                                             { "vipType", vipType }, { "startIndex", page }, { "pageSize", "10" } })
                                     .value("packageList", Json::array())) {
                    // Only products on sale are compared; "05" is the state the list gives them.
                    if (row.value("packageStat", "") != "05")
                        continue;
                    auto packageNo = row.value("packageNo", "");
                    SCOPED_TRACE(packageNo);
                    // Built in the order the detail must show: the row's own tags, the family's
                    // traits, then the newcomer tag. The arrays are compared with their order.
                    auto expected = row.value("packageAttr", Json::array());
                    for (auto& trait : family.traits)
                        expected.push_back(trait);
                    if (std::string(vipType) == "020")
                        expected.push_back("新手");
                    auto detail = finance({ { "reqType", family.detailReq }, { "packageNo", packageNo } });
                    EXPECT_EQ(detail.value("packageAttr", Json::array()), expected) << detail.dump();
                }
    // A detail tags "新手" a newcomer product only, as its name and the list's 新手专区 say, and each activity it names
    // links the page of its rules, one of those above.
    for (auto [packageNo, detailReq] : { std::pair { "PJ20260001", "P100000003" }, { "PJ20260002", "P100000003" },
             { "PJ20268001", "P100000003" }, { "GS20260002", "P300000003" }, { "GS20268001", "P300000003" } }) {
        SCOPED_TRACE(packageNo);
        auto detail = finance({ { "reqType", detailReq }, { "packageNo", packageNo } });
        auto tags = detail.value("packageAttr", Json::array());
        // Both sides are booleans, so a newcomer product without the tag fails as well as an
        // ordinary one with it.
        EXPECT_EQ(std::find(tags.begin(), tags.end(), Json("新手")) != tags.end(),
            detail.value("packageNm", "").find("新手") != std::string::npos)
            << detail.dump();
        for (auto& explain : detail.value("packageActivityExplain", Json::array()))
            EXPECT_TRUE(std::any_of(std::begin(pages), std::end(pages), [&](const Page& page) {
                // The link must lead to one of the pages walked through above, which ties the
                // activity to a text whose promises have been checked.
                return explain.value("linkSite", "") == std::string("https://m.tulo.example") + page.path;
            })) << explain.dump();
    }
}

// A draw order's trace tells its own way on the app's clock: placed no earlier than the day its number names (the
// seeded one when the run first showed it, its hour to pay running from then), paid when the pay provider said so
// within that hour, and nothing shipped while its draw is still selling.
TEST_F(DemoShopFinanceFiguresTest, EachDrawOrdersTraceFollowsItsOrderOnTheAppsClock)
{
    start();
    // Tells the two ways an order comes about: the seeded one is there at the first look, the
    // other is made by a confirmation.
    struct Row {
        const char* member;
        bool confirms; // Its order is made by its own confirmation; the demo member's is seeded.
    };
    for (const auto& row : { Row { "tulo_demo", false }, Row { "tulo_fresh", true } }) {
        SCOPED_TRACE(row.member);
        logIn(row.member);
        // Taken before the order is made or first shown, to the minute, since the trace writes its
        // times that way.
        auto placedAt = DemoClock::minuteTime(DemoClock::now());
        if (row.confirms) {
            ASSERT_TRUE(finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", "5" } })
                            .is_object());
        }
        std::string orderNo;
        // The number is read after the confirmation. The demo member's order counts as placed when
        // the run first shows it.
        store->changeState([&](DemoState& state) { orderNo = DemoFinance::drawOrderNo(state); });
        // Cuts the day out of the number: DB20261219001 gives 2026-12-19.
        auto numberDay = orderNo.substr(2, 4) + "-" + orderNo.substr(6, 2) + "-" + orderNo.substr(8, 2);
        // Reads the steps and sorts them by time, so the checks do not depend on the order in
        // which the service lists them.
        auto trace = [&] {
            auto steps
                = finance({ { "reqType", "P1000000015" }, { "orderNo", orderNo } }).value("statInfo", Json::array());
            std::vector<std::pair<std::string, std::string>> sorted;
            for (auto& step : steps)
                sorted.emplace_back(step.value("statusDate", ""), step.value("desc", ""));
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        };
        // One step before the payment: placed and waiting.
        auto waiting = trace();
        ASSERT_EQ(waiting.size(), 1u);
        EXPECT_EQ(waiting[0].first, placedAt);
        EXPECT_NE(waiting[0].second.find("等待支付"), std::string::npos) << waiting[0].second;
        // Half an hour, which lies within the hour the order may wait. The payment must be dated
        // by this later moment.
        Clock::advance(1800);
        auto paidAt = DemoClock::minuteTime(DemoClock::now());
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, row.member, orderNo); });
        auto paid = trace();
        ASSERT_EQ(paid.size(), 2u);
        // The first step stays as it was; paying adds a step and does not rewrite the earlier one.
        EXPECT_EQ(paid[0], waiting[0]);
        EXPECT_EQ(paid[1].first, paidAt);
        for (auto& [date, desc] : paid) {
            EXPECT_GE(date.substr(0, 10), numberDay) << desc;
            // No step may lie in the future, and none before the day the number names.
            EXPECT_LE(date, DemoClock::minuteTime(DemoClock::now())) << desc;
            EXPECT_EQ(desc.find("发货"), std::string::npos) << desc;
        }
    }
}

// Each member's draw order has its own number, which the cashier, the order and the payment provider name, though
// the draw pages link one number for every member: paying one member's order pays nobody else's.
TEST_F(DemoShopFinanceFiguresTest, EachMembersDrawOrderHasItsOwnNumberAndIsPaidAlone)
{
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700002491"] = Json::object(); });
    start();
    struct Row {
        const char* member;
        const char* times; // Its own confirmation; empty for the demo member's seeded order.
        const char* amount;
    };
    // Different numbers of chances, and so different amounts, which makes a mix-up between the
    // members visible at the cashier.
    const Row rows[] = { { "tulo_demo", "", "12.00" }, { "tulo_fresh", "5", "5.00" }, { "13700002491", "3", "3.00" } };
    std::string linked;
    std::map<std::string, std::string> numbers;
    for (const auto& row : rows) {
        logIn(row.member);
        if (*row.times) {
            ASSERT_TRUE(
                finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", row.times } })
                    .is_object());
        }
        // linked is the number the pages show to everyone; drawOrderNoOf gives the number of the
        // member's own order.
        store->changeState([&](DemoState& state) {
            linked = DemoFinance::drawOrderNo(state);
            numbers[row.member] = DemoFinance::drawOrderNoOf(state, row.member);
        });
    }
    std::set<std::string> distinct;
    for (auto& [member, number] : numbers)
        distinct.insert(number);
    // As many different numbers as members.
    EXPECT_EQ(distinct.size(), std::size(rows));
    // Every member asks to pay under the linked number; the first member's pay app answers last.
    std::string trade;
    for (const auto* member : { "tulo_fresh", "13700002491", "tulo_demo" }) {
        logIn(member);
        // The request names the linked number, and the payment prepared for the provider must
        // carry the member's own.
        auto info = call("/pay/payInfo.jsp", { { "orderId", linked }, { "payTal", "101" } });
        ASSERT_TRUE(succeeded(info)) << member << ": " << info.dump();
        auto sdk = Json::parse(info.value("sdkInfo", "{}")).value("key", "");
        EXPECT_NE(sdk.find("out_trade_no=\"" + numbers[member] + "\""), std::string::npos) << member << ": " << sdk;
    }
    // The payer is found from the order's own number. Neither the login, which is the demo
    // member's at this point, nor the linked number may decide who has paid.
    store->changeState([&](DemoState& state) {
        demoPayKitsMarkPaid(state, demoPayKitsPayer(state, numbers["tulo_fresh"]), numbers["tulo_fresh"]);
    });
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        logIn(row.member);
        bool paid = std::string(row.member) == "tulo_fresh";
        std::string cashierAmount;
        std::string cashierNumber;
        store->changeState([&](DemoState& state) {
            // Asked under the linked number, the cashier still finds the member's own order, with
            // its amount and its own number.
            auto order = DemoFinance::drawCashierOrder(state, row.member, linked);
            cashierAmount = DemoJson::string(order, "payAmount");
            cashierNumber = DemoJson::string(order, "orderId");
        });
        EXPECT_EQ(cashierAmount, row.amount);
        EXPECT_EQ(cashierNumber, numbers[row.member]);
        auto result = finance({ { "reqType", "P1000000016" }, { "orderNo", linked } });
        if (paid)
            EXPECT_EQ(
                result.value("packageInfo", Json::object()).value("lotteryInfo", Json::object()).value("orderNo", ""),
                numbers[row.member])
                << result.dump();
        else
            EXPECT_EQ(result.value("resDesc", ""), "订单尚未支付") << result.dump();
        // Another member's own number is not this member's order.
        for (auto& [member, number] : numbers)
            if (member != row.member && number != linked) {
                EXPECT_EQ(finance({ { "reqType", "P1000000016" }, { "orderNo", number } }).value("resDesc", ""),
                    "订单不存在");
            }
    }
}

// A member's draw paid under the number the draw pages link: the cashier names the member's own order before and
// after, and WeChat's promised cut at that cashier is what the payment took and the result page shows.
TEST_F(DemoShopFinanceFiguresTest, ADrawPaidAtTheCashierIsTheMembersOwnOrderAtWhatTheCashierPromised)
{
    start();
    struct Row {
        const char* member;
        const char* times; // Its own confirmation; empty for the demo member's seeded order.
        const char* payTal;
        const char* charged;
    };
    // Paying by "102" takes 2.00 off: 5.00 becomes 3.00 and the seeded 12.00 becomes 10.00. The
    // order paid by "101" stays at its full 4.00.
    const Row rows[] = { { "buyer01", "5", "102", "3.00" }, { "tulo_fresh", "4", "101", "4.00" },
        { "tulo_demo", "", "102", "10.00" } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        logIn(row.member);
        if (*row.times) {
            ASSERT_TRUE(
                finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", row.times } })
                    .is_object());
        }
        std::string linked;
        std::string own;
        store->changeState([&](DemoState& state) {
            linked = DemoFinance::drawOrderNo(state);
            own = DemoFinance::drawOrderNoOf(state, row.member);
        });
        // Opened again after the payment, to see that the heading still names the same order.
        auto desk = [&] {
            return call("/cashier/queryCashierInfoV2.jsp", { { "orderId", linked } })
                .value("cashierHeadInfo", Json::object());
        };
        auto waiting = call("/cashier/queryCashierInfoV2.jsp", { { "orderId", linked } });
        EXPECT_EQ(waiting.value("cashierHeadInfo", Json::object()).value("orderSubmitMes", ""),
            "订单提交成功，订单号：" + own);
        // The promise beside the WeChat line is computed from the amount the same reply asks, so
        // text and amount cannot drift apart.
        EXPECT_EQ(fieldOfLine(waiting, "payTal", "102", "promotion"),
            DemoWeixinOffer::promise(waiting.value("cashierHeadInfo", Json::object()).value("payAmount", "")));
        ASSERT_TRUE(succeeded(call("/pay/payInfo.jsp", { { "orderId", linked }, { "payTal", row.payTal } })));
        // Recorded under the linked number, as the pages name it; the amount is then read back
        // under the member's own number.
        store->changeState([&](DemoState& state) { demoPayKitsMarkPaid(state, row.member, linked); });
        auto paid = desk();
        EXPECT_EQ(paid.value("orderSubmitMes", ""), "订单提交成功，订单号：" + own);
        EXPECT_EQ(paid.value("payOrderMes", ""), "订单已支付完成，无需再付款");
        store->changeState([&](DemoState& state) {
            // A paid amount is expected here for "102", where the cut makes it differ from the
            // order's. For "101" the lookup gives nothing and the expected text is empty.
            EXPECT_EQ(demoPayKitsPaidAmount(state, row.member, own).value_or(""),
                std::string(row.payTal) == "102" ? row.charged : "");
        });
    }
}

// A newcomer product is a first investment's, once per member in every family: the buy check and the order refuse it
// to a member who invested before (the store's history, or any order paid or waiting for payment), and the 聚金盒 cut
// goes to a first investment only. An order that lapsed unpaid invested nothing.
TEST_F(DemoShopFinanceFiguresTest, ANewcomerProductAndTheFirstInvestmentCutGoOnlyToAFirstInvestment)
{
    store->changeState([](DemoState& state) {
        for (const char* account : { "13700002481", "13700002482" })
            state.section("registration")["accounts"][account] = Json::object();
    });
    start();
    // The one reason given by the check and by the order alike, in each family.
    constexpr const char* reserved = "新手专享产品仅限首次投资的用户购买";
    struct Row {
        const char* name;
        const char* user;
        const char* checkReq;
        const char* orderReq;
        const char* packageNo;
        double minutesLater; // Before the row.
        const char* refusal; // Null: the check passes and the order is placed.
        const char* pay; // What the placed order asks.
    };
    // The rows build on one another and must stay in this order. A member's second row depends on
    // the order its first row left waiting, and the row with 31 minutes lets that order lapse.
    const Row rows[] = {
        { "the demo member's history", "tulo_demo", "P100000008", "P100000005", "PJ20268001", 0, reserved, nullptr },
        { "the demo member, P2P", "tulo_demo", "P200000005", "P200000007", "P2P20268001", 0, reserved, nullptr },
        { "a new member's first", "13700002481", "P300000005", "P300000007", "GS20268001", 0, nullptr, "1000.00" },
        { "its second, the first still waiting", "13700002481", "P100000008", "P100000005", "PJ20268001", 0, reserved,
            nullptr },
        { "after the first lapsed unpaid", "13700002481", "P100000008", "P100000005", "PJ20268001", 31, nullptr,
            "1000.00" },
        { "a first investment in bills", "13700002482", "P100000008", "P100000005", "PJ20260002", 0, nullptr,
            "1000.00" },
        { "then no first-investment cut", "13700002482", "P200000005", "P200000007", "P2P20260002", 0, nullptr,
            "1000.00" },
        { "nor a newcomer product", "13700002482", "P200000005", "P200000007", "P2P20268001", 0, reserved, nullptr },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The clock moves before the login and the checks of the row, so they see the time after
        // the lapse.
        if (row.minutesLater > 0)
            Clock::advance(row.minutesLater * 60);
        logIn(row.user);
        // The check and the order are asked separately: a refusal shown only by the check could be
        // passed by by sending the order directly.
        auto check = finance({ { "reqType", row.checkReq }, { "packageNo", row.packageNo } });
        EXPECT_EQ(check.value("resDesc", ""), row.refusal ? row.refusal : "") << check.dump();
        auto placed
            = finance({ { "reqType", row.orderReq }, { "packageNo", row.packageNo }, { "orderAmount", "1000" } });
        EXPECT_EQ(placed.value("resDesc", ""), row.refusal ? row.refusal : "") << placed.dump();
        EXPECT_EQ(placed.value("orderNo", "").empty(), row.refusal != nullptr) << placed.dump();
        if (row.pay) {
            // The amount to pay, or the order's amount where the reply has no separate one. The
            // 1000.00 show that no first-investment cut was given.
            EXPECT_EQ(placed.value("payAmount", placed.value("orderAmount", "")), row.pay) << placed.dump();
        }
    }
}

// Follows a paid order of each family from the payment to the day after its maturity, for a member
// who paid from the wallet and for one who paid by card. On the maturity day the trade and the
// holding end, the earnings move from expected to received, and the money goes once to the place
// the detail had named.
TEST_F(DemoShopFinanceFiguresTest, EveryFamilysPaidOrderMaturesOnItsDayOnceIntoWhereItsDetailSays)
{
    struct Family {
        const char* name;
        const char* packageNo;
        const char* place;
        const char* trades;
        const char* detail;
        const char* holdings;
    };
    const std::vector<Family> families {
        { "bills", "PJ20260005", "P100000005", "P100000012", "P100000007", "P100000010" },
        { "fixed income", "GS20260001", "P300000007", "P300000010", "P300000011", "P300000009" },
        { "P2P", "P2P20260002", "P200000007", "P200000010", "P200000011", "P200000009" },
    };
    // channel is what the payment is recorded with, and goesTo the phrase the detail must derive
    // from it.
    struct Member {
        const char* user;
        const char* channel; // What paid the order.
        const char* goesTo; // Where the detail and the pay result say the money goes.
    };
    const std::vector<Member> members { { "tulo_demo", "稳钱袋", "转入您的稳钱袋" },
        { "13700009999", "途洛银行(尾号2222)", "退回您的途洛银行(尾号2222)" } };
    start();
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700009999"] = Json::object(); });
    auto summary = [&] { return finance({ { "reqType", "P100000011" } }); };
    auto figure = [](const Json& reply, const char* key) { return DemoFinance::moneyOf(reply.value(key, "")); };
    for (const auto& member : members) {
        logIn(member.user);
        for (const auto& family : families) {
            SCOPED_TRACE(std::string(member.user) + " " + family.name);
            auto placed = finance({ { "reqType", family.place }, { "packageNo", family.packageNo },
                { "orderAmount", "1000" }, { "loginId", member.user } });
            auto orderNo = placed.value("orderNo", "");
            ASSERT_FALSE(orderNo.empty()) << placed.dump();
            // The channel is passed on here. It decides where the money goes at maturity, and so
            // which branch of the checks below applies.
            store->changeState(
                [&](DemoState& state) { DemoFinance::markRunOrderPaid(state, orderNo, member.user, member.channel); });
            auto detail = [&] { return finance({ { "reqType", family.detail }, { "orderNo", orderNo } }); };
            auto paid = detail();
            EXPECT_EQ(paid.value("orderStat", ""), "B002");
            EXPECT_EQ(paid.value("payChannels", ""), member.channel);
            EXPECT_NE(paid.value("refundDescList", Json::array()).dump().find(member.goesTo), std::string::npos)
                << paid.dump();
            // Lent amount and earnings together, fixed at payment; the ended trade must still
            // state it.
            auto repaid = figure(paid, "totalAmount");
            auto stop = paid.value("packageStopDt", "");
            ASSERT_EQ(stop.size(), 10u) << paid.dump();
            // The day before, it is still held; every figure as of then.
            Clock::advance(DemoClock::dayStartOf(stop) - DemoClock::now() - 60);
            ASSERT_EQ(detail().value("orderStat", ""), "B002");
            auto before = summary();
            // No value for a member who has no wallet, which is the case for the one who paid by
            // card.
            std::optional<std::string> wallet;
            store->changeState(
                [&](DemoState& state) { wallet = DemoFinance::recordedWalletBalance(state, member.user); });
            Clock::advance(120);
            auto after = summary();
            auto ended = detail();
            EXPECT_EQ(ended.value("orderStat", ""), "B003") << ended.dump();
            EXPECT_EQ(ended.value("payChannels", ""), member.channel);
            EXPECT_EQ(figure(ended, "totalAmount"), repaid);
            auto row = rowOf(finance({ { "reqType", family.trades }, { "startIndex", "1" }, { "pageSize", "50" } }),
                "orderList", "orderNo", orderNo);
            EXPECT_EQ(row.value("orderStat", "") + row.value("orderStatNm", ""), "B003已还款");
            auto holdings = finance({ { "reqType", family.holdings }, { "startIndex", "1" }, { "pageSize", "50" } });
            auto holding = rowOf(holdings, "orderList", "orderNo", orderNo);
            EXPECT_EQ(holding.value("packageStat", ""), "02") << holding.dump();
            auto earned = repaid - Decimal::fromInteger(1000);
            // What the holding earned is counted as received now and is no longer expected, by the
            // same amount.
            EXPECT_EQ(figure(after, "totalIncome"), figure(before, "totalIncome") + earned) << "累计收益";
            EXPECT_EQ(figure(after, "totalPrematurityProfit"), figure(before, "totalPrematurityProfit") - earned);
            std::optional<std::string> walletNow;
            store->changeState(
                [&](DemoState& state) { walletNow = DemoFinance::recordedWalletBalance(state, member.user); });
            // The wallet's own income of the day came at midnight too, on the balance before the repayment.
            auto dayIncome = [](const std::string& balance) { return walletDayIncome(DemoFinance::moneyOf(balance)); };
            if (wallet) {
                // Into the wallet: 我的财富 grows by the earnings, and the wallet's records show the repayment.
                ASSERT_TRUE(walletNow);
                // Computed on the balance of the evening before. The repayment comes at the same
                // midnight and earns its first income a day later.
                auto income = dayIncome(*wallet);
                EXPECT_EQ(DemoFinance::moneyOf(*walletNow), DemoFinance::moneyOf(*wallet) + income + repaid);
                // The lent 1,000 only move from the holding into the wallet, so the wealth grows
                // by the earnings and the day's income and not by the whole repayment.
                EXPECT_EQ(figure(after, "totalAmount"), figure(before, "totalAmount") + earned + income);
            } else {
                // Back on the card: the member holds it no more.
                EXPECT_FALSE(walletNow);
                // The lent amount leaves the member's wealth with the holding, and the earnings
                // had not been part of it.
                EXPECT_EQ(figure(after, "totalAmount"), figure(before, "totalAmount") - Decimal::fromInteger(1000));
            }
            // Once: later calls pay nothing more.
            Clock::advance(DemoClock::daySeconds);
            EXPECT_EQ(figure(summary(), "totalIncome"), figure(after, "totalIncome"));
            store->changeState([&](DemoState& state) {
                auto later = DemoFinance::recordedWalletBalance(state, member.user);
                ASSERT_EQ(later.has_value(), walletNow.has_value());
                if (walletNow) {
                    EXPECT_EQ(DemoFinance::moneyOf(*later), DemoFinance::moneyOf(*walletNow) + dayIncome(*walletNow))
                        << "a day's income, and no second repayment";
                }
                long long repayments = 0;
                // Counts the records that match in kind, product and amount; a true condition adds
                // one. The amount is needed because other holdings of the same product may mature
                // in this time.
                for (const auto& trade : DemoFinance::walletTrades(state, member.user))
                    // A seeded holding of the same product that matured in these days is a repayment of its own.
                    repayments += trade.value("tradeType", "") == "到期回款"
                        && trade.value("belongNoDesc", "") == DemoJson::string(paid, "packageNm")
                        && trade.value("value", "") == "+" + DemoFinance::money(repaid);
                EXPECT_EQ(repayments, wallet ? 1 : 0);
            });
        }
    }
}

// The member's seeded history ages from the day it was first read as the run's own orders do: after days pass a seed
// keeps its number, its purchase and its maturity day, a seed awaiting payment lapses, and a held seed matures on its
// day once, into the wallet with what its detail's 本息合计 says.
TEST_F(DemoShopFinanceFiguresTest, EverySeededHoldingKeepsItsDatesAndMaturesOnItsDayAfterDaysPass)
{
    // maturesAfterDays is counted from the first reading of the seeds, which this test makes its
    // day zero.
    struct Family {
        const char* name;
        const char* product; // The held seed's product.
        const char* trades;
        const char* detail;
        const char* holdings;
        int maturesAfterDays; // From the day the seeds were first read.
    };
    // Sorted by maturity, 26, 88 and 172 days. The loop below only moves the clock forward, so
    // another order would ask for a day already past.
    const std::vector<Family> families {
        { "P2P", "聚金盒2期", "P200000010", "P200000011", "P200000009", 26 },
        { "bills", "票据理财6期", "P100000012", "P100000007", "P100000010", 88 },
        { "fixed income", "固收理财3期", "P300000010", "P300000011", "P300000009", 172 },
    };
    start();
    logIn();
    auto page = [&](const char* reqType) {
        return finance({ { "reqType", reqType }, { "startIndex", "1" }, { "pageSize", "50" } });
    };
    // A field of the first row with the held seed's product name. It is used on the holdings,
    // where the name identifies the seed; an empty text means that the row is gone.
    auto seedOf = [&](const Family& family, const char* list, const char* key) {
        for (const auto& row : page(list).value("orderList", Json::array()))
            if (row.value("packageNm", "") == family.product)
                return row.value(key, "");
        return std::string();
    };
    // The wallet's records of repayments for a product, read from the state. None may exist before
    // the maturity day and exactly one after it.
    auto repayments = [&](const std::string& product) {
        Json found = Json::array();
        store->changeState([&](DemoState& state) {
            for (const auto& trade : DemoFinance::walletTrades(state, "tulo_demo"))
                if (trade.value("tradeType", "") == "到期回款" && trade.value("belongNoDesc", "") == product)
                    found.push_back(trade);
        });
        return found;
    };
    struct Seen {
        std::string orderNo, bought, stop, pendingNo, total;
    };
    // What the seeds said at the first reading. The later readings are compared with these values
    // and not with dates computed anew.
    std::map<std::string, Seen> first;
    for (const auto& family : families) {
        auto orderNo = seedOf(family, family.holdings, "orderNo");
        ASSERT_FALSE(orderNo.empty()) << family.name;
        auto detail = finance({ { "reqType", family.detail }, { "orderNo", orderNo } });
        first[family.name]
            = { orderNo, rowOf(page(family.trades), "orderList", "orderNo", orderNo).value("buyTime", ""),
                  seedOf(family, family.holdings, "packageStopTm"), "", detail.value("totalAmount", "") };
        EXPECT_EQ(seedOf(family, family.holdings, "packageStat"), "01") << family.name;
    }
    // The day zero of the test, taken before the clock is moved.
    auto firstDay = DemoClock::dayStart(0);
    for (const auto& family : families) {
        SCOPED_TRACE(family.name);
        const auto& seen = first[family.name];
        EXPECT_EQ(DemoClock::dayStartOf(seen.stop), firstDay + family.maturesAfterDays * DemoClock::daySeconds);
        // The day before it matures every figure is as it was first read; that day it is repaid, once.
        Clock::advance(DemoClock::dayStartOf(seen.stop) - DemoClock::now() - 60);
        EXPECT_EQ(seedOf(family, family.holdings, "orderNo"), seen.orderNo);
        EXPECT_EQ(seedOf(family, family.holdings, "packageStopTm"), seen.stop);
        EXPECT_EQ(seedOf(family, family.holdings, "packageStat"), "01");
        EXPECT_EQ(rowOf(page(family.trades), "orderList", "orderNo", seen.orderNo).value("buyTime", ""), seen.bought);
        EXPECT_TRUE(repayments(family.product).empty());
        Clock::advance(120);
        EXPECT_EQ(seedOf(family, family.holdings, "packageStat"), "02");
        auto trade = rowOf(page(family.trades), "orderList", "orderNo", seen.orderNo);
        EXPECT_EQ(trade.value("orderStat", "") + trade.value("orderStatNm", ""), "B003已还款");
        EXPECT_EQ(
            finance({ { "reqType", family.detail }, { "orderNo", seen.orderNo } }).value("orderStat", ""), "B003");
        // A day further and one more reading of the holdings: a repayment made again at a later
        // reading would appear as a second record.
        Clock::advance(DemoClock::daySeconds);
        page(family.holdings);
        auto repaid = repayments(family.product);
        ASSERT_EQ(repaid.size(), 1u) << repaid.dump();
        EXPECT_EQ(repaid[0].value("value", ""), "+" + seen.total);
        // The repayment is dated to the start of the maturity day and not to the moment it was
        // noticed, which the reading a minute after midnight lets the test tell apart.
        EXPECT_EQ(repaid[0].value("at", 0.0), DemoClock::dayStartOf(seen.stop));
    }
    // Seeds awaiting payment whose list was not opened on the day the history was first read lapsed with the days:
    // none is still to pay, however late the list is first opened.
    logIn("buyer01");
    ASSERT_FALSE(finance({ { "reqType", "P100000011" } }).empty());
    // Two days later the lists are opened for the first time. A countdown that began with the
    // opening of the list would still show trades to pay.
    Clock::advance(2 * DemoClock::daySeconds);
    for (const auto& family : families) {
        auto rows = page(family.trades).value("orderList", Json::array());
        EXPECT_FALSE(rows.empty()) << family.name;
        for (const auto& row : rows)
            EXPECT_NE(row.value("orderStat", ""), "B001") << family.name << " " << row.dump();
    }
}

// Follows the wallet over several midnights and checks that its balance, its income total, its
// records and the member's wealth grow by the same amounts. The expected figures are carried along
// in the test from step to step, so a day paid twice or left out shows in each of them.
TEST_F(DemoShopFinanceFiguresTest, TheWalletPaysEachDaysIncomeOnceIntoItsBalanceItsRecordsAndTheWealth)
{
    logIn();
    auto figure = [](const Json& reply, const char* key) { return Decimal::fromString(reply.value(key, "")); };
    // Hides the fixture's wealth() within this test and reads the same figure.
    auto wealth = [&] { return figure(finance({ { "reqType", "P100000011" } }), "totalAmount"); };
    auto incomeRecords = [&] {
        return wallet("incomeDetails.jsp", { { "currentPage", "1" }, { "dateRangeType", "0" } })
            .value("incomeDetailList", Json::array());
    };
    // Day one: the seeded wallet's income of its starting balance is yesterday's.
    auto first = wallet("myRichAccount.jsp");
    auto balance = figure(first, "availableAmount");
    auto earned = figure(first, "totalUpIncomeAmount");
    // 12,345.67 is the balance with yesterday's 1.40 already earned; the steps below start from
    // these values.
    EXPECT_EQ(DemoFinance::money(balance), "12345.67");
    EXPECT_EQ(first.value("lastDayIncomeAmount", ""), "1.40");
    EXPECT_EQ(DemoFinance::money(earned), "1.40");
    auto wealthBefore = wealth();
    size_t records = incomeRecords().size();
    ASSERT_EQ(records, 1u);

    // A step moves the time or restarts the store, and paidDays says how many midnights it must
    // pay for.
    struct Step {
        const char* name;
        std::function<void()> act;
        int paidDays;
    };
    // The first step stops a minute before midnight and the second crosses it by a minute, so the
    // income is tied to the change of day. Three days at once must then be caught up one by one.
    const Step steps[] = {
        { "a minute before midnight nothing more",
            [] { Clock::advance(DemoClock::dayStart(1) - DemoClock::now() - 60); }, 0 },
        { "midnight pays one day", [] { Clock::advance(120); }, 1 },
        { "three days away pay three, each on the balance the last left", [] { Clock::advance(3 * 86400); }, 3 },
        { "a restart pays no day twice",
            [&] {
                start();
                logIn();
            },
            0 },
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        auto lastDay = Decimal::zero();
        auto paid = Decimal::zero();
        // Each day is computed on the balance the day before left. From 12,345.67 the first day
        // gives 1.40 and the balance 12,347.07, on which the next day's income is worked out.
        for (int day = 0; day < step.paidDays; ++day) {
            lastDay = walletDayIncome(balance);
            balance = balance + lastDay;
            paid = paid + lastDay;
        }
        earned = earned + paid;
        // One record a day, also for the days nobody looked.
        records += static_cast<size_t>(step.paidDays);
        auto account = wallet("myRichAccount.jsp");
        EXPECT_EQ(figure(account, "availableAmount"), balance);
        EXPECT_EQ(figure(account, "totalUpIncomeAmount"), earned);
        // In a step without income lastDay is zero, while the account goes on showing the last day
        // it paid. The comparison would not fit there.
        if (step.paidDays > 0) {
            EXPECT_EQ(figure(account, "lastDayIncomeAmount"), lastDay);
        }
        auto list = incomeRecords();
        ASSERT_EQ(list.size(), records);
        if (step.paidDays > 0) {
            // The newest record comes first and is dated today, the day whose midnight paid it.
            EXPECT_EQ(list[0].value("value", ""), "+" + DemoFinance::money(lastDay));
            EXPECT_EQ(list[0].value("date", ""), DemoClock::day(0));
        }
        // The wealth contains the wallet, so it has to rise by exactly what was paid in.
        wealthBefore = wealthBefore + paid;
        EXPECT_EQ(wealth(), wealthBefore) << "我的财富 holds the wallet's income";
    }

    // A member without a wallet earns nothing however long it waits.
    store->changeState(
        [](DemoState& state) { state.section("registration")["accounts"]["13700009999"] = Json::object(); });
    logIn("13700009999");
    // Two midnights pass; without a wallet there is no balance to earn on, and no record may
    // appear.
    Clock::advance(2 * 86400);
    EXPECT_TRUE(incomeRecords().empty());
}

// A draw's confirmation takes a whole number of chances of at least one: any other count places no order for the
// cashier to open at nothing.
TEST_F(DemoShopFinanceFiguresTest, ADrawPlacesAnOrderOnlyForAWholeNumberOfChances)
{
    start();
    logIn("tulo_fresh");
    // Looks in the state for an order under the member's name, since a refusal in the reply alone
    // would not show whether something was stored.
    auto hasOrder = [&] {
        bool held = false;
        store->changeState([&](DemoState& state) {
            held = state.section("financeDraws").value("orders", Json::object()).contains("tulo_fresh");
        });
        return held;
    };
    // Nothing, a negative number, a fraction, a number in exponent form and a Chinese numeral. A
    // lenient conversion would read "1.5" as 1 and "1e3" as 1 or 1000 and place an order nobody
    // asked for.
    for (const char* times : { "0", "-2", "1.5", "1e3", "五" }) {
        SCOPED_TRACE(times);
        auto refused = finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", times },
            { "buyMoney", "0.00" } });
        EXPECT_EQ(refused.value("resDesc", ""), "参与人次有误");
        EXPECT_EQ(refused.value("enablePlaceOrder", ""), "0");
        EXPECT_FALSE(hasOrder());
    }
    // The same call with a whole number is accepted. Without this check a service that refused
    // everything would pass the loop above.
    EXPECT_EQ(finance({ { "reqType", "P1000000008" }, { "packageNo", "DB001" }, { "buyLotteryTimes", "2" } })
                  .value("enablePlaceOrder", ""),
        "1");
    EXPECT_TRUE(hasOrder());
}
