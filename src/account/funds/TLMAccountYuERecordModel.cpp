/*
 * Registers the three balance change fields and fills a new model from one JSON value through
 * toSelf.
 */
#include "src/account/funds/TLMAccountYuERecordModel.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLMAccountYuERecordModel, TULO_PROPERTY(amount), TULO_PROPERTY(date), TULO_PROPERTY(type))

Ref<TLMAccountYuERecordModel> TLMAccountYuERecordModel::withDict(const Json& record)
{
    auto model = std::make_shared<TLMAccountYuERecordModel>();
    model->toSelf(record);
    return model;
}
