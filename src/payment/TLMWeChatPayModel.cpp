/*
 * Registers the WeChat payment model and fills it from the key object of a pay reply, copying
 * seven values as text and checking none of them.
 */
#include "src/payment/TLMWeChatPayModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMPayModel)
TULO_REGISTER_CLASS(TLMWeChatPayModel, TULO_PROPERTY(strOpenID), TULO_PROPERTY(strPartnerId),
    TULO_PROPERTY(strPrepayId), TULO_PROPERTY(strNonceStr), TULO_PROPERTY(strTimeStamp), TULO_PROPERTY(strPackage),
    TULO_PROPERTY(strSign))

Ref<TLMWeChatPayModel> TLMWeChatPayModel::modelWithPayKey(const Json& key)
{
    auto model = std::make_shared<TLMWeChatPayModel>();
    // Without an object the caller gets a model with empty fields, not a null pointer.
    if (!key.is_object())
        return model;
    // Key and field names differ here: appId goes into strOpenID, and packageValue below into
    // strPackage.
    model->strOpenID = JsonField::textOrInteger(key, "appId");
    model->strPartnerId = JsonField::textOrInteger(key, "partnerId");
    model->strPrepayId = JsonField::textOrInteger(key, "prepayId");
    model->strNonceStr = JsonField::textOrInteger(key, "nonceStr");
    model->strTimeStamp = JsonField::textOrInteger(key, "timeStamp");
    model->strPackage = JsonField::textOrInteger(key, "packageValue");
    model->strSign = JsonField::textOrInteger(key, "sign");
    return model;
}
