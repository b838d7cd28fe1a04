/*
 * Carries an order's identity and origin to the cashier and turns them into request parameters.
 * The factories fill the fields, the number-to-text methods map unknown codes to empty text, and
 * the dictionary builder drops whatever is empty, so an unknown code leaves its key out.
 */
#include "src/payment/TLMCashierModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMCashierModel)

TLMCashierModel::TLMCashierModel() = default;

Ref<TLMCashierModel> TLMCashierModel::cashierModel(unsigned long long version, const std::string& orderId,
    unsigned long long source, unsigned long long orderSource, const std::optional<std::string>& orderDate)
{
    auto model = std::make_shared<TLMCashierModel>();
    // Goes through the setter so that the version text follows the number.
    model->setEnumVersion(version);
    model->orderId = orderId;
    model->enumSourceType = source;
    model->enumOrderSourceType = orderSource;
    model->orderDate = orderDate;
    return model;
}

Ref<TLMCashierModel> TLMCashierModel::cashierModel(const std::string& orderId, unsigned long long source,
    unsigned long long orderSource, const std::optional<std::string>& orderDate)
{
    return cashierModel(1, orderId, source, orderSource, orderDate);
}

std::string TLMCashierModel::source() const
{
    if (enumSourceType == TLCashierSourceTypeFillOrder || enumSourceType == TLCashierSourceTypeOrderList)
        return std::to_string(enumSourceType);
    return std::string();
}

std::string TLMCashierModel::orderSource() const
{
    // The default 0 and anything from 12 up give empty text.
    return enumOrderSourceType >= 1 && enumOrderSourceType <= 11 ? std::to_string(enumOrderSourceType) : std::string();
}

void TLMCashierModel::setEnumVersion(unsigned long long version)
{
    // The number is kept even when the text is not changed: 0 gives "v.0.1", 5 gives "v.0.5", and
    // a later 6 leaves "v.0.5" in place.
    _enumVersion = version;
    if (version <= 5)
        cashierVersion = "v.0." + std::to_string(version == 0 ? 1 : version);
}

Json TLMCashierModel::getCashierModelDict() const
{
    Json dictionary = Json::object();
    auto add = [&](const char* key, const std::optional<std::string>& value) {
        // An unset optional and an empty string are treated alike.
        if (value && !value->empty())
            dictionary[key] = *value;
    };
    add("orderId", orderId);
    add("source", source());
    add("orderSource", orderSource());
    add("orderDate", orderDate);
    // The factories set neither device value, so these two keys appear only if the caller filled
    // them.
    add("deviceVersion", deviceVersion);
    add("deviceSysVersion", deviceSysVersion);
    add("cashierVersion", cashierVersion);
    return dictionary;
}
