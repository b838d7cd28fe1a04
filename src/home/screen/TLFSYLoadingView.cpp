/*
 * Alternates two pictures by a repeating timer on the main run loop, from startLoadingWithView
 * until stopLoading or destruction. The timer's closure holds the view weakly, so a running
 * animation does not keep the view alive.
 */
#include "src/home/screen/TLFSYLoadingView.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/NSRunLoop.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLFSYLoadingView)

TLFSYLoadingView::~TLFSYLoadingView()
{
    // The run loop holds the timer as well, so dropping timer_ alone would leave it firing.
    if (timer_)
        timer_->invalidate();
}

std::string TLFSYLoadingView::frameName(long long number) { return "sy_loading" + std::to_string(number); }

void TLFSYLoadingView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    imgv_ = TLBImageView::getWithFrame(
        CGRect { (frame.size.width - width) / 2, (frame.size.height - height) / 2, width, height });
    imgv_->setImage(UIImage::imageNamed(frameName(1)));
    addSubview(imgv_);
}

void TLFSYLoadingView::startLoadingWithView(const Ref<UIView>& view)
{
    // Also detaches the view from its former parent.
    stopLoading();
    if (view)
        view->addSubview(self<TLFSYLoadingView>());
    WeakRef<TLFSYLoadingView> weakSelf = self<TLFSYLoadingView>();
    timer_ = NSTimer::timerWithTimeInterval(frameInterval, true, [weakSelf](NSTimer&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->timerEvent();
    });
    NSRunLoop::mainRunLoop().addTimer(timer_, RunLoopMode::Common);
}

void TLFSYLoadingView::stopLoading()
{
    if (timer_ && timer_->isValid())
        timer_->invalidate();
    timer_.reset();
    removeFromSuperview();
}

void TLFSYLoadingView::timerEvent()
{
    imgv_->setImage(UIImage::imageNamed(frameName(intCount_ + 1)));
    // At 0 it shows picture 1 and goes to 1; at 1 it shows picture 2 and returns to 0. A new view
    // already shows picture 1, so its first visible change comes with the second tick, after 0.4
    // seconds.
    intCount_ = intCount_ == 1 ? 0 : intCount_ + 1;
}
