/*
 * Registers the activity and result models with the properties reachable by name, and builds the
 * activity model from parsed JSON.
 */
#include "src/payment/TLMCashierResultModel.h"

#include "src/payment/TLMCashierPayModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMCashierActivityModel, TULO_PROPERTY(activityAsk), TULO_PROPERTY(address), TULO_PROPERTY(remarks))
TULO_REGISTER_CLASS(TLMCashierResultModel, TULO_PROPERTY(enumPayResult), TULO_PROPERTY(result), TULO_PROPERTY(modelPay),
    TULO_PROPERTY(activityInfo))

Ref<TLMCashierActivityModel> TLMCashierActivityModel::activityModelWithDict(const Json& dictionary)
{
    auto model = std::make_shared<TLMCashierActivityModel>();
    // Null, an array or {} leaves the three texts empty, so the caller tests the fields and not
    // the pointer.
    if (dictionary.is_object() && !dictionary.empty())
        model->toSelf(dictionary);
    return model;
}
