#include "platform/ui/CALayer.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/CGPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UIView.h"

#include <algorithm>
#include <cmath>
#include <optional>

TULO_REGISTER_CLASS(CALayer)

Ref<CALayer> CALayer::layer() { return std::make_shared<CALayer>(); }

// Animations still running keep their timers: those find the layer gone and end the run as finished, so
// every delegate and completion still hears the stop once.
CALayer::~CALayer() = default;

Ref<UIColor> CALayer::effectiveBorderColor() const { return borderColor ? borderColor : UIColor::blackColor(); }

CGRect CALayer::frame() const
{
    CGSize size = bounds.size;
    CGRect local = CGRectMake(-anchorPoint.x * size.width, -anchorPoint.y * size.height, size.width, size.height);
    CGRect placed = CGRectApplyAffineTransform(local, CATransform3DGetAffineTransform(transform));
    return CGRectOffset(placed, position.x, position.y);
}

void CALayer::setFrame(const CGRect& rect)
{
    CGRect frame = CGRectStandardize(rect);
    bounds.size = frame.size;
    position = CGPointMake(
        frame.origin.x + anchorPoint.x * frame.size.width, frame.origin.y + anchorPoint.y * frame.size.height);
}

CGAffineTransform CALayer::affineTransform() const { return CATransform3DGetAffineTransform(transform); }

void CALayer::setAffineTransform(const CGAffineTransform& affine)
{
    transform = CATransform3DMakeAffineTransform(affine);
}

bool CALayer::isAncestorOrSelf(const CALayer& layer) const
{
    // An ancestor holds at least one sublayer: most layers put in place are leaves, and the walk up is skipped.
    if (&layer != this && layer._sublayers.empty())
        return false;
    for (auto ancestor = self<const CALayer>(); ancestor; ancestor = ancestor->superlayer()) {
        if (ancestor.get() == &layer)
            return true;
    }
    return false;
}

void CALayer::addSublayer(const Ref<CALayer>& layer) { insertSublayer(layer, _sublayers.size() + 1); }

void CALayer::insertSublayer(const Ref<CALayer>& layer, size_t index)
{
    // A layer inside itself would own itself.
    if (!layer || isAncestorOrSelf(*layer))
        return;
    auto protectedLayer = layer;
    layer->removeFromSuperlayer();
    index = std::min(index, _sublayers.size());
    // As a view's subviews (their layers come here): a few, not one at a time.
    if (_sublayers.capacity() == 0)
        _sublayers.reserve(4);
    _sublayers.insert(_sublayers.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->_superlayer = self<CALayer>();
}

void CALayer::insertSublayerBelow(const Ref<CALayer>& layer, const Ref<CALayer>& sibling)
{
    if (!layer || layer == sibling || isAncestorOrSelf(*layer))
        return;
    auto protectedLayer = layer;
    layer->removeFromSuperlayer();
    auto found = std::find(_sublayers.begin(), _sublayers.end(), sibling);
    insertSublayer(layer, found == _sublayers.end() ? 0 : static_cast<size_t>(found - _sublayers.begin()));
}

void CALayer::insertSublayerAbove(const Ref<CALayer>& layer, const Ref<CALayer>& sibling)
{
    if (!layer || layer == sibling || isAncestorOrSelf(*layer))
        return;
    auto protectedLayer = layer;
    layer->removeFromSuperlayer();
    auto found = std::find(_sublayers.begin(), _sublayers.end(), sibling);
    insertSublayer(
        layer, found == _sublayers.end() ? _sublayers.size() : static_cast<size_t>(found - _sublayers.begin()) + 1);
}

void CALayer::replaceSublayer(const Ref<CALayer>& oldLayer, const Ref<CALayer>& newLayer)
{
    auto found = std::find(_sublayers.begin(), _sublayers.end(), oldLayer);
    if (found == _sublayers.end() || !newLayer || oldLayer == newLayer)
        return;
    size_t index = static_cast<size_t>(found - _sublayers.begin());
    oldLayer->removeFromSuperlayer();
    insertSublayer(newLayer, index);
}

void CALayer::removeFromSuperlayer()
{
    auto parent = superlayer();
    _superlayer.reset();
    if (!parent)
        return;
    auto& siblings = parent->_sublayers;
    auto found = std::find_if(siblings.begin(), siblings.end(), [this](auto& layer) { return layer.get() == this; });
    if (found != siblings.end()) {
        // Erasing may drop the last owner of this layer; keep it until the method returns.
        auto protectedSelf = *found;
        siblings.erase(found);
    }
}

void CALayer::addAnimation(const Ref<CAAnimation>& animation, const std::string& key)
{
    if (!animation)
        return;
    auto protectedSelf = self<CALayer>();
    if (animation->_isRunning) {
        if (auto previous = animation->_layer.lock()) {
            auto& entries = previous->_animations;
            for (size_t index = 0; index < entries.size(); ++index) {
                if (entries[index].second == animation) {
                    previous->removeAnimationEntry(index, false);
                    break;
                }
            }
        }
        if (animation->_isRunning)
            animation->didStopRun(false);
    }
    if (!key.empty())
        removeAnimationForKey(key);
    // The stop of a replaced animation may have added another under the same key; this one wins.
    if (!key.empty())
        removeAnimationForKey(key);

    double now = Clock::monotonicNow();
    double start = animation->beginTime > now ? animation->beginTime : now;
    animation->_layer = self<CALayer>();
    animation->_startTime = start;
    animation->_stopTime = start + animation->activeDuration();
    animation->_isRunning = true;
    animation->_didFinish = false;
    auto run = ++animation->_run;
    // An animated frame adds two (its position and its bounds) at once.
    if (_animations.capacity() == 0)
        _animations.reserve(2);
    _animations.emplace_back(key, animation);

    // The timers hold the animation (not the layer) while its run lasts: a layer that goes away still lets its
    // runs end. A run that stops early (removed, replaced) lets go of it at once.
    auto held = std::make_shared<CAAnimation::RunHold>();
    held->animation = animation;
    held->layer = self<CALayer>();
    held->run = run;
    animation->_heldByTimers = held;
    auto main = DispatchQueue::main();
    animation->_runTimers = {}; // Its start and its stop.
    // Only a delegate hears the start: an animation added without one (every view animation, a loading indicator's
    // spin) sets no start timer, so a delegate given after the add hears the stop alone.
    if (!animation->delegate.expired()) {
        animation->_runTimers[0] = main->afterCancellable(start - now, [held, run] {
            auto animation = held->animation;
            if (!animation || animation->_run != run || !animation->_isRunning)
                return;
            if (auto strongDelegate = animation->delegate.lock())
                strongDelegate->animationDidStart(*animation);
        });
    }
    if (std::isinf(animation->_stopTime))
        return;
    // The stop timer is all that ends a finite run. When the run loop drops it unrun (a test's reset, the end of
    // the process), the run is let go: a completion that holds the animated view would otherwise keep the view,
    // this layer and the animation alive in a cycle. A timer that has fired finds its run over already. The stop
    // timer is the last to let go of the hold (a start timer fires no later), so the hold's end is the timer's.
    held->whenDropped = [](CAAnimation::RunHold& hold) {
        auto animation = hold.animation;
        if (!animation || animation->_run != hold.run || !animation->_isRunning)
            return;
        animation->_isRunning = false;
        ++animation->_run;
        // Dropped as this call ends, after the layer has let the animation go.
        auto hook = std::move(animation->_stopHook);
        animation->_stopHook = nullptr;
        auto keeps = std::move(animation->_stopHookKeeps);
        animation->_stopHookKeeps = nullptr;
        if (auto layer = animation->_layer.lock())
            std::erase_if(layer->_animations, [&](auto& entry) { return entry.second == animation; });
    };
    animation->_runTimers[1] = main->afterCancellable(animation->_stopTime - now, [held, run] {
        auto animation = held->animation;
        if (!animation || animation->_run != run || !animation->_isRunning)
            return;
        auto strongSelf = held->layer.lock();
        if (!strongSelf) {
            animation->didStopRun(true);
            return;
        }
        auto& entries = strongSelf->_animations;
        for (size_t index = 0; index < entries.size(); ++index) {
            if (entries[index].second != animation)
                continue;
            if (animation->removedOnCompletion) {
                strongSelf->removeAnimationEntry(index, true);
                return;
            }
            break;
        }
        animation->didStopRun(true);
    });
}

Ref<CAAnimation> CALayer::animationForKey(const std::string& key) const
{
    if (key.empty())
        return nullptr;
    for (auto& [entryKey, animation] : _animations) {
        if (entryKey == key)
            return animation;
    }
    return nullptr;
}

std::vector<std::string> CALayer::animationKeys() const
{
    std::vector<std::string> keys;
    for (auto& entry : _animations) {
        if (!entry.first.empty())
            keys.push_back(entry.first);
    }
    return keys;
}

void CALayer::removeAnimationForKey(const std::string& key)
{
    if (key.empty())
        return;
    for (size_t index = 0; index < _animations.size(); ++index) {
        if (_animations[index].first == key) {
            removeAnimationEntry(index, false);
            return;
        }
    }
}

void CALayer::removeAllAnimations()
{
    auto protectedSelf = self<CALayer>();
    auto entries = std::move(_animations);
    _animations.clear();
    for (auto& entry : entries) {
        if (entry.second->_isRunning)
            entry.second->didStopRun(false);
    }
}

void CALayer::removeAnimationEntry(size_t index, bool finished)
{
    auto protectedSelf = self<CALayer>();
    auto animation = _animations[index].second;
    _animations.erase(_animations.begin() + static_cast<std::ptrdiff_t>(index));
    if (animation->_isRunning)
        animation->didStopRun(finished);
}

namespace {

// A JSON pair [x, y] as a point; nothing for anything else.
std::optional<CGPoint> layerPointValue(const Value& value)
{
    auto* json = value.json();
    if (!json || !json->is_array() || json->size() != 2 || !(*json)[0].is_number() || !(*json)[1].is_number())
        return std::nullopt;
    return CGPointMake((*json)[0].get<double>(), (*json)[1].get<double>());
}

std::optional<double> layerNumberValue(const Value& value)
{
    auto* json = value.json();
    if (!json || !json->is_number())
        return std::nullopt;
    return json->get<double>();
}

// The fraction of the current pass, `elapsed` seconds after the start; nothing once the animation has ended.
std::optional<double> layerPassFraction(const CAAnimation& animation, double elapsed)
{
    double pass = animation.duration > 0 ? animation.duration : 0.25;
    if (elapsed < 0 || elapsed > animation.activeDuration())
        return std::nullopt;
    double cycle = animation.autoreverses ? pass * 2 : pass;
    double within = std::fmod(elapsed, cycle);
    if (elapsed > 0 && within == 0)
        within = cycle;
    double fraction = std::min(within, pass) / pass;
    if (animation.autoreverses && within > pass)
        fraction = 1 - (within - pass) / pass;
    return fraction;
}

// The value of a key-frame list at the fraction: linear between neighbours, spaced by the key times when they
// match the values.
template <class T, class Read, class Mix>
std::optional<T> layerKeyframeValue(const CAKeyframeAnimation& animation, double fraction, Read read, Mix mix)
{
    std::vector<T> values;
    for (auto& value : animation.values) {
        if (auto read_ = read(value))
            values.push_back(*read_);
    }
    if (values.empty())
        return std::nullopt;
    if (values.size() == 1)
        return values.front();
    std::vector<double> times = animation.keyTimes;
    if (times.size() != values.size()) {
        times.clear();
        for (size_t index = 0; index < values.size(); ++index)
            times.push_back(double(index) / (values.size() - 1));
    }
    for (size_t index = 1; index < values.size(); ++index) {
        if (fraction <= times[index]) {
            double span = times[index] - times[index - 1];
            double t = span > 0 ? (fraction - times[index - 1]) / span : 1;
            return mix(values[index - 1], values[index], std::clamp(t, 0.0, 1.0));
        }
    }
    return values.back();
}

}

namespace {

// Whether a finished animation kept on its layer goes on showing its last frame: one whose fill runs forwards.
bool holdsItsEnd(const CAAnimation& animation)
{
    return !animation.removedOnCompletion
        && (animation.fillMode == kCAFillModeForwards || animation.fillMode == kCAFillModeBoth)
        && std::isfinite(animation.activeDuration());
}

}

void CALayer::applyInFlight(const CAAnimation& animation, double elapsed, const CALayer& model, CALayer& target)
{
    if (auto* group = dynamic_cast<const CAAnimationGroup*>(&animation)) {
        // A group cuts its animations at its own end; at that end each shows where its last pass left it.
        if (elapsed > group->activeDuration())
            return;
        double pass = group->duration > 0 ? group->duration : 0.25;
        bool isAtEnd = elapsed >= group->activeDuration() && elapsed > 0;
        double within = isAtEnd ? pass : std::fmod(elapsed, pass);
        for (auto& child : group->animations) {
            if (child)
                applyInFlight(*child, isAtEnd ? std::min(within, child->activeDuration()) : within, model, target);
        }
        return;
    }
    auto* property = dynamic_cast<const CAPropertyAnimation*>(&animation);
    auto fraction = layerPassFraction(animation, elapsed);
    if (!property || !fraction)
        return;
    auto mixPoints
        = [](CGPoint a, CGPoint b, double t) { return CGPointMake(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); };
    auto mixNumbers = [](double a, double b, double t) { return a + (b - a) * t; };
    std::optional<CGPoint> position;
    std::optional<double> number;
    if (auto* basic = dynamic_cast<const CABasicAnimation*>(property)) {
        if (property->keyPath == "position") {
            auto from = layerPointValue(basic->fromValue).value_or(model.position);
            auto to = layerPointValue(basic->toValue).value_or(model.position);
            position = mixPoints(from, to, *fraction);
        } else {
            // A value not given is the layer's own (an offset or a turn of none, a scale of one).
            auto own = property->keyPath == "opacity" ? std::optional<double>(model.opacity)
                : property->keyPath.starts_with("transform.translation")
                    || property->keyPath.starts_with("transform.rotation")
                ? std::optional<double>(0)
                : property->keyPath == "transform.scale" ? std::optional<double>(1)
                                                         : std::nullopt;
            auto from = layerNumberValue(basic->fromValue);
            auto to = layerNumberValue(basic->toValue);
            if (!from)
                from = own;
            if (!to)
                to = own;
            if (from && to)
                number = mixNumbers(*from, *to, *fraction);
        }
    } else if (auto* keyframe = dynamic_cast<const CAKeyframeAnimation*>(property)) {
        if (property->keyPath == "position") {
            if (keyframe->path)
                position = keyframe->path->pointAtFraction(*fraction);
            else
                position = layerKeyframeValue<CGPoint>(*keyframe, *fraction, layerPointValue, mixPoints);
        } else {
            number = layerKeyframeValue<double>(*keyframe, *fraction, layerNumberValue, mixNumbers);
        }
    }
    if (position)
        target.position = *position;
    if (!number)
        return;
    if (property->keyPath == "opacity")
        target.opacity = *number;
    else if (property->keyPath == "transform.scale")
        target.transform = CATransform3DScale(model.transform, *number, *number, 1);
    else if (property->keyPath == "transform.rotation.z" || property->keyPath == "transform.rotation")
        target.transform = CATransform3DMakeAffineTransform(
            CGAffineTransformRotate(CATransform3DGetAffineTransform(model.transform), *number));
    else if (property->keyPath == "transform.translation.y")
        target.transform = CATransform3DTranslate(model.transform, 0, *number, 0);
    else if (property->keyPath == "transform.translation.x")
        target.transform = CATransform3DTranslate(model.transform, *number, 0, 0);
    else if (property->keyPath == "sublayerTransform.translation.y")
        target.sublayerTransform.m42 = *number;
}

Ref<CALayer> CALayer::presentationLayer()
{
    if (_model.lock())
        return self<CALayer>();
    if (!_presentation) {
        _presentation = std::make_shared<CALayer>();
        _presentation->_model = self<CALayer>();
    }
    auto& shown = *_presentation;
    shown.bounds = bounds;
    shown.position = position;
    shown.anchorPoint = anchorPoint;
    shown.transform = transform;
    shown.sublayerTransform = sublayerTransform;
    shown.zPosition = zPosition;
    shown.opacity = opacity;
    shown.hidden = hidden;
    shown.masksToBounds = masksToBounds;
    shown.cornerRadius = cornerRadius;
    double now = Clock::monotonicNow();
    for (auto& [key, animation] : _animations) {
        if (animation->_isRunning)
            applyInFlight(*animation, now - animation->_startTime, *this, shown);
        else if (animation->_didFinish && holdsItsEnd(*animation))
            applyInFlight(*animation, animation->activeDuration(), *this, shown);
    }
    shown._sublayers.clear();
    for (auto& sublayer : _sublayers) {
        auto presented = sublayer->presentationLayer();
        presented->_superlayer = _presentation;
        shown._sublayers.push_back(presented);
    }
    return _presentation;
}

CALayer::AtRest CALayer::atRest() const
{
    AtRest rest { position, transform, opacity };
    bool holds = std::any_of(_animations.begin(), _animations.end(), [](auto& entry) {
        return !entry.second->_isRunning && entry.second->_didFinish && holdsItsEnd(*entry.second);
    });
    if (!holds)
        return rest;
    CALayer shown;
    shown.position = position;
    shown.transform = transform;
    shown.opacity = opacity;
    for (auto& [key, animation] : _animations) {
        if (!animation->_isRunning && animation->_didFinish && holdsItsEnd(*animation))
            applyInFlight(*animation, animation->activeDuration(), *this, shown);
    }
    return { shown.position, shown.transform, shown.opacity };
}

Ref<CALayer> CALayer::modelLayer() const
{
    if (auto model = _model.lock())
        return model;
    return std::const_pointer_cast<CALayer>(self<const CALayer>());
}

CGPoint CALayer::convertPointFromSuperlayer(CGPoint point) const
{
    auto inverse = CGAffineTransformInvert(CATransform3DGetAffineTransform(transform));
    CGPoint local = CGPointApplyAffineTransform(CGPointMake(point.x - position.x, point.y - position.y), inverse);
    return CGPointMake(local.x + anchorPoint.x * bounds.size.width + bounds.origin.x,
        local.y + anchorPoint.y * bounds.size.height + bounds.origin.y);
}

bool CALayer::containsPoint(CGPoint point) const { return CGRectContainsPoint(bounds, point); }

Ref<CALayer> CALayer::hitTest(CGPoint point) const
{
    if (hidden)
        return nullptr;
    CGPoint local = convertPointFromSuperlayer(point);
    bool isInside = containsPoint(local);
    if (masksToBounds && !isInside)
        return nullptr;
    for (auto sublayer = _sublayers.rbegin(); sublayer != _sublayers.rend(); ++sublayer) {
        if (auto hit = (*sublayer)->hitTest(local))
            return hit;
    }
    return isInside ? std::const_pointer_cast<CALayer>(self<const CALayer>()) : nullptr;
}

namespace {

CGDrawCommand movedBy(CGDrawCommand command, CGPoint offset)
{
    command.rect.origin.x += offset.x;
    command.rect.origin.y += offset.y;
    command.center.x += offset.x;
    command.center.y += offset.y;
    for (auto& point : command.points) {
        point.x += offset.x;
        point.y += offset.y;
    }
    return command;
}

void recordImage(CGContext& context, const Ref<UIImage>& image, const CGRect& rect)
{
    CGDrawCommand command;
    command.kind = CGDrawCommand::Kind::DrawImage;
    command.rect = rect;
    command.image = image;
    context.record(std::move(command));
}

void recordLayer(CALayer& layer, CGContext& context, CGPoint offset)
{
    if (layer.hidden)
        return;
    CGRect bounds { offset, layer.bounds.size };
    if (auto* view = layer.view()) {
        if (auto drawn = view->displayIfNeeded())
            for (const auto& command : drawn->commands())
                context.record(movedBy(command, offset));
        if (auto* imageView = dynamic_cast<UIImageView*>(view); imageView && imageView->image())
            recordImage(context, imageView->image(), bounds);
    }
    if (layer.contents)
        recordImage(context, layer.contents, bounds);
    auto sublayers = layer.sublayers();
    for (const auto& sublayer : sublayers) {
        auto frame = sublayer->frame();
        recordLayer(*sublayer, context,
            { offset.x + frame.origin.x - layer.bounds.origin.x, offset.y + frame.origin.y - layer.bounds.origin.y });
    }
}

}

void CALayer::renderInContext(const Ref<CGContext>& context)
{
    if (context)
        recordLayer(*this, *context, { 0, 0 });
}
