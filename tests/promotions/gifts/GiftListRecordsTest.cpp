#include "src/promotions/gifts/TLFGiftReceiveModel.h"
#include "src/promotions/gifts/TLFGiftReceiveReq.h"
#include "src/promotions/gifts/TLFGiftSendModel.h"
#include "src/promotions/gifts/TLFGiftSendReq.h"
#include "src/promotions/gifts/TLFProductInfos.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

Json sentGift()
{
    return Json::parse(R"({"orderId": "G1", "orderShipid": "S1", "orderState": "待付款", "totalAmount": "3",
        "remainAmount": "2", "receiptorAmount": "1", "submitTime": "2026-12-18 10:00:00", "isShowPayButton": "Y",
        "isShowShipHistoryButton": "N", "isShowCancelOrderButton": "Y", "duration": "24", "isShowPrice": "Y",
        "orderAmount": "99.00", "isShowPayExpiryTime": "Y", "payExpiryTime": "7300", "isSplit": "Y", "giftType": "3",
        "giftTypeDes": "口令", "productInfos": [{"skuid": "K1", "name": "保温杯", "productID": "P1",
            "imgUrl": "https://img.example/p1.png", "quantity": "1", "price": "99.00"}]})");
}

Json receivedGift()
{
    return Json::parse(R"({"orderId": "R1", "orderShipid": "S2", "orderState": "已发货", "submitTime": "2026-12-18",
        "giftSource": "小王", "isShowConfirmOrderButton": "Y", "isShowShipHistoryButton": "Y", "duration": "",
        "isShowPrice": "N", "giftType": "2", "giftTypeDes": "神秘", "mysteriousGiftDes": "一份神秘礼物",
        "productInfos": [{"skuid": "K2", "name": "耳机", "productID": "P2", "imgUrl": "x.png", "quantity": "2",
            "price": "10"}]})");
}

TEST(GiftListRecords, MapEveryKeyOfTheirReplies)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFGiftSendModel", sentGift()));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFGiftReceiveModel", receivedGift()));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFProductInfos", sentGift()["productInfos"][0]));
}

TEST(GiftListRecords, NumbersBecomeTextAndMissingGoodsLeaveNone)
{
    auto reply = sentGift();
    reply["payExpiryTime"] = 65;
    reply.erase("productInfos");
    auto gift = std::make_shared<TLFGiftSendModel>();
    gift->toSelf(reply);
    EXPECT_EQ(gift->payExpiryTime, "65");
    EXPECT_TRUE(gift->productInfos.empty());
    // A new record holds one empty goods line, the element prototype.
    EXPECT_EQ(std::make_shared<TLFGiftReceiveModel>()->productInfos.size(), 1u);
}

TEST(GiftListRecords, ConfirmingAGiftWithoutAShippingGroupSendsOnlyTheOrder)
{
    TLFGiftReceiveModel gift;
    gift.orderId = "R1";
    EXPECT_EQ(TLFGiftReceiveReq::confirmParams(gift), (Json { { "orderId", "R1" } }));
    gift.orderShipid = "S2";
    EXPECT_EQ(TLFGiftReceiveReq::confirmParams(gift), (Json { { "orderId", "R1" }, { "sgId", "S2" } }));
}

class GiftListRequestsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    }
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
    }

    // Sends the request as the lists do (queued, with the address and page set on it) and turns the loop until one
    // of its blocks ran; answers whether that was success.
    static bool send(SBRequest& request, const std::string& url)
    {
        std::optional<bool> succeeded;
        request.setReqUrl(url);
        request.setReqParams(Json { { "currentPage", 1 }, { "pageSize", 10 } });
        request.reqSuccess([&](TLBaseDataRequest&, long long) { succeeded = true; },
            [&](TLBaseDataRequest&, long long) { succeeded = false; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    }

    FakeBackEnd backEnd;
};

TEST_F(GiftListRequestsTest, APageOfSentGiftsBecomesRecordsInReplyOrder)
{
    Json reply { { "isSuccess", "Y" }, { "serverTime", "2026-12-18 10:00:00" } };
    for (const char* id : { "G1", "G2", "G3" }) {
        auto gift = sentGift();
        gift["orderId"] = id;
        reply["sendGiftList"].push_back(gift);
    }
    backEnd.route("POST", std::string("/mobile") + TLFGiftSendReq::path, FakeReply { .body = reply.dump() });
    auto request = std::make_shared<TLFGiftSendReq>();
    ASSERT_TRUE(send(*request, request->getStrRequestURL()));
    ASSERT_EQ(request->gifts.size(), 3u);
    EXPECT_EQ(request->gifts[2]->orderId, "G3");
    EXPECT_EQ(request->gifts[0]->productInfos.at(0)->name, "保温杯");
    EXPECT_EQ(request->serverTime, "2026-12-18 10:00:00");
    EXPECT_EQ(request->idHandleredResult["sendGiftList"].size(), 3u);
    auto sent = backEnd.requests().at(0).field("body");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(*sent), (Json { { "currentPage", 1 }, { "pageSize", 10 } }));
}

TEST_F(GiftListRequestsTest, AReceivedListWithoutItsKeyIsEmptyAndAFailureReadsNothing)
{
    auto path = std::string("/mobile") + TLFGiftReceiveReq::path;
    backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess": "Y"})" });
    auto request = std::make_shared<TLFGiftReceiveReq>();
    ASSERT_TRUE(send(*request, backEnd.baseURL() + path));
    EXPECT_TRUE(request->gifts.empty());

    backEnd.route("POST", path,
        FakeReply {
            .body = Json { { "isSuccess", "Y" }, { "receiveGiftList", Json::array({ receivedGift() }) } }.dump() });
    ASSERT_TRUE(send(*request, backEnd.baseURL() + path));
    ASSERT_EQ(request->gifts.size(), 1u);
    EXPECT_EQ(request->gifts[0]->mysteriousGiftDes, "一份神秘礼物");

    backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess": "N", "failReason": "x"})" });
    EXPECT_FALSE(send(*request, backEnd.baseURL() + path));
    EXPECT_EQ(request->gifts.size(), 1u);
}

}
