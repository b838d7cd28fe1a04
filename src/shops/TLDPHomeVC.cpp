/*
 * Shows a shop's home page in a web view, with a search field above, a service and share bar below
 * and a category panel behind. The merchant id must be set before viewDidLoad, which turns it into
 * the page address, builds the views, starts the page and then requests the categories. Search
 * text, voice input and category choices all end in gotoDianPuListWithMerchantId, which reads
 * keyWord and bclTypeName from the members, so callers set these first. The content view slides
 * left to uncover the panel, and its x position is what tells open from closed.
 */
#include "src/shops/TLDPHomeVC.h"

#include "src/ShareModule/TLShareHelper.h"
#include "src/analytics/tables/TLDianPuBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBExtensionCollection.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLWebViewProgressView.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/shell/TLURLHandle.h"
#include "src/shops/ShopValues.h"
#include "src/shops/TLDianPuGoodsListVC.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITextField.h"
#include "platform/web/WebViewScriptBridge.h"

#include <nlohmann/json.hpp>

// Makes the screen reachable by name, for callers that do not include its header. The method names
// are strings, so renaming a C++ method does not change them, but changing a string breaks whoever
// calls it. A missing JSON argument arrives as null.
TULO_REGISTER_CLASS(TLDPHomeVC, TULO_PROPERTY(merchantId), TULO_PROPERTY(dicFromShouYe), TULO_PROPERTY(prop27),
    TULO_METHOD("initWithMerchantId:",
        [](TLDPHomeVC& self, const Values& arguments) {
            self.initWithMerchantId(ShopValues::textArgument(arguments, 0));
            return Value(self.self<TLDPHomeVC>());
        }),
    TULO_METHOD("schemeData:dataWithURL:",
        [](TLDPHomeVC& self, const Values& arguments) {
            self.schemeData(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("setDicFromShouYe:",
        [](TLDPHomeVC& self, const Values& arguments) {
            self.setDicFromShouYe(arguments.empty() ? Json() : arguments[0].jsonOr(Json()));
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLDPHomeVC& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("yuYinRecognizeVCDelegateSeachContent:", [](TLDPHomeVC& self, const Values& arguments) {
        self.yuYinRecognizeVCDelegateSeachContent(ShopValues::textArgument(arguments, 0));
        return Value();
    }))

namespace {

constexpr const char* chatPodManager = "TLFZXKFPodManager";
constexpr const char* chatEntrySelector
    = "getJumpMethodClassFromVC:fromVCType:pageName:strGoodsType:strBbcShopId:blockGetIsOnline:";
constexpr double shopBarHeight = 44; // Points.
constexpr double micSize = 31; // Points.

// The merchant id as one path segment: unreserved characters stay, every other byte is escaped. An id that could
// leave its segment ("/", "..") gives nothing.
std::optional<std::string> shopPathSegment(const std::string& merchantId)
{
    // Refuses the whole id instead of escaping it: "a.b" passes, "a..b" and "a/b" do not. An empty
    // id is not refused and gives an empty segment.
    if (merchantId.find('/') != std::string::npos || merchantId.find("..") != std::string::npos)
        return std::nullopt;
    static const char* hex = "0123456789ABCDEF";
    std::string escaped;
    // Read as unsigned so that bytes above 127 are valid for isalnum and shift to a hex index from
    // 0 to 15. A space becomes "%20", and the three UTF-8 bytes of "中" become "%E4%B8%AD".
    for (unsigned char c : merchantId) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            escaped += hex[c >> 4];
            escaped += hex[c & 15];
        }
    }
    return escaped;
}

}

TLDPHomeVC::~TLDPHomeVC()
{
    // The request's callbacks hold the screen weakly, so the screen can be destroyed while a
    // request is still running.
    if (reqShopAllCategorys)
        reqShopAllCategorys->cancelRequest();
}

void TLDPHomeVC::initWithMerchantId(const std::string& merchant) { merchantId = merchant; }

void TLDPHomeVC::schemeData(const Json& data)
{
    merchantId = JsonField::text(data, "merchantId");
    // Covers an id sent as a JSON number instead of a string: if the text read gave nothing, the
    // number is turned into its text.
    if (merchantId.empty() && data.is_object() && data.contains("merchantId") && data["merchantId"].is_number())
        merchantId = JsonDescription::jsonText(data["merchantId"]);
}

void TLDPHomeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The order matters: initVariable builds the address that initViews already loads, and the
    // category answer needs the list view that initViews creates.
    initVariable();
    initViews();
    loadHomeInfoData();
}

void TLDPHomeVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLDPHomeVC::initVariable()
{
    // Escaped once, here: a reload sends the same address.
    auto segment = shopPathSegment(merchantId);
    // Id "12" gives a path ending in "/shop-12.html". A refused id leaves the address empty, and
    // wapLoad then loads nothing.
    strCurUrl = segment ? TLComUtilReqURL::wapDefaultUrl() + "/shop-" + *segment + ".html" : std::string();
    isSearchView = false;
    keyWord.clear();
    bclTypeName = "全部商品";
}

void TLDPHomeVC::initViews()
{
    // Must come first, because initNavView puts its bar into viewContent and the progress view
    // into that bar.
    initMainViews();
    initNavView();
}

void TLDPHomeVC::initMainViews()
{
    double width = ShopValues::screenWidth();
    double height = ShopValues::screenHeight();
    viewCategory = std::make_shared<UIView>();
    viewCategory->initWithFrame(CGRectMake(0, 0, width, height));
    viewCategory->setBackgroundColor(UIColor::clearColor());
    // Covered by the content while the panel is closed; shown only while it is uncovered.
    viewCategory->setHidden(true);
    view()->addSubview(viewCategory);
    viewContent = std::make_shared<UIView>();
    viewContent->initWithFrame(CGRectMake(0, 0, width, height));
    viewContent->setBackgroundColor(UIColor::clearColor());
    view()->addSubview(viewContent);

    webvContent = std::make_shared<TLBWebView>();
    // The 108 are the 64 points above the page and the 44 of the bar below. On a 568-point screen
    // the page spans 64 to 524 and the bar 524 to 568.
    webvContent->initWithFrame(CGRectMake(0, 64, width, height - 108));
    viewContent->addSubview(webvContent);
    viewBar = std::make_shared<TLDPHomeBarVIew>();
    viewBar->initWithFrame(CGRectMake(0, height - shopBarHeight, width, shopBarHeight));
    viewBar->delegate = std::static_pointer_cast<TLDPHomeBarVIewDelegate>(self<TLDPHomeVC>());
    viewContent->addSubview(viewBar);
    // Lies over the page and the bottom bar, but takes touches only while the panel is open; a tap
    // on it then closes the panel. The navigation bar is added later and so stays above it, with
    // its buttons still working.
    controlMask = std::make_shared<UIControl>();
    controlMask->initWithFrame(viewContent->bounds());
    controlMask->setBackgroundColor(UIColor::clearColor());
    controlMask->addTarget(self<TLDPHomeVC>(), &TLDPHomeVC::showSort, UIControlEvents::TouchUpInside);
    controlMask->userInteractionEnabled = false;
    viewContent->addSubview(controlMask);

    viewCl = std::make_shared<TLDPCategoryListView>();
    // Sits at the right edge and is as wide as the distance the content slides, so opening
    // uncovers exactly the panel.
    viewCl->initWithFrame(
        CGRectMake(width - TLDPCategoryListView::panelWidth, 0, TLDPCategoryListView::panelWidth, height));
    viewCl->delegate = std::static_pointer_cast<TLDPCategoryListViewDelegate>(self<TLDPHomeVC>());
    viewCategory->addSubview(viewCl);

    tlProgressView = std::make_shared<TLWebViewProgressView>();
    tlProgressView->init();
    // The bridge has to exist before a handler can be registered on it, and both come before the
    // load so that the page's first message finds them in place.
    initTLMessageBridge();
    jsRegisterHander();
    wapLoad();
}

void TLDPHomeVC::initNavView()
{
    double width = ShopValues::screenWidth();
    createNavBarViewWithTitle(std::string());
    // The buttons belong to this screen's own views, so a strong reference in their actions would
    // form a cycle and keep the screen alive.
    WeakRef<TLDPHomeVC> weakSelf = self<TLDPHomeVC>();
    createNavLeftBtnWithItem(std::string(), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->btnClickBack(sender);
    }));
    createNavRightBtnWithItem(std::string("分类"), TLBControlAction([weakSelf](UIControl& sender) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->showSort(sender);
    }));
    // The content slides away from the panel; the bar stays over both.
    viewContent->addSubview(superNavBarView);

    // The dimming layer for an open search. It goes below the navigation bar, so the search field
    // and the right button stay bright and usable.
    viewSearchBg = std::make_shared<UIView>();
    viewSearchBg->initWithFrame(CGRectMake(0, 0, width, ShopValues::screenHeight()));
    viewSearchBg->setBackgroundColor(UIColor::blackColor());
    viewSearchBg->setAlpha(0);
    viewContent->insertSubviewBelowSubview(viewSearchBg, superNavBarView);

    searchView = std::make_shared<TLCommonSearchBar>();
    searchView->initWithFrame(CGRectMake(40, 28, width - 95, TLCommonSearchBar::barHeight),
        std::static_pointer_cast<TLCommonSearchBarDelegate>(self<TLDPHomeVC>()));
    searchView->searchTextField->setPlaceholder("搜索店铺内商品");
    searchView->searchTextField->returnKeyType = UIReturnKeyType::Search;
    superNavBarView->addSubview(searchView);
    superNavBarView->addSubview(tlProgressView);

    if (TLBAppInfo::shared()->isSupportedVoiceSearch()) {
        // Placed over the right end of the search field: on a 320-point screen the field spans 40
        // to 265 and the button 234 to 265. Without voice support btnMic stays null, which is why
        // later uses check it.
        btnMic = TLBButton::getWithFrame(CGRectMake(40 + width - 95 - micSize, 28, micSize, micSize),
            TLBControlAction([weakSelf](UIControl& sender) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->micBtnClick(sender);
            }));
        btnMic->setImage(UIImage::imageNamed("Microphone.png"), UIControlState::Normal);
        superNavBarView->addSubview(btnMic);
    }
}

void TLDPHomeVC::initTLMessageBridge()
{
    WeakRef<TLDPHomeVC> weakSelf = self<TLDPHomeVC>();
    tlJSBridge = WebViewScriptBridge::bridgeForWebView(webvContent,
        std::static_pointer_cast<UIWebViewDelegate>(self<TLDPHomeVC>()),
        [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleDefaultMessage(data);
        });
    // Only the store's own pages may talk to the screen.
    tlJSBridge->acceptsMessagesFromPage
        = [](const std::string& pageURL) { return TLURLHandle::checkIsTuloHostWithURL(pageURL); };
}

void TLDPHomeVC::jsRegisterHander()
{
    WeakRef<TLDPHomeVC> weakSelf = self<TLDPHomeVC>();
    tlJSBridge->registerHandler("gotoZdy", [weakSelf](const Json& data, const WebViewScriptBridge::ResponseCallback&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->handleGotoZdyMessage(data);
    });
}

void TLDPHomeVC::wapLoad()
{
    // Ends a load still under way before the next one starts. The cancelled error this may cause
    // is ignored in webViewDidFailLoadWithError.
    webvContent->stopLoading();
    strCurUrl = ShopValues::trimmed(strCurUrl);
    if (strCurUrl.empty())
        return;
    NSURLRequest request;
    // The assembled address goes only into the request. strCurUrl keeps the plain one, so a retry
    // starts from the same text.
    request.URL = TLURLHandle::assemblyRequestWithRequest(strCurUrl);
    request.timeoutInterval = 60;
    webvContent->loadRequest(request);
}

void TLDPHomeVC::webViewDidStartLoad(UIWebView&)
{
    hiddenWarningView();
    tlProgressView->pWebViewDidStartLoad();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLDPHomeVC::webViewDidFinishLoad(UIWebView&)
{
    tlProgressView->pWebViewDidFinishLoad();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLDPHomeVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    // Progress and activity indicator are reset before the check for a cancelled load, so they are
    // cleared in that case too.
    tlProgressView->pWebViewDidFailLoadWithError();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    // Stopped on leaving, or replaced by the next load: nothing failed.
    if (error.code == UIWebViewError::cancelled || !webvContent)
        return;
    // Over the page only, so that the service and share bar below stays.
    showNoNetOnSelfWithFrame(webvContent->frame(), reloadWhileAlive(self<TLDPHomeVC>(), &TLDPHomeVC::wapLoad));
}

// Asks the customer-service module for its entry object. The module is found by name and may be
// absent; the service button then stays disabled as the bar created it.
void TLDPHomeVC::showZXKF()
{
    auto& registry = ClassRegistry::shared();
    if (!registry.respondsToClassCall(chatPodManager, chatEntrySelector))
        return;
    WeakRef<TLDPHomeVC> weakSelf = self<TLDPHomeVC>();
    Value::Callback state = [weakSelf](const Values& arguments) {
        // A missing argument counts as no, so a callback without arguments reports the service as
        // unavailable.
        auto flag = [&](size_t index) { return index < arguments.size() && arguments[index].isYes(); };
        if (auto strongSelf = weakSelf.lock())
            strongSelf->keFuStateChanged(flag(0), flag(1));
        return Value();
    };
    // The six values must follow the order of the six parts of chatEntrySelector. The returned
    // object is kept because tldKFCheckDelegate passes it back to the module when the button is
    // tapped.
    auto entry = registry.perform(chatPodManager, chatEntrySelector,
        { Value(std::static_pointer_cast<NSObject>(self<TLDPHomeVC>())), Value(1LL),
            Value("店铺:" + shareShopName.value_or("")), Value("3"), Value(merchantId), Value(state) });
    keFuClass = entry.object();
}

void TLDPHomeVC::keFuStateChanged(bool isOnline, bool isAvailable)
{
    // Available but offline still enables the button: it keeps the grey look but can be tapped.
    if (isAvailable) {
        viewBar->btnKF->setEnabled(true);
        viewBar->setbtnKFImage(isOnline);
        return;
    }
    // Without the service the share button takes over the whole bar, growing from 160 to 320
    // points on a 320-point screen.
    viewBar->btnKF->setHidden(true);
    viewBar->viewLine->setHidden(true);
    viewBar->btnShare->setFrame(CGRectMake(0, 0, ShopValues::screenWidth(), shopBarHeight));
}

void TLDPHomeVC::showShareBtn()
{
    viewBar->btnShare->setEnabled(true);
    // Enabling alone would not show, since the bar gives the title the same grey in both states.
    viewBar->btnShare->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
}

void TLDPHomeVC::tldKFCheckDelegate()
{
    // Empty until the module has returned an entry object; a tap before that does nothing.
    if (keFuClass)
        ClassRegistry::shared().perform(chatPodManager, "gotoNextVCWithSuperClass:", { Value(keFuClass) });
}

void TLDPHomeVC::tldShareCheckDelegate() { sharedClick(); }

Json TLDPHomeVC::shareBody() const
{
    std::string link = strShareUrl.value_or("");
    Json body { { "title", "店铺" },
        { "placeHolder",
            "我在 @途洛在线 " + shareDesc.value_or("") + link
                + "\r\n下载途洛在线iPhone客户端:" + TLComUtilReqURL::wapDefaultUrl() + "/m" },
        { "shareUrl", link }, { "goodName", shareShopName.value_or("") } };
    // The key is left out when there is no image, while the other missing values are sent as empty
    // text.
    if (strShareImage)
        body["thumbImgUrlSet"] = Json::array({ *strShareImage });
    return body;
}

void TLDPHomeVC::sharedClick()
{
    // Held in a member so that the helper outlives this call; the next share replaces it.
    share = std::make_shared<TLShareHelper>();
    share->initWithRootVC(self<TLDPHomeVC>(), shareBody());
    share->show();
}

void TLDPHomeVC::btnClickBack(UIControl&)
{
    // Steps back through the pages visited in the web view first, and leaves the screen only when
    // there are none left.
    if (webvContent->canGoBack()) {
        webvContent->goBack();
        return;
    }
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// The microphone covers the end of the search field, so it gives way as soon as there is text.
void TLDPHomeVC::showBtnMicWithText(const std::string& text)
{
    if (btnMic)
        btnMic->setHidden(!text.empty());
}

// Moves field and microphone together. On a 320-point screen the closed field spans 40 to 265 and
// the open one 10 to 265, so the right edge stays put and the field grows to the left.
void TLDPHomeVC::placeSearchBar(double x, double width)
{
    searchView->setFrame(CGRectMake(x, 28, width, TLCommonSearchBar::barHeight));
    if (btnMic)
        btnMic->setFrame(CGRectMake(x + width - micSize, 28, micSize, micSize));
}

void TLDPHomeVC::openSearchView()
{
    // The panel and the search are not open together: the content slides back before the dimming
    // appears.
    closeCategoryView();
    if (auto right = superNavBarView->btnRight()) {
        right->setImage(nullptr, UIControlState::Normal);
        right->setTitle("取消", UIControlState::Normal);
        right->setTitleColor(UIColor::blackColor(), UIControlState::Normal);
        right->titleLabel()->setFont(UIFont::systemFontOfSize(14));
    }
    // From here the right button, now titled as cancel, ends the search, because showSort checks
    // this flag before anything else.
    isSearchView = true;
    viewSearchBg->setAlpha(0.5);
    placeSearchBar(10, ShopValues::screenWidth() - 65);
}

void TLDPHomeVC::closeSearchView()
{
    if (auto right = superNavBarView->btnRight())
        right->setTitle("分类", UIControlState::Normal);
    isSearchView = false;
    viewSearchBg->setAlpha(0);
    placeSearchBar(40, ShopValues::screenWidth() - 95);
    searchView->searchTextField->resignFirstResponder();
    // Callers that go on to search must set keyWord after this call, or the list would open
    // without a search word.
    keyWord.clear();
    showBtnMicWithText({});
}

void TLDPHomeVC::searchTextShouldBegin(TLCommonSearchBar&, const std::string& text)
{
    showBtnMicWithText(text);
    openSearchView();
}

void TLDPHomeVC::searchTextChange(TLCommonSearchBar&, const std::string& text) { showBtnMicWithText(text); }

void TLDPHomeVC::searchTextCancel(TLCommonSearchBar&) { closeSearchView(); }

void TLDPHomeVC::searchTextFinish(TLCommonSearchBar&, const std::string& text)
{
    if (ShopValues::isAllWhitespace(text)) {
        showToastWithMessage(std::string(ShopValues::blankSearchToast), 1);
        return;
    }
    // Closing clears keyWord, so it comes before the assignment; the list then reads the new word
    // from the member. The field is emptied last, after the text has been used.
    closeSearchView();
    keyWord = text;
    gotoDianPuListWithMerchantId(merchantId, "0", text, 3, 0);
    searchView->searchTextField->setText({});
}

void TLDPHomeVC::micBtnClick(UIControl&)
{
    closeSearchView();
    // Created by name, so a build without the voice screen gets null and the tap only closes the
    // search.
    auto voice = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLYuYinRecognizeVC"));
    if (!voice)
        return;
    NamedSetters::setKey(*voice, "Frome", Value(0LL));
    // The recognised text comes back through yuYinRecognizeVCDelegateSeachContent, which is
    // registered by name above.
    NamedSetters::setKey(*voice, "delegate", Value(std::static_pointer_cast<NSObject>(self<TLDPHomeVC>())));
    if (auto navigation = navigationController())
        navigation->pushViewController(voice, false);
}

void TLDPHomeVC::yuYinRecognizeVCDelegateSeachContent(const std::string& text)
{
    keyWord = text;
    gotoDianPuListWithMerchantId(merchantId, "0", text, 3, 0);
}

void TLDPHomeVC::showSort(UIControl& sender)
{
    if (isSearchView) {
        closeSearchView();
        return;
    }
    // The right button toggles the panel, while the mask, a plain UIControl, only closes it.
    if (dynamic_cast<UIButton*>(&sender)) {
        if (viewContent->frame().origin.x == 0)
            openCategoryView();
        else
            closeCategoryView();
        return;
    }
    closeCategoryView();
}

void TLDPHomeVC::openCategoryView()
{
    // The panel is made visible before the slide starts, otherwise the moving content would
    // uncover an empty area.
    controlMask->userInteractionEnabled = true;
    viewCategory->setHidden(false);
    auto content = viewContent;
    UIView::animateWithDuration(panelSlideSeconds, [content] {
        CGRect frame = content->frame();
        frame.origin.x = -TLDPCategoryListView::panelWidth;
        content->setFrame(frame);
    });
}

// Also called while the panel is closed, by a search or its cancelling; the content then moves
// from 0 to 0 and the panel stays hidden.
void TLDPHomeVC::closeCategoryView()
{
    controlMask->userInteractionEnabled = false;
    auto content = viewContent;
    // The completion waits on the content's layer, so it holds the views weakly: a screen closed mid-slide is freed.
    WeakRef<UIView> weakContent = viewContent;
    WeakRef<UIView> weakPanel = viewCategory;
    UIView::animateWithDuration(
        panelSlideSeconds,
        [content] {
            CGRect frame = content->frame();
            frame.origin.x = 0;
            content->setFrame(frame);
        },
        [weakContent, weakPanel](bool) {
            auto content = weakContent.lock();
            auto panel = weakPanel.lock();
            // Checks the position again, because the panel may have been reopened during the
            // slide. The content's x is then not 0 and the panel stays visible.
            if (content && panel)
                panel->setHidden(content->frame().origin.x == 0);
        });
}

void TLDPHomeVC::tldCategoryListView(
    TLDPCategoryListView&, const std::string& goodsTypeId, const std::string& goodsTypeName, const std::string& label)
{
    // Set before the list is created, which copies it. The panel closes afterwards, so coming back
    // shows the shop page and not the open panel.
    bclTypeName = label;
    gotoDianPuListWithMerchantId(merchantId, goodsTypeId, goodsTypeName, 3, 0);
    closeCategoryView();
}

void TLDPHomeVC::loadHomeInfoData() { req_ShopAllCategorys_URL(); }

void TLDPHomeVC::req_ShopAllCategorys_URL()
{
    // A new request replaces the one before it, so an older answer does not arrive after a newer
    // one.
    if (reqShopAllCategorys) {
        reqShopAllCategorys->cancelRequest();
        reqShopAllCategorys.reset();
    }
    auto request = std::make_shared<SBRequest>();
    reqShopAllCategorys = request;
    WeakRef<TLDPHomeVC> weakSelf = self<TLDPHomeVC>();
    request->reqWithViewParamsUrl(
        view(), Json { { "merchantId", merchantId } },
        TLComUtilReqURL::getDefaultUrl() + "/mobile/mall/shopAllCategorys.jsp",
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            auto categories = ShopValues::array(finished.idHandleredResult, "firstLevelCategories");
            // An empty answer leaves the list as it is, whereas a failed request empties it
            // through requestError.
            if (!categories.empty())
                strongSelf->requestFinish(categories);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->requestError();
        });
}

void TLDPHomeVC::requestFinish(const Json& categories)
{
    viewCl->setCategoryArray(categories);
    viewCl->tableView->reloadData();
}

void TLDPHomeVC::requestError()
{
    viewCl->setCategoryArray(Json::array());
    viewCl->tableView->reloadData();
}

void TLDPHomeVC::gotoDianPuListWithMerchantId(const std::string& merchant, const std::string& categoryId,
    const std::string& title, std::int32_t sort, std::int64_t promoType)
{
    auto list = std::make_shared<TLDianPuGoodsListVC>();
    // The search word is taken from the member, not from a parameter. The categories are those
    // loaded so far, which may be none if the request has not been answered.
    list->initWithMerchantId(merchant, categoryId, sort, keyWord, promoType);
    list->NavTitle = title;
    list->categoryArray = viewCl->categoryArray();
    list->prop27 = "店铺:" + shareShopName.value_or("") + ":首页";
    list->bclTypeName = bclTypeName;
    list->shopName = shareShopName.value_or("");
    auto navigation = navigationController();
    if (!navigation)
        return;
    // Rebuilds the stack without the voice screen, so that going back from the list leads to the
    // shop: home, shop, voice becomes home, shop, list. Setting the stack once does this in a
    // single transition.
    std::vector<Ref<UIViewController>> stack;
    for (auto& screen : navigation->viewControllers()) {
        if (!screen->isKindOfClass("TLYuYinRecognizeVC"))
            stack.push_back(screen);
    }
    stack.push_back(list);
    navigation->setViewControllers(stack, true);
}
