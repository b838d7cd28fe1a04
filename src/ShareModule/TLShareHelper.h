#pragma once

#include "src/ShareModule/TLShareHelperDelegate.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/MFMailComposeViewController.h"
#include "platform/ui/MFMessageComposeViewController.h"

#include <string>
#include <vector>

// The share sheet: a panel of eight channels that slides up over the app's window. It keeps its own copy of the
// body it is given, so the caller may change or drop its dictionary afterwards. Body keys: "goodName" (title of
// the shared item), "placeHolder" (share text), "shareUrl", "thumbImgUrlSet" (pictures: addresses or images; the
// first is sent), "title" (not sent). The caller keeps the sheet while it shows and outcomes may come. Main
// thread only.
class TLShareHelper final : public NSObject,
                            public MFMessageComposeViewControllerDelegate,
                            public MFMailComposeViewControllerDelegate {
    TULO_OBJECT(TLShareHelper, NSObject)
public:
    // The panel's height in points; its channel buttons are tagged channelTagBase plus their index.
    static constexpr double panelHeight = 350;
    static constexpr long channelTagBase = 10000;
    // Seconds the panel takes to slide in or out.
    static constexpr double slideSeconds = 0.5;

    // The channels the sheet offers, in the order shown, and their icons.
    static const std::vector<std::string>& shareChannels();
    static const std::vector<std::string>& shareChannelIcons();

    // A panel still on screen leaves the window with its sheet, as its buttons would reach nobody.
    ~TLShareHelper() override;

    void initWithRootVC(const Ref<UIViewController>& rootVC, const Json& bodyDict);
    // Yes marks content-page content, which changes how the sheet shortens the share text.
    void setIsCMS(bool isCMS) { _isCMS = isCMS; }
    void setShareDelegate(const Ref<NSObject>& delegate) { _shareDelegate = delegate; }
    // Builds the panel over the app's window when it is not there, then slides it in (again, when it shows).
    void show();
    // Slides the panel out, fading the dimming, and drops it; nothing when it is not shown.
    void cancleBtnClicked(UIControl& sender);
    // A channel's button: fills the defaults, slides the panel out and starts the channel at once.
    void shareItemBtnClick(UIControl& sender);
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
    // The share text of the Weibo channels, and of the text message and the copy.
    std::string weiboShareText() const;
    std::string messageShareText() const;
    // The Weibo shares, through their share managers (made by class name on first use, then kept).
    void shareToOldTencentWeiBo();
    void shareToOldSinaWeiBo();
    // The text message composer with the share text, presented by the screen; an alert when the device cannot
    // send text messages.
    void displaySMSComposerSheet();
    void messageComposeViewController(MFMessageComposeViewController& controller, MessageComposeResult result) override;
    // A mail composer given the sheet as its delegate: the outcome's alert, then the composer leaves.
    void mailComposeController(MFMailComposeViewController& controller, MFMailComposeResult result) override;
    // Tells the delegate of one share's outcome.
    void reportResult(bool success, TLShareAppType appType);

    Ref<UIViewController> rootVC() const { return _rootVC.lock(); }
    const Json& bodyDict() const { return _bodyDict; }
    Json& bodyDict() { return _bodyDict; }
    bool isCMS() const { return _isCMS; }
    Ref<NSObject> shareDelegate() const { return _shareDelegate.lock(); }
    bool isShown() const { return _viewContainer != nullptr; }
    // The panel while the sheet shows, else nullptr.
    Ref<UIView> panelView() const { return _viewPanel; }
    Ref<NSObject> tencentManager() const { return _tencentManager; }
    Ref<NSObject> sinaManager() const { return _sinaManager; }

private:
    // Weak: the presenting screen usually keeps the sheet.
    WeakRef<UIViewController> _rootVC;
    Json _bodyDict = Json::object();
    bool _isCMS { false };
    // Weak, as delegates are.
    WeakRef<NSObject> _shareDelegate;
    Ref<NSObject> _tencentManager;
    Ref<NSObject> _sinaManager;
    // Exist only while the sheet shows: the container in the window, its dimming view and the panel.
    Ref<UIView> _viewContainer;
    Ref<UIView> _viewShadow;
    Ref<UIView> _viewPanel;

    void buildPanel();
    // Slides the panel out (fading the dimming when asked) and drops the views once it is out.
    void hidePanel(bool fadesShadow);
    void copyShareText();
    // Opens a Weibo share manager by class name; nothing when the class is not there.
    void shareToWeiBo(Ref<NSObject>& manager, const char* className, const char* goSelector);
};
