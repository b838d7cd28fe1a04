#include "src/ui/controls/TLGifView.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/URLPath.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Registration.h"
#include "platform/net/NSURLConnection.h"
#include "platform/ui/CAAnimation.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"

#include <iostream>

TULO_REGISTER_CLASS(TLGifView)

namespace {

constexpr const char* cacheFolderName = "TLGifCache";
constexpr const char* refusedMessage = "gif url不合法!";

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool hasPathExtension(const std::string& path)
{
    auto name = path.substr(path.find_last_of('/') + 1);
    auto dot = name.find_last_of('.');
    return dot != std::string::npos && dot + 1 < name.size() && dot > 0;
}

}

void TLGifView::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    frames.clear();
    delayTimes.clear();
    setBackgroundColor(UIColor::clearColor());
}

std::string TLGifView::getURL(const std::string& url)
{
    auto escaped = TLBExtension::tlChangeToURL(url);
    return escaped ? URLPath::pathOfURL(*escaped) : std::string();
}

std::string TLGifView::cacheFolder() { return TLBTool::getFilePathWithTuloCaches() + "/" + cacheFolderName; }

std::string TLGifView::getFilePath(const std::string& url)
{
    return cacheFolder() + "/" + TLBCommonCrypto::md5Encrypt(getURL(url)).value_or(std::string());
}

bool TLGifView::deleteCacheImage() { return NSFileManager::defaultManager()->removeItemAtPath(cacheFolder()); }

bool TLGifView::isImage(const std::string& data) { return UIImage::imageWithData(data) != nullptr; }

std::optional<std::string> TLGifView::loadPicture(const std::string& url)
{
    auto files = NSFileManager::defaultManager();
    files->createDirectoryAtPath(cacheFolder());
    auto path = getFilePath(url);
    if (files->fileExistsAtPath(path))
        return files->contentsAtPath(path);
    NSURLRequest request;
    request.URL = url;
    auto data = NSURLConnection::sendSynchronousRequest(request);
    // Only a picture is kept, and only what was kept is shown.
    if (!data || data->empty() || !isImage(*data) || !files->createFileAtPath(path, *data))
        return std::nullopt;
    return files->contentsAtPath(path);
}

void TLGifView::starGifWithUrl(const std::string& url)
{
    WeakRef<TLGifView> weakSelf = self<TLGifView>();
    DispatchQueue::global()->async([weakSelf, url] {
        if (url.empty() || !hasPathExtension(getURL(url)) || !endsWith(url, ".gif")) {
            std::cout << refusedMessage << std::endl;
            return;
        }
        auto data = loadPicture(url);
        if (!data)
            return;
        DispatchQueue::main()->async([weakSelf, data = std::move(*data)] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->getGifInfoWithData(data);
        });
    });
}

void TLGifView::getGifInfoWithData(const std::string& data)
{
    layer()->removeAnimationForKey(animationKey);
    frames.clear();
    delayTimes.clear();
    double total = 0;
    for (auto& frame : UIImage::framesWithData(data)) {
        frames.push_back(frame.image);
        delayTimes.push_back(frame.delay);
        total += static_cast<float>(frame.delay);
    }
    if (frames.empty())
        return;
    if (total <= 0) {
        // Nothing to time the frames by: the first one stands still.
        layer()->contents = frames.front();
        return;
    }
    auto animation = CAKeyframeAnimation::animationWithKeyPath("contents");
    double before = 0;
    for (size_t index = 0; index < frames.size(); ++index) {
        animation->keyTimes.push_back(before / total);
        animation->values.emplace_back(frames[index]);
        before += static_cast<float>(delayTimes[index]);
    }
    animation->timingFunction = kCAMediaTimingFunctionLinear;
    animation->duration = total;
    animation->repeatCount = CAAnimationRepeatForever;
    layer()->addAnimation(animation, animationKey);
}
