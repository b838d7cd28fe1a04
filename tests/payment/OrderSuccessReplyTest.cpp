/*
 * Checks how the order success request turns a reply into a model, what parameters it sends, and
 * which pay channels the filter lets through. Nothing goes over the network: the tests set the
 * request's fields themselves and call its handler and getters directly.
 */
#include "src/payment/InstallmentOlderRequests.h"
#include "src/payment/TLSYTOrderSuccessModel.h"
#include "src/payment/TLSYTOrderSuccessRequest.h"

#include "platform/testing/ReplyRoundTrip.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(TLSYTOrderSuccessRequest, MapsTheReplyAndCopiesEachChannelDescription)
{
    Json reply { { "payType", "1" }, { "bottomMes", "到店自提" },
        { "cashierHeadInfo",
            { { "combinedPayOrder", "C1" }, { "payAmount", "12.50" }, { "orderType", "6" },
                { "orderSubmitMes", "订单已提交" }, { "cancelWarningMes", "确定离开?" }, { "payOrderMes", "请尽快支付" },
                { "payWayDEsc", "门店自提" }, { "encryptOrderId", "E/1" }, { "sign", "S1" },
                { "orderSite", "haiwaigouMobileSite" } } },
        { "pickupAddress", { { "tradeName", "门店" }, { "phoneNumber", "010" }, { "address", "北京" } } },
        { "payList",
            Json::array({ { { "payId", "1" }, { "payName", "支付宝" }, { "activityName", "A" },
                              { "successUrl", "https://m.tulo.test/ok" }, { "successTitle", "成功" } } }) },
        { "transferInfos", Json::array({ { { "name", "户名" }, { "value", "某公司" } } }) },
        { "payForAnotherInfo", { { "title", "T" }, { "content", "C" }, { "imgUrl", "https://i.test/a.png" } } },
        { "installmentInfo", { { "bankId", "B1" }, { "cardNo", "6222" } } } };
    EXPECT_TRUE(ReplyRoundTrip::mapsEveryKey("TLSYTOrderSuccessModel", reply));

    // The description cannot be mapped by name: the request copies it, row by row, where the reply has one.
    reply["payList"] = Json::array({ { { "payId", "1" }, { "description", "立减5元" } }, { { "payId", "3" } },
        { { "payId", "5" }, { "description", "微信优惠" } } });
    TLSYTOrderSuccessRequest request;
    // The handler takes its input from this field, so the reply has to be in place before
    // handleReqSuccResult is called.
    request.idHandleredResult = reply;
    request.handleReqSuccResult();
    ASSERT_TRUE(request.model);
    ASSERT_EQ(request.model->payList.size(), 3u);
    EXPECT_EQ(request.model->payList[0]->strDescription, "立减5元");
    // The middle row has no description and stays empty, while the third still gets its own. A
    // copy that skipped rows without a description would put 微信优惠 here.
    EXPECT_EQ(request.model->payList[1]->strDescription, "");
    EXPECT_EQ(request.model->payList[2]->strDescription, "微信优惠");
    EXPECT_EQ(request.model->cashierHeadInfo->payWayDEsc, "门店自提");
    EXPECT_EQ(request.model->payForAnotherInfo->imgUrl, "https://i.test/a.png");

    // Without a header the header model stays unset; without a parsed reply the request keeps no model.
    TLSYTOrderSuccessRequest bare;
    bare.idHandleredResult = Json { { "payType", "3" } };
    bare.handleReqSuccResult();
    ASSERT_TRUE(bare.model);
    EXPECT_FALSE(bare.model->cashierHeadInfo);
    EXPECT_TRUE(bare.model->payList.empty());
    TLSYTOrderSuccessRequest none;
    none.handleReqSuccResult();
    EXPECT_FALSE(none.model);
}

TEST(TLSYTOrderSuccessRequest, SendsTheOrdersAndTheSource)
{
    TLSYTOrderSuccessRequest request;
    // Without order ids the parameters are null, not an object with an empty list.
    EXPECT_TRUE(request.getDicParam().is_null());
    EXPECT_TRUE(request.getStrRequestURL().ends_with("/mobile/cashier/queryCashierInfo.jsp"));
    request.aryOrderId = { "9001" };
    // The source is sent even while it is empty, so the key is there in both bodies.
    EXPECT_EQ(request.getDicParam(), (Json { { "orderIds", Json::array({ "9001" }) }, { "source", "" } }));
    request.strSource = "2";
    EXPECT_EQ(request.getDicParam(), (Json { { "orderIds", Json::array({ "9001" }) }, { "source", "2" } }));
}

TEST(TLSYTCommon, KeepsOnlyTheChannelsTheDispatcherDrives)
{
    std::vector<Ref<TLSYTPayListModel>> rows;
    // Besides plain ids the list holds a leading space, zero, a negative number, letters and an
    // empty string, to try the edges of how an id is read.
    for (auto id : { "1", "2", " 3", "4", "5", "6", "7", "8", "9", "10", "11", "0", "abc", "-1", "" }) {
        auto row = std::make_shared<TLSYTPayListModel>();
        row->payId = id;
        rows.push_back(row);
    }
    std::vector<std::string> kept;
    for (auto& row : TLSYTCommon::filterOrderPayType(rows))
        kept.push_back(row->payId);
    // The order of the rows is kept, and " 3" passes with its space: the filter picks rows and
    // does not rewrite their ids. Of the numbers from 1 to 11, the ids 2, 7 and 11 are dropped.
    EXPECT_EQ(kept, (std::vector<std::string> { "1", " 3", "4", "5", "6", "8", "9", "10" }));
    EXPECT_TRUE(TLSYTCommon::filterOrderPayType({}).empty());
}

}
