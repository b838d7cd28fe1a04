#include "src/product/TLFPTGDBottomManager.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"

#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Bar = TLFPTGDBottomManager;

constexpr double manualStart = 1767225600.0;

// The goods a row describes; every field left as it is gives ordinary self-run goods in stock.
struct Goods {
    std::string state { "N" };
    std::string isBbc { "N" };
    bool hasShop { false };
    std::string modelId {};
    bool isGiftProduct { false };
    std::string onSale { "Y" };
    std::string stockState { "Y" };
    size_t skuCount { 1 };
    bool hasSalesProperties { false };
    long long goodsType { 0 };
    std::optional<long long> reserveState {};
    long long userReserveState { 0 };
    std::string presellId {};
    long long presaleEndMilliseconds { 0 };
    std::string isBuTie { "N" };
    std::string quickBuy { "N" };
    std::string teleId {};
    std::string inventorySuccess { "Y" };
    bool warranty { false };
    bool suit { false };
    bool loggedIn { false };
};

Ref<TLMPTGDModel> pageModel(const Goods& goods)
{
    auto model = std::make_shared<TLMPTGDModel>();
    auto product = std::make_shared<TLMPTGDProductShow>();
    product->itemInfo = std::make_shared<TLMPTGDProdctItemInfo>();
    product->itemInfo->state = goods.state;
    product->itemInfo->isBbc = goods.isBbc;
    if (goods.hasShop)
        product->bbcShopInfo = std::make_shared<TLMPTGDBbcShopInfo>();
    product->skuList.clear();
    for (size_t i = 0; i < goods.skuCount; ++i)
        product->skuList.push_back(std::make_shared<TLMPTGDSkuItem>());
    if (!goods.hasSalesProperties)
        product->salesPropertyList.clear();
    model->modelProduct = product;
    model->modelCurrentSku = std::make_shared<TLMPTGDSkuItem>();
    model->modelCurrentSku->onSale = goods.onSale;
    model->strModelId = goods.modelId;
    model->isGiftProduct = goods.isGiftProduct;

    auto inventory = std::make_shared<TLMPTGDInventory>();
    inventory->isSuccess = goods.inventorySuccess;
    auto item = std::make_shared<TLMPTGDInventoryItemInfo>();
    item->stockState = goods.stockState;
    item->goodsType = goods.goodsType;
    item->teleId = goods.teleId;
    if (goods.reserveState) {
        item->reserveInfo = std::make_shared<TLMPTGDReserveInfo>();
        item->reserveInfo->reserveState = *goods.reserveState;
        item->reserveInfo->userReserveState = goods.userReserveState;
    }
    if (!goods.presellId.empty()) {
        item->preSellInfo = std::make_shared<TLMPTGDPreSellInfo>();
        item->preSellInfo->presellId = goods.presellId;
        item->preSellInfo->residueStartDate = goods.presaleEndMilliseconds;
    }
    inventory->itemInfo = item;
    inventory->extras = std::make_shared<TLMPTGDInventoryExtras>();
    inventory->extras->quickBuy = goods.quickBuy;
    inventory->extras->subsidyInfo = std::make_shared<TLMPTGDSubsidyInfo>();
    inventory->extras->subsidyInfo->isBuTie = goods.isBuTie;
    model->modelInventory = inventory;
    if (goods.warranty)
        model->modelSelectWarranty = std::make_shared<TLMPTGDWarranty>();
    if (goods.suit)
        model->marySelectSuitsIndex = { 0 };
    TLFBaseUserInfo::shared()->isLogined = goods.loggedIn;
    return model;
}

class TLFPTGDBottomManagerTest : public testing::Test {
protected:
    void SetUp() override { Clock::useManual(manualStart); }
    void TearDown() override
    {
        Clock::useReal();
        TLFBaseUserInfo::resetForTesting();
    }
};

TEST_F(TLFPTGDBottomManagerTest, MasksOfEveryCase)
{
    // The presale ends one second after the start of the manual clock.
    const long long presaleEnd = (static_cast<long long>(manualStart) + 1) * 1000;
    struct Row {
        const char* name;
        Goods goods;
        long long left;
        long long goodsPage;
        long long skuSheet;
    };
    const Row rows[] = {
        { "ordinary goods", {}, 12, Bar::addToCart, Bar::addToCart },
        { "a failed stock reply", { .inventorySuccess = "N" }, 12, Bar::addToCartDisabled, Bar::addToCartDisabled },
        { "marketplace goods with a shop", { .isBbc = "Y", .hasShop = true }, 14, 16, 16 },
        { "marketplace goods without a shop", { .isBbc = "Y" }, 12, 16, 16 },
        { "withdrawn goods as a gift", { .state = "Y", .modelId = "GM1" }, 0x4000, 2048, 2048 },
        { "withdrawn marketplace goods", { .state = "Y", .isBbc = "Y", .hasShop = true }, 10, 2048, 2048 },
        { "out of stock with other SKUs", { .stockState = "N", .skuCount = 2, .hasSalesProperties = true }, 12, 1024,
            2048 },
        { "off the shelf with other SKUs", { .onSale = "N", .skuCount = 3, .hasSalesProperties = true }, 12, 1024,
            2048 },
        { "out of stock, one SKU", { .stockState = "N", .hasSalesProperties = true }, 12, 2048, 2048 },
        { "out of stock, no sales properties", { .stockState = "N", .skuCount = 2 }, 12, 2048, 2048 },
        { "gift page, giftable", { .modelId = "GM1", .isGiftProduct = true }, 0x4000, 4096, 4096 },
        { "gift page, not giftable", { .modelId = "GM1" }, 0x4000, 8192, 8192 },
        { "gift card", { .goodsType = 103 }, 12, 32, 32 },
        { "gift card with a warranty", { .goodsType = 104, .warranty = true }, 12, 64, 64 },
        { "reservation open, guest", { .reserveState = 1, .userReserveState = 1 }, 4, 0x8200, 0x8000 },
        { "reservation open, reserved", { .reserveState = 1, .userReserveState = 1, .loggedIn = true }, 4, 0x40200,
            0x40000 },
        { "rush buy, guest", { .reserveState = 2 }, 4, 0x10200, 0x10000 },
        { "rush buy, not reserved", { .reserveState = 2, .loggedIn = true }, 4, 0x100200, 0x100000 },
        { "rush buy, reserved", { .reserveState = 2, .userReserveState = 1, .loggedIn = true }, 4, 0x10200, 0x10000 },
        { "rush buy, bought", { .reserveState = 2, .userReserveState = 2, .loggedIn = true }, 4, 0x80200, 0x80000 },
        { "reservation over", { .reserveState = 3 }, 4, 0x20200, 0x20000 },
        { "rush buy not started", { .reserveState = 999 }, 4, 0x400000, 0x400000 },
        { "unknown reservation state", { .reserveState = 5, .quickBuy = "Y" }, 4, 48, 48 },
        { "reservation state 0", { .reserveState = 0 }, 12, 16, 16 },
        { "presale open", { .presellId = "PS1", .presaleEndMilliseconds = presaleEnd }, 12, 256, 256 },
        { "presale over", { .presellId = "PS1", .presaleEndMilliseconds = presaleEnd - 1000 }, 12, 0x200000, 0x200000 },
        { "overseas subsidy", { .goodsType = 28, .isBuTie = "Y" }, 12, 144, 144 },
        { "overseas", { .goodsType = 28, .quickBuy = "Y" }, 12, 16, 16 },
        { "contract phone", { .quickBuy = "Y", .teleId = "TP1" }, 12, 32, 32 },
        { "quick buy", { .quickBuy = "Y" }, 12, 48, 48 },
        { "quick buy with a warranty", { .quickBuy = "Y", .warranty = true }, 12, 80, 80 },
        { "quick buy with a suit", { .quickBuy = "Y", .suit = true }, 12, 80, 80 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto model = pageModel(row.goods);
        EXPECT_EQ(Bar::getLeftBtnsTypeWith(*model), row.left);
        EXPECT_EQ(Bar::getRigthBtnsTypeWithPage(Bar::goodsPage, *model), row.goodsPage);
        EXPECT_EQ(Bar::getRigthBtnsTypeWithPage(Bar::skuSheet, *model), row.skuSheet);
    }
}

TEST_F(TLFPTGDBottomManagerTest, PresaleClosesWhenTheRowCountdownReachesZero)
{
    // The end at 10 s and 999 ms past the start: the row counts whole seconds, so the booking closes at 10 s.
    auto endSeconds = static_cast<long long>(manualStart) + 10;
    auto model = pageModel({ .presellId = "PS1", .presaleEndMilliseconds = endSeconds * 1000 + 999 });
    const std::pair<double, long long> moments[] = {
        { 9, Bar::presale },
        { 9.999, Bar::presale },
        { 10, Bar::presaleDisabled },
        { 11, Bar::presaleDisabled },
    };
    for (const auto& [offset, mask] : moments) {
        Clock::useManual(manualStart + offset);
        EXPECT_EQ(Bar::getRigthBtnsTypeWithPage(Bar::goodsPage, *model), mask) << offset << " s after the start";
    }
}

}
