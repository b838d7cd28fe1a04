#pragma once

#include "src/foundation/SBModel.h"
#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

#include <string>

// The payment methods of the checkout: the first-level method records with their kinds ("paymentMethodArray"), kept
// as the reply's own mutable records so that a screen writes the buyer's choice into them, and the slogan.
class TLFPaymentMethodsModel : public SBModel {
    TULO_OBJECT(TLFPaymentMethodsModel, SBModel)
public:
    Json paymentMethodArray = Json::array();
    std::string paymentSlogan;

};

// The payment methods of the checkout ("businessType"); a success leaves the reply's model in modelPaymentMethods,
// nothing when the reply carried no object.
class TLFQueryMobilePaymentMethodsRequest : public SBRequest {
    TULO_OBJECT(TLFQueryMobilePaymentMethodsRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    Ref<TLFPaymentMethodsModel> modelPaymentMethods;
};

// Saves the checkout's payment method ("payModeID", "subPayModeID", "businessType").
class TLFSavePaymentMethodRequest : public SBRequest {
    TULO_OBJECT(TLFSavePaymentMethodRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};
