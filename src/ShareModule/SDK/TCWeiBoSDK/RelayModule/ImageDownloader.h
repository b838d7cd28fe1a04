#pragma once

#include "platform/core/NSObject.h"

#include <cstdint>
#include <memory>
#include <string>

class ImageDownloaderDelegate {
public:
    virtual ~ImageDownloaderDelegate() = default;
    // The downloaded bytes, on the main thread.
    virtual void imageDidFishLoad(const std::string& data) = 0;
};

// Fetches one address with a GET (http or https only, 10 seconds and 2 MB at most) and hands the bytes to its
// delegate; a failure or a cancel ends it silently.
class ImageDownloader final : public NSObject {
    TULO_OBJECT(ImageDownloader, NSObject)
public:
    static constexpr double timeoutSeconds = 10;
    static constexpr long long maximumBytes = 2 * 1024 * 1024;

    ~ImageDownloader() override;

    void startDownload(const std::string& url);
    void cancelDownload();
    bool isDownloading() const { return _transfer != 0; }

    std::weak_ptr<ImageDownloaderDelegate> delegate;

private:
    std::uint64_t _transfer { 0 };
};
