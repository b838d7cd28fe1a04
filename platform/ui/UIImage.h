#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct CGDrawCommand;

enum class UIImageResizingMode { Tile = 0, Stretch = 1 };

struct UIImageFrame;

// An image: its size in points and its scale (pixels per point). Pixels are decoded to learn the size and
// not kept: only the encoded bytes stay, for a picture of the screen drawn on demand (an image made from pixels,
// by drawing or cropping, keeps those). An image also remembers
// where it came from (bundle name, fill colour, snapshot of a view), so tests and the UI driver can tell
// images apart.
class UIImage final : public NSObject {
    TULO_OBJECT(UIImage, NSObject)
public:
    UIImage() = default;

    // The bundle image of that name: "name@2x.png", then "name.png", then "name@3x.png" (then the same in
    // JPEG; a name with an extension keeps it), at the bundle's root, then in its "images" folder. nullptr
    // when none, and for names with "/" or "..".
    static Ref<UIImage> imageNamed(const std::string& name);
    static Ref<UIImage> imageWithContentsOfFile(const std::string& path);
    // PNG, JPEG, GIF (its first frame) … decoded from bytes; nullptr when the bytes are no image.
    static Ref<UIImage> imageWithData(const std::string& data, double scale = 1);
    // Every frame of a GIF with its delay in seconds (delays under 11 ms, none given included, read as 0.1,
    // as the platform's decoder reads them); one frame with delay 0 for a still image; empty when the bytes
    // are no image.
    static std::vector<UIImageFrame> framesWithData(const std::string& data);
    static Ref<UIImage> animatedImageWithImages(const std::vector<Ref<UIImage>>& images, double duration);
    // A plain image of one colour (1 × 1 point unless a size is given).
    static Ref<UIImage> imageWithColor(const Ref<UIColor>& color, CGSize size = { 1, 1 });
    // An image of the view as it is now: the view's bounds size at scale 2.
    static Ref<UIImage> snapshotOfView(const UIView& view);
    // An image that keeps these decoded pixels (what drawing into an image context and cropping make); its size
    // is the pixels' over the scale. nullptr for no pixels.
    static Ref<UIImage> imageWithBitmap(std::shared_ptr<const Bitmap> pixels, double scale = 1);
    // What an image context gives back: an image of that size and scale that keeps what was drawn into it.
    static Ref<UIImage> imageWithDrawRecord(CGSize size, double scale, std::vector<CGDrawCommand> commands);

    CGSize size() const { return _size; }
    double scale() const { return _scale; }
    // Frames of an animated image; empty for a still one.
    const std::vector<Ref<UIImage>>& images() const { return _images; }
    double duration() const { return _duration; }

    UIEdgeInsets capInsets() const { return _capInsets; }
    UIImageResizingMode resizingMode() const { return _resizingMode; }
    long leftCapWidth() const { return static_cast<long>(_capInsets.left); }
    long topCapHeight() const { return static_cast<long>(_capInsets.top); }
    Ref<UIImage> resizableImageWithCapInsets(const UIEdgeInsets& capInsets) const;
    Ref<UIImage> resizableImageWithCapInsets(const UIEdgeInsets& capInsets, UIImageResizingMode mode) const;
    // Caps of leftCapWidth and topCapHeight; the right and bottom caps are what remains beyond one point.
    Ref<UIImage> stretchableImageWithLeftCapWidth(long leftCapWidth, long topCapHeight) const;
    // What drawing this image stretched into a new image context of `size` points at `scale` pixels per point
    // gives back: a still image of that size and scale without caps, remembering where the source came from.
    Ref<UIImage> imageDrawnInSize(CGSize size, double scale) const;
    // Draw the image into the current graphics context: at its own size with its top-left corner at the point,
    // or stretched over the rect.
    void drawAtPoint(CGPoint point) const;
    void drawInRect(const CGRect& rect) const;

    // Where the image came from: the bundle name asked for, the file it was read from, the colour it was
    // filled with, the view it was taken of.
    const std::string& name() const { return _name; }
    const std::string& path() const { return _path; }
    const Ref<UIColor>& fillColor() const { return _fillColor; }
    // The address a downloaded picture came from; empty for any other image. The downloader sets it.
    const std::string& sourceURL() const { return _sourceURL; }
    void setSourceURL(std::string URL) { _sourceURL = std::move(URL); }
    Ref<UIView> snapshotView() const { return _snapshotView.lock(); }
    // The drawing an image context recorded, in order; empty for any other image.
    const std::vector<CGDrawCommand>& drawRecord() const;
    // The pixels, decoded anew from the bytes the image was made from (the first frame of an animated image), or
    // the ones it keeps; nullptr for an image of neither (a colour, a snapshot). For drawing on demand only: it
    // costs a decode.
    std::shared_ptr<const Bitmap> decodedPixels() const;
    // The same for pictures of the screen, taken one after another: the latest decodes (some megabytes) are kept
    // while their bytes live, and a kept one is answered without decoding.
    std::shared_ptr<const Bitmap> keptDecodedPixels() const;

    std::string description() const override;

    // A grey copy, as drawn into an opaque grey bitmap: each pixel's luma over black, at this image's size and
    // scale. It remembers this image as its source. nullptr for an image of no size.
    Ref<UIImage> grayscaleImage() const;
    // The image a grey copy was made of; nullptr for any other image.
    const Ref<const UIImage>& grayscaleSource() const { return _grayscaleSource; }

private:
    // A decoded image of that many pixels at the scale.
    static Ref<UIImage> imageOfPixels(CGSize pixels, double scale);
    // With `checksPixels` the whole image is decoded once, so that bytes that do not decode make no image; without,
    // only its header is read (the app's own pictures, whose pixels are decoded when drawn).
    static Ref<UIImage> imageWithBytes(std::shared_ptr<const std::string> data, double scale, bool checksPixels = true);
    static Ref<UIImage> imageOfFile(const std::string& path, bool checksPixels);
    Ref<UIImage> copyWithCaps(const UIEdgeInsets& capInsets, UIImageResizingMode mode) const;

    CGSize _size;
    double _scale { 1 };
    std::vector<Ref<UIImage>> _images;
    double _duration { 0 };
    UIEdgeInsets _capInsets;
    UIImageResizingMode _resizingMode { UIImageResizingMode::Tile };
    std::string _name;
    std::string _path;
    std::string _sourceURL;
    Ref<UIColor> _fillColor;
    WeakRef<UIView> _snapshotView;
    std::shared_ptr<const std::vector<CGDrawCommand>> _drawRecord;
    // The encoded bytes, shared by the copies of the image, and which frame of them it shows.
    std::shared_ptr<const std::string> _data;
    int _frameIndex { 0 };
    Ref<const UIImage> _grayscaleSource;
    // Decoded pixels kept by the image, shared by its copies; an image drawn at another size keeps its source's.
    std::shared_ptr<const Bitmap> _pixels;
};

struct UIImageFrame {
    Ref<UIImage> image;
    // Seconds.
    double delay { 0 };
};
