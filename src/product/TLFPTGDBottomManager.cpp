/*
 * Turns the state of a goods page into two button masks by testing conditions in order of
 * priority, where the first match usually decides the whole mask. The left side starts from the
 * cart and adds icons; the right side goes from sold-out states through gifts, gift cards,
 * reservations and presales down to the ordinary cart buttons. Moving a test changes which state
 * wins when several hold at once.
 */
#include "src/product/TLFPTGDBottomManager.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFPTGDBottomManager)

namespace {

constexpr long long overseasGoodsType = 28;
constexpr long long physicalGiftCardType = 103;
constexpr long long electronicGiftCardType = 104;

// Null when the product part or its item info is absent. The pointer is borrowed from the model
// and must not outlive it.
const TLMPTGDProdctItemInfo* bottomProductInfo(const TLMPTGDModel& model)
{
    return model.modelProduct ? model.modelProduct->itemInfo.get() : nullptr;
}

const TLMPTGDInventoryItemInfo* bottomInventoryInfo(const TLMPTGDModel& model)
{
    return model.modelInventory ? model.modelInventory->itemInfo.get() : nullptr;
}

bool bottomIsLoggedIn() { return TLFBaseUserInfo::shared()->isLogined; }

// The right-hand mask of reservation goods, or nothing when the state is none the bar knows.
std::optional<long long> bottomReservationMask(const TLMPTGDReserveInfo& reserve)
{
    bool loggedIn = bottomIsLoggedIn();
    switch (reserve.reserveState) {
    case 1:
        // The user's own reservation state counts only while logged in; without a login the bar
        // offers the general action.
        return reserve.userReserveState == 1 && loggedIn ? TLFPTGDBottomManager::reserved
                                                         : TLFPTGDBottomManager::reserveNow;
    case 2:
        if (loggedIn && reserve.userReserveState == 0)
            return TLFPTGDBottomManager::notReserved;
        if (loggedIn && reserve.userReserveState == 2)
            return TLFPTGDBottomManager::bought;
        return TLFPTGDBottomManager::rushBuyNow;
    case 3:
        return TLFPTGDBottomManager::reservationEnded;
    case 999:
        return TLFPTGDBottomManager::rushBuyNotStarted;
    default:
        return std::nullopt;
    }
}

// Open while the presale row's countdown, the end's whole seconds less the current whole seconds, is above 0.
bool bottomPresaleIsOpen(const TLMPTGDPreSellInfo& presale)
{
    // Both sides are cut to whole seconds: an end of 10999 ms counts as 10, so the presale is open
    // at 9.9 (10 - 9 = 1) and closed from 10.0 on.
    auto endSeconds = presale.residueStartDate / 1000;
    auto nowSeconds = static_cast<long long>(std::floor(Clock::now()));
    return endSeconds - nowSeconds > 0;
}

}

long long TLFPTGDBottomManager::getLeftBtnsTypeWith(const TLMPTGDModel& model)
{
    if (!model.strModelId.empty())
        return giftDescription;
    const auto* inventory = bottomInventoryInfo(model);
    // Any reservation state but 0 leaves only the favourite icon, even one the right-hand side
    // doesn't know.
    if (inventory && inventory->reserveInfo && inventory->reserveInfo->reserveState != 0)
        return favourite;
    // The cart is the base of every ordinary mask. Goods in state "N" from a shop with shop info
    // get 0x8 | 0x4 | 0x2 = 0xE.
    long long mask = cart;
    const auto* product = bottomProductInfo(model);
    if (product && product->state == "N")
        mask |= favourite;
    if (product && product->isBbc == "Y" && model.modelProduct->bbcShopInfo)
        mask |= shop;
    return mask;
}

long long TLFPTGDBottomManager::getRigthBtnsTypeWithPage(long long page, const TLMPTGDModel& model)
{
    const auto* product = bottomProductInfo(model);
    const auto* inventory = bottomInventoryInfo(model);
    if (product && product->state == "Y")
        return findSimilar;

    // With no current SKU the goods does not count as off the shelf; the stock state can still
    // decide.
    bool offShelf = model.modelCurrentSku && model.modelCurrentSku->onSale == "N";
    if (offShelf || (inventory && inventory->stockState == "N")) {
        // Other specifications are offered only on the goods page and only if there is another SKU
        // to choose; the SKU sheet gets findSimilar.
        bool hasOtherSkus = model.modelProduct && model.modelProduct->skuList.size() >= 2
            && !model.modelProduct->salesPropertyList.empty();
        return page == goodsPage && hasOtherSkus ? otherSpecifications : findSimilar;
    }

    bool hasWarrantyOrSuit = model.modelSelectWarranty || !model.marySelectSuitsIndex.empty();
    // Tested after stock, so a gift that is sold out shows findSimilar and not a gift button.
    if (!model.strModelId.empty())
        return model.isGiftProduct ? gift : giftDisabled;

    long long goodsType = inventory ? inventory->goodsType : 0;
    if (goodsType == electronicGiftCardType || goodsType == physicalGiftCardType)
        return hasWarrantyOrSuit ? buyNowDisabled : buyNow;

    if (inventory && inventory->reserveInfo) {
        // An unknown reservation state gives no mask and falls through to the presale and ordinary
        // tests below. On the goods page reserveNow becomes 0x8000 | 0x200 = 0x8200.
        if (auto mask = bottomReservationMask(*inventory->reserveInfo)) {
            bool withStrip = page == goodsPage && inventory->reserveInfo->reserveState != 999;
            return withStrip ? *mask | reservationStrip : *mask;
        }
    }

    if (inventory && inventory->preSellInfo && !inventory->preSellInfo->presellId.empty())
        return bottomPresaleIsOpen(*inventory->preSellInfo) ? presale : presaleDisabled;

    const auto* extras = model.modelInventory ? model.modelInventory->extras.get() : nullptr;
    if (extras && extras->subsidyInfo && extras->subsidyInfo->isBuTie == "Y")
        return addToCart | subsidy;
    if (goodsType == overseasGoodsType)
        return addToCart;
    if (inventory && !inventory->teleId.empty())
        return buyNow;
    // A chosen warranty or suit disables only the direct purchase; adding to the cart stays
    // possible (0x50 instead of 0x30).
    if (extras && extras->quickBuy == "Y")
        return hasWarrantyOrSuit ? addToCart | buyNowDisabled : addToCart | buyNow;
    // Without inventory data the earlier inventory tests all fail, so the bar ends here with the
    // disabled cart button.
    return model.modelInventory && model.modelInventory->isSuccess == "Y" ? addToCart : addToCartDisabled;
}
