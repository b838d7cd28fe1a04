/*
 * Shows a web page with its bar, progress line and script bridge, and lets the page drive parts of
 * the screen. An init call prepares the address and builds the bar; viewDidLoad creates the web
 * view, starts the load and then connects the bridge. Navigation passes through the shell's URL
 * handling, and the last accepted request is kept so that it can go on after a login. Messages
 * from the page come in through the bridge handlers, which set share data, jump to other screens
 * or, in housekeeper mode, rebuild the bar. Share results go back over the same bridge.
 */
#include "src/hybrid/web/TLWebViewController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/analytics/tables/TLWepBCL1503.h"
#include "src/foundation/TLBExtensionCollection.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/network/TLCsessionManager.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/net/NSURLCache.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <set>

namespace {

// Serves both as the channel value that is compared and as the first part of the recorded page
// name, so changing it changes both.
constexpr const char* promotionChannel = "促销专区";
constexpr double webNavBarHeight = 64; // Points.

// A call of the shell's URL handling by name; its answer read as a yes.
bool webURLHandleAnswersYes(const char* selector, Values arguments)
{
    return ClassRegistry::shared().perform("TLURLHandle", selector, std::move(arguments)).isYes();
}

// The share sheet's app type: the second argument, a number or its text.
long webAppTypeOf(const Values& arguments)
{
    // Anything missing or of another type gives 0, for which webShareTypeCode has no code, so the
    // page then gets a result without a type.
    auto* json = arguments.size() > 1 ? arguments[1].json() : nullptr;
    if (json && json->is_number())
        return JsonNumber::integerOr<long>(*json, 0);
    if (json && json->is_string())
        return std::atol(json->get<std::string>().c_str());
    return 0;
}

// A start URL as the web view may load it: trimmed, and what may not stand in a URL percent-escaped.
std::string webPreparedURL(const std::string& URL)
{
    // The percent sign is among the allowed characters, so text that is already escaped is not
    // escaped twice: "a b" becomes "a%20b", and "a%20b" stays as it is.
    static const auto allowed = Text::AllowedCharacters::alphanumerics().adding("-._~:/?#[]@!$&'()*+,;=%");
    return Text::percentEscape(Text::trimWhitespaceAndNewlines(URL), allowed);
}

}

TULO_REGISTER_CLASS(TLWebViewController,
    // The jump dispatchers of the shell open web pages by name.
    TULO_METHOD("initWithURL:title:",
        [](TLWebViewController& self, const Values& arguments) {
            // A missing argument or one that is not text reads as an empty string, so a caller by
            // name may leave out the title.
            auto text = [&](size_t index) {
                auto* value = index < arguments.size() ? arguments[index].json() : nullptr;
                return value && value->is_string() ? value->get<std::string>() : std::string();
            };
            self.initWithURL(text(0), text(1));
            return Value();
        }),
    TULO_METHOD("reloadWebViewForURLReq:",
        [](TLWebViewController& self, const Values& arguments) {
            auto* URL = arguments.empty() ? nullptr : arguments[0].json();
            if (URL && URL->is_string())
                self.reloadWebViewForURLReq(URL->get<std::string>());
            return Value();
        }),
    TULO_METHOD("title", [](TLWebViewController& self, const Values&) { return Value(self.title); }),
    // Pages that open a web page by name hand it their tracking dictionary.
    TULO_METHOD("setDicWebBCL:",
        [](TLWebViewController& self, const Values& arguments) {
            self.dicWebBCL = arguments.empty() ? Json() : arguments[0].jsonOr(Json());
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLWebViewController& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("shareDesc", [](TLWebViewController& self, const Values&) { return Value(self.shareDesc); }),
    // The share sheet's outcome; the app type travels as a number.
    TULO_METHOD("shareSuccessed:shareAppType:",
        [](TLWebViewController& self, const Values& arguments) {
            self.shareResult(true, webAppTypeOf(arguments));
            return Value();
        }),
    TULO_METHOD("shareFailed:shareAppType:", [](TLWebViewController& self, const Values& arguments) {
        self.shareResult(false, webAppTypeOf(arguments));
        return Value();
    }))

TLWebViewController::~TLWebViewController()
{
    // This empties the cache shared by the whole process, so other web views also lose their
    // stored responses when this screen goes.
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
    // The title doubles as a mode switch: the housekeeper marker changes the bar, the handling of
    // "send" messages and the login check.
    isJDGJ = title == housekeeperTitle;
    // The housekeeper marker is no title to show: that page builds its bar itself.
    strOpeningTitle = isJDGJ ? std::string() : title;
    this->isNeed4LevelCity = isNeed4LevelCity;
    // Takes the screen's own title and not the parameter; while it is empty, the first page title
    // found in webViewDidFinishLoad fills it.
    strShareTitle = this->title;
    auto prepared = webPreparedURL(urlString);
    if (!prepared.empty() && isNeed4LevelCity)
        prepared = pinjie4levelCity(prepared);
    strCurUrl = prepared;
    // Comes last because the bar code reads isJDGJ and strOpeningTitle, and viewDidLoad loads
    // strCurUrl; these must be set before either runs.
    initNecessaryViews();
}

std::string TLWebViewController::pinjie4levelCity(const std::string& URL)
{
    // An address that already carries the parameter is returned unchanged, so applying this twice
    // does not add it twice.
    if (URL.empty() || URL.find("cityjson") != std::string::npos)
        return URL;
    // The parameter is joined with "&" in both cases: "page" becomes "page?&cityjson=" and
    // "page?a=1" becomes "page?a=1&cityjson=".
    auto result = URL.find('?') == std::string::npos ? URL + "?" : URL;
    auto area = NSUserDefaults::standardUserDefaults()->objectForKey("areaInfo");
    auto level = [&area](const char* key) { return area.is_object() && area.contains(key) ? area[key] : Json(); };
    auto province = level("provinceDict");
    auto city = level("cityDict");
    auto district = level("districtDict");
    auto town = level("townDict");
    // Province, city and district must each have a code and a name, or the parameter is sent
    // empty. The town is left out of this check, and a missing one is written below with empty
    // texts.
    for (auto* dictionary : { &province, &city, &district }) {
        if (JsonField::text(*dictionary, "divisionCode").empty()
            || JsonField::text(*dictionary, "divisionName").empty())
            return result + "&cityjson=";
    }
    // Members in this order, without blanks: the store's pages read the text as written.
    std::string json = "{";
    const std::pair<const char*, const Json*> levels[]
        = { { "province", &province }, { "city", &city }, { "district", &district }, { "town", &town } };
    for (auto& [name, dictionary] : levels) {
        // The length test puts a comma before every level but the first. Code 1 and name A for the
        // province give {"provinceId":"1","provinceName":"A" and then the city follows.
        json += (json.size() > 1 ? "," : "") + JsonDescription::jsonText(Json(std::string(name) + "Id")) + ":"
            + JsonDescription::jsonText(Json(JsonField::text(*dictionary, "divisionCode"))) + ","
            + JsonDescription::jsonText(Json(std::string(name) + "Name")) + ":"
            + JsonDescription::jsonText(Json(JsonField::text(*dictionary, "divisionName")));
    }
    json += "}";
    // The text is full of quotes, braces and commas, so it is encoded as a parameter value before
    // it is joined to the address.
    return result + "&cityjson=" + TLBTool::UrlValueEncode(json);
}

void TLWebViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Lets webViewDidFinishLoad send one page-view record for the screen and not one for each page
    // visited in it.
    isFirstPush = true;
    // Kept in the form of a page's own bar item, so that handleTheJDGJCallBackInfo can append it
    // and have it built by the same code. Its empty title makes the button use the image.
    dicClose = Json { { "title", "" }, { "imageName", "nav_btn_close_wap" }, { "type", "button" }, { "position", "L" },
        { "method", "close" } };
    maryJSNavInfo = Json::array();
    auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<TLBWebView>();
    webView->initWithFrame(CGRect { { 0, webNavBarHeight }, { screen.width, screen.height - webNavBarHeight } });
    // Set before the load is started, so that the first navigation already goes through
    // webViewShouldStartLoadWithRequest.
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLWebViewController>()));
    view()->addSubview(webView);
    // Made before the first load, which reports its start at once.
    tlProgressView = std::make_shared<TLWebViewProgressView>();
    tlProgressView->init();
    webWiewLoadTheUrl(strCurUrl);
    // The bridge is given this screen as the delegate too, so the load events still have a
    // receiver once it is attached to the web view.
    jsBridgeWebV = WebViewScriptBridge::bridgeForWebView(webView,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLWebViewController>()),
        [](const Json&, const WebViewScriptBridge::ResponseCallback&) {});
    // Needs the bridge made just above. It also fills dicAllMethodName, without which no button
    // sent by the page would find its action.
    jsRegisterHander();
    // Only the store's own pages may talk to the screen.
    jsBridgeWebV->acceptsMessagesFromPage
        = [](const std::string& pageURL) { return webURLHandleAnswersYes("checkIsTuloHostWithURL:", { pageURL }); };
}

void TLWebViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Read at each appearance, so a subclass may change the flag after viewDidLoad and it counts
    // from the next one on.
    TLBUITools::showBottomView(isDisplayBottomView);
}

void TLWebViewController::initNecessaryViews()
{
    buildNavBarWithBackButton();
    // In housekeeper mode the right-hand buttons wait for the page's "send" message, which ends in
    // createNavBarForWebView.
    if (isJDGJ)
        return;
    // The share button has to exist before the close button is switched on, because that call
    // rebuilds the list from btnShare.
    makeShareButton();
    setIsShowCloseButton(true);
}

void TLWebViewController::buildNavBarWithBackButton()
{
    // The screen's own title wins over the one the opener gave.
    createNavBarViewWithTitle(title.empty() ? strOpeningTitle : title);
    // The bar is made after the view loads: the progress bar joins it here.
    if (tlProgressView && !tlProgressView->superview())
        superNavBarView->addSubview(tlProgressView);
    // Weak, since the bar belongs to this screen and its button would otherwise keep the screen
    // alive.
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(&sender);
    }));
}

void TLWebViewController::makeShareButton()
{
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    btnShare = superNavBarView->btnRight35_44();
    btnShare->setNorImg(UIImage::imageNamed("nav_btn_share"));
    btnShare->setTarget(TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->sharedBtn(&sender);
    }));
    // Appears when the page sends is_show "Y" or when setShareDesc gets a text that is not empty.
    btnShare->setHidden(true);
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
    // The share button goes into the list even while hidden and is reused, so its hidden state
    // survives a rebuild; the close button is made anew each time.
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
    // A value that is not text clears the description, and with it hides the share button.
    shareDesc = json && json->is_string() ? json->get<std::string>() : std::string();
    setIsShowShareBtn(!shareDesc.empty());
}

void TLWebViewController::setIsShowShareBtn(bool isShow)
{
    // The wish is recorded even when there is no button, as after the page has replaced the bar.
    isShowShareBtn = isShow;
    if (btnShare)
        btnShare->setHidden(!isShow);
}

void TLWebViewController::setIsForbidTouchEvents(bool isForbid)
{
    // This switches the detection of things like phone numbers and links in the page's text; it
    // does not block touches as such.
    if (webView)
        webView->dataDetectorTypes = isForbid ? UIDataDetectorTypeNone : UIDataDetectorTypeAll;
}

void TLWebViewController::webWiewLoadTheUrl(const std::string& URL)
{
    NSURLRequest next;
    next.URL = URL;
    // The answer is not used: the request loaded below carries the address as it was passed in.
    if (isNeed4LevelCity)
        ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { URL });
    webView->loadRequest(next);
    auto shareURL = ClassRegistry::shared().perform("TLURLHandle", "deleteJsonAndUserMessageWithURL:", { URL });
    auto* text = shareURL.json();
    // Falls back to the loaded address when the call gives no text. Every load through here sets
    // the share link anew, so a link the page sent earlier is replaced on a reload.
    strShareUrl = text && text->is_string() ? text->get<std::string>() : URL;
}

void TLWebViewController::reloadWebViewForURLReq(const std::string& URL)
{
    if (!webView)
        return;
    // Ends the running load first, so that its events do not mix with those of the new one.
    webView->stopLoading();
    webWiewLoadTheUrl(URL);
}

bool TLWebViewController::webViewShouldStartLoadWithRequest(
    UIWebView& webView, const NSURLRequest& next, UIWebViewNavigationType type)
{
    // Tested before the shell is asked, so a second tap neither runs the URL handling again nor
    // replaces the remembered request.
    if (TLBWebView::isRepeatedLinkTap(webView, next, type))
        return false;
    // Holds the screen through the calls below, which receive it and may lead to its removal.
    auto protectedSelf = self<TLWebViewController>();
    // An address the shell does not recognise as the store's is refused here and is not
    // remembered.
    if (!webURLHandleAnswersYes("checkIsTuloHostWithURL:", { next.URL }))
        return false;
    // loginSuccess takes this request up again, so it is stored before the handler gets the chance
    // to stop the load for a login.
    request = next;
    ClassRegistry::shared().perform("TLURLHandle", "assemblyRequestWithRequest:", { next.URL });
    // The handler's answer is the decision: anything but a yes stops the web view from loading the
    // address.
    return webURLHandleAnswersYes("handleWithRequest:byPushVC:", { next.URL, Value(protectedSelf) });
}

void TLWebViewController::webViewDidStartLoad(UIWebView&)
{
    // The opener's title stands until the page names itself; a page without a title of its own keeps it.
    if (superNavBarView)
        superNavBarView->setIdNavTitle(strOpeningTitle.empty() ? std::string(" ") : strOpeningTitle);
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
        // Filled just once: a title set earlier, by the page's share data for example, is not
        // overwritten by later pages.
        if (strShareTitle.empty())
            strShareTitle = pageTitle;
    }
    // Pages after the first still update the bar title above but send no record; the housekeeper
    // page sends none at all.
    if (!isFirstPush || isJDGJ)
        return;
    isFirstPush = false;
    // For this channel the page's title becomes part of the record: a page titled "A" is stored as
    // "促销专区:A" in three members. Other channels are sent as the opener gave them.
    if (JsonField::text(dicWebBCL, "channel") == promotionChannel) {
        auto pageName = std::string(promotionChannel) + ":" + pageTitle;
        dicWebBCL["pageName"] = pageName;
        dicWebBCL["prop2"] = pageName;
        dicWebBCL["prop3"] = pageName;
    }
    wepBCL = TLWepBCL1503::sendWebBCL(dicWebBCL);
    // Kept for later: jumps started from the page pass prop27 on as the place they came from.
    if (wepBCL)
        prop27 = wepBCL->pageName;
}

void TLWebViewController::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    tlProgressView->pWebViewDidFailLoadWithError();
    // A load that was called off, for instance by stopLoading or by a newer load, is no network
    // failure, so no retry screen appears. The progress line has been ended before this.
    if (error.code == UIWebViewError::cancelled)
        return;
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    // The retry reads strCurUrl when it is tapped. initWithFrame sets that to the opening address,
    // so a failure further on in the page leads back to the start.
    showNoNetOnSelfWithRrefresh([weakSelf](long) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->reloadWebViewForURLReq(strongSelf->strCurUrl);
    });
}

void TLWebViewController::btnClickBack(UIControl* sender)
{
    webView->stopLoading();
    // Steps back through the page's history first; the screen closes when there is none left.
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
        // Run from a copy, because the block may clear blockCloseBtn while it is still running.
        // With a block set the screen does not pop itself; leaving is up to the owner.
        auto block = blockCloseBtn;
        block();
        return;
    }
    popViewController();
}

void TLWebViewController::popViewController()
{
    auto protectedSelf = self<TLWebViewController>();
    // The bridge and the delegate are dropped before the animated pop, so the page can no longer
    // reach a screen that is leaving. Code that calls the page later must therefore test the
    // bridge for null.
    jsBridgeWebV = nullptr;
    if (webView)
        webView->setDelegate({});
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

Json TLWebViewController::shareBody() const
{
    // The message text comes in two forms, with and without the link at its end.
    Json body { { "title", "wap活动" }, { "placeHolder", "我在 @途洛在线 " + shareDesc + " " + strShareUrl },
        { "strNoShareUrlPlaceHolder", "我在 @途洛在线 " + shareDesc + " " }, { "shareUrl", strShareUrl },
        { "goodName", strShareTitle } };
    // The image is left out altogether when the page sent none, so there is no list with an empty
    // address in it.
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
    // The outcome comes back by name through "shareSuccessed:shareAppType:" or
    // "shareFailed:shareAppType:", both registered above, and ends in shareResult. The delegate is
    // set before the sheet is shown.
    helper->performSelector("setShareDelegate:", { Value(protectedSelf) });
    share = helper;
    helper->performSelector("show", {});
}

void TLWebViewController::tldOp_loginSuccessAndWillDismiss()
{
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    // The screen may be closed during the delay; the weak reference then turns the step into
    // nothing.
    DispatchQueue::main()->after(loginContinuationDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->loginSuccess();
    });
}

void TLWebViewController::loginSuccess()
{
    // The housekeeper page repeats its own login check on the remembered request, which can reload
    // the page. Other pages hand that request to the shell again.
    if (isJDGJ) {
        handleWithRequest(request);
        return;
    }
    auto protectedSelf = self<TLWebViewController>();
    ClassRegistry::shared().perform(
        "TLURLHandle", "handleWithRequest:byPushVC:", { request.URL, Value(protectedSelf) });
}

// MARK: - The page's messages

namespace {

// A message whose data is JSON text, read leniently; null when it is not a dictionary.
Json webMessageDictionary(const Json& data)
{
    // Pages may send a dictionary or the same as JSON text; both end up as a dictionary here.
    if (data.is_object())
        return data;
    if (!data.is_string())
        return Json();
    auto decoded = TLBExtension::tlJsonSerialization(data.get<std::string>());
    return decoded && decoded->is_object() ? *decoded : Json();
}

// The first element of a non-empty "docObject" array when it is a non-empty dictionary; null otherwise.
Json webFirstDocItem(const Json& message)
{
    if (!message.is_object() || !message.contains("docObject"))
        return Json();
    auto& items = message["docObject"];
    // An empty dictionary counts as nothing, so callers need just the null test. Elements after
    // the first are not looked at.
    if (!items.is_array() || items.empty() || !items[0].is_object() || items[0].empty())
        return Json();
    return items[0];
}

// The share service's code for the page, by the share sheet's app type; nothing for the others.
std::optional<std::string> webShareTypeCode(long shareAppType)
{
    // The two numberings differ: app type 2 is "1" for the page and 3 is "6". A type not listed
    // has no code.
    switch (shareAppType) {
    case 1:
        return "3";
    case 2:
        return "1";
    case 3:
        return "6";
    case 4:
        return "5";
    case 5:
        return "7";
    default:
        return std::nullopt;
    }
}

}

void TLWebViewController::jsRegisterHander()
{
    // The handlers are stored in a bridge that this screen owns, so they hold the screen weakly to
    // avoid a cycle.
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    jsBridgeWebV->registerHandler(
        "send", [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback& respond) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto message = webMessageDictionary(data);
            // The same message name has two meanings: in housekeeper mode it describes the bar,
            // otherwise it carries share data or a jump.
            if (strongSelf->isJDGJ)
                strongSelf->handleTheJDGJCallBackInfo(message);
            else
                strongSelf->handleTHeNormalJSCallBackInfo(message);
            if (respond)
                respond(Json());
        });
    jsBridgeWebV->registerHandler(
        "jumpDetail", [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback&) {
            auto strongSelf = weakSelf.lock();
            // The data has to be a dictionary already; JSON text is not decoded here, unlike in
            // the other two handlers.
            auto item = webFirstDocItem(data);
            if (!strongSelf || item.is_null())
                return;
            // The call returns a function, which is then called with the item, this screen and the
            // tracking values.
            auto jump = ClassRegistry::shared().perform("TLFWebJumpManage", "jsJumpToTargetVC", {});
            jump.call(
                { item, Value(strongSelf), Json { { "actionName", "jumpDetail" }, { "prop27", strongSelf->prop27 } } });
        });
    jsBridgeWebV->registerHandler(
        "beansDoShare", [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback& respond) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->handleTHeBeansDoShareJSCallBackInfo(webMessageDictionary(data));
            if (respond)
                respond(Json());
        });
    // Turns a page's method name into a selector: "goBack" becomes "btnClickBack:". Several of
    // these are answered by a subclass alone, which answersPageAction decides when a button is
    // built.
    dicAllMethodName = Json { { "goBack", "btnClickBack:" }, { "close", "closeClick:" }, { "share", "sharedBtn:" },
        { "location", "locationClick:" }, { "jumpDistrict", "jumpDistrict:" }, { "jumpPrice", "jumpPrice:" },
        { "closeSlider", "closeSlider:" }, { "serviceCancelOrder", "serviceCancelOrder:" },
        { "serviceCommit", "serviceCommit:" } };
}

void TLWebViewController::handleTHeNormalJSCallBackInfo(const Json& message)
{
    if (!message.is_object() || message.empty() || !message.contains("docObject"))
        return;
    auto& docObject = message["docObject"];
    // The shape of "docObject" selects the meaning: an array carries share data in its first
    // element, a dictionary is a jump. A non-empty array ends here even if that element is
    // unusable.
    if (docObject.is_array() && !docObject.empty()) {
        if (docObject[0].is_object() && !docObject[0].empty())
            setTheShareInfo(docObject[0]);
        return;
    }
    if (docObject.is_object() && !docObject.empty()) {
        auto jump = ClassRegistry::shared().perform("TLFWebJumpManage", "jsJumpToTargetVC", {});
        jump.call(
            { docObject, Value(self<TLWebViewController>()), Json { { "actionName", "send" }, { "prop27", prop27 } } });
    }
}

void TLWebViewController::handleTheJDGJCallBackInfo(const Json& message)
{
    if (!message.is_object() || message.empty())
        return;
    // Starts from an empty list, so a new message replaces the former bar instead of adding to it.
    maryJSNavInfo = Json::array();
    if (auto found = message.find("docObject"); found != message.end() && found->is_array()) {
        for (auto& item : *found)
            maryJSNavInfo.push_back(item);
    }
    // Appended last and in any case, so the user can leave even when the page sent no items.
    maryJSNavInfo.push_back(dicClose);
    createNavBarForWebView(maryJSNavInfo);
}

void TLWebViewController::handleTHeBeansDoShareJSCallBackInfo(const Json& message)
{
    auto item = webFirstDocItem(message);
    if (item.is_null())
        return;
    // The data is stored first because the sheet opened next reads it through shareBody. The sheet
    // opens even if the share button is hidden.
    setTheShareInfo(item);
    sharedBtn(nullptr);
}

void TLWebViewController::setTheShareInfo(const Json& item)
{
    // Any value other than "Y" or "N" leaves the button as it is. Likewise an empty or missing
    // text below keeps the earlier value, so a page may send just what changed.
    auto isShow = JsonField::text(item, "is_show");
    if (isShow == "Y")
        setIsShowShareBtn(true);
    else if (isShow == "N")
        setIsShowShareBtn(false);
    if (auto text = JsonField::text(item, "share_desc"); !text.empty())
        shareDesc = text;
    if (auto text = JsonField::text(item, "link"); !text.empty())
        strShareUrl = text;
    if (auto text = JsonField::text(item, "image_url"); !text.empty())
        strShareImage = text;
    if (auto text = JsonField::text(item, "title"); !text.empty())
        strShareTitle = text;
}

void TLWebViewController::createNavBarForWebView(const Json& items)
{
    if (!items.is_array() || items.empty() || !superNavBarView)
        return;
    superNavBarView->removeLeftBtns();
    superNavBarView->removeRigthBtns();
    // This button was added to the bar directly and not through its list of left buttons, so it is
    // taken off separately.
    if (btnSecondLeft)
        btnSecondLeft->removeFromSuperview();
    // From here on setIsShowShareBtn records the wish without a button to show. A share button in
    // this mode comes from the page's items.
    btnShare = nullptr;
    setHiddenWithRightLocationBtn(true);
    superNavBarView->setIdNavTitle("");
    // An item of an unknown type is skipped, and so is a label that is not in the centre. An
    // "address" item without isShow shows the city button, since just "N" hides it.
    for (auto& item : items) {
        auto type = JsonField::text(item, "type");
        if (type == "button")
            createNavBarViewForButton(item);
        else if (type == "label" && JsonField::text(item, "position") == "C")
            superNavBarView->setIdNavTitle(JsonField::text(item, "title"));
        else if (type == "address")
            setHiddenWithRightLocationBtn(JsonField::text(item, "isShow") == "N");
    }
}

void TLWebViewController::createNavBarViewForButton(const Json& item)
{
    auto position = JsonField::text(item, "position");
    auto method = JsonField::text(item, "method");
    // A method that is not in the table gives an empty action, which this class does not answer.
    auto action = JsonField::text(dicAllMethodName, method.c_str());
    WeakRef<TLWebViewController> weakSelf = self<TLWebViewController>();
    // Holds the action by value, because the button is tapped long after this method has returned.
    auto control = [weakSelf, action](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->performPageAction(action, &sender);
    };
    // A subclass can widen the answered actions by overriding the test. A button without an answer
    // is still built, but a tap on it does nothing.
    auto target = answersPageAction(action) ? TLBControlAction(control) : TLBControlAction();
    if (position == "L") {
        if (method == "goBack" || method == "closeSlider") {
            createNavLeftBtnWithItem(std::string(), target);
        } else if (method == "close") {
            // Sits right beside the standard left button, from 40 to 80 points, so that back and
            // close can stand next to each other.
            btnSecondLeft = TLBButton::getWithFrame(CGRect { { 40, 20 }, { 40, 44 } }, target);
            btnSecondLeft->titleLabel()->setFont(UIFont::systemFontOfSize(15));
            // A title wins over an image; the image is used when the title is empty.
            if (auto title = JsonField::text(item, "title"); !title.empty()) {
                btnSecondLeft->setTitle(title, UIControlState::Normal);
                btnSecondLeft->setTitleColor(
                    UIColor::colorWithRed(73 / 255.0, 77 / 255.0, 85 / 255.0, 1), UIControlState::Normal);
                btnSecondLeft->setTitleColor(
                    UIColor::colorWithRed(210 / 255.0, 210 / 255.0, 210 / 255.0, 1), UIControlState::Highlighted);
            } else if (auto image = JsonField::text(item, "imageName"); !image.empty()) {
                btnSecondLeft->setImage(UIImage::imageNamed(image), UIControlState::Normal);
            }
            btnSecondLeft->accessibilityLabel = "关闭";
            superNavBarView->addSubview(btnSecondLeft);
        }
        return;
    }
    static const std::set<std::string> rightMethods { "share", "jumpDistrict", "jumpPrice", "serviceCancelOrder",
        "serviceCommit" };
    // A method outside this set gets no right-hand button, even if the table above knows it:
    // "location" is shown by its own "address" item instead.
    if (position == "R" && rightMethods.contains(method))
        createNavRightBtnWithItem(JsonField::text(item, "title"), target);
}

bool TLWebViewController::answersPageAction(const std::string& action) const
{
    // Keep this list in step with performPageAction below; a subclass that adds actions has to
    // extend both.
    return action == "btnClickBack:" || action == "closeClick:" || action == "sharedBtn:";
}

void TLWebViewController::performPageAction(const std::string& action, UIControl* sender)
{
    if (action == "btnClickBack:")
        btnClickBack(sender);
    else if (action == "closeClick:")
        closeClick(sender);
    else if (action == "sharedBtn:")
        sharedBtn(sender);
}

void TLWebViewController::shareResult(bool isSuccess, long shareAppType)
{
    Json result { { "isShareSuccesed", isSuccess ? "Y" : "N" } };
    // A type without a code is left out of the answer. A share that succeeded with app type 2 is
    // reported with isShareSuccesed "Y" and type "1".
    if (auto code = webShareTypeCode(shareAppType))
        result["type"] = *code;
    // The result travels as JSON text and not as a dictionary, so the page has to parse it.
    if (jsBridgeWebV)
        jsBridgeWebV->callHandler("beansDoShareReturn", JsonDescription::jsonText(result));
}

bool TLWebViewController::handleWithRequest(const NSURLRequest& next)
{
    bool hasLoginCookie = false;
    // Either of the two cookies is enough to count as logged in for this address.
    for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookiesForURL(next.URL)) {
        if (cookie->name() == "DYN_USER_CONFIRM" || cookie->name() == "DNY_USER_ID")
            hasLoginCookie = true;
    }
    auto parameters = TLBTool::getParameterWithURL(next.URL);
    auto needsLogin = JsonField::text(parameters, "nlg");
    // True means that the load may go on. With "nlg=1" and no cookie the code below runs; with
    // "nlg=0", without the parameter or with a cookie it is not reached.
    if (needsLogin.empty() || std::atol(needsLogin.c_str()) != 1 || hasLoginCookie)
        return true;
    auto protectedSelf = self<TLWebViewController>();
    // The app is logged in but the cookie is missing, so the address is loaded again while the
    // session still holds. The answer is false because that reload is a load of its own.
    if (TLFBaseUserInfo::shared()->isLogined) {
        if (TLCsessionManager::sharedManager()->isNotExpired() && !next.URL.empty())
            reloadWebViewForURLReq(next.URL);
        return false;
    }
    // The screen is passed twice, as the place to show the login from and as its delegate. A
    // successful login comes back through tldOp_loginSuccessAndWillDismiss, which takes the
    // remembered request up again.
    ClassRegistry::shared().perform("TLFLoginTool", "toLoginVCWithCurrentVC:withDelegate:andDicMaiMa:completion:",
        { Value(protectedSelf), Value(protectedSelf), Value(),
            Value(Value::Callback([](const Values&) { return Value(); })) });
    return false;
}

void TLWebViewController::didReceiveMemoryWarning()
{
    SBViewController::didReceiveMemoryWarning();
    // Frees the responses held for the whole process; pages already on screen stay, and later
    // loads fetch again.
    if (auto cache = NSURLCache::sharedURLCache())
        cache->removeAllCachedResponses();
}
