#pragma once

#include "src/foundation/SBModel.h"

#include <string>

// One red-coupon tile of the store points screen; its entry is 2 × section + row of the coupon list.
class TLMMDJFCouponModel : public SBModel {
    TULO_OBJECT(TLMMDJFCouponModel, SBModel)
public:
    // From one "storeTicketList" entry.
    static Ref<TLMMDJFCouponModel> withEntry(const Json& entry, long section, long row);
    size_t index() const { return static_cast<size_t>(section * 2 + row); }

    std::string couponMoney;
    std::string convertDes;
    // "N": the tile starts disabled.
    std::string isCanSelect;
    long section { 0 };
    // 0 the left tile, 1 the right.
    long row { 0 };
};
