#include "src/hybrid/packages/TLFDownLoadProgressView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CAShapeLayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/CircularProgressShapeView.h"
#include "platform/ui/UIColor.h"

#include <algorithm>
#include <numbers>

namespace {

// White level 0.1 at half opacity.
Ref<UIColor> progressDarkGrey() { return UIColor::colorWithWhite(0.1, 0.5); }

double progressStepValue(const Json& step) { return step.value("progress", 0.0); }

}

TULO_REGISTER_CLASS(TLFDownLoadProgressView)

TLFDownLoadProgressView::~TLFDownLoadProgressView() { stopAnimation(); }

void TLFDownLoadProgressView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    setBackgroundColor(UIColor::clearColor());
    setDefaults();
}

void TLFDownLoadProgressView::initWithCoder(const NSCoder& coder)
{
    UIView::initWithCoder(coder);
    setDefaults();
}

void TLFDownLoadProgressView::setDefaults()
{
    progressView = std::make_shared<CircularProgressShapeView>();
    progressView->initWithFrame(bounds());
    progressView->setBackgroundColor(UIColor::clearColor());
    auto shape = progressView->shapeLayer();
    shape->fillColor = UIColor::clearColor();
    shape->strokeColor = progressDarkGrey();
    shape->borderColor = progressDarkGrey();
    addSubview(progressView);
    setIsNiShiZhen(false);
    setLineWidth(10);
    setBorderWidth(0);
    _progress = 0;
    animationDuration = 0.3;
}

void TLFDownLoadProgressView::layoutSubviews()
{
    UIView::layoutSubviews();
    if (progressView)
        progressView->setFrame(bounds());
    if (_centralView)
        _centralView->setCenter(CGPoint { bounds().size.width / 2, bounds().size.height / 2 });
}

void TLFDownLoadProgressView::drawRect(const CGRect& rect)
{
    if (!progressBackgroundColor)
        return;
    auto context = UIGraphicsGetCurrentContext();
    if (!context)
        return;
    CGContextSetStrokeColorWithColor(context, progressBackgroundColor);
    CGContextSetLineWidth(context, _lineWidth);
    CGContextAddArc(context, rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2,
        radius() - _lineWidth / 2, 0, 2 * std::numbers::pi, 0);
    CGContextStrokePath(context);
}

void TLFDownLoadProgressView::setIsNiShiZhen(bool value)
{
    _isNiShiZhen = value;
    if (progressView)
        progressView->isCounterClockwise = value;
}

void TLFDownLoadProgressView::setStrokeColor(const Ref<UIColor>& color)
{
    _strokeColor = color;
    progressView->shapeLayer()->strokeColor = color;
}

void TLFDownLoadProgressView::setBorderColor(const Ref<UIColor>& color)
{
    _borderColor = color;
    progressView->shapeLayer()->borderColor = color;
}

void TLFDownLoadProgressView::setLineWidth(double width)
{
    _lineWidth = width;
    progressView->shapeLayer()->lineWidth = width;
}

void TLFDownLoadProgressView::setBorderWidth(double width)
{
    _borderWidth = width;
    progressView->shapeLayer()->borderWidth = width;
}

void TLFDownLoadProgressView::setCentralView(const Ref<UIView>& view)
{
    if (_centralView)
        _centralView->removeFromSuperview();
    _centralView = view;
    if (view)
        addSubview(view);
}

void TLFDownLoadProgressView::setRadius(double radius)
{
    auto frame = this->frame();
    frame.size = CGSize { 2 * radius, 2 * radius };
    setFrame(frame);
}

std::vector<Json> TLFDownLoadProgressView::pendingSteps() const
{
    std::lock_guard lock(_stepLock);
    return maryProgresss;
}

void TLFDownLoadProgressView::setProgress(double value) { setProgress(value, false, false, false); }

void TLFDownLoadProgressView::setProgress(double value, bool isFinish, bool isSuccess, bool animated)
{
    bool isPending = false;
    {
        std::lock_guard lock(_stepLock);
        isPending = !maryProgresss.empty() && progressStepValue(maryProgresss.back()) > 0;
    }
    auto clamped = std::clamp(value, 0.0, 1.0);
    if (clamped == 1 && !isPending) {
        auto protectedSelf = self<TLFDownLoadProgressView>();
        if (progressAnimationFinishBlock)
            progressAnimationFinishBlock(isFinish, isSuccess);
        return;
    }
    if (animated) {
        animateToProgress(clamped, isFinish, isSuccess);
        return;
    }
    stopAnimation();
    _progress = clamped;
    updateShapeView();
}

void TLFDownLoadProgressView::animateToProgress(double value, bool isFinish, bool isSuccess)
{
    {
        std::lock_guard lock(_stepLock);
        maryProgresss.push_back(Json { { "progress", value }, { "isFinish", isFinish }, { "isSuccess", isSuccess } });
    }
    beginAnimation(std::nullopt);
}

void TLFDownLoadProgressView::updateShapeView() { progressView->updateProgress(_progress); }

void TLFDownLoadProgressView::stopAnimation()
{
    if (progressView && progressView->shapeLayer())
        progressView->shapeLayer()->removeAnimationForKey(progressAnimationKey);
}

void TLFDownLoadProgressView::beginAnimation(const std::optional<Json>& step)
{
    auto protectedSelf = self<TLFDownLoadProgressView>();
    auto shape = progressView->shapeLayer();
    if (step) {
        stopAnimation();
        updateShapeView();
        std::lock_guard lock(_stepLock);
        if (auto found = std::find(maryProgresss.begin(), maryProgresss.end(), *step); found != maryProgresss.end())
            maryProgresss.erase(found);
    }
    if (shape->animationForKey(progressAnimationKey))
        return;
    std::optional<Json> next;
    {
        std::lock_guard lock(_stepLock);
        if (!maryProgresss.empty())
            next = maryProgresss.front();
    }
    if (!next) {
        if (step && progressStepValue(*step) >= 1) {
            _progress = 0;
            if (progressAnimationFinishBlock)
                progressAnimationFinishBlock(step->value("isFinish", false), step->value("isSuccess", false));
        }
        return;
    }
    auto target = progressStepValue(*next);
    if (target == _progress) {
        beginAnimation(next);
        return;
    }
    auto animation = CABasicAnimation::animationWithKeyPath(_isNiShiZhen ? "strokeStart" : "strokeEnd");
    animation->fromValue = Value(_progress);
    animation->toValue = Value(target);
    animation->duration = animationDuration;
    animation->removedOnCompletion = false;
    animation->fillMode = kCAFillModeForwards;
    shape->addAnimation(animation, progressAnimationKey);
    _progress = target;
    WeakRef<TLFDownLoadProgressView> weakSelf = protectedSelf;
    DispatchQueue::main()->after(animationDuration, [weakSelf, step = *next] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->beginAnimation(step);
    });
}
