#include "src/hybrid/packages/TLFDownLoadView.h"

#include "src/hybrid/packages/TLFDownLoadProgressView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CircularProgressShapeView.h"
#include "platform/ui/UIBezierPath.h"
#include "platform/ui/UIColor.h"

#include <algorithm>
#include <cmath>

namespace {

Ref<UIColor> overlayDarkGrey() { return UIColor::colorWithWhite(0.1, 0.5); }

// The side of the progress view's square: half the overlay's shorter side.
double overlayProgressSide(const CGRect& bounds) { return std::min(bounds.size.width, bounds.size.height) / 2; }

Ref<CAShapeLayer> overlayShapeLayer()
{
    auto layer = CAShapeLayer::layer();
    layer->fillRule = kCAFillRuleEvenOdd;
    layer->fillColor = overlayDarkGrey();
    layer->strokeColor = UIColor::clearColor();
    return layer;
}

Ref<UIBezierPath> overlayRectWithCircle(const CGRect& bounds, double radius)
{
    auto path = UIBezierPath::bezierPathWithRect(CGRect { { 0, 0 }, bounds.size });
    auto center = CGPoint { bounds.size.width / 2, bounds.size.height / 2 };
    path->appendPath(*UIBezierPath::bezierPathWithRoundedRect(
        CGRect { { center.x - radius, center.y - radius }, { 2 * radius, 2 * radius } }, radius));
    path->usesEvenOddFillRule = true;
    return path;
}

// The pause symbol's circle in the progress view's square: inset by 5 points.
Ref<UIBezierPath> overlayPauseCircle(double side)
{
    return UIBezierPath::bezierPathWithRoundedRect(CGRect { { 5, 5 }, { side - 10, side - 10 } }, (side - 10) / 2);
}

Ref<CABasicAnimation> overlayPathAnimation(const Ref<UIBezierPath>& from, const Ref<UIBezierPath>& to, double seconds)
{
    auto animation = CABasicAnimation::animationWithKeyPath("path");
    animation->fromValue = Value(from);
    animation->toValue = Value(to);
    animation->duration = seconds;
    animation->removedOnCompletion = false;
    animation->fillMode = kCAFillModeForwards;
    return animation;
}

}

TULO_REGISTER_CLASS(TLFDownLoadView)

TLFDownLoadView::~TLFDownLoadView()
{
    if (_shaplayerOut)
        _shaplayerOut->removeAnimationForKey(finishAnimationKey);
    if (_shaplayerPause)
        _shaplayerPause->removeAnimationForKey(pauseAnimationKey);
}

void TLFDownLoadView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    layer()->addSublayer(shaplayerOut());
    addSubview(progressView());
    setClipsToBounds(true);
}

Ref<TLFDownLoadProgressView> TLFDownLoadView::progressView()
{
    if (_progressView)
        return _progressView;
    auto side = overlayProgressSide(bounds());
    _progressView = std::make_shared<TLFDownLoadProgressView>();
    _progressView->initWithFrame(
        CGRect { { (bounds().size.width - side) / 2, (bounds().size.height - side) / 2 }, { side, side } });
    _progressView->setBorderWidth(0);
    _progressView->setLineWidth(side / 2);
    _progressView->setIsNiShiZhen(true);
    WeakRef<TLFDownLoadView> weakSelf = self<TLFDownLoadView>();
    _progressView->progressAnimationFinishBlock = [weakSelf](bool isFinish, bool isSuccess) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        if (isFinish && isSuccess) {
            strongSelf->downloadFinishAnimation();
            DispatchQueue::main()->after(finishDelay, [weakSelf] {
                if (auto view = weakSelf.lock())
                    view->removeFromSuperview();
            });
            return;
        }
        DispatchQueue::main()->after(finishDelay, [weakSelf] {
            if (auto view = weakSelf.lock())
                view->setHidden(true);
        });
    };
    return _progressView;
}

Ref<CAShapeLayer> TLFDownLoadView::shaplayerOut()
{
    if (!_shaplayerOut) {
        _shaplayerOut = overlayShapeLayer();
        _shaplayerOut->path = bzBegin();
    }
    return _shaplayerOut;
}

Ref<CAShapeLayer> TLFDownLoadView::shaplayerPause()
{
    if (!_shaplayerPause) {
        _shaplayerPause = overlayShapeLayer();
        _shaplayerPause->path = bzPauseBegin();
    }
    return _shaplayerPause;
}

Ref<UIBezierPath> TLFDownLoadView::bzBegin()
{
    if (!_bzBegin)
        _bzBegin = overlayRectWithCircle(bounds(), std::min(bounds().size.width, bounds().size.height) / 3);
    return _bzBegin;
}

Ref<UIBezierPath> TLFDownLoadView::bzEnd()
{
    if (!_bzEnd) {
        auto larger = std::max(bounds().size.width, bounds().size.height);
        _bzEnd = overlayRectWithCircle(bounds(), std::hypot(larger / 2, larger / 2));
    }
    return _bzEnd;
}

Ref<UIBezierPath> TLFDownLoadView::bzPauseBegin()
{
    if (!_bzPauseBegin)
        _bzPauseBegin = overlayPauseCircle(overlayProgressSide(bounds()));
    return _bzPauseBegin;
}

Ref<UIBezierPath> TLFDownLoadView::bzPauseEnd()
{
    if (!_bzPauseEnd) {
        auto side = overlayProgressSide(bounds());
        _bzPauseEnd = overlayPauseCircle(side);
        _bzPauseEnd->appendPath(*UIBezierPath::bezierPathWithRect(CGRect { { side / 2 - 4, side / 2 - 4 }, { 3, 8 } }));
        _bzPauseEnd->appendPath(*UIBezierPath::bezierPathWithRect(CGRect { { side / 2 + 1, side / 2 - 4 }, { 3, 8 } }));
        _bzPauseEnd->usesEvenOddFillRule = true;
    }
    return _bzPauseEnd;
}

void TLFDownLoadView::updateProgress(double value, bool isFinish, bool isSuccess, bool animated)
{
    progressView()->setProgress(value, isFinish, isSuccess, animated);
}

void TLFDownLoadView::downloadFinishAnimation()
{
    auto layer = shaplayerOut();
    layer->removeAnimationForKey(finishAnimationKey);
    layer->addAnimation(overlayPathAnimation(bzBegin(), bzEnd(), 0.2), finishAnimationKey);
}

void TLFDownLoadView::pauseAnimation()
{
    auto pauseLayer = shaplayerPause();
    pauseLayer->removeAnimationForKey(pauseAnimationKey);
    auto progress = progressView();
    progress->progressView->layer()->addSublayer(pauseLayer);
    progress->setLineWidth(5);
    progress->progressView->shapeLayer()->path = progress->progressView->layoutPath();
    pauseLayer->addAnimation(overlayPathAnimation(bzPauseBegin(), bzPauseEnd(), 0.1), pauseAnimationKey);
}

void TLFDownLoadView::reSatrtAnimation()
{
    auto pauseLayer = shaplayerPause();
    pauseLayer->removeAnimationForKey(pauseAnimationKey);
    pauseLayer->removeFromSuperlayer();
    auto progress = progressView();
    progress->setLineWidth(progress->bounds().size.width / 2);
    progress->progressView->shapeLayer()->path = progress->progressView->layoutPath();
}
