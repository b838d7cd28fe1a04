#include "platform/kits/APOpenAPI.h"

Ref<APOpenAPI> APOpenAPI::shared()
{
    static auto instance = std::make_shared<APOpenAPI>();
    return instance;
}

bool APOpenAPI::registerApp(const std::string& appId)
{
    shared()->registeredAppId = appId;
    return !appId.empty();
}

bool APOpenAPI::isAPAppInstalled() { return shared()->isInstalled; }

bool APOpenAPI::isAPAppSupportOpenApi() { return shared()->supportsOpenApi; }

std::string APOpenAPI::getAPISdkVersion() { return "1.1.0"; }

bool APOpenAPI::sendReq(const Ref<APSendMessageToAPReq>& request)
{
    auto kit = shared();
    if (!request || !request->message || !kit->isInstalled)
        return false;
    kit->sentRequests.push_back(request);
    kit->_isWaiting = true;
    return true;
}

bool APOpenAPI::handleOpenURL(const std::string&, APOpenAPIDelegate* delegate)
{
    auto kit = shared();
    if (!kit->_isWaiting)
        return false;
    kit->_isWaiting = false;
    APSendMessageToAPResp response;
    response.errCode = kit->scriptedErrCode;
    response.errStr = kit->scriptedErrStr;
    if (delegate)
        delegate->onResp(response);
    return true;
}

void APOpenAPI::resetForTesting()
{
    isInstalled = true;
    supportsOpenApi = true;
    scriptedErrCode = 0;
    scriptedErrStr.clear();
    sentRequests.clear();
    _isWaiting = false;
}
