#include "src/hybrid/web/TLWebViewController.h"

#include "src/analytics/tables/TLWepBCL1503.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSURLCache.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* promotionChannel = "促销专区";
constexpr double webNavBarHeight = 64; // Points.

// A call of the shell's URL handling by name; its answer read as a yes.
bool webURLHandleAnswersYes(const char* selector, Values arguments)
{
    auto answer = ClassRegistry::shared().perform("TLURLHandle", selector, std::move(arguments));
    auto* json = answer.json();
    if (!json)
        return false;
    if (json->is_boolean())
        return json->get<bool>();
    if (json->is_number())
        return json->get<double>() != 0;
    return false;
}

// The dictionary's text member; "" when missing or not a text.
std::string webTextOf(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return {};
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A start URL as the web view may load it: trimmed, and what may not stand in a URL percent-escaped.
std::string webPreparedURL(const std::string& URL)
{
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~:/?#[]@!$&'()*+,;=%");
    return Text::percentEscape(Text::trimWhitespaceAndNewlines(URL), allowed);
}

}

TULO_REGISTER_CLASS(TLWebViewController,
    TULO_METHOD("reloadWebViewForURLReq:",
        [](TLWebViewController& self, const Values& arguments) {
            auto* URL = arguments.empty() ? nullptr : arguments[0].json();
            if (URL && URL->is_string())
                self.reloadWebViewForURLReq(URL->get<std::string>());
            return Value();
        }),
    TULO_METHOD("title", [](TLWebViewController& self, const Values&) { return Value(self.title); }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLWebViewController& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("shareDesc", [](TLWebViewController& self, const Values&) { return Value(self.shareDesc); }))

TLWebViewController::~TLWebViewController()
{
    if (auto cache = NSURLCache::sharedURLCache())
        cache->removeAllCachedResponses();
}

void TLWebViewController::initWithURL(const std::string& URL, const std::string& title)
{
    initWithURL(URL, title, true);
}

void TLWebViewController::initWithURL(const std::string& URL, const std::string& title, bool isNeed4LevelCity)
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    initWithFrame(CGRect { { 0, webNavBarHeight }, { screen.width, screen.height - webNavBarHeight } }, URL, title,
        Json(), isNeed4LevelCity);
}

void TLWebViewController::initWithFrame(
    const CGRect&, const std::string& urlString, const std::string& title, const Json&, bool isNeed4LevelCity)
{
    isJDGJ = title == housekeeperTitle;
    this->isNeed4LevelCity = isNeed4LevelCity;
    strShareTitle = this->title;
    auto prepared = webPreparedURL(urlString);
    if (!prepared.empty() && isNeed4LevelCity)
        prepared = pinjie4levelCity(prepared);
    strCurUrl = prepared;
    initNecessaryViews();
}

std::string TLWebViewController::pinjie4levelCity(const std::string& URL)
{
    if (URL.empty() || URL.find("cityjson") != std::string::npos)
        return URL;
    auto result = URL.find('?') == std::string::npos ? URL + "?" : URL;
    auto area = NSUserDefaults::standardUserDefaults()->objectForKey("areaInfo");
    auto level = [&area](const char* key) { return area.is_object() && area.contains(key) ? area[key] : Json(); };
    auto province = level("provinceDict");
    auto city = level("cityDict");
    auto district = level("districtDict");
    auto town = level("townDict");
    for (auto* dictionary : { &province, &city, &district }) {
        if (webTextOf(*dictionary, "divisionCode").empty() || webTextOf(*dictionary, "divisionName").empty())
            return result + "&cityjson=";
    }
    // Members in this order, without blanks: the store's pages read the text as written.
    std::string json = "{";
    const std::pair<const char*, const Json*> levels[]
        = { { "province", &province }, { "city", &city }, { "district", &district }, { "town", &town } };
    for (auto& [name, dictionary] : levels) {
        json += (json.size() > 1 ? "," : "") + Json(std::string(name) + "Id").dump() + ":"
            + Json(webTextOf(*dictionary, "divisionCode")).dump() + "," + Json(std::string(name) + "Name").dump() + ":"
            + Json(webTextOf(*dictionary, "divisionName")).dump();
    }
    json += "}";
    return result + "&cityjson=" + TLBTool::UrlValueEncode(json);
}

void TLWebViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isFirstPush = true;
    auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<TLBWebView>();
    webView->initWithFrame(CGRect { { 0, webNavBarHeight }, { screen.width, screen.height - webNavBarHeight } });
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLWebViewController>()));
    view()->addSubview(webView);
    // Made before the first load, which reports its start at once.
    tlProgressView = std::make_shared<TLWebViewProgressView>();
    tlProgressView->init();
    webWiewLoadTheUrl(strCurUrl);
    jsBridgeWebV = WebViewScriptBridge::bridgeForWebView(webView,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLWebViewController>()),
        [](const Json&, const WebViewScriptBridge::ResponseCallback&) {});
    // Only the store's own pages may talk to the screen.
    jsBridgeWebV->acceptsMessagesFromPage
        = [](const std::string& pageURL) { return webURLHandleAnswersYes("checkIsTuloHostWithURL:", { pageURL }); };
}

void TLWebViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(isDisplayBottomView);
}

void TLWebViewController::initNecessaryViews()
{
    createNavBarViewWithTitle(title);
    // The bar is made after the view loads: the progress bar joins it here.
    if (tlProgressView && !tlProgressView->superview())
        superNavBarView->addSubview(tlProgressView);
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(&sender);
    }));
    if (isJDGJ)
        return;
    btnShare = superNavBarView->btnRight35_44();
    btnShare->setNorImg(UIImage::imageNamed("nav_btn_share"));
    btnShare->setTarget(TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->sharedBtn(&sender);
    }));
    btnShare->setHidden(true);
    setIsShowCloseButton(true);
}

void TLWebViewController::setIsShowCloseButton(bool isShow)
{
    isShowCloseButton = isShow;
    rebuildRightButtons();
}

void TLWebViewController::rebuildRightButtons()
{
    if (!superNavBarView)
        return;
    std::vector<Ref<UIView>> buttons;
    if (btnShare)
        buttons.push_back(btnShare);
    if (isShowCloseButton) {
        auto close = superNavBarView->btnRight35_44();
        close->setNorImg(UIImage::imageNamed("nav_btn_close_wap"));
        WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
        close->setTarget(TLBControlAction([weakSelf](UIControl& sender) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->closeClick(&sender);
        }));
        close->accessibilityLabel = "关闭";
        buttons.push_back(close);
    }
    superNavBarView->setAryRightBtns(buttons);
}

void TLWebViewController::setShareDesc(const Value& value)
{
    auto* json = value.json();
    shareDesc = json && json->is_string() ? json->get<std::string>() : std::string();
    setIsShowShareBtn(!shareDesc.empty());
}

void TLWebViewController::setIsShowShareBtn(bool isShow)
{
    isShowShareBtn = isShow;
    if (btnShare)
        btnShare->setHidden(!isShow);
}

void TLWebViewController::setIsForbidTouchEvents(bool isForbid)
{
    if (webView)
        webView->dataDetectorTypes = isForbid ? UIDataDetectorTypeNone : UIDataDetectorTypeAll;
}

void TLWebViewController::webWiewLoadTheUrl(const std::string& URL)
{
    NSURLRequest next;
    next.URL = URL;
    if (isNeed4LevelCity)
        ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { URL });
    webView->loadRequest(next);
    auto shareURL = ClassRegistry::shared().perform("TLURLHandle", "deleteJsonAndUserMessageWithURL:", { URL });
    auto* text = shareURL.json();
    strShareUrl = text && text->is_string() ? text->get<std::string>() : URL;
}

void TLWebViewController::reloadWebViewForURLReq(const std::string& URL)
{
    if (!webView)
        return;
    webView->stopLoading();
    webWiewLoadTheUrl(URL);
}

bool TLWebViewController::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& next, UIWebViewNavigationType)
{
    auto protectedSelf = self<TLWebViewController>();
    if (!webURLHandleAnswersYes("checkIsTuloHostWithURL:", { next.URL }))
        return false;
    request = next;
    ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { next.URL });
    return webURLHandleAnswersYes("handleWithRequest:byPushVC:", { next.URL, Value(protectedSelf) });
}

void TLWebViewController::webViewDidStartLoad(UIWebView&)
{
    if (superNavBarView)
        superNavBarView->setIdNavTitle(" ");
    tlProgressView->pWebViewDidStartLoad();
}

void TLWebViewController::webViewDidFinishLoad(UIWebView&)
{
    auto protectedSelf = self<TLWebViewController>();
    tlProgressView->pWebViewDidFinishLoad();
    auto pageTitle = webView->stringByEvaluatingJavaScriptFromString("document.title");
    if (!pageTitle.empty()) {
        if (superNavBarView)
            superNavBarView->setIdNavTitle(pageTitle);
        if (strShareTitle.empty())
            strShareTitle = pageTitle;
    }
    if (!isFirstPush || isJDGJ)
        return;
    isFirstPush = false;
    if (webTextOf(dicWebBCL, "channel") == promotionChannel) {
        auto pageName = std::string(promotionChannel) + ":" + pageTitle;
        dicWebBCL["pageName"] = pageName;
        dicWebBCL["prop2"] = pageName;
        dicWebBCL["prop3"] = pageName;
    }
    wepBCL = TLWepBCL1503::sendWebBCL(dicWebBCL);
    if (wepBCL)
        prop27 = wepBCL->pageName;
}

void TLWebViewController::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    tlProgressView->pWebViewDidFailLoadWithError();
    if (error.code == UIWebViewError::cancelled)
        return;
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reloadWebViewForURLReq(strongSelf->strCurUrl);
    });
}

void TLWebViewController::btnClickBack(UIControl* sender)
{
    webView->stopLoading();
    if (webView->canGoBack())
        webView->goBack();
    else
        closeClick(sender);
}

void TLWebViewController::closeClick(UIControl*)
{
    auto protectedSelf = self<TLWebViewController>();
    webView->stopLoading();
    if (blockCloseBtn) {
        auto block = blockCloseBtn;
        block();
        return;
    }
    popViewController();
}

void TLWebViewController::popViewController()
{
    auto protectedSelf = self<TLWebViewController>();
    jsBridgeWebV = nullptr;
    if (webView)
        webView->setDelegate({});
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Json TLWebViewController::shareBody() const
{
    Json body { { "title", "wap活动" }, { "placeHolder", "我在 @途洛在线 " + shareDesc + " " + strShareUrl },
        { "strNoShareUrlPlaceHolder", "我在 @途洛在线 " + shareDesc + " " }, { "shareUrl", strShareUrl },
        { "goodName", strShareTitle } };
    if (!strShareImage.empty())
        body["thumbImgUrlSet"] = Json::array({ strShareImage });
    return body;
}

void TLWebViewController::sharedBtn(UIControl*)
{
    auto helper = ClassRegistry::shared().create("TLShareHelper");
    if (!helper)
        return;
    auto protectedSelf = self<TLWebViewController>();
    helper->performSelector("initWithRootVC:bodyDict:", { Value(protectedSelf), shareBody() });
    helper->performSelector("setIsCMS:", { true });
    helper->performSelector("setShareDelegate:", { Value(protectedSelf) });
    share = helper;
    helper->performSelector("show", {});
}

void TLWebViewController::tldOp_loginSuccessAndWillDismiss()
{
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    DispatchQueue::main()->after(loginContinuationDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loginSuccess();
    });
}

void TLWebViewController::loginSuccess()
{
    if (isJDGJ)
        return;
    auto protectedSelf = self<TLWebViewController>();
    ClassRegistry::shared().perform(
        "TLURLHandle", "handleWithRequest:byPushVC:", { request.URL, Value(protectedSelf) });
}
