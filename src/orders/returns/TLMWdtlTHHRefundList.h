#pragma once

#include "src/foundation/SBModel.h"

#include <string>
#include <vector>

// One refunded product; the count is decimal text.
class TLMWdtlTHHRefundPruduct : public SBModel {
    TULO_OBJECT(TLMWdtlTHHRefundPruduct, SBModel)
public:
    std::string isShow;
    std::string productAmmount;
    std::string productCount;
    std::string productName;
    std::string productPicture;
};

// One line of a refund's breakdown by payment method; the amount without a currency sign.
class TLMWdtlTHHRefundListDetail : public SBModel {
    TULO_OBJECT(TLMWdtlTHHRefundListDetail, SBModel)
public:
    std::string paymentAmmount;
    std::string paymentMethod;
    std::string paymentType;
};

// A refund's own state, time, type and total.
class TLMWdtlTHHRefundHistory : public SBModel {
    TULO_OBJECT(TLMWdtlTHHRefundHistory, SBModel)
public:
    std::string createDate2;
    std::string refundAmmount;
    std::string refundMethod;
    std::string refundRequestId;
    std::string refundType;
    std::string status;
};

// One refund record; method code "4" carries a breakdown by payment method.
class TLMWdtlTHHRefundList : public SBModel {
    TULO_OBJECT(TLMWdtlTHHRefundList, SBModel)
public:
    std::string associatedOrderId;
    std::string refundMethod;
    std::string refundMethodCode;
    std::vector<Ref<TLMWdtlTHHRefundPruduct>> productItem;
    std::vector<Ref<TLMWdtlTHHRefundListDetail>> refundDetails;
    Ref<TLMWdtlTHHRefundHistory> refundOrderHistory;
};
