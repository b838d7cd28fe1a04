// The wallet's card and money requests: the pairs each sends, the encrypted inputs and the results it keeps.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/wallet/TLFWQDPublicUnit.h"
#include "src/finance/wallet/TLMBankInfComMod.h"
#include "src/finance/wallet/TLMWQDTiXianInfoModel.h"
#include "src/finance/wallet/TLRWQDMoneyRequests.h"
#include "src/foundation/TLBCommonCrypto.h"

#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

std::string fieldKey() { return NSBundle::mainBundle()->setting("TLFWQDPublicUnit.fieldKey").get<std::string>(); }

// The request's own pairs, the envelope's taken away.
Json ownPairs(SBRequest& request)
{
    auto sent = request.getDicParam();
    for (const char* envelope : { "profileID", "version", "systemNo", "key" })
        sent.erase(envelope);
    return sent;
}

std::set<std::string> keysOf(const Json& pairs)
{
    std::set<std::string> keys;
    for (const auto& item : pairs.items())
        keys.insert(item.key());
    return keys;
}

// Reads the transport choice a request made for itself.
struct HttpsProbe : SBRequest {
    bool https() const { return isHttpsReq_; }
};

class WalletMoneyRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
    }
    void TearDown() override
    {
        TLFUserInfo::shared()->profileID.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
    }
};

}

TEST_F(WalletMoneyRequestTest, EachRequestSendsItsPairsOnItsPathWithUnsetValuesEmpty)
{
    TLRWQDCardJieBangRequest unbind;
    TLRWQDCheckLimitCardRequest limit;
    TLRWQDChargeRequest charge;
    TLRWQDTiXianViewInfoRequest page;
    TLRWQDTiXianAlertInfoRequest alert;
    TLRWQDTiXianOrderRequest order;
    TLRWQDTradingCodeRequest code;
    struct Case {
        SBRequest* request;
        const char* path;
        Json pairs;
    };
    const Case cases[] = {
        { &unbind, "unbindbankById.jsp", { { "bankCardId", "" } } },
        { &limit, "bindedAndLimitCard.jsp", Json::object() },
        { &charge, "deposit.jsp",
            { { "bankCardId", "" }, { "bankNo", "" }, { "bankType", "" }, { "amount", "" }, { "password", "" },
                { "verifyCode", "" } } },
        { &page, "queryWithdrawalBaseInfo.jsp",
            { { "opType", "0" }, { "bankId", "" }, { "bankCode", "" }, { "bankType", "" } } },
        { &alert, "queryWithdrawalInfo.jsp",
            { { "bankCode", "" }, { "bankType", "" }, { "bankName", "" }, { "bankCardTailNo", "" },
                { "amount", "" }, { "redeemTypeValue", "" } } },
        { &order, "withDrawal.jsp",
            { { "getType", "" }, { "bankCode", "" }, { "bankCardId", "" }, { "bankType", "" }, { "amount", "" },
                { "password", "" }, { "verifyCode", "" } } },
        { &code, "sendVerifyCode.jsp", { { "type", "" }, { "cardId", "" }, { "bankCode", "" } } },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ownPairs(*c.request), c.pairs) << c.path;
        auto sent = c.request->getDicParam();
        EXPECT_EQ(sent.value("profileID", ""), "D100000001") << c.path;
        EXPECT_EQ(sent.value("key", ""), TLFWQDPublicUnit::getWQDSign(sent)) << c.path;
        auto url = c.request->getStrRequestURL();
        EXPECT_TRUE(static_cast<HttpsProbe*>(c.request)->https()) << c.path;
        EXPECT_NE(url.find(std::string("/mobile/profile/richTreasure/") + c.path), std::string::npos) << url;
    }

    // Set values go as they are; the kind goes as "getType" to the withdrawal and "redeemTypeValue" to its panel.
    page.enumReqType = 1;
    page.strBankID = "B01";
    page.StrBankType = "010";
    EXPECT_EQ(ownPairs(page).value("opType", ""), "1");
    EXPECT_EQ(ownPairs(page).value("bankType", ""), "010");
    order.strChooseType = "1";
    alert.strChooseType = "1";
    EXPECT_EQ(ownPairs(order).value("getType", ""), "1");
    EXPECT_EQ(ownPairs(alert).value("redeemTypeValue", ""), "1");
    unbind.strCardID = "C1001";
    EXPECT_EQ(ownPairs(unbind).value("bankCardId", ""), "C1001") << "the unbinding sends the id plain";
}

TEST_F(WalletMoneyRequestTest, TheCardDetailEncryptsItsIdWithTheFieldKeyOnlyWhenSet)
{
    TLRWQDCardDetailRequest detail;
    EXPECT_EQ(ownPairs(detail).value("bankCardId", "?"), "") << "unset: empty, unencrypted";
    detail.strCardID = "";
    auto sealedEmpty = ownPairs(detail).value("bankCardId", "");
    EXPECT_FALSE(sealedEmpty.empty());
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sealedEmpty, fieldKey()), "");
    detail.strCardID = "C1001";
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(ownPairs(detail).value("bankCardId", ""), fieldKey()), "C1001");
}

TEST_F(WalletMoneyRequestTest, TheCodeRequestSendsItsOptionalPairsOnlyWhenSetAndKeepsThemBetweenSends)
{
    TLRWQDTradingCodeRequest code;
    code.strType = "009";
    code.strCardId = walletSealed("C1001");
    code.strBankCode = "B01";
    code.strAmount = "100";
    code.strPassword = walletSealed("123456");
    auto sent = ownPairs(code);
    EXPECT_EQ(keysOf(sent), (std::set<std::string> { "type", "cardId", "bankCode", "amount", "password" }))
        << "a deposit code has no kind";
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent.value("cardId", ""), TLBCommonCrypto::keyOfWQD()), "C1001");
    EXPECT_EQ(TLBCommonCrypto::desDecrypt(sent.value("password", ""), TLBCommonCrypto::keyOfWQD()), "123456");

    // The next send, a withdrawal code, sets the type and kind only: the amount and password go again.
    code.strType = "010";
    code.strGetType = "";
    sent = ownPairs(code);
    EXPECT_EQ(sent.value("type", ""), "010");
    EXPECT_EQ(sent.value("getType", "?"), "") << "a set empty kind is sent";
    EXPECT_EQ(sent.value("amount", ""), "100");
    EXPECT_FALSE(walletSealed("").empty()) << "an empty source is encrypted as the empty text";
}
