/*
 * Checks how a gift order reply becomes a TLSLWOrderDetailModel and how the request that fetches
 * it holds on to that record. giftOrder builds one full reply as a shared baseline, and the tests
 * that need a gap or an odd value change their own copy before parsing. The first two tests work
 * without a server, while the last sends the real request to a FakeBackEnd, first with a success
 * and then with a failure.
 */
#include "src/promotions/gifts/TLDDXQLiWuDingDanXiangQingRequest.h"
#include "src/promotions/gifts/TLSLWOrderDetailModel.h"

#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/ReplyRoundTrip.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>

namespace {

// Parses a fresh value on each call, so a test can erase or replace keys without touching
// another's data. Later checks count on its four groupnodes, its one parcel and the shop's phone
// number.
Json giftOrder()
{
    return Json::parse(R"({"isSuccess": "Y", "orderId": "G7", "orderType": "6", "orderstate": "待付款",
        "orderAmount": "198.00", "needPayAmount": "208.00", "shippingAmount": "10.00", "receiptorAmount": "1",
        "remainAmount": "2", "submitTime": "2026-12-18 10:00:00", "orderPayType": "在线支付",
        "isShowRemainingPayTime": "Y", "remainingPayTime": "3725", "isSplit": "Y", "isShowCancelOrderButton": "Y",
        "isShowPayButton": "N", "isCanBedelete": "N", "batchId": "B1", "memo": "送你一份心意",
        "sendGiftUrl": "https://m.example/gift/G7", "orderProcess": 2, "totalAmount": "3",
        "groupnodes": [{"name": "提交订单"}, {"name": "付款"}, {"name": "领取"}, {"name": "完成"}],
        "shippingInfoModel": [{"shippingId": "S1", "shippingState": "已发货", "isShowShipHistoryButton": "Y",
            "receiptor": "小王", "productInfos": [{"imgUrl": "a.png", "name": "保温杯", "price": "99.00",
                "quantity": "1", "skuid": "K1", "productID": "P1"}],
            "shopInfo": {"bbcShopId": "80001", "bbcShopName": "途洛自营", "shopHotLine": "400-820-0000",
                "bbcShopImgURL": "s.png", "isTulo": "Y"}}],
        "greetingWords": "新年快乐"})");
}

TEST(GiftOrderDetailRecord, MapsTheWholeOrder)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLSLWOrderDetailModel", giftOrder()));
}

// A missing or null orderProcess reads as INT_MAX rather than 0, which the first row keeps for an
// order with no step reached.
TEST(GiftOrderDetailRecord, MissingPartsLeaveNothingAndEveryStepReached)
{
    struct Case {
        const char* name;
        // nullopt erases the key, while an empty Json sends an explicit null; the two are separate
        // cases.
        std::optional<Json> orderProcess;
        // Needs 64 bits, as the last row's 99999999999 is above the 32-bit limit of 2147483647.
        long long expected;
    };
    const Case cases[] = {
        { "none reached", Json(0), 0 },
        { "all four", Json("4"), 4 },
        { "missing", std::nullopt, INT_MAX },
        { "null", Json(), INT_MAX },
        { "beyond 32 bits", Json("99999999999"), 99999999999LL },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto reply = giftOrder();
        if (row.orderProcess)
            reply["orderProcess"] = *row.orderProcess;
        else
            reply.erase("orderProcess");
        auto order = std::make_shared<TLSLWOrderDetailModel>();
        order->toSelf(reply);
        EXPECT_EQ(order->orderProcess, row.expected);
    }
    auto reply = giftOrder();
    reply.erase("shippingInfoModel");
    auto order = std::make_shared<TLSLWOrderDetailModel>();
    order->toSelf(reply);
    EXPECT_TRUE(order->shippingInfoModel.empty());
    EXPECT_EQ(order->groupnodes.size(), 4u);
    reply = giftOrder();
    // A parcel without shopInfo leaves a null pointer, so readers must test it before use; the
    // parcel's products are still mapped.
    reply["shippingInfoModel"][0].erase("shopInfo");
    order = std::make_shared<TLSLWOrderDetailModel>();
    order->toSelf(reply);
    ASSERT_EQ(order->shippingInfoModel.size(), 1u);
    EXPECT_EQ(order->shippingInfoModel[0]->shopInfo, nullptr);
    EXPECT_EQ(order->shippingInfoModel[0]->productInfos.at(0)->name, "保温杯");
}

TEST(GiftOrderDetailRecord, TheRequestKeepsTheRecordOfItsLastSuccess)
{
    FakeBackEnd backEnd;
    ASSERT_TRUE(backEnd.start());
    setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
    auto path = std::string("/mobile") + TLDDXQLiWuDingDanXiangQingRequest::path;
    auto request = std::make_shared<TLDDXQLiWuDingDanXiangQingRequest>();
    // An unset optional means that neither callback has run yet. If the wait ends that way, send
    // reports false on top of the failed expectation.
    auto send = [&] {
        std::optional<bool> succeeded;
        request->reqWithViewParamsUrl(
            nullptr, Json { { "orderId", "G7" }, { "duration", "24" } }, std::string(),
            [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return succeeded.value_or(false);
    };
    backEnd.route("POST", path, FakeReply { .body = giftOrder().dump() });
    ASSERT_TRUE(send());
    ASSERT_TRUE(request->modelLiWuOrderDetail);
    EXPECT_EQ(request->modelLiWuOrderDetail->orderId, "G7");
    EXPECT_EQ(request->modelLiWuOrderDetail->shippingInfoModel.at(0)->shopInfo->shopHotLine, "400-820-0000");
    // The parameters travel as JSON text in a field named body; comparing them parsed leaves
    // spacing and key order out of it.
    auto sent = backEnd.requests().at(0).field("body");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(*sent), (Json { { "orderId", "G7" }, { "duration", "24" } }));
    // Shares the same record, so the pointer comparison at the end shows that a failed reply
    // neither clears nor replaces it.
    auto kept = request->modelLiWuOrderDetail;
    backEnd.route("POST", path, FakeReply { .body = R"({"isSuccess": "N", "failReason": "x"})" });
    EXPECT_FALSE(send());
    EXPECT_EQ(request->modelLiWuOrderDetail, kept);
    backEnd.stop();
    // The variable belongs to the whole process and would point later tests at a stopped server.
    unsetenv("TULO_MOBILE_HOST");
}

}
