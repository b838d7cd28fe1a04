#pragma once

#include "src/finance/centre/TLJRBaseRequest.h"

#include <string>

class TLMJRBookCancleOrderModel;
class TLMJRBookOrderDetailModel;
class TLMJRBookOrderListModel;

// The booking list's requests to the finance service. An empty property is left out of what is sent.

// One page of the user's bookings ("P900000004"), ten a page, under a filter code.
class TLRJRBookOrderListRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRBookOrderListRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strUseID;
    // From "1".
    std::string strIntPage;
    std::string strOrderState;
    Ref<TLMJRBookOrderListModel> modelList;
};

// One booking's detail ("P900000005").
class TLRJRBookOrderDetailRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRBookOrderDetailRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;

    std::string strYuYueId;
    std::string strUserNo;
    Ref<TLMJRBookOrderDetailModel> modelDetail;
};

// The cancel of a booking with the SMS code of its check ("P900000006"). Refusals fill the model too; strResDesc is
// the service's text, from the business data after a cancel and from the outer reply after a refusal.
class TLRJRBookCancleOrderRequest : public TLJRBaseRequest {
    TULO_OBJECT(TLRJRBookCancleOrderRequest, TLJRBaseRequest)
public:
    std::string getStrRequestURL() override;
    Json getDicParam() override;
    void handleReqSuccResult() override;
    void handleReqFailResult() override;

    std::string strUserNo;
    std::string strYuYueId;
    std::string strMessageNum;
    std::string strYuYueAmount;
    Ref<TLMJRBookCancleOrderModel> modelCancle;
    std::string strResDesc;
};
