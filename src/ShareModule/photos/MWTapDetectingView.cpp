#include "src/ShareModule/photos/MWTapDetectingView.h"

#include "platform/core/Registration.h"
#include "platform/ui/UITouch.h"

TULO_REGISTER_CLASS(MWTapDetectingView)
TULO_REGISTER_CLASS(MWTapDetectingImageView)

void MWTapDetectingView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    userInteractionEnabled = true;
}

void MWTapDetectingView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    auto protectedSelf = self<MWTapDetectingView>();
    // Several fingers lifting at once: the first one's count decides.
    auto touch = touches.empty() ? nullptr : touches.front();
    auto delegate = tapDelegate.lock();
    if (touch && delegate) {
        switch (touch->tapCount()) {
        case 1:
            delegate->viewSingleTapDetected(*this, *touch);
            break;
        case 2:
            delegate->viewDoubleTapDetected(*this, *touch);
            break;
        case 3:
            delegate->viewTripleTapDetected(*this, *touch);
            break;
        default:
            break;
        }
    }
    UIView::touchesEnded(touches, event);
}

void MWTapDetectingImageView::initWithFrame(const CGRect& frame)
{
    TLBImageView::initWithFrame(frame);
    userInteractionEnabled = true;
}

void MWTapDetectingImageView::touchesEnded(const UITouchSet& touches, const UIEvent* event)
{
    auto protectedSelf = self<MWTapDetectingImageView>();
    auto touch = touches.empty() ? nullptr : touches.front();
    auto delegate = tapDelegate.lock();
    if (touch && delegate) {
        switch (touch->tapCount()) {
        case 1:
            delegate->imageViewSingleTapDetected(*this, *touch);
            break;
        case 2:
            delegate->imageViewDoubleTapDetected(*this, *touch);
            break;
        case 3:
            delegate->imageViewTripleTapDetected(*this, *touch);
            break;
        default:
            break;
        }
    }
    TLBImageView::touchesEnded(touches, event);
}
