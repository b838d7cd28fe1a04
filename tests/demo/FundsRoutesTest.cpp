/*
 * Checks the routes that move a member's money and points: withdrawals from the balance, store
 * points exchanged for red coupons and blue points for blue ones. Refused requests come before
 * accepted ones, and the balance or points read afterwards show that the refusals took nothing.
 * Two tests also read the store's list of received requests to see that secrets are masked in it.
 * Taking those lines empties the list, so each test takes them once beforehand to be left with
 * just the requests it looks at.
 */
#include "src/account/funds/TLFAccountStreamAddSecret.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class FundsRoutesTest : public DemoStoreRunTest {
protected:
    // Varies just the amount and the password; the default password is the one the store accepts.
    // The form travels encrypted, as an envelope with a reqInfo and a sign.
    static Json withdraw(const std::string& amount, const std::string& password = "135790")
    {
        Json form = { { "type", "personalBankAccount" }, { "bankCode", "ICBC" }, { "bankName", "中国工商银行" },
            { "bankAccount", "6222020012345678" }, { "accountName", "途洛小演" }, { "amount", amount },
            { "virAccountPW", password }, { "captcha", "7364" } };
        return call("/profile/account/saveEncashInfo.jsp", TLFAccountStreamAddSecret::encryptTiXianDict(form));
    }
};

}

TEST_F(FundsRoutesTest, AWithdrawalOpensItsEnvelopeChecksItAndLocksTheAmount)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    EXPECT_EQ(withdraw("30.5", "000000").value("failReason", ""), "支付密码错误");
    // One fen above the 1280.50 available.
    EXPECT_EQ(withdraw("1280.51").value("failReason", ""), "提现金额有误");
    EXPECT_EQ(withdraw("10.005").value("failReason", ""), "提现金额有误") << "no part of a fen";
    // A genuine envelope whose sign alone is changed, so the refusal comes from the signature and
    // not from the contents.
    auto forged = TLFAccountStreamAddSecret::encryptTiXianDict({ { "amount", "1" } });
    forged["sign"] = "0" + forged["sign"].get<std::string>();
    EXPECT_EQ(call("/profile/account/saveEncashInfo.jsp", forged).value("failReason", ""), "请求签名错误");
    // Drops the lines of the login and the refused attempts, leaving one line for the withdrawal
    // below.
    store->takeReceivedLines();

    EXPECT_EQ(withdraw("30.5").value("isSuccess", ""), "Y");
    // What the runner lists of the application shows none of its secrets.
    auto lines = store->takeReceivedLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(R"("reqInfo":"***")"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(R"("sign":"***")"), std::string::npos) << lines[0];

    auto list = call("/profile/account/withdrawalsList.jsp", { { "currentPage", "0" }, { "pageSize", "1000000" } });
    // 1280.50 less 30.50. The amount is locked, not gone: the 130.50 below holds it together with
    // 100.00 locked earlier.
    EXPECT_EQ(list.value("balance", ""), "1250.00");
    EXPECT_EQ(list.value("balanceAuthorized", ""), "130.50");
    ASSERT_TRUE(list["withdrawCash"].is_array());
    EXPECT_EQ(list["withdrawCash"][0].value("status", ""), "审核中");
    EXPECT_EQ(list["withdrawCash"][0].value("amount", ""), "30.50");
    // The new row and the seeded ones alike: the number's digits masked to the last four, however they were kept.
    std::vector<std::string> numbers;
    for (const auto& row : list["withdrawCash"])
        numbers.push_back(row.value("cardNum", ""));
    // Newest first, with a star for each hidden digit: the 16 digits sent by withdraw() become 12
    // stars and 5678.
    EXPECT_EQ(numbers, (std::vector<std::string> { "************5678", "************5678", "**************7788" }));
}

TEST_F(FundsRoutesTest, TheStepsSecretsAreMaskedInTheList)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    // Clears the login's lines, so that index 0 and 1 below are the two calls that follow.
    store->takeReceivedLines();
    call("/profile/common/validateMobileVerifyCode.jsp",
        { { "mobile", "13800001234" }, { "verifyCode", "246810" }, { "operateType", "10" } });
    call("/profile/point/pointDetail.jsp", { { "virAccountPW", "135790" }, { "captcha", "7364" } });
    auto lines = store->takeReceivedLines();
    ASSERT_EQ(lines.size(), 2u);
    // The keys stand in alphabetical order, as the JSON library sorts them, not in the order they
    // were sent. The operateType is no secret and stays readable.
    EXPECT_NE(lines[0].find(R"(body={"mobile":"***","operateType":"10","verifyCode":"***"})"), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"(body={"captcha":"***","virAccountPW":"***"})"), std::string::npos) << lines[1];
}

TEST_F(FundsRoutesTest, StoreAndBluePointsAreSpentOnlyWhenTheyCover)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto unused = [&] { return call("/profile/memberCouponCount.jsp", Json::object()).value("couponNotUsedNum", ""); };
    auto unusedBefore = unused();
    // Beyond the points held, a coupon the page offers disabled, no amount or not a whole one: refused, nothing taken.
    for (const char* amounts : { "100,500", "100,50", "100,", "100,2.5", "" }) {
        SCOPED_TRACE(amounts);
        EXPECT_FALSE(call("/profile/point/pointConvert.jsp", { { "amount", amounts }, { "pointType", "1" } })
                         .value("failReason", "")
                         .empty());
    }
    // Still the full 300 after five refusals. The exchange below takes 100 + 200 and so leaves
    // exactly 0.
    EXPECT_EQ(call("/profile/point/pointConvertCouponList.jsp", Json::object()).value("storePoints", ""), "300");
    EXPECT_EQ(call("/profile/point/pointConvert.jsp", { { "amount", "100,200" }, { "pointType", "1" } })
                  .value("isSuccess", ""),
        "Y");
    EXPECT_EQ(call("/profile/point/pointConvertCouponList.jsp", Json::object()).value("storePoints", ""), "0");
    // The exchange gives what it took the points for: a red coupon of each value, unused in the wallet, and the
    // points detail says where the points went.
    EXPECT_EQ(std::atoll(unused().c_str()), std::atoll(unusedBefore.c_str()) + 2);
    std::vector<std::string> got;
    auto wallet = call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", 1 } });
    for (const auto& coupon : wallet.value("couponTicketList", Json::array()))
        if (coupon.value("source", "") == "门店积分兑换")
            got.push_back(coupon.value("ticketName", "") + coupon.value("ticketAmount", ""));
    // The coupon of 200 comes first although it was named last in the request; the points detail
    // below has the same order.
    EXPECT_EQ(got, (std::vector<std::string> { "红券200", "红券100" })) << wallet.dump();
    auto detail = call("/profile/point/pointDetail.jsp", { { "currentPage", 1 } }).value("pointDetail", Json::array());
    ASSERT_GE(detail.size(), 2u);
    EXPECT_EQ(detail[0].value("pointSource", "") + detail[0].value("point", "") + " "
            + detail[1].value("pointSource", "") + detail[1].value("point", ""),
        "积分兑换红券-200 积分兑换红券-100");

    auto blue = call("/promotion/pointconvert/pointConvertBuleTicketList.jsp", { { "activityId", "BC2026" } });
    EXPECT_EQ(blue["userInfo"].value("points", 0), 1280);
    // This refusal must take no points either: the loop below counts down from the full 1280.
    EXPECT_EQ(call("/profile/point/pointConvertBuleTicket.jsp", { { "couponId", "BC03" }, { "amount", "100" } })
                  .value("isSuccess", ""),
        "N");
    // Each exchange gives the blue coupon to the wallet and counts as the member's own, up to the three of a kind the
    // activity's rules allow an account; the fourth takes nothing.
    auto blueGot = [&] {
        // Adds one for each coupon that matches on source, name and amount, since a true condition
        // counts as 1.
        long long got = 0;
        auto wallet = call("/profile/memberCouponlist.jsp", { { "status", 0 }, { "currentPage", 1 } });
        for (const auto& coupon : wallet.value("couponTicketList", Json::array()))
            got += coupon.value("source", "") == "积分兑换蓝券" && coupon.value("ticketName", "") == "蓝券"
                && coupon.value("ticketAmount", "") == "10";
        return got;
    };
    EXPECT_EQ(blue["couponList"][0].value("convertedNum", ""), "0");
    for (int exchange = 1; exchange <= 4; ++exchange) {
        SCOPED_TRACE(exchange);
        auto exchanged
            = call("/profile/point/pointConvertBuleTicket.jsp", { { "couponId", "BC01" }, { "amount", "10" } });
        EXPECT_EQ(exchanged.value("isSuccess", ""), exchange <= 3 ? "Y" : "N") << exchanged.dump();
        // Read again after each exchange, as the reply fetched earlier does not change with the
        // store.
        blue = call("/promotion/pointconvert/pointConvertBuleTicketList.jsp", { { "activityId", "BC2026" } });
        // Stops at 3: the points go 1280, 1180, 1080, 980, and the fourth, refused exchange leaves
        // 980 and a count of 3.
        auto done = std::min(exchange, 3);
        EXPECT_EQ(blue["userInfo"].value("points", 0), 1280 - 100 * done);
        EXPECT_EQ(blue["couponList"][0].value("convertedNum", ""), std::to_string(done));
        EXPECT_EQ(blueGot(), done);
    }
    // Two red coupons and three blue ples came in; the refused exchanges added none.
    EXPECT_EQ(std::atoll(unused().c_str()), std::atoll(unusedBefore.c_str()) + 2 + 3);
}
