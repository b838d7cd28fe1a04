// The way back: the back arrow of the screen in front, a sheet's close, a system screen's 取消, the edge swipe, and
// what lies over each.
#include "app/AppRunner.h"

#include "app/RunnerSupport.h"
#include "app/ScreenInFront.h"
#include "app/ShownText.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationBarView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/SwipeBackNavigation.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIWindow.h"

#include <optional>
#include <string>

using RunnerSupport::failure;

namespace {

// The 取消 control in the bar atop a system screen, if it shows one.
Ref<UIView> systemBarCancel(const Ref<UINavigationController>& screen)
{
    constexpr double barBottom = 64; // Points, the status bar's 20 included.
    if (!screen || !screen->isViewLoaded())
        return nullptr;
    for (auto& view : UIDriver::findAllByText(screen->view(), "取消")) {
        for (auto each = view; each; each = each->superview()) {
            auto control = std::dynamic_pointer_cast<UIControl>(each);
            if (!control)
                continue;
            auto bounds = control->bounds();
            auto bottom = control->convertPointToView(CGPointMake(0, CGRectGetMaxY(bounds)), nullptr).y;
            if (UIDriver::isVisible(control) && bottom <= barBottom)
                return control;
            break;
        }
    }
    return nullptr;
}

}

std::string AppRunner::back()
{
    // The back arrow lies under a system alert like every other control.
    if (auto inTheWay = UIDriver::alertInTheWay(); !inTheWay)
        return failure(inTheWay);
    auto navigation = this->navigation();
    // A screen that holds stacks of its own (the finance centre's tabs) is left by the stack in front while that has
    // gone past its first screen: its top screen's arrow, or its swipe back.
    while (auto tabs
        = std::dynamic_pointer_cast<UITabBarController>(navigation ? navigation->topViewController() : nullptr)) {
        auto inner = std::dynamic_pointer_cast<UINavigationController>(tabs->selectedViewController());
        if (!inner || inner->viewControllers().size() < 2)
            break;
        navigation = inner;
    }
    // The first screen of a sheet leaves by the close button where the back arrow would be.
    bool isSheetsFirst
        = navigation && navigation->viewControllers().size() == 1 && navigation->presentingViewController();
    if (!navigation || (navigation->viewControllers().size() < 2 && !isSheetsFirst)) {
        // A view laid over the whole screen that is no screen of its own (a photo viewer) is what is in front: it is
        // left by what it offers, not by a way back.
        auto parts = ScreenInFront::partsInFront(window());
        auto front = parts.empty() ? nullptr : parts.front();
        auto isScreensOwn = [](const Ref<UIView>& view) {
            return static_cast<bool>(std::dynamic_pointer_cast<UIViewController>(view->nextResponder()));
        };
        // Named by the outermost view of what lies over the screen, as the person knows it.
        while (front && front != window() && !isScreensOwn(front) && front->superview()
            && front->superview() != window() && !isScreensOwn(front->superview())
            && CGRectContainsRect(
                front->superview()->convertRectToView(front->superview()->bounds(), nullptr), window()->bounds()))
            front = front->superview();
        if (front && front != window() && !isScreensOwn(front))
            return "the screen lies under " + UIDriver::seenAs(front) + ", which takes the touch: close that first";
        return "already at the first screen";
    }
    // The screen's own back button, so that the screen does what it does on leaving (cancelling its requests),
    // pressed by a finger: whatever lies over it takes the touch instead (the loading indicator leaves the bar's
    // back button free).
    Ref<UIView> button;
    if (auto screen = navigation->topViewController()) {
        button = UIDriver::findByAccessibilityLabel(screen->view(), SBNavigationBarView::backArrowLabel);
        if (!button)
            button = UIDriver::findByTag(screen->view(), SBNavigationBarView::leftButtonTag);
    }
    if (isSheetsFirst) {
        // The sheet's own bar holds it, whatever the sheet tags it.
        auto sheet = std::dynamic_pointer_cast<SBViewController>(navigation->topViewController());
        if (!button && sheet && sheet->superNavBarView)
            button = sheet->superNavBarView->btnLeft();
        // A system screen (the contact or photo picker) is left by the 取消 of its own bar.
        if (!button && !sheet)
            button = systemBarCancel(navigation);
        if (std::dynamic_pointer_cast<UIControl>(button))
            return pressBackArrow(button);
        return "already at the first screen";
    }
    // A screen that holds pages of its own (a tab controller's) shows the arrow of the page in front; an arrow of a
    // screen behind it (one the screen in front has none in place of) is no way back from this one.
    if (auto screen = navigation->topViewController(); !button && screen && screen->isViewLoaded()) {
        auto arrows = ShownText::labelled(screen->view(), SBNavigationBarView::backArrowLabel);
        if (!arrows.empty())
            button = arrows.back();
    }
    if (std::dynamic_pointer_cast<UIControl>(button))
        return pressBackArrow(button);
    // A screen without a back button leaves by the edge swipe, which a finger makes on whatever lies over the screen,
    // where the app lets that screen be swiped back (a payment's result is left only by what it shows).
    if (auto screen = navigation->topViewController(); screen && screen->isViewLoaded()) {
        if (auto problem = coverOverTheWayBack(screen->view()); !problem.empty())
            return problem;
    }
    auto& swipe = SwipeBackNavigation::shared();
    if (!swipe.isEnabled()) {
        navigation->popViewControllerAnimated(true);
        return {};
    }
    if (!swipe.swipeBack(*navigation))
        return "the screen shows no back arrow and takes no swipe back: leave it by what it shows";
    return {};
}

std::string AppRunner::coverOverTheWayBack(const Ref<UIView>& wayBack, std::optional<CGPoint> point)
{
    auto cover = UIDriver::whatLiesOver(wayBack, point);
    if (!cover)
        return {};
    return "the way back lies under " + UIDriver::seenAs(cover) + ", which takes the touch: close that first";
}

std::string AppRunner::pressBackArrow(const Ref<UIView>& button)
{
    // A screen that hides its arrow offers another way out (a 取消 in its place), which the person takes.
    if (!UIDriver::isVisible(button))
        return "the screen shows no back arrow: leave it by what it shows in its place";
    // A finger aims at the arrow the button shows, which lies at its edge, rather than at the middle of its width.
    std::optional<CGPoint> aim;
    auto pictured = std::dynamic_pointer_cast<UIButton>(button);
    if (auto arrow = pictured ? pictured->imageView() : nullptr;
        arrow && arrow->image() && UIDriver::isVisible(arrow)) {
        auto bounds = arrow->bounds();
        aim = arrow->convertPointToView(CGPointMake(CGRectGetMidX(bounds), CGRectGetMidY(bounds)), button);
    }
    // A loading indicator leaves the way back to the screen: leaving cancels what it waits for.
    auto cover = UIDriver::whatLiesOver(button, aim);
    if (auto indicator = std::dynamic_pointer_cast<MBProgressHUD>(cover);
        indicator && indicator->mode() != MBProgressHUDMode::Text) {
        std::static_pointer_cast<UIControl>(button)->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
        return {};
    }
    if (cover)
        return coverOverTheWayBack(button, aim);
    return failure(aim ? UIDriver::tapAt(button, *aim) : UIDriver::tap(button));
}

