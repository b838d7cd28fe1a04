#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One coupon of the checkout's coupon lists. The list page writes "nameList", "name" and, for shop coupons,
// "shippingId" after a load; every text is "" when the reply lacks it.
class TLFQuanModel : public SBModel {
    TULO_OBJECT(TLFQuanModel, SBModel)
public:
    std::string couponAmount; // Decimal text without the currency sign.
    std::string couponDesc;
    std::string couponId;
    std::string expirationDate;
    std::string selected; // "Y" while applied to the order.
    std::string startDate;
    std::string nameList;
    std::string name;
    std::string shippingId;
    std::string shopName;
    std::string available; // "N" when listed but not usable.
};

// A shop with its own coupons.
class TLFShopListModel : public SBModel {
    TULO_OBJECT(TLFShopListModel, SBModel)
public:
    std::string shippingId;
    std::string shopName;
    std::vector<Ref<TLFQuanModel>> shopCouponList;
};

// The coupons the server offers for the current checkout, by kind.
class TLFQuanListModel : public SBModel {
    TULO_OBJECT(TLFQuanListModel, SBModel)
public:
    std::string couponDesc;
    std::string isSupportSuperCode;
    std::vector<Ref<TLFQuanModel>> blueCouponList;
    std::vector<Ref<TLFQuanModel>> brandCouponList;
    std::vector<Ref<TLFQuanModel>> discountCoupnList;
    std::vector<Ref<TLFQuanModel>> redTicketList;
    std::vector<Ref<TLFShopListModel>> shopList;
};
