/*
 * Maps sample replies onto the two instalment models and checks that each key of the samples has a
 * place in its model. A second case feeds a reply without most of its lists.
 */
#include "src/payment/InstallmentOlderRequests.h"
#include "src/payment/TLMInstallmentModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(TLMInstallmentModel, MapsEveryKeyOfTheRepliesAndMissingListsStayEmpty)
{
    Json installments {
        { "bankList",
            Json::array({ { { "bankCode", "ICBC" }, { "bankName", "工商银行" }, { "isSelected", "Y" },
                { "stagingCountList", Json::array({ { { "count", "3" }, { "isSelected", "Y" } } }) } } }) },
        { "bankPartInfo", Json::array({ "分3期" }) },
        { "bindCardList",
            Json::array({ { { "payTal", "t" }, { "payMode", "1" }, { "bankName", "工商银行" }, { "bankCode", "ICBC" },
                { "bankIma", "i" }, { "cardNoShort", "8888" }, { "cardType", "1" }, { "telephone", "138" },
                { "remarks", "r" } } }) }
    };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMInstallmentModel", installments));

    auto model = std::make_shared<TLMInstallmentModel>();
    model->toSelf(Json { { "bankList", Json::array() } });
    EXPECT_TRUE(model->bindCardList.empty());
    // bankPartInfo is kept as raw JSON, so when its key is missing it is simply not an array,
    // unlike bindCardList, which is an empty list.
    EXPECT_FALSE(model->bankPartInfo.is_array());

    // The sample mixes types on purpose: "periods" is a number, the first portion is text, and the
    // other portions and the total amount are arrays.
    Json rate { { "available", "Y" }, { "periods", 6 }, { "label", "6期" }, { "selected", "N" },
        { "firstPortion", "10.00" }, { "eachPortion", Json::array({ "10.00" }) }, { "totalFee", "1.00" },
        { "totalAmount", Json::array({ "60.00" }) } };
    Json bankInfo { { "bankId", "1" }, { "label", "工商银行" }, { "cardNo", "6222" }, { "selected", "Y" },
        { "available", "Y" }, { "rateInfos", Json::array({ rate }) } };
    // One bank entry serves both lists, so its nested rate is mapped under the user's banks as
    // well as under the general ones.
    Json older { { "userBankInfos", Json::array({ bankInfo }) }, { "bankInfos", Json::array({ bankInfo }) },
        { "installmentSummary", Json::array({ "s" }) }, { "bankId", "1" }, { "label", "l" }, { "cardNoLabel", "c" },
        { "cardNo", "6222" } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLSYTFenQiPayModel", older));
}

}
