/*
 * Builds share requests and plays the QQ app's side of sending them. Both public send calls go
 * through send on the shared instance, which records the attempt, checks it and notes whether an
 * answer is now awaited. handleOpenURL then ends that wait and passes the scripted result to the
 * delegate. One flag holds the wait, so at most one answer is due however many requests were sent.
 */
#include "platform/kits/QQApiInterface.h"

Ref<QQApiTextObject> QQApiTextObject::objectWithText(const std::string& text)
{
    auto object = std::make_shared<QQApiTextObject>();
    object->text = text;
    return object;
}

Ref<QQApiNewsObject> QQApiNewsObject::objectWithURL(const std::string& url, const std::string& title,
    const std::string& description, const std::string& previewImageData, int targetContentType)
{
    auto object = std::make_shared<QQApiNewsObject>();
    object->url = url;
    object->title = title;
    object->description = description;
    object->previewImageData = previewImageData;
    object->targetContentType = targetContentType;
    return object;
}

Ref<QQApiImageObject> QQApiImageObject::objectWithData(const std::string& data, const std::string& previewImageData,
    const std::string& title, const std::string& description)
{
    auto object = std::make_shared<QQApiImageObject>();
    object->data = data;
    object->previewImageData = previewImageData;
    object->title = title;
    object->description = description;
    return object;
}

Ref<SendMessageToQQReq> SendMessageToQQReq::reqWithContent(const Ref<QQApiObject>& message)
{
    auto request = std::make_shared<SendMessageToQQReq>();
    request->message = message;
    return request;
}

Ref<QQApiInterface> QQApiInterface::shared()
{
    static auto instance = std::make_shared<QQApiInterface>();
    return instance;
}

bool QQApiInterface::isQQInstalled() { return shared()->isInstalled; }

bool QQApiInterface::isQQSupportApi() { return shared()->supportsAPI; }

int QQApiInterface::sendReq(const Ref<SendMessageToQQReq>& request) { return shared()->send(request, "friend"); }

int QQApiInterface::SendReqToQZone(const Ref<SendMessageToQQReq>& request) { return shared()->send(request, "zone"); }

int QQApiInterface::send(const Ref<SendMessageToQQReq>& request, const char* where)
{
    // Recorded before the checks, so a refused request shows up in calls but not in sentRequests.
    calls.push_back(std::string("sendReq:") + where);
    if (!request || !request->message)
        return EQQAPIMESSAGECONTENTNULL;
    if (!isInstalled)
        return EQQAPIQQNOTINSTALLED;
    sentRequests.push_back(request);
    // Overwrites any earlier wait: with scriptedSendCode -1 the request is still kept, but the
    // next handleOpenURL returns false.
    _isWaiting = scriptedSendCode == EQQAPISENDSUCESS;
    return scriptedSendCode;
}

bool QQApiInterface::handleOpenURL(const std::string& url, QQApiInterfaceDelegate* delegate)
{
    auto kit = shared();
    kit->calls.push_back("handleOpenURL:" + url);
    // Only the flag decides; the URL's text is recorded but not examined.
    if (!kit->_isWaiting)
        return false;
    // Cleared before the delegate runs, so a new request sent from onResp keeps its own wait.
    kit->_isWaiting = false;
    QQBaseResp response;
    response.result = kit->scriptedResult;
    // Without a delegate the answer is dropped, yet the wait is over and the return counts as
    // handled.
    if (delegate)
        delegate->onResp(response);
    return true;
}

void QQApiInterface::resetForTesting()
{
    isInstalled = true;
    supportsAPI = true;
    scriptedSendCode = EQQAPISENDSUCESS;
    scriptedResult = "0";
    calls.clear();
    sentRequests.clear();
    _isWaiting = false;
}
