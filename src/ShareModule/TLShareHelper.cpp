/*
 * Runs the share sheet from building its panel to telling the delegate how a share ended. A tapped
 * channel button first fills the missing body keys, then slides the panel out, and its tag picks
 * the path: the share engine, a Weibo manager made by class name, the message composer or the
 * pasteboard. Each path takes its text from the sheet's copy of the body, trimmed or extended when
 * the content is marked as CMS. The engine and message paths report through one static helper that
 * calls the delegate by selector, while the Weibo managers are handed the delegate itself. The
 * screen and the delegate are held weakly, so both are looked up again at each use.
 */
#include "src/ShareModule/TLShareHelper.h"

#include "src/ShareModule/TLAuthShareEngine.h"
#include "src/ShareModule/TLFAuthShareResult.h"
#include "src/ShareModule/TLMShareModel.h"
#include "src/foundation/TLBExtensionView.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPasteboard.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

// Callers by selector pass loosely typed values, so each handler supplies a fallback for a missing
// argument: a null screen or delegate, an empty body, a flag that is off.
TULO_REGISTER_CLASS(TLShareHelper,
    TULO_METHOD("initWithRootVC:bodyDict:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            auto rootVC = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
            auto body = arguments.size() > 1 ? arguments[1].jsonOr(Json::object()) : Json::object();
            self.initWithRootVC(rootVC, body);
            return Value(self.self());
        }),
    TULO_METHOD("setIsCMS:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            auto* flag = arguments.empty() ? nullptr : arguments[0].json();
            // The flag may come as a boolean or as a number: true and 1 switch it on, while false,
            // 0, a text or no argument switch it off.
            self.setIsCMS(
                flag && ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() != 0)));
            return Value();
        }),
    TULO_METHOD("setShareDelegate:",
        [](TLShareHelper& self, const Values& arguments) -> Value {
            self.setShareDelegate(arguments.empty() ? nullptr : arguments[0].object());
            return Value();
        }),
    TULO_METHOD("show",
        [](TLShareHelper& self, const Values&) -> Value {
            self.show();
            return Value();
        }),
    TULO_METHOD("shareEvent:", [](TLShareHelper& self, const Values& arguments) -> Value {
        auto channel = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
        // With no argument this gives scene 0, which is the QQ friend and not the unsupported
        // case.
        self.shareEvent(JsonNumber::integerOr<long>(channel, 0));
        return Value();
    }))

bool TLShareHelperDelegate::report(
    const Ref<NSObject>& delegate, const Ref<TLFAuthShareResult>& result, TLShareAppType appType)
{
    // Callers pass a freshly locked weak reference, so null here means that the delegate was never
    // set or has gone.
    if (!delegate || !result)
        return false;
    auto selector = result->isSuccessed ? shareSuccessed : shareFailed;
    auto& registry = ClassRegistry::shared();
    // A delegate may answer just one of the two selectors; an outcome whose selector it lacks is
    // dropped and false is returned.
    if (!registry.findInstanceMethod(delegate->className(), selector))
        return false;
    registry.performOn(*delegate, selector, { Value(result), Value(static_cast<long long>(appType)) });
    return true;
}

const std::vector<std::string>& TLShareHelper::shareChannels()
{
    // The position in this list is a contract: it selects the icon, becomes the button's tag and
    // is what shareItemBtnClick switches on. Reordering the names means changing the icons and
    // that switch too.
    static const std::vector<std::string> channels { "微信好友", "朋友圈", "QQ", "QQ空间", "腾讯朋友", "新浪微博",
        "短信", "复制链接" };
    return channels;
}

const std::vector<std::string>& TLShareHelper::shareChannelIcons()
{
    // Paired with shareChannels by index. buildPanel loops over the names and reads this list at
    // the same index, so it must not be the shorter one.
    static const std::vector<std::string> icons { "share_wx", "share_pyq", "share_qq", "share_kjian", "share_weibo",
        "share_sina", "share_message", "share_fuzhilianjie" };
    return icons;
}

TLShareHelper::~TLShareHelper()
{
    // The host window holds the container as a subview, so dropping the sheet's own reference
    // would not take it off the screen. A panel already sliding out is no longer referenced here
    // and is removed when its animation completes.
    if (_viewContainer)
        _viewContainer->removeFromSuperview();
}

void TLShareHelper::initWithRootVC(const Ref<UIViewController>& rootVC, const Json& bodyDict)
{
    _rootVC = rootVC;
    // A copy of our own, so later changes on either side stay apart.
    _bodyDict = bodyDict.is_object() ? bodyDict : Json::object();
}

namespace {

// The app's window, reached by name: the tab bar manager's, else the key window.
Ref<UIView> shareSheetHost()
{
    auto answer = ClassRegistry::shared().perform("TPTabBarManager", "delegateWindow", {});
    // An answer that is empty or is not a view falls through to the key window.
    if (auto window = answer.objectAs<UIView>())
        return window;
    return UIApplication::sharedApplication()->keyWindow();
}

}

void TLShareHelper::show()
{
    // The views are reused while they exist; after a hide they are null and a new set is built.
    if (!_viewContainer)
        buildPanel();
    auto screen = UIScreen::mainScreen()->bounds().size;
    auto frame = _viewPanel->frame();
    // The panel is put just below the screen before each slide, so a repeated call plays the slide
    // again. On a screen 800 points high it moves from y 800 to 450.
    frame.origin.y = screen.height;
    _viewPanel->setFrame(frame);
    auto shadow = _viewShadow;
    auto panel = _viewPanel;
    UIView::animateWithDuration(slideSeconds, [shadow, panel, screen] {
        shadow->setAlpha(0.5);
        auto shown = panel->frame();
        shown.origin.y = screen.height - panelHeight;
        panel->setFrame(shown);
    });
}

void TLShareHelper::buildPanel()
{
    auto screen = UIScreen::mainScreen()->bounds();
    double width = screen.size.width;
    // The layers go in from back to front: the dimming view with its full-screen button, then the
    // panel over it, so that a tap on the panel is not taken for a tap beside it.
    _viewContainer = std::make_shared<UIView>();
    _viewContainer->initWithFrame(screen);
    _viewContainer->setBackgroundColor(UIColor::clearColor());
    if (auto host = shareSheetHost()) {
        host->addSubview(_viewContainer);
        // The sheet lies over the whole app: it goes with the screen that shares.
        ScreenCover::closesWith(
            _rootVC.lock(), [weakSelf = weakSelf<TLShareHelper>(), weakContainer = WeakRef<UIView>(_viewContainer)] {
                auto strongSelf = weakSelf.lock();
                auto container = weakContainer.lock();
                // A hide and a new show may have replaced the container since this callback was
                // set up. The comparison keeps a callback meant for an old container from tearing
                // down the newer one.
                if (!strongSelf || !container || strongSelf->_viewContainer != container)
                    return;
                container->removeFromSuperview();
                strongSelf->_viewContainer = nullptr;
                strongSelf->_viewShadow = nullptr;
                strongSelf->_viewPanel = nullptr;
            });
    }

    _viewShadow = std::make_shared<UIView>();
    _viewShadow->initWithFrame(screen);
    _viewShadow->setBackgroundColor(UIColor::blackColor());
    _viewShadow->setAlpha(0);
    _viewContainer->addSubview(_viewShadow);
    // A tap beside the panel closes the sheet.
    auto self = this->self<TLShareHelper>();
    _viewShadow->addSubview(
        TLBButton::getWithFrame(screen, TLBControlAction { self, &TLShareHelper::cancleBtnClicked }));

    _viewPanel = std::make_shared<UIView>();
    _viewPanel->initWithFrame(CGRect { { 0, screen.size.height }, { width, panelHeight } });
    _viewPanel->setBackgroundColor(UIColor::whiteColor());
    _viewContainer->addSubview(_viewPanel);

    std::string title = "分享到";
    auto titleFont = UIFont::systemFontOfSize(20);
    auto titleSize
        = TLBUITools::getTextFrameWithText(title, titleFont, CGSize { width, 100 }, NSLineBreakMode::ByWordWrapping);
    auto titleLabel = std::make_shared<UILabel>();
    // Centres the measured text on a whole point: a title 60 wide on a screen of 375 starts at
    // 157, from 157.5.
    titleLabel->initWithFrame(CGRect { { std::floor((width - titleSize.width) / 2), 20 }, { titleSize.width, 20 } });
    titleLabel->setFont(titleFont);
    titleLabel->setTextColor(TLBExtension::tlColorWithHexString("#333333"));
    titleLabel->setTextAlignment(NSTextAlignment::Center);
    titleLabel->setText(title);
    _viewPanel->addSubview(titleLabel);

    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { { 15, 57 }, { width - 30, 1 } });
    line->setBackgroundColor(UIColor::colorWithRed(0, 0, 0, 0.1));
    _viewPanel->addSubview(line);

    auto& titles = shareChannels();
    auto& icons = shareChannelIcons();
    for (size_t index = 0; index < titles.size(); ++index) {
        // Four buttons to a row, so index 5 lands in column 1 of the second row.
        auto column = static_cast<double>(index < 4 ? index : index - 4);
        // 316 is four buttons of 64 plus margins of 30 on both sides, and the rest is split into
        // three gaps. At a width of 375 the columns start at 30, 113, 197 and 281, and the last
        // one ends at 345, 30 short of the edge.
        double x = std::floor(30 + column * (64 + (width - 316) / 3));
        auto button = UIButton::buttonWithType(UIButtonType::Custom);
        button->setFrame(CGRect { { x, index < 4 ? 85.0 : 180.0 }, { 64, 75 } });
        button->setBackgroundColor(UIColor::clearColor());
        button->setImage(UIImage::imageNamed(icons[index]), UIControlState::Normal);
        button->setTitle(titles[index], UIControlState::Normal);
        button->setTitleColor(TLBExtension::tlColorWithHexString("#999999"), UIControlState::Normal);
        button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
        // The icon over the channel's name, centred in the button: the icon's room reaches past the name laid
        // beside it, so the two together centre on the icon alone and the icon lies wholly inside the button.
        auto nameWidth = TextMetrics::widthOfText(titles[index], *UIFont::systemFontOfSize(12));
        // For a name 48 points wide the right inset is -38, which leaves the content a room of 92
        // by 44: the name's width plus 44.
        button->setImageEdgeInsets(UIEdgeInsets { 0, 10, 31, 10 - nameWidth });
        button->setTitleEdgeInsets(UIEdgeInsets { 40, -43, 0, 0 });
        button->exclusiveTouch = true;
        // shareItemBtnClick subtracts the same base, so the tag 10005 leads back to index 5.
        button->tag = channelTagBase + static_cast<long>(index);
        button->addTarget(self, &TLShareHelper::shareItemBtnClick, UIControlEvents::TouchUpInside);
        _viewPanel->addSubview(button);
    }

    auto cancel = TLBButton::getTypeB40WithFrame(CGRect { { 16, 281 }, { width - 32, 42 } },
        TLBControlAction { self, &TLShareHelper::cancleBtnClicked }, "取消");
    cancel->titleLabel()->setFont(UIFont::systemFontOfSize(18));
    _viewPanel->addSubview(cancel);
}

void TLShareHelper::cancleBtnClicked(UIControl&)
{
    // hidePanel uses the views without checking them, so its callers must. A second tap during the
    // slide finds no panel and does nothing.
    if (_viewPanel)
        hidePanel(true);
}

void TLShareHelper::hidePanel(bool fadesShadow)
{
    auto screenHeight = UIScreen::mainScreen()->bounds().size.height;
    auto panel = _viewPanel;
    auto shadow = _viewShadow;
    auto container = _viewContainer;
    // Sets the panel to its fully shown place first, so the slide out starts there even when the
    // slide in had not finished.
    auto frame = panel->frame();
    frame.origin.y = screenHeight - panelHeight;
    panel->setFrame(frame);
    // The views leave the sheet at once, so that a show meanwhile builds a new panel; the old one slides out and
    // leaves the window on its own.
    _viewContainer = nullptr;
    _viewShadow = nullptr;
    _viewPanel = nullptr;
    // The closures own the old views and do not refer to the sheet, so the slide finishes and the
    // container is removed even if the sheet is destroyed meanwhile.
    UIView::animateWithDuration(
        slideSeconds,
        [panel, shadow, fadesShadow, screenHeight] {
            auto hidden = panel->frame();
            hidden.origin.y = screenHeight;
            panel->setFrame(hidden);
            // When a channel was chosen the dimming is left as it is, and it disappears together
            // with the container at the end of the slide.
            if (fadesShadow)
                shadow->setAlpha(0);
        },
        [container](bool) { container->removeFromSuperview(); });
}

void TLShareHelper::shareItemBtnClick(UIControl& sender)
{
    // Keeps the sheet alive to the end of this call, because starting a channel can run code that
    // lets go of it.
    auto protectedSelf = self<TLShareHelper>();
    // Has to come before the channel starts, since the share texts and pictures are read from the
    // body. A direct call of shareEvent does not fill these defaults.
    checkDedaultParam();
    if (_viewPanel)
        hidePanel(false);
    // Turns the button's position into a scene: the tag 10001 gives 1, the moments button, and so
    // scene 17. The last four channels do not pass through the share engine.
    switch (sender.tag - channelTagBase) {
    case 0:
        return shareEvent(16);
    case 1:
        return shareEvent(17);
    case 2:
        return shareEvent(0);
    case 3:
        return shareEvent(1);
    case 4:
        return shareToOldTencentWeiBo();
    case 5:
        return shareToOldSinaWeiBo();
    case 6:
        return displaySMSComposerSheet();
    case 7:
        return copyShareText();
    default:
        return;
    }
}

void TLShareHelper::reportResult(bool success, TLShareAppType appType)
{
    // Only the success flag is set; a failure reported this way carries no code or reason from
    // here.
    auto result = std::make_shared<TLFAuthShareResult>();
    result->isSuccessed = success;
    TLShareHelperDelegate::report(shareDelegate(), result, appType);
}

namespace {

std::optional<std::string> shareBodyText(const Json& body, const char* key)
{
    auto found = body.find(key);
    // A value that is not a text counts as missing, because get would throw on it.
    if (found == body.end() || !found->is_string())
        return std::nullopt;
    return found->get<std::string>();
}

std::string removeFirst(const std::string& text, const std::string& part)
{
    // Only the first match goes: taking "@" out of "a@b@c" leaves "ab@c". An empty part leaves the
    // text as it was, which covers a body without a link.
    auto at = part.empty() ? std::string::npos : text.find(part);
    return at == std::string::npos ? text : text.substr(0, at) + text.substr(at + part.size());
}

// The channel code of a scene: 1 QQ, 2 WeChat, 6 Alipay; 0 for a scene no channel takes.
long channelOfScene(long scene)
{
    // Several scenes share one channel, and the scene still travels to the engine to tell them
    // apart. The codes must match TLShareAppType, as shareEvent casts them to it for the delegate.
    switch (scene) {
    case 0:
    case 1:
        return TLAuthShareEngine::typeQQ;
    case 16:
    case 17:
    case 18:
        return TLAuthShareEngine::typeWeChat;
    case 128:
        return TLAuthShareEngine::typeAlipay;
    default:
        return 0;
    }
}

}

std::string TLShareHelper::deletShareUrl(const std::string& text) const
{
    return removeFirst(text, shareBodyText(_bodyDict, "shareUrl").value_or(""));
}

std::string TLShareHelper::deletShareAT(const std::string& text) { return removeFirst(text, "@"); }

std::string TLShareHelper::addDownLoad(const std::string& text)
{
    return text + "\r\n下载途洛在线iPhone客户端:" + TLComUtilReqURL::wapDefaultUrl();
}

bool TLShareHelper::checkDedaultParam()
{
    // The name is replaced when it is missing, empty or not a text. The text, link and title below
    // are filled only when the key is absent, so an empty share text given by the caller stays
    // empty.
    auto name = shareBodyText(_bodyDict, "goodName");
    if (!name || name->empty())
        _bodyDict["goodName"] = "途洛在线";
    if (!_bodyDict.contains("placeHolder"))
        _bodyDict["placeHolder"] = "我在 @途洛在线 发现这东东不错哦~,快来看看吧!";
    if (!_bodyDict.contains("shareUrl"))
        _bodyDict["shareUrl"] = TLComUtilReqURL::wapDefaultUrl();
    // Anything but a filled array is replaced by one default logo, so after this call there is at
    // least one picture entry.
    auto pictures = _bodyDict.find("thumbImgUrlSet");
    bool hasPictures = pictures != _bodyDict.end() && pictures->is_array() && !pictures->empty();
    if (!hasPictures)
        _bodyDict["thumbImgUrlSet"] = Json::array({ TLAuthShareEngine::defaultShareLogoURL() });
    if (!_bodyDict.contains("title"))
        _bodyDict["title"] = "途洛在线";
    return true;
}

std::string TLShareHelper::shareTextForScene(long scene) const
{
    auto text = shareBodyText(_bodyDict, "placeHolder").value_or("");
    if (!_isCMS)
        return text;
    // With the link as "LINK", the text "See @x LINK" becomes "See x LINK" for scenes 17 and 18
    // and "See x " for the others.
    if (scene == 17 || scene == 18)
        return deletShareAT(text);
    // The link goes first: if it contained the text's first "@", removing that sign beforehand
    // would keep the link from being found.
    return deletShareAT(deletShareUrl(text));
}

std::string TLShareHelper::weiboShareText() const
{
    auto text = shareBodyText(_bodyDict, "placeHolder").value_or("");
    // The "@" stays in the Weibo text, unlike in messageShareText, which removes the first one
    // before adding the download line.
    return _isCMS ? addDownLoad(text) : text;
}

std::string TLShareHelper::messageShareText() const
{
    auto text = shareBodyText(_bodyDict, "placeHolder").value_or("");
    return _isCMS ? addDownLoad(deletShareAT(text)) : text;
}

void TLShareHelper::shareToOldTencentWeiBo()
{
    shareToWeiBo(_tencentManager, "TLFTencentWeiBoShareManager", "goTencentWithSuperDelegate:");
}

void TLShareHelper::shareToOldSinaWeiBo()
{
    shareToWeiBo(_sinaManager, "TLSinaWeiboShareManager", "goSinaWithSuperDelegate:");
}

void TLShareHelper::shareToWeiBo(Ref<NSObject>& manager, const char* className, const char* goSelector)
{
    // The reference is to the sheet's own member, so a manager made here is found again at the
    // next share. The screen is handed over only at creation; the text, any pictures and the
    // delegate are passed each time.
    if (!manager) {
        manager = ClassRegistry::shared().create(className);
        if (!manager) {
            Log::warning(std::string("Share sheet: no ") + className + " in this app");
            return;
        }
        manager->performSelector("setRootViewController:", { Value(rootVC()) });
    }
    // A copy of the pointer keeps the manager alive through the calls below, even if they lead to
    // the sheet and its member being destroyed.
    auto keptManager = manager;
    keptManager->performSelector("setPlaceHolder:", { Value(Json(weiboShareText())) });
    if (auto pictures = _bodyDict.find("thumbImgUrlSet");
        pictures != _bodyDict.end() && pictures->is_array() && !pictures->empty())
        keptManager->performSelector("setThumbImgUrlSet:", { Value(*pictures) });
    // Comes last, as the manager needs its text and pictures before it starts.
    keptManager->performSelector(goSelector, { Value(shareDelegate()) });
}

void TLShareHelper::displaySMSComposerSheet()
{
    if (!MFMessageComposeViewController::canSendText()) {
        auto alert = std::make_shared<UIAlertView>();
        alert->initWithTitle("", "设备不支持短信功能", {}, std::string("确定"), {});
        alert->show();
        return;
    }
    auto screen = rootVC();
    // The screen is held weakly and may be gone, and then there is nothing to present the composer
    // from.
    if (!screen)
        return;
    auto composer = std::make_shared<MFMessageComposeViewController>();
    composer->messageComposeDelegate = self<TLShareHelper>();
    composer->body = messageShareText();
    screen->presentViewController(composer, true);
}

void TLShareHelper::messageComposeViewController(
    MFMessageComposeViewController& controller, MessageComposeResult result)
{
    auto protectedSelf = self<TLShareHelper>();
    auto outcome = std::make_shared<TLFAuthShareResult>();
    bool isSent = result == MessageComposeResult::Sent;
    // Cancelling is reported as a failure with the unknown code, the same as a failed send; only
    // the alert's wording tells them apart.
    outcome->initWithIsSuccessed(isSent, isSent ? 0LL : static_cast<long long>(TLFAuthShareFailUnknown), "");
    const char* message = isSent ? "发送成功" : result == MessageComposeResult::Cancelled ? "取消发送" : "发送失败";
    TLBUITools::showAlertWithTitle("", message);
    TLShareHelperDelegate::report(shareDelegate(), outcome, TLShareAppType::SMS);
    // The presenting screen closes the composer; when that screen has gone, the composer is asked
    // to close itself.
    if (auto screen = rootVC())
        screen->dismissViewControllerAnimated(true);
    else
        controller.dismissViewControllerAnimated(true);
}

void TLShareHelper::mailComposeController(MFMailComposeViewController& controller, MFMailComposeResult result)
{
    auto protectedSelf = self<TLShareHelper>();
    // Failure is the starting value, so the failed case needs no text of its own. The mail outcome
    // is only shown and is not told to the share delegate.
    const char* message = "发送失败";
    switch (result) {
    case MFMailComposeResult::Cancelled:
        message = "取消发送";
        break;
    case MFMailComposeResult::Saved:
        message = "保存邮件";
        break;
    case MFMailComposeResult::Sent:
        message = "发送成功";
        break;
    case MFMailComposeResult::Failed:
        break;
    }
    TLBUITools::showAlertWithTitle("", message);
    controller.dismissViewControllerAnimated(true);
}

void TLShareHelper::copyShareText()
{
    // Copies the same text a message would carry. The toast is the only feedback, and the delegate
    // hears nothing.
    UIPasteboard::generalPasteboard()->setString(messageShareText());
    TLBUITools::showToastWithMessage(std::string("复制成功"));
}

void TLShareHelper::shareEvent(long scene)
{
    long type = channelOfScene(scene);
    // An unsupported scene ends here, before any content is built, and the delegate is not told.
    if (type == 0) {
        TLBUITools::showToastWithMessage(std::string("暂时不支持"));
        return;
    }
    auto content = std::make_shared<TLMShareModel>();
    // The title sent is the item's "goodName"; the body's "title" key plays no part.
    content->strTitle = shareBodyText(_bodyDict, "goodName").value_or("");
    content->strPlaceHolder = shareTextForScene(scene);
    content->strShareUrl = shareBodyText(_bodyDict, "shareUrl").value_or("");
    // A picture is an address, or the name of a bundle picture (the gift pages send theirs so).
    if (auto pictures = _bodyDict.find("thumbImgUrlSet");
        pictures != _bodyDict.end() && pictures->is_array() && !pictures->empty()) {
        for (auto& picture : *pictures) {
            auto text = picture.is_string() ? picture.get<std::string>() : std::string();
            auto scheme = Text::lowercase(text.substr(0, 8));
            bool isAddress = scheme.rfind("http://", 0) == 0 || scheme.rfind("https://", 0) == 0;
            auto image = isAddress || text.empty() ? nullptr : UIImage::imageNamed(text);
            // A name for which no picture is found is passed on unchanged, as is an entry that is
            // not a text.
            content->aryThumbImgUrlSet.push_back(image ? Value(image) : Value(picture));
        }
    }
    // Weak, so that a share still under way does not keep the sheet alive. If the sheet has gone
    // by then, the toast still appears but no delegate is told.
    std::weak_ptr<TLShareHelper> weakSelf = self<TLShareHelper>();
    auto report = [weakSelf, type](TLFAuthShareResult& result) {
        auto reason = result.isSuccessed
            ? std::string("分享成功")
            : (result.strFailReason.empty() ? std::string("分享失败") : result.strFailReason);
        TLBUITools::showToastWithMessage(reason);
        if (auto strongSelf = weakSelf.lock())
            TLShareHelperDelegate::report(strongSelf->shareDelegate(),
                std::static_pointer_cast<TLFAuthShareResult>(result.self()), static_cast<TLShareAppType>(type));
    };
    // One closure serves as both the success and the failure handler, because it reads the outcome
    // from the result itself.
    TLAuthShareEngine::authShareEngine(type)->shareWithContent(content, 0, scene, report, report);
}
