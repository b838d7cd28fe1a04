/*
 * Builds a dimmed overlay with a centred picture and uses a tap recognizer only as a touch sensor.
 * The recognizer asks its delegate, this same view, whether it may receive a touch, and that
 * question starts the fade. When the fade ends, the view leaves its superview and two selectors
 * are sent to the application delegate.
 */
#include "src/shell/TLZhiShiPicView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"

TULO_REGISTER_CLASS(TLZhiShiPicView)

void TLZhiShiPicView::init() { initWithFrame(UIScreen::mainScreen()->bounds()); }

void TLZhiShiPicView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    accessibilityLabel = label;
    setBackgroundColor(UIColor::colorWithWhite(0, 0.75));
    double width = frame.size.width;
    // Keeps a 320 by 375 proportion at any width: 320 gives 375, and 375 gives about 439.
    double height = width * 375 / 320;
    auto hint = std::make_shared<UIImageView>();
    // Centres the picture vertically: in a frame 568 high and 320 wide, y is (568 - 375) / 2 =
    // 96.5.
    hint->initWithFrame(CGRectMake(0, (frame.size.height - height) / 2, width, height));
    hint->setImage(UIImage::imageNamed("SY_zhishi"));
    hint->contentMode = UIViewContentMode::Center;
    hint->setBackgroundColor(UIColor::clearColor());
    addSubview(hint);
    // The recognizer only reports the touch to its delegate; it has no action.
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<TLZhiShiPicView>());
    addGestureRecognizer(tap);
}

std::optional<bool> TLZhiShiPicView::gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch&)
{
    // Touches during the fade are still accepted but start nothing; a second fade would send the
    // selectors below a second time.
    if (_isFading)
        return true;
    _isFading = true;
    // Held by both blocks, so the view outlives its removal from the superview until the
    // completion has run.
    auto protectedSelf = self<TLZhiShiPicView>();
    UIView::animateWithDuration(
        fadeSeconds, [protectedSelf] { protectedSelf->setAlpha(0); },
        [protectedSelf](bool) {
            protectedSelf->removeFromSuperview();
            auto delegate = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
            // Performed in this order, each checked on its own, so a delegate that implements just
            // one of them still gets that one.
            for (auto* selector : { "releaseFirstUseView", "thirdDtouchJumpToVC" }) {
                if (delegate && delegate->respondsToSelector(selector))
                    delegate->performSelector(selector, {});
            }
        });
    return true;
}
