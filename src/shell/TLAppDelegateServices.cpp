// The app-wide services of the app delegate: clearing the screen, tab jumps, the cart count, the session expiry
// and the login sheet's outcome.

#include "src/shell/TLAppDelegate.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/cart/TLRShopCartNumRequestObject.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/TLFNetCookie.h"
#include "src/shell/ShellSupport.h"
#include "src/shell/TLFGetAppDelegateForBase.h"
#include "src/shell/TPTabBarManager.h"
#include "src/shell/TPTuloTooBar.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <utility>

using ShellSupport::make;
using ShellSupport::perform;
using ShellSupport::performOn;

namespace {

// Name of the notification that postStopTimerNotity sends. Observers match it by this exact text,
// so a change here has to be made at every observer too.
constexpr const char* stopTimerNotification = "shouldPopToRootViewController";
constexpr double clearScreenWaitSeconds = 0.3;
// Tab tags, which jumpToNav and getNavControllerByIndex are given here. They are not the
// zero-based positions that getLastSelectedTabPageName works with.
constexpr long homeTabTag = 100;
constexpr long categoryTabTag = 101;
constexpr long cartTabTag = 103;
constexpr long accountTabTag = 104;
// Indexed by zero-based tab position 0 to 3. The fifth tab is left out because its name depends on
// the login state; getLastSelectedTabPageName chooses it.
constexpr std::array<const char*, 4> tabPageNames { "主页", "商品列表:分类浏览", "搜索页", "购物流程:普通:购物车页" };

// The last screen of the current tab's navigation stack.
Ref<UIViewController> currentTopScreen()
{
    // Null when there is no current navigation controller or its stack is empty; the emptiness
    // test has to come first because back() on an empty vector is undefined. A screen presented
    // modally over the result is not looked at, so callers ask for presentedViewController
    // themselves.
    auto navigation = TPTabBarManager::share()->curNavController();
    if (!navigation || navigation->viewControllers().empty())
        return nullptr;
    return navigation->viewControllers().back();
}

}

// MARK: - Clearing the screen

void TLAppDelegate::postStopTimerNotity()
{
    NSNotificationCenter::defaultCenter().postNotificationName(stopTimerNotification);
}

// Dismisses without animation, so no transition is started that the following clean-up or tab jump
// would have to wait for.
void TLAppDelegate::cleanModalViewController()
{
    auto top = currentTopScreen();
    if (top && top->presentedViewController())
        top->dismissViewControllerAnimated(false, [] {});
}

// Works by exclusion: whatever sits directly in the root view and is neither the current tab's
// view nor the bar goes. A new permanent view added to the root must be exempted here, or the next
// tab jump removes it.
void TLAppDelegate::cleanSubView()
{
    auto manager = TPTabBarManager::share();
    auto root = manager->rootViewController();
    if (!root)
        return;
    auto navigation = manager->curNavController();
    Ref<UIView> tabView = navigation ? navigation->view() : nullptr;
    Ref<UIView> bar = manager->toorBarView;
    // A copy of the list, so removing a view from its parent does not disturb the loop.
    auto subviews = root->view()->subviews();
    for (auto& subview : subviews) {
        if (subview != tabView && subview != bar)
            subview->removeFromSuperview();
    }
}

// The wait runs the main run loop from inside this call, so timers, events and queued main-thread
// work can run before it returns. Callers must not assume that state they read earlier still holds
// afterwards; those that need no wait use the NoWait form.
void TLAppDelegate::popCurVC_AllSubVCAndViews()
{
    // Work run during the nested loop could drop the last outside reference to the delegate; this
    // one keeps it alive until the call returns.
    auto protectedSelf = self<TLAppDelegate>();
    popCurVC_AllSubVCAndViewsNoWait();
    NSRunLoop::mainRunLoop().runMode(RunLoopMode::Default, clearScreenWaitSeconds);
}

// Does the clearing against the tab that is current now, so the jump methods call it before
// jumpToNav: after the jump, the overlays and modal screen of the tab being left would no longer
// be the ones looked up.
void TLAppDelegate::popCurVC_AllSubVCAndViewsNoWait()
{
    postStopTimerNotity();
    cleanModalViewController();
    cleanSubView();
}

// MARK: - Tab jumps

void TLAppDelegate::backToFirstNavController()
{
    popCurVC_AllSubVCAndViewsNoWait();
    TPTabBarManager::share()->jumpToNav(homeTabTag);
}

void TLAppDelegate::backToFenLeiNavController()
{
    popCurVC_AllSubVCAndViewsNoWait();
    TPTabBarManager::share()->jumpToNav(categoryTabTag);
}

// Searches from the root of the stack towards the top, so the screen nearest the root wins when
// several match. Subclasses match as well, and null means no such tab or no such screen.
Ref<UIViewController> TLAppDelegate::firstScreenOfTab(long tag, std::string_view className) const
{
    auto navigation = TPTabBarManager::share()->getNavControllerByIndex(tag);
    if (!navigation)
        return nullptr;
    for (auto& controller : navigation->viewControllers()) {
        if (controller->isKindOfClass(className))
            return controller;
    }
    return nullptr;
}

void TLAppDelegate::toHomeVCWithType(long long type, const Value& data, const Value& tempData)
{
    backToFirstNavController();
    if (type == 0)
        return;
    WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
    // Queued rather than called directly, so the home screen is asked only after the current
    // main-thread work, including the tab jump, has finished. The screen and its navigation
    // controller are looked up when the block runs, not now.
    DispatchQueue::main()->async([weakSelf, type, data, tempData] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        auto home = strongSelf->firstScreenOfTab(homeTabTag, "TLFShouYeVC");
        performOn(home, "toHomeVCWithVC:withType:data:tempData:",
            { Value(TPTabBarManager::share()->getNavControllerByIndex(homeTabTag)), Value(type), data, tempData });
    });
}

void TLAppDelegate::pushToMyTulosVC(const Ref<NSObject>& parameter)
{
    // A missing parameter gives code 0, which is not the account tab's code, so it falls through
    // to the branch without a navigation controller.
    auto code
        = parameter ? JsonDescription::longLongValue(parameter->valueForKey("jumpToMyTuloVCType").jsonOr(Json())) : 0;
    if (code == ShellSupport::accountTabPageCode) {
        popCurVC_AllSubVCAndViewsNoWait();
        TPTabBarManager::share()->jumpToNav(accountTabTag);
        return;
    }
    auto navigation = parameter ? parameter->valueForKey("nav").object() : nullptr;
    // With a "nav" the current tab stays and nothing is cleared; without one the account tab is
    // brought forward first. Either way the parameter then goes to the account screen, which opens
    // the page.
    if (!navigation) {
        popCurVC_AllSubVCAndViewsNoWait();
        TPTabBarManager::share()->jumpToNav(accountTabTag);
    }
    WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
    DispatchQueue::main()->async([weakSelf, parameter] {
        if (auto strongSelf = weakSelf.lock())
            performOn(
                strongSelf->firstScreenOfTab(accountTabTag, "TLFHYShouYeVC"), "pushToMyTulosVC:", { Value(parameter) });
    });
}

void TLAppDelegate::toGouWuCheVCWithType(long long type, const Value& data, const Value&)
{
    auto protectedSelf = self<TLAppDelegate>();
    TLBAppInfo::shared()->str3rdAPPScheme.clear();
    // Handed over before the screen is cleared, so the cart screen already has its data during the
    // 0.3-second wait and when its tab appears.
    if (!data.isNothing())
        performOn(firstScreenOfTab(cartTabTag, "TLFSCHomeVC"), "superPageName:data:", { Value(type), data });
    popCurVC_AllSubVCAndViews();
    TPTabBarManager::share()->jumpToNav(cartTabTag);
}

void TLAppDelegate::toNewGouWuCheVCFromNav(const Ref<UINavigationController>& navigation, const Value& data)
{
    // Set before the cart screen is made, so code that runs while it is constructed or pushed
    // already sees the flag.
    TLBAppInfo::shared()->isFromNavPush = true;
    auto cart = dynamicCast<UIViewController>(make("TLFSCHomeVC"));
    if (!cart || !navigation)
        return;
    navigation->pushViewController(cart, true);
    performOn(cart, "superPageName:data:", { Value(0), data });
}

// Compares identity, not just class: a cart screen pushed by toNewGouWuCheVCFromNav has the same
// class but is a different object, so it gives false.
bool TLAppDelegate::isDefalutGouWuCheVc(const Ref<NSObject>& screen) const
{
    auto cart = defalutSCVC.lock();
    return screen && cart && screen == cart && screen->isKindOfClass("TLFSCHomeVC");
}

long TLAppDelegate::getCurNavControllerIndex() const { return TPTabBarManager::share()->curNavControllerIndex; }

std::string TLAppDelegate::getLastSelectedTabPageName() const
{
    // Position 1 gives "商品列表:分类浏览"; position 4 is named by the login state at the time of the
    // call, not at the time of the selection; -1 or 5 gives an empty string.
    auto position = TPTabBarManager::share()->lastSelectedTabIndex;
    if (position >= 0 && position < static_cast<long>(tabPageNames.size()))
        return tabPageNames[position];
    if (position == 4)
        return TLFUserInfo::shared()->isLoggedIn() ? "我的途洛:首页:已登录" : "我的途洛:首页:未登录";
    return {};
}

void TLAppDelegate::showBottomView(bool show, bool animation)
{
    TPTabBarManager::share()->showBottomView(show, animation);
}

// MARK: - The cart count

void TLAppDelegate::updateShoppingCartNumber()
{
    // The count request is started, and the bar changed, on the main thread whichever thread asks.
    WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
    // Read on the calling thread before the hop, so the block acts on the login state at the time
    // of the ask, even if it changes before the block runs.
    bool loggedIn = TLFUserInfo::shared()->isLoggedIn();
    DispatchQueue::main()->async([weakSelf, loggedIn] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (loggedIn)
            strongSelf->getCarCountNumber({});
        else
            strongSelf->setBadgeNumber(Json());
    });
}

// Example: one caller asks with f, another with g before the reply. The second request replaces
// the first and the list holds f and g; the second reply runs both in that order. A late failure
// of the first request is no longer the latest, so it leaves the list alone.
void TLAppDelegate::getCarCountNumber(std::function<void()> completion)
{
    auto request = std::make_shared<TLRShopCartNumRequestObject>();
    reqShopCartNum = request;
    if (completion)
        cartCountCompletions.push_back(std::move(completion));
    WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
    // Weak, because the callbacks are handed to the request itself; a strong reference in them
    // could keep it alive through its own callbacks.
    WeakRef<TLRShopCartNumRequestObject> weakRequest = request;
    auto isLatest = [weakSelf, weakRequest] {
        auto strongSelf = weakSelf.lock();
        auto strongRequest = weakRequest.lock();
        return strongSelf && strongRequest && strongSelf->reqShopCartNum == strongRequest;
    };
    request->reqSuccess(
        [weakSelf, isLatest](TLBaseDataRequest& reply, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->setBadgeNumber(
                Json(std::to_string(JsonField::count(reply.idHandleredResult, "totalCount"))));
            // A count released meanwhile is older than the one its successor will bring.
            if (!isLatest())
                return;
            // The list is emptied before anything runs, so a completion that asks for the count
            // again adds to a fresh list and not to the one being looped over.
            auto waiting = std::exchange(strongSelf->cartCountCompletions, {});
            for (auto& next : waiting)
                next();
        },
        // A failed or cancelled count calls nobody: the next ask starts a new wait.
        [weakSelf, isLatest](TLBaseDataRequest&, long long) {
            if (auto strongSelf = weakSelf.lock(); strongSelf && isLatest())
                strongSelf->cartCountCompletions.clear();
        },
        [weakSelf, isLatest](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock(); strongSelf && isLatest())
                strongSelf->cartCountCompletions.clear();
        });
}

// The bar takes text, so a JSON number is not accepted: Json("3") shows 3, while Json(3) and null
// both show 0.
void TLAppDelegate::setBadgeNumber(const Json& count)
{
    auto bar = dynamicCast<TPTuloTooBar>(TPTabBarManager::share()->toorBarView);
    if (bar)
        bar->setGoodsNumStr(count.is_string() ? count : Json("0"));
}

long long TLAppDelegate::getBadgeNumber() const
{
    auto bar = dynamicCast<TPTuloTooBar>(TPTabBarManager::share()->toorBarView);
    return bar ? JsonNumber::count(Json(bar->goodsNumStr())) : 0;
}

// MARK: - Session expiry and the login sheet

void TLAppDelegate::handleSessionOut()
{
    // The expiry is noticed on the pipeline's queue; the user, the database, the bar and the alert are the
    // main thread's.
    if (!NSRunLoop::isMainThread()) {
        WeakRef<TLAppDelegate> weakSelf = self<TLAppDelegate>();
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->handleSessionOut();
        });
        return;
    }
    auto protectedSelf = self<TLAppDelegate>();
    // Read before anything is cleared, since it decides whether the remembered login row survives.
    auto row = TLSqlite::queryUserLoginData();
    const Json* thirdLogin = row && row->is_object() && row->contains("ThirdLogin") ? &(*row)["ThirdLogin"] : nullptr;
    // A password or store-card login ("NO") is remembered; any other is forgotten.
    if (!thirdLogin || !thirdLogin->is_string() || thirdLogin->get<std::string>().empty()
        || thirdLogin->get<std::string>() == "YES")
        TLSqlite::deleteUserLoginTableEx();
    TLFUserInfo::shared()->setUserStatusWhenLoginSessionTimeOut();
    TLFNetCookie::cleanCookie();
    perform("TLFZXKFPodManager", "loginOffEmAccount");
    setBadgeNumber(Json("0"));
    // When the login sheet is already up, the user is being asked to log in, so no alert is put
    // over it. The clearing above has still been done.
    if (checkShowLoginVC())
        return;
    WeakRef<TLAppDelegate> weakSelf = protectedSelf;
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        TLBUITools::showAlertWithTitle("提示", "对不起您的登录已超时，请重新登录",
            std::static_pointer_cast<UIAlertViewDelegate>(strongSelf), sessionOutAlertTag, std::string("取消"),
            std::string("确认"));
    });
}

// Button 1 opens the login sheet, and does nothing when there is no root screen to present it
// from. Button 0 goes to the home tab, logged out.
void TLAppDelegate::takeSessionOutAnswer(long buttonIndex)
{
    if (buttonIndex == 1) {
        if (!TPTabBarManager::share()->pushRootVC)
            return;
        pushToLoginVC();
        perform("TLFZXKFPodManager", "loginOffEmAccount");
    } else if (buttonIndex == 0) {
        backToFirstNavController();
    }
}

void TLAppDelegate::handleSessionOutReLoginWithChangeUser()
{
    backToFirstNavController();
    TLFUserInfo::shared()->isChangeAccountWhenLoginTimeOut = false;
}

// Looks only at a navigation controller presented by the top screen, and at that controller's top
// screen. A login screen presented bare, or covered by another screen in its own stack, gives
// false.
bool TLAppDelegate::checkShowLoginVC()
{
    auto top = currentTopScreen();
    auto presented = top ? dynamicCast<UINavigationController>(top->presentedViewController()) : nullptr;
    auto sheet = presented ? presented->topViewController() : nullptr;
    return sheet && sheet->isKindOfClass("TLFLoginVC");
}

// Safe to repeat: while the sheet is showing, a second call does nothing.
void TLAppDelegate::pushToLoginVC()
{
    if (checkShowLoginVC())
        return;
    presentLoginSheet(TPTabBarManager::share()->pushRootVC);
}

void TLAppDelegate::tldOp_loginSuccessAndWillDismiss()
{
    auto protectedSelf = self<TLAppDelegate>();
    // A login after an account change goes home instead of to the account tab, and this branch
    // wins over isGoToWoDeTuLuo.
    if (TLFUserInfo::shared()->isChangeAccountWhenLoginTimeOut) {
        handleSessionOutReLoginWithChangeUser();
        return;
    }
    if (isGoToWoDeTuLuo) {
        if (auto parameter = make("TLMJumpToMyTuloParam")) {
            NamedSetters::setKey(*parameter, "jumpToMyTuloVCType", Value(ShellSupport::accountTabPageCode));
            pushToMyTulosVC(parameter);
        } else {
            // Without the account feature's jump model, the account tab itself is the page.
            popCurVC_AllSubVCAndViewsNoWait();
            TPTabBarManager::share()->jumpToNav(accountTabTag);
        }
    }
    // The wish counts for one login only; cancelling the sheet drops it as well.
    isGoToWoDeTuLuo = false;
}

void TLAppDelegate::tldOp_noLoginAndCancel() { isGoToWoDeTuLuo = false; }

std::string TLAppDelegate::getTuloCacheFilePath() const { return TLBTool::getFilePathWithTuloCaches(); }

// MARK: - The current screen's name

TULO_REGISTER_CLASS(TLFGetAppDelegateForBase, TULO_CLASS_METHOD("getCurrentViewController", [](const Values&) {
    return Value(TLFGetAppDelegateForBase::getCurrentViewController());
}))

std::string TLFGetAppDelegateForBase::getCurrentViewController()
{
    auto delegate = UIApplication::sharedApplication()->delegate();
    auto top = delegate ? currentTopScreen() : nullptr;
    // The name is that of the object's actual class, not "SBViewController". Other screens, an
    // empty stack or a missing delegate give the fixed text below, so the result is never empty on
    // those paths.
    if (top && top->isKindOfClass("SBViewController"))
        return top->className();
    return "没有找到合适的View Controller";
}
