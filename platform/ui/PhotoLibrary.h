#pragma once

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// One picture of the photo library, named by its library URL "assets-library://asset/asset.JPG?id=N&ext=JPG".
struct PhotoAsset {
    long long identifier { 0 };
    std::string url;
    bool isVideo { false };
};

// One album of the library and the assets it holds, in the library's order. `type` is one of the group type bits
// of ALAssetsLibrary (16: the saved photos).
struct PhotoAlbum {
    std::string name;
    std::string url;
    std::vector<PhotoAsset> assets;
    unsigned type { 16 };
};

// The device's photo library, headless: a fixed set of fixture photos and one short video (the last asset) in one
// album "相机胶卷" (pictures drawn in code, each its own colour, 1200 × 900 pixels), the camera's next picture, and
// the album the app saves pictures to. Access follows the device profile's photos permission. Pictures made for an
// asset are kept, so that lists redrawn over and over cost no drawing. Safe on any thread.
class PhotoLibrary {
public:
    static constexpr int fixturePhotoCount = 6;
    static constexpr int fixtureWidth = 1200;
    static constexpr int fixtureHeight = 900;
    // The video's identifier: after the photos.
    static constexpr long long fixtureVideoIdentifier = fixturePhotoCount + 1;

    static PhotoLibrary& shared();
    // The fixture photos again, the camera's default picture and nothing saved.
    static void resetForTesting();

    // The URL of a photo; the video's ends in "MOV".
    static std::string urlOfAsset(long long identifier);
    // Whether the profile lets the app read the library.
    static bool isAuthorized();

    std::vector<PhotoAlbum> albums() const;
    // The asset of a library URL, or nothing for a URL the library does not hold.
    std::optional<PhotoAsset> assetForURL(const std::string& url) const;
    // The photo at its full size, fitted into the main screen (the screen's pixels at most), and as a square
    // thumbnail of 150 pixels; nullptr for a URL the library does not hold.
    Ref<UIImage> fullResolutionImage(const std::string& url) const;
    Ref<UIImage> fullScreenImage(const std::string& url) const;
    Ref<UIImage> thumbnail(const std::string& url) const;
    // The whole picture scaled to 150 pixels on its longer side.
    Ref<UIImage> aspectRatioThumbnail(const std::string& url) const;

    // Names the fixture album otherwise, as a phone in another language would ("相机胶卷" until reset).
    void setCameraRollName(const std::string& name);

    // What the camera takes next: by default a picture of 1500 × 1000 pixels.
    Ref<UIImage> cameraPicture() const;
    void setCameraPicture(const Ref<UIImage>& picture);

    // Saves the picture to the album when the profile allows it (an unanswered question saves nothing, as a
    // refusal does); answers whether it was saved.
    bool saveImage(const Ref<UIImage>& image);
    std::vector<Ref<UIImage>> savedImages() const;

private:
    PhotoLibrary() = default;
    void reset();
    Ref<UIImage> makeFullScreenImage(const std::string& url) const;
    Ref<UIImage> makeThumbnail(const std::string& url) const;

    mutable std::mutex _mutex;
    Ref<UIImage> _cameraPicture; // Guarded by _mutex.
    std::string _cameraRollName { "相机胶卷" }; // Guarded by _mutex.
    std::vector<Ref<UIImage>> _saved; // Guarded by _mutex.
    mutable std::map<std::string, Ref<UIImage>> _madePictures; // By kind and URL. Guarded by _mutex.
    Ref<UIImage> madePicture(
        const std::string& kind, const std::string& url, const std::function<Ref<UIImage>()>& make) const;
};

// The platform's call: saves the picture to the photo album, quietly nothing without access.
void UIImageWriteToSavedPhotosAlbum(const Ref<UIImage>& image);
// The same, telling on the main loop's next turn whether it was saved: nothing, or an error without access.
void UIImageWriteToSavedPhotosAlbum(
    const Ref<UIImage>& image, std::function<void(const std::optional<Error>&)> completion);
