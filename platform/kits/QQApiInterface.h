#pragma once

#include "platform/core/NSObject.h"

#include <string>
#include <vector>

// The QQ kit's send interface: content objects, the send request and the app's answer. The stand-in records each
// request with where it went, answers the send with scriptedSendCode at once and the share itself, as
// scriptedResult, when the QQ app returns through its URL. Main thread only.
class QQApiObject : public NSObject {
    TULO_OBJECT(QQApiObject, NSObject)
};

class QQApiTextObject final : public QQApiObject {
    TULO_OBJECT(QQApiTextObject, QQApiObject)
public:
    static Ref<QQApiTextObject> objectWithText(const std::string& text);
    std::string text;
};

class QQApiNewsObject final : public QQApiObject {
    TULO_OBJECT(QQApiNewsObject, QQApiObject)
public:
    static Ref<QQApiNewsObject> objectWithURL(const std::string& url, const std::string& title,
        const std::string& description, const std::string& previewImageData, int targetContentType);
    std::string url;
    std::string title;
    std::string description;
    std::string previewImageData;
    int targetContentType { 0 };
};

class QQApiImageObject final : public QQApiObject {
    TULO_OBJECT(QQApiImageObject, QQApiObject)
public:
    static Ref<QQApiImageObject> objectWithData(const std::string& data, const std::string& previewImageData,
        const std::string& title, const std::string& description);
    std::string data;
    std::string previewImageData;
    std::string title;
    std::string description;
};

class SendMessageToQQReq final : public NSObject {
    TULO_OBJECT(SendMessageToQQReq, NSObject)
public:
    static Ref<SendMessageToQQReq> reqWithContent(const Ref<QQApiObject>& message);
    Ref<QQApiObject> message;
};

// The QQ app's answer; type 2 answers a sent message, its result the outcome as a decimal text ("0" shared).
class QQBaseResp : public NSObject {
    TULO_OBJECT(QQBaseResp, NSObject)
public:
    int type { 2 };
    std::string result;
};

class QQApiInterfaceDelegate {
public:
    virtual ~QQApiInterfaceDelegate() = default;
    virtual void onResp(const QQBaseResp& response) = 0;
};

class QQApiInterface final : public NSObject {
    TULO_OBJECT(QQApiInterface, NSObject)
public:
    enum : int {
        EQQAPISENDSUCESS = 0,
        EQQAPIQQNOTINSTALLED = 1,
        EQQAPIQQNOTSUPPORTAPI = 2,
        EQQAPIMESSAGETYPEINVALID = 3,
        EQQAPIMESSAGECONTENTNULL = 4,
        EQQAPIMESSAGECONTENTINVALID = 5,
        EQQAPIAPPNOTREGISTED = 6,
        EQQAPISENDFAILD = -1
    };

    static Ref<QQApiInterface> shared();
    static bool isQQInstalled();
    static bool isQQSupportApi();
    // To a QQ friend, or to the QQ zone; the send code.
    static int sendReq(const Ref<SendMessageToQQReq>& request);
    static int SendReqToQZone(const Ref<SendMessageToQQReq>& request);
    // The QQ app's return: its answer to the waiting message goes to the delegate. True when one waited.
    static bool handleOpenURL(const std::string& url, QQApiInterfaceDelegate* delegate);

    // The script and the record.
    bool isInstalled { true };
    bool supportsAPI { true };
    int scriptedSendCode { EQQAPISENDSUCESS };
    std::string scriptedResult { "0" };
    std::vector<std::string> calls;
    std::vector<Ref<SendMessageToQQReq>> sentRequests;
    bool hasPendingMessage() const { return _isWaiting; }
    void resetForTesting();

private:
    int send(const Ref<SendMessageToQQReq>& request, const char* where);
    bool _isWaiting { false };
};
