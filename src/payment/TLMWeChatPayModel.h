#pragma once

#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>

// The base of the pay contents handed to a payment app; it holds nothing itself.
class TLMPayModel : public SBModel {
    TULO_OBJECT(TLMPayModel, SBModel)
};

// The WeChat payment the server prepared and signed, as the share engine hands it to the WeChat app. Its values
// are secrets of the payment and are never logged.
class TLMWeChatPayModel : public TLMPayModel {
    TULO_OBJECT(TLMWeChatPayModel, TLMPayModel)
public:
    // From the "key" object of a pay-info reply: "appId", "partnerId", "prepayId", "nonceStr", "timeStamp",
    // "packageValue" and "sign"; a number is taken as its decimal text, anything else as "".
    static Ref<TLMWeChatPayModel> modelWithPayKey(const Json& key);

    std::string strOpenID;
    std::string strPartnerId;
    std::string strPrepayId;
    std::string strNonceStr;
    std::string strTimeStamp;
    std::string strPackage;
    std::string strSign;
};
