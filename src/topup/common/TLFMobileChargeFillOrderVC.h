#pragma once

#include "src/topup/common/TLFMCFillOrderBaseVC.h"

#include <string>

class TLMCheckPrice;

// The order confirmation of a phone-credit or data top-up: the number, its region, the denomination and the
// amount due above the coupon and code rows.
class TLFMobileChargeFillOrderVC final : public TLFMCFillOrderBaseVC {
    TULO_OBJECT(TLFMobileChargeFillOrderVC, TLFMCFillOrderBaseVC)
public:
    void initVariable() override;

    // Set by the opener before the push.
    Ref<TLMCheckPrice> modelTlPrice;
    std::string strAttribution;
    std::string strCnname;

protected:
    long long osp() const override;
    long long aamt() const override;
    long long bid() const override;
    long long cid() const override;
    long infoRowCount() const override { return 4; }
    void fillInfoCell(TLCMCFillOrderInfoCell& cell, long row) const override;
    Ref<TLRMCGenOrderBaseRequest> newOrderRequest(const std::string& payPassword, long long keyTime) override;
    void handOrderToCashier(const TLMMCGenOrderModel& order) override;
    std::string orderFailureMessage(int code) override;
    std::string fillOrderPageName() const override { return "购物流程:手机充值:填写订单"; }
};
