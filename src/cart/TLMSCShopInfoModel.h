#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One shop of the cart: the shipping group of one seller.
class TLMSCShopInfoModel : public SBModel {
    TULO_OBJECT(TLMSCShopInfoModel, SBModel)
public:
    Ref<TLMShopInfoModel> shopInfo;
    std::string freeMailTip; // The own shop's free-delivery hint.
    std::string isTulo; // "Y" for the store's own shop.
    long mainItemCount { 0 }; // Filled by the cart: main goods lines of the shop.
    std::string canFetchCoupon;
    std::string shippingId;
    long long totalCount { 0 };
    std::string subtotalAmount;
    std::string totalAmount;
    std::string shopTariff;
    std::string shopDiscount;
    std::string shopIsAllSelected;
    std::vector<Ref<TLMSCPinLeiModel>> normalCartGroups;
    long long usedBrandCouponNum { 0 };
    std::string usedBrandCouponAmount;
    Json brandCouponSelectList;
    Json shopCouponSelectList;
    Json shopPromSelectList; // Promotion dictionaries applied to a marketplace shop.
    Json shopPromList; // Promotion dictionaries.
    Json shopPromUnappliedList;
    // Order-promotion dictionaries with their gifts; the view model rewrites their "promDesc" in place.
    Json shopOrderPromList;
    long long canSelectCount { 0 };
    // Filled by the cart.
    bool isAllSelectedForEditing { false }; // The header tick in editing mode.
    bool isHaiWaiGou { false }; // The shop belongs to the overseas cart.
    Json shopGoodsList;
    bool isNeedShortSeparateLine { false }; // Rows come between the header and the goods.
    std::string strOriginShopIsAllSelected; // shopIsAllSelected as the server last sent it.
};
