// The archiving half of UIView (NSCoding), kept apart from the view's geometry, tree and animations.

#include "platform/ui/UIView.h"

#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

// Stores the view under string keys that initWithCoder reads back; a key spelled differently on
// one side is a value that does not survive the round trip. No frame is written: bounds, position,
// anchor point and transform are kept apart, since a frame under a rotation is only the enclosing
// box and could not restore them.
void UIView::encodeWithCoder(NSCoder& coder) const
{
    coder.encodeRect(_layer->bounds, "bounds");
    // The key says center, but the value is the layer's position, the point at which the anchor
    // point sits.
    coder.encodePoint(_layer->position, "center");
    coder.encodePoint(_layer->anchorPoint, "anchorPoint");
    coder.encodeTransform(transform(), "transform");
    coder.encodeInteger(tag, "tag");
    coder.encodeBool(isHidden(), "hidden");
    coder.encodeDouble(alpha(), "alpha");
    coder.encodeObject(backgroundColor(), "backgroundColor");
    coder.encodeBool(clipsToBounds(), "clipsToBounds");
    coder.encodeObject(_tintColor, "tintColor");
    coder.encodeBool(opaque, "opaque");
    coder.encodeInteger(static_cast<long long>(contentMode), "contentMode");
    coder.encodeInteger(autoresizingMask, "autoresizingMask");
    coder.encodeBool(autoresizesSubviews, "autoresizesSubviews");
    coder.encodeBool(userInteractionEnabled, "userInteractionEnabled");
    coder.encodeBool(exclusiveTouch, "exclusiveTouch");
    coder.encodeBool(multipleTouchEnabled, "multipleTouchEnabled");
    coder.encodeString(accessibilityLabel, "accessibilityLabel");
    coder.encodeString(accessibilityIdentifier, "accessibilityIdentifier");

    auto& layer = *_layer;
    coder.encodeDouble(layer.cornerRadius, "layer.cornerRadius");
    coder.encodeDouble(layer.borderWidth, "layer.borderWidth");
    coder.encodeObject(layer.borderColor, "layer.borderColor");
    coder.encodeObject(layer.shadowColor, "layer.shadowColor");
    coder.encodeSize(layer.shadowOffset, "layer.shadowOffset");
    coder.encodeDouble(layer.shadowOpacity, "layer.shadowOpacity");
    coder.encodeDouble(layer.shadowRadius, "layer.shadowRadius");
    coder.encodeDouble(layer.zPosition, "layer.zPosition");
    coder.encodeObject(layer.contents, "layer.contents");

    // Children that archivesSubview turns down are left out of the archive. The rest keep their
    // order in _subviews, which is also their stacking order.
    std::vector<Ref<NSObject>> subviews;
    for (auto& subview : _subviews) {
        if (archivesSubview(*subview))
            subviews.push_back(subview);
    }
    coder.encodeObjects(subviews, "subviews");
}

// Where a second argument is given it is the fallback value, so a view with no stored alpha comes
// out at 1 and not invisible at 0. Opaque, autoresizesSubviews and userInteractionEnabled fall
// back to true in the same way.
void UIView::initWithCoder(const NSCoder& coder)
{
    // The geometry goes straight into the layer, piece by piece as it was stored, without passing
    // through a frame.
    _layer->bounds = coder.decodeRect("bounds");
    _layer->position = coder.decodePoint("center");
    _layer->anchorPoint = coder.decodePoint("anchorPoint");
    _layer->setAffineTransform(coder.decodeTransform("transform"));
    tag = coder.decodeInteger("tag");
    setHidden(coder.decodeBool("hidden"));
    setAlpha(coder.decodeDouble("alpha", 1));
    setBackgroundColor(coder.decodeObjectOfClass<UIColor>("backgroundColor"));
    setClipsToBounds(coder.decodeBool("clipsToBounds"));
    _tintColor = coder.decodeObjectOfClass<UIColor>("tintColor");
    opaque = coder.decodeBool("opaque", true);
    contentMode = static_cast<UIViewContentMode>(coder.decodeInteger("contentMode"));
    autoresizingMask = static_cast<UIViewAutoresizing>(coder.decodeInteger("autoresizingMask"));
    autoresizesSubviews = coder.decodeBool("autoresizesSubviews", true);
    userInteractionEnabled = coder.decodeBool("userInteractionEnabled", true);
    exclusiveTouch = coder.decodeBool("exclusiveTouch");
    multipleTouchEnabled = coder.decodeBool("multipleTouchEnabled");
    accessibilityLabel = coder.decodeString("accessibilityLabel");
    accessibilityIdentifier = coder.decodeString("accessibilityIdentifier");

    auto& layer = *_layer;
    layer.cornerRadius = coder.decodeDouble("layer.cornerRadius");
    layer.borderWidth = coder.decodeDouble("layer.borderWidth");
    layer.borderColor = coder.decodeObjectOfClass<UIColor>("layer.borderColor");
    layer.shadowColor = coder.decodeObjectOfClass<UIColor>("layer.shadowColor");
    layer.shadowOffset = coder.decodeSize("layer.shadowOffset");
    layer.shadowOpacity = coder.decodeDouble("layer.shadowOpacity");
    layer.shadowRadius = coder.decodeDouble("layer.shadowRadius", 3);
    layer.zPosition = coder.decodeDouble("layer.zPosition");
    layer.contents = coder.decodeObjectOfClass<UIImage>("layer.contents");

    // Adding in archive order puts each child above the one before it, which rebuilds the
    // stacking. Objects that are not views are skipped. Subviews the view already has are not
    // removed first.
    for (auto& object : coder.decodeObjects("subviews")) {
        if (auto subview = dynamicCast<UIView>(object))
            addSubview(subview);
    }
    // Many values above are plain assignments to fields, so layout and drawing are requested once
    // here, after the last of them.
    setNeedsLayout();
    setNeedsDisplay();
}
