#pragma once

#include "src/topup/common/TLFMCFillOrderBaseVC.h"

#include <string>
#include <vector>

class TLFPhoneGameChargeVIPPriceModel;
class TLFPhoneGameChargeValueTypeModel;
class TLFPhoneGameChargeYunYingFenQuModel;
class TLFPhoneGameChargeYunYingFenQuServerModel;
class TLFPhoneGameChargeYunYingGuiShuModel;
class TLFPhoneGameChargeYunYingLeiXingModel;
class TLFPhoneGameChargeYunYingModel;

// The order confirmation of a game top-up: one information row per code the game tab showed ("A" the game to "J"
// the count), then the coupon and code rows of every top-up confirmation. Opened only for a logged-in user.
class TLFMCGameFillOrderVC final : public TLFMCFillOrderBaseVC {
    TULO_OBJECT(TLFMCGameFillOrderVC, TLFMCFillOrderBaseVC)
public:
    void initVariable() override;
    // The text of an information row's code; "C" runs the area and server names together.
    std::string infoText(const std::string& code) const;

    // Set by the game tab before the push.
    Ref<TLFPhoneGameChargeVIPPriceModel> modelTlPrice;
    std::vector<std::string> aryGameInfo;
    std::string strGameName;
    std::string strGamePlatform;
    std::string strFangShi;
    std::string strGamePass;
    std::string strAcco;
    long long intBuyCount { 0 };
    long long enumMCMainType { 2 };
    Ref<TLFPhoneGameChargeYunYingModel> modelPlatform;
    Ref<TLFPhoneGameChargeValueTypeModel> modelValueType;
    Ref<TLFPhoneGameChargeYunYingFenQuModel> modelArea;
    Ref<TLFPhoneGameChargeYunYingFenQuServerModel> modelServe;
    Ref<TLFPhoneGameChargeYunYingLeiXingModel> modelLeiXing;
    Ref<TLFPhoneGameChargeYunYingGuiShuModel> modelOwner;

protected:
    long long osp() const override;
    long long aamt() const override;
    long long bid() const override;
    long long cid() const override;
    long infoRowCount() const override { return static_cast<long>(aryGameInfo.size()); }
    void fillInfoCell(TLCMCFillOrderInfoCell& cell, long row) const override;
    Ref<TLRMCGenOrderBaseRequest> newOrderRequest(const std::string& payPassword, long long keyTime) override;
    void handOrderToCashier(const TLMMCGenOrderModel& order) override;
    std::string orderFailureMessage(int code) override;
    std::string fillOrderPageName() const override { return "购物流程:游戏充值:填写订单"; }
};
