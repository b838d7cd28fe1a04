#pragma once

#include "src/network/SBRequest.h"

class TLMCashierDeskModel;
class TLMCashierModel;

// The cashier desk query. After a reply that is a non-empty dictionary, model holds the desk; otherwise it stays
// empty, which the cashier treats as a failure.
class TLFCashierRequest : public SBRequest {
    TULO_OBJECT(TLFCashierRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
    void handleReqSuccResult() override;

    // Sets the hand-off and the request's parameters from it.
    void setModelCashier(const Ref<TLMCashierModel>& model);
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
