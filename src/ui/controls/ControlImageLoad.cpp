#include "src/ui/controls/ControlImageLoad.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/URLPath.h"

#include "platform/core/BoundedMemo.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/WebImageDownloader.h"

const unsigned long ControlImageLoad::progressiveDownloadOption = ImageLoadOptionProgressiveDownload;

namespace {

// The addresses of texts met before: a screen's pictures come again with every reload and every visit, and
// checking and escaping a text costs many times finding it. The answer depends on the text alone.
BoundedMemo<std::string, std::optional<std::string>>& imageAddresses()
{
    static auto* memo = new BoundedMemo<std::string, std::optional<std::string>>(512);
    return *memo;
}

std::optional<std::string> imageAddressOfText(std::string_view text)
{
    // TLBCheckRule::tlCheckImageURL's test on the escaped text, which is the address: escaping it once serves both.
    // Blanks and non-ASCII characters in a path are allowed.
    if (text.empty() || !TLBCheckRule::tlCheckURL(text))
        return std::nullopt;
    auto address = TLBExtension::tlChangeToURL(text);
    if (!address || URLPath::pathOfURL(*address).empty())
        return std::nullopt;
    return address;
}

}

ControlImageLoad::~ControlImageLoad() { cancel(); }

std::optional<std::string> ControlImageLoad::imageAddress(std::string_view text)
{
    auto& memo = imageAddresses();
    if (auto known = memo.find(text))
        return std::move(*known);
    auto address = imageAddressOfText(text);
    memo.keep(std::string(text), address);
    return address;
}

bool ControlImageLoad::isImageDownloadAllowed() { return TLBaseAppInfo::shared()->isDownloadURLImage(); }

std::unique_ptr<ControlImageLoad> ControlImageLoad::start(
    const std::string& address, unsigned long options, Completion completion)
{
    auto load = std::unique_ptr<ControlImageLoad>(new ControlImageLoad);
    // The operation reports nothing once cancelled, which the owner does before its next load and at its end.
    load->_operation
        = WebImageDownloader::shared().downloadImageWithURL(address, static_cast<ImageLoadOptions>(options),
            [completion = std::move(completion)](const Ref<UIImage>& image, const std::optional<Error>& error,
                ImageCacheType, bool finished, const std::string&) { completion(image, error, finished); });
    return load;
}

void ControlImageLoad::startInto(std::unique_ptr<ControlImageLoad>& slot, unsigned long long& generation,
    const std::string& address, unsigned long options, Completion completion)
{
    auto mine = ++generation;
    auto load = start(address, options, std::move(completion));
    if (mine == generation)
        slot = std::move(load);
}

void ControlImageLoad::cancel(std::unique_ptr<ControlImageLoad>& slot)
{
    if (slot) {
        slot->cancel();
        slot.reset();
    }
}

void ControlImageLoad::startDetached(const std::string& address, Completion completion)
{
    WebImageDownloader::shared().downloadImageWithURL(address, ImageLoadOptionNone,
        [completion = std::move(completion)](const Ref<UIImage>& image, const std::optional<Error>& error,
            ImageCacheType, bool finished, const std::string&) { completion(image, error, finished); });
}

void ControlImageLoad::cancel()
{
    if (_operation) {
        _operation->cancel();
        _operation.reset();
    }
}
