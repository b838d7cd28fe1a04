#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSKeyedArchiver.h"
#include "platform/ui/UIResponder.h"

#include <functional>
#include <string>
#include <vector>

enum class UIViewContentMode {
    ScaleToFill = 0,
    ScaleAspectFit = 1,
    ScaleAspectFill = 2,
    Redraw = 3,
    Center = 4,
    Top = 5,
    Bottom = 6,
    Left = 7,
    Right = 8,
    TopLeft = 9,
    TopRight = 10,
    BottomLeft = 11,
    BottomRight = 12,
};

// Bit masks, combined with |.
enum UIViewAutoresizing : unsigned {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

enum UIViewAnimationOptions : unsigned {
    UIViewAnimationOptionNone = 0,
    UIViewAnimationOptionLayoutSubviews = 1 << 0,
    UIViewAnimationOptionAllowUserInteraction = 1 << 1,
    UIViewAnimationOptionBeginFromCurrentState = 1 << 2,
    UIViewAnimationOptionRepeat = 1 << 3,
    UIViewAnimationOptionAutoreverse = 1 << 4,
    UIViewAnimationOptionOverrideInheritedDuration = 1 << 5,
    UIViewAnimationOptionOverrideInheritedCurve = 1 << 6,
    UIViewAnimationOptionAllowAnimatedContent = 1 << 7,
    UIViewAnimationOptionShowHideTransitionViews = 1 << 8,
    UIViewAnimationOptionCurveEaseInOut = 0 << 16,
    UIViewAnimationOptionCurveEaseIn = 1 << 16,
    UIViewAnimationOptionCurveEaseOut = 2 << 16,
    UIViewAnimationOptionCurveLinear = 3 << 16,
    UIViewAnimationOptionTransitionNone = 0 << 20,
    UIViewAnimationOptionTransitionFlipFromLeft = 1 << 20,
    UIViewAnimationOptionTransitionFlipFromRight = 2 << 20,
    UIViewAnimationOptionTransitionCurlUp = 3 << 20,
    UIViewAnimationOptionTransitionCurlDown = 4 << 20,
    UIViewAnimationOptionTransitionCrossDissolve = 5 << 20,
    UIViewAnimationOptionTransitionFlipFromTop = 6 << 20,
    UIViewAnimationOptionTransitionFlipFromBottom = 7 << 20,
};
constexpr UIViewAnimationOptions operator|(UIViewAnimationOptions a, UIViewAnimationOptions b)
{
    return static_cast<UIViewAnimationOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr UIViewAutoresizing operator|(UIViewAutoresizing a, UIViewAutoresizing b)
{
    return static_cast<UIViewAutoresizing>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// A view without intrinsic size in a dimension answers this for it.
inline constexpr CGFloat UIViewNoIntrinsicMetric = -1;

// A rectangle of the headless screen: geometry, an ordered tree of subviews, appearance and touches.
//
// Create views with std::make_shared and then an initialiser (initWithFrame, or a subclass's own), which
// subclasses override to set themselves up. Geometry lives in the view's layer (frame, bounds and centre
// follow the platform's rules: the frame is derived from centre, bounds and transform).
//
// Layout is deterministic: setNeedsLayout (and any change of a view's size, and adding a subview) only
// marks the view; layoutSubviews runs when layoutIfNeeded is called on the view or an ancestor, as the
// window does before it delivers touches.
//
// Animations apply their end values at once; their completion runs when the platform clock reaches the
// animation's end (Clock::advance in tests), or at once with finished = false when the animation is cut
// short by a new animation of the same property of the same view or by layer()->removeAllAnimations().
//
// Drawing: nothing is painted headless. A view that draws overrides drawRect and records its calls into the
// current context (CGContext.h); setNeedsDisplay marks the view, and the next draw pass records the drawing
// afresh: at the end of the main queue's current turn, unless a pass (displayIfNeeded, which the UI driver and
// the renderer run) came first.
//
// Archiving (NSCoding): a view archives its geometry, look, layer, accessibility and subviews, never its
// gesture recognizers, targets or delegates; an archived view is made again through the class registry.
class UIView : public UIResponder, public NSCoding {
    TULO_OBJECT(UIView, UIResponder)
public:
    UIView();
    ~UIView() override;

    // Sets the frame. Subclasses override it to set themselves up and call this first.
    virtual void initWithFrame(const CGRect& frame);

    const Ref<CALayer>& layer() const { return _layer; }

    // Geometry. Changing the size marks the view for layout and resizes autoresizing subviews.
    CGRect frame() const;
    virtual void setFrame(const CGRect& frame);
    CGRect bounds() const;
    virtual void setBounds(const CGRect& bounds);
    CGPoint center() const;
    virtual void setCenter(CGPoint center);
    CGAffineTransform transform() const;
    virtual void setTransform(const CGAffineTransform& transform);

    // The view tree. The superview and window links are weak; a view owns its subviews.
    Ref<UIView> superview() const { return _superview.lock(); }
    Ref<UIWindow> window() const { return _window.lock(); }
    // The live list: a loop that removes subviews as it goes loops over a copy of it.
    const std::vector<Ref<UIView>>& subviews() const { return _subviews; }
    // Adding a view that is already a subview moves it to the front. Adding the view itself or one of its
    // ancestors is refused.
    void addSubview(const Ref<UIView>& view);
    // The index is clamped to the subviews' count.
    void insertSubview(const Ref<UIView>& view, long index);
    // A sibling that is not a subview puts the view in front (above) or at the back (below).
    void insertSubviewAboveSubview(const Ref<UIView>& view, const Ref<UIView>& sibling);
    void insertSubviewBelowSubview(const Ref<UIView>& view, const Ref<UIView>& sibling);
    void bringSubviewToFront(const Ref<UIView>& view);
    void sendSubviewToBack(const Ref<UIView>& view);
    // Indexes out of range change nothing.
    void exchangeSubviewAtIndex(long index1, long index2);
    // Also resigns the first responder when it is in this view's tree.
    void removeFromSuperview();
    // True for the view itself too.
    bool isDescendantOfView(const Ref<UIView>& view) const;
    // Depth first, the view itself first; nullptr when none has the tag.
    Ref<UIView> viewWithTag(long long tag) const;

    // Hooks around changes of the tree, for subclasses; call the base when overriding.
    virtual void willMoveToSuperview(const Ref<UIView>& newSuperview);
    virtual void didMoveToSuperview();
    virtual void willMoveToWindow(const Ref<UIWindow>& newWindow);
    virtual void didMoveToWindow();
    virtual void didAddSubview(const Ref<UIView>& subview);
    virtual void willRemoveSubview(const Ref<UIView>& subview);

    // Appearance.
    long long tag { 0 };
    bool isHidden() const;
    virtual void setHidden(bool hidden);
    double alpha() const;
    virtual void setAlpha(double alpha);
    Ref<UIColor> backgroundColor() const;
    virtual void setBackgroundColor(const Ref<UIColor>& color);
    bool clipsToBounds() const;
    void setClipsToBounds(bool clips);
    // The own tint colour, else the superview's, else the platform's default blue.
    Ref<UIColor> tintColor() const;
    void setTintColor(const Ref<UIColor>& color);
    bool opaque { true };
    UIViewContentMode contentMode { UIViewContentMode::ScaleToFill };
    UIViewAutoresizing autoresizingMask { UIViewAutoresizingNone };
    bool autoresizesSubviews { true };

    // Touches.
    bool userInteractionEnabled { true };
    bool exclusiveTouch { false };
    bool multipleTouchEnabled { false };
    // The deepest visible, interactive view under the point (in this view's coordinates): nullptr when this
    // view is hidden, nearly transparent (alpha < 0.01), not interactive or the point is not inside it.
    // Subviews are asked front to back; a point outside this view never reaches them, clipping or not.
    virtual Ref<UIView> hitTest(CGPoint point, const UIEvent* event);
    virtual bool pointInside(CGPoint point, const UIEvent* event);

    // Coordinates. A null view means the window (the root of this view's tree).
    CGPoint convertPointToView(CGPoint point, const Ref<UIView>& view) const;
    CGPoint convertPointFromView(CGPoint point, const Ref<UIView>& view) const;
    CGRect convertRectToView(const CGRect& rect, const Ref<UIView>& view) const;
    CGRect convertRectFromView(const CGRect& rect, const Ref<UIView>& view) const;

    // Layout.
    virtual void layoutSubviews();
    void setNeedsLayout();
    bool needsLayout() const { return _needsLayout; }
    // Runs layoutSubviews on this view and then on every marked view of its tree, parents first.
    void layoutIfNeeded();
    // The size that suits the view within the given size; the current size unless overridden.
    virtual CGSize sizeThatFits(CGSize size) const;
    // Keeps the origin and takes sizeThatFits(current size).
    virtual void sizeToFit();
    virtual CGSize intrinsicContentSize() const;

    // Responders. A controller's root view answers the controller, others their superview.
    Ref<UIResponder> nextResponder() const override;
    // Set by the view controller whose root view this is; held weakly.
    void setViewDelegate(const Ref<UIResponder>& controller) { _viewDelegate = controller; }
    Ref<UIResponder> viewDelegate() const { return _viewDelegate.lock(); }
    // Resigns the first responder when it is this view or in its tree. Answers whether it did. With force, a
    // text field or text view resigns even when its delegate would keep it editing.
    virtual bool endEditing(bool force);

    // Gestures, owned by the view.
    void addGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
    void removeGestureRecognizer(const Ref<UIGestureRecognizer>& recognizer);
    const std::vector<Ref<UIGestureRecognizer>>& gestureRecognizers() const { return _gestureRecognizers; }

    // Drawing. The rect is the part to draw, in the view's own coordinates: its bounds in a draw pass.
    virtual void drawRect(const CGRect& rect);
    void setNeedsDisplay();
    bool needsDisplay() const { return _needsDisplay; }
    // Runs the draw pass when the view is marked (drawRect of its bounds into a new current context), then
    // answers the context of the last pass.
    Ref<CGContext> displayIfNeeded();

    // Archiving.
    void encodeWithCoder(NSCoder& coder) const override;
    // Sets the view up from the archive in place of initWithFrame: geometry, look and the archived subviews.
    void initWithCoder(const NSCoder& coder) override;

    // Accessibility, read by the UI driver.
    std::string accessibilityLabel;
    std::string accessibilityIdentifier;

    // Animations.
    static void animateWithDuration(
        double duration, std::function<void()> animations, std::function<void(bool finished)> completion = {});
    static void animateWithDuration(double duration, double delay, UIViewAnimationOptions options,
        std::function<void()> animations, std::function<void(bool finished)> completion);
    // Runs the change at once and the completion after the duration; the view's contents count as animated.
    static void transitionWithView(const Ref<UIView>& view, double duration, UIViewAnimationOptions options,
        std::function<void()> animations, std::function<void(bool finished)> completion);
    // Changes inside the block are not animated, also within an animation block.
    static void performWithoutAnimation(const std::function<void()>& actions);
    static bool areAnimationsEnabled();
    static void setAnimationsEnabled(bool enabled);

protected:
    // For a view whose layer is of another class (the platform's layerClass): the subclass's constructor hands
    // its own layer here.
    explicit UIView(Ref<CALayer> layer);

    // Whether the subview goes into the view's archive; views that make parts of their own on demand keep
    // those out.
    virtual bool archivesSubview(const UIView& subview) const { return true; }
    // For the window: makes `window` the window of this view and its tree, with the move hooks.
    void moveToWindow(const Ref<UIWindow>& window);

private:
    struct AnimationContext;

    void insertSubviewAt(const Ref<UIView>& view, size_t index);
    // Puts the subview's layer among this layer's sublayers where its place among the subviews says.
    void placeSublayer(const UIView& subview);
    void willMoveTreeToWindow(const Ref<UIWindow>& window);
    void didMoveTreeToWindow(const Ref<UIWindow>& window);
    void sizeDidChange(CGSize oldSize);
    void autoresizeSubview(UIView& subview, CGSize oldSize, CGSize newSize);
    void layoutTree();
    // Records an animated change of a layer property ("position", "bounds", "opacity" …) while an
    // animation block runs.
    void noteAnimatedChange(const char* keyPath);
    static void runAnimation(const Ref<UIView>& transitionView, double duration, double delay,
        UIViewAnimationOptions options, const std::function<void()>& animations, std::function<void(bool)> completion);
    // The draw pass of every view that asked for one since the last, in the order they asked.
    static void displayWaitingViews();

    Ref<CALayer> _layer;
    std::vector<Ref<UIView>> _subviews;
    WeakRef<UIView> _superview;
    WeakRef<UIWindow> _window;
    WeakRef<UIResponder> _viewDelegate;
    Ref<UIColor> _tintColor;
    std::vector<Ref<UIGestureRecognizer>> _gestureRecognizers;
    bool _needsLayout { true };
    bool _needsDisplay { true };
    bool _isDisplayScheduled { false };
    Ref<CGContext> _drawing;
};
