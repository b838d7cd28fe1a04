#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <string>
#include <utility>
#include <vector>

// The layer behind every view, and a light layer of its own where code adds sublayers. A view keeps its
// geometry, opacity, visibility and clipping here (frame, centre, alpha, hidden and clipsToBounds of the
// view read and write these fields), and its subviews' layers are its layer's sublayers in the same order.
// Appearance fields are stored only: nothing is drawn.
class CALayer : public NSObject {
    TULO_OBJECT(CALayer, NSObject)
public:
    static Ref<CALayer> layer();
    ~CALayer() override;

    CGRect bounds;
    // Where the anchor point sits in the superlayer, in points.
    CGPoint position;
    // Fractions of the bounds; the point that `position` places and transforms turn around.
    CGPoint anchorPoint { 0.5, 0.5 };
    CATransform3D transform { CATransform3DIdentity };
    CATransform3D sublayerTransform { CATransform3DIdentity };
    double zPosition { 0 };
    double opacity { 1 };
    bool hidden { false };
    bool masksToBounds { false };
    bool doubleSided { true };
    Ref<UIColor> backgroundColor;
    double cornerRadius { 0 };
    double borderWidth { 0 };
    Ref<UIColor> borderColor; // Black on the platform when not set: read through effectiveBorderColor().
    Ref<UIColor> shadowColor;
    CGSize shadowOffset { 0, -3 };
    double shadowOpacity { 0 };
    double shadowRadius { 3 };
    Ref<NSObject> shadowPath;
    // The image the layer shows.
    Ref<UIImage> contents;
    std::string name;

    Ref<UIColor> effectiveBorderColor() const;

    // The bounding box of the bounds as transformed and placed at `position` (2D part of the transform).
    CGRect frame() const;
    // Sets bounds size and position so that an untransformed layer fills the rect.
    void setFrame(const CGRect&);
    CGAffineTransform affineTransform() const;
    void setAffineTransform(const CGAffineTransform&);

    const std::vector<Ref<CALayer>>& sublayers() const { return _sublayers; }
    Ref<CALayer> superlayer() const { return _superlayer.lock(); }
    // Each takes the layer out of its current superlayer first.
    void addSublayer(const Ref<CALayer>& layer);
    // The index is clamped to the sublayers' count.
    void insertSublayer(const Ref<CALayer>& layer, size_t index);
    void insertSublayerBelow(const Ref<CALayer>& layer, const Ref<CALayer>& sibling);
    void insertSublayerAbove(const Ref<CALayer>& layer, const Ref<CALayer>& sibling);
    void replaceSublayer(const Ref<CALayer>& oldLayer, const Ref<CALayer>& newLayer);
    void removeFromSuperlayer();

    // Starts the animation on the platform clock: its delegate hears the start on the next turn of the main
    // loop (or at its beginTime) and the stop when the clock passes its end. An animation already under the
    // key is removed first (its delegate hears finished = false). An animation added with an empty key runs
    // too but is not listed by animationKeys nor found by key. An animation that is running elsewhere is
    // removed there first.
    void addAnimation(const Ref<CAAnimation>& animation, const std::string& key);
    Ref<CAAnimation> animationForKey(const std::string& key) const;
    // In the order added.
    std::vector<std::string> animationKeys() const;
    // The animation's delegate hears finished = false at once.
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();

    // The layer as it is on screen now: a copy of this layer whose position, bounds, transform and opacity carry
    // the in-flight values of its running animations at the clock's time (linear timing), and whose sublayers are
    // the sublayers' presentation layers. One object per layer, brought up to date by each call, so presentation
    // layers compare equal across calls.
    Ref<CALayer> presentationLayer();
    // Where the layer rests on screen when no animation is in flight: its position, transform and opacity with the
    // last frames of its finished animations that are kept and fill forwards (a figure left raised), else the
    // model's.
    struct AtRest {
        CGPoint position;
        CATransform3D transform;
        double opacity;
    };
    AtRest atRest() const;
    // The layer a presentation layer shows; the layer itself for one that is no presentation layer.
    Ref<CALayer> modelLayer() const;
    // The farthest descendant (or this layer) that contains the point, given in the superlayer's coordinates;
    // hidden layers and their sublayers are skipped. nullptr when the point misses.
    Ref<CALayer> hitTest(CGPoint point) const;
    // The point is given in this layer's own coordinates.
    bool containsPoint(CGPoint point) const;
    // A point of the superlayer's coordinates in this layer's own coordinates.
    CGPoint convertPointFromSuperlayer(CGPoint point) const;

    // Records the layer tree into the context, in this layer's coordinates, back to front: each view's own
    // drawing (its draw pass run first when it is marked), the image of an image view and each layer's contents.
    // Hidden layers and their sublayers are left out. A null context records nothing.
    void renderInContext(const Ref<CGContext>& context);
    // The view whose layer this is; nullptr for a layer of its own.
    UIView* view() const { return _view; }

private:
    friend class UIView;

    // Writes the in-flight values of the animation, `elapsed` seconds after its start, into the layer.
    static void applyInFlight(const CAAnimation& animation, double elapsed, const CALayer& model, CALayer& target);

    // Takes the entry out and ends the animation's run.
    void removeAnimationEntry(size_t index, bool finished);
    bool isAncestorOrSelf(const CALayer& layer) const;

    std::vector<Ref<CALayer>> _sublayers;
    WeakRef<CALayer> _superlayer;
    std::vector<std::pair<std::string, Ref<CAAnimation>>> _animations;
    unsigned long long _nextAnonymousKey { 0 };
    Ref<CALayer> _presentation;
    WeakRef<CALayer> _model;
    UIView* _view { nullptr };
};
