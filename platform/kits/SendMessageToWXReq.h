#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>

// The media of a WeChat message: a web page's link, or a picture's bytes.
class WXWebpageObject final : public NSObject {
    TULO_OBJECT(WXWebpageObject, NSObject)
public:
    std::string webpageUrl;
};

class WXImageObject final : public NSObject {
    TULO_OBJECT(WXImageObject, NSObject)
public:
    std::string imageData;
};

class WXMediaMessage final : public NSObject {
    TULO_OBJECT(WXMediaMessage, NSObject)
public:
    std::string title;
    std::string description;
    std::string thumbData;
    // A WXWebpageObject or a WXImageObject.
    Ref<NSObject> mediaObject;
};

// A message for the WeChat app to send, to a chat (scene 0), the moments timeline (1) or the favourites (2): a
// text (bText) or a media message. The flat fields repeat a web page's title, description, thumbnail (decoded, or
// the address it was loaded from) and link.
class SendMessageToWXReq final : public NSObject {
    TULO_OBJECT(SendMessageToWXReq, NSObject)
public:
    enum : int { WXSceneSession = 0, WXSceneTimeline = 1, WXSceneFavorite = 2 };

    std::string text;
    Ref<WXMediaMessage> message;
    std::string title;
    std::string description;
    Ref<UIImage> thumbImage;
    std::string thumbURL;
    std::string webpageUrl;
    int scene { WXSceneSession };
    bool bText { false };
};

// The WeChat app's answers: errCode 0 is success, else its error code with errStr.
class BaseResp : public NSObject {
    TULO_OBJECT(BaseResp, NSObject)
public:
    int errCode { 0 };
    std::string errStr;
};

// The answer to a login: the authorisation code and the state the request carried.
class SendAuthResp final : public BaseResp {
    TULO_OBJECT(SendAuthResp, BaseResp)
public:
    std::string code;
    std::string state;
};

class SendMessageToWXResp final : public BaseResp {
    TULO_OBJECT(SendMessageToWXResp, BaseResp)
};

class PayResp final : public BaseResp {
    TULO_OBJECT(PayResp, BaseResp)
};
