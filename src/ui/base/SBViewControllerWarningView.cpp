// The screen base's warning views: no network, load failed, empty content and custom warnings, one at a time.

#include "src/ui/base/SBViewController.h"

#include "src/network/RequestFailure.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/NSBundle.h"
#include "platform/ui/UIImage.h"

namespace {

// A text of the bundle's "WarningView" table (a missing key reads as the key itself).
std::string warningText(const std::string& key)
{
    // The empty second argument is the fallback value; with it, a missing key comes back as its
    // own name instead of blank text.
    return NSBundle::mainBundle()->localizedStringForKey(key, "", "WarningView");
}

// Shared by the failure views; the empty views get no button.
std::vector<std::string> reloadButton() { return { warningText("WarningNoNet.Button") }; }

}

// The host view's own coordinates, 64 points down: a 375 by 667 view gives (0, 64, 375, 603). Read
// at each call, so it follows the view's current size.
CGRect SBViewController::viewFrameBelowBar()
{
    auto size = view()->bounds().size;
    return CGRectMake(0, 64, size.width, size.height - 64);
}

// Builds the view without showing it. Buttons are set on the result before showWarningView puts it
// on the host, and the block is moved in, so a caller must not use its own copy afterwards.
Ref<TLCWarningView> SBViewController::makeWarningView(const Ref<UIImage>& icon, const std::optional<std::string>& title,
    const std::optional<std::string>& message, const Ref<UIView>& host, WarningButtonBlock block)
{
    auto warningView = std::make_shared<TLCWarningView>();
    warningView->initWarningViewWithIcon(icon, title, message, host, std::move(block));
    return warningView;
}

// Expects hiddenWarningView to have run: it overwrites superViewWarning, and a view still on
// screen would then stay there with nothing left to remove it by.
void SBViewController::showWarningView(
    const Ref<TLCWarningView>& warningView, const Ref<UIView>& host, const CGRect& frame)
{
    warningView->setFrame(frame);
    superViewWarning = warningView;
    host->addSubview(warningView);
}

void SBViewController::hiddenWarningView()
{
    // The view can have left its host by another way, for example through its own button, so the
    // superview is checked before removal. The reference is dropped in either case.
    if (superViewWarning && superViewWarning->superview())
        superViewWarning->removeFromSuperview();
    superViewWarning = nullptr;
}

void SBViewController::showNoNetOnSelfWithRrefresh(WarningButtonBlock refresh)
{
    showNoNetOnSelfWithFrame(viewFrameBelowBar(), std::move(refresh));
}

// Tries to show the failure now being reported, in its own words. True means a view is up and the
// caller must stop; false means nothing was touched, not even an earlier warning, and the caller
// goes on to its own view. It applies to refusals and unreadable answers, and needs a host.
bool SBViewController::showReportedRefusal(const Ref<UIView>& host, const CGRect& frame, WarningButtonBlock reload)
{
    auto failure = RequestFailure::beingReported();
    bool isUnreadable = failure.kind == RequestFailure::Kind::Unreadable;
    if ((!failure.isRefused() && !isUnreadable) || !host)
        return false;
    hiddenWarningView();
    // Has to be read before the block is moved into the view, because a moved-from function no
    // longer tells whether it held anything. Without a block no reload button is offered.
    bool offersReload = static_cast<bool>(reload);
    // An answer came: no picture of a missing network over it.
    auto warningView = makeWarningView(UIImage::imageNamed(isUnreadable ? "icon_jaizaishibai" : "warning_noResult"),
        std::nullopt, failure.message(), host, std::move(reload));
    if (offersReload)
        warningView->setAryBtns(reloadButton());
    showWarningView(warningView, host, frame);
    return true;
}

void SBViewController::showNoNetOnSelfWithFrame(const CGRect& frame, WarningButtonBlock refresh)
{
    // The block is passed as a copy here, so it is still intact for the view below when this
    // returns false.
    if (showReportedRefusal(view(), frame, refresh))
        return;
    hiddenWarningView();
    auto warningView = makeWarningView(UIImage::imageNamed("icon_wuwangluo"), std::nullopt,
        warningText("WarningNoNet.Message"), view(), std::move(refresh));
    warningView->setAryBtns(reloadButton());
    showWarningView(warningView, view(), frame);
}

// The title is not used. The parameter view hides the method of the same name, so everything here
// refers to the given host and not to the screen's own view.
void SBViewController::showNoNetWithTitle(const std::optional<std::string>&, const std::optional<std::string>& message,
    const Ref<UIView>& view, WarningButtonBlock refresh)
{
    if (view && showReportedRefusal(view, view->bounds(), refresh))
        return;
    hiddenWarningView();
    // Comes after hiding, so a null host still clears the current warning and shows nothing new.
    if (!view)
        return;
    // The standard text replaces only an absent message; an empty string is passed on as it is.
    auto warningView = makeWarningView(UIImage::imageNamed("icon_wuwangluo"), std::nullopt,
        message.value_or(warningText("WarningNoNet.Message")), view, std::move(refresh));
    warningView->setAryBtns(reloadButton());
    showWarningView(warningView, view, view->bounds());
}

void SBViewController::showLoadDataFailedOnSelfAndReload(WarningButtonBlock reload)
{
    // Order matters: first an answer that came but was refused or unreadable, then a missing
    // network, and only then the general load failure.
    if (showReportedRefusal(view(), viewFrameBelowBar(), reload))
        return;
    // Asked for while a send that got nothing is being reported: that is the network's failure, not the store's.
    if (RequestFailure::beingReported().kind == RequestFailure::Kind::Network) {
        showNoNetOnSelfWithRrefresh(std::move(reload));
        return;
    }
    hiddenWarningView();
    auto warningView = makeWarningView(UIImage::imageNamed("icon_jaizaishibai"), std::nullopt,
        warningText("WarningLoadFail.Title"), view(), std::move(reload));
    warningView->setAryBtns(reloadButton());
    showWarningView(warningView, view(), viewFrameBelowBar());
}

void SBViewController::showLoadDataFailedOnView(const Ref<UIView>& view, WarningButtonBlock reload)
{
    if (view && showReportedRefusal(view, view->bounds(), reload))
        return;
    // Passes no message, so the network view falls back to its standard text. A null host is
    // handled there too.
    if (RequestFailure::beingReported().kind == RequestFailure::Kind::Network) {
        showNoNetWithTitle(std::nullopt, std::nullopt, view, std::move(reload));
        return;
    }
    hiddenWarningView();
    if (!view)
        return;
    auto warningView = makeWarningView(UIImage::imageNamed("icon_jaizaishibai"), std::nullopt,
        warningText("WarningLoadFail.Title"), view, std::move(reload));
    warningView->setAryBtns(reloadButton());
    showWarningView(warningView, view, view->bounds());
}

void SBViewController::showRequestFailureOnSelf(const RequestFailure& failure, WarningButtonBlock reload)
{
    if (failure.isRefused()) {
        // showReportedRefusal takes no failure but reads the one being reported, so this object
        // must stay alive until that call returns. It needs its name: a temporary would be gone by
        // the next statement.
        RequestFailure::Reporting reporting(failure);
        // Asking again would not change a refusal, so no block is passed and the view has no
        // reload button.
        showReportedRefusal(view(), viewFrameBelowBar(), nullptr);
        return;
    }
    // Nothing came back, whether or not the phone knows itself offline (a time-out): the network's view, never a
    // load failure that reads as if the store had answered.
    if (failure.kind == RequestFailure::Kind::Network)
        showNoNetOnSelfWithRrefresh(std::move(reload));
    else
        showLoadDataFailedOnSelfAndReload(std::move(reload));
}

void SBViewController::showReportedFailureToast()
{
    auto failure = RequestFailure::beingReported();
    // With nothing being reported there is no message to show, and the call has no effect.
    if (failure.kind != RequestFailure::Kind::None)
        showToastWithMessage(failure.message());
}

void SBViewController::showReadFailureKeepingContent(bool isShowingContent, WarningButtonBlock reload)
{
    // Content already on screen is worth more than a full warning view, so a failed refresh only
    // raises a toast and the reload block goes unused. An empty screen gets the view with its
    // button.
    if (isShowingContent)
        showReportedFailureToast();
    else
        showLoadDataFailedOnSelfAndReload(std::move(reload));
}

void SBViewController::showEmptyViewOnSelf()
{
    hiddenWarningView();
    auto warningView = makeWarningView(
        UIImage::imageNamed("warning_noResult"), std::nullopt, warningText("WarningEmpty.Message"), view(), nullptr);
    showWarningView(warningView, view(), viewFrameBelowBar());
}

void SBViewController::showEmptyViewWithImg(const Ref<UIImage>& image, const std::optional<std::string>& message)
{
    // The earlier warning goes first, even though the new one may look the same. A null image
    // takes the standard picture.
    hiddenWarningView();
    auto warningView = makeWarningView(image ? image : UIImage::imageNamed("warning_noResult"), std::nullopt,
        message.value_or(warningText("WarningEmpty.Message")), view(), nullptr);
    showWarningView(warningView, view(), screenFrameBelowBar());
}

void SBViewController::showEmptyViewWithImg(
    const Ref<UIImage>& image, const std::optional<std::string>& message, const Ref<UIView>& view)
{
    hiddenWarningView();
    if (!view)
        return;
    auto warningView = makeWarningView(image ? image : UIImage::imageNamed("warning_noResult"), std::nullopt,
        message.value_or(warningText("WarningEmpty.Message")), view, nullptr);
    showWarningView(warningView, view, view->bounds());
}

void SBViewController::showEmptyViewWithCustomView(
    const Ref<UIView>& customView, const CGRect& frame, const Ref<UIView>& host)
{
    hiddenWarningView();
    // A null host means the screen's own view here, unlike the methods above that then show
    // nothing. The frame must be given in the chosen host's coordinates.
    auto onView = host ? host : view();
    auto warningView = std::make_shared<TLCWarningView>();
    warningView->initWarningViewWithCustomView(customView, onView, nullptr);
    showWarningView(warningView, onView, frame);
}

void SBViewController::showWarningViewWithImg(const Ref<UIImage>& image, const std::optional<std::string>& title,
    const std::optional<std::string>& message, const std::vector<std::string>& buttons, WarningButtonBlock btnEvents)
{
    hiddenWarningView();
    auto warningView = makeWarningView(image, title, message, view(), std::move(btnEvents));
    // An empty list leaves the view as it was initialized, without a call to set buttons.
    if (!buttons.empty())
        warningView->setAryBtns(buttons);
    showWarningView(warningView, view(), viewFrameBelowBar());
}

void SBViewController::showWarningViewWithImg(const Ref<UIImage>& image, const std::optional<std::string>& title,
    const std::optional<std::string>& message, const Ref<UIView>& view, const std::vector<std::string>& buttons,
    WarningButtonBlock btnEvents)
{
    hiddenWarningView();
    if (!view)
        return;
    auto warningView = makeWarningView(image, title, message, view, std::move(btnEvents));
    if (!buttons.empty())
        warningView->setAryBtns(buttons);
    // On a given host the warning fills its bounds; the overload without a host leaves the top 64
    // points of the screen's view free.
    showWarningView(warningView, view, view->bounds());
}
