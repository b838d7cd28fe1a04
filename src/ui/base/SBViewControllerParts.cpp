// The screen base's parts made on demand: the back and back-to-top buttons, the top no-network banner and the
// default table.

#include "src/network/RequestFailure.h"
#include "src/ui/base/SBViewController.h"

#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBReachability.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBView.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

#include <cstdlib>

namespace {

// Points: the back-to-top button's side and its distance (with its side) from the screen's right and bottom.
constexpr double upToTopSide = 40;
// Distance from the screen's edge to the button's origin, so it includes the side: 52 - 40 leaves
// a gap of 12 points at the right and the bottom.
constexpr double upToTopInset = 52;
// The back-to-top button shows once the list has scrolled this many of its heights.
constexpr double upToTopHeights = 1.5;
// Points: the banner's height and where its content starts.
constexpr double bannerHeight = 35;
constexpr double bannerIconSide = 13;

}

// Buttons.

void SBViewController::createBackBtnAddTarget(const TLBControlAction& action)
{
    auto button = TLBButton::getWithFrame(CGRectMake(0, 0, 53, 63), action);
    button->setNorImg(UIImage::imageNamed("btn_back"));
    // The arrow shows no text; its label names it as the bar's arrow is named, for whoever cannot see it.
    button->accessibilityLabel = SBNavigationBarView::backArrowLabel;
    // Insets run top, left, bottom, right. They cut the 53 by 63 button down to a 33 by 33 area
    // for the arrow (53 - 10 - 10 and 63 - 20 - 10), while the whole frame still takes touches.
    button->setImageEdgeInsets(UIEdgeInsetsMake(20, 10, 10, 10));
    superBackBtn = button;
    view()->addSubview(button);
}

// Builds the button once and keeps it in superUpToTopBtn. On a later call frame and superView are
// ignored and only the action is replaced.
void SBViewController::createUpToTopButtonAddTarget(
    const TLBControlAction& action, const CGRect& frame, const Ref<UIView>& superView)
{
    if (!superUpToTopBtn) {
        superUpToTopBtn = TLBButton::getWithFrame(frame);
        superUpToTopBtn->setNorImg(UIImage::imageNamed("btn_UpToTop"));
        if (superView)
            superView->addSubview(superUpToTopBtn);
        // Starts hidden because a list starts at its top; scrollViewDidScrollSupperVC shows it
        // later through topAndBootomViewShouldHidden.
        superUpToTopBtn->setHidden(true);
    }
    // Stands outside the creation branch so that a repeated call still redirects an existing
    // button to the new action.
    superUpToTopBtn->setTarget(action);
}

void SBViewController::createUpToTopButtonAddTarget(const TLBControlAction& action, const Ref<UIView>& superView)
{
    auto screen = UIScreen::mainScreen()->bounds().size;
    // On a 375 by 667 screen the origin is (323, 615) and the button ends at (363, 655). The
    // position comes from the screen's size, not from superView's.
    createUpToTopButtonAddTarget(action,
        CGRectMake(screen.width - upToTopInset, screen.height - upToTopInset, upToTopSide, upToTopSide), superView);
}

void SBViewController::createUpToTopButton()
{
    createUpToTopButtonAddTarget(
        TLBControlAction { self<SBViewController>(), &SBViewController::superBtnClickToTop }, view());
}

void SBViewController::superBtnClickToTop(UIControl&)
{
    // Keeps the horizontal offset and animates only the vertical one to 0. Without a default table
    // the tap does nothing.
    if (sbTableView)
        sbTableView->setContentOffset(CGPointMake(sbTableView->contentOffset().x, 0), true);
}

void SBViewController::scrollViewWillBeginDraggingSupperVC(UIScrollView& scrollView)
{
    beginContentOffset = scrollView.contentOffset();
}

// Turns the scroll position into the button's visibility and tells the caller what happened: 1
// when this call hid the button, 2 when it showed it, 3 when there is nothing to react to.
// isTopAndBottomViewHidden carries the state from one scroll event to the next, so the button is
// touched on a crossing of the threshold and not on each event in between.
long SBViewController::scrollViewDidScrollSupperVC(UIScrollView& scrollView)
{
    double y = scrollView.contentOffset().y;
    double height = scrollView.bounds().size.height;
    // Before the first decision the state is unset and counts as shown, so a first small scroll,
    // say to y = 10, takes the hiding branch at the end and returns 1.
    bool hidden = isTopAndBottomViewHidden.value_or(false);
    // Exactly at the top the button is hidden whatever the stored state says, and the result is 3
    // even if it was visible until now.
    if (y == 0) {
        topAndBootomViewShouldHidden(true);
        isTopAndBottomViewHidden = true;
        return 3;
    }
    // With a list 600 points high the threshold is 900: y = 899 falls through to the hiding part,
    // y = 900 shows the button and returns 2, and y = 950 right after that returns 3.
    if (y >= upToTopHeights * height) {
        if (!hidden)
            return 3;
        topAndBootomViewShouldHidden(false);
        isTopAndBottomViewHidden = false;
        return 2;
    }
    // Below the threshold, negative offsets of a list pulled past its top included. An already
    // hidden button needs no further work.
    if (hidden)
        return 3;
    topAndBootomViewShouldHidden(true);
    isTopAndBottomViewHidden = true;
    return 1;
}

void SBViewController::topAndBootomViewShouldHidden(bool hidden)
{
    // A screen may forward its scroll events without ever having made the button; the hidden state
    // is then still tracked by the caller.
    if (!superUpToTopBtn)
        return;
    superUpToTopBtn->setHidden(hidden);
    if (hidden)
        view()->bringSubviewToFront(superUpToTopBtn);
}

// The top no-network banner.

void SBViewController::monitorNetworkbegin()
{
    // A second call must not add a second registration: every change would then be handled twice.
    monitorNetworkend();
    // The block captures the screen weakly, so the registration's block does not keep the screen
    // alive. Once the screen is gone, lock() gives null and the notification is dropped.
    WeakRef<SBViewController> weakSelf = self<SBViewController>();
    NSNotificationCenter::defaultCenter().addObserver(
        self<SBViewController>(), SBReachability::changedNotification, nullptr, [weakSelf](const NSNotification& note) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->monitorNetworkDidChanged(note);
        });
    // The notification reports changes only, so a screen opened while already offline has to read
    // the current status once itself.
    monitorNetworkShowTopNoNetView(SBReachability::currentNetworkStatus());
}

void SBViewController::monitorNetworkend()
{
    // Only the reachability registration goes: the screen's own notifications are none of the watch's business.
    NSNotificationCenter::defaultCenter().removeObserver(this, SBReachability::changedNotification, nullptr);
}

void SBViewController::monitorNetworkDidChanged(const NSNotification& notification)
{
    monitorNetworkShowTopNoNetView(SBReachability::statusOfNotification(notification));
}

// Status 0 means no network here; any other value hides the banner. The banner is requested with
// creation allowed only for 0, so a screen that never goes offline never builds one, and the null
// result is skipped.
void SBViewController::monitorNetworkShowTopNoNetView(long status)
{
    if (auto banner = monitorNetworkNoNetView(status == 0))
        banner->setHidden(status != 0);
}

// Returns the cached banner, building it first if create is set. The result may be null when
// create is false. Once built, the same banner is shown and hidden again on later changes.
Ref<UIView> SBViewController::monitorNetworkNoNetView(bool create)
{
    if (!_noNetView && create)
        _noNetView = createNoNetView();
    return _noNetView;
}

Ref<UIView> SBViewController::createNoNetView()
{
    double width = view()->bounds().size.width;
    // The top of 64 is the same one viewFrameBelowBar() uses for the warning views, so both begin
    // at the same height.
    auto banner = TLBView::getWithFrame(CGRectMake(0, 64, width, bannerHeight));
    banner->setBackgroundColor(UIColor::colorWithWhite(0, 0.8));
    banner->tag = noNetViewTag;

    // Centred vertically: (35 - 13) / 2 puts the icon 11 points from the banner's top and bottom.
    auto icon = TLBImageView::getWithFrame(
        CGRectMake(15, (bannerHeight - bannerIconSide) / 2, bannerIconSide, bannerIconSide));
    icon->setImage(UIImage::imageNamed("monitorNet_wuwang"));
    banner->addSubview(icon);

    // The icon ends at 15 + 13 = 28, so starting at 37 leaves 9 points between it and the text.
    // The label takes the rest of the width, 338 points on a 375 point view.
    auto label = TLBLabel::getWithFrame(CGRectMake(37, 0, width - 37, bannerHeight), RequestFailure::networkMessage,
        UIColor::whiteColor(), UIFont::systemFontOfSize(12));
    banner->addSubview(label);

    // The settings address that the tap opens exists from iOS 8 on. On older systems the banner
    // gets no recognizer and stays a plain notice.
    if (DeviceProfile::shared().systemVersionNumber() >= 8) {
        auto tap = std::make_shared<UITapGestureRecognizer>();
        tap->initWithTarget(self<SBViewController>(), &SBViewController::tapClickForIntoSetingVC);
        banner->addGestureRecognizer(tap);
    }
    view()->addSubview(banner);
    return banner;
}

void SBViewController::tapClickForIntoSetingVC(UIGestureRecognizer&)
{
    auto application = UIApplication::sharedApplication();
    if (application->canOpenURL(UIApplicationOpenSettingsURLString))
        application->openURL(UIApplicationOpenSettingsURLString);
}

// The default table.

void SBViewController::makeDefaultTableView(const CGRect& frame, UITableViewStyle style)
{
    // Only builds and stores the table. Callers add it to the view themselves, which lets them
    // configure it first; a table already stored must be removed beforehand or it would stay on
    // screen without a reference.
    sbTableView = TLBTableView::getWithFrame(frame, self<SBViewController>(), style);
}

void SBViewController::removeDefaultTableView()
{
    // Takes the table off the view before dropping the reference. Clearing sbTableView is also
    // what lets ensureDefaultTableView build a new one.
    if (!sbTableView)
        return;
    sbTableView->removeFromSuperview();
    sbTableView = nullptr;
}

// Afterwards sbTableView is set and the callers below use it without a check. An existing table
// keeps its frame, style and settings.
void SBViewController::ensureDefaultTableView()
{
    if (sbTableView)
        return;
    makeDefaultTableView(screenFrameBelowBar(), UITableViewStyle::Grouped);
    view()->addSubview(sbTableView);
}

void SBViewController::createOrUpdateDefaultTableView()
{
    // A table built further down is not reloaded here; only one that existed before the call is.
    if (sbTableView) {
        sbTableView->reloadData();
        return;
    }
    ensureDefaultTableView();
}

// Without a style an existing table is kept and merely moved, so its content and settings survive.
// The overloads that take a style replace the table instead.
void SBViewController::createTableViewWithFrame(const CGRect& frame)
{
    if (sbTableView) {
        sbTableView->setFrame(frame);
        return;
    }
    makeDefaultTableView(frame, UITableViewStyle::Grouped);
    view()->addSubview(sbTableView);
}

void SBViewController::createTableViewWithStyle(UITableViewStyle style)
{
    createTableViewWithFrame(screenFrameBelowBar(), style);
}

// Always replaces the table, since a table view's style is fixed when it is created. Settings made
// on the old table are lost and must be applied again.
void SBViewController::createTableViewWithFrame(const CGRect& frame, UITableViewStyle style)
{
    removeDefaultTableView();
    makeDefaultTableView(frame, style);
    view()->addSubview(sbTableView);
}

void SBViewController::createTableViewWithIsKeyBoardResponse(bool isKeyBoardResponse)
{
    ensureDefaultTableView();
    sbTableView->setFuncIsKeyBoardResponse(isKeyBoardResponse);
}

void SBViewController::createTableViewWithIsPullDownValid(bool isPullDownValid, bool isPullUpValid)
{
    ensureDefaultTableView();
    sbTableView->setFuncIsPullDownValid(isPullDownValid, isPullUpValid);
}

void SBViewController::createTableViewWithIsPullDownValid(
    bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    ensureDefaultTableView();
    sbTableView->setFuncIsPullDownValid(isPullDownValid, isPullUpValid, isKeyBoardResponse);
}

void SBViewController::createTableViewWithFrame(
    const CGRect& frame, UITableViewStyle style, bool isPullDownValid, bool isPullUpValid, bool isKeyBoardResponse)
{
    removeDefaultTableView();
    makeDefaultTableView(frame, style);
    // Set before the table joins the view, so it is already configured when it appears.
    sbTableView->setFuncIsPullDownValid(isPullDownValid, isPullUpValid, isKeyBoardResponse);
    view()->addSubview(sbTableView);
}

void SBViewController::updateDefaultTableView()
{
    if (sbTableView)
        sbTableView->reloadData();
}

void SBViewController::didLoadFinishTableView()
{
    if (sbTableView)
        sbTableView->didLoadFinish();
}
