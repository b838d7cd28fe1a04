#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

// The Alipay sharing kit: a web page shared to Alipay friends, answered when the Alipay app returns through its
// URL. The stand-in records the registration and each request, and answers the waiting share with scriptedErrCode
// and scriptedErrStr. Main thread only.
class APShareWebObject final : public NSObject {
    TULO_OBJECT(APShareWebObject, NSObject)
public:
    std::string wepageUrl;
};

class APMediaMessage final : public NSObject {
    TULO_OBJECT(APMediaMessage, NSObject)
public:
    std::string title;
    std::string desc;
    std::string thumbData;
    Ref<APShareWebObject> mediaObject;
};

class APSendMessageToAPReq final : public NSObject {
    TULO_OBJECT(APSendMessageToAPReq, NSObject)
public:
    Ref<APMediaMessage> message;
};

class APBaseResp : public NSObject {
    TULO_OBJECT(APBaseResp, NSObject)
public:
    int errCode { 0 };
    std::string errStr;
};

class APSendMessageToAPResp final : public APBaseResp {
    TULO_OBJECT(APSendMessageToAPResp, APBaseResp)
};

class APOpenAPIDelegate {
public:
    virtual ~APOpenAPIDelegate() = default;
    virtual void onResp(const APBaseResp& response) = 0;
};

class APOpenAPI final : public NSObject {
    TULO_OBJECT(APOpenAPI, NSObject)
public:
    static Ref<APOpenAPI> shared();
    static bool registerApp(const std::string& appId);
    static bool isAPAppInstalled();
    static bool isAPAppSupportOpenApi();
    static std::string getAPISdkVersion();
    static bool sendReq(const Ref<APSendMessageToAPReq>& request);
    // The Alipay app's return: its answer to the waiting share goes to the delegate. True when one waited.
    static bool handleOpenURL(const std::string& url, APOpenAPIDelegate* delegate);

    // The script and the record.
    bool isInstalled { true };
    bool supportsOpenApi { true };
    int scriptedErrCode { 0 };
    std::string scriptedErrStr;
    std::string registeredAppId;
    std::vector<Ref<APSendMessageToAPReq>> sentRequests;
    bool hasPendingMessage() const { return _isWaiting; }
    void resetForTesting();

private:
    bool _isWaiting { false };
};
