#include "src/account/login/TLQuickLoginViewController.h"

#include "src/account/TLAccountAwait.h"
#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/account/registration/TLRegisterSupport.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"
#include "src/network/TLFNetCookie.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/net/NSHTTPCookieStorage.h"
#include "platform/ui/UIActivityIndicatorView.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLQuickLoginViewController,
    TULO_METHOD("setQuickLoginInfo:", [](TLQuickLoginViewController& self, const Values& arguments) {
        auto* info = arguments.empty() ? nullptr : arguments[0].json();
        self.quickLoginInfo = info && info->is_object() ? *info : Json::object();
        return Value();
    }))

TLQuickLoginViewController::~TLQuickLoginViewController()
{
    if (reqQuickLogin)
        reqQuickLogin->cancelRequest();
    if (webView) {
        webView->setDelegate(WeakRef<UIWebViewDelegate>());
        webView->stopLoading();
    }
}

void TLQuickLoginViewController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle(std::string("授权"));
    createNavLeftBtnWithItem(
        std::string(), { self<TLQuickLoginViewController>(), &TLQuickLoginViewController::btnClickBack });
    requestData();
}

void TLQuickLoginViewController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLQuickLoginViewController::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLQuickLoginViewController::requestData()
{
    if (reqQuickLogin)
        reqQuickLogin->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqQuickLogin = request;
    request->setNetHUDShowView(view());
    request->setReqUrl(TLAccountAwait::mobileBase() + quickUrlPath);
    request->setReqParams({ { "quickLoginCode", JsonField::text(quickLoginInfo, "quickLoginCode") } });
    auto weakSelf = this->weakSelf<TLQuickLoginViewController>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            auto reply = finished.idHandleredResult;
            DispatchQueue::main()->after(pauseBeforePageSeconds, [weakSelf, reply] {
                auto strongSelf = weakSelf.lock();
                if (!strongSelf || !reply.is_object() || reply.empty())
                    return;
                auto address = JsonField::text(reply, "codeUrl");
                if (address.empty())
                    return;
                strongSelf->loginUrl = address;
                strongSelf->drawWebView();
            });
        },
        [](TLBaseDataRequest&, long long) {}, [](TLBaseDataRequest&) {});
}

void TLQuickLoginViewController::drawWebView()
{
    auto& device = DeviceProfile::shared();
    if (!webView) {
        webView = TLRegisterSupport::makeWebView();
        webView->initWithFrame(CGRect { 0, 64, device.screenWidth, device.screenHeight - 64 });
        webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(self<TLQuickLoginViewController>()));
        webView->setBackgroundColor(UIColor::clearColor());
        view()->addSubview(webView);
    }
    webView->loadRequest(NSURLRequest { .URL = loginUrl });
    if (!indicatorView) {
        indicatorView = std::make_shared<UIActivityIndicatorView>();
        indicatorView->initWithActivityIndicatorStyle(UIActivityIndicatorViewStyle::Gray);
        indicatorView->setCenter(webView->center());
        view()->addSubview(indicatorView);
    }
}

bool TLQuickLoginViewController::checkSinaWeiBoCancelAuthorize(const std::string& absoluteURL)
{
    if (absoluteURL.find("sinaQuickLoginRedirect.jsp") == std::string::npos)
        return false;
    auto query = TLComUtilReqURL::getParameterWithURL(absoluteURL);
    auto error = JsonField::text(query, "error");
    auto code = JsonField::text(query, "error_code");
    if (error != "access_denied" || code.empty())
        return false;
    long value = 0;
    try {
        value = std::stol(code);
    } catch (...) {
        return false;
    }
    if (value != 21330)
        return false;
    auto weakSelf = this->weakSelf<TLQuickLoginViewController>();
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (auto navigation = strongSelf ? strongSelf->navigationController() : nullptr)
            navigation->popViewControllerAnimated(true);
    });
    return true;
}

bool TLQuickLoginViewController::webViewShouldStartLoadWithRequest(
    UIWebView&, const NSURLRequest& request, UIWebViewNavigationType)
{
    if (indicatorView)
        indicatorView->startAnimating();
    return !checkSinaWeiBoCancelAuthorize(request.URL);
}

bool TLQuickLoginViewController::isStoreCookie(const NSHTTPCookie& cookie)
{
    auto storeDomain = TLComUtilURL::getDomainOfEnvironment();
    if (storeDomain.empty())
        return false;
    auto bare = storeDomain.front() == '.' ? storeDomain.substr(1) : storeDomain;
    auto domain = cookie.domain();
    if (!domain.empty() && domain.front() == '.')
        domain.erase(0, 1);
    return domain == bare || (domain.size() > bare.size() && domain.ends_with("." + bare));
}

void TLQuickLoginViewController::webViewDidFinishLoad(UIWebView&)
{
    if (indicatorView)
        indicatorView->stopAnimating();
    // Only the store's own cookies go into the app's jar; a partner's page could set any.
    std::vector<Ref<NSHTTPCookie>> storeCookies;
    bool isFinished = false;
    for (auto& cookie : NSHTTPCookieStorage::sharedHTTPCookieStorage().cookies()) {
        if (!isStoreCookie(*cookie))
            continue;
        storeCookies.push_back(cookie);
        if (cookie->name() == "isSuccess" && cookie->value() == "Y")
            isFinished = true;
    }
    TLFNetCookie::getReqCookDic(storeCookies);
    if (isFinished)
        requestUserInfo();
}

void TLQuickLoginViewController::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError&)
{
    if (indicatorView)
        indicatorView->stopAnimating();
}

void TLQuickLoginViewController::requestUserInfo()
{
    if (reqQuickLogin)
        reqQuickLogin->cancelRequest();
    auto request = std::make_shared<SBRequest>();
    reqQuickLogin = request;
    request->setReqUrl(TLAccountAwait::mobileBase() + profilePath);
    request->setReqParams(Json::object());
    auto weakSelf = this->weakSelf<TLQuickLoginViewController>();
    request->reqSuccess(
        [weakSelf](TLBaseDataRequest& finished, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginSuccessed(finished.idHandleredResult);
        },
        [weakSelf](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->loginFailed();
        },
        [](TLBaseDataRequest&) {});
}

void TLQuickLoginViewController::loginSuccessed(const Json& reply)
{
    auto protectedSelf = self<TLQuickLoginViewController>();
    TLAccountAwait::track(
        "TLFLoginRegisterBCL", "sendMaiMaDengLuChengGongWithProp27:DiSanFang:", Json(prop27), Json(true));
    auto user = TLFUserInfo::shared();
    TLFBaseUserInfo::shared()->isQuickLogin = true;
    TLBAppInfo::shared()->isLoginStateChanged = true;
    user->SetUserValue(reply.is_object() ? reply : Json::object());
    user->setUserStatusWhenLoginSuccess();
    auto name = user->strShowName();
    TLSqlite::updateUserLoginData(name.empty() ? std::string("third_Name") : name, "third_password", "YES");
    TLBCommonTool::sendMessageToPodManager("TLFLoginRegisterManager", "loginSuccessOperation", {});
    dismissViewControllerAnimated(true);
}

void TLQuickLoginViewController::loginFailed() { TLFNetCookie::cleanCookie(); }
