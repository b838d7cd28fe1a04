// Each goods of the demo store's catalogue, loaded through the goods page's requests, gives the bottom bar the
// buttons its case is there to show.

#include "src/checkout/area/TLAddressModel.h"
#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDTelePackageNums.h"
#include "src/product/TLRPTGDAddShopCart.h"
#include "src/product/TLRPTGDGetTelePackageNums.h"
#include "src/product/TLRPTGDGiftProductValidate.h"
#include "src/product/TLRPTGDInventory.h"
#include "src/product/TLRPTGDSmartBuy.h"
#include "src/product/TLRPTGoodsDetailGetTickets.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/product/TLRPTGDProductEvaluate.h"
#include "src/product/TLRPTGDProductShow.h"
#include "src/product/TLRPTGDShuiFeiDesc.h"
#include "tests/demo/DemoStoreRun.h"

#include <nlohmann/json.hpp>

namespace {

using Bar = TLFPTGDBottomManager;

// Builds page models with the page's own request classes against the demo store, so a failure may
// lie in the catalogue, the parsing or the button rules. Each load() returns a fresh model, so a
// warranty or suit chosen on one does not reach the next. The cart and the favourites are kept by
// the store instead, and there the order of the requests within a test matters.
class ProductDemoStoreTest : public DemoStoreRunTest {
protected:
    // Loads the goods page's model as the page does: the product, its SKU, then the stock of that SKU.
    static Ref<TLMPTGDModel> load(const std::string& goodsNo, const std::string& skuID = "")
    {
        auto model = std::make_shared<TLMPTGDModel>();
        // One address goes into both requests, so that product and stock are asked for the same
        // area.
        auto area = std::make_shared<TLAddressModel>();
        area->addressLevelCode1 = "11000000";
        area->addressLevelCode2 = "11010000";
        area->addressLevelCode3 = "11010200";
        auto show = std::make_shared<TLRPTGDProductShow>();
        show->goodsNo = goodsNo;
        show->skuID = skuID;
        show->modelAddress = area;
        EXPECT_TRUE(send(*show)) << goodsNo;
        model->modelProduct = show->modelProductShow;
        // Without a product or any SKU there is nothing to ask the stock for. The model then comes
        // back with no current SKU and no inventory.
        if (!model->modelProduct || model->modelProduct->skuList.empty())
            return model;
        // The first SKU is the default and stays chosen when the id is empty or matches none.
        model->modelCurrentSku = model->modelProduct->skuList[0];
        for (const auto& sku : model->modelProduct->skuList) {
            if (sku->skuID == skuID)
                model->modelCurrentSku = sku;
        }
        auto inventory = std::make_shared<TLRPTGDInventory>();
        inventory->goodsNo = goodsNo;
        // Takes the id from the chosen SKU and not from the parameter, which is empty when the
        // caller leaves the choice to the default.
        inventory->skuId = model->modelCurrentSku->skuID;
        inventory->modelAddress = area;
        EXPECT_TRUE(send(*inventory)) << goodsNo;
        model->modelInventory = inventory->modelInventory;
        return model;
    }
};

TEST_F(ProductDemoStoreTest, EveryDemoGoodsGivesTheMasksOfItsCase)
{
    // One goods, or one SKU of it, with the button masks expected on the goods page and on the SKU
    // sheet. An empty skuID means the first SKU.
    struct Row {
        const char* goodsNo;
        const char* skuID;
        long long goodsPage; // Left and right joined, as the page hands them to its bar.
        long long skuSheet;
    };
    // The plain numbers are sums of bits: 12 is 8 | 4, and 14 adds 2. P1001 comes four times
    // because its buttons depend on the SKU: for 1001003 and 1001004 the page offers other
    // specifications, while the sheet offers similar goods. The reservation strip is expected on
    // the page only.
    const Row rows[] = {
        { "P1001", "", 12 | Bar::addToCart, Bar::addToCart },
        { "P1001", "1001002", 12 | Bar::addToCart, Bar::addToCart },
        { "P1001", "1001003", 12 | Bar::otherSpecifications, Bar::findSimilar },
        { "P1001", "1001004", 12 | Bar::otherSpecifications, Bar::findSimilar },
        { "P1002", "", 14 | Bar::addToCart, Bar::addToCart },
        { "P1003", "", 8 | Bar::findSimilar, Bar::findSimilar },
        { "P1004", "", 12 | Bar::addToCartDisabled, Bar::addToCartDisabled },
        { "P1005", "", 14 | Bar::addToCart, Bar::addToCart },
        { "P1006", "", 12 | Bar::presale, Bar::presale },
        { "P1071", "", 4 | Bar::reserveNow | Bar::reservationStrip, Bar::reserveNow },
        { "P1072", "", 4 | Bar::rushBuyNow | Bar::reservationStrip, Bar::rushBuyNow },
        { "P1073", "", 4 | Bar::reservationEnded | Bar::reservationStrip, Bar::reservationEnded },
        // Reserved before its phases, it is reserving as its list offers it.
        { "P1079", "", 4 | Bar::reserveNow | Bar::reservationStrip, Bar::reserveNow },
        { "P1008", "", 12 | Bar::buyNow, Bar::buyNow },
        { "P1009", "", 12 | Bar::buyNow, Bar::buyNow },
        { "P1010", "", 12 | Bar::buyNow, Bar::buyNow },
        { "P1011", "", 12 | Bar::addToCart | Bar::buyNow, Bar::addToCart | Bar::buyNow },
        { "P1012", "", 12 | Bar::addToCart | Bar::subsidy, Bar::addToCart | Bar::subsidy },
    };
    for (const auto& row : rows) {
        // The rows share the same checks, so the trace names the goods and SKU that failed.
        SCOPED_TRACE(std::string(row.goodsNo) + " " + row.skuID);
        auto model = load(row.goodsNo, row.skuID);
        EXPECT_EQ(
            Bar::getLeftBtnsTypeWith(*model) | Bar::getRigthBtnsTypeWithPage(Bar::goodsPage, *model), row.goodsPage);
        EXPECT_EQ(Bar::getRigthBtnsTypeWithPage(Bar::skuSheet, *model), row.skuSheet);
    }

    // Choosing a warranty of the rich goods disables buy now; its three suits save an exact sum.
    auto rich = load("P1011");
    // Stops the test if the list is not as expected, before a warranty is selected by its index.
    ASSERT_EQ(rich->modelInventory->featureInfo->warrantyList.size(), 2u);
    rich->selectWarrantyAtIndex(0);
    EXPECT_EQ(Bar::getRigthBtnsTypeWithPage(Bar::goodsPage, *rich), Bar::addToCart | Bar::buyNowDisabled);
    for (long long index : { 0, 1, 2 })
        rich->toggleSuitAtIndex(index);
    // Compared as text, so that a rounding error from adding the three savings would show.
    EXPECT_EQ(rich->fltSuitSavePrice.toString(), "23.1");
    // Its two full-reduction tiers are one entry.
    EXPECT_EQ(rich->modelInventory->promList.size(), 3u);

    // The colour × size goods show the missing combination only by its absence.
    auto clothing = load("P1001");
    // The second property has three values, so a full grid would hold a multiple of three SKUs.
    // Five means that a combination is missing.
    EXPECT_EQ(clothing->modelProduct->skuList.size(), 5u);
    ASSERT_EQ(clothing->modelProduct->salesPropertyList.size(), 2u);
    EXPECT_EQ(clothing->modelProduct->salesPropertyList[1]->attrList.size(), 3u);
    EXPECT_EQ(clothing->modelProduct->salesPropertyList[0]->attrList[0]->target, "Y");
    // The stock belongs to the SKU, so this one is loaded separately by its id.
    EXPECT_EQ(load("P1001", "1001002")->modelInventory->itemInfo->stockNum, 2);
}

TEST_F(ProductDemoStoreTest, AddingToTheCartTakesOneSkuAndRefusesTheOneOffTheShelf)
{
    auto add = [](const std::string& goodsNo, const std::string& skuID, long long goodsType) {
        auto request = std::make_shared<TLRPTGDAddShopCart>();
        request->goodsNo = goodsNo;
        request->skuID = skuID;
        request->intBuyCount = 2;
        request->enumGoodsType = goodsType;
        // The request has to succeed even when the store refuses the goods. A refusal is told by
        // isSubmit and strFailReason, so a caller cannot rely on the success block alone.
        EXPECT_TRUE(send(*request));
        return request;
    };
    auto taken = add("P1001", "1001001", 0);
    EXPECT_TRUE(taken->isSubmit);
    EXPECT_EQ(taken->numTotalCount, 2) << "a guest's cart holds only what the guest added";
    auto overseas = add("P1005", "1005001", 28);
    EXPECT_TRUE(overseas->isSubmit);
    // The cart lasts between requests and each add brings two pieces, so the total is now 2 + 2 =
    // 4. The adds must keep this order.
    EXPECT_EQ(overseas->numTotalCount, 4);
    auto refused = add("P1001", "1001003", 0);
    EXPECT_FALSE(refused->isSubmit);
    EXPECT_FALSE(refused->strFailReason.empty());
}

TEST_F(ProductDemoStoreTest, SideRequestsOfTheDemoGoods)
{
    auto gift = std::make_shared<TLRPTGDGiftProductValidate>();
    gift->goodsNo = "P1001";
    gift->modelId = "GM2026";
    ASSERT_TRUE(send(*gift));
    EXPECT_TRUE(gift->isGiftProduct);

    auto tariff = std::make_shared<TLRPTGDShuiFeiDesc>();
    tariff->productId = "P1005";
    ASSERT_TRUE(send(*tariff));
    EXPECT_FALSE(tariff->modelShuiFei->sTariffDesc.empty());
    EXPECT_FALSE(tariff->modelShuiFei->shipAddress.empty());

    auto photos = std::make_shared<TLRPTGDProductEvaluate>();
    photos->goodsNo = "P1011";
    ASSERT_TRUE(send(*photos));
    EXPECT_EQ(photos->modelAppraise->showPictureList.size(), 2u);
    // A goods without reviews still gets a model, with a count of 0.
    auto none = std::make_shared<TLRPTGDProductEvaluate>();
    none->goodsNo = "P1003";
    ASSERT_TRUE(send(*none));
    EXPECT_EQ(none->modelAppraise->appraiseNum, 0);

    auto numbers = std::make_shared<TLRPTGDGetTelePackageNums>();
    numbers->goodsNo = "P1008";
    numbers->pageSize = 16;
    numbers->currentPage = 3;
    ASSERT_TRUE(send(*numbers));
    // 40 numbers in pages of 16 make pages of 16, 16 and 8, so page 3 is the last and holds 8.
    EXPECT_EQ(numbers->telePackageNums->totalCount, 40);
    EXPECT_EQ(numbers->telePackageNums->totalPage, 3);
    EXPECT_EQ(numbers->telePackageNums->numList.size(), 8u);
    numbers->keyword = "1860123";
    // The same request object is sent again, so the page has to be set back to 1; the narrower
    // search need not reach a third page.
    numbers->currentPage = 1;
    ASSERT_TRUE(send(*numbers));
    EXPECT_EQ(numbers->telePackageNums->numList.size(), 16u);
    // A search that finds nothing is still a successful request, with a total of 0.
    numbers->keyword = "no-such-digits";
    ASSERT_TRUE(send(*numbers));
    EXPECT_EQ(numbers->telePackageNums->totalCount, 0);
}

TEST_F(ProductDemoStoreTest, TheUsersFavouritesLastTheRunAndShowInTheStock)
{
    // Posts to a path with a plain request and returns both whether it succeeded and the reply,
    // since the checks on refusals need the fail code. If neither block runs in time, the result
    // counts as a failure.
    auto collection = [](const char* path, const Json& params) {
        auto request = std::make_shared<SBRequest>();
        std::optional<bool> succeeded;
        request->reqWithViewParamsUrl(nullptr, params, TLComUtilReqURL::getDefaultUrl() + path,
            [&](TLBaseDataRequest&) { succeeded = true; }, [&](TLBaseDataRequest&) { succeeded = false; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return succeeded.has_value(); }));
        return std::make_pair(succeeded.value_or(false), request->idHandleredResult);
    };
    Json sku = { { "goodsNo", "P1001" }, { "skuID", "1001002" } };
    // Removing takes a list of SKUs, whereas adding takes the SKU itself.
    Json removal = { { "delCollectionList", Json::array({ sku }) } };
    ASSERT_TRUE(logIn());
    // The favourite's id comes with the stock reply, so the model is loaded anew after every
    // change; one loaded earlier would keep its old value.
    EXPECT_TRUE(load("P1001", "1001002")->modelInventory->itemInfo->favoriteId.empty());
    EXPECT_TRUE(collection("/mobile/profile/addUserCollection.jsp", sku).first);
    EXPECT_FALSE(load("P1001", "1001002")->modelInventory->itemInfo->favoriteId.empty());
    EXPECT_TRUE(load("P1001", "1001001")->modelInventory->itemInfo->favoriteId.empty()) << "another SKU";

    // Adding a SKU that is already a favourite fails with its own code and a reason, and so does
    // removing one that is gone, further down.
    auto [addedAgain, addReply] = collection("/mobile/profile/addUserCollection.jsp", sku);
    EXPECT_FALSE(addedAgain);
    EXPECT_EQ(addReply.value("failCode", ""), "E003");
    EXPECT_FALSE(addReply.value("failReason", "").empty());

    EXPECT_TRUE(collection("/mobile/profile/deleteUserCollection.jsp", removal).first);
    EXPECT_TRUE(load("P1001", "1001002")->modelInventory->itemInfo->favoriteId.empty());
    auto [removedAgain, removeReply] = collection("/mobile/profile/deleteUserCollection.jsp", removal);
    EXPECT_FALSE(removedAgain);
    EXPECT_EQ(removeReply.value("failCode", ""), "E004");
    EXPECT_FALSE(removeReply.value("failReason", "").empty());
}

}

namespace {

TEST_F(ProductDemoStoreTest, CouponsAndSmartBuyOfTheDemoGoods)
{
    auto own = std::make_shared<TLRPTGoodsDetailGetTickets>();
    own->strSkuId = "1001001";
    ASSERT_TRUE(send(*own));
    EXPECT_EQ(own->modelTicket->ticketType, 3);
    // The size is asserted before the entries at 2 and 3 are read by index.
    ASSERT_EQ(own->modelTicket->tickets.size(), 4u);
    // The last is collected out; none is collected before the member collects it.
    EXPECT_EQ(own->modelTicket->tickets[2]->ticketState, 0);
    EXPECT_EQ(own->modelTicket->tickets[3]->ticketState, 1);
    auto shop = std::make_shared<TLRPTGoodsDetailGetTickets>();
    // Product type 1 asks for the shop's coupons, which come back with ticket type 1, where the
    // request with the default type gives 3.
    shop->intProductType = 1;
    ASSERT_TRUE(send(*shop));
    EXPECT_EQ(shop->modelTicket->ticketType, 1);

    auto compare = [](const std::string& skuID) {
        auto request = std::make_shared<TLRPTGDSmartBuy>();
        request->skuId = skuID;
        request->skuPrice = "99.00";
        EXPECT_TRUE(send(*request));
        // A missing model yields 99, which matches neither expected count, so it cannot pass for
        // an empty list.
        return request->modelSmartBuyList ? request->modelSmartBuyList->smartBuyList.size() : 99;
    };
    EXPECT_EQ(compare("1001001"), 2u) << "self-run goods";
    EXPECT_EQ(compare("1002001"), 0u);
}

}
