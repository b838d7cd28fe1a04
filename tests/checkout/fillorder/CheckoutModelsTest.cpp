/*
 * Checks how coupon, super code and cashier models are filled from replies and turned back into
 * parameters. No screen or network takes part: the tests hand JSON to the model mapping or set a
 * request's result and call its success handler directly. The cashier test builds models from
 * numbers and compares the texts and dictionary that come out.
 */
#include "src/account/coupons/TLFAvailableCouponRequest.h"
#include "src/account/coupons/TLFQuanListModel.h"
#include "src/checkout/fillorder/TLQueryUsedSuperCodeModel.h"
#include "src/payment/TLMCashierModel.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

TEST(TLFQuanListModel, MapsEveryKindOfCouponList)
{
    Json coupon { { "couponAmount", "10" }, { "couponDesc", "满100可用" }, { "couponId", "B1" },
        { "expirationDate", "2027-01-01" }, { "selected", "Y" }, { "startDate", "2026-01-01" },
        { "nameList", "blueCouponList" }, { "name", "蓝券" }, { "shippingId", "S1" }, { "shopName", "店" },
        { "available", "Y" } };
    // Keys are matched as literal text, so discountCoupnList must stay spelt exactly as here, the
    // same spelling the coupon screen tests send. The one coupon is reused in each list, nested
    // shop list included.
    Json sample { { "couponDesc", "说明" }, { "isSupportSuperCode", "N" },
        { "blueCouponList", Json::array({ coupon }) }, { "brandCouponList", Json::array({ coupon }) },
        { "discountCoupnList", Json::array({ coupon }) }, { "redTicketList", Json::array({ coupon }) },
        { "shopList",
            Json::array({ { { "shippingId", "S1" }, { "shopName", "店" },
                { "shopCouponList", Json::array({ coupon }) } } }) } };
    // The model is named by a string, so renaming the class means changing this text too.
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLFQuanListModel", sample));
}

TEST(TLQueryUsedSuperCodeModel, TheRequestsKeepTheirModelOnlyFromASuccess)
{
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLQueryUsedSuperCodeModel",
        { { "superCodeList", Json::array({ { { "superID", "1" }, { "desc", "满减码" } } }) } }));

    auto request = std::make_shared<TLRemoveSuperCodeRequest>();
    request->idHandleredResult = { { "isSuccess", "Y" },
        { "superCodeList",
            Json::array({ { { "superID", "1" }, { "desc", "a" } }, { { "superID", "2" }, { "desc", "b" } } }) } };
    // Called by hand in place of a finished transfer; it reads whatever idHandleredResult holds at
    // that moment.
    request->handleReqSuccResult();
    ASSERT_TRUE(request->modelQueryUsedSuperCode);
    ASSERT_EQ(request->modelQueryUsedSuperCode->superCodeList.size(), 2u);
    EXPECT_EQ(request->modelQueryUsedSuperCode->superCodeList[1]->superID, "2");
    auto kept = request->modelQueryUsedSuperCode;
    request->idHandleredResult = { { "isSuccess", "N" } };
    request->handleReqSuccResult();
    // Compares pointers: after a reply with isSuccess "N" the request still holds the very same
    // model object, not an equal copy.
    EXPECT_EQ(request->modelQueryUsedSuperCode, kept);
    // An empty list in a successful reply does replace the model, so the two earlier codes
    // disappear.
    request->idHandleredResult = { { "isSuccess", "Y" }, { "superCodeList", Json::array() } };
    request->handleReqSuccResult();
    EXPECT_TRUE(request->modelQueryUsedSuperCode->superCodeList.empty());
}

TEST(TLMCashierModel, VersionSourcesAndTheDeskParameters)
{
    // The dictionary is compared as a whole, so an extra key would fail the test as well as a
    // wrong value.
    auto model = TLMCashierModel::cashierModel("8800001", 1, 1, std::nullopt);
    EXPECT_EQ(model->getCashierModelDict(),
        (Json { { "orderId", "8800001" }, { "source", "1" }, { "orderSource", "1" }, { "cashierVersion", "v.0.1" } }));
    struct Case {
        unsigned long long version, source, orderSource;
        const char* cashierVersion;
        const char* sourceText;
        const char* orderSourceText;
    };
    // Version 5 becomes v.0.5, while 0 and 7 both come out as v.0.1. Source 2 and order source 11
    // pass through as the texts "2" and "11".
    for (auto entry : { Case { 0, 3, 11, "v.0.1", "", "11" }, Case { 7, 2, 26, "v.0.1", "2", "" },
             Case { 5, 1, 0, "v.0.5", "1", "" } }) {
        SCOPED_TRACE(entry.version);
        auto made = TLMCashierModel::cashierModel(entry.version, "", entry.source, entry.orderSource, "");
        EXPECT_EQ(made->cashierVersion, entry.cashierVersion);
        EXPECT_EQ(made->source(), entry.sourceText);
        EXPECT_EQ(made->orderSource(), entry.orderSourceText);
        // These keys must be missing from the dictionary, not present with a blank value.
        EXPECT_FALSE(made->getCashierModelDict().contains("orderId"));
        EXPECT_FALSE(made->getCashierModelDict().contains("orderDate"));
    }
}
