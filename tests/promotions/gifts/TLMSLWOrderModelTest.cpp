/*
 * Checks how the gift order model reads the purchase reply, and that reading a later reply into
 * the same object renews the server's figures but keeps the suggestions, their positions and the
 * chosen mode.
 */
#include "src/promotions/gifts/TLMSLWOrderModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

Json purchaseReply()
{
    // maxBuyQuantity arrives as text here and must still be read as the number 5.
    return Json::parse(R"({"isSuccess": "Y", "shopName": "途洛自营", "skuID": "K1", "goodsNo": "P1", "skuNo": "N1",
        "skuName": "保温杯", "commerceID": "C1", "skuThumbImgUrl": "a.png", "goodsCount": 1, "originalPrice": "99.00",
        "totalPrice": "109.00", "shippingFreight": "10.00", "orderAmount": "109.00", "maxBuyQuantity": "5",
        "defaultMessage": "送你一份心意", "defaultSubject": "我的生日是哪天？",
        "attributes": [{"name": "颜色", "value": "红"}, {"name": "容量"}]})");
}

TEST(TLMSLWOrderModel, MapsThePurchaseReply)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLMSLWOrderModel", purchaseReply()));
}

TEST(TLMSLWOrderModel, ALaterReplyLeavesTheSuggestionsAndPositions)
{
    auto gift = std::make_shared<TLMSLWOrderModel>();
    gift->intSLWType = 3;
    gift->aryMyWords = Json::array({ "一", "二", "三" });
    gift->aryQuestions = Json::array({ "问" });
    gift->intIndexA = 2;
    gift->intIndexB = 1;
    gift->toSelf(purchaseReply());
    auto later = purchaseReply();
    later["goodsCount"] = "2";
    later["totalPrice"] = "208.00";
    // These two keys carry the names of the model's own fields, which a reply must not overwrite.
    later["aryMyWords"] = Json::array({ "x" });
    later["intIndexA"] = 0;
    // Unlike the suggestions, attributes left out of a later reply are emptied, so old ones do not
    // linger.
    later.erase("attributes");
    gift->toSelf(later);
    EXPECT_EQ(gift->goodsCount, 2);
    EXPECT_EQ(gift->totalPrice, "208.00");
    EXPECT_EQ(gift->maxBuyQuantity, 5);
    EXPECT_EQ(gift->aryMyWords.size(), 3u);
    EXPECT_EQ(gift->aryQuestions.size(), 1u);
    EXPECT_EQ(gift->intIndexA, 2u);
    EXPECT_EQ(gift->intIndexB, 1u);
    EXPECT_EQ(gift->intSLWType, 3);
    EXPECT_TRUE(gift->attributes.empty());
}

}
