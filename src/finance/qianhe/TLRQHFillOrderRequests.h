#pragma once

#include "src/finance/qianhe/TLRQHBaseRequest.h"
#include "src/foundation/SBModel.h"

#include <string>

class TLMQianHeFillOrderGoodsInfoModel;

// The district check's answer: "N" in onSaleStatusFlag when the goods cannot go to the district.
class TLMQHFillOrderCheckAddressModel : public SBModel {
    TULO_OBJECT(TLMQHFillOrderCheckAddressModel, SBModel)
public:
    std::string onSaleStatusFlag;
    std::string noSaleMessage;
    std::string resDesc;
};

// The submission's answer: the order the cashier pays, or the refusal's text.
class TLMQHFillOrderSubmitSuccModel : public SBModel {
    TULO_OBJECT(TLMQHFillOrderSubmitSuccModel, SBModel)
public:
    std::string orderId;
    std::string proOrderId;
    std::string resCode;
    std::string resDesc;
    std::string serverTime;
    std::string orderCreateTime;
    std::string payExpireTime;
};

// The terms of a QianHe order ("10000004") for a product, SKU and period; the two row heights are measured on
// every successful reply.
class TLRQHFillOrderInfoRequest : public TLRQHBaseRequest {
    TULO_OBJECT(TLRQHFillOrderInfoRequest, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;

    std::string strQHSkuId;
    std::string strQHProductId;
    std::string strInvestPeriodUnit;
    std::string strInvestPeriod;
    // Set by a successful reply only. Filled on a background queue.
    Ref<TLMQianHeFillOrderGoodsInfoModel> modelFillOrderInfo;

protected:
    std::string reqType() const override { return "10000004"; }
    Json ownParams() const override;
};

// Whether the goods can be delivered to a district ("10000012"); success and refusal both fill modelCheck.
class TLRQHFillOrderCheckAddressReq : public TLRQHBaseRequest {
    TULO_OBJECT(TLRQHFillOrderCheckAddressReq, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strProductId;
    std::string strSkuId;
    std::string strDistrictId;
    Ref<TLMQHFillOrderCheckAddressModel> modelCheck;

protected:
    std::string reqType() const override { return "10000012"; }
    Json ownParams() const override;
};

// The QianHe order submission ("10000006"); success and refusal both fill modelSuccess. The member's number,
// account, consignee, phones, address and invoice title travel only inside the sealed envelope.
class TLRFillOrderSubmitRequest : public TLRQHBaseRequest {
    TULO_OBJECT(TLRFillOrderSubmitRequest, TLRQHBaseRequest)
public:
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strUserNo;
    std::string strTuloAccount;
    std::string strProId;
    std::string strProductId;
    std::string strSkuId;
    std::string strInvestPeriodUnit;
    std::string strInvestPeriod;
    std::string strBuyMoney;
    std::string strConsignee;
    std::string strMobilePhone;
    std::string strPhone;
    std::string strAddress;
    std::string strProvinceId;
    std::string strCityId;
    std::string strDistrictId;
    std::string strIsInvoice;
    std::string strInvoiceHead;
    std::string strZipCode;
    std::string strHeadType;
    std::string strConsigneeId;
    Ref<TLMQHFillOrderSubmitSuccModel> modelSuccess;

protected:
    std::string reqType() const override { return "10000006"; }
    Json ownParams() const override;

private:
    void keepReply(bool isRefusal);
};
