#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/core/Text.h"
#include "platform/ui/Forward.h"
#include "platform/ui/PhotoLibrary.h"

#include <functional>
#include <string>

// Group type bits, combined with |.
enum ALAssetsGroupType : unsigned {
    ALAssetsGroupLibrary = 1 << 0,
    ALAssetsGroupAlbum = 1 << 1,
    ALAssetsGroupEvent = 1 << 2,
    ALAssetsGroupFaces = 1 << 3,
    ALAssetsGroupSavedPhotos = 1 << 4,
    ALAssetsGroupPhotoStream = 1 << 5,
    ALAssetsGroupAll = 0xFFFFFFFF,
};

inline constexpr const char* ALAssetsGroupPropertyName = "ALAssetsGroupPropertyName";
inline constexpr const char* ALAssetsGroupPropertyURL = "ALAssetsGroupPropertyURL";
inline constexpr const char* ALAssetPropertyType = "ALAssetPropertyType";
inline constexpr const char* ALAssetTypePhoto = "ALAssetTypePhoto";
inline constexpr const char* ALAssetTypeVideo = "ALAssetTypeVideo";

// Which assets a group counts and walks.
enum class ALAssetsFilter { AllAssets, AllPhotos, AllVideos };

// The stored form of an asset: its library URL ("assets-library…") and its full-screen picture.
class ALAssetRepresentation final : public NSObject {
    TULO_OBJECT(ALAssetRepresentation, NSObject)
public:
    const std::string& url() const { return _url; }
    Ref<UIImage> fullScreenImage() const;

    std::string _url;
};

// One photo or video of the library.
class ALAsset final : public NSObject {
    TULO_OBJECT(ALAsset, NSObject)
public:
    // ALAssetPropertyType: ALAssetTypePhoto or ALAssetTypeVideo; empty for any other key.
    std::string valueForProperty(const std::string& property) const;
    // A square picture of 150 pixels, and the whole picture 150 pixels on its longer side.
    Ref<UIImage> thumbnail() const;
    Ref<UIImage> aspectRatioThumbnail() const;
    Ref<ALAssetRepresentation> defaultRepresentation() const;

    PhotoAsset _asset;
};

// One album. Its count and its walk follow the filter (all assets until one is set).
class ALAssetsGroup final : public NSObject {
    TULO_OBJECT(ALAssetsGroup, NSObject)
public:
    using AssetBlock = std::function<void(const Ref<ALAsset>& asset, size_t index, bool& stop)>;

    // ALAssetsGroupPropertyName and ALAssetsGroupPropertyURL; empty for any other key.
    std::string valueForProperty(const std::string& property) const;
    // The newest photo's square thumbnail; nothing for an album without photos.
    Ref<UIImage> posterImage() const;
    long numberOfAssets() const;
    void setAssetsFilter(ALAssetsFilter filter) { _filter = filter; }
    // Every asset the filter admits, in the library's order, then a nil asset with the index NSNotFound (unless
    // the block stopped the walk). Within the call.
    void enumerateAssetsUsingBlock(const AssetBlock& block) const;

    PhotoAlbum _album;
    ALAssetsFilter _filter { ALAssetsFilter::AllAssets };
};

// The app's way into the photo library. Every answer comes on the main thread's next turn; when the device profile's
// photos permission is denied or restricted the failure block hears the refusal instead (an undecided one counts as
// granted, as the person asked would). Main thread only.
class ALAssetsLibrary final : public NSObject {
    TULO_OBJECT(ALAssetsLibrary, NSObject)
public:
    using GroupBlock = std::function<void(const Ref<ALAssetsGroup>& group, bool& stop)>;
    using GroupResult = std::function<void(const Ref<ALAssetsGroup>& group)>;
    using AssetResult = std::function<void(const Ref<ALAsset>& asset)>;
    using Failure = std::function<void(const Error& error)>;

    // Each group whose type is among `types` once, then nil once to mark the end.
    void enumerateGroupsWithTypes(unsigned types, GroupBlock block, Failure failure);
    // The group or asset of the URL; nil when the library holds none.
    void groupForURL(const std::string& url, GroupResult result, Failure failure);
    void assetForURL(const std::string& url, AssetResult result, Failure failure);
};
