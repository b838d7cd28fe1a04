#pragma once

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/NSObject.h"
#include "platform/kits/APOpenAPI.h"

#include <optional>
#include <string>

// A web page for Alipay friends: its checks and the kit request it becomes. Texts are nil when absent.
class APUrlObject final : public NSObject {
    TULO_OBJECT(APUrlObject, NSObject)
public:
    static Ref<APUrlObject> createApWebObjectWithWepageUrl(const std::optional<std::string>& url,
        const std::optional<std::string>& title, const std::optional<std::string>& desc,
        const std::string& thumbImgData, const std::string& thumbImgUrl);

    // The first failing check, or nullptr when the content may go out.
    Ref<TLFAuthShareResult> verifyData() const;
    Ref<APSendMessageToAPReq> messageObj() const;

    int scene { 0 };
    std::optional<std::string> strWebPage;
    std::optional<std::string> strTitle;
    std::optional<std::string> strDesc;
    std::string dataThumbIma;
    std::string strThumbImgUrl;
};

// The Alipay sharing kit's driver. One share waits at a time; a new one replaces the blocks of the last. Main
// thread only.
class APEngine final : public NSObject, public APOpenAPIDelegate {
    TULO_OBJECT(APEngine, NSObject)
public:
    static Ref<APEngine> shareAPSDKEngine();

    bool isAPInstalled() const;
    bool isAPAppSupportAPI() const;
    std::string sdkVersion() const;
    // URLs that begin with "ap" followed by the app id.
    bool canHandleOpenUrl(const std::string& url) const;
    bool handleOpenUrl(const std::string& url);

    void shareWithObject(
        const Ref<APUrlObject>& object, TLFAuthShareCallbacks::Block success, TLFAuthShareCallbacks::Block fail);
    void onResp(const APBaseResp& response) override;

    long long operationType { 0 };
    std::optional<std::string> strAPAppId;

private:
    TLFAuthShareCallbacks _callbacks;
};
