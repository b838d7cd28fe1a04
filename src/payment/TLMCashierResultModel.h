#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

class TLMCashierPayModel;

// The activity page a pay-info reply may announce.
class TLMCashierActivityModel : public SBModel {
    TULO_OBJECT(TLMCashierActivityModel, SBModel)
public:
    // Always a new model; filled only from a dictionary with at least one entry.
    static Ref<TLMCashierActivityModel> activityModelWithDict(const Json& dictionary);

    std::string activityAsk;
    std::string address; // When not empty, the page the cashier opens after a successful payment.
    std::string remarks;
};

// The outcome of one cashier payment. A channel's success is only its claim; nothing records the order as paid.
class TLMCashierResultModel : public SBModel {
    TULO_OBJECT(TLMCashierResultModel, SBModel)
public:
    enum : unsigned long long { PaySuccess = 0, PayFailure = 1, PayCancelled = 2 };

    unsigned long long enumPayResult { PaySuccess };
    std::string result;
    Ref<TLMCashierPayModel> modelPay;
    Ref<TLMCashierActivityModel> activityInfo;
};
