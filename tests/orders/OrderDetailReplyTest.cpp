/*
 * Checks how the order detail's basic-information reply becomes a model: which keys are mapped,
 * what a missing part reads as, how lists survive and how loosely typed texts and flags are
 * converted. The tests start from the full sample reply, a changed copy or a small reply written
 * in place, fill a model through toSelf and read it back through its accessors. The history list
 * is filled into a model of its own. The pay-time test moves Clock after filling, because the
 * count starts at the fill.
 */
#include "src/orders/detail/TLDDXQ_JBXX_OrderHistoriesModel.h"
#include "src/orders/detail/TLDDXQ_JiBenXinXiModel.h"
#include "tests/orders/OrderDetailSamples.h"

#include "platform/core/Clock.h"
#include "platform/testing/ReplyRoundTrip.h"

#include <gtest/gtest.h>

using namespace OrderDetailSamples;

TEST(TLDDXQ_JiBenXinXiModel, MapsEveryKeyOfBothReplies)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLDDXQ_JiBenXinXiModel", fullReply()));
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLDDXQ_JBXX_OrderHistoriesModel", Json::parse(R"({"orderHistories": [
        {"orderHistoryInfo": "已出库", "orderHistoryTime": "10:00"},
        {"orderHistoryInfo": "派送中 13800000000", "orderHistoryTime": "12:00"}]})")));
}

TEST(TLDDXQ_JiBenXinXiModel, AbsentPartsReadEmptyOrZero)
{
    // The accessors return references even when the reply had no such part, so callers read
    // defaults without a null check. To tell an absent part from an empty one, look at headInfo or
    // orderHeadModel(), which are null here and set for the empty head below.
    auto model = modelOf(Json::parse(R"({"isSuccess": "Y"})"));
    EXPECT_EQ(model->headInfo, nullptr);
    EXPECT_EQ(model->orderHeadModel(), nullptr);
    auto& head = model->orderHead();
    EXPECT_EQ(head.state, "");
    EXPECT_EQ(head.payType, 0);
    EXPECT_FALSE(head.showRemainingPayTime || head.payOrderNow || head.cancelOrder || head.modifyOrder);
    EXPECT_EQ(head.remainingPaySeconds(), 0);
    EXPECT_EQ(model->order().orderKind(), 0);
    EXPECT_TRUE(model->orderDetail().productInfos.empty());
    EXPECT_TRUE(model->orderDetail().redCouponForOrder.is_null());
    EXPECT_EQ(model->address().consignee, "");
    EXPECT_EQ(model->delivery().deliveryKind(), 0);
    EXPECT_TRUE(model->invoice().elecInvoiceInfoList.is_null());

    // A head part that is present but empty reads the same.
    auto emptyHead = modelOf(Json::parse(R"({"headInfo": {"orderHeadInfo": {}}})"));
    ASSERT_NE(emptyHead->orderHeadModel(), nullptr);
    EXPECT_EQ(emptyHead->orderHead().remainingPaySeconds(), 0);
}

TEST(TLDDXQ_JiBenXinXiModel, ArraysKeepWhatTheReplySent)
{
    auto full = modelOf(fullReply());
    auto& detail = full->orderDetail();
    // This has to be an ASSERT: with an empty list, the [0] on the following line would read out
    // of range.
    ASSERT_EQ(detail.productInfos.size(), 1u) << "no seeded element is left before the reply's";
    auto& product = *detail.productInfos[0];
    EXPECT_EQ(product.freeGiftForItem.size(), 1u);
    EXPECT_EQ(product.redCouponForItem[0]->couponName, "红券");
    EXPECT_EQ(product.blueCouponForItem[0]->couponQuantity, 3);
    EXPECT_DOUBLE_EQ(product.freeGiftForItem[0]->couponAmount, 1.5);
    ASSERT_EQ(product.extendedWarranty.size(), 1u);
    // A warranty's own arrays stay plain dictionaries.
    EXPECT_EQ(product.extendedWarranty[0]->freeGiftForItem, Json::parse(R"([{"couponName": "x"}])"));
    EXPECT_EQ(product.cardNoContract->contractCity, "北京");
    EXPECT_EQ(full->headInfo->groupNodes.size(), 2u);
    // Order-level coupons and electronic invoices are dictionaries, read by key.
    EXPECT_EQ(detail.redCouponForOrder, Json::parse(R"([{"couponName": "订单红券", "couponQuantity": 1}])"));
    EXPECT_EQ(full->invoice().elecInvoiceInfoList[0]["elecinvoiceUrl"], "https://m.example/inv");

    // The raw Json lists keep [] and a missing key apart: [] equals Json::array(), a missing key
    // is null. productInfos is a typed list and reads empty in both cases.
    auto emptied = modelWith({ { "/orderDetailInfoModel/productInfos", Json::array() },
        { "/orderDetailInfoModel/redCouponForOrder", Json::array() },
        { "/invoiceInfo/elecInvoiceInfoList", Json::array() } });
    EXPECT_TRUE(emptied->orderDetail().productInfos.empty());
    EXPECT_EQ(emptied->orderDetail().redCouponForOrder, Json::array()) << "an empty list stays a list";
    EXPECT_EQ(emptied->invoice().elecInvoiceInfoList, Json::array());
    auto reply = fullReply();
    // modelWith can put a value in but not take a key out, so the absent case needs its own erase.
    reply["orderDetailInfoModel"].erase("redCouponForOrder");
    EXPECT_TRUE(modelOf(reply)->orderDetail().redCouponForOrder.is_null()) << "an absent list is none";

    auto histories = std::make_shared<TLDDXQ_JBXX_OrderHistoriesModel>();
    histories->toSelf(Json::parse(R"({"orderHistories": []})"));
    EXPECT_TRUE(histories->orderHistories.empty());
}

TEST(TLDDXQ_JiBenXinXiModel, TextsAndFlagsReadAsTheServerMeansThem)
{
    struct Case {
        Json remainingPayTime;
        long long seconds;
    };
    // Digits sent as text and a plain number both count as seconds; an empty text, letters and
    // null all give 0 instead of an error.
    for (auto& [text, seconds] :
        std::vector<Case> { { "7200", 7200 }, { "", 0 }, { "abc", 0 }, { 90, 90 }, { nullptr, 0 } }) {
        SCOPED_TRACE(text.dump());
        EXPECT_EQ(
            modelWith({ { "/headInfo/orderHeadInfo/remainingPayTime", text } })->orderHead().remainingPaySeconds(),
            seconds);
    }
    struct Flag {
        Json value;
        bool isSet;
    };
    for (auto& [value, isSet] : std::vector<Flag> {
             { true, true }, { false, false }, { "Y", true }, { "true", true }, { "N", false }, { "false", false } }) {
        SCOPED_TRACE(value.dump());
        // One value goes to a head flag and to a top-level flag, so both levels have to convert it
        // alike.
        auto model = modelWith({ { "/headInfo/orderHeadInfo/showReturnBtn", value }, { "/isOnline", value } });
        EXPECT_EQ(model->orderHead().showReturnBtn, isSet);
        EXPECT_EQ(model->isOnline, isSet);
    }
    EXPECT_EQ(modelWith({ { "/orderInfo/orderType", 82 } })->order().orderKind(), 82) << "a number arrives as text";
    EXPECT_EQ(modelWith({ { "/orderInfo/orderType", "x" } })->order().orderKind(), 0);
}

TEST(TLDDXQ_JiBenXinXiModel, PayTimeLeftCountsFromTheMomentTheReplyWasFilled)
{
    // The sample sends "3600". After 100 seconds 3500 are left, and 4000 more in the background
    // pass the end. The result has to go below zero, so it must neither stop at 0 nor miss time
    // spent in the background.
    auto model = modelOf(fullReply());
    EXPECT_EQ(model->orderHead().payTimeLeftNow(), 3600);
    Clock::advance(100);
    EXPECT_EQ(model->orderHead().payTimeLeftNow(), 3500);
    Clock::jumpInBackground(4000);
    EXPECT_LT(model->orderHead().payTimeLeftNow(), 0);
}
