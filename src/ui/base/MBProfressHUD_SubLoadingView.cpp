#include "src/ui/base/MBProfressHUD_SubLoadingView.h"

#include "src/ui/controls/TLBImageView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <numbers>
#include <optional>
#include <vector>

TULO_REGISTER_CLASS(MBProfressHUD_SubLoadingView)

namespace {

constexpr const char* rotation = "transform.rotation.z";
constexpr const char* opacity = "opacity";
// Seconds after the start at which the background's group is added.
constexpr double backgroundDelay = 0.8;
constexpr float groupRepeats = 1024;

// An angle of `fraction` × π, in single precision as the animation has always used.
double turn(double fraction) { return static_cast<float>(fraction * std::numbers::pi); }

struct Step {
    const char* keyPath;
    double begin;
    double duration;
    std::optional<double> from; // Nothing: from where the earlier steps left the value.
    double to;
    const char* timing;
    bool keptAfterCompletion { true };
    float repeatCount { 1 };
};

// One second of steps, repeated 1024 times and left applied once done.
Ref<CAAnimationGroup> makeGroup(const std::vector<Step>& steps)
{
    auto group = CAAnimationGroup::animation();
    group->duration = 1;
    group->autoreverses = false;
    group->repeatCount = groupRepeats;
    group->removedOnCompletion = false;
    group->fillMode = kCAFillModeForwards;
    for (auto& step : steps) {
        auto animation = CABasicAnimation::animationWithKeyPath(step.keyPath);
        animation->beginTime = step.begin;
        animation->duration = step.duration;
        animation->repeatCount = step.repeatCount;
        animation->autoreverses = false;
        if (step.from)
            animation->fromValue = *step.from;
        animation->toValue = step.to;
        animation->timingFunction = step.timing;
        animation->removedOnCompletion = !step.keptAfterCompletion;
        animation->fillMode = step.keptAfterCompletion ? kCAFillModeForwards : kCAFillModeRemoved;
        group->animations.push_back(animation);
    }
    return group;
}

Ref<TLBImageView> makeLayer(UIView& parent, const char* imageName)
{
    auto bounds = parent.bounds();
    auto imageView = TLBImageView::getWithFrame(
        CGRectMake(0, 0, bounds.size.width, bounds.size.height), UIImage::imageNamed(imageName));
    parent.addSubview(imageView);
    return imageView;
}

}

MBProfressHUD_SubLoadingView::~MBProfressHUD_SubLoadingView()
{
    if (imgvFour_)
        stopAnimation();
}

void MBProfressHUD_SubLoadingView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    createView();
}

void MBProfressHUD_SubLoadingView::createView()
{
    imgvFour_ = makeLayer(*this, "loading_background");
    imgvFour_->layer()->opacity = 0;
    imgvGroupFirst_ = makeLayer(*this, "loading_circleFirst1");
    imgvGroupSecond_ = makeLayer(*this, "loading_circleFirst0");
    imgvSectond_ = makeLayer(*this, "loading_circleFirst0");
    imgvThird_ = makeLayer(*this, "loading_corcleSectond");
    if (_startsWhenBuilt)
        startAnimation();
    else
        setHidden(true);
}

// Each group is made once per view: a later start adds the same group again, which runs afresh from then.
void MBProfressHUD_SubLoadingView::setAnimationFour()
{
    if (!_groupFour) {
        _groupFour = makeGroup({
            { opacity, 0, 0.5, 1, 1, kCAMediaTimingFunctionDefault, false },
            { opacity, 0.5, 0.5, 0, 0, kCAMediaTimingFunctionDefault, false },
            { rotation, 0, 0.5, turn(0.5), turn(2.5), kCAMediaTimingFunctionLinear, true, groupRepeats },
        });
    }
    imgvFour_->layer()->addAnimation(_groupFour, "imgvFour");
}

void MBProfressHUD_SubLoadingView::setAnimationThird()
{
    if (!_groupThird) {
        _groupThird = makeGroup({
            { rotation, 0, 0.5, std::nullopt, turn(-10.0 / 9), kCAMediaTimingFunctionEaseOut },
            { rotation, 0.5, 0.3, turn(-10.0 / 9), turn(-1.25), kCAMediaTimingFunctionLinear },
            { rotation, 0.8, 0.2, std::nullopt, 0, kCAMediaTimingFunctionLinear },
        });
    }
    imgvThird_->layer()->addAnimation(_groupThird, "imgvThird");
}

void MBProfressHUD_SubLoadingView::setAnimationSectond()
{
    if (!_groupSectond) {
        _groupSectond = makeGroup({
            { rotation, 0, 0.6, std::nullopt, turn(-1.25), kCAMediaTimingFunctionEaseOut },
            { rotation, 0.6, 0.4, std::nullopt, 0, kCAMediaTimingFunctionEaseIn },
        });
    }
    imgvSectond_->layer()->addAnimation(_groupSectond, "imgvSecond");
}

void MBProfressHUD_SubLoadingView::setAnimationGroupSecond()
{
    // The first step also ran at 1.2 times speed; the headless record keeps its times as given.
    if (!_groupSecond) {
        _groupSecond = makeGroup({
            { rotation, 0, 0.2, turn(1.0 / 9), turn(-0.5), kCAMediaTimingFunctionLinear },
            { rotation, 0.2, 0.15, turn(-0.5), turn(-1), kCAMediaTimingFunctionDefault },
            { rotation, 0.35, 0.34, turn(-1), turn(-1.5), kCAMediaTimingFunctionLinear },
            { rotation, 0.69, 0.28, turn(-1.5), turn(-17.0 / 9), kCAMediaTimingFunctionLinear },
        });
    }
    imgvGroupSecond_->layer()->addAnimation(_groupSecond, "imgvGroupSecond");
}

void MBProfressHUD_SubLoadingView::setAnimationGroupFirst()
{
    if (!_groupFirst) {
        _groupFirst = makeGroup({
            { rotation, 0, 0.75, std::nullopt, turn(-1.5), kCAMediaTimingFunctionEaseOut },
            { rotation, 0.6, 0.4, std::nullopt, 0, kCAMediaTimingFunctionLinear },
        });
    }
    imgvGroupFirst_->layer()->addAnimation(_groupFirst, "imgvGroupFirst");
}

void MBProfressHUD_SubLoadingView::startAnimation()
{
    setHidden(false);
    setAnimationGroupFirst();
    setAnimationGroupSecond();
    setAnimationSectond();
    setAnimationThird();
    WeakRef<MBProfressHUD_SubLoadingView> weakSelf = self<MBProfressHUD_SubLoadingView>();
    DispatchQueue::main()->after(backgroundDelay, [weakSelf, use = _use] {
        if (auto strongSelf = weakSelf.lock(); strongSelf && strongSelf->_use == use)
            strongSelf->setAnimationFour();
    });
}

void MBProfressHUD_SubLoadingView::stopAnimation()
{
    setHidden(true);
    imgvFour_->layer()->removeAnimationForKey("imgvFour");
    imgvGroupFirst_->layer()->removeAnimationForKey("imgvGroupFirst");
    imgvGroupSecond_->layer()->removeAnimationForKey("imgvGroupSecond");
    imgvSectond_->layer()->removeAnimationForKey("imgvSecond");
    imgvThird_->layer()->removeAnimationForKey("imgvThird");
}

void MBProfressHUD_SubLoadingView::prepareForReuse(const CGRect& frame)
{
    ++_use;
    setFrame(frame);
    // The names are made once: a page shows an indicator per request, each asking again for all five.
    static const std::string background = "loading_background", circleFirst1 = "loading_circleFirst1",
                             circleFirst0 = "loading_circleFirst0", circleSecond = "loading_corcleSectond";
    for (auto& [picture, name] : { std::pair { &imgvFour_, &background }, { &imgvGroupFirst_, &circleFirst1 },
             { &imgvGroupSecond_, &circleFirst0 }, { &imgvSectond_, &circleFirst0 }, { &imgvThird_, &circleSecond } }) {
        if (auto image = UIImage::imageNamed(*name); image != (*picture)->image())
            (*picture)->setImage(image);
    }
}

namespace {

// Loading views that indicators gone have given back, kept on the main thread, where views live. A page asks for a
// few indicators at once (one per request in flight), each showing a second or less. A view let go on another
// thread (a screen freed by a reply's callback there) is not kept: that thread's list would go with it unfreed.
constexpr size_t sparesKept = 4;
// Never destroyed: a spare's views and animations must not be torn down while the process exits, after the run
// loop and the shared tables they reach may already be gone.
std::vector<Ref<MBProfressHUD_SubLoadingView>>* spareLoadingViewsOfMainThread()
{
    if (!NSRunLoop::isMainThread())
        return nullptr;
    static auto* spares = new std::vector<Ref<MBProfressHUD_SubLoadingView>>();
    return spares;
}

}

Ref<MBProfressHUD_SubLoadingView> MBProfressHUD_SubLoadingView::makeForIndicator(const CGRect& frame)
{
    // The one given back last comes first: the indicator that just went is the one the next request reuses,
    // whatever older spares are kept.
    auto made = [&frame] {
        auto loading = std::make_shared<MBProfressHUD_SubLoadingView>();
        loading->initWithFrame(frame);
        return loading;
    };
    auto* spares = spareLoadingViewsOfMainThread();
    if (!spares)
        return made();
    auto found = std::find_if(
        spares->rbegin(), spares->rend(), [&](auto& spare) { return spare->bounds().size == frame.size; });
    if (found == spares->rend())
        return made();
    auto loading = std::move(*found);
    spares->erase(std::next(found).base());
    loading->prepareForReuse(frame);
    loading->startAnimation();
    return loading;
}

Ref<MBProfressHUD_SubLoadingView> MBProfressHUD_SubLoadingView::makeStopped(const CGRect& frame)
{
    auto loading = std::make_shared<MBProfressHUD_SubLoadingView>();
    loading->_startsWhenBuilt = false;
    loading->initWithFrame(frame);
    return loading;
}

void MBProfressHUD_SubLoadingView::giveBack(Ref<MBProfressHUD_SubLoadingView> view)
{
    if (!view || view->superview() || view->window() || !view->imgvFour_)
        return;
    view->stopAnimation();
    if (auto* spares = spareLoadingViewsOfMainThread(); spares && spares->size() < sparesKept)
        spares->push_back(std::move(view));
}
