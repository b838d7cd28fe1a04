/*
 * Builds the shared parts of a bottom picker and takes them away again. build stacks a dimming
 * cover and then a panel on the overlay, and routes the bar's and the wheel's events to the weak
 * references it is given. dismiss plays the exit and hands back the timer that later runs the
 * caller's callback.
 */
#include "src/ui/controls/BottomPickerSupport.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/HeaderView.h"

#include "platform/core/NSTimer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIPickerView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIView.h"

namespace BottomPickerSupport {

Ref<UIView> makeCover()
{
    auto cover = std::make_shared<UIView>();
    cover->initWithFrame(UIScreen::mainScreen()->bounds());
    cover->setBackgroundColor(UIColor::blackColor());
    cover->setAlpha(0.2);
    return cover;
}

Parts build(UIView& overlay, const WeakRef<HeaderViewDelegate>& barDelegate,
    const WeakRef<UIPickerViewDataSource>& dataSource, const WeakRef<UIPickerViewDelegate>& delegate)
{
    double width = ControlStyle::screenWidth();
    Parts parts { makeCover(), std::make_shared<UIView>(), std::make_shared<UIPickerView>() };
    overlay.addSubview(parts.cover);
    // The panel sits flush with the bottom edge: on a screen 568 points high it starts at 568 -
    // 256 = 312. Bar (40) and wheel (216) fill its 256 points exactly, so the three constants must
    // change together.
    parts.panel->initWithFrame(CGRectMake(0, ControlStyle::screenHeight() - panelHeight, width, panelHeight));
    overlay.addSubview(parts.panel);
    auto bar = std::make_shared<HeaderView>();
    bar->initWithFrame(CGRectMake(0, 0, width, barHeight));
    bar->delegate = barDelegate;
    parts.panel->addSubview(bar);
    parts.wheel->initWithFrame(CGRectMake(0, barHeight, width, wheelHeight));
    parts.wheel->setBackgroundColor(UIColor::whiteColor());
    parts.wheel->showsSelectionIndicator = true;
    parts.wheel->dataSource = dataSource;
    parts.wheel->delegate = delegate;
    parts.panel->addSubview(parts.wheel);
    return parts;
}

Ref<NSTimer> dismiss(UIView& overlay, const Ref<UIView>& cover, std::function<void()> callback)
{
    // The cover is a subview of the overlay, so left in place it would slide down with the panel
    // instead of vanishing at once.
    if (cover)
        cover->removeFromSuperview();
    auto frame = overlay.frame();
    double screenHeight = ControlStyle::screenHeight();
    // The block captures locals by reference, so it has to run before this function returns.
    UIView::animateWithDuration(slideOutDuration,
        [&] { overlay.setFrame(CGRectMake(frame.origin.x, screenHeight, frame.size.width, frame.size.height)); });
    return NSTimer::scheduledTimerWithTimeInterval(
        callbackDelay, false, [callback = std::move(callback)](NSTimer&) { callback(); });
}

}
