#pragma once

#include "src/finance/coupons/FinanceCouponListVC.h"

// "历史记录": the coupons the user held before; rows never unfold.
class TLFFXHistoryCouponVC : public FinanceCouponListVC {
    TULO_OBJECT(TLFFXHistoryCouponVC, FinanceCouponListVC)
public:
    void req_URL_MyHistoryFXCoupon(bool showProgress) { loadPage(showProgress); }

protected:
    bool isHistoryList() const override { return true; }
    std::string listTitle() const override { return "历史记录"; }
};
