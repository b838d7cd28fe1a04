/*
 * Serves a fixed photo library from pictures drawn in code and keeps what the app saves. A library
 * URL is parsed to an identifier, the identifier picks a tint, and the full-size picture drawn
 * with it is the source that the screen-sized and thumbnail versions are resampled from. Those
 * versions pass through madePicture, which keeps finished images per library and their pixels per
 * process; a reset clears the first and leaves the second. Each mutex guards its own data, and no
 * code here takes one while holding another.
 */
#include "platform/ui/PhotoLibrary.h"

#include "platform/core/DispatchQueue.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImagePixels.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace {

constexpr const char* assetURLPrefix = "assets-library://asset/asset.JPG?id=";
constexpr const char* assetURLSuffix = "&ext=JPG";
constexpr const char* videoURLPrefix = "assets-library://asset/asset.MOV?id=";
constexpr const char* videoURLSuffix = "&ext=MOV";
constexpr int assetThumbnailSide = 150;

// A picture of its own colour for each fixture: a soft diagonal gradient, so that crops and resampling show. The
// pixels never change, so each size and colour is drawn once per process and shared by the images made of it: a
// photo is picked, cropped and sent over and over, and drawing a megapixel costs more than the rest of a pick.
Ref<UIImage> fixturePicture(int width, int height, long long seed)
{
    static constexpr RGBA tints[] = { { 220, 80, 60, 255 }, { 60, 140, 220, 255 }, { 70, 180, 90, 255 },
        { 230, 180, 40, 255 }, { 150, 90, 200, 255 }, { 40, 170, 170, 255 }, { 120, 120, 120, 255 } };
    // Identifiers 1 to 6 take tints 1 to 6; the video, 7, wraps round to tint 0, which the
    // camera's default picture with seed 0 uses too.
    auto tintIndex = static_cast<size_t>(seed) % std::size(tints);
    auto tint = tints[tintIndex];
    static std::mutex mutex;
    static auto* drawn = new std::map<std::tuple<int, int, size_t>, std::shared_ptr<const Bitmap>>; // Guarded by mutex.
    // Held while drawing, so a second caller wanting the same picture waits for it instead of
    // drawing it again.
    std::lock_guard lock(mutex);
    auto& pixels = (*drawn)[std::make_tuple(width, height, tintIndex)];
    if (!pixels) {
        auto picture = std::make_shared<Bitmap>(width, height);
        auto* byte = picture->data();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Runs from 0.6 at the top left to just under 1 at the bottom right, 0.8 in the
                // middle, so a tinted channel stays within a byte.
                double shade = 0.6 + 0.4 * (static_cast<double>(x) / width + static_cast<double>(y) / height) / 2;
                *byte++ = static_cast<uint8_t>(tint.red * shade);
                *byte++ = static_cast<uint8_t>(tint.green * shade);
                *byte++ = static_cast<uint8_t>(tint.blue * shade);
                *byte++ = 255;
            }
        }
        pixels = std::move(picture);
    }
    return UIImage::imageWithBitmap(pixels);
}

// Accepts only URLs of the assets that exist: id=3 in the JPG form gives 3, while id=7 passes only
// in the MOV form and id=0 or id=8 in neither. Leading zeros are accepted, so id=03 also gives 3.
std::optional<long long> assetIdentifierOf(const std::string& url)
{
    bool isVideo = url.rfind(videoURLPrefix, 0) == 0;
    std::string prefix = isVideo ? videoURLPrefix : assetURLPrefix;
    std::string suffix = isVideo ? videoURLSuffix : assetURLSuffix;
    // The length test comes first: it leaves room for at least one digit and keeps the size
    // subtraction after it from wrapping.
    if (url.size() <= prefix.size() + suffix.size() || url.compare(0, prefix.size(), prefix) != 0
        || url.compare(url.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    auto digits = url.substr(prefix.size(), url.size() - prefix.size() - suffix.size());
    // Six digits at most keep std::stoll from throwing on a number out of range.
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), ::isdigit))
        return std::nullopt;
    long long identifier = std::stoll(digits);
    if (isVideo != (identifier == PhotoLibrary::fixtureVideoIdentifier) || identifier < 1
        || identifier > PhotoLibrary::fixtureVideoIdentifier)
        return std::nullopt;
    return identifier;
}

}

PhotoLibrary& PhotoLibrary::shared()
{
    static auto* library = new PhotoLibrary;
    return *library;
}

void PhotoLibrary::resetForTesting() { shared().reset(); }

// Drops the made images but not the pixels kept in madePicture and fixturePicture, which depend on
// no state cleared here.
void PhotoLibrary::reset()
{
    std::lock_guard lock(_mutex);
    _cameraPicture.reset();
    _saved.clear();
    _madePictures.clear();
    _cameraRollName = "相机胶卷";
}

void PhotoLibrary::setCameraRollName(const std::string& name)
{
    std::lock_guard lock(_mutex);
    _cameraRollName = name;
}

// Looks for a finished image, then for kept pixels, and only then calls `make`. No lock is held
// during `make`, so two threads may both make the same picture; the first stored stays, and the
// other caller gets its own image. A null result isn't stored, so an unknown URL is tried again on
// each call.
Ref<UIImage> PhotoLibrary::madePicture(
    const std::string& kind, const std::string& url, const std::function<Ref<UIImage>()>& make) const
{
    auto key = kind + " " + url;
    {
        std::lock_guard lock(_mutex);
        if (auto found = _madePictures.find(key); found != _madePictures.end())
            return found->second;
    }
    // What a made picture shows depends on its photo and kind alone (a full-screen one on the screen's size too): its
    // pixels are made once per process, and after a reset (each test's) the library makes a new picture of the same
    // pixels rather than resampling the photo again.
    static std::mutex drawnMutex;
    static auto* drawn = new std::map<std::string, std::shared_ptr<const Bitmap>>; // Guarded by drawnMutex.
    auto drawnKey = key;
    // On a screen of 375 × 667 points at scale 2 the key ends in "750.000000x1334.000000", so
    // another screen size does not find these pixels.
    if (kind == "fullScreen") {
        auto screen = UIScreen::mainScreen();
        drawnKey += " " + std::to_string(screen->bounds().size.width * screen->scale()) + "x"
            + std::to_string(screen->bounds().size.height * screen->scale());
    }
    Ref<UIImage> picture;
    {
        std::lock_guard lock(drawnMutex);
        if (auto found = drawn->find(drawnKey); found != drawn->end())
            picture = UIImage::imageWithBitmap(found->second);
    }
    if (!picture) {
        picture = make();
        if (auto pixels = picture ? picture->decodedPixels() : nullptr) {
            std::lock_guard lock(drawnMutex);
            drawn->emplace(drawnKey, std::move(pixels));
        }
    }
    if (picture) {
        // A picture of the library knows the photo's library URL as where it came from.
        picture->setSourceURL(url);
        std::lock_guard lock(_mutex);
        _madePictures.emplace(key, picture);
    }
    return picture;
}

// Does not check the identifier: urlOfAsset(9) gives a well-formed URL that assetForURL then
// answers with nothing.
std::string PhotoLibrary::urlOfAsset(long long identifier)
{
    if (identifier == fixtureVideoIdentifier)
        return videoURLPrefix + std::to_string(identifier) + videoURLSuffix;
    return assetURLPrefix + std::to_string(identifier) + assetURLSuffix;
}

// Any state but Authorized counts as no.
bool PhotoLibrary::isAuthorized() { return DeviceProfile::shared().photosPermission == PermissionState::Authorized; }

std::vector<PhotoAlbum> PhotoLibrary::albums() const
{
    // Copied out in its own block so that the lock is released before the album is built.
    std::string name;
    {
        std::lock_guard lock(_mutex);
        name = _cameraRollName;
    }
    PhotoAlbum cameraRoll { name, "assets-library://group/?id=camera-roll", {} };
    for (long long identifier = 1; identifier <= fixturePhotoCount; ++identifier)
        cameraRoll.assets.push_back({ identifier, urlOfAsset(identifier), false });
    cameraRoll.assets.push_back({ fixtureVideoIdentifier, urlOfAsset(fixtureVideoIdentifier), true });
    return { cameraRoll };
}

std::optional<PhotoAsset> PhotoLibrary::assetForURL(const std::string& url) const
{
    auto identifier = assetIdentifierOf(url);
    if (!identifier)
        return std::nullopt;
    return PhotoAsset { *identifier, url, *identifier == fixtureVideoIdentifier };
}

Ref<UIImage> PhotoLibrary::fullResolutionImage(const std::string& url) const
{
    auto identifier = assetIdentifierOf(url);
    return identifier ? fixturePicture(fixtureWidth, fixtureHeight, *identifier) : nullptr;
}

Ref<UIImage> PhotoLibrary::fullScreenImage(const std::string& url) const
{
    return madePicture("fullScreen", url, [&] { return makeFullScreenImage(url); });
}

Ref<UIImage> PhotoLibrary::makeFullScreenImage(const std::string& url) const
{
    auto original = fullResolutionImage(url);
    if (!original)
        return nullptr;
    auto screen = UIScreen::mainScreen();
    double maximumWidth = screen->bounds().size.width * screen->scale();
    double maximumHeight = screen->bounds().size.height * screen->scale();
    // The 1.0 keeps a large screen from enlarging the photo. On 750 × 1334 pixels the ratios are
    // 0.625 and about 1.48, so 0.625 wins and the result is 750 × 563, the height rounded from
    // 562.5.
    double fit = std::min({ 1.0, maximumWidth / fixtureWidth, maximumHeight / fixtureHeight });
    int width = static_cast<int>(std::lround(fixtureWidth * fit));
    int height = static_cast<int>(std::lround(fixtureHeight * fit));
    auto pixels = ImagePixels::resampled(ImagePixels::pixelsOf(*original), width, height);
    return UIImage::imageWithBitmap(std::make_shared<Bitmap>(std::move(pixels)));
}

Ref<UIImage> PhotoLibrary::thumbnail(const std::string& url) const
{
    return madePicture("thumbnail", url, [&] { return makeThumbnail(url); });
}

Ref<UIImage> PhotoLibrary::aspectRatioThumbnail(const std::string& url) const
{
    return madePicture("aspectRatioThumbnail", url, [&]() -> Ref<UIImage> {
        auto original = fullResolutionImage(url);
        if (!original)
            return nullptr;
        // 150 / 1200 is 0.125, so the picture becomes 150 × 113, the height rounded from 112.5.
        double fit = static_cast<double>(assetThumbnailSide) / std::max(fixtureWidth, fixtureHeight);
        auto pixels = ImagePixels::resampled(ImagePixels::pixelsOf(*original),
            static_cast<int>(std::lround(fixtureWidth * fit)), static_cast<int>(std::lround(fixtureHeight * fit)));
        return UIImage::imageWithBitmap(std::make_shared<Bitmap>(std::move(pixels)));
    });
}

Ref<UIImage> PhotoLibrary::makeThumbnail(const std::string& url) const
{
    auto original = fullResolutionImage(url);
    if (!original)
        return nullptr;
    // The largest centred square: side 900 from x 150, y 0, which then shrinks to a sixth, 150 ×
    // 150.
    double side = std::min(fixtureWidth, fixtureHeight);
    auto square = ImagePixels::croppedImage(
        *original, CGRectMake((fixtureWidth - side) / 2, (fixtureHeight - side) / 2, side, side));
    auto pixels = ImagePixels::resampled(ImagePixels::pixelsOf(*square), assetThumbnailSide, assetThumbnailSide);
    return UIImage::imageWithBitmap(std::make_shared<Bitmap>(std::move(pixels)));
}

Ref<UIImage> PhotoLibrary::cameraPicture() const
{
    {
        std::lock_guard lock(_mutex);
        if (_cameraPicture)
            return _cameraPicture;
    }
    return fixturePicture(1500, 1000, 0);
}

// Setting nullptr brings back the default picture.
void PhotoLibrary::setCameraPicture(const Ref<UIImage>& picture)
{
    std::lock_guard lock(_mutex);
    _cameraPicture = picture;
}

bool PhotoLibrary::saveImage(const Ref<UIImage>& image)
{
    if (!image || !isAuthorized())
        return false;
    std::lock_guard lock(_mutex);
    _saved.push_back(image);
    return true;
}

// Returns a copy of the list, so the caller can walk it while other threads save.
std::vector<Ref<UIImage>> PhotoLibrary::savedImages() const
{
    std::lock_guard lock(_mutex);
    return _saved;
}

void UIImageWriteToSavedPhotosAlbum(const Ref<UIImage>& image) { PhotoLibrary::shared().saveImage(image); }

// Saves at once on the calling thread; only the answer waits for the main queue. A null image is
// reported with the same error as a missing permission.
void UIImageWriteToSavedPhotosAlbum(
    const Ref<UIImage>& image, std::function<void(const std::optional<Error>&)> completion)
{
    bool saved = image && PhotoLibrary::shared().saveImage(image);
    DispatchQueue::main()->async([saved, completion = std::move(completion)] {
        if (!completion)
            return;
        if (saved)
            completion(std::nullopt);
        else
            completion(Error { ErrorKind::Io, "the photo album took no picture" });
    });
}
