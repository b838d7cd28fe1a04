/*
 * Registers the six withdrawal fields by name and builds a record by passing one JSON value to
 * toSelf on a new model.
 */
#include "src/account/funds/TLMAccountTiXianRecordModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMAccountTiXianRecordModel, TULO_PROPERTY(cardNum), TULO_PROPERTY(accountName),
    TULO_PROPERTY(amount), TULO_PROPERTY(status), TULO_PROPERTY(date), TULO_PROPERTY(type))

Ref<TLMAccountTiXianRecordModel> TLMAccountTiXianRecordModel::withDict(const Json& record)
{
    auto model = std::make_shared<TLMAccountTiXianRecordModel>();
    model->toSelf(record);
    return model;
}
