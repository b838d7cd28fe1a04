#pragma once

#include "src/ShareModule/TLFAuthShareResult.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class TLMShareModel;

// The one entry to the outside apps' kits: 1 QQ, 2 WeChat, 6 Alipay. One shared engine; authShareEngine sets its
// type and returns it, so a caller sets the type in the call that obtains the engine and uses the engine at once.
// Every operation ends in one of its two blocks (either may be empty), once, on the main queue. Main thread only.
class TLAuthShareEngine : public NSObject {
    TULO_OBJECT(TLAuthShareEngine, NSObject)
public:
    enum : long { typeQQ = 1, typeWeChat = 2, typeAlipay = 6 };
    using ResultBlock = TLFAuthShareCallbacks::Block;

    // Pictures are downloaded for at most this long and this many bytes; then the default share logo stands in.
    static constexpr double pictureTimeOutSeconds = 10;
    static constexpr long long pictureMaximumBytes = 2 * 1024 * 1024;

    static Ref<TLAuthShareEngine> authShareEngine(long type);
    // The default share logo's address, on the mobile API host.
    static std::string defaultShareLogoURL();
    // Downloads a picture within the limits above (http and https only) and hands its bytes, or "" on any
    // failure, to `done` on the main thread.
    static void fetchPicture(const std::string& url, std::function<void(const std::string& data)> done);

    bool isInstalled() const;
    bool canHandleOpenURL(const std::string& url) const;
    bool handleOpenURL(const std::string& url) const;
    // The kit's version; empty for another type.
    std::string sdkVersion() const;
    // Login through WeChat ("code" in the result's mdicResponse) or QQ ("accessToken", "openId", "nickname").
    void authWithSuccessCallBack(ResultBlock success, ResultBlock fail);
    // Object type 0 a web page, 1 a text, 2 an image. Scenes: 16 a WeChat chat, 17 the moments; 0 a QQ friend, 1
    // the QQ zone. The first picture (an address or an image) is loaded first, off the main thread; the engine and
    // type are those of the call, whatever a later call sets meanwhile.
    void shareWithContent(
        const Ref<TLMShareModel>& content, long objetType, long scene, ResultBlock success, ResultBlock fail);
    // WeChat payment of an order the server prepared. The content is any registered object whose text properties
    // strOpenID, strPartnerId, strPrepayId, strNonceStr, strTimeStamp, strPackage and strSign hold the server's
    // signed request; a missing or empty one fails with "发送参数错误" before anything is sent.
    void payWithContent(const Ref<NSObject>& content, ResultBlock success, ResultBlock fail);

    long shareAuthType { typeWeChat };
};
