/*
 * Takes the user's consent to overseas purchases and leads on to the fill order. TLShouQuanView
 * reports taps through its delegate, and the authorise tap starts a chain: the second request is
 * sent only from the success handler of the first, and the fill order is pushed only from the
 * success handler of the second. Both failure handlers end in authorisationFailed, which leaves
 * the screen. The notice link merely pushes a web page and does not touch the chain.
 */
#include "src/checkout/overseas/TLShouQuanVC.h"

#include "src/checkout/fillorder/CheckoutRequests.h"
#include "src/foundation/NamedSetters.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/LatestRequest.h"
#include "src/network/SBRequest.h"
#include "src/network/ServiceHosts.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(
    TLShouQuanVC, TULO_METHOD("setFromViewController:", [](TLShouQuanVC& screen, const Values& arguments) {
        // The opener is held weakly, so this screen does not keep it alive; an empty argument list
        // clears it.
        screen.fromViewController = arguments.empty() ? nullptr : arguments[0].objectAs<UIViewController>();
        return Value();
    }))

namespace {

constexpr const char* authoriseFailure = "授权失败，请重试";

}

TLShouQuanVC::~TLShouQuanVC()
{
    // Either pointer may be null, as the second request exists only once the first has succeeded.
    for (auto& request : { reqShouQuan, reqMove2Check }) {
        if (request)
            request->cancelRequest();
    }
}

void TLShouQuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("授权须知");
    // The way back to the cart without consenting: the screen's only other button gives the consent.
    createNavLeftBtnWithItem(std::string(), { self<TLShouQuanVC>(), &TLShouQuanVC::btnBackClick });
    view()->setBackgroundColor(UIColor::colorWithWhite(242 / 255.0, 1));
    auto& device = DeviceProfile::shared();
    // The 64 points left free at the top are also taken off the height: on a screen 568 high the
    // view is 504 high and ends at the bottom edge.
    viewShouQuan
        = TLShouQuanView::getWithFrame<TLShouQuanView>(CGRectMake(0, 64, device.screenWidth, device.screenHeight - 64));
    // The screen owns the view and the view holds its delegate weakly, so the two form no
    // ownership cycle.
    viewShouQuan->delegate = self<TLShouQuanVC>();
    view()->addSubview(viewShouQuan);
}

void TLShouQuanVC::btnBackClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLShouQuanVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

std::string TLShouQuanVC::noticeURL()
{
    if (ServiceHosts::currentEnvironment() == ServiceHosts::Environment::SIT)
        return {};
    return TLComUtilReqURL::wapDefaultUrl() + "/xuzhi.html";
}

void TLShouQuanVC::tldLabXZCheckDelegate()
{
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(noticeURL(), "途洛海外购授权须知");
    if (auto navigation = navigationController())
        navigation->pushViewController(web, true);
}

void TLShouQuanVC::tldBtnShouQuanCheckDelegate(TLBButton&) { req_URL_ShouQuan(); }

void TLShouQuanVC::req_URL_ShouQuan()
{
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLShouQuanVC>(), &TLShouQuanVC::reqShouQuan, request);
    // The screen takes no input while it waits, but the main loop stays free.
    request->setIsMask(true);
    request->reqWithViewParamsUrl(
        view(), Json::object(), CheckoutRequests::mobileURL("/haiwaigou/cart/overseasAuthorize.jsp"),
        [current](TLBaseDataRequest&) {
            // The move to checkout must wait for this reply, because it relies on the
            // authorisation having been recorded.
            if (auto screen = current())
                screen->req_URL_Move2Check();
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->authorisationFailed();
        });
}

void TLShouQuanVC::req_URL_Move2Check()
{
    auto request = std::make_shared<SBRequest>();
    auto current = keepAsLatestRequest(self<TLShouQuanVC>(), &TLShouQuanVC::reqMove2Check, request);
    request->reqWithViewParamsUrl(
        view(), Json::object(), CheckoutRequests::mobileURL("/haiwaigou/checkout/moveToCheckout.jsp"),
        [current](TLBaseDataRequest&) {
            auto screen = current();
            if (!screen)
                return;
            // The fill order is created by its class name, which spares this file its header. The
            // cast gives null for an object that is no view controller, and then nothing is
            // pushed.
            auto fillOrder = std::dynamic_pointer_cast<UIViewController>(
                ClassRegistry::shared().create("TLFHaiWaiGouTXDingDanVC"));
            if (!fillOrder)
                return;
            // Both values are set before the push, so that the fill order has them when its view
            // loads.
            NamedSetters::setKey(*fillOrder, "isFromShouQuan", Value(true));
            NamedSetters::setKey(*fillOrder, "prop27", Value("授权须知"));
            if (auto navigation = screen->navigationController())
                navigation->pushViewController(fillOrder, true);
        },
        [current](TLBaseDataRequest&) {
            if (auto screen = current())
                screen->authorisationFailed();
        });
}

// Shared by both requests. If the second one failed, the authorisation itself had already been
// accepted and only the move to checkout is undone.
void TLShouQuanVC::authorisationFailed()
{
    showToastWithMessage(std::string(authoriseFailure));
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}
