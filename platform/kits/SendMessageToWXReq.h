#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>

// A message for the WeChat app to send: here always a web page with a title, a description, a thumbnail (a
// picture, or the address it was loaded from) and a link, to a chat (scene 0) or the moments timeline (scene 1).
class SendMessageToWXReq final : public NSObject {
    TULO_OBJECT(SendMessageToWXReq, NSObject)
public:
    enum : int { WXSceneSession = 0, WXSceneTimeline = 1 };

    std::string title;
    std::string description;
    Ref<UIImage> thumbImage;
    std::string thumbURL;
    std::string webpageUrl;
    int scene { WXSceneSession };
    bool bText { false };
};
