#include "src/ui/controls/BottomPickerSupport.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/NSTimer.h"
#include "platform/ui/UIColor.h"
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

Ref<NSTimer> dismiss(UIView& overlay, const Ref<UIView>& cover, std::function<void()> callback)
{
    if (cover)
        cover->removeFromSuperview();
    auto frame = overlay.frame();
    double screenHeight = ControlStyle::screenHeight();
    UIView::animateWithDuration(slideOutDuration,
        [&] { overlay.setFrame(CGRectMake(frame.origin.x, screenHeight, frame.size.width, frame.size.height)); });
    return NSTimer::scheduledTimerWithTimeInterval(
        callbackDelay, false, [callback = std::move(callback)](NSTimer&) { callback(); });
}

}
