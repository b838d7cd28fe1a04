#include "platform/ui/UIView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Log.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/LayoutPasses.h"
#include "platform/ui/NextResponderOverride.h"
#include "platform/ui/RectCorners.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

TULO_REGISTER_CLASS(UIView)

struct UIView::AnimationContext {
    double duration { 0 };
    double delay { 0 };
    UIViewAnimationOptions options { UIViewAnimationOptionNone };
    std::function<void(bool)> completion;
    // Layer and key path of each change recorded by this block, so that a second change of the same
    // property in one block does not cut the block's own animation short.
    std::vector<std::pair<const CALayer*, std::string>> recorded;
    size_t pending { 0 };
    bool isDone { false };

    void finish(bool finished)
    {
        if (isDone)
            return;
        isDone = true;
        if (auto block = std::move(completion))
            block(finished);
    }

    void recordDidStop(bool finished)
    {
        if (!finished) {
            finish(false);
            return;
        }
        if (pending > 0 && --pending == 0)
            finish(true);
    }
};

namespace {

// Raised by every need or pass of layout; by every subview added, moved or removed; by every change of a view's place,
// size, visibility or fill, and by both of the others.
thread_local std::uint64_t layoutChanges = 0;
thread_local std::uint64_t subviewChanges = 0;
thread_local std::uint64_t viewChanges = 0;

// The subviews as they are now, for a walk that calls out to code that may add or remove some. Most views have a
// few: those are held without an allocation (every layout and every move to a window walks the whole tree; a
// screen's content view or a cell's often holds a dozen).
class SubviewsSnapshot {
public:
    explicit SubviewsSnapshot(const std::vector<Ref<UIView>>& subviews)
        : _count(subviews.size())
    {
        if (_count > inlineCapacity) {
            _spilled = subviews;
            _views = _spilled.data();
            return;
        }
        // Only the views there are are made: most views walked are leaves.
        auto* views = reinterpret_cast<Ref<UIView>*>(_inline);
        std::uninitialized_copy(subviews.begin(), subviews.end(), views);
        _views = views;
    }
    ~SubviewsSnapshot()
    {
        if (_count <= inlineCapacity)
            std::destroy_n(_views, _count);
    }
    SubviewsSnapshot(const SubviewsSnapshot&) = delete;
    SubviewsSnapshot& operator=(const SubviewsSnapshot&) = delete;

    const Ref<UIView>* begin() const { return _views; }
    const Ref<UIView>* end() const { return _views + _count; }

private:
    static constexpr std::size_t inlineCapacity = 16;
    std::size_t _count;
    Ref<UIView>* _views { nullptr };
    alignas(Ref<UIView>) unsigned char _inline[sizeof(Ref<UIView>) * inlineCapacity];
    std::vector<Ref<UIView>> _spilled;
};

}

namespace {

struct AnimationState {
    std::vector<std::shared_ptr<void>> stack;
    int withoutAnimationDepth { 0 };
    bool enabled { true };
};

AnimationState& animationState()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* state = new AnimationState;
    return *state;
}

bool isFinite(const CGRect& rect)
{
    return std::isfinite(rect.origin.x) && std::isfinite(rect.origin.y) && std::isfinite(rect.size.width)
        && std::isfinite(rect.size.height);
}

CGPoint anchorInBounds(const CALayer& layer)
{
    return { layer.bounds.origin.x + layer.anchorPoint.x * layer.bounds.size.width,
        layer.bounds.origin.y + layer.anchorPoint.y * layer.bounds.size.height };
}

// From a view's own coordinates to its superview's, through its transform about the anchor point.
CGPoint toSuperview(const UIView& view, CGPoint point)
{
    auto& layer = *view.layer();
    CGPoint anchor = anchorInBounds(layer);
    CGPoint moved = CGPointApplyAffineTransform(
        { point.x - anchor.x, point.y - anchor.y }, CATransform3DGetAffineTransform(layer.transform));
    return { moved.x + layer.position.x, moved.y + layer.position.y };
}

CGPoint fromSuperview(const UIView& view, CGPoint point)
{
    auto& layer = *view.layer();
    CGPoint anchor = anchorInBounds(layer);
    CGPoint local = CGPointApplyAffineTransform({ point.x - layer.position.x, point.y - layer.position.y },
        CGAffineTransformInvert(CATransform3DGetAffineTransform(layer.transform)));
    return { local.x + anchor.x, local.y + anchor.y };
}

CGPoint toRoot(const UIView& view, CGPoint point)
{
    const UIView* current = &view;
    while (auto parent = current->superview()) {
        point = toSuperview(*current, point);
        current = parent.get();
    }
    return point;
}

CGPoint fromRoot(const UIView& view, CGPoint point)
{
    // Points are converted all the time (layout, hit testing, the driver): the chain keeps its room between calls.
    thread_local std::vector<const UIView*> chain;
    chain.clear();
    for (const UIView* current = &view; current; current = current->superview().get())
        chain.push_back(current);
    // The root's coordinates are the common space; walk down from the view below the root.
    for (auto it = chain.rbegin() + 1; it < chain.rend(); ++it)
        point = fromSuperview(**it, point);
    return point;
}

const char* timingFunctionForOptions(UIViewAnimationOptions options)
{
    switch (options & (3u << 16)) {
    case UIViewAnimationOptionCurveEaseIn:
        return kCAMediaTimingFunctionEaseIn;
    case UIViewAnimationOptionCurveEaseOut:
        return kCAMediaTimingFunctionEaseOut;
    case UIViewAnimationOptionCurveLinear:
        return kCAMediaTimingFunctionLinear;
    default:
        return kCAMediaTimingFunctionEaseInEaseOut;
    }
}

}

UIView::UIView()
    : _layer(std::make_shared<CALayer>())
{
    _layer->_view = this;
}

UIView::UIView(Ref<CALayer> layer)
    : _layer(layer ? std::move(layer) : std::make_shared<CALayer>())
{
    _layer->_view = this;
}

UIView::~UIView()
{
    if (_layer->_view == this)
        _layer->_view = nullptr;
    // A later view at this address must not inherit the override.
    NextResponderOverride::set(*this, nullptr);
}

void UIView::initWithFrame(const CGRect& frame) { setFrame(frame); }

CGRect UIView::frame() const { return _layer->frame(); }

void UIView::setFrame(const CGRect& frame)
{
    // Layout arithmetic on absent server values can produce NaN; the platform would abort on it.
    if (!isFinite(frame)) {
        Log::warning("UIView: ignored a frame that is not finite");
        return;
    }
    ++viewChanges;
    CGSize oldSize = _layer->bounds.size;
    _layer->setFrame(frame);
    noteAnimatedChange("position");
    noteAnimatedChange("bounds");
    sizeDidChange(oldSize);
}

CGRect UIView::bounds() const { return _layer->bounds; }

void UIView::setBounds(const CGRect& bounds)
{
    if (!isFinite(bounds)) {
        Log::warning("UIView: ignored bounds that are not finite");
        return;
    }
    ++viewChanges;
    CGSize oldSize = _layer->bounds.size;
    _layer->bounds
        = CGRectMake(bounds.origin.x, bounds.origin.y, std::abs(bounds.size.width), std::abs(bounds.size.height));
    noteAnimatedChange("bounds");
    sizeDidChange(oldSize);
}

CGPoint UIView::center() const { return _layer->position; }

void UIView::setCenter(CGPoint center)
{
    if (!std::isfinite(center.x) || !std::isfinite(center.y)) {
        Log::warning("UIView: ignored a centre that is not finite");
        return;
    }
    ++viewChanges;
    _layer->position = center;
    noteAnimatedChange("position");
}

CGAffineTransform UIView::transform() const { return _layer->affineTransform(); }

void UIView::setTransform(const CGAffineTransform& transform)
{
    ++viewChanges;
    _layer->setAffineTransform(transform);
    noteAnimatedChange("transform");
}

void UIView::sizeDidChange(CGSize oldSize)
{
    CGSize newSize = _layer->bounds.size;
    if (oldSize == newSize)
        return;
    setNeedsLayout();
    // Headless drawing is read back, not stretched: a new size draws again.
    _needsDisplay = true;
    if (!autoresizesSubviews)
        return;
    SubviewsSnapshot subviews(_subviews);
    for (auto& subview : subviews)
        autoresizeSubview(*subview, oldSize, newSize);
}

void UIView::autoresizeSubview(UIView& subview, CGSize oldSize, CGSize newSize)
{
    unsigned mask = subview.autoresizingMask;
    if (!mask)
        return;
    CGRect frame = subview.frame();
    // The change is shared among the flexible parts in proportion to their current sizes (equally when they
    // are all zero), as the platform does.
    auto share = [](CGFloat delta, CGFloat before, CGFloat size, CGFloat after, bool flexBefore, bool flexSize,
                     bool flexAfter) {
        struct Shares {
            CGFloat before { 0 };
            CGFloat size { 0 };
        } shares;
        CGFloat total = (flexBefore ? before : 0) + (flexSize ? size : 0) + (flexAfter ? after : 0);
        int count = int(flexBefore) + int(flexSize) + int(flexAfter);
        if (!count || delta == 0)
            return shares;
        if (total > 0) {
            shares.before = flexBefore ? delta * before / total : 0;
            shares.size = flexSize ? delta * size / total : 0;
        } else {
            shares.before = flexBefore ? delta / count : 0;
            shares.size = flexSize ? delta / count : 0;
        }
        return shares;
    };
    auto horizontal = share(newSize.width - oldSize.width, frame.origin.x, frame.size.width,
        oldSize.width - CGRectGetMaxX(frame), mask & UIViewAutoresizingFlexibleLeftMargin,
        mask & UIViewAutoresizingFlexibleWidth, mask & UIViewAutoresizingFlexibleRightMargin);
    auto vertical = share(newSize.height - oldSize.height, frame.origin.y, frame.size.height,
        oldSize.height - CGRectGetMaxY(frame), mask & UIViewAutoresizingFlexibleTopMargin,
        mask & UIViewAutoresizingFlexibleHeight, mask & UIViewAutoresizingFlexibleBottomMargin);
    frame.origin.x += horizontal.before;
    frame.size.width = std::max(0.0, frame.size.width + horizontal.size);
    frame.origin.y += vertical.before;
    frame.size.height = std::max(0.0, frame.size.height + vertical.size);
    subview.setFrame(frame);
}

void UIView::addSubview(const Ref<UIView>& view)
{
    if (!view)
        return;
    insertSubviewAt(view, _subviews.size());
}

void UIView::insertSubview(const Ref<UIView>& view, long index)
{
    if (!view)
        return;
    insertSubviewAt(view, index < 0 ? 0 : static_cast<size_t>(index));
}

void UIView::insertSubviewAboveSubview(const Ref<UIView>& view, const Ref<UIView>& sibling)
{
    if (!view || view == sibling)
        return;
    auto found = std::find(_subviews.begin(), _subviews.end(), sibling);
    if (found == _subviews.end()) {
        insertSubviewAt(view, _subviews.size());
        return;
    }
    size_t index = static_cast<size_t>(found - _subviews.begin()) + 1;
    // When the view is already in front of the sibling, taking it out shifts the sibling's place.
    auto current = std::find(_subviews.begin(), _subviews.end(), view);
    if (current != _subviews.end() && current < found)
        --index;
    insertSubviewAt(view, index);
}

void UIView::insertSubviewBelowSubview(const Ref<UIView>& view, const Ref<UIView>& sibling)
{
    if (!view || view == sibling)
        return;
    auto found = std::find(_subviews.begin(), _subviews.end(), sibling);
    if (found == _subviews.end()) {
        insertSubviewAt(view, 0);
        return;
    }
    size_t index = static_cast<size_t>(found - _subviews.begin());
    auto current = std::find(_subviews.begin(), _subviews.end(), view);
    if (current != _subviews.end() && current < found)
        --index;
    insertSubviewAt(view, index);
}

void UIView::insertSubviewAt(const Ref<UIView>& view, size_t index)
{
    // A view inside itself would own itself.
    if (view.get() == this || isDescendantOfView(view))
        return;
    auto protectedSelf = self<UIView>();
    auto protectedView = view;
    auto oldSuperview = view->superview();

    ++subviewChanges;
    ++viewChanges;
    if (oldSuperview.get() == this) {
        auto current = std::find(_subviews.begin(), _subviews.end(), view);
        _subviews.erase(current);
        index = std::min(index, _subviews.size());
        _subviews.insert(_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
        placeSublayer(*view);
        return;
    }

    auto newWindow = window();
    bool changesWindow = newWindow != view->window();
    view->willMoveToSuperview(protectedSelf);
    if (changesWindow)
        view->willMoveTreeToWindow(newWindow);
    if (oldSuperview) {
        oldSuperview->willRemoveSubview(view);
        auto& siblings = oldSuperview->_subviews;
        siblings.erase(std::find(siblings.begin(), siblings.end(), view));
    }
    index = std::min(index, _subviews.size());
    // A view given one subview is mostly given a few: growing one at a time would allocate for each of the first four.
    if (_subviews.capacity() == 0)
        _subviews.reserve(4);
    _subviews.insert(_subviews.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->_superview = protectedSelf;
    placeSublayer(*view);
    if (changesWindow)
        view->didMoveTreeToWindow(newWindow);
    view->didMoveToSuperview();
    didAddSubview(view);
    setNeedsLayout();
    view->setNeedsLayout();
}

void UIView::placeSublayer(const UIView& subview)
{
    auto found = std::find_if(_subviews.begin(), _subviews.end(), [&](auto& view) { return view.get() == &subview; });
    if (found == _subviews.end())
        return;
    auto next = found + 1;
    if (next != _subviews.end())
        _layer->insertSublayerBelow(subview._layer, (*next)->_layer);
    else
        _layer->addSublayer(subview._layer);
}

void UIView::bringSubviewToFront(const Ref<UIView>& view)
{
    if (view && view->superview().get() == this)
        insertSubviewAt(view, _subviews.size());
}

void UIView::sendSubviewToBack(const Ref<UIView>& view)
{
    if (view && view->superview().get() == this)
        insertSubviewAt(view, 0);
}

void UIView::exchangeSubviewAtIndex(long index1, long index2)
{
    long count = static_cast<long>(_subviews.size());
    if (index1 < 0 || index2 < 0 || index1 >= count || index2 >= count || index1 == index2)
        return;
    ++subviewChanges;
    ++viewChanges;
    std::swap(_subviews[static_cast<size_t>(index1)], _subviews[static_cast<size_t>(index2)]);
    placeSublayer(*_subviews[static_cast<size_t>(index1)]);
    placeSublayer(*_subviews[static_cast<size_t>(index2)]);
}

void UIView::removeFromSuperview()
{
    auto superview = this->superview();
    if (!superview)
        return;
    auto protectedSelf = self<UIView>();
    ++subviewChanges;
    ++viewChanges;
    if (auto responder = dynamicCast<UIView>(UIResponder::currentFirstResponder());
        responder && responder->isDescendantOfView(protectedSelf))
        responder->resignFirstResponder();

    bool changesWindow = window() != nullptr;
    superview->willRemoveSubview(protectedSelf);
    willMoveToSuperview(nullptr);
    if (changesWindow)
        willMoveTreeToWindow(nullptr);
    auto& siblings = superview->_subviews;
    auto found = std::find(siblings.begin(), siblings.end(), protectedSelf);
    if (found != siblings.end())
        siblings.erase(found);
    _superview.reset();
    _layer->removeFromSuperlayer();
    if (changesWindow)
        didMoveTreeToWindow(nullptr);
    didMoveToSuperview();
}

bool UIView::isDescendantOfView(const Ref<UIView>& view) const
{
    if (!view)
        return false;
    // An ancestor holds at least one subview: most views added are leaves, and the walk up is skipped.
    if (view.get() != this && view->_subviews.empty())
        return false;
    for (const UIView* current = this; current; current = current->superview().get()) {
        if (current == view.get())
            return true;
    }
    return false;
}

Ref<UIView> UIView::viewWithTag(long long tag) const
{
    if (this->tag == tag)
        return std::const_pointer_cast<UIView>(self<const UIView>());
    for (auto& subview : _subviews) {
        if (auto found = subview->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

void UIView::willMoveToSuperview(const Ref<UIView>&) { }
void UIView::didMoveToSuperview() { }
void UIView::willMoveToWindow(const Ref<UIWindow>&) { }
void UIView::didMoveToWindow() { }
void UIView::didAddSubview(const Ref<UIView>&) { }
void UIView::willRemoveSubview(const Ref<UIView>&) { }

void UIView::moveToWindow(const Ref<UIWindow>& window)
{
    if (window == this->window())
        return;
    auto protectedSelf = self<UIView>();
    willMoveTreeToWindow(window);
    didMoveTreeToWindow(window);
}

void UIView::willMoveTreeToWindow(const Ref<UIWindow>& window)
{
    willMoveToWindow(window);
    SubviewsSnapshot subviews(_subviews);
    for (auto& subview : subviews)
        subview->willMoveTreeToWindow(window);
}

void UIView::didMoveTreeToWindow(const Ref<UIWindow>& window)
{
    _window = window;
    didMoveToWindow();
    SubviewsSnapshot subviews(_subviews);
    for (auto& subview : subviews)
        subview->didMoveTreeToWindow(window);
}

bool UIView::isHidden() const { return _layer->hidden; }

void UIView::setHidden(bool hidden)
{
    ++viewChanges;
    _layer->hidden = hidden;
}

double UIView::alpha() const { return _layer->opacity; }

void UIView::setAlpha(double alpha)
{
    ++viewChanges;
    _layer->opacity = std::isnan(alpha) ? 1.0 : std::clamp(alpha, 0.0, 1.0);
    noteAnimatedChange("opacity");
}

Ref<UIColor> UIView::backgroundColor() const { return _layer->backgroundColor; }

void UIView::setBackgroundColor(const Ref<UIColor>& color)
{
    ++viewChanges;
    _layer->backgroundColor = color;
    noteAnimatedChange("backgroundColor");
}

bool UIView::clipsToBounds() const { return _layer->masksToBounds; }

void UIView::setClipsToBounds(bool clips)
{
    ++viewChanges;
    _layer->masksToBounds = clips;
}

Ref<UIColor> UIView::tintColor() const
{
    if (_tintColor)
        return _tintColor;
    if (auto parent = superview())
        return parent->tintColor();
    return UIColor::colorWithRed(0, 122.0 / 255, 1, 1);
}

void UIView::setTintColor(const Ref<UIColor>& color) { _tintColor = color; }

Ref<UIView> UIView::hitTest(CGPoint point, const UIEvent* event)
{
    if (isHidden() || !userInteractionEnabled || alpha() < 0.01 || !pointInside(point, event))
        return nullptr;
    auto protectedSelf = self<UIView>();
    SubviewsSnapshot subviews(_subviews);
    for (auto it = subviews.end(); it != subviews.begin();) {
        --it;
        if (auto hit = (*it)->hitTest(fromSuperview(**it, point), event))
            return hit;
    }
    return protectedSelf;
}

bool UIView::pointInside(CGPoint point, const UIEvent*) { return CGRectContainsPoint(bounds(), point); }

CGPoint UIView::convertPointToView(CGPoint point, const Ref<UIView>& view) const
{
    CGPoint inRoot = toRoot(*this, point);
    return view ? fromRoot(*view, inRoot) : inRoot;
}

CGPoint UIView::convertPointFromView(CGPoint point, const Ref<UIView>& view) const
{
    CGPoint inRoot = view ? toRoot(*view, point) : point;
    return fromRoot(*this, inRoot);
}

namespace {

// The view and its ancestors below the root, nearest first (none for no view): a rectangle's four corners go up one
// chain and down another, found once rather than once a corner. Each step is the one a point takes alone, so a
// rectangle's corners land exactly where its points do.
void chainBelowRoot(const UIView* view, std::vector<const UIView*>& chain)
{
    chain.clear();
    for (const UIView* current = view; current;) {
        auto parent = current->superview();
        if (!parent)
            break;
        chain.push_back(current);
        current = parent.get();
    }
}

CGRect rectThroughChains(const CGRect& rect, const UIView* from, const UIView* to)
{
    // Layout and the driver convert rectangles all the time: the chains keep their room between calls.
    thread_local std::vector<const UIView*> up;
    thread_local std::vector<const UIView*> down;
    chainBelowRoot(from, up);
    chainBelowRoot(to, down);
    return boundsOfMappedCornersBy(rect, [](CGPoint point) {
        for (auto* view : up)
            point = toSuperview(*view, point);
        for (auto it = down.rbegin(); it != down.rend(); ++it)
            point = fromSuperview(**it, point);
        return point;
    });
}

}

CGRect UIView::convertRectToView(const CGRect& rect, const Ref<UIView>& view) const
{
    return rectThroughChains(rect, this, view.get());
}

CGRect UIView::convertRectFromView(const CGRect& rect, const Ref<UIView>& view) const
{
    return rectThroughChains(rect, view.get(), this);
}

void UIView::layoutSubviews() { }

void UIView::setNeedsLayout()
{
    ++layoutChanges;
    ++viewChanges;
    _needsLayout = true;
}

void UIView::layoutIfNeeded()
{
    auto protectedSelf = self<UIView>();
    layoutTree();
}

std::uint64_t layoutChangesSoFar() { return layoutChanges; }

std::uint64_t subviewChangesSoFar() { return subviewChanges; }

std::uint64_t viewChangesSoFar() { return viewChanges; }

void UIView::layoutTree()
{
    if (_needsLayout) {
        _needsLayout = false;
        // Counted on both sides: what is read of the tree while the subviews move is stale once they have.
        ++layoutChanges;
        ++viewChanges;
        layoutSubviews();
        ++layoutChanges;
        ++viewChanges;
    }
    SubviewsSnapshot subviews(_subviews);
    for (auto& subview : subviews)
        subview->layoutTree();
}

CGSize UIView::sizeThatFits(CGSize) const { return bounds().size; }

void UIView::sizeToFit()
{
    CGSize size = sizeThatFits(bounds().size);
    CGRect current = frame();
    setFrame(CGRectMake(current.origin.x, current.origin.y, size.width, size.height));
}

CGSize UIView::intrinsicContentSize() const { return { UIViewNoIntrinsicMetric, UIViewNoIntrinsicMetric }; }

Ref<UIResponder> UIView::nextResponder() const
{
    if (auto responder = NextResponderOverride::of(*this))
        return responder;
    if (auto controller = _viewDelegate.lock())
        return controller;
    return superview();
}

bool UIView::endEditing(bool force)
{
    auto responder = dynamicCast<UIView>(UIResponder::currentFirstResponder());
    if (!responder || !responder->isDescendantOfView(std::const_pointer_cast<UIView>(self<const UIView>())))
        return false;
    // Forced, a text input resigns even when its delegate would keep it editing.
    if (auto* input = force ? dynamic_cast<TextInput*>(responder.get()) : nullptr)
        return input->endEditingForcibly();
    return responder->resignFirstResponder();
}

void UIView::addGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer)
{
    if (!recognizer)
        return;
    if (auto previous = recognizer->view()) {
        if (previous.get() == this)
            return;
        previous->removeGestureRecognizer(recognizer);
    }
    _gestureRecognizers.push_back(recognizer);
    recognizer->_view = self<UIView>();
}

void UIView::removeGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer)
{
    auto found = std::find(_gestureRecognizers.begin(), _gestureRecognizers.end(), recognizer);
    if (found == _gestureRecognizers.end())
        return;
    recognizer->_view.reset();
    _gestureRecognizers.erase(found);
}

void UIView::animateWithDuration(
    double duration, std::function<void()> animations, std::function<void(bool finished)> completion)
{
    runAnimation(nullptr, duration, 0, UIViewAnimationOptionNone, animations, std::move(completion));
}

void UIView::animateWithDuration(double duration, double delay, UIViewAnimationOptions options,
    std::function<void()> animations, std::function<void(bool finished)> completion)
{
    runAnimation(nullptr, duration, delay, options, animations, std::move(completion));
}

void UIView::transitionWithView(const Ref<UIView>& view, double duration, UIViewAnimationOptions options,
    std::function<void()> animations, std::function<void(bool finished)> completion)
{
    runAnimation(view, duration, 0, options, animations, std::move(completion));
}

void UIView::performWithoutAnimation(const std::function<void()>& actions)
{
    auto& state = animationState();
    ++state.withoutAnimationDepth;
    if (actions)
        actions();
    --state.withoutAnimationDepth;
}

bool UIView::areAnimationsEnabled() { return animationState().enabled; }

void UIView::setAnimationsEnabled(bool enabled) { animationState().enabled = enabled; }

void UIView::runAnimation(const Ref<UIView>& transitionView, double duration, double delay,
    UIViewAnimationOptions options, const std::function<void()>& animations, std::function<void(bool)> completion)
{
    auto context = std::make_shared<AnimationContext>();
    context->duration = std::isfinite(duration) ? std::max(0.0, duration) : 0;
    context->delay = std::isfinite(delay) ? std::max(0.0, delay) : 0;
    context->options = options;
    context->completion = std::move(completion);

    auto& state = animationState();
    state.stack.push_back(context);
    if (animations)
        animations();
    if (transitionView)
        transitionView->noteAnimatedChange("transition");
    state.stack.pop_back();

    if (context->recorded.empty()) {
        // Nothing to animate: the completion still waits for the animation's time on the clock.
        DispatchQueue::main()->after(context->delay + context->duration, [context] { context->finish(true); });
    }
}

void UIView::noteAnimatedChange(const char* keyPath)
{
    auto& state = animationState();
    if (state.stack.empty() || state.withoutAnimationDepth > 0 || !state.enabled)
        return;
    auto context = std::static_pointer_cast<AnimationContext>(state.stack.back());
    if (context->duration <= 0)
        return;
    for (auto& [layer, key] : context->recorded) {
        if (layer == _layer.get() && key == keyPath)
            return;
    }
    // A frame records its position and its bounds.
    if (context->recorded.empty())
        context->recorded.reserve(2);
    context->recorded.emplace_back(_layer.get(), keyPath);

    auto record = CABasicAnimation::animationWithKeyPath(keyPath);
    record->duration = context->duration;
    if (context->delay > 0)
        record->beginTime = CACurrentMediaTime() + context->delay;
    if (context->options & UIViewAnimationOptionRepeat)
        record->repeatCount = std::numeric_limits<float>::infinity();
    record->autoreverses = context->options & UIViewAnimationOptionAutoreverse;
    record->timingFunction = timingFunctionForOptions(context->options);
    ++context->pending;
    record->_stopHookKeeps = context;
    record->_stopHook = [context = context.get()](bool finished) { context->recordDidStop(finished); };
    _layer->addAnimation(record, keyPath);
}

void UIView::drawRect(const CGRect&) { }

namespace {

// The views waiting for their draw pass, in the order they asked. One block on the main queue draws them all: a
// page's views ask by the hundred as they are made, and a block each cost as much as most of their drawings.
// Main thread only.
struct WaitingDisplays {
    std::vector<WeakRef<UIView>> views;
    bool isScheduled { false };
    // Tells one scheduled pass from the next, so that a pass dropped unrun (the queue emptied) lets the next ask.
    unsigned long long pass { 0 };
};

WaitingDisplays& waitingDisplays()
{
    static auto* waiting = new WaitingDisplays;
    return *waiting;
}

}

void UIView::setNeedsDisplay()
{
    _needsDisplay = true;
    // A view still being made (not yet owned) or touched off the main thread is drawn by the next explicit pass.
    // A view asks again with every change it draws: one already waiting for its pass costs nothing more.
    if (_isDisplayScheduled || !NSRunLoop::isMainThread())
        return;
    auto strongSelf = std::static_pointer_cast<UIView>(weak_from_this().lock());
    if (!strongSelf)
        return;
    _isDisplayScheduled = true;
    auto& waiting = waitingDisplays();
    waiting.views.emplace_back(strongSelf);
    if (waiting.isScheduled)
        return;
    waiting.isScheduled = true;
    auto pass = ++waiting.pass;
    auto droppedUnrun = std::shared_ptr<void>(nullptr, [pass](void*) {
        auto& waiting = waitingDisplays();
        if (waiting.isScheduled && waiting.pass == pass) {
            waiting.isScheduled = false;
            waiting.views.clear();
        }
    });
    DispatchQueue::main()->async([droppedUnrun] { displayWaitingViews(); });
}

void UIView::displayWaitingViews()
{
    auto& waiting = waitingDisplays();
    waiting.isScheduled = false;
    // Taken out first: a drawing may ask for another view's pass, which goes to the next block.
    auto views = std::move(waiting.views);
    waiting.views.clear();
    for (auto& weakView : views) {
        auto view = weakView.lock();
        if (!view)
            continue;
        view->_isDisplayScheduled = false;
        if (view->_needsDisplay)
            view->displayIfNeeded();
    }
    // The storage serves the next pass.
    if (waiting.views.empty() && waiting.views.capacity() < views.capacity()) {
        views.clear();
        waiting.views = std::move(views);
    }
}

Ref<CGContext> UIView::displayIfNeeded()
{
    if (_needsDisplay || !_drawing) {
        auto protectedSelf = self<UIView>();
        _needsDisplay = false;
        auto context = std::make_shared<CGContext>();
        UIGraphicsPushContext(context);
        drawRect(bounds());
        UIGraphicsPopContext();
        _drawing = context;
    }
    return _drawing;
}
