#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// The whole cart as one query or change answers it: the ordinary or the overseas cart of the separate back end,
// or both at once from the combined one ("isZhuoyaInterface" "Y"). Amounts are decimal texts.
class TLMSCInfoModel : public SBModel {
    TULO_OBJECT(TLMSCInfoModel, SBModel)
public:
    long long totalCount { 0 };
    std::string totalAmount;
    std::string orderAmount; // Payable for the selection.
    std::string totalTariff;
    std::string discountAmount;
    long long redCouponNum { 0 };
    long long usedRedCouponNum { 0 };
    std::string usedRedCouponAmount;
    std::string virtualAccountStatus;
    std::string virtualAccountStatusDesc;
    std::vector<Ref<TLMSCShopInfoModel>> shopCartInfoList;
    std::string cartDiscountAmount;
    std::string cartIsAllSelected;
    long long selectTotalCount { 0 };
    std::string isZhuoyaInterface; // "Y": the combined cart.
    // Combined cart only: "0" both kinds selected, "1" ordinary only, "2" overseas only, "3" nothing.
    std::string goodsGroupType;
    std::string haiwaiCartSelectedCount;
    std::string haiwaiCartAmount;
    std::string normalCartSelectedCount;
    std::string normalCartAmount;
    // Filled by the cart.
    std::string strTotalTariff; // The tariff to show.
    std::string strHaiWaiGouShopname; // The overseas shop whose goods go to the overseas checkout.
    bool isNeedShowGuanShui { false }; // The totals bar shows the tariff.
    bool isHiddenQuanXuan { false }; // No select-all switch.
};
