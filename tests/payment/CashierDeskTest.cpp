/*
 * Checks the cashier's data side without any views: how the pay list is grouped, which parameters
 * a payment sends, and which keys the desk model reads. The grouping tests build rows as JSON,
 * load them through the desk model and pass that to the filter, so parsing and grouping are tested
 * together. The resulting groups are flattened to short strings, which lets one table of cases
 * state order, grouping and the more row at once.
 */
#include "src/payment/TLFCashierUtils.h"
#include "src/payment/TLMBindCardModel.h"
#include "src/payment/TLMCashierDeskModel.h"
#include "src/payment/TLMCashierPayModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// isTop is taken as JSON rather than text so that a case can pass null for it.
Json deskRow(
    const std::string& payTal, const std::string& bankCode, const Json& isTop = "0", const std::string& payMode = "")
{
    return Json { { "payTal", payTal }, { "bankCode", bankCode }, { "isTop", isTop }, { "payMode", payMode } };
}

// Each group as the rows' payTal joined by spaces, the more row as "+".
std::vector<std::string> listed(const Json& payList, const Json& showNum, bool showAll = false)
{
    auto desk = std::make_shared<TLMCashierDeskModel>();
    Json reply { { "payList", payList } };
    // A null showNum leaves the key out of the reply altogether, which is how the "missing" case
    // differs from one with unusable text.
    if (!showNum.is_null())
        reply["payListShowNum"] = showNum;
    desk->toSelf(reply);
    std::vector<std::string> groups;
    // The filter reads the model, so the reply has to be loaded first. The more row is asked for
    // before payTal is read, since it stands for no single way to pay.
    for (auto& group : TLFCashierUtils::filterOrderPayType(*desk, showAll)) {
        std::string text;
        for (auto& row : group)
            text += (text.empty() ? "" : " ") + (row->isMoreRow() ? std::string("+") : row->payTal);
        groups.push_back(text);
    }
    return groups;
}

// Top rows form the first group and the others the second, and a group without rows is left out.
// Zero, a missing number and text that is no number all mean no limit.
TEST(TLFCashierUtils, GroupsRowsAndAddsTheMoreRowAfterTheShowNumber)
{
    Json six = Json::array();
    for (auto code : { "ALIPAY", "WEIXINPAY", "UNIONPAY", "CMBCHINAY", "BESTPAY", "TENPAY" })
        six.push_back(deskRow(std::string("p") + code, code));
    Json mixed = Json::array(
        { deskRow("A", "ALIPAY"), deskRow("B", "PAYPAL"), deskRow("C", "UNIONPAY"), deskRow("D", "WEIXINPAY") });
    using Groups = std::vector<std::string>;
    // With "2" the six rows give two and the more row; showAll lifts the limit and drops that row.
    // In the mixed list PAYPAL is unsupported, so B vanishes, A and C are shown and D gives way to
    // "+"; at "4" or "9" nothing is held back and no more row appears. With one top row and a
    // limit of "1", T fills its own group and the second group is just "+". A null isTop counts as
    // not top, so N follows T although it came first. Codes are case-sensitive: "alipay" is
    // dropped, and with no supported row there is no more row either.
    struct Case {
        const char* name;
        Json payList;
        Json showNum;
        bool showAll;
        Groups expected;
    } cases[] = {
        { "two of six", six, "2", false, { "pALIPAY pWEIXINPAY +" } },
        { "two of six, all", six, "2", true, { "pALIPAY pWEIXINPAY pUNIONPAY pCMBCHINAY pBESTPAY pTENPAY" } },
        { "zero", six, "0", false, { "pALIPAY pWEIXINPAY pUNIONPAY pCMBCHINAY pBESTPAY pTENPAY" } },
        { "missing", six, nullptr, false, { "pALIPAY pWEIXINPAY pUNIONPAY pCMBCHINAY pBESTPAY pTENPAY" } },
        { "not a number", six, "x", false, { "pALIPAY pWEIXINPAY pUNIONPAY pCMBCHINAY pBESTPAY pTENPAY" } },
        { "unsupported counts in positions", mixed, "2", false, { "A C +" } },
        { "at the count", mixed, "4", false, { "A C D" } },
        { "above the count", mixed, "9", false, { "A C D" } },
        { "top row", Json::array({ deskRow("T", "ALIPAY", "1"), deskRow("O", "WEIXINPAY") }), "1", false,
            { "T", "+" } },
        { "null isTop", Json::array({ deskRow("N", "ALIPAY", nullptr), deskRow("T", "UMPAY", "1") }), "0", false,
            { "T", "N" } },
        { "all unsupported", Json::array({ deskRow("X", "alipay"), deskRow("Y", "") }), "1", false, {} },
        { "empty", Json::array(), "1", false, {} },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(listed(row.payList, row.showNum, row.showAll), row.expected);
    }
}

// Fields never set are still sent, as empty text, and the comparison covers the exact set of keys,
// so a missing or an extra key fails. The instalment parameters differ by having no orderDate.
TEST(TLMCashierPayModel, PayParametersAlwaysHoldAllFiveKeys)
{
    auto model = TLMCashierPayModel::payModel();
    model->orderId = "O1";
    model->payTal = "7";
    EXPECT_EQ(model->getCashierPayParams(),
        (Json { { "orderId", "O1" }, { "payTal", "7" }, { "orderSource", "" }, { "orderDate", "" },
            { "cashierVersion", "v.0.1" } }));
    EXPECT_EQ(model->getCashierInstalmentsParams(),
        (Json { { "orderId", "O1" }, { "payTal", "7" }, { "orderSource", "" }, { "cashierVersion", "v.0.1" } }));

    // The card's entry holds just the two values set here; unlike the pay parameters, it has no
    // empty text for the unset ones.
    auto card = std::make_shared<TLMBindCardModel>();
    card->bankName = "招商银行";
    card->cardNoShort = "1234";
    EXPECT_EQ(TLMCashierPayModel::bindCardListDict({ card }),
        Json::array({ { { "bankName", "招商银行" }, { "cardNoShort", "1234" } } }));
}

// The sample names the keys of the reply at every level, and each list holds one entry so that the
// nested models take part too. A key newly read by the model should be added here, or this test
// says nothing about it.
TEST(TLMCashierDeskModel, MapsTheWholeDeskReply)
{
    const Json card { { "payTal", "c1" }, { "payMode", "m" }, { "bankName", "b" }, { "bankCode", "CMB" },
        { "bankIma", "i" }, { "cardNoShort", "1234" }, { "cardType", "1" }, { "telephone", "138" },
        { "remarks", "r" } };
    const Json sample { { "cashierHeadInfo",
                            { { "payAmount", "199.00" }, { "orderType", "6" }, { "orderTypeName", "礼品" },
                                { "orderSource", "1" }, { "orderSubmitMes", "s" }, { "cancelWarningMes", "w" },
                                { "payOrderMes", "p" }, { "payStatus", "2" }, { "payWayDesc", "d" },
                                { "encryptOrderId", "e" }, { "sign", "g" } } },
        { "bottomMes", "b" }, { "payType", "1" },
        { "payList",
            Json::array({ { { "payTal", "1" }, { "bankCode", "ALIPAY" }, { "bankName", "支付宝" },
                { "bankIma", "http://h/VERSION/a.png" }, { "limitShow", "l" }, { "promotion", "减" },
                { "promotionColor", "#FF6600" }, { "payMode", "" }, { "isTop", "1" }, { "remarks", "r" } } }) },
        { "pickupAddress", { { "tradeName", "t" }, { "phoneNumber", "p" }, { "address", "a" } } },
        { "transferInfos", Json::array({ { { "name", "户名" }, { "value", "图罗" } } }) },
        { "bindCardList", Json::array({ card }) }, { "payListShowNum", "3" },
        { "payForAnotherInfo",
            { { "title", "t" }, { "content", "c" }, { "imgUrl", "i" }, { "payForAnotherUrl", "u" } } } };
    // The model is named by text, so the compiler won't notice when the class is renamed and this
    // string is not.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMCashierDeskModel", sample));
}

}
