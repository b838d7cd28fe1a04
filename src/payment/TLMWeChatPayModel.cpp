#include "src/payment/TLMWeChatPayModel.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMPayModel)
TULO_REGISTER_CLASS(TLMWeChatPayModel, TULO_PROPERTY(strOpenID), TULO_PROPERTY(strPartnerId),
    TULO_PROPERTY(strPrepayId), TULO_PROPERTY(strNonceStr), TULO_PROPERTY(strTimeStamp), TULO_PROPERTY(strPackage),
    TULO_PROPERTY(strSign))

namespace {

std::string weChatPayText(const Json& key, const char* name)
{
    auto found = key.find(name);
    if (found == key.end())
        return {};
    if (found->is_string())
        return found->get<std::string>();
    if (found->is_number_integer())
        return found->dump();
    return {};
}

}

Ref<TLMWeChatPayModel> TLMWeChatPayModel::modelWithPayKey(const Json& key)
{
    auto model = std::make_shared<TLMWeChatPayModel>();
    if (!key.is_object())
        return model;
    model->strOpenID = weChatPayText(key, "appId");
    model->strPartnerId = weChatPayText(key, "partnerId");
    model->strPrepayId = weChatPayText(key, "prepayId");
    model->strNonceStr = weChatPayText(key, "nonceStr");
    model->strTimeStamp = weChatPayText(key, "timeStamp");
    model->strPackage = weChatPayText(key, "packageValue");
    model->strSign = weChatPayText(key, "sign");
    return model;
}
