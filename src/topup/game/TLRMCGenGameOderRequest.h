#pragma once

#include "src/topup/common/TLRMCGenOrderBaseRequest.h"

#include <string>
#include <vector>

class TLFPhoneGameChargeVIPPriceActivityModel;
class TLFPhoneGameChargeVIPPriceModel;
class TLFPhoneGameChargeValueTypeModel;
class TLFPhoneGameChargeYunYingFenQuModel;
class TLFPhoneGameChargeYunYingFenQuServerModel;
class TLFPhoneGameChargeYunYingGuiShuModel;
class TLFPhoneGameChargeYunYingLeiXingModel;
class TLFPhoneGameChargeYunYingModel;

// "crtorder" of the game-card service: a game top-up order for the chosen platform, face value, count, account and,
// where the game has them, area, server, account type and owner. The sale price and the activities' deduction are
// those of the price model.
class TLRMCGenGameOderRequest : public TLRMCGenOrderBaseRequest {
    TULO_OBJECT(TLRMCGenGameOderRequest, TLRMCGenOrderBaseRequest)
public:
    // Empty (nothing is sent) when a pay password would go to a host that is not https.
    std::string getStrRequestURL() override;
    Json getDicParam() override;

    Ref<TLFPhoneGameChargeYunYingModel> modelPlatform;
    Ref<TLFPhoneGameChargeVIPPriceModel> modelTLPrice;
    Ref<TLFPhoneGameChargeValueTypeModel> modelValueType;
    Ref<TLFPhoneGameChargeYunYingFenQuModel> modelArea;
    Ref<TLFPhoneGameChargeYunYingFenQuServerModel> modelServe;
    Ref<TLFPhoneGameChargeYunYingLeiXingModel> modelLeiXing;
    Ref<TLFPhoneGameChargeYunYingGuiShuModel> modelOwner;
    long long intGoodsDemandCount { 0 };
    std::string strGameAccoun;
    // The second account field; sent only when not empty.
    std::string strGamePassort;
    std::string strPayPassWorD; // A secret: never logged.
    long long longlongKeyTime { 0 };
    std::vector<Ref<TLFPhoneGameChargeVIPPriceActivityModel>> aryACTivities;

protected:
    void forgetPayPassword() override { strPayPassWorD.clear(); }
};
