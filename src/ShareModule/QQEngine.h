#pragma once

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/NSObject.h"
#include "platform/kits/QQApiInterface.h"

#include <optional>
#include <string>

// Content for the QQ app: its checks against QQ's limits and the kit request it becomes. Scene 1 is the QQ zone,
// anything else a QQ friend. Texts are nil when absent: a nil text and an empty one are checked apart.
class QQBaseObject : public NSObject {
    TULO_OBJECT(QQBaseObject, NSObject)
public:
    void initWithScene(long long scene) { this->scene = scene; }
    // The first failing check, or nullptr when the content may go out.
    virtual Ref<TLFAuthShareResult> verifyData() const { return nullptr; }
    virtual Ref<SendMessageToQQReq> messageObj() const { return nullptr; }

    long long scene { 0 };
};

class QQTextObject final : public QQBaseObject {
    TULO_OBJECT(QQTextObject, QQBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<SendMessageToQQReq> messageObj() const override;

    std::optional<std::string> text;
};

class QQURLObject final : public QQBaseObject {
    TULO_OBJECT(QQURLObject, QQBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<SendMessageToQQReq> messageObj() const override;

    std::optional<std::string> htmlUrl;
    std::optional<std::string> title;
    std::optional<std::string> desc;
    std::string imageData;
};

class QQImageObject final : public QQBaseObject {
    TULO_OBJECT(QQImageObject, QQBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<SendMessageToQQReq> messageObj() const override;

    std::optional<std::string> title;
    std::optional<std::string> desc;
    std::string imageData;
    std::string preViewImageData;
};

namespace QQObjects {

Ref<QQTextObject> createQQVideoWithQQScene(long long scene, const std::optional<std::string>& content);
Ref<QQURLObject> createQQVideoWithQQScene(long long scene, const std::optional<std::string>& htmlUrl,
    const std::optional<std::string>& htmlTitle, const std::optional<std::string>& htmlDesc,
    const std::string& htmlPreviewImage);
Ref<QQImageObject> createQQVideoWithQQScene(long long scene, const std::optional<std::string>& title,
    const std::optional<std::string>& desc, const std::string& imageData, const std::string& preViewImageData);

}

// The QQ kit's driver: QQ login (authorisation, then the user's information) and shares to a friend or the zone.
// One operation waits at a time; a new one replaces the blocks of the last. Main thread only.
class QQEngine final : public NSObject, public QQApiInterfaceDelegate {
    TULO_OBJECT(QQEngine, NSObject)
public:
    enum : long long { operationLogin = 1, operationShare = 2 };

    static Ref<QQEngine> shareQQSDKEngine();
    // The text a send code fails with.
    static std::string sendCodeReason(int sendCode);

    bool isQQInstalled() const;
    bool isQQAppSupportAPI() const;
    std::string sdkVersion() const;
    bool canHandleOpenUrl(const std::string& url) const;
    bool handleOpenUrl(const std::string& url);

    void authWithSuccessCallBack(TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail);
    void shareWithObject(
        const Ref<QQBaseObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail);
    void onResp(const QQBaseResp& response) override;

    long long operationType { 0 };
    std::optional<std::string> QQAppId;

private:
    TLFAuthShareCallbacks _callbacks;
};
