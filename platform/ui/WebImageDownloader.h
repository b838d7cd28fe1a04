#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Bit masks, combined with |.
enum ImageLoadOptions : unsigned {
    ImageLoadOptionNone = 0,
    // Stored only: a failed address is tried again on every load anyway.
    ImageLoadOptionRetryFailed = 1 << 0,
    // Stored only.
    ImageLoadOptionLowPriority = 1 << 1,
    // Stored only: partial images are never reported; every report is finished.
    ImageLoadOptionProgressiveDownload = 1 << 2,
    // Loads from the network even when the memory cache holds the image, and caches the new one.
    ImageLoadOptionRefreshCached = 1 << 3,
};
constexpr ImageLoadOptions operator|(ImageLoadOptions a, ImageLoadOptions b)
{
    return static_cast<ImageLoadOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Bounds of one load: seconds on the platform clock before it fails as timed out, and the most reply bytes it takes
// before it fails (0: any number).
struct ImageLoadLimits {
    double timeoutSeconds { 15 };
    long long maximumBytes { 0 };
};

// Where a reported image came from. The cache is in memory only, so Disk is never reported.
enum class ImageCacheType { None, Disk, Memory };

// The report of one load: the image, or the error (Transport, TimedOut, HttpStatus with the status as code,
// BadReply for bytes that are no image, InvalidInput for an address that is not http or https).
using ImageLoadCompletion = std::function<void(const Ref<UIImage>& image, const std::optional<Error>& error,
    ImageCacheType cacheType, bool finished, const std::string& URL)>;

// One load of the image downloader. Cancelling it stops the transfer; its completion is then never called.
class ImageLoadOperation final : public NSObject {
    TULO_OBJECT(ImageLoadOperation, NSObject)
public:
    ImageLoadOperation(std::string URL, ImageLoadOptions options, ImageLoadCompletion completion);

    const std::string& URL() const { return _URL; }
    ImageLoadOptions options() const { return _options; }
    bool isCancelled() const { return _isCancelled; }
    bool isFinished() const { return _isFinished; }
    // Main thread only.
    void cancel();

private:
    friend class WebImageDownloader;

    // Calls the completion once, unless cancelled.
    void finish(const Ref<UIImage>& image, const std::optional<Error>& error, ImageCacheType cacheType);

    std::string _URL;
    ImageLoadOptions _options;
    ImageLoadCompletion _completion;
    std::uint64_t _transfer { 0 };
    bool _isCancelled { false };
    bool _isFinished { false };
};

// Downloads images by address over HTTP(S) and keeps the decoded images in memory by address. Every load
// reports once, on the main thread, unless cancelled: an image in the memory cache at once, within the call;
// anything else when the transfer ends (an address that cannot be loaded, at the next turn of the main run
// loop). The memory cache keeps the last memoryCacheLimit images loaded, fewer where their encoded bytes together
// would pass memoryCacheByteLimit (the newest is always kept). Main thread only.
class WebImageDownloader {
public:
    // Images.
    static constexpr size_t memoryCacheLimit = 256;
    // Encoded bytes of the images in the memory cache together: a count alone would let 256 large pictures hold
    // hundreds of megabytes.
    static constexpr size_t memoryCacheByteLimit = 32u << 20;
    // Seconds on the platform clock.
    static constexpr double timeoutSeconds = 15;

    static WebImageDownloader& shared();

    WebImageDownloader(const WebImageDownloader&) = delete;
    WebImageDownloader& operator=(const WebImageDownloader&) = delete;

    // The operation lives while the load runs, whether or not the caller keeps it.
    Ref<ImageLoadOperation> downloadImageWithURL(
        const std::string& URL, ImageLoadOptions options, ImageLoadCompletion completion);
    // The same within the limits: a reply that passes maximumBytes is cut off and fails (BadReply).
    Ref<ImageLoadOperation> downloadImageWithURL(const std::string& URL, ImageLoadOptions options,
        const ImageLoadLimits& limits, ImageLoadCompletion completion);

    // The image the memory cache holds for the address, or nullptr.
    Ref<UIImage> cachedImageForURL(const std::string& URL) const;
    void clearMemory();
    // Loads started and not yet finished or cancelled.
    size_t runningLoadCount() const { return _running.size(); }

    // Cancels every load and empties the cache.
    void resetForTesting();

private:
    friend class ImageLoadOperation;

    WebImageDownloader() = default;

    void transferDidComplete(const Ref<ImageLoadOperation>& operation, int statusCode, const std::string& body,
        const std::optional<Error>& error);
    void forget(const ImageLoadOperation& operation);
    // `bytes`: the encoded bytes the image was made from.
    void storeImage(const Ref<UIImage>& image, const std::string& URL, size_t bytes);

    struct CacheEntry {
        Ref<UIImage> image;
        size_t bytes { 0 };
    };
    std::vector<Ref<ImageLoadOperation>> _running;
    std::map<std::string, CacheEntry> _cache;
    // Addresses in the cache, oldest stored first.
    std::list<std::string> _cacheOrder;
    // The bytes of every entry of _cache.
    size_t _cacheBytes { 0 };
};
