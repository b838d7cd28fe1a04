/*
 * Presents a ticket's change and refund rules as a panel sliding over the whole app. Showing hands
 * the rules to the inherited table, puts a dimming view and then the panel on the window, and
 * animates the panel up from below the screen edge. Closing runs the same slide backwards and
 * takes both views off when it ends. The view is its own delegate, so the base sheet's close
 * request comes back to this class.
 */
#include "src/airtickets/orders/TLFJPTuiGaIQianView.h"

#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(TLFJPTuiGaIQianView)

namespace {

// Scales with the screen: 568 points give a panel of 275, 1136 give 550. Setup and the slide in
// share it, so the panel's lower edge ends exactly at the bottom of the screen.
double panelHeight() { return ControlStyle::screenHeight() * 275 / 568; }

Ref<UIWindow> appWindow()
{
    // The delegate's window is preferred; the key window stands in when there is no delegate or it
    // has no window.
    auto application = UIApplication::sharedApplication()->delegate();
    auto window = application ? application->window() : nullptr;
    return window ? window : UIApplication::sharedApplication()->keyWindow();
}

}

void TLFJPTuiGaIQianView::init() { initWithFrame(CGRectZero); }

void TLFJPTuiGaIQianView::initWithFrame(const CGRect&)
{
    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    TLFJPTuiQianV::initWithFrame(CGRectMake(0, height, width, panelHeight()));
    setBackgroundColor(UIColor::whiteColor());
    setDelegate(std::static_pointer_cast<TuiQianDelegate>(self<TLFJPTuiGaIQianView>()));
    bottomAlphaView = std::make_shared<UIView>();
    bottomAlphaView->initWithFrame(CGRectMake(0, 0, width, height));
    bottomAlphaView->setBackgroundColor(UIColor::colorWithWhite(0, 0.4));
}

void TLFJPTuiGaIQianView::showTuiGaIQianViewWith(const Ref<TLFJPTuiQianMod>& rules)
{
    // The rules are stored and the table reloaded before the window is looked up, so they are kept
    // even when there is no window to show them on.
    tuiGaiQianModel = rules;
    setTuiMod(rules);
    tabvTuiGaiInf->reloadData();
    auto window = appWindow();
    if (!window)
        return;
    // The dimming view goes on first so that the panel lies above it. They are siblings on the
    // window, which is why each is registered with ScreenCover and later removed on its own.
    window->addSubview(bottomAlphaView);
    window->addSubview(self<TLFJPTuiGaIQianView>());
    // The rules lie over the whole app: they go with the screen in front.
    ScreenCover::removesWith(nullptr, bottomAlphaView);
    ScreenCover::removesWith(nullptr, self<UIView>());
    auto weakSelf = this->weakSelf<TLFJPTuiGaIQianView>();
    UIView::animateWithDuration(slideDuration, [weakSelf] {
        if (auto strongSelf = weakSelf.lock()) {
            auto frame = strongSelf->frame();
            frame.origin.y = ControlStyle::screenHeight() - panelHeight();
            strongSelf->setFrame(frame);
        }
    });
}

void TLFJPTuiGaIQianView::closeView()
{
    // The animation blocks hold the view only weakly, so this reference keeps it alive until the
    // method returns.
    auto protectedSelf = self<TLFJPTuiGaIQianView>();
    auto weakSelf = this->weakSelf<TLFJPTuiGaIQianView>();
    UIView::animateWithDuration(
        slideDuration,
        [weakSelf] {
            if (auto strongSelf = weakSelf.lock()) {
                auto frame = strongSelf->frame();
                frame.origin.y = ControlStyle::screenHeight();
                strongSelf->setFrame(frame);
            }
        },
        [weakSelf](bool) {
            // Removal waits for the end of the slide; done earlier, it would cut the animation
            // off.
            if (auto strongSelf = weakSelf.lock()) {
                strongSelf->bottomAlphaView->removeFromSuperview();
                strongSelf->removeFromSuperview();
            }
        });
}

void TLFJPTuiGaIQianView::close(UIControl&) { closeView(); }

std::optional<CGFloat> TLFJPTuiGaIQianView::tableViewHeightForRowAtIndexPath(
    UITableView& table, const NSIndexPath& indexPath)
{
    return TLFJPTuiQianV::tableViewHeightForRowAtIndexPath(table, indexPath).value_or(45) + 15;
}
