#pragma once

#include "src/network/RequestFailure.h"
#include "src/ui/base/Forward.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/ui/Geometry.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIViewController.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

struct RequestFailure;

// The base of every screen. Its own life cycle does little: a grey background, the tab bar manager's
// presenting screen (`pushRootVC`) while the screen is shown, the status bar hidden while a full-screen page
// is shown. Around it, parts a screen makes on demand: the custom navigation bar, a default table, a
// back-to-top button, a free-standing back button, the progress indicator, toasts and alerts, the top
// no-network banner and the warning views (no network, load failed, empty), one at a time.
//
// The screen is the delegate and data source of its default table and the delegate of the table's refresh
// views: subclasses override the table methods and didBeginLoadData. Main thread only, except the toasts and
// alerts, which may be asked for from any thread.
class TLBaseDataRequest;

class SBViewController : public UIViewController,
                         public UITableViewDelegate,
                         public UITableViewDataSource,
                         public PullRefreshViewDelegate {
    TULO_OBJECT(SBViewController, UIViewController)
public:
    using WarningButtonBlock = std::function<void(long buttonIndex)>;

    // The tag of the top no-network banner.
    static constexpr long long noNetViewTag = 201512091811;
    // The alert tag that stands for "no tag".
    static constexpr long noAlertTag = 2147483647;

    // Asks for content laid out from the top of the screen; prop27 empty; swipe-back allowed.
    SBViewController();
    ~SBViewController() override;

    void viewDidLoad() override;
    // Becomes the tab bar manager's presenting screen; shows the status bar (hides it for a full-screen page).
    void viewWillAppear(bool animated) override;
    // A payment's result page, once shown, takes the cashiers and order makers under it out of its stack.
    void viewDidAppear(bool animated) override;
    // Shows the status bar again; stops being the presenting screen when it still is.
    void viewWillDisappear(bool animated) override;

    // A page that tells a payment's result: once it shows, every cashier and every screen that made an order under it
    // leaves the stack, so that the way back never leads to paying the paid order again, nor to ordering it again.
    bool isPaymentResult { false };
    // An order's pay page, which leaves its stack under a payment's result page.
    bool isCashier { false };
    // A screen that makes an order (a fill order, a confirmation) and leaves its stack under a payment's result page,
    // as a cashier does: back from the result goes to where its module starts.
    bool isOrderMaker { false };

    // A window, sheet or panel the screen shows over the app goes with the screen: `close` runs once, when the
    // screen disappears (left, or covered by another) or is destroyed. It holds what it closes weakly and does
    // nothing once that has gone by itself.
    void closesWithScreen(std::function<void()> close);

    // True when this screen is the top of its navigation controller's stack.
    bool isFirstResponderController() const;
    // The view for kinds whose two lowest bits are clear (a first load), nothing for kinds 1 to 3 (loads started
    // by pull-to-refresh or load-more, whose header or footer shows progress).
    static Ref<UIView> getRequestLoadingV(long kind, const Ref<UIView>& view);
    // Content is laid out from the top of the screen: scroll views get no automatic insets.
    void foreverFullScreenFit();
    // Hides the status bar while a full-screen page is shown (`hide` YES on appearing); shows it for any other.
    virtual void stateBarIsShow(bool hide);
    // Hooks that nothing fills.
    virtual void createVCRoute();
    virtual void createVCRouteWithRootScheme(const std::string& scheme);

    // The default table's needs: no rows unless a screen says otherwise.
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    // The refresh views' request for data; screens start their first or next page here.
    void didBeginLoadData(PullRefreshView& view) override;

    // Toasts and alerts (through TLBUITools, on a later turn of the main loop). Toasts last 1.5 seconds unless
    // told; without a view they go on the app's window. Alerts are titled "提示" unless given a title, have the
    // one button "确定" unless given buttons, and carry no tag unless given one.
    void showToastWithView(const Ref<UIView>& view, const std::optional<std::string>& message);
    void showToastWithMessage(const std::optional<std::string>& message);
    void showToastWithMessage(const std::optional<std::string>& message, float durationSeconds);
    void showAlertWithMessage(const std::string& message);
    void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate);
    void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag);
    void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate,
        const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle);
    void showAlertWithMessage(const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag,
        const std::optional<std::string>& cancelButtonTitle, const std::optional<std::string>& otherButtonTitle);
    void showAlertWithTitle(const std::string& title, const std::string& message);
    void showAlertWithTitle(
        const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate);
    void showAlertWithTitle(
        const std::string& title, const std::string& message, const WeakRef<UIAlertViewDelegate>& delegate, long tag);
    void showAlertWithTitle(const std::string& title, const std::string& message,
        const WeakRef<UIAlertViewDelegate>& delegate, const std::optional<std::string>& cancelButtonTitle,
        const std::optional<std::string>& otherButtonTitle);
    void showAlertWithTitle(const std::string& title, const std::string& message,
        const WeakRef<UIAlertViewDelegate>& delegate, long tag, const std::optional<std::string>& cancelButtonTitle,
        const std::optional<std::string>& otherButtonTitle);

    // Buttons. The back button is made anew by each call; the back-to-top button once, hidden.
    void createBackBtnAddTarget(const TLBControlAction& action);
    void createUpToTopButtonAddTarget(
        const TLBControlAction& action, const CGRect& frame, const Ref<UIView>& superView);
    void createUpToTopButtonAddTarget(const TLBControlAction& action, const Ref<UIView>& superView);
    void createUpToTopButton();
    // Scrolls the default table to its top.
    void superBtnClickToTop(UIControl& sender);
    void scrollViewWillBeginDraggingSupperVC(UIScrollView& scrollView);
    // The back-to-top button's rule for a scroll: 1 when the button has just been hidden, 2 when it has just
    // been shown, 3 when nothing changed.
    long scrollViewDidScrollSupperVC(UIScrollView& scrollView);
    void topAndBootomViewShouldHidden(bool hidden);
    // The offset when the user last began dragging.
    std::optional<CGPoint> beginContentOffset;
    // Whether the back-to-top rule last hid the button; missing reads as NO.
    std::optional<bool> isTopAndBottomViewHidden;

    // The progress indicator over the screen's view. An indicator already shown keeps its first label; hiding
    // drops it, so the next show builds a new one.
    void tuloShowHUD(bool show);
    void tuloShowHUD(bool show, bool notMask);
    void tuloShowHUD(bool show, bool notMask, const std::string& labelText);

    // The navigation bar, made by the first of these. A title may be a text or a view; an item a text (the
    // empty text is the back arrow), an image, or nothing (which only makes sure the bar exists).
    void createNavBarViewWithTitle(const std::string& title);
    void createNavBarViewWithTitle(const Ref<UIView>& titleView);
    void createNavLeftBtnWithItem(const SBNavItem& item, const TLBControlAction& action);
    void createNavRightBtnWithItem(const SBNavItem& item, const TLBControlAction& action);
    // The red look of a second-level page: red bar, no hairline, white title, buttons and back arrow.
    void setSectondVcNavBar();

    // The top no-network banner, following the reachability watch.
    void monitorNetworkbegin();
    // Stops following the reachability watch; the screen's other notifications stay.
    void monitorNetworkend();
    virtual void monitorNetworkDidChanged(const NSNotification& notification);
    // Shows the banner for status 0 (no network), making it when needed; hides it for any other status.
    void monitorNetworkShowTopNoNetView(long status);
    // The banner, made when missing and `create` is set; nullptr otherwise.
    Ref<UIView> monitorNetworkNoNetView(bool create);
    Ref<UIView> createNoNetView();
    void tapClickForIntoSetingVC(UIGestureRecognizer& sender);

    // The default table (a TLBTableView whose delegate and data source are the screen). The screen frame is
    // (0, 64) with the screen's width and its height less 64; the default style is grouped.
    void createOrUpdateDefaultTableView();
    void createTableViewWithFrame(const CGRect& frame);
    void createTableViewWithStyle(UITableViewStyle style);
    void createTableViewWithFrame(const CGRect& frame, UITableViewStyle style);
    void createTableViewWithIsKeyBoardResponse(bool isKeyBoardResponse);
    void createTableViewWithIsPullDownValid(bool isPullDownValid, bool isPullUpValid);
    void createTableViewWithIsPullDownValid(bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    void createTableViewWithFrame(
        const CGRect& frame, UITableViewStyle style, bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse);
    void updateDefaultTableView();
    // Ends the default table's pull-down and pull-up progress.
    void didLoadFinishTableView();

    // Warning views: each replaces the current one (on top of its host); a button tap removes the view and
    // then calls the block with the button's index. Below the bar means (0, 64) with the view's width and its
    // height less 64. The no-network and load-failed views, asked for from a failure callback that reports the
    // store's refusal, show the store's words instead (with the reload: a refusal may be for now, as "服务繁忙").
    void showNoNetOnSelfWithRrefresh(WarningButtonBlock refresh);
    // The no-network view whose button runs the screen's reload again (with the given arguments), while the
    // screen lives: the view holds the screen weakly, so a closed screen is neither kept nor reloaded.
    template <class Screen, class... Params>
    void showNoNetOnSelfWithReload(void (Screen::*reload)(Params...), std::decay_t<Params>... args)
    {
        showNoNetOnSelfWithRrefresh(reloadWhileAlive(self<Screen>(), reload, std::move(args)...));
    }
    // A button block that runs the screen's reload while the screen lives and does nothing once it is gone.
    template <class Screen, class... Params>
    static WarningButtonBlock reloadWhileAlive(
        const Ref<Screen>& screen, void (Screen::*reload)(Params...), std::decay_t<Params>... args)
    {
        return [weakScreen = WeakRef<Screen>(screen), reload, ... args = std::move(args)](long) {
            if (auto strongScreen = weakScreen.lock())
                ((*strongScreen).*reload)(args...);
        };
    }
    // The failure block of a send that may change what the store holds: when its answer was lost, the screen, while
    // it lives, reads the store again by `read` (RequestFailure::readAgainIfLost); for a reply that came, `otherwise`
    // runs, when given, with the request (the store's refusal is the caller's to tell).
    using RequestFailedBlock = std::function<void(TLBaseDataRequest&)>;
    template <class Screen>
    static RequestFailedBlock readAgainWhenLost(
        const Ref<Screen>& screen, void (Screen::*read)(), RequestFailedBlock otherwise = nullptr)
    {
        return [weakScreen = WeakRef<Screen>(screen), read, otherwise = std::move(otherwise)](TLBaseDataRequest& request) {
            if (requestFailureOf(request).readAgainIfLost([&weakScreen, read] {
                    if (auto strongScreen = weakScreen.lock())
                        ((*strongScreen).*read)();
                }))
                return;
            if (otherwise)
                otherwise(request);
        };
    }
    void showNoNetOnSelfWithFrame(const CGRect& frame, WarningButtonBlock refresh);
    // The title is not shown; no message shows the table's no-network message.
    void showNoNetWithTitle(const std::optional<std::string>& title, const std::optional<std::string>& message,
        const Ref<UIView>& view, WarningButtonBlock refresh);
    void showLoadDataFailedOnSelfAndReload(WarningButtonBlock reload);
    void showLoadDataFailedOnView(const Ref<UIView>& view, WarningButtonBlock reload);
    // The view for a load that failed, below the bar, by why it failed: the store's refusal in its own words with no
    // reload, for a screen whose refusal is final (a goods that is gone); a reply that could not be read as the load
    // failure; a network failure (nothing came back: no network or a time-out) as the no-network view.
    // The last two reload.
    void showRequestFailureOnSelf(const RequestFailure& failure, WarningButtonBlock reload);
    // For a refresh or a next page that failed while the screen keeps what it shows: the failure a failure callback
    // is reporting, in a toast (one with the request stack's own, when that shows the same words); nothing outside
    // such a callback, as for a cancel.
    void showReportedFailureToast();
    // A read that failed, from its failure callback: over what the screen shows already, the toast above (what is
    // shown stays); with nothing shown, the load failure's view, whose button reads again.
    void showReadFailureKeepingContent(bool isShowingContent, WarningButtonBlock reload);
    void showEmptyViewOnSelf();
    void showEmptyViewWithImg(const Ref<UIImage>& image, const std::optional<std::string>& message);
    void showEmptyViewWithImg(
        const Ref<UIImage>& image, const std::optional<std::string>& message, const Ref<UIView>& view);
    // No host means the screen's view.
    void showEmptyViewWithCustomView(const Ref<UIView>& customView, const CGRect& frame, const Ref<UIView>& host);
    void showWarningViewWithImg(const Ref<UIImage>& image, const std::optional<std::string>& title,
        const std::optional<std::string>& message, const std::vector<std::string>& buttons,
        WarningButtonBlock btnEvents);
    void showWarningViewWithImg(const Ref<UIImage>& image, const std::optional<std::string>& title,
        const std::optional<std::string>& message, const Ref<UIView>& view, const std::vector<std::string>& buttons,
        WarningButtonBlock btnEvents);
    // Removes the current warning view, if any.
    void hiddenWarningView();

    // The screen is a full-screen page: the status bar is hidden while it is shown.
    bool isFullScreenFat { false };
    // The swipe-from-the-edge back gesture is allowed on this screen.
    bool isSupportShouShiBack { true };
    Ref<SBNavigationBarView> superNavBarView;
    // The one warning view the screen may show at a time.
    Ref<TLCWarningView> superViewWarning;
    Ref<TLBButton> superUpToTopBtn;
    Ref<TLBButton> superBackBtn;
    Ref<TLBTableView> sbTableView;
    // The progress indicator while it is shown.
    Ref<MBProgressHUD> superHUD;
    // The tracking page name of the screen that opened this one; openers set it before pushing.
    std::string prop27;
    // Extra tracking values an opener may hand on.
    std::optional<std::string> prop16;
    std::optional<std::string> evar52;
    // A route object slot that nothing fills.
    Ref<NSObject> vcRoute;

protected:
    // Why the send whose failure callback is running failed.
    static RequestFailure requestFailureOf(const TLBaseDataRequest& request);
    // Where the default table and the bar-less warning views go: (0, 64), the screen's width, its height less 64.
    static CGRect screenFrameBelowBar();

private:
    void ensureNavBar();
    void removeDefaultTableView();
    void makeDefaultTableView(const CGRect& frame, UITableViewStyle style);
    void ensureDefaultTableView();
    CGRect viewFrameBelowBar();
    void showWarningView(const Ref<TLCWarningView>& warningView, const Ref<UIView>& host, const CGRect& frame);
    // The view of the failure a failure callback is reporting when an answer came (the store's refusal in its
    // words, or a reply that could not be read), with the reload when one is given; false for the network's failure
    // and outside a failure callback.
    bool showReportedRefusal(const Ref<UIView>& host, const CGRect& frame, WarningButtonBlock reload);
    Ref<TLCWarningView> makeWarningView(const Ref<UIImage>& icon, const std::optional<std::string>& title,
        const std::optional<std::string>& message, const Ref<UIView>& host, WarningButtonBlock block);

    void closeWhatGoesWithScreen();

    Ref<UIView> _noNetView;
    std::vector<std::function<void()>> _closedWithScreen;
};
