#include "src/ui/controls/TLHeartFavoriteView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLHeartFavoriteView)

namespace {

constexpr double viewWidth = 63;
constexpr double viewHeight = 55;
constexpr double heartFadeSeconds = 0.25;
constexpr double holdSeconds = 0.5;
constexpr double groupSeconds = 1;

// The picture read from its PNG file's data, not through the named-image cache.
Ref<UIImage> pngPicture(const std::string& name)
{
    auto path = NSBundle::mainBundle()->pathForResource(name, "png");
    if (path.empty())
        return nullptr;
    auto data = NSFileManager::defaultManager()->contentsAtPath(path);
    return data ? UIImage::imageWithData(*data) : nullptr;
}

Ref<UIImageView> pictureView(const std::string& name, const CGRect& frame)
{
    auto view = std::make_shared<UIImageView>();
    view->initWithFrame(frame);
    view->setImage(pngPicture(name));
    view->setAlpha(0);
    return view;
}

Ref<CABasicAnimation> basic(const std::string& keyPath, double from, double to, double duration, const char* timing)
{
    auto animation = CABasicAnimation::animationWithKeyPath(keyPath);
    animation->fromValue = from;
    animation->toValue = to;
    animation->duration = duration;
    animation->timingFunction = timing;
    return animation;
}

Ref<CAAnimationGroup> group(std::vector<Ref<CAAnimation>> animations, const WeakRef<CAAnimationDelegate>& delegate)
{
    auto group = CAAnimationGroup::animation();
    group->duration = groupSeconds;
    group->delegate = delegate;
    group->animations = std::move(animations);
    return group;
}

}

TLHeartFavoriteView::~TLHeartFavoriteView()
{
    for (auto* part : { &heart, &brokeHeartLeft, &brokeHeartRight }) {
        if (*part)
            (*part)->layer()->removeAllAnimations();
    }
}

void TLHeartFavoriteView::initWithPoint(CGPoint point)
{
    initWithFrame(CGRectMake(point.x - viewWidth / 2, point.y - viewHeight / 2, viewWidth, viewHeight));
    setBackgroundColor(UIColor::clearColor());
    userInteractionEnabled = false;

    heart = pictureView("icon_xin_hong", bounds());
    brokeHeartLeft = pictureView("icon_xin_hui_left", CGRectMake(20, 0, 32, 55));
    brokeHeartRight = pictureView("icon_xin_hui_right", CGRectMake(11, 0, 32, 55));
    // Set after the frames, so each half keeps its place and turns about its bottom inner corner.
    brokeHeartLeft->layer()->anchorPoint = { 1, 1 };
    brokeHeartRight->layer()->anchorPoint = { 0, 1 };
    addSubview(heart);
    addSubview(brokeHeartLeft);
    addSubview(brokeHeartRight);
}

void TLHeartFavoriteView::fadeInAndOut(const std::vector<Ref<UIView>>& views)
{
    WeakRef<TLHeartFavoriteView> weakSelf = self<TLHeartFavoriteView>();
    auto setAlpha = [views](double alpha) {
        for (auto& view : views)
            view->setAlpha(alpha);
    };
    UIView::animateWithDuration(
        heartFadeSeconds, [setAlpha] { setAlpha(1); },
        [weakSelf, setAlpha](bool) {
            DispatchQueue::main()->after(holdSeconds, [weakSelf, setAlpha] {
                if (!weakSelf.lock())
                    return;
                UIView::animateWithDuration(heartFadeSeconds, [setAlpha] { setAlpha(0); });
            });
        });
}

void TLHeartFavoriteView::favorite()
{
    fadeInAndOut({ heart });

    auto rotate = basic("transform.rotation.z", -0.2617994, 0.2617994, 0.5, kCAMediaTimingFunctionEaseInEaseOut);
    rotate->autoreverses = true;
    rotate->repeatCount = CAAnimationRepeatForever;
    auto rise = basic("transform.translation.y", 0, -100, 1, kCAMediaTimingFunctionEaseIn);
    auto pop = CAKeyframeAnimation::animationWithKeyPath("transform.scale");
    for (double scale : { 0.0, 1.4, 0.8, 1.0 })
        pop->values.emplace_back(Json::array({ scale, scale }));
    pop->duration = 0.5;
    WeakRef<CAAnimationDelegate> weakDelegate = self<TLHeartFavoriteView>();
    heart->layer()->addAnimation(group({ rotate, rise, pop }, weakDelegate), "move-rotate-layer");
}

void TLHeartFavoriteView::cancelFavorite()
{
    fadeInAndOut({ brokeHeartLeft, brokeHeartRight });

    auto leftTurn = basic("transform.rotation.z", 0.08726646, -0.7853982, 1, kCAMediaTimingFunctionEaseIn);
    auto rightTurn = basic("transform.rotation.z", -0.08726646, 0.7853982, 1, kCAMediaTimingFunctionEaseIn);
    for (auto& turn : { leftTurn, rightTurn }) {
        turn->repeatCount = 1;
        turn->autoreverses = true;
    }
    auto fall = [] { return basic("transform.translation.y", 0, 100, 1, kCAMediaTimingFunctionEaseIn); };
    WeakRef<CAAnimationDelegate> weakDelegate = self<TLHeartFavoriteView>();
    brokeHeartLeft->layer()->addAnimation(group({ leftTurn, fall() }, weakDelegate), "move-rotate-cancel");
    brokeHeartRight->layer()->addAnimation(group({ rightTurn, fall() }, weakDelegate), "move-rotate-cancel2");
}

void TLHeartFavoriteView::animationDidStart(CAAnimation&)
{
    auto protectedSelf = self<TLHeartFavoriteView>();
    if (blockFavorite)
        blockFavorite();
}

void TLHeartFavoriteView::animationDidStop(CAAnimation&, bool)
{
    auto protectedSelf = self<TLHeartFavoriteView>();
    heart->layer()->removeAllAnimations();
    removeFromSuperview();
}
