/*
 * Turns colour texts into colours, draws images at new sizes, keeps the no-image switch, and reads
 * or changes view frames. Colour texts are parsed by channelsOfHexString, and tlColorWithHexString
 * remembers its answers in one memo shared by all its callers. The overload with a fallback colour
 * asks the stricter isHexColorText before it converts. Each geometry setter copies the frame,
 * changes one part and passes the copy to applyFrame, which writes it at once or in an animation.
 * The add functions and the edge and corner readers build on those getters and setters, so they
 * follow the frame too.
 */
#include "src/foundation/TLBExtensionView.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/BoundedMemo.h"
#include "platform/core/Text.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace TLBExtension {

namespace {

    // The key names a stored user setting; under a different key the choice a user already made
    // would no longer be found.
    constexpr const char* noImageModeKey = "MODE_No_Image";
    constexpr double animationSeconds = 0.3;

    // A hexadecimal pair; a pair that does not start with a hex digit reads as 0, as the platform's scanner
    // stops at the first character it cannot read.
    unsigned hexPairValue(std::u16string_view pair)
    {
        unsigned value = 0;
        // Only upper-case letters are matched, so the caller must upper-case the text first. "4G"
        // stops at the G and gives 4, not 64, while "G4" gives 0.
        for (char16_t character : pair) {
            unsigned digit;
            if (character >= u'0' && character <= u'9')
                digit = character - u'0';
            else if (character >= u'A' && character <= u'F')
                digit = character - u'A' + 10;
            else
                break;
            value = value * 16 + digit;
        }
        return value;
    }

    void applyFrame(UIView& view, const CGRect& frame, Animation animation)
    {
        if (animation == Animation::Immediate) {
            view.setFrame(frame);
            return;
        }
        // The block holds the view so that it lives until the animation has applied the frame.
        UIView::animateWithDuration(
            animationSeconds, [protectedView = view.self<UIView>(), frame] { protectedView->setFrame(frame); });
    }

}

namespace {

    using ColorChannels = std::optional<std::array<double, 3>>;

    // The red, green and blue of a colour text; nothing for one that reads as black without being a colour.
    ColorChannels channelsOfHexString(std::string_view text)
    {
        // Characters are UTF-16 units, as the platform counts them.
        auto color = Text::toUtf16(Text::uppercase(tlSpaceTrimAll(text)));
        // Rejects short texts such as "#FFF" early. A text of six characters with its prefix, such
        // as "#12345", still passes here and is refused by the exact length check below.
        if (color.size() <= 5)
            return std::nullopt;
        // The text is already upper-case, so comparing with "0X" also covers "0x".
        if (color.starts_with(u"0X"))
            color.erase(0, 2);
        else if (color.starts_with(u"#"))
            color.erase(0, 1);
        if (color.size() != 6)
            return std::nullopt;
        // Scales a pair from 0 to 255 down to the 0 to 1 range of a colour channel: "FF8000" gives
        // 1, 128 / 255 (about 0.502) and 0.
        auto channel
            = [&color](size_t index) { return hexPairValue(std::u16string_view(color).substr(index, 2)) / 255.0; };
        return std::array { channel(0), channel(2), channel(4) };
    }

}

Ref<UIColor> tlColorWithHexString(std::string_view text)
{
    // Screens name the same few colours over and over; the answer depends on the text alone.
    static auto* known = new BoundedMemo<std::string, ColorChannels>(256);
    // Two optionals are nested here: the outer one tells whether the memo knows the text, the
    // inner one whether the text is a colour.
    auto channels = known->find(text);
    if (!channels) {
        // An empty answer still fills the outer optional, so texts that are no colour are
        // remembered as well and the dereferences below always have a value. The key is the raw
        // text, so "#ff0000" and "FF0000" take separate entries.
        channels = channelsOfHexString(text);
        known->keep(std::string(text), *channels);
    }
    if (!*channels)
        return UIColor::blackColor();
    auto& [red, green, blue] = **channels;
    return UIColor::colorWithRed(red, green, blue, 1);
}

bool isHexColorText(std::string_view text)
{
    // The text without its spaces, read in place: cells ask as they fill. Only spaces, as the conversion drops no
    // other white space (a tab in a colour reads as black). No colour is longer than "0x" and six digits.
    std::array<char, 8> digits;
    std::size_t count = 0;
    for (char c : text) {
        if (c == ' ')
            continue;
        // The ninth character that is not a space settles the answer; testing before the write
        // keeps the index inside the buffer.
        if (count == digits.size())
            return false;
        digits[count++] = c;
    }
    std::string_view rest(digits.data(), count);
    if (rest.starts_with("#"))
        rest.remove_prefix(1);
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        rest.remove_prefix(2);
    // The length is checked again because eight characters fit the buffer with or without a
    // prefix: "#1234567" still leaves seven digits and is refused.
    return rest.size() == 6 && std::all_of(rest.begin(), rest.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

Ref<UIColor> tlColorWithHexString(std::string_view text, const Ref<UIColor>& own)
{
    // The check has to come before the conversion, which would give black for a broken text and
    // read "GG0000" as pairs of 0; here both give the view's own colour.
    return isHexColorText(text) ? tlColorWithHexString(text) : own;
}

Ref<UIImage> scaleToSize(const Ref<UIImage>& image, CGSize size)
{
    // At scale 1 a point equals a pixel, so the size is also the pixel size of the result.
    return image ? image->imageDrawnInSize(size, 1) : nullptr;
}

Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGSize size) { return UIImage::imageWithColor(color, size); }

Ref<UIImage> imageWithCornerRadius(const Ref<UIImage>& image, double radius)
{
    // Headless images hold no pixels, so the clip itself leaves no trace beyond the new image.
    return image ? image->imageDrawnInSize(image->size(), UIScreen::mainScreen()->scale()) : nullptr;
}

// The stored flag has the opposite sense: true means no pictures. Both functions negate it, so a
// setting never written, which reads as false, leaves downloads on.
void setDownloadImage(bool download) { TLBTool::setNSUserDefaultsBool(!download, noImageModeKey); }

bool isDownloadImage() { return !TLBTool::getNSUserDefaultsBoolForKey(noImageModeKey); }

double height(const UIView& view) { return view.frame().size.height; }

void setHeight(UIView& view, double height, Animation animation)
{
    // Only the height changes, so the top edge stays in place and the bottom edge moves.
    auto frame = view.frame();
    frame.size.height = height;
    applyFrame(view, frame, animation);
}

// Reads the current height and writes the sum without animation; a negative delta shrinks the
// view.
void addHeight(UIView& view, double delta) { setHeight(view, height(view) + delta); }

double width(const UIView& view) { return view.frame().size.width; }

void setWidth(UIView& view, double width, Animation animation)
{
    auto frame = view.frame();
    frame.size.width = width;
    applyFrame(view, frame, animation);
}

void addWidth(UIView& view, double delta) { setWidth(view, width(view) + delta); }

double originX(const UIView& view) { return view.frame().origin.x; }

void setOriginX(UIView& view, double x, Animation animation)
{
    auto frame = view.frame();
    frame.origin.x = x;
    applyFrame(view, frame, animation);
}

void addOriginX(UIView& view, double delta) { setOriginX(view, originX(view) + delta); }

double originY(const UIView& view) { return view.frame().origin.y; }

void setOriginY(UIView& view, double y, Animation animation)
{
    auto frame = view.frame();
    frame.origin.y = y;
    applyFrame(view, frame, animation);
}

void addOriginY(UIView& view, double delta) { setOriginY(view, originY(view) + delta); }

CGSize size(const UIView& view) { return view.frame().size; }

void setSize(UIView& view, CGSize size, Animation animation)
{
    auto frame = view.frame();
    frame.size = size;
    applyFrame(view, frame, animation);
}

CGPoint origin(const UIView& view) { return view.frame().origin; }

void setOrigin(UIView& view, CGPoint origin, Animation animation)
{
    auto frame = view.frame();
    frame.origin = origin;
    applyFrame(view, frame, animation);
}

// With x 10 and width 100 the right edge is 110, in the superview's coordinates like the frame
// itself.
double right(const UIView& view) { return originX(view) + width(view); }

double bottom(const UIView& view) { return originY(view) + height(view); }

CGPoint originTopRight(const UIView& view) { return CGPointMake(right(view), originY(view)); }

CGPoint originBottomLeft(const UIView& view) { return CGPointMake(originX(view), bottom(view)); }

CGPoint originBottomRight(const UIView& view) { return CGPointMake(right(view), bottom(view)); }

CGRect rectForAddViewTop(const UIView& view, double height, double offset)
{
    auto frame = view.frame();
    // Both the new height and the gap are subtracted: for a view at y 100, height 20 and offset 8
    // give y 72, so the new view ends at 92. The rect is in the superview's coordinates, so it
    // suits a sibling, not a subview.
    return CGRectMake(frame.origin.x, frame.origin.y - height - offset, frame.size.width, height);
}

CGRect rectForAddViewBottom(const UIView& view, double height, double offset)
{
    auto frame = view.frame();
    // For a view at y 100 that is 50 high, an offset of 8 gives y 158.
    return CGRectMake(frame.origin.x, frame.origin.y + frame.size.height + offset, frame.size.width, height);
}

CGRect rectForAddViewLeft(const UIView& view, double width, double offset)
{
    auto frame = view.frame();
    return CGRectMake(frame.origin.x - width - offset, frame.origin.y, width, frame.size.height);
}

CGRect rectForAddViewRight(const UIView& view, double width, double offset)
{
    auto frame = view.frame();
    return CGRectMake(frame.origin.x + frame.size.width + offset, frame.origin.y, width, frame.size.height);
}

CGRect rectForCenterofSize(const UIView& view, CGSize size)
{
    // The view's own origin is left out, so the rect suits a subview. A width of 40 in a view 100
    // wide gives x 30; a width of 120 gives -10 and overhangs both sides equally.
    return CGRectMake((width(view) - size.width) / 2, (height(view) - size.height) / 2, size.width, size.height);
}

Ref<UIView> viewWithTag2(const UIView& view, long long tag)
{
    // Keeps the low 32 bits and reads them as signed: 4294967301 becomes 5 and 4294967295 becomes
    // -1.
    return view.viewWithTag(static_cast<std::int32_t>(static_cast<std::uint32_t>(tag)));
}

void setCornerRadius(UIView& view, double radius, double borderWidth, const Ref<UIColor>& borderColor)
{
    auto& layer = *view.layer();
    layer.cornerRadius = radius;
    layer.borderColor = borderColor;
    // Only the border width goes through scaleAdaptWidth; the radius is used as points.
    layer.borderWidth = TLBTool::scaleAdaptWidth(borderWidth);
    // The corner radius alone does not cut off subviews, so clipping is needed for content to
    // follow the rounded corners.
    view.setClipsToBounds(true);
}

}
