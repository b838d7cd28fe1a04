/*
 * Runs at most one picture transfer at a time and hands a usable body to a weakly held delegate.
 * The transfer number is the whole state: non-zero while a transfer runs, zero once it completes
 * or is cancelled. The handlers hold the downloader weakly, so they do not prolong its life, and
 * its destructor cancels what is still running.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/ImageDownloader.h"

#include "platform/core/Registration.h"
#include "platform/net/HTTPTransferEngine.h"

TULO_REGISTER_CLASS(ImageDownloader)

ImageDownloader::~ImageDownloader() { cancelDownload(); }

void ImageDownloader::startDownload(const std::string& url)
{
    // Comes before the address check, so even a refused address ends the download in progress.
    cancelDownload();
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return;
    HTTPTransfer transfer;
    transfer.URL = url;
    transfer.timeoutSeconds = timeoutSeconds;
    HTTPTransferHandlers handlers;
    const auto weakSelf = this->weakSelf<ImageDownloader>();
    // Shared with the handler, so the count outlives this call and starts at zero for each
    // transfer.
    auto received = std::make_shared<long long>(0);
    // A picture past the limit is given up as it arrives.
    handlers.didReceiveBytes = [weakSelf, received](long long bytes) {
        *received += bytes;
        if (*received <= maximumBytes)
            return;
        if (const auto self = weakSelf.lock())
            self->cancelDownload();
    };
    handlers.didComplete = [weakSelf](HTTPTransferResult result) {
        const auto self = weakSelf.lock();
        if (!self)
            return;
        // Cleared before the delegate is called, so a delegate that starts another download from
        // its callback does not have the new number wiped afterwards.
        self->_transfer = 0;
        const bool isUsable = !result.error && result.response.statusCode >= 200 && result.response.statusCode < 300
            && static_cast<long long>(result.body.size()) <= maximumBytes;
        if (!isUsable)
            return;
        if (const auto target = self->delegate.lock())
            target->imageDidFishLoad(result.body);
    };
    _transfer = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers));
}

void ImageDownloader::cancelDownload()
{
    if (_transfer != 0)
        HTTPTransferEngine::shared().cancel(_transfer);
    _transfer = 0;
}
