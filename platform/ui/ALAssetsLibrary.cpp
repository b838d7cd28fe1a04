/*
 * Gives the app albums, assets and their pictures out of PhotoLibrary. The three lookups of
 * ALAssetsLibrary pass through afterTheQuestion, so their work runs from the main queue, checks
 * the permission there and then calls either the failure block or the result block. The groups and
 * assets handed out carry their own copy of the album or asset record, while pictures are fetched
 * from PhotoLibrary by URL on each request.
 */
#include "platform/ui/ALAssetsLibrary.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/PermissionQuestion.h"

TULO_REGISTER_CLASS(ALAssetRepresentation)
TULO_REGISTER_CLASS(ALAsset)
TULO_REGISTER_CLASS(ALAssetsGroup)
TULO_REGISTER_CLASS(ALAssetsLibrary)

namespace {

// An undecided question is put to the person, who lets the app in; only a refusal or a restriction keeps it out.
bool isRefused()
{
    auto state = DeviceProfile::shared().photosPermission;
    return state == PermissionState::Denied || state == PermissionState::Restricted;
}

// The library's work on the main queue, after the system's question when the photos are asked for the first time.
void afterTheQuestion(std::function<void()> work)
{
    // The answer handed to the callback is ignored, since the work reads the permission itself
    // through isRefused when it runs. The callback gets a copy of the work because the branch
    // without a question still needs the original.
    if (!PermissionQuestion::ask(
            PermissionKind::Photos, [work](PermissionState) { DispatchQueue::main()->async(work); }))
        DispatchQueue::main()->async(std::move(work));
}

Error accessRefused() { return Error { ErrorKind::InvalidInput, "The user refused the app the photo library." }; }

bool admits(ALAssetsFilter filter, const PhotoAsset& asset)
{
    // For AllPhotos the inner comparison is false and so equals isVideo for a photo; for AllVideos
    // it is true and equals isVideo for a video.
    return filter == ALAssetsFilter::AllAssets || (filter == ALAssetsFilter::AllVideos) == asset.isVideo;
}

Ref<ALAsset> makeAsset(const PhotoAsset& asset)
{
    auto made = std::make_shared<ALAsset>();
    made->_asset = asset;
    return made;
}

Ref<ALAssetsGroup> makeGroup(const PhotoAlbum& album)
{
    // Each lookup makes a new group, so a filter set on one group does not carry over to another
    // made from the same album.
    auto group = std::make_shared<ALAssetsGroup>();
    group->_album = album;
    return group;
}

}

Ref<UIImage> ALAssetRepresentation::fullScreenImage() const { return PhotoLibrary::shared().fullScreenImage(_url); }

std::string ALAsset::valueForProperty(const std::string& property) const
{
    if (property == ALAssetPropertyType)
        return _asset.isVideo ? ALAssetTypeVideo : ALAssetTypePhoto;
    return {};
}

Ref<UIImage> ALAsset::thumbnail() const { return PhotoLibrary::shared().thumbnail(_asset.url); }

Ref<UIImage> ALAsset::aspectRatioThumbnail() const { return PhotoLibrary::shared().aspectRatioThumbnail(_asset.url); }

Ref<ALAssetRepresentation> ALAsset::defaultRepresentation() const
{
    auto representation = std::make_shared<ALAssetRepresentation>();
    representation->_url = _asset.url;
    return representation;
}

std::string ALAssetsGroup::valueForProperty(const std::string& property) const
{
    if (property == ALAssetsGroupPropertyName)
        return _album.name;
    if (property == ALAssetsGroupPropertyURL)
        return _album.url;
    return {};
}

Ref<UIImage> ALAssetsGroup::posterImage() const
{
    // Walks from the back, where the newest assets are. The filter plays no part: a group set to
    // AllVideos still shows a photo here.
    for (auto asset = _album.assets.rbegin(); asset != _album.assets.rend(); ++asset) {
        if (!asset->isVideo)
            return PhotoLibrary::shared().thumbnail(asset->url);
    }
    return nullptr;
}

long ALAssetsGroup::numberOfAssets() const
{
    long count = 0;
    // Uses the same test as the walk below, so the count equals the number of assets the block is
    // given when it does not stop early.
    for (auto& asset : _album.assets)
        count += admits(_filter, asset) ? 1 : 0;
    return count;
}

void ALAssetsGroup::enumerateAssetsUsingBlock(const AssetBlock& block) const
{
    if (!block)
        return;
    // The block may drop the last outside reference to this group, and the loop still reads
    // `_album` and `_filter` after each call.
    auto protectedSelf = self<ALAssetsGroup>();
    bool stop = false;
    size_t index = 0;
    for (auto& asset : _album.assets) {
        if (!admits(_filter, asset))
            continue;
        // The index counts admitted assets, not places in the album: with AllPhotos, an album of
        // video, photo, photo gives the photos 0 and 1.
        block(makeAsset(asset), index++, stop);
        if (stop)
            return;
    }
    // An album with no admitted asset comes straight here, so the block still hears the end.
    block(nullptr, NSNotFound, stop);
}

void ALAssetsLibrary::enumerateGroupsWithTypes(unsigned types, GroupBlock block, Failure failure)
{
    afterTheQuestion([types, block = std::move(block), failure = std::move(failure)] {
        if (isRefused()) {
            if (failure)
                failure(accessRefused());
            return;
        }
        if (!block)
            return;
        bool stop = false;
        for (auto& album : PhotoLibrary::shared().albums()) {
            // One shared bit is enough: `types` of 18 (ALAssetsGroupAlbum with
            // ALAssetsGroupSavedPhotos) lets an album of type 16 through and leaves out one of
            // type 1.
            if (!(album.type & types))
                continue;
            block(makeGroup(album), stop);
            if (stop)
                return;
        }
        // Also reached when no album matched; a refusal never gets here and is told to the failure
        // block alone.
        block(nullptr, stop);
    });
}

void ALAssetsLibrary::groupForURL(const std::string& url, GroupResult result, Failure failure)
{
    afterTheQuestion([url, result = std::move(result), failure = std::move(failure)] {
        if (isRefused()) {
            if (failure)
                failure(accessRefused());
            return;
        }
        Ref<ALAssetsGroup> found;
        for (auto& album : PhotoLibrary::shared().albums()) {
            if (album.url == url)
                found = makeGroup(album);
        }
        // A URL that matches no album is still an answer, given as null; the failure block is kept
        // for refused access.
        if (result)
            result(found);
    });
}

void ALAssetsLibrary::assetForURL(const std::string& url, AssetResult result, Failure failure)
{
    afterTheQuestion([url, result = std::move(result), failure = std::move(failure)] {
        if (isRefused()) {
            if (failure)
                failure(accessRefused());
            return;
        }
        auto asset = PhotoLibrary::shared().assetForURL(url);
        // As with groups, an unknown URL gives the result block null and not a failure.
        if (result)
            result(asset ? makeAsset(*asset) : nullptr);
    });
}
