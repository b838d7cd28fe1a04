#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

class TLMOrderFXCouponInf;

// One repayment of a P2P order, every field a text as the service sends it.
class TLMP2POrderDetailPayListModel : public SBModel {
    TULO_OBJECT(TLMP2POrderDetailPayListModel, SBModel)
public:
    std::string stopDt;
    std::string payStat;
    std::string payAmount;
    std::string payAmountUnit;
    std::string payType;
    std::string payChannels;
};

// One P2P order as its detail screen shows it: "B001" awaits payment, "B002" and "B003" carry repayments.
class TLMP2POrderDetailModel : public SBModel {
    TULO_OBJECT(TLMP2POrderDetailModel, SBModel)
public:
    TLMP2POrderDetailModel();

    std::string packageNm;
    std::string orderNo;
    std::string orderStat;
    std::string orderStatNm;
    std::string payBeginTm;
    std::string packageRate;
    std::string packageRateUnit;
    std::string packagePeriod;
    std::string packagePeriodUnit;
    std::string packageStopDt;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string totalAmount;
    std::string totalAmountUnit;
    std::string totalAmountDesc;
    std::string payChannels;
    std::string refundTitle;
    Json refundDescList = Json::array(); // Texts; the footer runs them together.
    std::vector<Ref<TLMP2POrderDetailPayListModel>> payList;
    Ref<TLMOrderFXCouponInf> couponInfo;
};

// What is left to pay of a P2P order.
class TLMP2PODPayModel : public SBModel {
    TULO_OBJECT(TLMP2PODPayModel, SBModel)
public:
    std::string orderNo;
    std::string packageNo;
    std::string orderAmount;
    std::string orderAmountUnit;
    std::string leftTime;
    std::string note;
    std::string orderStat;
    std::string orderStatNm;
};

// The detail of one of the member's P2P orders ("P200000011"), opened into modelP2POD.
class TLFP2POrderDetailRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2POrderDetailRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOrderNo;
    std::string strUserNo;
    Ref<TLMP2POrderDetailModel> modelP2POD;
};

// The pay figures of one P2P order ("P200000012"), opened into modelP2PODPay. The cashier checks the order itself,
// so no screen sends it.
class TLFP2PODPayRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLFP2PODPayRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strPackageNo;
    std::string strOrderNo;
    std::string strUserNo;
    Ref<TLMP2PODPayModel> modelP2PODPay;
};
