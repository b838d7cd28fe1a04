/*
 * Shows a web page with a back button that leaves the screen and a share button that appears only
 * while shareDesc has text. The start check keeps each accepted tap's or load's address in request
 * and lets TLHongBaoHandleUrl decide, which may in turn call wapLoadWithUrl or show the login
 * sheet. After a login the kept address is put to it again. Sharing joins shareDesc with the id
 * from the user's cookie and passes the result to a helper created by name.
 */
#include "src/hybrid/lottery/TLQiangHongBaoWapVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLHongBaoHandleUrl.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLQiangHongBaoWapVC, TULO_PROPERTY(shareDesc),
    TULO_METHOD("initWithURL:title:",
        [](TLQiangHongBaoWapVC& self, const Values& arguments) {
            // An argument that is missing or not a string reads as empty text.
            auto text = [&arguments](size_t index) {
                auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
                return json && json->is_string() ? json->get<std::string>() : std::string();
            };
            self.initWithURL(text(0), text(1));
            return Value();
        }),
    TULO_METHOD("setShareDesc:",
        [](TLQiangHongBaoWapVC& self, const Values& arguments) {
            // A call without arguments passes an empty Value, which clears the link and hides the
            // button.
            self.setShareDesc(arguments.empty() ? Value() : arguments[0]);
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss", [](TLQiangHongBaoWapVC& self, const Values&) {
        self.tldOp_loginSuccessAndWillDismiss();
        return Value();
    }))

namespace {

constexpr double hongBaoBarHeight = 64; // Points.
constexpr double hongBaoLoadTimeout = 20; // Seconds.

}

TLQiangHongBaoWapVC::~TLQiangHongBaoWapVC()
{
    // Keeps the web view from calling back into a destroyed screen.
    if (webView)
        webView->setDelegate({});
}

void TLQiangHongBaoWapVC::initWithURL(const std::string& URL, const std::string& title)
{
    _startURL = URL;
    _startTitle = title;
    // Makes viewDidLoad run, so both start values have to be stored by now.
    view();
}

void TLQiangHongBaoWapVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLQiangHongBaoWapVC>();
    title = _startTitle;
    createNavBarViewWithTitle(_startTitle);
    createNavLeftBtnWithItem(
        std::string(), LotteryPageSupport::action(protectedSelf, &TLQiangHongBaoWapVC::btnClickBack));
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_share.png"),
        LotteryPageSupport::action(protectedSelf, &TLQiangHongBaoWapVC::sharedBtn));
    _shareButton = superNavBarView->btnRight();
    // setShareDesc may have run before the button existed; its text is taken into account here, so
    // either order of calls works.
    if (_shareButton)
        _shareButton->setHidden(shareDesc.empty());
    auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<UIWebView>();
    webView->initWithFrame(CGRect { { 0, hongBaoBarHeight }, { screen.width, screen.height - hongBaoBarHeight } });
    webView->scrollView()->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(protectedSelf));
    view()->addSubview(webView);
    // Last, so that the delegate is set and the first navigation goes through the start check.
    wapLoadWithUrl(_startURL);
}

void TLQiangHongBaoWapVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

// Anything but a JSON string counts as no link. Before the view is built there is no button to
// update, and the text is simply kept.
void TLQiangHongBaoWapVC::setShareDesc(const Value& link)
{
    auto* json = link.json();
    shareDesc = json && json->is_string() ? json->get<std::string>() : std::string();
    if (_shareButton)
        _shareButton->setHidden(shareDesc.empty());
}

void TLQiangHongBaoWapVC::wapLoadWithUrl(const std::string& URL)
{
    if (!webView)
        return;
    webView->stopLoading();
    NSURLRequest fresh;
    fresh.URL = URL;
    fresh.timeoutInterval = hongBaoLoadTimeout;
    // Before loadRequest, so that the request goes out with the cookies written.
    LotteryPageSupport::assemblyRequest(URL);
    webView->loadRequest(fresh);
}

// If several cookies carry the name, the last one wins. A value that cannot be decrypted gives an
// empty id.
std::string TLQiangHongBaoWapVC::sharerId()
{
    std::string cipher;
    for (const auto& cookie : TLFNetCookie::getAllCookiesSendReq()) {
        if (cookie && cookie->name() == "DYN_USER_ID")
            cipher = cookie->value();
    }
    return TLBCommonCrypto::desDecrypt(cipher, TLBCommonCrypto::keyOfLogin()).value_or("");
}

std::string TLQiangHongBaoWapVC::shareLink() const
{
    // The id joins the link as a query parameter of its own, whether or not the link has a query yet.
    auto separator = shareDesc.find('?') == std::string::npos ? "?fb=" : "&fb=";
    // The id is encoded because a character such as '&' in it would otherwise end the parameter
    // early. A link "/hb" becomes "/hb?fb=" plus the id, and "/hb?a=1" becomes "/hb?a=1&fb=" plus
    // the id.
    return shareDesc + separator + TLBTool::UrlValueEncode(sharerId());
}

Json TLQiangHongBaoWapVC::shareBody() const
{
    auto heading = superNavBarView && superNavBarView->labelTitle ? superNavBarView->labelTitle->text() : std::string();
    // Built once, so the message text and "shareUrl" carry the same link.
    auto link = shareLink();
    auto text
        = "途洛在线过生日喽，今天你去抢红包了么？每10分钟就有2418个红包可抢，将活动分享到微信朋友圈，每有1个好友参加，"
          "你就可再多得1个红包！快分享到朋友圈，邀请好友一起参加吧！"
        + link + "\r\n下载途洛在线iPhone客户端:" + TLComUtilReqURL::wapDefaultUrl() + "/m";
    return Json { { "title", heading }, { "placeHolder", text }, { "shareUrl", link }, { "goodName", heading } };
}

void TLQiangHongBaoWapVC::sharedBtn(UIControl*)
{
    auto protectedSelf = self<TLQiangHongBaoWapVC>();
    // The link carries the user's id, so sharing needs a login. The login callback only retries
    // the page, so the user taps share again afterwards.
    if (!TLFBaseUserInfo::shared()->isLogined) {
        LotteryPageSupport::presentLoginSheet(protectedSelf);
        return;
    }
    auto helper = ClassRegistry::shared().create("TLShareHelper");
    if (!helper)
        return;
    ClassRegistry::shared().performOn(*helper, "initWithRootVC:bodyDict:", { Value(protectedSelf), shareBody() });
    // Held in a member because the local reference ends with this method, while the helper's work
    // may go on after "show" returns.
    share = helper;
    ClassRegistry::shared().performOn(*helper, "show", {});
}

void TLQiangHongBaoWapVC::btnClickBack(UIControl*)
{
    // Keeps the screen alive until the method returns, even if the pop releases it.
    auto protectedSelf = self<TLQiangHongBaoWapVC>();
    if (webView)
        webView->setDelegate({});
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

bool TLQiangHongBaoWapVC::webViewShouldStartLoadWithRequest(
    UIWebView& webView, const NSURLRequest& next, UIWebViewNavigationType type)
{
    // Comes before request is changed, so a repeated tap leaves the address for the login retry
    // untouched.
    if (TLBWebView::isRepeatedLinkTap(webView, next, type))
        return false;
    auto protectedSelf = self<TLQiangHongBaoWapVC>();
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
    // Kept even if the handler then refuses the navigation, since tldOp_loginSuccessAndWillDismiss
    // needs it.
    request = next;
    LotteryPageSupport::assemblyRequest(next.URL);
    return TLHongBaoHandleUrl::handleWithRequest(next.URL, protectedSelf);
}

void TLQiangHongBaoWapVC::webViewDidStartLoad(UIWebView&)
{
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLQiangHongBaoWapVC::webViewDidFinishLoad(UIWebView&)
{
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLQiangHongBaoWapVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&)
{
    // Loads cut short by stopLoading can end here too; no failure shows a message, only the
    // indicator goes off.
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLQiangHongBaoWapVC::tldOp_loginSuccessAndWillDismiss()
{
    // Weak, so the waiting block does not hold a screen the user has left; the retry is then
    // dropped.
    WeakRef<TLQiangHongBaoWapVC> weakSelf = self<TLQiangHongBaoWapVC>();
    DispatchQueue::main()->after(loginRetryDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            TLHongBaoHandleUrl::handleWithRequest(strongSelf->request.URL, strongSelf);
    });
}
