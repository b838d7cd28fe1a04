#pragma once

#include "src/ShareModule/TLShareHelperDelegate.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>
#include <vector>

// The share sheet. It keeps its own copy of the body it is given, so the caller may change or drop its
// dictionary afterwards. Body keys: "title", "placeHolder" (share text), "strNoShareUrlPlaceHolder" (share
// text without the link), "shareUrl", "goodName" (item name), "thumbImgUrlSet" (array of image URL texts).
// Main thread only.
class TLShareHelper final : public NSObject {
    TULO_OBJECT(TLShareHelper, NSObject)
public:
    // The channels the sheet offers, in the order shown.
    static const std::vector<std::string>& shareChannels();

    void initWithRootVC(const Ref<UIViewController>& rootVC, const Json& bodyDict);
    // Yes marks content-page content, which changes how the sheet shortens the share text.
    void setIsCMS(bool isCMS) { _isCMS = isCMS; }
    void setShareDelegate(const Ref<NSObject>& delegate) { _shareDelegate = delegate; }
    // Shows the sheet with its channels.
    void show();
    // Shares straight to one channel, without the sheet: 16 is a WeChat chat, as a web page titled "goodName" with
    // the text "placeHolder", the first "thumbImgUrlSet" entry (a bundle picture's name or a picture's address)
    // as thumbnail and the link "shareUrl". The outcome goes to reportResult.
    void shareEvent(long channel);
    // Tells the delegate of one share's outcome.
    void reportResult(bool success, TLShareAppType appType);

    Ref<UIViewController> rootVC() const { return _rootVC.lock(); }
    const Json& bodyDict() const { return _bodyDict; }
    Json& bodyDict() { return _bodyDict; }
    bool isCMS() const { return _isCMS; }
    Ref<NSObject> shareDelegate() const { return _shareDelegate.lock(); }
    bool isShown() const { return _isShown; }

private:
    // Weak: the presenting screen usually keeps the sheet.
    WeakRef<UIViewController> _rootVC;
    Json _bodyDict = Json::object();
    bool _isCMS { false };
    // Weak, as delegates are.
    WeakRef<NSObject> _shareDelegate;
    bool _isShown { false };
};
