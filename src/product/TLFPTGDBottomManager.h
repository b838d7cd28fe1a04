#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

// Works out which buttons the goods page's bottom bar and the SKU sheet's bar show, as one bit mask per side; a
// button's bit is also its tag and the event code the page acts on. Stateless; reads the page model, the login
// state and the clock.
class TLFPTGDBottomManager : public SBModel {
    TULO_OBJECT(TLFPTGDBottomManager, SBModel)
public:
    // Button bits.
    static constexpr long long shop = 0x2;
    static constexpr long long favourite = 0x4;
    static constexpr long long cart = 0x8;
    static constexpr long long addToCart = 0x10;
    static constexpr long long buyNow = 0x20;
    static constexpr long long buyNowDisabled = 0x40;
    static constexpr long long subsidy = 0x80;
    static constexpr long long presale = 0x100;
    static constexpr long long reservationStrip = 0x200;
    static constexpr long long otherSpecifications = 0x400;
    static constexpr long long findSimilar = 0x800;
    static constexpr long long gift = 0x1000;
    static constexpr long long giftDisabled = 0x2000;
    static constexpr long long giftDescription = 0x4000;
    static constexpr long long reserveNow = 0x8000;
    static constexpr long long rushBuyNow = 0x10000;
    static constexpr long long reservationEnded = 0x20000;
    static constexpr long long reserved = 0x40000;
    static constexpr long long bought = 0x80000;
    static constexpr long long notReserved = 0x100000;
    static constexpr long long presaleDisabled = 0x200000;
    static constexpr long long rushBuyNotStarted = 0x400000;
    static constexpr long long addToCartDisabled = 0x800000;

    // The page kinds of the right-hand mask.
    static constexpr long long goodsPage = 1;
    static constexpr long long skuSheet = 2;

    // The left-hand icon buttons: the gift description, or favourite, cart and shop.
    static long long getLeftBtnsTypeWith(const TLMPTGDModel& model);
    // The right-hand action buttons for the goods page (1) or the SKU sheet (2).
    static long long getRigthBtnsTypeWithPage(long long page, const TLMPTGDModel& model);
};
