// The demo top-up service answers the module's requests: the carrier of a number, the rising price and the
// price change it reports on order creation, and the run's orders; the game-card service's orders.

#include "src/topup/common/TLFMobileChargeZhiFuRequest.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/common/TLRMCGenOrderRequest.h"
#include "src/topup/game/TLCMCGameOderDetailCells.h"
#include "src/topup/game/TLFPhoneGameChargeDetailRequest.h"
#include "src/topup/game/TLRMCGameOderDetailRequest.h"
#include "src/topup/game/TLRMCGameOrderRequest.h"
#include "src/topup/game/TLRMCGenGameOderRequest.h"
#include "src/topup/phone/TLFChargeAllowItemRequest.h"
#include "src/topup/phone/TLFChargeCheckPriceRequest.h"
#include "src/topup/phone/TLFMCHuaFeiOrderDetailRequest.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListCell.h"
#include "src/topup/phone/TLFMCHuaFeiOrderListRequest.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/topup/TopUpTestSupport.h"

#include <nlohmann/json.hpp>

namespace {

// Reads the code from the raw reply, with 0 when the reply has none, for the tests that compare a
// failure's code without going through the request's own code field.
long long replyCode(const SBRequest& request) { return request.idHandleredResult.value("rpco", 0LL); }

using TopUpDemoRoutesTest = DemoStoreRunTest;

}

TEST_F(TopUpDemoRoutesTest, NumbersFindTheirCarrierOrFail)
{
    // One request object is sent for all four numbers, so each send has to replace the reply of
    // the one before.
    auto allow = std::make_shared<TLFChargeAllowItemRequest>();
    allow->intRt = 501;
    allow->longlongPn = 13900005555;
    ASSERT_TRUE(sendTopUp(*allow));
    EXPECT_EQ(allow->modelAllowItem->rest + allow->modelAllowItem->ropn, "北京移动");
    EXPECT_EQ(allow->modelAllowItem->grps.size(), 7u);
    // A number a new account registered with has its carrier too.
    allow->longlongPn = 13700002471;
    ASSERT_TRUE(sendTopUp(*allow));
    EXPECT_EQ(allow->modelAllowItem->rest + allow->modelAllowItem->ropn, "浙江移动");
    // This number and the next both fail, but with different codes, and the two must stay
    // distinct: 40401 here, 404 for the other.
    allow->longlongPn = 19900005555;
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
    // The price depends on a login. The very same request is refused with 401 before it and
    // answered after it.
    EXPECT_FALSE(sendTopUp(*check));
    EXPECT_EQ(replyCode(*check), 401);
    ASSERT_TRUE(logIn("tulo_demo"));
    ASSERT_TRUE(sendTopUp(*check));
    // In hundredths, so 199.50. The order below starts from this amount and is refused for it.
    EXPECT_EQ(check->modCheckPrice->osp, 19950);

    auto order = std::make_shared<TLRMCGenOrderRequest>();
    // False for creating an order, where the requests that only read pass true for the GET form.
    TLMCService::configure(*order, false);
    order->longlongPhoneNumber = 13900005555;
    order->intBrandID = 11;
    order->intCategoryID = 6;
    // Shop and sale price are taken from the price check, so the check has to succeed before an
    // order can be filled in.
    order->intShopID = check->modCheckPrice->sid;
    order->intSalePrice = check->modCheckPrice->sp;
    order->intPayAMounT = check->modCheckPrice->osp;
    EXPECT_FALSE(sendTopUp(*order));
    EXPECT_EQ(order->intResPonseCOde, 412);
    // The refusal names the amount now due, 40 hundredths above the 19950 offered.
    EXPECT_EQ(order->strFailReason, "19990");
    // Only the amount changes. Paying what the refusal named is enough for the order to go
    // through.
    order->intPayAMounT = 19990;
    ASSERT_TRUE(sendTopUp(*order));
    EXPECT_EQ(order->modelGenOrder->pp, 19990);
    EXPECT_EQ(order->modelGenOrder->oid.substr(0, 2), "MC");
}

TEST_F(TopUpDemoRoutesTest, TheRunsOrdersListByKindAndStateAndTellTheirRefunds)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto phone = std::make_shared<TLFMCHuaFeiOrderListRequest>();
    // "0" asks for orders in every state; the data orders below ask with "1" and get only the
    // unpaid one.
    phone->strOstat = "0";
    // The screens set the top-up service's GET form on each send.
    TLMCService::configure(*phone, true);
    ASSERT_TRUE(sendTopUp(*phone));
    std::vector<int> states;
    for (const auto& order : phone->modeHuaFei->olst)
        states.push_back(order->ostat);
    // Newest first: every state, and three failed top-ups with their refunds.
    EXPECT_EQ(states, (std::vector<int> { 1, 2, 3, 4, 4, 4, 5, 6 }));
    EXPECT_EQ(TLFMCHuaFeiOrderListCell::descriptionOf(phone->modeHuaFei->olst[0]->osum), "上海移动30元");
    auto waiting = std::make_shared<TLFMCLiuLiangOrderListRequest>();
    waiting->strOstat = "1";
    TLMCService::configure(*waiting, true);
    ASSERT_TRUE(sendTopUp(*waiting));
    ASSERT_EQ(waiting->modeHuaFei->olst.size(), 1u);
    EXPECT_EQ(waiting->modeHuaFei->olst[0]->ostat, 1);

    std::vector<std::string> refunds;
    // The places of the three orders in state 4 in the list above. They look alike there, and only
    // the detail tells how each refund stands. If the sample orders change, these places have to
    // follow.
    for (size_t index : { 3u, 4u, 5u }) {
        auto detail = std::make_shared<TLFMCHuaFeiOrderDetailRequest>();
        detail->strOid = phone->modeHuaFei->olst[index]->oid;
        // The detail is asked for with both the order's id and its time, each taken from the list
        // entry.
        detail->strOts = std::to_string(phone->modeHuaFei->olst[index]->ots);
        TLMCService::configure(*detail, true);
        ASSERT_TRUE(sendTopUp(*detail));
        refunds.push_back(detail->modelDetail->stateText());
    }
    EXPECT_EQ(refunds, (std::vector<std::string> { "退款中", "退款失败", "退款成功" }));

    auto check = std::make_shared<TLFMobileChargeZhiFuRequest>();
    // The unpaid data order, checked by id alone. It can still be paid, and its state and amount
    // must agree with what the list said.
    check->strOid = waiting->modeHuaFei->olst[0]->oid;
    TLMCService::configure(*check, true);
    ASSERT_TRUE(sendTopUp(*check));
    EXPECT_EQ(check->modelZhiFu->pable, 1);
    EXPECT_EQ(check->modelZhiFu->ostat, 1);
    EXPECT_EQ(check->modelZhiFu->pamt, waiting->modeHuaFei->olst[0]->pamt);
    // An id the run does not know, sent on the same request, so the code must come from this reply
    // and not from the success before.
    check->strOid = "MC0";
    EXPECT_FALSE(sendTopUp(*check));
    EXPECT_EQ(check->intResPonseCOde, 404);
}

TEST_F(TopUpDemoRoutesTest, GameOrdersMeetAChangedPriceOnceAndListWithTheSamples)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    auto price = std::make_shared<TLFPhoneGameChargeVipPriceRequest>();
    // The month card, for a count of one. The order further down uses this price as it is.
    price->intCateid = 201;
    price->intGdco = 1;
    TLMCService::configure(*price, true);
    ASSERT_TRUE(sendTopUp(*price));
    auto order = std::make_shared<TLRMCGenGameOderRequest>();
    TLMCService::configure(*order, false);
    order->modelPlatform = std::make_shared<TLFPhoneGameChargeYunYingModel>();
    order->modelPlatform->gdid = 9;
    order->modelTLPrice = price->modelVipPrice;
    order->modelValueType = std::make_shared<TLFPhoneGameChargeValueTypeModel>();
    order->intGoodsDemandCount = 1;
    order->strGameAccoun = "wd01";
    // Pays exactly the quoted amount, so the first refusal below is not caused by a wrong sum.
    order->intPayAMounT = price->modelVipPrice->osp;
    // The month card's first order finds its price changed; the second goes through.
    EXPECT_FALSE(sendTopUp(*order));
    EXPECT_EQ(order->intResPonseCOde, 412);
    // The amount named is the one already offered, so the same request can be sent again without a
    // change. The phone order differs here: its refusal names a higher amount that has to be taken
    // over first.
    EXPECT_EQ(order->strFailReason, std::to_string(price->modelVipPrice->osp));
    ASSERT_TRUE(sendTopUp(*order));
    EXPECT_EQ(order->modelGenOrder->oid.substr(0, 2), "GC");
    // A face value that has a price but cannot be ordered: the price request succeeds and the
    // order fails with 404, not with a price change.
    price->intCateid = 501;
    ASSERT_TRUE(sendTopUp(*price));
    order->modelTLPrice = price->modelVipPrice;
    EXPECT_FALSE(sendTopUp(*order));
    EXPECT_EQ(order->intResPonseCOde, 404);

    auto list = std::make_shared<TLRMCGameOrderRequest>();
    TLMCService::configure(*list, true);
    ASSERT_TRUE(sendTopUp(*list));
    std::vector<int> states;
    for (const auto& listed : list->modelGameOrder->olst)
        states.push_back(listed->ostat);
    // The order just created is unpaid and so adds a second 1 at the front; the samples follow
    // with one order for each state from 1 to 6.
    EXPECT_EQ(states, (std::vector<int> { 1, 1, 2, 3, 4, 5, 6 })) << "the new order first, then the samples";
    auto detail = std::make_shared<TLRMCGameOderDetailRequest>();
    // With the new order in front, place 5 is the sample in state 5. Its text covers a partly
    // filled order: three bought, two done and the failed one refunded.
    detail->strOrderID = list->modelGameOrder->olst[5]->oid;
    TLMCService::configure(*detail, true);
    ASSERT_TRUE(sendTopUp(*detail));
    EXPECT_EQ(TLCMCOderDetailInfoCell::getBuyCountDec(detail->modelDetail),
        "3(已完成2单、失败的订单已完成退款，请及时检查充值账户)");
}

// A game price and a game order take a whole count from one to the face value's most (its "gdsc", 99 without one);
// the price of the 0 the app shows for a face value out of stock is that of one.
TEST_F(TopUpDemoRoutesTest, AGameCountIsOneToTheFaceValuesMost)
{
    ASSERT_TRUE(logIn("tulo_demo"));
    struct Case {
        long long cateid;
        int count;
        // Says whether the order is taken. The price follows the same limits except for 0, which
        // is priced but cannot be ordered.
        bool isTaken;
    };
    // The pairs sit on both sides of each limit: 10 and 11 for the face value that sets its own,
    // 99 and 100 for the one without. The negative count and 0 cover the lower end.
    for (auto [cateid, count, isTaken] : { Case { 101, 10, true }, Case { 101, 11, false }, Case { 101, -2, false },
             Case { 102, 99, true }, Case { 102, 100, false }, Case { 101, 0, false } }) {
        SCOPED_TRACE(std::to_string(cateid) + " x" + std::to_string(count));
        auto price = std::make_shared<TLFPhoneGameChargeVipPriceRequest>();
        price->intCateid = cateid;
        price->intGdco = count;
        TLMCService::configure(*price, true);
        EXPECT_EQ(sendTopUp(*price), isTaken || count == 0);
        // A second price for a count of one, which succeeds in every row. It gives the refused
        // counts a valid price to order with, so that their orders fail for the count and not for
        // a missing price.
        auto priced = std::make_shared<TLFPhoneGameChargeVipPriceRequest>();
        priced->intCateid = cateid;
        priced->intGdco = 1;
        TLMCService::configure(*priced, true);
        ASSERT_TRUE(sendTopUp(*priced));
        auto order = std::make_shared<TLRMCGenGameOderRequest>();
        TLMCService::configure(*order, false);
        order->modelPlatform = std::make_shared<TLFPhoneGameChargeYunYingModel>();
        order->modelPlatform->gdid = 9;
        order->modelTLPrice = isTaken ? price->modelVipPrice : priced->modelVipPrice;
        order->modelValueType = std::make_shared<TLFPhoneGameChargeValueTypeModel>();
        order->intGoodsDemandCount = count;
        order->strGameAccoun = "wd01";
        // Matches the price model chosen above, so the sum agrees with the quote even where the
        // count is refused.
        order->intPayAMounT = order->modelTLPrice->osp;
        EXPECT_EQ(sendTopUp(*order), isTaken);
        if (!isTaken) {
            // 400 marks a refused count, apart from the 412 of a changed price and the 404 of a
            // face value that cannot be ordered.
            EXPECT_EQ(order->intResPonseCOde, 400);
        }
    }
}
