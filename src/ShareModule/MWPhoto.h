#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <string>

// One photo of the photo browser: an image given outright, or one loaded from an address when the browser asks
// for it. Each load ends with the notification "MWPHOTO_LOADING_DID_END_NOTIFICATION", whose object is the photo.
// Main thread only.
class MWPhoto : public NSObject {
    TULO_OBJECT(MWPhoto, NSObject)
public:
    static constexpr const char* loadingDidEndNotification = "MWPHOTO_LOADING_DID_END_NOTIFICATION";

    static Ref<MWPhoto> photoWithURL(const std::string& url);
    static Ref<MWPhoto> photoWithImage(const Ref<UIImage>& image);

    // The image once it is here; nothing before.
    Ref<UIImage> underlyingImage() const { return _underlyingImage; }
    // Starts loading the image (an image given outright is here at once); a load already running is not started
    // again. The notification follows when it ends, with or without an image.
    void loadUnderlyingImageAndNotify();
    // Drops a loaded image; an image given outright stays.
    void unloadUnderlyingImage();
    const std::string& photoURL() const { return _photoURL; }

private:
    void imageLoadingComplete();

    std::string _photoURL;
    Ref<UIImage> _image;
    Ref<UIImage> _underlyingImage;
    bool _isLoading { false };
};
