/*
 * Reads albums and pictures from the device's photo library and keeps camera shots as PNG files in
 * a cache folder. A picture is known by a string that is either a library URL or a file path, and
 * the image loaders pick the source from its text. Results come back through success and failure
 * handlers, which may be empty; library answers are passed on from the library's own callback,
 * file reads on a later turn of the main queue. Saved shots stay on disk until deleteCaptureImage
 * clears the folder.
 */
#include "src/ShareModule/TLFAlbumPhotoTool.h"

#include "src/foundation/TLBTool.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/ui/ALAssetsLibrary.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/PhotoLibrary.h"
#include "platform/ui/UIImage.h"

TULO_REGISTER_CLASS(TLMPhotoCotent, TULO_PROPERTY(photoStatus), TULO_PROPERTY(strUrlPhoto))
TULO_REGISTER_CLASS(TLMAlbumCotent, TULO_PROPERTY(strAlbumName), TULO_PROPERTY(strUrlAlbum))
TULO_REGISTER_CLASS(TLFAlbumPhotoTool)

namespace {

// Decides where a picture is loaded from: a string holding "assets-library" goes to the photo
// library, and anything else is treated as a file path.
bool isLibraryURL(const std::string& url) { return url.find("assets-library") != std::string::npos; }

// Puts the answer off to a later main-queue turn, so a caller's handler does not run inside its
// own request. The handlers are moved into the task, which keeps them alive until then.
void deliver(Ref<UIImage> image, TLFAlbumPhotoTool::ImageBlock success, TLFAlbumPhotoTool::FailedBlock failed)
{
    DispatchQueue::main()->async([image = std::move(image), success = std::move(success), failed = std::move(failed)] {
        if (image && success)
            success(image);
        else if (failed)
            failed();
    });
}

}

namespace {

void readFile(const std::string& path, TLFAlbumPhotoTool::ImageBlock success, TLFAlbumPhotoTool::FailedBlock failed)
{
    // The file is read at once on the calling thread; only the answer is deferred, so a large
    // picture holds up the caller.
    deliver(UIImage::imageWithContentsOfFile(path), std::move(success), std::move(failed));
}

}

// Creates one library on first use and deliberately leaves it allocated. Groups and assets are
// tied to the library they came from, and it thus outlives them, even during shutdown.
Ref<ALAssetsLibrary> TLFAlbumPhotoTool::library()
{
    static auto* shared = new Ref<ALAssetsLibrary>(std::make_shared<ALAssetsLibrary>());
    return *shared;
}

// Gathers the albums in a shared list until a null group marks the end, then answers once with all
// of them. A library without albums counts as a failure, just like a refused request.
void TLFAlbumPhotoTool::enumAlbumWithFinishBlock(AlbumsBlock finish, FailedBlock failed)
{
    auto albums = std::make_shared<std::vector<Ref<TLMAlbumCotent>>>();
    library()->enumerateGroupsWithTypes(
        ALAssetsGroupAll,
        [albums, finish, failed](const Ref<ALAssetsGroup>& group, bool&) {
            if (group) {
                auto album = std::make_shared<TLMAlbumCotent>();
                album->strAlbumName = group->valueForProperty(ALAssetsGroupPropertyName);
                album->strUrlAlbum = group->valueForProperty(ALAssetsGroupPropertyURL);
                album->imgAlbumThumb = group->posterImage();
                if (!album->imgAlbumThumb)
                    album->imgAlbumThumb = UIImage::imageNamed("default_49_11");
                albums->push_back(album);
                return;
            }
            if (!albums->empty() && finish)
                finish(*albums);
            else if (albums->empty() && failed)
                failed();
        },
        [failed](const Error&) {
            if (failed)
                failed();
        });
}

// Lists an album's photos in the library's order, leaving out videos. Only an absent URL fails at
// once; an album in which no usable photo is found reports failure after the search.
void TLFAlbumPhotoTool::enumPhotoByUrl(const std::optional<std::string>& url, PhotosBlock finish, FailedBlock failed)
{
    if (!url) {
        if (failed)
            failed();
        return;
    }
    library()->groupForURL(
        *url,
        [finish, failed](const Ref<ALAssetsGroup>& group) {
            // An album the library no longer holds: nothing is told.
            if (!group)
                return;
            std::vector<Ref<TLMPhotoCotent>> photos;
            // The block fills a local list by reference and the list is used right after the call,
            // which works because the assets are enumerated synchronously.
            group->enumerateAssetsUsingBlock([&photos](const Ref<ALAsset>& asset, size_t, bool&) {
                if (!asset || asset->valueForProperty(ALAssetPropertyType) != ALAssetTypePhoto)
                    return;
                auto representation = asset->defaultRepresentation();
                // The URL is all that is kept of a photo and the key for loading it later, so an
                // asset without one is left out.
                if (!representation || representation->url().empty())
                    return;
                auto photo = std::make_shared<TLMPhotoCotent>();
                photo->photoStatus = TLMPhotoCotent::notChosen;
                photo->strUrlPhoto = representation->url();
                photos.push_back(photo);
            });
            if (!photos.empty() && finish)
                finish(photos);
            else if (photos.empty() && failed)
                failed();
        },
        [failed](const Error&) {
            if (failed)
                failed();
        });
}

// Loads a picture at screen size, from the library or from a file. An empty reference, a vanished
// photo or one without a representation all end in the failure handler, unlike in
// thumbnailImgForUrl, which stays silent for the first two.
void TLFAlbumPhotoTool::fullScreenImgForUrl(const std::string& url, ImageBlock success, FailedBlock failed)
{
    if (url.empty()) {
        // The test comes before queueing, since calling an empty std::function on the main queue
        // would throw.
        if (failed)
            DispatchQueue::main()->async(failed);
        return;
    }
    if (!isLibraryURL(url)) {
        readFile(url, std::move(success), std::move(failed));
        return;
    }
    library()->assetForURL(
        url,
        [success, failed](const Ref<ALAsset>& asset) {
            auto representation = asset ? asset->defaultRepresentation() : nullptr;
            auto image = representation ? representation->fullScreenImage() : nullptr;
            if (image && success)
                success(image);
            else if (failed)
                failed();
        },
        [failed](const Error&) {
            if (failed)
                failed();
        });
}

void TLFAlbumPhotoTool::thumbnailImgForUrl(const std::string& url, ImageBlock success, FailedBlock failed)
{
    if (url.empty())
        return;
    if (!isLibraryURL(url)) {
        // For a file there is no ready-made thumbnail to ask for, so the picture itself is loaded
        // and the view scales it down.
        readFile(url, std::move(success), std::move(failed));
        return;
    }
    library()->assetForURL(
        url,
        [success](const Ref<ALAsset>& asset) {
            // A photo the library no longer holds: nothing is told.
            auto image = asset ? asset->aspectRatioThumbnail() : nullptr;
            if (image && success)
                success(image);
        },
        [failed](const Error&) {
            if (failed)
                failed();
        });
}

std::string TLFAlbumPhotoTool::getCaptureImageName()
{
    NSDateFormatter formatter;
    formatter.setDateFormat("YYYY_MM_dd_hh_mm_ss_SS");
    return formatter.stringFromDate(NSDate::date()) + ".png";
}

std::string TLFAlbumPhotoTool::captureFolderPath()
{
    return TLBTool::getFilePathWithTuloCaches() + "/" + captureFolder;
}

std::optional<std::string> TLFAlbumPhotoTool::saveCaptureImage(const Ref<UIImage>& image)
{
    if (!image)
        return std::nullopt;
    return saveCaptureImage(UIImagePNGRepresentation(*image));
}

std::optional<std::string> TLFAlbumPhotoTool::saveCaptureImage(const std::string& data)
{
    auto folder = captureFolderPath();
    bool isFolder = false;
    auto& files = *NSFileManager::defaultManager();
    // isFolder is filled in by the existence check, so it has to be read after it. A plain file at
    // this path does not count as the folder.
    if ((!files.fileExistsAtPath(folder, &isFolder) || !isFolder) && !files.createDirectoryAtPath(folder))
        return std::nullopt;
    // The name's clock is 12-hour and counts hundredths, so two photos can get one name; a counter keeps the
    // earlier photo, which may still be chosen, from being overwritten.
    auto name = getCaptureImageName();
    // Cuts the four characters of ".png" that getCaptureImageName adds; the two must change
    // together. If "a.png" is taken, the loop tries "a_1.png", then "a_2.png", until a name is
    // free.
    auto stem = name.substr(0, name.size() - 4);
    auto path = folder + "/" + name;
    for (int counter = 1; files.fileExistsAtPath(path); ++counter)
        path = folder + "/" + stem + "_" + std::to_string(counter) + ".png";
    if (!FileIO::writeFileAtomically(path, data))
        return std::nullopt;
    return path;
}

// Empties the folder but keeps it for the next shot. Paths returned by saveCaptureImage stop
// working afterwards, so call this once no chosen shot is still waiting to be shown or uploaded. A
// folder that can't be listed is treated as empty.
void TLFAlbumPhotoTool::deleteCaptureImage()
{
    auto folder = captureFolderPath();
    auto& files = *NSFileManager::defaultManager();
    bool isFolder = false;
    if (!files.fileExistsAtPath(folder, &isFolder) || !isFolder)
        return;
    for (auto& entry : files.contentsOfDirectoryAtPath(folder).value_or(std::vector<std::string> {}))
        files.removeItemAtPath(folder + "/" + entry);
}
