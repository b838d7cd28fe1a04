#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

class ImageLoadOperation;
class UILabel;

// One photo of the photo browsers: an image given outright, a local file read off the main thread, or an
// http(s) address loaded through the image downloader and its cache, when a browser asks for it. Every load ends
// with the notification "MWPHOTO_LOADING_DID_END_NOTIFICATION" on the main thread, whose object is the photo,
// unless unloading, a new load or the photo's end calls its download off. Main thread only.
class MWPhoto : public NSObject {
    TULO_OBJECT(MWPhoto, NSObject)
public:
    static constexpr const char* loadingDidEndNotification = "MWPHOTO_LOADING_DID_END_NOTIFICATION";
    // The key the running download is registered under; a new registration calls the earlier one off.
    static constexpr const char* imageLoadKey = "UIImageViewImageLoad";
    // A download fails after this many seconds, or once its reply passes this many bytes.
    static constexpr double downloadTimeoutSeconds = 10;
    static constexpr long long downloadMaximumBytes = 2 * 1024 * 1024;

    ~MWPhoto() override;

    static Ref<MWPhoto> photoWithURL(const std::string& url);
    static Ref<MWPhoto> photoWithImage(const Ref<UIImage>& image);
    static Ref<MWPhoto> photoWithFilePath(const std::string& path);

    // The decoded image once it is here; nothing before.
    Ref<UIImage> underlyingImage() const { return _underlyingImage; }
    void setUnderlyingImage(const Ref<UIImage>& image) { _underlyingImage = image; }
    // Starts getting the image: an image already here posts the notification at once; a cached address needs
    // no download; a download still running is called off and started again.
    void loadUnderlyingImageAndNotify();
    // Calls the running download off and drops an image that can be loaded again; an image given outright stays.
    void unloadUnderlyingImage();
    const std::string& photoURL() const { return _photoURL; }
    const std::string& photoPath() const { return _photoPath; }

    // Shown under the photo; nothing by default.
    std::optional<std::string> caption;

private:
    void loadImageFromFileAsync();
    void imageDidFinishLoadingSoDecompress();
    void imageLoadingComplete();
    void cancelImageLoad();

    std::string _photoPath;
    std::string _photoURL;
    Ref<UIImage> _underlyingImage;
    Ref<ImageLoadOperation> _imageLoad;
    // Moves on each unloading, so that a file read still running then keeps nothing.
    unsigned long _loadGeneration { 0 };
};

// The translucent strip laid over the bottom of a page with the photo's caption: white text on black at 60 %,
// at most three lines.
class MWCaptionView : public UIView {
    TULO_OBJECT(MWCaptionView, UIView)
public:
    void initWithPhoto(const Ref<MWPhoto>& photo);
    // The given width, and the caption's height within it (10 points each side) plus 20.
    CGSize sizeThatFits(CGSize size) const override;
    void layoutSubviews() override;
    const Ref<UILabel>& label() const { return _label; }

private:
    Ref<MWPhoto> _photo;
    Ref<UILabel> _label;
};
