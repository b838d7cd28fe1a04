/*
 * Runs the part of a screen's life that screens share and gives short calls for toasts, alerts,
 * the progress indicator and the navigation bar. Appearing registers the screen with the tab bar
 * manager; disappearing runs the stored closers and withdraws the registration if it is still this
 * screen's. The alert overloads add defaults step by step and end in one TLBUITools call. The
 * bar's creating methods go through ensureNavBar() first, while setSectondVcNavBar() only
 * recolours a bar that exists. A subclass that overrides a life-cycle method has to call the one
 * here to keep this working.
 */
#include "src/ui/base/SBViewController.h"

#include "src/network/RequestFailure.h"
#include "src/network/TLBaseDataRequest.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <cstdlib>
#include <utility>
#include <vector>

// The tracking key every screen holds: screens made by name are given it, whichever screen the name makes.
TULO_REGISTER_CLASS(SBViewController, TULO_PROPERTY(prop27))

namespace {

// The app shell's tab bar manager keeps the screen from which login sheets and app-wide alerts are presented.
// The shell sits above this layer, so it is reached by name.
constexpr const char* tabBarManager = "TPTabBarManager";

Ref<NSObject> pushRootVC() { return ClassRegistry::shared().perform(tabBarManager, "pushRootVC", {}).object(); }

void setPushRootVC(const Ref<NSObject>& screen)
{
    // A null screen is sent as an empty Value, not as a Value holding a null reference.
    ClassRegistry::shared().perform(tabBarManager, "setPushRootVC:", { screen ? Value(screen) : Value() });
}

Ref<UIColor> screenRgb(int red, int green, int blue) { return ControlStyle::rgbColor(red, green, blue); }

// Seconds a toast lasts unless told.
constexpr float toastSeconds = 1.5f;

}

SBViewController::SBViewController()
{
    foreverFullScreenFit();
    prop27.clear();
    isSupportShouShiBack = true;
}

SBViewController::~SBViewController()
{
    // The observer is known by its raw pointer, so the entry has to go before the object does.
    NSNotificationCenter::defaultCenter().removeObserver(this, SBReachability::changedNotification, nullptr);
    // Covers a screen destroyed without disappearing; after viewWillDisappear() the list is empty,
    // so no closer runs twice. Weak references to the screen no longer lock at this point, so a
    // closer has to hold what it closes directly, not reach it through the screen.
    closeWhatGoesWithScreen();
}

// An empty function is dropped here, because calling one later would throw.
void SBViewController::closesWithScreen(std::function<void()> close)
{
    if (close)
        _closedWithScreen.push_back(std::move(close));
}

void SBViewController::closeWhatGoesWithScreen()
{
    // A close may show or close something else of the screen: the list is taken first.
    auto closing = std::exchange(_closedWithScreen, {});
    // Walks the local list, so a closer that registers another does not disturb the loop; the new
    // one waits for the next disappearance or the destructor.
    for (auto& close : closing)
        close();
}

void SBViewController::foreverFullScreenFit()
{
    // Systems before 7 asked for full-screen layout instead; the headless controller always lays out so.
    if (DeviceProfile::shared().systemVersionNumber() >= 7.0)
        automaticallyAdjustsScrollViewInsets = false;
}

void SBViewController::viewDidLoad()
{
    UIViewController::viewDidLoad();
    view()->setBackgroundColor(screenRgb(242, 242, 242));
    // Comes last, so an override finds the view loaded and its background set.
    createVCRoute();
}

void SBViewController::viewWillAppear(bool animated)
{
    UIViewController::viewWillAppear(animated);
    setPushRootVC(self<SBViewController>());
    stateBarIsShow(true);
}

void SBViewController::viewDidAppear(bool animated)
{
    UIViewController::viewDidAppear(animated);
    if (!isPaymentResult)
        return;
    // On the loop's next turn: the cashier that pushed this page may still be running the call that did.
    auto weakPage = weakSelf<SBViewController>();
    // The page is held weakly: one closed before that turn, or one in no navigation controller,
    // changes nothing.
    DispatchQueue::main()->async([weakPage] {
        auto page = weakPage.lock();
        auto navigation = page ? page->navigationController() : nullptr;
        if (!navigation)
            return;
        // This is a copy; the navigation controller sees the change only through
        // setViewControllers() below.
        auto stack = navigation->viewControllers();
        auto madeOrPaidTheOrder = [](const Ref<UIViewController>& screen) {
            auto made = std::dynamic_pointer_cast<SBViewController>(screen);
            return made && (made->isCashier || made->isOrderMaker);
        };
        // For example, home, goods, order maker, cashier, result becomes home, goods, result.
        // Screens not derived from SBViewController fail the cast and stay, and a stack with
        // nothing to remove is not set again.
        if (std::erase_if(stack, madeOrPaidTheOrder) > 0)
            navigation->setViewControllers(stack, false);
    });
}

void SBViewController::viewWillDisappear(bool animated)
{
    closeWhatGoesWithScreen();
    stateBarIsShow(false);
    // A screen covered by another leaves the new one registered.
    if (pushRootVC().get() == static_cast<NSObject*>(this))
        setPushRootVC(nullptr);
    // The base is told last, after the closers, the status bar and the registration are dealt
    // with.
    UIViewController::viewWillDisappear(animated);
}

void SBViewController::stateBarIsShow(bool hide)
{
    UIApplication::sharedApplication()->setStatusBarHidden(isFullScreenFat ? hide : false, false);
}

void SBViewController::createVCRoute() { }

void SBViewController::createVCRouteWithRootScheme(const std::string&) { }

bool SBViewController::isFirstResponderController() const
{
    auto navigation = navigationController();
    if (!navigation || navigation->viewControllers().empty())
        return false;
    // Compares identity with the top of the stack. The empty stack is turned away above because
    // back() on an empty vector is undefined.
    return navigation->viewControllers().back().get() == this;
}

Ref<UIView> SBViewController::getRequestLoadingV(long kind, const Ref<UIView>& view)
{
    // Kinds 0 and 4 give the view (4 & 3 is 0); kinds 1, 2, 3 and 5 give nothing (5 & 3 is 1).
    return (kind & 3) == 0 ? view : nullptr;
}

CGRect SBViewController::screenFrameBelowBar()
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    // A screen of 320 by 568 gives (0, 64, 320, 504), which starts right under the 64-point bar.
    return CGRectMake(0, 64, screen.width, screen.height - 64);
}

long SBViewController::tableViewNumberOfRowsInSection(UITableView&, long) { return 0; }

// Makes a plain cell each time without asking the table for a reusable one. With the default count
// of 0 rows a table has no cell to ask for, so this matters to a screen that overrides only the
// count.
Ref<UITableViewCell> SBViewController::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    auto cell = std::make_shared<UITableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    return cell;
}

void SBViewController::didBeginLoadData(PullRefreshView&) { }

// Toasts and alerts.

void SBViewController::showToastWithView(const Ref<UIView>& view, const std::optional<std::string>& message)
{
    // Passed on at once from the calling thread; only the variants without a view go through the
    // main queue first, to look up the window.
    TLBUITools::showToastWithView(view, message, toastSeconds);
}

void SBViewController::showToastWithMessage(const std::optional<std::string>& message)
{
    showToastWithMessage(message, toastSeconds);
}

void SBViewController::showToastWithMessage(const std::optional<std::string>& message, float durationSeconds)
{
    // The app's window is looked up on the main thread, where the application lives. A toast without words tells
    // the failure being reported now, which is over by then.
    DispatchQueue::main()->async([message, durationSeconds, failure = RequestFailure::beingReported()] {
        // The failure was captured when the toast was asked for, and this object makes it the
        // reported one again while the block runs. It needs a name: a temporary would end before
        // the toast call below.
        RequestFailure::Reporting reporting(failure);
        auto delegate = UIApplication::sharedApplication()->delegate();
        // Without an application delegate the view passed on is null.
        TLBUITools::showToastWithView(delegate ? delegate->window() : nullptr, message, durationSeconds);
    });
}

// The shorter overloads lead to the longer ones: this one adds an empty delegate, the next
// noAlertTag, the next the single button "确定", and the last the title "提示" before handing over to
// showAlertWithTitle().
void SBViewController::showAlertWithMessage(const std::string& message) { showAlertWithMessage(message, {}); }

void SBViewController::showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate)
{
    showAlertWithMessage(message, delegate, noAlertTag);
}

void SBViewController::showAlertWithMessage(
    const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag)
{
    showAlertWithMessage(message, delegate, tag, std::string("确定"), std::nullopt);
}

void SBViewController::showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
    const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle)
{
    // Buttons without a tag: noAlertTag fills the gap, and the given titles go on unchanged.
    showAlertWithMessage(message, delegate, noAlertTag, cancelButtonTitle, otherButtonTitle);
}

void SBViewController::showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
    long tag, const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle)
{
    showAlertWithTitle("提示", message, delegate, tag, cancelButtonTitle, otherButtonTitle);
}

void SBViewController::showAlertWithTitle(const std::string& title, const std::string& message)
{
    showAlertWithTitle(title, message, {});
}

void SBViewController::showAlertWithTitle(
    const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate)
{
    showAlertWithTitle(title, message, delegate, noAlertTag);
}

void SBViewController::showAlertWithTitle(
    const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag)
{
    showAlertWithTitle(title, message, delegate, tag, std::string("确定"), std::nullopt);
}

void SBViewController::showAlertWithTitle(const std::string& title, const std::string& message,
    const WeakRef<UIAlertViewDelegate>& delegate, const std::optional<std::string>& cancelButtonTitle,
    const std::optional<std::string>& otherButtonTitle)
{
    showAlertWithTitle(title, message, delegate, noAlertTag, cancelButtonTitle, otherButtonTitle);
}

void SBViewController::showAlertWithTitle(const std::string& title, const std::string& message,
    const WeakRef<UIAlertViewDelegate>& delegate, long tag, const std::optional<std::string>& cancelButtonTitle,
    const std::optional<std::string>& otherButtonTitle)
{
    // The title and message variants all meet here, so this is the one place where an empty title
    // is replaced.
    TLBUITools::showAlertWithTitle(
        title.empty() ? "提示" : title, message, delegate, tag, cancelButtonTitle, otherButtonTitle);
}

// The progress indicator.

void SBViewController::tuloShowHUD(bool show) { tuloShowHUD(show, false); }

void SBViewController::tuloShowHUD(bool show, bool notMask) { tuloShowHUD(show, notMask, ""); }

void SBViewController::tuloShowHUD(bool show, bool notMask, const std::string& labelText)
{
    auto application = UIApplication::sharedApplication();
    // An indicator that has been taken off its view counts as gone and is replaced. The label and
    // mask setting are applied only when one is made. The test also runs when hiding, so the
    // hiding path below has an indicator to work on even if none was shown.
    if (!superHUD || !superHUD->superview()) {
        auto hud = std::make_shared<MBProgressHUD>();
        hud->initWithView(view());
        hud->setLabelText(labelText);
        hud->setIsNotMask(notMask);
        superHUD = hud;
        view()->addSubview(hud);
    }
    if (show) {
        application->networkActivityIndicatorVisible = true;
        superHUD->show(true);
        return;
    }
    application->networkActivityIndicatorVisible = false;
    // The member is emptied before hide() runs, so the next show builds a new indicator even while
    // this one is still going away. The local reference keeps it alive until the last line.
    auto hud = std::move(superHUD);
    superHUD = nullptr;
    hud->hide(true);
    hud->setIsNotMask(false);
}

// The navigation bar.

void SBViewController::ensureNavBar()
{
    if (superNavBarView)
        return;
    superNavBarView = std::make_shared<SBNavigationBarView>();
    superNavBarView->initWithTitle("");
    // The bar joins the subviews at the first call that needs it, so views added to the screen
    // later lie above it where they overlap.
    view()->addSubview(superNavBarView);
}

void SBViewController::createNavBarViewWithTitle(const std::string& title)
{
    ensureNavBar();
    superNavBarView->setIdNavTitle(title);
}

void SBViewController::createNavBarViewWithTitle(const Ref<UIView>& titleView)
{
    ensureNavBar();
    superNavBarView->setIdNavTitle(titleView);
}

void SBViewController::createNavLeftBtnWithItem(const SBNavItem& item, const TLBControlAction& action)
{
    ensureNavBar();
    if (std::holds_alternative<std::monostate>(item))
        return;
    // The button may be made by this call, so the action can be set only afterwards.
    superNavBarView->createNavLeftBtnWithItem(item);
    // btnLeft() locks a weak reference, so it can give null, as when the left list has been
    // replaced by other buttons.
    if (auto button = superNavBarView->btnLeft())
        button->setTarget(action);
}

void SBViewController::createNavRightBtnWithItem(const SBNavItem& item, const TLBControlAction& action)
{
    ensureNavBar();
    if (std::holds_alternative<std::monostate>(item))
        return;
    // Same order as on the left: the item first, since it may make the button, then the action.
    superNavBarView->createNavRightBtnWithItem(item);
    if (auto button = superNavBarView->btnRight())
        button->setTarget(action);
}

void SBViewController::setSectondVcNavBar()
{
    // Without a bar nothing happens, and only what the bar holds now is recoloured, so this goes
    // after the title and buttons are set.
    if (!superNavBarView)
        return;
    superNavBarView->setBackgroundColor(screenRgb(232, 72, 75));
    superNavBarView->viewBottomLine->setHidden(true);
    superNavBarView->labelTitle->setTextColor(UIColor::whiteColor());
    // An empty title marks the back arrow, which needs a white picture; a left button with text
    // keeps its item and gets white text in the loop below.
    if (auto back = superNavBarView->btnLeft(); back && back->titleForState(UIControlState::Normal).empty())
        back->setNorImg(UIImage::imageNamed("nav_btn_back_bai"));
    // Walks the bar's own lists by pointer, without copying them, so the loop body must not add or
    // remove buttons. Elements that are not buttons are passed over.
    for (auto* list : { &superNavBarView->aryLeftBtns(), &superNavBarView->aryRightBtns() }) {
        for (auto& element : *list) {
            if (auto button = std::dynamic_pointer_cast<UIButton>(element))
                button->setTitleColor(UIColor::whiteColor(), UIControlState::Normal);
        }
    }
}

// Lives here because the header only forward-declares TLBaseDataRequest; the template
// readAgainWhenLost() there reaches the failure through this call.
RequestFailure SBViewController::requestFailureOf(const TLBaseDataRequest& request) { return request.failure(); }
