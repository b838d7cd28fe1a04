// The cart's requests against the demo store's cart, as `make run` meets it.

#include "src/cart/TLCartAddRequest.h"
#include "src/cart/TLFSCHomeRequest.h"
#include "src/cart/TLMSCGoodsModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/cart/TLMSCPinLeiModel.h"
#include "src/cart/TLMSCShopInfoModel.h"
#include "src/cart/TLMSCWarrantyInfosModel.h"
#include "src/cart/TLMShopInfoModel.h"
#include "src/cart/TLRShopCartNumRequestObject.h"
#include "src/network/TLComUtilReqURL.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

// The test's own login call, answered by a route of the test.
namespace {

class CartDemoStoreTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        unsetenv("TULO_DEMO_CART_SEPARATE");
        DemoStoreRunTest::SetUp();
    }
    void TearDown() override
    {
        unsetenv("TULO_DEMO_CART_SEPARATE");
        DemoStoreRunTest::TearDown();
    }
    static Ref<TLMSCInfoModel> query(bool isOverseas = false)
    {
        auto request = std::make_shared<TLFSCHomeRequest>();
        request->isHaiWaiGouRequest = isOverseas;
        EXPECT_TRUE(send(*request));
        return request->modelSCInfo ? request->modelSCInfo : std::make_shared<TLMSCInfoModel>();
    }

    static Json count()
    {
        auto request = std::make_shared<TLRShopCartNumRequestObject>();
        EXPECT_TRUE(send(*request));
        return request->idHandleredResult.value("totalCount", Json());
    }

    static Ref<TLCartAddRequest> add(const std::string& skuID, int number, bool isOverseas = false)
    {
        auto request = std::make_shared<TLCartAddRequest>();
        request->strSkuID = skuID;
        request->strGoodsNo = "G" + skuID;
        request->intNumber = number;
        request->isHaiWaiGou = isOverseas;
        send(*request);
        return request;
    }

    static Ref<TLMSCGoodsModel> lineOf(const TLMSCInfoModel& cart, const std::string& skuID)
    {
        for (const auto& shop : cart.shopCartInfoList) {
            for (const auto& group : shop->normalCartGroups) {
                for (const auto& line : group->itemList) {
                    if (line->skuID == skuID)
                        return line;
                }
            }
        }
        return nullptr;
    }
};

TEST_F(CartDemoStoreTest, TheCombinedCartHoldsEveryShopWithExactTotals)
{
    auto cart = query();
    EXPECT_EQ(cart->isZhuoyaInterface, "Y");
    ASSERT_EQ(cart->shopCartInfoList.size(), 3u);
    auto& own = cart->shopCartInfoList[0];
    auto& marketplace = cart->shopCartInfoList[1];
    auto& overseas = cart->shopCartInfoList[2];
    EXPECT_EQ(own->isTulo, "Y");
    EXPECT_FALSE(own->freeMailTip.empty());
    ASSERT_EQ(own->normalCartGroups.size(), 2u);
    EXPECT_EQ(own->normalCartGroups[0]->generalPromotions[0]["maxNum"], "2");
    EXPECT_EQ(own->normalCartGroups[0]->generalPromotions[0]["huangouLists"].size(), 3u);
    EXPECT_EQ(marketplace->canFetchCoupon, "Y");
    EXPECT_FALSE(marketplace->shopOrderPromList[0]["shopGiftList"].empty());
    EXPECT_EQ(overseas->shopInfo->isHaiwaiShop, "Y");
    EXPECT_EQ(overseas->shopInfo->isMoveTOCheckoutShop, "Y");
    EXPECT_EQ(own->shopInfo->isHaiwaiShop, "N");

    auto warranted = lineOf(*cart, "1000001");
    ASSERT_TRUE(warranted);
    ASSERT_EQ(warranted->canSelectWarrantyInfos.size(), 2u);
    EXPECT_EQ(warranted->canSelectWarrantyInfos[0]->warrantyType, "1");
    EXPECT_EQ(lineOf(*cart, "1000002")->peijianGoodsList.size(), 1u);
    EXPECT_EQ(lineOf(*cart, "1000003")->reserveState, "yuyue");
    auto soldOut = lineOf(*cart, "1000004");
    EXPECT_EQ(soldOut->goodsStatusCode, "3");
    EXPECT_EQ(soldOut->goodIsSelected, "N");
    EXPECT_EQ(lineOf(*cart, "2000001")->canSelectPromList.size(), 2u);
    EXPECT_FALSE(lineOf(*cart, "3000001")->tariffDesc.empty());

    // 3299 + 2 × 159.90 + 2999 + 499 ordinary; 2 × 238 overseas with 11.9 % tariff (56.644 → 56.64); the
    // sold-out kettle counts but is not selected.
    EXPECT_EQ(cart->totalCount, 8);
    EXPECT_EQ(cart->selectTotalCount, 7);
    EXPECT_EQ(cart->normalCartSelectedCount, "5");
    EXPECT_EQ(cart->normalCartAmount, "7116.80");
    EXPECT_EQ(cart->haiwaiCartSelectedCount, "2");
    EXPECT_EQ(cart->haiwaiCartAmount, "532.64");
    EXPECT_EQ(cart->totalTariff, "56.64");
    EXPECT_EQ(cart->orderAmount, "7649.44");
    EXPECT_EQ(cart->goodsGroupType, "0");
    EXPECT_EQ(overseas->shopTariff, "56.64");
    EXPECT_EQ(cart->cartIsAllSelected, "Y") << "the kettle cannot be selected";
}

TEST_F(CartDemoStoreTest, AddingRaisesOrAppendsALineAndEveryUserHasItsOwnCart)
{
    ASSERT_EQ(JsonDescription::intValue(count()), 8);

    auto raised = add("1000002", 1);
    EXPECT_EQ(raised->idHandleredResult["isSubmit"], "Y");
    EXPECT_EQ(raised->idHandleredResult["totalCount"], 9);
    auto overseas = add("3000001", 1, true);
    EXPECT_EQ(overseas->idHandleredResult["totalCount"], 10);
    auto unknown = add("no-such-sku", 1);
    EXPECT_EQ(unknown->idHandleredResult["isSuccess"], "N");
    EXPECT_FALSE(unknown->idHandleredResult.value("failReason", "").empty());

    EXPECT_EQ(JsonDescription::intValue(count()), 10);
    auto cart = query();
    EXPECT_EQ(lineOf(*cart, "1000002")->goodsCount, 3);
    EXPECT_EQ(lineOf(*cart, "1000002")->totalPrice, "479.70");
    EXPECT_EQ(cart->haiwaiCartAmount, "798.97") << "3 × 238 and 84.97 tariff (84.966)";

    // A logged-in user starts from the demo lines; the guest's additions stay with the guest.
    ASSERT_TRUE(logIn());
    EXPECT_EQ(JsonDescription::intValue(count()), 8);
    auto own = add("2000001", 2);
    EXPECT_EQ(JsonDescription::intValue(count()), 10);
}

TEST_F(CartDemoStoreTest, TheSeparateFormAnswersTheOverseasShopOnItsOwnPath)
{
    setenv("TULO_DEMO_CART_SEPARATE", "1", 1);
    auto ordinary = query();
    EXPECT_EQ(ordinary->isZhuoyaInterface, "");
    ASSERT_EQ(ordinary->shopCartInfoList.size(), 2u);
    EXPECT_EQ(ordinary->orderAmount, "7116.80");
    EXPECT_EQ(ordinary->totalTariff, "0.00");

    auto overseas = query(true);
    ASSERT_EQ(overseas->shopCartInfoList.size(), 1u);
    EXPECT_EQ(overseas->shopCartInfoList[0]->shopInfo->bbcShopName, "海外直邮馆");
    EXPECT_EQ(overseas->shopCartInfoList[0]->shopInfo->isHaiwaiShop, "");
    EXPECT_EQ(overseas->selectTotalCount, 2);
    EXPECT_EQ(overseas->totalTariff, "56.64");
    EXPECT_EQ(overseas->orderAmount, "532.64");
}

}
