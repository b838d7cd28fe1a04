#pragma once

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class TLFAuthShareResult;
class TLMShareModel;

// Authorisation with an outside account through its kit: 1 is QQ, 2 is WeChat. The success block receives the
// provider's answer in the result's mdicResponse ("code" for WeChat; "accessToken", "openId" and "nickname" for
// QQ); the failure block a result that is not successful. Each runs once, on the main queue.
class TLAuthShareEngine : public NSObject {
    TULO_OBJECT(TLAuthShareEngine, NSObject)
public:
    enum : long { typeQQ = 1, typeWeChat = 2 };
    using ResultBlock = std::function<void(TLFAuthShareResult& result)>;

    static Ref<TLAuthShareEngine> authShareEngine(long type);
    bool isInstalled() const;
    void authWithSuccessCallBack(ResultBlock success, ResultBlock fail);
    // Object type 0 a web page, 1 a text, 2 an image; for WeChat scene 16 is a chat, 17 the moments timeline. Only
    // a WeChat web page is supported; anything else fails at once with "不支持的操作类型". One block runs once.
    void shareWithContent(
        const Ref<TLMShareModel>& content, long objetType, long scene, ResultBlock success, ResultBlock fail);
    // WeChat payment of an order the server prepared. The content is any registered object whose text properties
    // strOpenID, strPartnerId, strPrepayId, strNonceStr, strTimeStamp, strPackage and strSign hold the server's
    // signed request; an empty one fails with "发送参数错误" before anything is sent. One block runs once: when the
    // WeChat app answers, or at once (on the main queue) when the payment cannot be handed over.
    void payWithContent(const Ref<NSObject>& content, ResultBlock success, ResultBlock fail);
    // A URL a provider's app sent back to this app.
    static bool canHandleOpenURL(const std::string& url);
    static bool handleOpenURL(const std::string& url);

    long type { typeWeChat };
};
