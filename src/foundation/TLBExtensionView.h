#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UIView.h"

#include <string_view>
#include <vector>

// Extensions of the view, colour, image and image-view classes that screens lay themselves out with. All
// geometry is in points and refers to the view's frame unless said otherwise. Views are main-thread objects.
namespace TLBExtension {

// Whether a setter moves the view at once or inside a 0.3-second view animation.
enum class Animation { Immediate, Animated };

// Colours.
// An opaque colour from "#RRGGBB", "0xRRGGBB" or "RRGGBB" (spaces ignored, any case); a pair that is not
// hexadecimal reads as 0; any other text gives black.
Ref<UIColor> tlColorWithHexString(std::string_view text);
// The colour a reply's text names, or the view's own colour when the text names none: missing, empty, another
// length or any character that is not a hex digit. A reply that leaves a colour out or sends it broken must not
// turn a view black under words meant for its own ground.
Ref<UIColor> tlColorWithHexString(std::string_view text, const Ref<UIColor>& own);
// Whether a text names a colour: six hex digits after blanks and a leading "#" or "0x" are dropped.
bool isHexColorText(std::string_view text);

// Images.
// A new image of exactly that size, the image stretched into it, at scale 1; nullptr for no image.
Ref<UIImage> scaleToSize(const Ref<UIImage>& image, CGSize size);
// An image of that size filled with the colour, at scale 1.
Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGSize size);
// A copy at the image's own size clipped to rounded corners, at the main screen's scale; nullptr for no image.
Ref<UIImage> imageWithCornerRadius(const Ref<UIImage>& image, double radius);

// The no-image mode: the user's switch that stops picture downloads (the user default "MODE_No_Image").
void setDownloadImage(bool download);
// True until the user switches pictures off.
bool isDownloadImage();

// View geometry: read, set (at once or animated; the animation keeps the view alive until it has run) and add
// a delta (at once).
double height(const UIView& view);
void setHeight(UIView& view, double height, Animation animation = Animation::Immediate);
void addHeight(UIView& view, double delta);
double width(const UIView& view);
void setWidth(UIView& view, double width, Animation animation = Animation::Immediate);
void addWidth(UIView& view, double delta);
double originX(const UIView& view);
void setOriginX(UIView& view, double x, Animation animation = Animation::Immediate);
void addOriginX(UIView& view, double delta);
double originY(const UIView& view);
void setOriginY(UIView& view, double y, Animation animation = Animation::Immediate);
void addOriginY(UIView& view, double delta);
CGSize size(const UIView& view);
void setSize(UIView& view, CGSize size, Animation animation = Animation::Immediate);
CGPoint origin(const UIView& view);
void setOrigin(UIView& view, CGPoint origin, Animation animation = Animation::Immediate);

// Edges and corners of the frame.
double right(const UIView& view);
double bottom(const UIView& view);
CGPoint originTopRight(const UIView& view);
CGPoint originBottomLeft(const UIView& view);
CGPoint originBottomRight(const UIView& view);

// Frames for a new view of the given height (top, bottom) or width (left, right) placed against this view's
// frame, with an optional gap between the two.
CGRect rectForAddViewTop(const UIView& view, double height, double offset = 0);
CGRect rectForAddViewBottom(const UIView& view, double height, double offset = 0);
CGRect rectForAddViewLeft(const UIView& view, double width, double offset = 0);
CGRect rectForAddViewRight(const UIView& view, double width, double offset = 0);
// A rect of that size centred in the view, in the view's own coordinates.
CGRect rectForCenterofSize(const UIView& view, CGSize size);

// The direct subviews of that class or a subclass of it, in subview order.
template <class T> std::vector<Ref<T>> subviewsWithClass(const UIView& view)
{
    std::vector<Ref<T>> result;
    for (auto& subview : view.subviews()) {
        if (auto typed = std::dynamic_pointer_cast<T>(subview))
            result.push_back(std::move(typed));
    }
    return result;
}
// The view or a descendant with that tag, the tag taken as a 32-bit integer.
Ref<UIView> viewWithTag2(const UIView& view, long long tag);
// Rounds the layer's corners (points), sets a border of `borderWidth` device pixels (0 for none) in the colour
// and clips the view's content to its bounds.
void setCornerRadius(UIView& view, double radius, double borderWidth, const Ref<UIColor>& borderColor);

}
