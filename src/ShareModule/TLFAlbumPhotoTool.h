#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

class ALAssetsLibrary;

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One photo of the upload picker: a photo-library URL ("assets-library…") or the path of a camera photo the
// picker stored.
class TLMPhotoCotent : public NSObject {
    TULO_OBJECT(TLMPhotoCotent, NSObject)
public:
    static constexpr long long notChosen = 1;
    static constexpr long long chosen = 2;
    static constexpr long long cameraEntry = 3;

    long long photoStatus { notChosen };
    std::string strUrlPhoto;
};

// One album of the upload picker: its poster ("default_49_11" when the library gives none), name and library URL.
class TLMAlbumCotent : public NSObject {
    TULO_OBJECT(TLMAlbumCotent, NSObject)
public:
    Ref<UIImage> imgAlbumThumb;
    std::string strAlbumName;
    std::string strUrlAlbum;
};

// Receives the photos picked in the upload picker, in picking order.
class TLDSelectPhoto {
public:
    virtual ~TLDSelectPhoto() = default;
    virtual void didSelectedPhoto(const std::vector<Ref<TLMPhotoCotent>>& photos) = 0;
};

// The upload picker's one way to the photo library: pictures for a library URL or a file path, and the camera
// photos it keeps in the caches folder "AlbumImages". Results come on a later turn of the main loop; exactly one
// of a request's two handlers runs, once. Main thread.
class TLFAlbumPhotoTool : public NSObject {
    TULO_OBJECT(TLFAlbumPhotoTool, NSObject)
public:
    using ImageBlock = std::function<void(const Ref<UIImage>&)>;
    using FailedBlock = std::function<void()>;
    using AlbumsBlock = std::function<void(const std::vector<Ref<TLMAlbumCotent>>&)>;
    using PhotosBlock = std::function<void(const std::vector<Ref<TLMPhotoCotent>>&)>;

    static constexpr const char* captureFolder = "AlbumImages";
    // Every album of every type; failed when the library refuses or holds none.
    static void enumAlbumWithFinishBlock(AlbumsBlock finish, FailedBlock failed);
    // The album's photos (not its videos) in the library's order, each not chosen; failed for no URL, a refusal or
    // an album without photos; nothing at all for an album the library does not hold.
    static void enumPhotoByUrl(const std::optional<std::string>& url, PhotosBlock finish, FailedBlock failed);
    // Empty text fails; text with "assets-library" is read from the library, any other as an image file.
    static void fullScreenImgForUrl(const std::string& url, ImageBlock success, FailedBlock failed);
    // The same with the library's thumbnail; empty text calls neither handler.
    static void thumbnailImgForUrl(const std::string& url, ImageBlock success, FailedBlock failed);
    // A new file name "YYYY_MM_dd_hh_mm_ss_SS.png" for a camera photo.
    static std::string getCaptureImageName();
    // Writes the image as PNG (or the data unchanged) into the camera folder; the path, or nothing.
    static std::optional<std::string> saveCaptureImage(const Ref<UIImage>& image);
    static std::optional<std::string> saveCaptureImage(const std::string& data);
    // Removes every file of the camera folder; the folder stays.
    static void deleteCaptureImage();
    static std::string captureFolderPath();
    // The one library instance of the process.
    static Ref<ALAssetsLibrary> library();
};
