#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

// Where the cashier is opened from.
enum TLCashierSourceType : unsigned long long {
    TLCashierSourceTypeFillOrder = 1,
    TLCashierSourceTypeOrderList = 2,
};

// What a screen tells the cashier about the order it wants paid. Built by its callers, never from a reply, and not
// changed after it is handed over.
class TLMCashierModel : public SBModel {
    TULO_OBJECT(TLMCashierModel, SBModel)
public:
    TLMCashierModel();

    static Ref<TLMCashierModel> cashierModel(unsigned long long version, const std::string& orderId,
        unsigned long long source, unsigned long long orderSource, const std::optional<std::string>& orderDate);
    // Version 1.
    static Ref<TLMCashierModel> cashierModel(const std::string& orderId, unsigned long long source,
        unsigned long long orderSource, const std::optional<std::string>& orderDate);

    // "1" or "2" for the two known sources, "" otherwise.
    std::string source() const;
    // "1" to "11" for the known order sources, "" otherwise.
    std::string orderSource() const;
    // The desk request's parameters: each value as text, only when it is not empty.
    Json getCashierModelDict() const;

    unsigned long long enumVersion() const { return _enumVersion; }
    // 0 to 5 set the version text; higher numbers leave it unchanged.
    void setEnumVersion(unsigned long long version);

    std::string orderId;
    unsigned long long enumSourceType { 0 };
    unsigned long long enumOrderSourceType { 0 };
    std::optional<std::string> orderDate;
    std::optional<std::string> deviceVersion;
    std::optional<std::string> deviceSysVersion;
    std::string cashierVersion { "v.0.1" };

private:
    unsigned long long _enumVersion { 0 };
};
