/*
 * Shows the store's help page in a web view, with a bar below for the hotline and the online
 * service. viewDidLoad prepares the script bridge and its "send" handler before the page is
 * requested, and a valid message from the page renames the screen. Load callbacks drive the
 * progress view and the network indicator, and a failure lays a retry view over the page. The
 * online service is reached by class name through ClassRegistry, and the object it returns is kept
 * in method for the chat button and the destructor.
 */
#include "src/account/settings/TLFHYMTBangZhuVC.h"

#include "src/account/settings/TLFSheZhiCell.h"
#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/hybrid/packages/TLFHybridAppURL.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/base/PhoneDialing.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/TLBTargetAction.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/net/NSURLRequest.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFHYMTBangZhuView)
TULO_REGISTER_CLASS(TLFHYMTBangZhuVC, TULO_PROPERTY(prop27), TULO_PROPERTY(strTitle))

namespace {

constexpr const char* helpPageName = "帮助与反馈";

Ref<UIButton> helpBarButton(const std::string& title, const char* image, const CGRect& frame)
{
    auto button = UIButton::buttonWithType(UIButtonType::Custom);
    button->initWithFrame(frame);
    button->setTitle(title, UIControlState::Normal);
    button->setImage(UIImage::imageNamed(image), UIControlState::Normal);
    button->setTitleColor(UIColor::colorWithRed(102 / 255.0, 102 / 255.0, 102 / 255.0, 1), UIControlState::Normal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
    // Opposite insets of the same size move the image 10 points left without resizing it, leaving
    // a gap before the title.
    button->setImageEdgeInsets(UIEdgeInsetsMake(0, -10, 0, 10));
    return button;
}

}

// The chat action comes first although its button is on the right. Both parameters have the same
// type, so swapped arguments would still compile.
void TLFHYMTBangZhuView::initViewWithTarget(const TLBControlAction& keFuAction, const TLBControlAction& telAction)
{
    double width = UIScreen::mainScreen()->bounds().size.width;
    initWithFrame(CGRectMake(0, 0, width, 45));
    viewFoot = std::make_shared<UIView>();
    viewFoot->initWithFrame(CGRectMake(0, 0, width, 45));
    viewFoot->setBackgroundColor(UIColor::whiteColor());
    addSubview(viewFoot);
    btnTel = helpBarButton("客服电话", "BZFK_newdianhua", CGRectMake(0, 0, width / 2, 45));
    addControlAction(*btnTel, telAction, UIControlEvents::TouchUpInside);
    viewFoot->addSubview(btnTel);
    btnKeFu = helpBarButton("在线客服", "BZFK_kefu_dianpuye", CGRectMake(width / 2, 0, width / 2, 45));
    addControlAction(*btnKeFu, keFuAction, UIControlEvents::TouchUpInside);
    viewFoot->addSubview(btnKeFu);
    viewLine = std::make_shared<UIView>();
    // Centred both ways: half a point either side of the middle, and 10 + 25 + 10 = 45 points of
    // height.
    viewLine->initWithFrame(CGRectMake(width / 2 - 0.5, 10, 1, 25));
    viewLine->setBackgroundColor(UIColor::colorWithRed(204 / 255.0, 204 / 255.0, 204 / 255.0, 1));
    viewFoot->addSubview(viewLine);
}

TLFHYMTBangZhuVC::~TLFHYMTBangZhuVC()
{
    // method stays null when the view never loaded or the lookup returned no object, and then
    // there is nothing to cancel.
    if (method)
        ClassRegistry::shared().perform("TLFZXKFPodManager", "cancelRequestAndHudWithSuperClass:", { Value(method) });
}

void TLFHYMTBangZhuVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The class is found by name, so this code does not need its header. The unread-message
    // callback passed along ignores what it gets and returns an empty Value.
    method = ClassRegistry::shared()
                 .perform("TLFZXKFPodManager", "getJumpMethodClassWithMessageVC:fromVCType:PageName:unreadMessage:",
                     { Value(std::static_pointer_cast<NSObject>(self<TLFHYMTBangZhuVC>())), Value(0LL),
                         Value(helpPageName), Value(Value::Callback([](const Values&) { return Value(); })) })
                 .object();
    createNavBarViewWithTitle(std::string(helpPageName));
    createNavLeftBtnWithItem(std::string(), { self<TLFHYMTBangZhuVC>(), &TLFHYMTBangZhuVC::btnClickBack });
    createNavRightBtnWithItem(std::string("反馈"), { self<TLFHYMTBangZhuVC>(), &TLFHYMTBangZhuVC::btnClickFeedback });
    // Comes after the bar is created because the progress view hangs on superNavBarView.
    viewProgress = std::make_shared<TLWebViewProgressView>();
    viewProgress->init();
    if (superNavBarView)
        superNavBarView->addSubview(viewProgress);

    auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<TLBWebView>();
    // The height leaves out the bar above and 44 points below. On a 568-point screen the web view
    // ends at 524 and the bottom bar starts at 523; the bar is added later and so draws over the
    // shared point.
    webView->initWithFrame(CGRectMake(0, 64, screen.width, screen.height - 64 - 44));
    view()->addSubview(webView);
    tlJSBridge = WebViewScriptBridge::bridgeForWebView(webView,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLFHYMTBangZhuVC>()),
        [](const Json&, const WebViewScriptBridge::ResponseCallback&) {});
    // Pages from elsewhere (a link followed off the store) never reach the screen.
    tlJSBridge->acceptsMessagesFromPage = [](const std::string& pageURL) {
        // An address that does not parse is refused before its host is looked at.
        auto parsed = ParsedURL::parse(pageURL);
        return parsed && parsed->isHTTP() && TLFHybridAppURL::isStoreHost(parsed->host);
    };
    // This object holds the bridge and the bridge holds the handler. A strong capture would close
    // that circle, and the destructor with its cancel call would never run.
    WeakRef<TLFHYMTBangZhuVC> weakSelf = self<TLFHYMTBangZhuVC>();
    tlJSBridge->registerHandler("send", [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->handleSendMessage(data);
    });
    NSURLRequest request;
    request.URL = TLComUtilReqURL::wapDefaultUrl() + pagePath;
    // Loaded only once the handler is registered, so that a message sent early by the page finds
    // it.
    webView->loadRequest(request);

    viewFoot = std::make_shared<TLFHYMTBangZhuView>();
    viewFoot->initViewWithTarget({ self<TLFHYMTBangZhuVC>(), &TLFHYMTBangZhuVC::btnClickKeFu },
        { self<TLFHYMTBangZhuVC>(), &TLFHYMTBangZhuVC::btnClickTel });
    // initViewWithTarget puts the view at the top of the screen, so the frame must be set after
    // it.
    viewFoot->setFrame(CGRectMake(0, screen.height - 45, screen.width, 45));
    view()->addSubview(viewFoot);
    TLMyTuloBCL::sendMaiMaBangZhuFanKuiWithProp27(Json(prop27), Json(std::string("我的途洛:") + helpPageName));
}

void TLFHYMTBangZhuVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFHYMTBangZhuVC::handleSendMessage(const Json& data)
{
    // The page may send an object or the same object as text. Text that does not parse becomes a
    // null Json, which the next test turns away.
    Json message = data.is_string() ? JsonDescription::parse(data.get<std::string>()).value_or(Json()) : data;
    if (!message.is_object())
        return;
    // The tests go from the outside in: [0] needs a non-empty array, and get<std::string>() throws
    // on another type. For example, {"docObject": [{"title": "配送"}]} passes and sets the title to
    // 配送, while {"docObject": []} stops here.
    auto documents = message.find("docObject");
    if (documents == message.end() || !documents->is_array() || documents->empty() || !(*documents)[0].is_object())
        return;
    auto title = (*documents)[0].find("title");
    if (title == (*documents)[0].end() || !title->is_string() || title->get<std::string>().empty())
        return;
    strTitle = title->get<std::string>();
    if (superNavBarView)
        superNavBarView->setIdNavTitle(strTitle);
}

void TLFHYMTBangZhuVC::btnClickBack(UIControl&)
{
    // Goes back through the pages visited in the web view first; only at the first page does the
    // button leave the screen.
    if (webView && webView->canGoBack()) {
        webView->goBack();
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFHYMTBangZhuVC::btnClickFeedback(UIControl&)
{
    auto form
        = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLSuggestionViewController"));
    // The form is also created by name. If that gives no view controller, the tap does nothing.
    if (form && navigationController())
        navigationController()->pushViewController(form, true);
}

void TLFHYMTBangZhuVC::btnClickTel(UIControl&) { dialWithPrompt(*this, TLFSheZhiCell::hotline()); }

void TLFHYMTBangZhuVC::btnClickKeFu(UIControl&)
{
    ClassRegistry::shared().perform("TLFZXKFPodManager", "gotoNextVCWithSuperClass:", { Value(method) });
}

void TLFHYMTBangZhuVC::webViewDidStartLoad(UIWebView&)
{
    // Removes the warning left by an earlier failure, so a retry starts with the page in view.
    hiddenWarningView();
    if (viewProgress)
        viewProgress->pWebViewDidStartLoad();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLFHYMTBangZhuVC::webViewDidFinishLoad(UIWebView&) { loadingEnded(); }

void TLFHYMTBangZhuVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    // Runs before the cancelled test below, because a cancelled load must also stop the progress
    // and the indicator.
    loadingEnded();
    // Stopped on leaving, or replaced by the next load: nothing failed.
    if (error.code == UIWebViewError::cancelled || !webView)
        return;
    // Over the page only, so that 在线客服 and the hotline below stay at hand.
    auto failed = error.failingURL.empty() ? TLComUtilReqURL::wapDefaultUrl() + pagePath : error.failingURL;
    // The retry may be tapped much later, so it holds the screen weakly and has its own copy of
    // the address that failed.
    WeakRef<TLFHYMTBangZhuVC> weakSelf = self<TLFHYMTBangZhuVC>();
    showNoNetOnSelfWithFrame(webView->frame(), [weakSelf, failed](long) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf || !strongSelf->webView)
            return;
        NSURLRequest request;
        request.URL = failed;
        strongSelf->webView->loadRequest(request);
    });
}

// Shared by success and failure. The network indicator belongs to the whole application, so each
// way a load ends has to switch it off.
void TLFHYMTBangZhuVC::loadingEnded()
{
    if (viewProgress)
        viewProgress->pWebViewDidFinishLoad();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}
