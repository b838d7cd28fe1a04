#include "platform/ui/CALayer.h"

#include "platform/core/Clock.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>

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
    _animations.emplace_back(key, animation);

    // The timers hold the animation (not the layer): a layer that goes away still lets its runs end.
    auto main = DispatchQueue::main();
    main->after(start - now, [animation, run] {
        if (animation->_run != run || !animation->_isRunning)
            return;
        if (auto strongDelegate = animation->delegate.lock())
            strongDelegate->animationDidStart(*animation);
    });
    if (std::isinf(animation->_stopTime))
        return;
    WeakRef<CALayer> weakSelf = self<CALayer>();
    main->after(animation->_stopTime - now, [animation, run, weakSelf] {
        if (animation->_run != run || !animation->_isRunning)
            return;
        auto strongSelf = weakSelf.lock();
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
