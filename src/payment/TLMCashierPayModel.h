#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class TLMBindCardModel;
class TLMCashierDeskModel;

// One payment of one order through one pay row, built by the cashier and handed to the pay manager and channels.
class TLMCashierPayModel : public SBModel {
    TULO_OBJECT(TLMCashierPayModel, SBModel)
public:
    static Ref<TLMCashierPayModel> payModel();

    // "orderId", "payTal", "orderSource", "orderDate" and "cashierVersion", always all five ("" for a missing value).
    Json getCashierPayParams() const;
    // The same without "orderDate".
    Json getCashierInstalmentsParams() const;
    // One dictionary per card with only its non-empty values.
    static Json bindCardListDict(const std::vector<Ref<TLMBindCardModel>>& cards);

    std::string cashierVersion { "v.0.1" };
    std::string orderId;
    std::string orderSource;
    std::string payTal;
    std::string orderDate;
    std::string bankCode;
    std::string bankName;
    std::string payMode;
    Ref<TLMCashierDeskModel> modelDesk;
};
