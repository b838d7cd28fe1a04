// The wallet's reply models and its two pay requests in the quick-pay cashier's envelope, against the demo store's
// cashier routes; the wallet pop-up and the quick-pay cashier's rows.

#include "demo/store/routes/FinanceRoutes.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/cashier/TLFYBPPublicUnit.h"
#include "src/finance/cashier/TLMYBPOrderModel.h"
#include "src/finance/cashier/TLRYBPPayRequest.h"
#include "src/finance/wallet/TLCWQDPassWordView.h"
#include "src/finance/wallet/TLCYBAgreeBtnView.h"
#include "src/finance/wallet/TLCYBPOrderInfCell.h"
#include "src/finance/wallet/TLCYBPOrderPayCell.h"
#include "src/finance/wallet/TLCYBPPhoneCodeCell.h"
#include "src/finance/wallet/TLCYBPQuickPayCell.h"
#include "src/finance/wallet/TLFWQDBindCardReq.h"
#include "src/finance/wallet/TLFWQDPayReq.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDHomeMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTextField.h"
#include "tests/demo/DemoStoreRun.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Exercises the wallet and quick-pay code at three levels. Models are filled straight from JSON
// and read back; requests have the text they seal opened again, get hand-sealed replies, or go to
// the demo store while the run loop turns; views are driven through their handlers and control
// events. Timed steps move the run's clock instead of waiting. The request tests share the
// logged-in session, the profile ID that goes out as userNo, and the store's wallet balance, so a
// payment needs the fixture's log-in first and then the transaction number from a code send.
Json card()
{
    // One card serves the three bank lists of the mapping check below, so a key added to the card
    // model belongs here once. Limits and flags are texts here, "-1" and "0" included.
    return { { "bankId", "B1" }, { "bankName", "途洛银行" }, { "bankCode", "TL" }, { "bankType", "010" },
        { "bankTypeName", "储蓄卡" }, { "limitedAmountDesc", "单笔5万" }, { "timesLimitedAmount", "5" },
        { "dayLimitedAmount", "1,000" }, { "monthLimitedAmount", "-1" }, { "mobileNumber", "13800138000" },
        { "bankIcon", "https://img.tulo.example/b.png" }, { "bankCardNo", "6222000011112222" }, { "desc", "d" },
        { "depositFreeze", "Y" }, { "depositFreezePrompt", "暂停充值" }, { "redeemFreeze", "0" },
        { "redeemFreezePrompt", "暂停取现" }, { "bankCardId", "C1" }, { "tailNo", "2222" }, { "provinceCode", "32" },
        { "provinceName", "江苏" }, { "cityCode", "3201" }, { "cityName", "南京" }, { "address", "新街口" },
        { "avaliableAmount", "100.00" }, { "strPlatformCode", "P1" }, { "strFundCode", "F1" },
        { "fundName", "货币基金" } };
}

}

// Models are named by string, so the compiler does not notice a renamed class or key here; a
// mismatch shows up when the test runs.
TEST(WalletModels, EveryKeyMapsAndListsKeepTheirElementClass)
{
    // The keys are matched literally, odd spellings included. "picSorll" is also the member read
    // further down, so key and member have to change together.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMWQDHomeMod",
        { { "bankCardNumber", 2 },
            { "picSorll",
                Json::array(
                    { { { "picUrl", "u" }, { "relId", "r" }, { "displayName", "活动" }, { "relUrl", "w" } } }) },
            { "loginState", "1" }, { "vezAccountState", "2" }, { "fundIncomeRate", "3.1" }, { "idCardNo", "3201" },
            { "name", "途洛" }, { "identificationDate", "2016" }, { "frozenAmount", "1.00" },
            { "availableAmount", "99.00" }, { "totalAmount", "100.00" }, { "lastDayIncomeAmount", "0.01" },
            { "totalUpIncomeAmount", "3.00" }, { "times", "10" }, { "dayOfSevenRate", "3.2" },
            { "isActivatityMobile", "Y" }, { "mobileNumber", "138" }, { "isBindingIDCard", "Y" }, { "smsFlag", "1" },
            { "isHavePayPwd", "Y" } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMBankInfComMod",
        { { "totalPageCnt", "3" }, { "bindLimit", "5" }, { "fastPaymentBankList", Json::array({ card() }) },
            { "avaliableBankList", Json::array({ card() }) }, { "bindedBankList", Json::array({ card() }) } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMWQDMingXiMod",
        { { "tradeDetailList",
            Json::array({ { { "tradeNo", "T1" }, { "date", "2016-01-02 10:00" }, { "tradeTypeCode", "3" },
                { "tradeType", "充值" }, { "status", "成功" }, { "belongsName", "b" }, { "belongNoDesc", "d" },
                { "value", "-1.00" }, { "whereFrom", "w" } } }) } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMWQDTiXianInfoModel",
        { { "availableAmount", "50.00" }, { "smsFlag", "1" }, { "mobileNumber", "138" }, { "leastAmount", "100" },
            { "redeemTypeList",
                Json::array({ { { "available", "Y" }, { "desc", "规则" }, { "redeemTypeLabe", "快速取现" },
                    { "redeemTypeValue", "1" }, { "selected", "Y" } } }) } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMCheckCardModel",
        { { "owner", "途洛" }, { "idCard", "3201" }, { "bankCode", "TL" }, { "bankName", "途洛银行" },
            { "cardNoShort", "2222" }, { "cardType", "020" }, { "supplierNo", "S1" }, { "rtnTime", "20160102" } }));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMWQDInf",
        { { "isOpen", "Y" }, { "balance", "12.00" }, { "bankCode", "W" }, { "telephone", "138" }, { "bankIma", "i" },
            { "limitShow", "l" }, { "isNotPass", "N" } }));

    // The element prototypes give the nested class; a reply without a list leaves none.
    auto home = std::make_shared<TLMWQDHomeMod>();
    // A reply with a single key is enough: the model is filled from what is there, and reading
    // picUrl through the element shows that the list holds the nested class and not raw JSON.
    home->toSelf(Json { { "picSorll", Json::array({ { { "picUrl", "u" } } }) } });
    ASSERT_EQ(home->picSorll.size(), 1u);
    EXPECT_EQ(home->picSorll[0]->picUrl, "u");
    // The same object is filled a second time on purpose. The list of the first reply has to go,
    // or a refreshed home page would still show pictures that the new reply no longer names.
    home->toSelf(Json { { "totalAmount", "1.00" } });
    EXPECT_TRUE(home->picSorll.empty());
    auto order = std::make_shared<TLMYBPOrderModel>();
    // Covers both kinds of nesting in one reply: "bindCard" is a list of objects, "wqdInfo" a
    // single object held by pointer.
    order->toSelf(Json { { "payMoney", "100.00" }, { "bindCard", Json::array({ { { "cardNoShort", "2222" } } }) },
        { "wqdInfo", { { "isOpen", "Y" }, { "balance", "5.00" } } } });
    ASSERT_EQ(order->bindCard.size(), 1u);
    EXPECT_EQ(order->bindCard[0]->cardNoShort, "2222");
    ASSERT_TRUE(order->wqdInfo);
    EXPECT_EQ(order->wqdInfo->balance, "5.00");
    auto withdrawal = std::make_shared<TLMWQDTiXianInfoModel>();
    withdrawal->toSelf(Json { { "redeemTypeList", Json::array({ { { "redeemTypeValue", "1" } } }) } });
    ASSERT_EQ(withdrawal->redeemTypeList.size(), 1u);
    EXPECT_EQ(withdrawal->redeemTypeList[0]->redeemTypeValue, "1");
}

// Limits arrive as texts counted in units of ten thousand yuan. The cases cover how such a text is
// read, how two of them become one sentence, how flags are read and how the card count is
// compared.
TEST(WalletModels, CardLimitsFreezeFlagsAndTheCardCount)
{
    // An empty optional stands for "no usable limit": "-1", "0", an empty text and a text that is
    // no number all end there. Thousands separators are dropped, so "1,000" reads as 1000.
    const struct {
        const char* limit;
        std::optional<std::string> tenThousands;
    } limits[] { { "-1", std::nullopt }, { "0", std::nullopt }, { "", std::nullopt }, { "abc", std::nullopt },
        { "5", "5" }, { "1,000", "1000" }, { "0.5", "0.5" }, { "12,345,678.995", "12345678.995" } };
    for (const auto& row : limits) {
        SCOPED_TRACE(row.limit);
        auto limit = walletCardLimit(row.limit);
        // Compared as text, so that 12345678.995 has to keep its digits exactly; a comparison of
        // floating-point values could hide a small error in the last place.
        EXPECT_EQ(limit ? std::optional<std::string>(limit->toString()) : std::nullopt, row.tenThousands);
    }
    EXPECT_EQ(walletCardLimitText("5", "1,000"), "单笔限额5.00万元，单日限额1000.00万元");
    // Two decimals, with halves rounded up: 0.125 becomes 0.13, where rounding half to even would
    // give 0.12. In the second figure the carry runs through the decimals, from 12345678.995 to
    // 12345679.00.
    EXPECT_EQ(walletCardLimitText("0.125", "12,345,678.995"), "单笔限额0.13万元，单日限额12345679.00万元");
    // One limit without a figure is enough to replace the whole sentence; the valid single-payment
    // limit of 5 is then not shown either.
    EXPECT_EQ(walletCardLimitText("5", "-1"), "具体限额以银行为准");

    // "2" counts as set just as "1" does, so a freeze flag is not a plain comparison with "1" or
    // "Y".
    for (const char* blocked : { "Y", "y", "T", "t", "1", "2" })
        EXPECT_TRUE(JsonDescription::boolValue(std::string(blocked))) << blocked;
    // An empty text reads as not frozen, the same as an explicit "0" or "N".
    for (const char* open : { "0", "N", "n", "" })
        EXPECT_FALSE(JsonDescription::boolValue(std::string(open))) << open;

    // Counts may come as text or as number, so the first reply mixes them. The bound is strict: 3
    // bound cards of 3 leave no room, 2 of 3 leave room for one.
    TLMCheckCardLimitModel count;
    count.toSelf(Json { { "bindedCount", "3" }, { "limitCount", 3 } });
    EXPECT_FALSE(count.canAddCard());
    count.toSelf(Json { { "bindedCount", 2 }, { "limitCount", 3 } });
    EXPECT_TRUE(count.canAddCard());
}

namespace {

// Gives its tests a running store, a logged-in wallet owner and a fixed profile ID. The helpers
// take the base class of the pay requests, so the code send and the payment go through the same
// path.
class WalletPayTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        // The base has to go first, since the log-in needs what it sets up. If the log-in fails,
        // ASSERT_TRUE leaves SetUp and GoogleTest skips the test body, but TearDown still runs.
        DemoStoreRunTest::SetUp();
        ASSERT_TRUE(logIn("tulo_demo"));
        // Set after the log-in and by hand, because the expected pair texts below contain exactly
        // this value as userNo.
        TLFUserInfo::shared()->profileID = "D100000001";
    }
    void TearDown() override
    {
        // The user info is one shared object that outlives the test, so the ID is cleared before
        // the next test can see it.
        TLFUserInfo::shared()->profileID.clear();
        DemoStoreRunTest::TearDown();
    }
    // Sends and turns the run loop until a block ran; answers whether it was success.
    static bool sendAndWait(TLFWQDPayBaseReq& request)
    {
        // Three states are needed: no answer yet, success and failure. The wait ends on
        // has_value(), which a plain bool could not tell apart from a failure.
        std::optional<bool> succeeded;
        // As the cashier sends them: a GET, no toast.
        request.setHttpReqType(1);
        request.setIsNotShowToastView(true);
        request.send([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, nullptr);
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        // A request that never answers also returns false, but the EXPECT above has then already
        // failed the test. A caller that expects false therefore does not pass on a timeout.
        return succeeded.value_or(false);
    }
    // The pairs the request seals, its signature taken off.
    static std::string openedPairs(TLFWQDPayBaseReq& request)
    {
        // Undoes the sealing with the same key, AES-256 and Base64. A missing key or a failed
        // decryption ends as an empty text, which then fails the caller's comparison.
        auto sealed = request.reqInfo().value_or("");
        auto text = TLBCommonCrypto::aesDecrypt(sealed, TLFYBPPublicUnit::getYBPAESKey().value_or(""),
            TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
                        .value_or("");
        // The signature is the last pair, so the text is cut from its "&" on:
        // "version=0.1&securitySign=AB" leaves "version=0.1". Searching from the end keeps the
        // earlier pairs whole.
        return text.substr(0, text.rfind("&securitySign="));
    }
    // A cashier reply whose fields are sealed in "rspInfo" and signed after the envelope's own present texts.
    static Json signedReply(const std::string& fields, const std::string& signedText)
    {
        // The sealed fields and the signed text are separate arguments so that a test can let them
        // differ and get a reply whose signature does not match.
        auto key = TLFYBPPublicUnit::getYBPMd5Key().value_or("");
        // "resDesc" is empty and so has no part in the signed text. Callers start theirs with
        // "isSuccess=Y&version=0.1", in that order, and append the sealed pairs; the key goes on
        // last, so "a=1" is hashed as "a=1&key=" plus the key.
        return { { "isSuccess", "Y" }, { "version", "0.1" }, { "resDesc", "" },
            { "rspInfo",
                TLBCommonCrypto::aesEncrypt(fields, TLFYBPPublicUnit::getYBPAESKey().value_or(""),
                    TLBCommonCrypto::KeySize::AES256, TLBCommonCrypto::CipherEncoding::Base64)
                    .value_or("") },
            { "securitySign", TLBCommonCrypto::md5Encrypt(signedText + "&key=" + key).value_or("") } };
    }
    static std::string walletBalance(DemoStore& store)
    {
        // The balance is copied out inside the callback and stays a text, so the tests compare
        // exact decimals. A wallet entry without a balance gives an empty string.
        std::string balance;
        store.changeState([&](DemoState& state) {
            balance = state.section("financeWallet")["wallets"]["tulo_demo"].value("balance", std::string());
        });
        return balance;
    }
};

}

// Whole texts are compared, which checks names, order and omissions in one go. A pair that moves
// or appears with an empty value breaks the match.
TEST_F(WalletPayTest, PairsGoInOrderWithEmptyOnesLeftOutAndTheQueryStaysRaw)
{
    auto sendCode = std::make_shared<TLFWQDPaySendCodeReq>();
    sendCode->strSiteAccount = "TULOJR0001";
    sendCode->strCashierNo = DemoFinance::seededNumber("JR201612180002");
    // The expected text takes the cashier number from the same seededNumber call as the request,
    // so the match holds whatever that call returns. The bank code is not set and leaves no pair
    // behind.
    EXPECT_EQ(openedPairs(*sendCode),
        std::string("version=0.1&siteAccount=TULOJR0001&cashierNo=") + DemoFinance::seededNumber("JR201612180002")
            + "&userNo=D100000001");

    auto pay = std::make_shared<TLFWQDPayReq>();
    pay->strSiteAccount = "S";
    pay->strCashierNo = "C";
    pay->strBankCode = "W";
    pay->strTransNo = "T";
    pay->strPayPassword = "135790";
    // The validate code was not set here, so no pair for it shows up among the others.
    EXPECT_EQ(openedPairs(*pay),
        "version=0.1&siteAccount=S&cashierNo=C&userNo=D100000001&bankCode=W&transNo=T&payPassword=135790");

    auto url = pay->getStrRequestURL();
    // Sealed a second time after the URL was built. The search below finds it in the URL because
    // the same pairs give the same sealed text again.
    auto sealed = pay->reqInfo().value_or("");
    EXPECT_EQ(url.rfind("https://", 0), 0u);
    EXPECT_NE(url.find("/wqdConfirmPay/confirmPay.dhtml?reqInfo=" + sealed), std::string::npos);
    // Base64 can contain "+", "/" and "=". A "%" would mean that these had been percent-encoded on
    // the way into the query.
    EXPECT_EQ(url.find('%'), std::string::npos);
}

// Runs one order from the code to the debit and then tries what must not pay: a late code, a wrong
// password, a repeated payment and a closed order. The balance is read after the attempts, and it
// moves once, by 1000.00.
TEST_F(WalletPayTest, ACodeThenAPaymentDebitsTheWalletInDecimal)
{
    auto sendCode = std::make_shared<TLFWQDPaySendCodeReq>();
    sendCode->strSiteAccount = "TULOJR0001";
    sendCode->strCashierNo = DemoFinance::seededNumber("JR201612180001");
    sendCode->strBankCode = "WQD0001";
    // ASSERT rather than EXPECT, as the steps below read the model that a successful send leaves
    // behind.
    ASSERT_TRUE(sendAndWait(*sendCode));
    EXPECT_TRUE(sendCode->strFailReason.empty());
    ASSERT_TRUE(sendCode->modWQDCheckCode);
    EXPECT_EQ(sendCode->modWQDCheckCode->countDown, "60");
    // Fourteen characters are the yyyyMMddHHmmss form, the same form nowAsBeginTime builds for the
    // pop-up's countdown.
    EXPECT_EQ(sendCode->modWQDCheckCode->rtnTime.size(), 14u);

    auto pay = std::make_shared<TLFWQDPayReq>();
    pay->strSiteAccount = "TULOJR0001";
    pay->strCashierNo = DemoFinance::seededNumber("JR201612180001");
    pay->strBankCode = "WQD0001";
    // The number from the code's reply ties the payment to that code. It has to be copied over
    // again after a new code is sent.
    pay->strTransNo = sendCode->modWQDCheckCode->transNo;
    pay->strValidateCode = NSBundle::mainBundle()->setting("DemoStore.walletPayCode").get<std::string>();
    pay->strPayPassword = "135790";
    // The code lasts 60 seconds of the run's clock.
    Clock::advance(61);
    // 61 seconds is one past the code's life, so the right code with the right password still
    // fails.
    EXPECT_FALSE(sendAndWait(*pay));
    EXPECT_EQ(pay->idHandleredResult.value("resDesc", std::string()), "验证码错误或已失效");
    // A new code gets a new transaction number, which the payment must take over. The validate
    // code itself stays as it was read from the settings.
    ASSERT_TRUE(sendAndWait(*sendCode));
    pay->strTransNo = sendCode->modWQDCheckCode->transNo;

    pay->strPayPassword = "000000";
    // A wrong password costs neither money nor the code: the balance stays, and the payment below
    // succeeds with the same transaction number and no new code.
    EXPECT_FALSE(sendAndWait(*pay));
    EXPECT_EQ(pay->idHandleredResult.value("resDesc", std::string()), "支付密码错误");
    EXPECT_EQ(walletBalance(*store), "12345.67");

    pay->strPayPassword = "135790";
    ASSERT_TRUE(sendAndWait(*pay));
    EXPECT_TRUE(pay->strFailReason.empty());
    EXPECT_TRUE(pay->isSuccess);
    // 12345.67 less 1000.00 is 11345.67, compared as text so that a rounding error in the cents
    // would show.
    EXPECT_EQ(walletBalance(*store), "11345.67");
    // The code went with the payment; the same order is not paid twice.
    EXPECT_FALSE(sendAndWait(*pay));
    EXPECT_EQ(walletBalance(*store), "11345.67");

    // The seeded order whose pay time is over is closed: the wallet texts no code for it and, whatever code comes,
    // does not pay it.
    pay->strCashierNo = sendCode->strCashierNo = DemoFinance::seededNumber("JR201612180090");
    EXPECT_FALSE(sendAndWait(*sendCode));
    EXPECT_EQ(sendCode->idHandleredResult.value("resDesc", std::string()), "订单已超过支付时限");
    // The payment still carries the transaction number and code already used above, yet the answer
    // names the time limit. For a closed order that reason takes precedence over the state of the
    // code.
    EXPECT_FALSE(sendAndWait(*pay));
    EXPECT_EQ(pay->idHandleredResult.value("resDesc", std::string()), "订单已超过支付时限");
    EXPECT_EQ(walletBalance(*store), "11345.67");
}

// Nothing is sent here. A reply is placed in idHandleredResult and the success handler called
// directly, which allows replies the store would not give.
TEST_F(WalletPayTest, ABadSignatureKeepsTheEarlierResultAndANoIsNoSuccess)
{
    auto sendCode = std::make_shared<TLFWQDPaySendCodeReq>();
    // The signed text is the envelope's pairs followed by the sealed ones in the same order, so
    // this reply is accepted.
    sendCode->idHandleredResult = signedReply("transNo=T1&countDown=60&rtnTime=20160102030405",
        "isSuccess=Y&version=0.1&transNo=T1&countDown=60&rtnTime=20160102030405");
    sendCode->handleReqSuccResult();
    ASSERT_TRUE(sendCode->modWQDCheckCode);
    // Kept to compare pointers later: the model must be the same object afterwards, not an equal
    // new one.
    auto first = sendCode->modWQDCheckCode;
    EXPECT_EQ(first->transNo, "T1");

    // The sealed fields say T2 while the signature covers T1, so the two disagree. The request
    // reports a failure and leaves its earlier model alone.
    sendCode->idHandleredResult = signedReply("transNo=T2&countDown=60", "isSuccess=Y&version=0.1&transNo=T1");
    sendCode->handleReqSuccResult();
    EXPECT_EQ(sendCode->strFailReason, "网络请求异常");
    EXPECT_EQ(sendCode->modWQDCheckCode, first);

    auto pay = std::make_shared<TLFWQDPayReq>();
    // The envelope says Y and the sealed fields say N, which is why isSuccess and version occur
    // twice in the signed text. The signature is right, so this is a proper answer that refuses.
    pay->idHandleredResult = signedReply("isSuccess=N&version=0.1&rtnTime=20160102030405",
        "isSuccess=Y&version=0.1&isSuccess=N&version=0.1&rtnTime=20160102030405");
    pay->handleReqSuccResult();
    // No fail reason and still no success: whoever reads the result has to look at isSuccess as
    // well, not just at an empty strFailReason.
    EXPECT_TRUE(pay->strFailReason.empty());
    EXPECT_FALSE(pay->isSuccess);
}

// A code sent without the transaction it belongs to leaves nothing to pay with: the wallet's and the card's sends fail.
TEST_F(WalletPayTest, ACodeSendThatNamesNoTransactionIsAFailure)
{
    struct Row {
        const char* name;
        std::string transNo; // The pair, or nothing at all.
        bool isNamed;
    };
    // The "&" belongs to the row's text, so that joining works without a special case:
    // "transNo=T7&" gives "transNo=T7&countDown=60...", and the empty row starts with "countDown".
    // The texts "{}" and "[]" count as no name, just as blanks do.
    const Row rows[] = {
        { "empty", "transNo=&", false },
        { "blanks", "transNo=  &", false },
        { "missing", "", false },
        { "dictionary", "transNo={}&", false },
        { "list", "transNo=[]&", false },
        { "named", "transNo=T7&", true },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto fields = row.transNo + "countDown=60&rtnTime=20160102030405";
        // The same fields are sealed and signed, so the signature holds in the failing rows too
        // and the transaction number alone decides.
        auto signedText = "isSuccess=Y&version=0.1&" + fields;
        auto wallet = std::make_shared<TLFWQDPaySendCodeReq>();
        wallet->idHandleredResult = signedReply(fields, signedText);
        wallet->handleReqSuccResult();
        auto card = std::make_shared<TLFSecondSendCodeRequest>();
        card->idHandleredResult = signedReply(fields, signedText);
        card->handleReqSuccResult();
        if (row.isNamed) {
            // Both models are checked before either is read, since a missing one would be a null
            // pointer.
            ASSERT_TRUE(wallet->modWQDCheckCode && card->modelSecondSend);
            EXPECT_EQ(wallet->modWQDCheckCode->transNo, "T7");
            EXPECT_EQ(card->modelSecondSend->transNo, "T7");
        } else {
            EXPECT_FALSE(wallet->modWQDCheckCode);
            EXPECT_FALSE(card->modelSecondSend);
            EXPECT_EQ(wallet->strFailReason, "网络请求异常");
            EXPECT_EQ(card->strFailReason, "网络请求异常");
        }
    }
}

// The card check uses the same envelope as the wallet's requests, so the fixture's helpers open
// its pairs and build its replies.
TEST_F(WalletPayTest, TheCardCheckLeavesEmptyPairsOutAndKeepsItsModelOnABadSignature)
{
    auto check = std::make_shared<TLFCheckCardRequest>();
    check->strSiteAccount = "S";
    check->strCardNo = "6222000011112222";
    check->strCashierNo = "C";
    EXPECT_EQ(openedPairs(*check), "version=0.1&siteAccount=S&cardNo=6222000011112222&cashierNo=C&userNo=D100000001")
        << "no cashierCode, no payMode: neither name nor \"=\" goes";
    EXPECT_NE(check->getStrRequestURL().find("/bankmapapi/bankmap.dhtml?reqInfo="), std::string::npos);

    // A single string is used for sealing and signing, so the two cannot drift apart when a field
    // is edited.
    const std::string fields = "owner=途洛&idCard=3201&bankCode=TLB&bankName=途洛银行&cardNoShort=2222&cardType=010"
                               "&supplierNo=S1&rtnTime=20160102030405";
    check->idHandleredResult = signedReply(fields, "isSuccess=Y&version=0.1&" + fields);
    check->handleReqSuccResult();
    ASSERT_TRUE(check->modelCardInf);
    EXPECT_EQ(check->modelCardInf->bankName, "途洛银行");
    auto first = check->modelCardInf;
    // The sealed fields are the same as before and just the signature differs. A replaced model
    // would therefore hold equal values, and comparing pointers is what reveals it.
    check->idHandleredResult = signedReply(fields, "isSuccess=Y&version=0.1&owner=别人");
    check->handleReqSuccResult();
    EXPECT_EQ(check->strFailReason, "网络请求异常");
    EXPECT_EQ(check->modelCardInf, first);
}

TEST_F(WalletPayTest, WithoutTheSessionCookieNothingIsSent)
{
    // Drops the cookie the fixture's log-in left, while the profile ID stays. The missing cookie
    // by itself has to stop the request.
    TLFNetCookie::resetForTesting();
    // Empties the store's record first, or the lines of the log-in would count as received in the
    // last check.
    store->takeReceivedLines();
    auto pay = std::make_shared<TLFWQDPayReq>();
    pay->strPayPassword = "135790";
    // sendAndWait also expects a block to run, so the refusal must reach the failure block instead
    // of ending silently.
    EXPECT_FALSE(sendAndWait(*pay));
    EXPECT_EQ(pay->strFailReason, "网络请求异常");
    EXPECT_TRUE(pay->getStrRequestURL().empty());
    EXPECT_TRUE(store->takeReceivedLines().empty());
}

namespace {

// Stands in for the screen behind the pop-up and notes which handler was reached, in order.
class PayTargetScreen : public UIViewController, public TLDWQDPayTarget {
    TULO_OBJECT(PayTargetScreen, UIViewController)
public:
    void btnSendWQDPayCodeClick(UIControl&) override { taps.push_back("code"); }
    void btnWQDPaySureClick(UIControl&) override { taps.push_back("sure"); }
    void btnForgetPassWordClick(UIControl&) override { taps.push_back("forgot"); }
    std::vector<std::string> taps;
};

// A fixed frame of 320 by 568 makes the layout figures exact; the middle of the height, 284, is
// where the panel is expected.
Ref<PayTargetScreen> payScreen()
{
    auto screen = std::make_shared<PayTargetScreen>();
    screen->view()->setFrame(CGRect { 0, 0, 320, 568 });
    return screen;
}

// The present moment in the begin-time form, so that a countdown started with it has nothing
// elapsed yet and 60 shows as 60.
std::string nowAsBeginTime()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyyMMddHHmmss");
    return formatter.stringFromDate(NSDate::date());
}

// Asks for the Normal title even while the button is disabled, since the countdown is read from
// there.
std::string codeTitle(TLCWQDPassWordView& view) { return view.btnSendCode->titleForState(UIControlState::Normal); }

}

// The two pop-ups show how optional rows move the rest. The title accounts for 41 points (61
// against 20) and the password row for another 60, so the code field sits at 145 instead of 44.
TEST(WalletPassWordView, LaysOutWithAndWithoutTitleAndPassword)
{
    auto screen = payScreen();
    auto full = std::make_shared<TLCWQDPassWordView>();
    full->initWithPay(screen, "稳钱袋支付", "支付金额：500.00元", true);
    ASSERT_TRUE(full->labTitle && full->texfPassWord && full->btnForgetPassWord);
    EXPECT_EQ(full->labYFJE->frame().origin.y, 61);
    EXPECT_EQ(full->texfCheckCode->frame().origin.y, 145);
    EXPECT_EQ(full->btnSendCode->frame().origin.x, 145);
    // An empty text means that the field exists and nothing was typed; without a password field
    // the answer is an empty optional. Callers can tell the two apart.
    EXPECT_EQ(full->strPayPassWord(), std::optional<std::string>(""));
    auto panel = full->viewMain->frame();
    // The sum follows the rows down from the code field at 145 and comes to 258, so a centred
    // panel starts at 284 - 129 = 155.
    EXPECT_EQ(panel.size.height, 145 + 35 + 10 + 13 + 10 + 45.5 - 0.5);
    EXPECT_EQ(panel.origin.y + panel.size.height / 2, 284);

    auto bare = std::make_shared<TLCWQDPassWordView>();
    bare->initWithPay(screen, "", "支付金额：500.00元", false);
    EXPECT_FALSE(bare->labTitle || bare->texfPassWord || bare->btnForgetPassWord);
    EXPECT_EQ(bare->labYFJE->frame().origin.y, 20);
    EXPECT_EQ(bare->texfCheckCode->frame().origin.y, 44);
    EXPECT_FALSE(bare->strPayPassWord());

    // The buttons reach the pay target; cancel only takes the pop-up away.
    screen->view()->addSubview(full);
    // Cancel comes last because it removes the pop-up from the screen. It reaches no handler of
    // the pay target, so three taps are recorded for four buttons.
    for (auto& button : { full->btnSendCode, full->btnSure, full->btnForgetPassWord, full->btnCancel })
        button->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_EQ(screen->taps, (std::vector<std::string> { "code", "sure", "forgot" }));
    EXPECT_FALSE(full->superview());
}

// While either field is typed in the panel stands clear of the keyboard and its bar, its buttons in sight; with
// neither it is back in the middle.
TEST(WalletPassWordView, ThePanelRisesClearOfTheKeyboardWhileEitherFieldIsTypedIn)
{
    auto view = std::make_shared<TLCWQDPassWordView>();
    view->initWithPay(payScreen(), "稳钱袋支付", "支付金额：500.00元", true);
    // The highest point the keyboard and its 45-point bar cover; the lower edge of the panel may
    // not go below it.
    double keyboardTop = view->bounds().size.height - Keyboard::standardHeight - 45;
    // The fields take turns, and editing ends in between, so the second rise also starts from the
    // middle.
    for (auto& field : { view->texfPassWord, view->texfCheckCode }) {
        view->textFieldShouldBeginEditing(*field);
        ASSERT_TRUE(TestSupport::runUntil([&] { return CGRectGetMaxY(view->viewMain->frame()) <= keyboardTop; }));
        // Rising is bounded as well: a panel pushed too far would lose its upper rows off the top
        // of the screen.
        EXPECT_GE(view->viewMain->frame().origin.y, 20);
        view->textFieldDidEndEditing(*field);
        ASSERT_TRUE(TestSupport::runUntil(
            [&] { return CGRectGetMidY(view->viewMain->frame()) == view->bounds().size.height / 2; }));
    }
}

TEST(WalletPassWordView, APastePastALimitGoesInCutAndACodeWithoutItsSeparators)
{
    auto view = std::make_shared<TLCWQDPassWordView>();
    view->initWithPay(payScreen(), "", "", true);
    // The code takes 6 characters and the password 20. What still fits goes in: "12345" plus
    // "6789" keeps the 6, and 15 characters plus 8 keep 5. In "246 810" the blank goes before the
    // cut; cutting first would lose the final 0.
    const struct {
        TLBTextField* field;
        const char* text;
        const char* replacement;
        bool lifted;
        const char* kept;
    } cases[] { { view->texfCheckCode.get(), "12345", "6", false, "123456" },
        { view->texfCheckCode.get(), "123456", "7", false, "123456" },
        { view->texfCheckCode.get(), "123456", "7", true, "1234567" },
        { view->texfCheckCode.get(), "12345", "6789", false, "123456" },
        { view->texfCheckCode.get(), "", "246 810", false, "246810" },
        { view->texfPassWord.get(), "1234567890123456789", "0", false, "12345678901234567890" },
        { view->texfPassWord.get(), "12345678901234567890", "1", false, "12345678901234567890" },
        { view->texfPassWord.get(), "123456789012345", "abcdefgh", false, "123456789012345abcde" } };
    for (const auto& row : cases) {
        SCOPED_TRACE(std::string(row.text) + "+" + row.replacement);
        // Set for each row, so that the one row with the limit lifted does not affect those after
        // it.
        view->isNotLimit = row.lifted;
        row.field->setText(row.text);
        // Typed in rather than set, so that the change goes through the view's own limit handling;
        // setText above merely prepares the starting text.
        row.field->insertText(row.replacement);
        EXPECT_EQ(row.field->text(), row.kept);
    }
    // Deleting always goes ahead.
    view->texfPassWord->setText("12345678901234567890");
    // Starts at the full 20 characters, where a limit that looked at the length alone would also
    // block deleting.
    view->texfPassWord->deleteBackward();
    EXPECT_EQ(view->texfPassWord->text(), "1234567890123456789");
}

TEST(WalletPassWordView, TheCountdownRunsOutEvenFromAnUnreadableBeginTime)
{
    auto screen = payScreen();
    auto view = std::make_shared<TLCWQDPassWordView>();
    view->initWithPay(screen, "", "", false);
    screen->view()->addSubview(view);

    // Starts from the present moment, so the full 60 seconds are left. The button stays disabled
    // while the count runs.
    view->startTimeDown(60, nowAsBeginTime());
    EXPECT_EQ(codeTitle(*view), "60秒后重新获取");
    EXPECT_FALSE(view->btnSendCode->isEnabled());
    Clock::advance(1);
    EXPECT_EQ(codeTitle(*view), "59秒后重新获取");
    // Changes the wording in the middle of a count; the next tick picks it up, and the flag stays
    // set for the rest of the test.
    view->isChongFa = true;
    Clock::advance(1);
    EXPECT_EQ(codeTitle(*view), "58秒后重发");

    // Cancelled and shown again, the pop-up still counts.
    view->btnCancelClick(*view->btnCancel);
    // Ten seconds pass while the pop-up is off the screen, so 58 must become 48: taking it away
    // does not pause the count.
    Clock::advance(10);
    screen->view()->addSubview(view);
    EXPECT_EQ(codeTitle(*view), "48秒后重发");
    EXPECT_FALSE(view->isEnd);
    // Stopping frees the button but does not set isEnd, which tells a count that ran out from one
    // that was broken off.
    view->stopTimeDown();
    EXPECT_FALSE(view->isEnd);
    EXPECT_TRUE(view->btnSendCode->isEnabled());

    // With a begin time it cannot read, the count takes the whole 5 seconds from now: 2 left after
    // 3 seconds, over after 6. The first text is a valid time plus one character; reading its
    // front part would give a moment long past.
    for (const char* begin : { "20160102030405x", "", "not a time" }) {
        SCOPED_TRACE(begin);
        view->startTimeDown(5, begin);
        Clock::advance(3);
        EXPECT_EQ(codeTitle(*view), "2秒后重发");
        Clock::advance(3);
        EXPECT_TRUE(view->isEnd);
        EXPECT_EQ(codeTitle(*view), "获取验证码");
        EXPECT_TRUE(view->btnSendCode->isEnabled());
        // Stopping after the end leaves isEnd set, so the order of the two does not blur how the
        // count finished.
        view->stopTimeDown();
        EXPECT_TRUE(view->isEnd);
    }
}

namespace {

// Listens for both the agree block and the code row. Button indexes go into taps as they come and
// a code request as -1, a value no index of these tests has.
class AgreeListener : public TLDYBPayAgreeViewDelegate, public TLDYBPSecondCodeDelegate {
public:
    void tldReButtonClick(unsigned long index) override { taps.push_back(static_cast<long>(index)); }
    void tldReClickSend() override { taps.push_back(-1); }
    void tldReCellTextFiledChanged(UITextField& field) override { edits.push_back(field.text()); }
    std::vector<long> taps;
    std::vector<std::string> edits;
};

// The type is the one thing the tests vary; the rest is fixed so that titles, limits and the
// masked number can be compared as whole texts.
Ref<TLMBankCardModel> bankCard(const char* type)
{
    auto card = std::make_shared<TLMBankCardModel>();
    card->bankName = "途洛银行";
    card->cardNoShort = "2222";
    card->cardType = type;
    card->limitShow = "单笔5万";
    card->telephone = "13800138000";
    return card;
}

// Cells are set up in two steps, construction and then initWithStyle, which has to run before a
// model is given to the row.
template <class Cell> Ref<Cell> makeCell()
{
    auto cell = std::make_shared<Cell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "row");
    return cell;
}

}

TEST(QuickPayCells, TheAgreeButtonNeedsAFilledFormAndTheTickedBox)
{
    auto listener = std::make_shared<AgreeListener>();
    auto block = std::make_shared<TLCYBAgreeBtnView>();
    block->initWithFrame(CGRect { 0, 0, 320, 140 });
    block->delegate = listener;
    // Disabled at first because nothing is filled in. The box starts ticked, as filling the form
    // is then enough to enable the button.
    EXPECT_FALSE(block->btnAgree->isEnabled());
    block->setIsFilled(true);
    EXPECT_TRUE(block->btnAgree->isEnabled());
    UIControl sender;
    block->btnSelectedProtocolClick(sender);
    EXPECT_FALSE(block->btnAgree->isEnabled()) << "the box cleared";
    block->btnSelectedProtocolClick(sender);
    EXPECT_TRUE(block->btnAgree->isEnabled());
    block->setIsFilled(false);
    EXPECT_FALSE(block->btnAgree->isEnabled());
    block->btnProtocolClick(sender);
    // The handler is called directly, so the disabled button does not hold it back; the point is
    // the index it reports, 0 for the protocol and 1 for agreeing.
    block->btnAgreeClick(sender);
    EXPECT_EQ(listener->taps, (std::vector<long> { 0, 1 }));
}

TEST(QuickPayCells, PayModeAndCardRowsReadTheirModels)
{
    auto orderRow = makeCell<TLCYBPOrderInfCell>();
    orderRow->setStrPayMoney("100.00元");
    EXPECT_EQ(orderRow->labPayJinE->text(), "应付金额：100.00元");

    auto pay = makeCell<TLCYBPOrderPayCell>();
    auto order = std::make_shared<TLMYBPOrderModel>();
    // Without a bound card the row falls back to the general quick-pay texts and makes no card
    // tag.
    order->bindCard.clear();
    pay->setModelYBP(order);
    EXPECT_EQ(pay->labPayName->text(), "快捷支付");
    EXPECT_EQ(pay->labDesc->text(), "支付更快捷，一步验证，无需网银");
    EXPECT_FALSE(pay->labCardType);

    struct Case {
        const char* type;
        const char* tag;
    };
    for (const auto& c : std::vector<Case> { { "010", "储蓄卡" }, { "020", "信用卡" }, { "030", "" } }) {
        SCOPED_TRACE(c.type);
        // The row shows the first card. The second is a savings card throughout, so the credit
        // card's tag can come from the first one alone. For type "030" the tag exists but is
        // empty.
        order->bindCard = { bankCard(c.type), bankCard("010") };
        pay->setModelYBP(order);
        EXPECT_EQ(pay->labPayName->text(), "途洛银行(尾号2222)");
        EXPECT_EQ(pay->labDesc->text(), "单笔5万");
        ASSERT_TRUE(pay->labCardType);
        EXPECT_EQ(pay->labCardType->text(), c.tag);
        // The tag follows the end of the name by 6 points, so its place depends on the width of
        // the name just set.
        EXPECT_DOUBLE_EQ(pay->labCardType->frame().origin.x, CGRectGetMaxX(pay->labPayName->frame()) + 6);
        EXPECT_EQ(pay->labCardType->superview(), pay->contentView()) << "one tag, the new one";
    }
    // Held here so that the old tag can still be examined after the row has turned into a wallet
    // row, where it must be off the screen.
    auto tag = pay->labCardType;
    auto wallet = std::make_shared<TLMWQDInf>();
    wallet->isOpen = "Y";
    wallet->balance = "12345.67";
    pay->setModWQDPayInf(wallet);
    EXPECT_FALSE(tag->superview()) << "the wallet row has no card tag";
    EXPECT_EQ(pay->labPayName->text(), "稳钱袋");
    EXPECT_EQ(pay->labDesc->text(), "现有可用余额12345.67元");
    ASSERT_TRUE(pay->imgvIcon->image());
    EXPECT_EQ(pay->imgvIcon->image()->name(), "wenqiandai");
    // The balance is still in the model, but a wallet that is not open shows the invitation
    // instead.
    wallet->isOpen = "N";
    pay->setModWQDPayInf(wallet);
    EXPECT_EQ(pay->labDesc->text(), "立即开通，即可消费");

    auto cardRow = makeCell<TLCYBPQuickPayCell>();
    cardRow->setModelBank(bankCard("020"));
    EXPECT_EQ(cardRow->labCardTitle->text(), "途洛银行(尾号2222)");
    EXPECT_EQ(cardRow->labCardType->text(), "信用卡");
    EXPECT_DOUBLE_EQ(cardRow->labCardType->frame().origin.x, CGRectGetMaxX(cardRow->labCardTitle->frame()) + 7);
    EXPECT_EQ(cardRow->accessoryType(), UITableViewCellAccessoryType::DisclosureIndicator);
    // setIsOne(true) takes the disclosure arrow away again, so a model set earlier does not fix
    // the accessory for good.
    cardRow->setIsOne(true);
    EXPECT_EQ(cardRow->accessoryType(), UITableViewCellAccessoryType::None);
}

TEST(QuickPayCells, TheCodeRowSwitchesWithTheWaitAndTakesOnlyLettersAndDigits)
{
    auto listener = std::make_shared<AgreeListener>();
    auto row = makeCell<TLCYBPPhoneCodeCell>();
    row->delegate = listener;
    row->setModelBank(bankCard("010"));
    // The first three and last four digits stay: 13800138000 shows as 138****8000.
    EXPECT_EQ(row->labPhoneDesc->text(), "验证码将发送到银行预留手机:138****8000");

    row->setStrRestTime("59");
    EXPECT_FALSE(row->btnGetCode->isEnabled());
    ASSERT_TRUE(row->labResend->attributedText());
    EXPECT_EQ(row->labResend->attributedText()->string(), "59秒后重发");
    // Reads the colour at one position of the label. In "59秒后重发" positions 0 and 1 are the digits
    // in red, and 2 is the first character of the grey rest.
    auto colourAt = [&](size_t index) {
        return row->labResend->attributedText()
            ->attributeAtIndex(NSForegroundColorAttributeName, index)
            .objectAs<UIColor>();
    };
    EXPECT_TRUE(colourAt(0)->isEqual(*ControlStyle::rgbColor(239, 48, 48)));
    EXPECT_TRUE(colourAt(1)->isEqual(*ControlStyle::rgbColor(239, 48, 48)));
    EXPECT_TRUE(colourAt(2)->isEqual(*ControlStyle::rgbColor(237, 237, 237)));
    // "0" ends the wait: the button works again, and the label goes back to its plain text on a
    // clear background.
    row->setStrRestTime("0");
    EXPECT_TRUE(row->btnGetCode->isEnabled());
    EXPECT_EQ(row->labResend->text(), "获取验证码");
    EXPECT_TRUE(row->labResend->backgroundColor()->isEqual(*UIColor::clearColor()));

    auto& field = *row->textfCode;
    // This is the question the field asks before a change. A text with another sign in it, such as
    // "+", is refused as a whole.
    EXPECT_EQ(row->textField(field, NSRange { 0, 0 }, "ab12CD"), true);
    EXPECT_EQ(row->textField(field, NSRange { 0, 0 }, "12+34"), false);
    // A code pasted in groups goes in without the separators.
    field.setText("");
    field.insertText("12 34");
    EXPECT_EQ(field.text(), "1234");
    field.insertText("-56");
    EXPECT_EQ(field.text(), "123456");
    EXPECT_EQ(listener->edits, (std::vector<std::string> { "1234", "123456" })) << "each heard as one edit";
    // Starts the record afresh, so that the last check sees what the explicit edit event adds and
    // nothing from the pastes.
    listener->edits.clear();
    field.setText("");
    // An empty replacement is a deletion. It has no letters or digits to judge, and refusing it
    // would leave the user unable to correct a code.
    EXPECT_EQ(row->textField(field, NSRange { 0, 1 }, ""), true);

    UIControl sender;
    row->btnGetCodeClick(sender);
    // Setting the text reports nothing by itself; the listener hears "1234" once, from the edit
    // event called next.
    field.setText("1234");
    row->textFieldEditChanged(sender);
    EXPECT_EQ(listener->taps, (std::vector<long> { -1 }));
    EXPECT_EQ(listener->edits, (std::vector<std::string> { "1234" }));
    EXPECT_EQ(row->strCode(), "1234");
}
