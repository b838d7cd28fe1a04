#include "platform/ui/WebImageDownloader.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/net/ParsedURL.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

TULO_REGISTER_CLASS(ImageLoadOperation)

ImageLoadOperation::ImageLoadOperation(std::string URL, ImageLoadOptions options, ImageLoadCompletion completion)
    : _URL(std::move(URL))
    , _options(options)
    , _completion(std::move(completion))
{
}

void ImageLoadOperation::cancel()
{
    if (_isCancelled || _isFinished)
        return;
    _isCancelled = true;
    _completion = nullptr;
    auto protectedSelf = self<ImageLoadOperation>();
    if (_transfer)
        HTTPTransferEngine::shared().cancel(_transfer);
    WebImageDownloader::shared().forget(*this);
}

void ImageLoadOperation::finish(const Ref<UIImage>& image, const std::optional<Error>& error, ImageCacheType cacheType)
{
    if (_isCancelled || _isFinished)
        return;
    _isFinished = true;
    auto completion = std::exchange(_completion, nullptr);
    if (completion)
        completion(image, error, cacheType, true, _URL);
}

WebImageDownloader& WebImageDownloader::shared()
{
    // Never destroyed: image views held by other process-wide objects cancel their loads here while the program
    // exits, after a static downloader would already have gone.
    static auto* downloader = new WebImageDownloader;
    return *downloader;
}

Ref<ImageLoadOperation> WebImageDownloader::downloadImageWithURL(
    const std::string& URL, ImageLoadOptions options, ImageLoadCompletion completion)
{
    return downloadImageWithURL(URL, options, ImageLoadLimits { timeoutSeconds, 0 }, std::move(completion));
}

Ref<ImageLoadOperation> WebImageDownloader::downloadImageWithURL(
    const std::string& URL, ImageLoadOptions options, const ImageLoadLimits& limits, ImageLoadCompletion completion)
{
    auto operation = std::make_shared<ImageLoadOperation>(URL, options, std::move(completion));
    if (!(options & ImageLoadOptionRefreshCached)) {
        if (auto image = cachedImageForURL(URL)) {
            operation->finish(image, std::nullopt, ImageCacheType::Memory);
            return operation;
        }
    }
    auto parsed = ParsedURL::shared(URL);
    if (!parsed || !parsed->isHTTP()) {
        std::weak_ptr<ImageLoadOperation> weakOperation = operation;
        _running.push_back(operation);
        DispatchQueue::main()->async([weakOperation] {
            auto strongOperation = weakOperation.lock();
            if (!strongOperation)
                return;
            WebImageDownloader::shared().forget(*strongOperation);
            strongOperation->finish(
                nullptr, Error { ErrorKind::InvalidInput, "Not an image address." }, ImageCacheType::None);
        });
        return operation;
    }

    HTTPTransfer transfer;
    transfer.URL = URL;
    // Read once: the engine takes the scheme and host from this reading.
    transfer.parsedURL = std::move(parsed);
    transfer.headers.add("Accept", "image/*");
    transfer.timeoutSeconds = limits.timeoutSeconds;
    HTTPTransferHandlers handlers;
    std::weak_ptr<ImageLoadOperation> weakOperation = operation;
    if (limits.maximumBytes > 0) {
        // Counted as the bytes arrive (on the main queue), so an endless reply is cut off rather than held.
        auto received = std::make_shared<long long>(0);
        handlers.didReceiveBytes = [weakOperation, received, maximum = limits.maximumBytes](long long bytes) {
            *received += bytes;
            auto strongOperation = weakOperation.lock();
            if (*received <= maximum || !strongOperation || strongOperation->isFinished())
                return;
            if (strongOperation->_transfer)
                HTTPTransferEngine::shared().cancel(strongOperation->_transfer);
            WebImageDownloader::shared().forget(*strongOperation);
            strongOperation->finish(
                nullptr, Error { ErrorKind::BadReply, "The picture passes its size limit." }, ImageCacheType::None);
        };
    }
    handlers.didComplete = [weakOperation](HTTPTransferResult result) {
        auto strongOperation = weakOperation.lock();
        if (!strongOperation)
            return;
        WebImageDownloader::shared().transferDidComplete(
            strongOperation, result.response.statusCode, result.body, result.error);
    };
    _running.push_back(operation);
    operation->_transfer
        = HTTPTransferEngine::shared().start(std::move(transfer), std::move(handlers), DispatchQueue::main());
    return operation;
}

Ref<UIImage> WebImageDownloader::cachedImageForURL(const std::string& URL) const
{
    auto found = _cache.find(URL);
    return found == _cache.end() ? nullptr : found->second.image;
}

void WebImageDownloader::clearMemory()
{
    _cache.clear();
    _cacheOrder.clear();
    _cacheBytes = 0;
}

void WebImageDownloader::resetForTesting()
{
    auto running = _running;
    for (auto& operation : running)
        operation->cancel();
    _running.clear();
    clearMemory();
}

void WebImageDownloader::transferDidComplete(const Ref<ImageLoadOperation>& operation, int statusCode,
    const std::string& body, const std::optional<Error>& error)
{
    forget(*operation);
    if (operation->isCancelled())
        return;
    if (error) {
        operation->finish(nullptr, error, ImageCacheType::None);
        return;
    }
    if (statusCode < 200 || statusCode >= 300) {
        operation->finish(nullptr,
            Error { ErrorKind::HttpStatus, "The server answered " + std::to_string(statusCode) + ".", statusCode },
            ImageCacheType::None);
        return;
    }
    auto image = UIImage::imageWithData(body);
    if (!image) {
        operation->finish(nullptr, Error { ErrorKind::BadReply, "The reply is no image." }, ImageCacheType::None);
        return;
    }
    image->setSourceURL(operation->URL());
    storeImage(image, operation->URL(), body.size());
    operation->finish(image, std::nullopt, ImageCacheType::None);
}

void WebImageDownloader::forget(const ImageLoadOperation& operation)
{
    std::erase_if(_running, [&](const Ref<ImageLoadOperation>& each) { return each.get() == &operation; });
}

void WebImageDownloader::storeImage(const Ref<UIImage>& image, const std::string& URL, size_t bytes)
{
    if (!image)
        return;
    auto [entry, isNew] = _cache.try_emplace(URL);
    if (!isNew) {
        // Loaded again: now the newest.
        _cacheBytes -= entry->second.bytes;
        _cacheOrder.remove(URL);
    }
    _cacheOrder.push_back(URL);
    entry->second = CacheEntry { image, bytes };
    _cacheBytes += bytes;
    while (_cache.size() > 1 && (_cache.size() > memoryCacheLimit || _cacheBytes > memoryCacheByteLimit)) {
        auto oldest = _cache.find(_cacheOrder.front());
        _cacheBytes -= oldest->second.bytes;
        _cache.erase(oldest);
        _cacheOrder.pop_front();
    }
}
