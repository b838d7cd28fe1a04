#pragma once

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/NSObject.h"
#include "platform/kits/Forward.h"

#include <optional>
#include <string>

class BaseResp;

// Content for the WeChat app: its checks against WeChat's limits and the kit request it becomes. wScene 1 is the
// moments timeline, 2 the favourites, anything else a chat. Texts are nil when absent.
class weChatBaseObject : public NSObject {
    TULO_OBJECT(weChatBaseObject, NSObject)
public:
    void initWithScene(long long scene) { wScene = scene; }
    int scene() const { return wScene == 1 ? 1 : wScene == 2 ? 2 : 0; }
    // The first failing check, or nullptr when the content may go out.
    virtual Ref<TLFAuthShareResult> verifyData() const { return nullptr; }
    // The kit request: a SendMessageToWXReq, or a PayReq for a payment.
    virtual Ref<NSObject> wxMessage() const { return nullptr; }

    long long wScene { 0 };
};

class weChatAuthObject final : public weChatBaseObject {
    TULO_OBJECT(weChatAuthObject, weChatBaseObject)
};

class weChatTextObject final : public weChatBaseObject {
    TULO_OBJECT(weChatTextObject, weChatBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<NSObject> wxMessage() const override;

    std::optional<std::string> contentText;
};

// A web page (link) or a picture (imageUrl), with a thumbnail that must come under 32 KiB.
class weChatHtmlObject final : public weChatBaseObject {
    TULO_OBJECT(weChatHtmlObject, weChatBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<NSObject> wxMessage() const override;
    // The thumbnail as sent: data under 32 KiB as it is, else shrunk to 200 wide and JPEG-encoded at 0.8, 0.7,
    // then 0.5 until it fits.
    std::string getThumbData() const;

    std::optional<std::string> title;
    std::optional<std::string> desc;
    std::string thumbData;
    std::optional<std::string> webPageUrl;
};

class weChatImageObject final : public weChatBaseObject {
    TULO_OBJECT(weChatImageObject, weChatBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<NSObject> wxMessage() const override;
    std::string getThumbData() const;

    std::optional<std::string> title;
    std::optional<std::string> desc;
    std::string thumbData;
    std::optional<std::string> imageUrl;
};

class weChatPayObject final : public weChatBaseObject {
    TULO_OBJECT(weChatPayObject, weChatBaseObject)
public:
    Ref<TLFAuthShareResult> verifyData() const override;
    Ref<NSObject> wxMessage() const override;

    std::optional<std::string> strOpenID;
    std::optional<std::string> strPartnerId;
    std::optional<std::string> strPrepayId;
    std::optional<std::string> strNonceStr;
    std::optional<std::string> strTimeStamp;
    std::optional<std::string> strPackage;
    std::optional<std::string> strSign;
};

// The WeChat kit's driver: login (an authorisation code), shares and payments. One operation waits at a time; a
// new one replaces the blocks of the last. Each operation completes only on the answer of its own kind (a login on
// a login answer, a share on a share answer, a payment on a payment answer); any other answer is dropped. Main
// thread only.
class weChatEngine final : public NSObject {
    TULO_OBJECT(weChatEngine, NSObject)
public:
    enum : long long { operationShare = 2, operationPay = 3 };

    static Ref<weChatEngine> shareWeChatEngine();
    // The kit's text for an error code, or the given text for codes it has none for.
    static std::string failReason(int errCode, const std::string& text);
    // The number a pay object's time stamp sends: its decimal value, 0 for anything else.
    static uint32_t timeStampValue(const std::optional<std::string>& text);

    bool isInstallWX() const;
    bool isAppSupportAPI() const;
    std::string sdkVersion() const;
    bool canHandleOpenURL(const std::string& url) const;
    bool handleOpenURL(const std::string& url);

    void authWithSuccessCallBack(TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail);
    void shareWithObject(
        const Ref<NSObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail);
    void payWithObject(
        const Ref<NSObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail);
    // The kit's answer.
    void onResp(const BaseResp& response);

    long long operationType { 0 };
    std::optional<std::string> appId;

private:
    enum class Waiting { None, Login, Share, Pay };
    void send(const Ref<NSObject>& object, Waiting kind, TLFAuthShareCallbacks::Block success,
        TLFAuthShareCallbacks::Block fail);

    TLFAuthShareCallbacks _callbacks;
    Waiting _waiting { Waiting::None };
    // The state the waiting login carried; an answer with another state is no answer to it.
    std::string _loginState;
};
