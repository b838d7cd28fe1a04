#pragma once

#include "src/network/SBRequest.h"

#include "platform/core/Json.h"

class TLMCashierDeskModel;
class TLMCashierModel;

// The cashier desk query. After a reply that is a non-empty dictionary, model holds the desk; otherwise it stays
// empty, which the cashier treats as a failure.
class TLFCashierRequest : public SBRequest {
    TULO_OBJECT(TLFCashierRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;
    // The hand-off's desk parameters.
    Json getDicParam() override;

    void setModelCashier(const Ref<TLMCashierModel>& model) { _modelCashier = model; }
    const Ref<TLMCashierModel>& modelCashier() const { return _modelCashier; }
    const Ref<TLMCashierDeskModel>& model() const { return _model; }

private:
    Ref<TLMCashierModel> _modelCashier;
    Ref<TLMCashierDeskModel> _model;
};

// The older desk path; nothing sends it.
class TLFQueryCashierInfo : public SBRequest {
    TULO_OBJECT(TLFQueryCashierInfo, SBRequest)
public:
    std::string getStrRequestURL() override;
};
