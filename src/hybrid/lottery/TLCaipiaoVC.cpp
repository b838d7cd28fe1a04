/*
 * Drives a web view through the lottery's pages and steers by the address of the last navigation,
 * kept in request. The start check first reads the page being left out of request, remembering its
 * lottery, issue and title if it was a picking page, then stores the new address and asks
 * TLCaiPiaoURLHandle whether it may load. The back button and the page records read request as
 * well. Loads that the screen starts itself go through wapLoadWithUrl and come back through the
 * same start check.
 */
#include "src/hybrid/lottery/TLCaipiaoVC.h"

#include "src/analytics/tables/TLCaiPiaoBCL1503.h"
#include "src/foundation/TLBTool.h"
#include "src/hybrid/lottery/LotteryPageSupport.h"
#include "src/hybrid/lottery/TLCaiPiaoURLHandle.h"
#include "src/hybrid/lottery/TLCaipiaoReLoad.h"
#include "src/hybrid/web/TLBWebView.h"
#include "src/hybrid/web/TLPopOverView.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/CMMotionManager.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"

#include <nlohmann/json.hpp>

#include <cmath>

TULO_REGISTER_CLASS(TLCaipiaoVC, TULO_PROPERTY(caipiaoUrl), TULO_PROPERTY(curPick), TULO_PROPERTY(curIssue),
    TULO_PROPERTY(curTitle), TULO_PROPERTY(prop27),
    TULO_METHOD("initWithURL:title:",
        [](TLCaipiaoVC& self, const Values& arguments) {
            // A missing or non-string argument becomes an empty string, so a call by name with too
            // few arguments still runs.
            auto text = [&arguments](size_t index) {
                auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
                return json && json->is_string() ? json->get<std::string>() : std::string();
            };
            self.initWithURL(text(0), text(1));
            return Value();
        }),
    TULO_METHOD("gotoXuanhao",
        [](TLCaipiaoVC& self, const Values&) {
            self.gotoXuanhao();
            return Value();
        }),
    TULO_METHOD("tldOp_loginSuccessAndWillDismiss",
        [](TLCaipiaoVC& self, const Values&) {
            self.tldOp_loginSuccessAndWillDismiss();
            return Value();
        }),
    TULO_METHOD("tldOp_noLoginAndCancel", [](TLCaipiaoVC& self, const Values&) {
        self.tldOp_noLoginAndCancel();
        return Value();
    }))

namespace {

constexpr double caipiaoBarHeight = 64; // Points.
constexpr const char* caipiaoMenuItems[] = { "近期开奖", "玩法介绍" };

}

// Cuts off what could still call into the screen, the accelerometer and the web view. The network
// indicator belongs to the whole app, and a load dropped here gets no finish callback to turn it
// off.
TLCaipiaoVC::~TLCaipiaoVC()
{
    if (motionManager)
        motionManager->stopAccelerometerUpdates();
    if (webView)
        webView->setDelegate({});
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
}

void TLCaipiaoVC::initWithURL(const std::string& URL, const std::string& title)
{
    _startURL = URL;
    _startTitle = title;
    motionManager = std::make_shared<CMMotionManager>();
    motionManager->accelerometerUpdateInterval = 1.0 / 60;
    // Comes last because it makes viewDidLoad run, which reads the start address and title.
    view();
}

void TLCaipiaoVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    isSupportShouShiBack = false;
    auto protectedSelf = self<TLCaipiaoVC>();
    createNavBarViewWithTitle(_startTitle);
    createNavLeftBtnWithItem(std::string(), LotteryPageSupport::action(protectedSelf, &TLCaipiaoVC::btnClickBack));
    createNavRightBtnWithItem(UIImage::imageNamed("nav_btn_share.png"),
        LotteryPageSupport::action(protectedSelf, &TLCaipiaoVC::showPopoverView));
    // The bar makes this button, so it can be fetched only after createNavRightBtnWithItem. It
    // stays hidden until showMenuButton(true).
    _menuButton = superNavBarView->btnRight();
    if (_menuButton)
        _menuButton->setHidden(true);
    setNavTitle(_startTitle);

    auto screen = UIScreen::mainScreen()->bounds().size;
    webView = std::make_shared<UIWebView>();
    // The web view fills the screen below the bar: on a 375 by 667 screen it is 375 by 603,
    // starting at y 64.
    webView->initWithFrame(CGRect { { 0, caipiaoBarHeight }, { screen.width, screen.height - caipiaoBarHeight } });
    webView->scrollView()->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    webView->setDelegate(std::static_pointer_cast<UIWebViewDelegate>(protectedSelf));
    view()->addSubview(webView);

    pop = std::make_shared<TLPopOverView>();
    // The screen owns the menu and the menu holds this callback; a strong reference would keep
    // both alive for good.
    WeakRef<TLCaipiaoVC> weakSelf = protectedSelf;
    pop->initWithPoint(CGPoint { screen.width - 40, 55 },
        std::vector<std::string>(std::begin(caipiaoMenuItems), std::end(caipiaoMenuItems)), [weakSelf](long index) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->chooseMenuItem(index);
        });
    pop->setHidden(true);
    // Added after the web view so that the menu lies on top of it.
    view()->addSubview(pop);

    // Loading starts once the delegate, button and menu are in place, because the first navigation
    // already runs the start check, which hides the menu.
    wapLoadWithUrl(_startURL);
}

void TLCaipiaoVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLCaipiaoVC::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // Otherwise a shake would go on picking numbers while another screen covers this one.
    stopAcceleration();
}

void TLCaipiaoVC::setNavTitle(const std::string& text)
{
    title = text;
    if (superNavBarView)
        superNavBarView->setIdNavTitle(text);
}

std::string TLCaipiaoVC::navTitle() const
{
    // The bar's label is what the user sees, so it wins; the stored title serves until the label
    // exists.
    return superNavBarView && superNavBarView->labelTitle ? superNavBarView->labelTitle->text() : title;
}

void TLCaipiaoVC::showMenuButton(bool isShown)
{
    if (!_menuButton)
        return;
    _menuButton->setHidden(!isShown);
    _menuButton->setImage(UIImage::imageNamed(isShown ? "dot3.png" : "nav_btn_share.png"), UIControlState::Normal);
}

void TLCaipiaoVC::wapLoadWithUrl(const std::string& URL)
{
    if (!webView)
        return;
    // A load stopped here can report a cancelled error, which webViewDidFailLoadWithError ignores.
    webView->stopLoading();
    NSURLRequest fresh;
    fresh.URL = URL;
    fresh.timeoutInterval = loadTimeout;
    // Must come before loadRequest, so that the login cookies are in place when the request goes
    // out.
    LotteryPageSupport::assemblyRequest(URL);
    webView->loadRequest(fresh);
}

void TLCaipiaoVC::gotoXuanhao()
{
    // The picking address needs all three values; with one of them empty, as before the first
    // picking page has been left, the hall loads instead.
    if (!curPick.empty() && !curIssue.empty() && !curTitle.empty())
        wapLoadWithUrl(TLCaipiaoReLoad::getXuanhaoWithLott_id(curPick, curIssue, curTitle));
    else
        gotoDating();
}

void TLCaipiaoVC::gotoDating() { wapLoadWithUrl(TLCaipiaoReLoad::getCaipiaoDaTing()); }

void TLCaipiaoVC::startAcceleration()
{
    if (!motionManager)
        return;
    // The motion manager belongs to the screen and keeps this handler, so a strong reference would
    // form a cycle.
    WeakRef<TLCaipiaoVC> weakSelf = self<TLCaipiaoVC>();
    motionManager->startAccelerometerUpdatesToQueue(DispatchQueue::main(), [weakSelf](const CMAccelerometerData& data) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        const auto& acceleration = data.acceleration;
        // One axis is enough and the direction does not matter: x at -2.3 counts, exactly 2.0 does
        // not. A phone at rest reads about 1 g from gravity, well under the threshold.
        if (std::fabs(acceleration.x) > shakeThreshold || std::fabs(acceleration.y) > shakeThreshold
            || std::fabs(acceleration.z) > shakeThreshold) {
            AudioServicesPlaySystemSound(shakeSound);
            if (strongSelf->webView)
                strongSelf->webView->stringByEvaluatingJavaScriptFromString("lottery_auto_select()");
        }
    });
}

void TLCaipiaoVC::stopAcceleration()
{
    if (motionManager)
        motionManager->stopAccelerometerUpdates();
}

// The button's selected state doubles as the record of whether the menu is open, which
// showPopoverView reads to toggle it. Change both here together, or the next tap does the wrong
// thing.
void TLCaipiaoVC::setMenuVisible(bool isVisible)
{
    if (_menuButton)
        _menuButton->setSelected(isVisible);
    if (pop)
        pop->setHidden(!isVisible);
}

void TLCaipiaoVC::showPopoverView(UIControl*) { setMenuVisible(!(_menuButton && _menuButton->isSelected())); }

// Loads the last remembered page address again with its query rebuilt: AppTitle becomes the item's
// name, and "pt" is 1 for item 0 and 2 for item 1. On a picking page the "pt" also keeps
// webViewDidFinishLoad from sending another picking record.
void TLCaipiaoVC::chooseMenuItem(long index)
{
    setMenuVisible(false);
    if (index < 0 || index > 1)
        return;
    auto parameters = TLBTool::getParameterWithURL(caipiaoUrl);
    // Setting a key on a JSON value that is neither an object nor null throws, so other values are
    // replaced first.
    if (!parameters.is_object())
        parameters = Json::object();
    parameters["AppTitle"] = TLBTool::UrlValueEncode(caipiaoMenuItems[index]);
    // Without a '?' find gives npos, and substr then keeps the whole address.
    auto address = caipiaoUrl.substr(0, caipiaoUrl.find('?'));
    auto URL = TLBTool::combinationURL(address, parameters) + (index == 0 ? "&pt=1" : "&pt=2");
    wapLoadWithUrl(URL);
}

// The last address decides: a picking page leads to the hall whatever the history holds, and the
// hall closes the screen. Other pages step back in the history, or close the screen when there is
// none.
void TLCaipiaoVC::btnClickBack(UIControl*)
{
    auto previous = TLBTool::getParameterWithURL(request.URL);
    auto act = JsonField::text(previous, "act");
    if (act == "pick") {
        gotoDating();
        return;
    }
    // Set before goBack, because the start check of that history move reads the flag.
    if (act == "betting" && !LotteryPageSupport::has(previous, "from"))
        isBackToBet = true;
    if (act == "index") {
        closeScreen();
        return;
    }
    if (webView && webView->canGoBack())
        webView->goBack();
    else
        closeScreen();
}

void TLCaipiaoVC::closeScreen()
{
    // The pop may drop the last outside reference to the screen; this one keeps it alive until the
    // method returns.
    auto protectedSelf = self<TLCaipiaoVC>();
    // Cleared before the pop, so a late load error cannot raise an alert for a screen that is
    // going away.
    if (webView)
        webView->setDelegate({});
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

bool TLCaipiaoVC::webViewShouldStartLoadWithRequest(
    UIWebView& webView, const NSURLRequest& next, UIWebViewNavigationType type)
{
    // Checked first, so a repeated tap changes none of the remembered state.
    if (TLBWebView::isRepeatedLinkTap(webView, next, type))
        return false;
    auto protectedSelf = self<TLCaipiaoVC>();
    // request still holds the page being left, since it is replaced only further down. Going from
    // a picking page with lott_id 5 to its betting page therefore stores 5 in curPick.
    auto previous = TLBTool::getParameterWithURL(request.URL);
    auto act = JsonField::text(previous, "act");
    if (act == "pick" && LotteryPageSupport::has(previous, "lott_id") && LotteryPageSupport::has(previous, "issue")
        && LotteryPageSupport::has(previous, "AppTitle")) {
        curPick = JsonField::text(previous, "lott_id");
        curIssue = JsonField::text(previous, "issue");
        // Decoded because getXuanhaoWithLott_id escapes the whole address again.
        curTitle = LotteryPageSupport::decoded(JsonField::text(previous, "AppTitle"));
    }
    // Leaving a myLottery page forgets the lottery, so gotoXuanhao then leads to the hall.
    if (act == "myLottery") {
        curPick.clear();
        curIssue.clear();
        curTitle.clear();
    }
    // request is not updated on this path, so the fresh load sees the betting page as its previous
    // page too. Clearing the flag before that load is what stops this branch from matching again
    // without end.
    if (act == "betting" && !LotteryPageSupport::has(previous, "from") && isBackToBet) {
        // The page the back button returns to is loaded afresh, not shown from history: the fresh load goes
        // through this same check, and the history move stops here.
        isBackToBet = false;
        wapLoadWithUrl(next.URL);
        return false;
    }
    // Addresses with nlg=1 are not remembered, so the menu builds on the last page that had none.
    if (next.URL.find("nlg=1") == std::string::npos)
        caipiaoUrl = next.URL;
    // Stored before the handler decides, so a navigation it refuses is still the one tried again
    // after a login.
    request = next;
    setMenuVisible(false);
    LotteryPageSupport::assemblyRequest(next.URL);
    return TLCaiPiaoURLHandle::handleWithRequest(next.URL, protectedSelf);
}

void TLCaipiaoVC::webViewDidStartLoad(UIWebView&)
{
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = true;
}

void TLCaipiaoVC::webViewDidFinishLoad(UIWebView&)
{
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    auto parameters = TLBTool::getParameterWithURL(request.URL);
    auto act = JsonField::text(parameters, "act");
    auto shown = webView ? webView->request().URL : std::string();
    Ref<TLCaiPiaoBCL1503> record;
    // The hall is recognised by the address the web view really shows, and extra parameters after
    // the hall's text do not matter. The other two pages are recognised by request.
    if (shown.find(TLCaipiaoReLoad::getCaipiaoDaTing()) != std::string::npos) {
        record = caiPiaoHomeBCL = TLCaiPiaoBCL1503::sendCaiPiaoHomeBCL(prop27);
    } else if (act == "pick" && !LotteryPageSupport::has(parameters, "pt")) {
        record = caiPiaoPickBCL = TLCaiPiaoBCL1503::sendPickNumBCL(navTitle(), prop27);
    } else if (act == "betting" && !LotteryPageSupport::has(parameters, "from")) {
        record = caiPiaoBetBCL = TLCaiPiaoBCL1503::sendCaiPiaoBetBCL(navTitle(), prop27);
    }
    // Each record takes the previous one's page name and leaves its own for the next. A page
    // without a record leaves prop27 alone, so the chain skips it.
    if (record)
        prop27 = record->pageName;
}

void TLCaipiaoVC::webViewDidFailLoadWithError(UIWebView&, const UIWebViewError& error)
{
    UIApplication::sharedApplication()->networkActivityIndicatorVisible = false;
    // Stopped, replaced or refused navigations end with these codes; they are part of normal use
    // and must not raise the alert.
    if (error.code == UIWebViewError::cancelled || error.code == UIWebViewError::frameLoadInterrupted)
        return;
    auto alert = std::make_shared<UIAlertView>();
    alert->initWithTitle("", "彩票正在升级,请过一会再试试吧",
        std::static_pointer_cast<UIAlertViewDelegate>(self<TLCaipiaoVC>()), "确定", {});
    alert->show();
}

void TLCaipiaoVC::alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex)
{
    // Index 0 is "确定", the alert's single button, so confirming the failure leaves the screen.
    if (buttonIndex == 0)
        closeScreen();
}

// Puts the last navigation to the handler again after a short wait. The weak reference lets the
// screen be closed and freed in the meantime.
void TLCaipiaoVC::tldOp_loginSuccessAndWillDismiss()
{
    WeakRef<TLCaipiaoVC> weakSelf = self<TLCaipiaoVC>();
    DispatchQueue::main()->after(loginRetryDelay, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            TLCaiPiaoURLHandle::handleWithRequest(strongSelf->request.URL, strongSelf);
    });
}

// viewWillDisappear may have stopped the readings, so a cancelled login turns shake picking on
// again.
void TLCaipiaoVC::tldOp_noLoginAndCancel() { startAcceleration(); }
