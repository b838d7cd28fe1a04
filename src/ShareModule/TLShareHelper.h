#pragma once

#include "src/ShareModule/TLShareHelperDelegate.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>
#include <vector>

// The share sheet. It keeps its own copy of the body it is given, so the caller may change or drop its
// dictionary afterwards. Body keys: "goodName" (title of the shared item), "placeHolder" (share text),
// "shareUrl", "thumbImgUrlSet" (pictures: addresses or images; the first is sent), "title" (not sent). Main
// thread only.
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
    // Shares the body as a web page at once, without the sheet: scene 0 a QQ friend, 1 the QQ zone, 16 a WeChat
    // chat, 17 the WeChat moments, 18 a WeChat chat, 128 Alipay; any other scene only shows "暂时不支持". The outcome
    // is shown and told to the delegate with the channel's code.
    void shareEvent(long scene);
    // The text with the first occurrence of the body's "shareUrl" removed.
    std::string deletShareUrl(const std::string& text) const;
    // The text with its first "@" removed.
    static std::string deletShareAT(const std::string& text);
    // The text followed by the invitation to download the app from the store's mobile web site.
    static std::string addDownLoad(const std::string& text);
    // Writes the defaults of missing body keys into the sheet's copy; always true.
    bool checkDedaultParam();
    // The share text for a scene (as shareEvent takes them) on this page.
    std::string shareTextForScene(long scene) const;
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
