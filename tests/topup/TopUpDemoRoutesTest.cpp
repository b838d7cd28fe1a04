// The demo top-up service answers the module's requests: the carrier of a number, the rising price and the
// price change it reports on order creation.

#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/phone/TLFChargeAllowItemRequest.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/topup/TopUpTestSupport.h"

#include <nlohmann/json.hpp>

namespace {

long long replyCode(const SBRequest& request) { return request.idHandleredResult.value("rpco", 0LL); }

using TopUpDemoRoutesTest = DemoStoreRunTest;

}

TEST_F(TopUpDemoRoutesTest, NumbersFindTheirCarrierOrFail)
{
    auto allow = std::make_shared<TLFChargeAllowItemRequest>();
    allow->intRt = 501;
    allow->longlongPn = 13900005555;
    ASSERT_TRUE(sendTopUp(*allow));
    EXPECT_EQ(allow->modelAllowItem->rest + allow->modelAllowItem->ropn, "北京移动");
    EXPECT_EQ(allow->modelAllowItem->grps.size(), 7u);
    allow->longlongPn = 15500005555;
    EXPECT_FALSE(sendTopUp(*allow));
    EXPECT_EQ(replyCode(*allow), 40401);
    allow->longlongPn = 17000005555;
    EXPECT_FALSE(sendTopUp(*allow));
    EXPECT_EQ(replyCode(*allow), 404);
}

TEST_F(TopUpDemoRoutesTest, ARisenPriceIsReportedOnceOnOrderCreation)
{
    auto check = std::make_shared<TLFChargeCheckPriceRequest>();
    check->longlongPn = 13900005555;
    check->intBid = 11;
    check->intCid = 6;
    EXPECT_FALSE(sendTopUp(*check));
    EXPECT_EQ(replyCode(*check), 401);
    ASSERT_TRUE(logIn("tulo_demo"));
    ASSERT_TRUE(sendTopUp(*check));
    EXPECT_EQ(check->modCheckPrice->osp, 19950);

    auto order = std::make_shared<TLRMCGenOrderRequest>();
    TLMCService::configure(*order, false);
    order->longlongPhoneNumber = 13900005555;
    order->intBrandID = 11;
    order->intCategoryID = 6;
    order->intShopID = check->modCheckPrice->sid;
    order->intSalePrice = check->modCheckPrice->sp;
    order->intPayAMounT = check->modCheckPrice->osp;
    EXPECT_FALSE(sendTopUp(*order));
    EXPECT_EQ(order->intResPonseCOde, 412);
    EXPECT_EQ(order->strFailReason, "19990");
    order->intPayAMounT = 19990;
    ASSERT_TRUE(sendTopUp(*order));
    EXPECT_EQ(order->modelGenOrder->pp, 19990);
    EXPECT_EQ(order->modelGenOrder->oid.substr(0, 2), "MC");
}
