#include "src/ui/controls/ControlImageLoad.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/URLPath.h"

#include "platform/ui/UIImage.h"
#include "platform/ui/WebImageDownloader.h"

#include <mutex>
#include <unordered_map>

const unsigned long ControlImageLoad::progressiveDownloadOption = ImageLoadOptionProgressiveDownload;

namespace {

struct ImageTextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
};

// The addresses of texts met before: a screen's pictures come again with every reload and every visit, and
// checking and escaping a text costs many times finding it. The answer depends on the text alone; the table is
// emptied when full.
class ImageAddressMemo {
public:
    static constexpr size_t limit = 512;

    static ImageAddressMemo& shared()
    {
        static ImageAddressMemo memo;
        return memo;
    }

    std::optional<std::optional<std::string>> find(std::string_view text)
    {
        std::lock_guard lock(_mutex);
        auto found = _addresses.find(text);
        if (found == _addresses.end())
            return std::nullopt;
        return found->second;
    }

    void remember(std::string_view text, const std::optional<std::string>& address)
    {
        std::lock_guard lock(_mutex);
        if (_addresses.size() >= limit)
            _addresses.clear();
        _addresses.emplace(std::string(text), address);
    }

private:
    std::mutex _mutex;
    std::unordered_map<std::string, std::optional<std::string>, ImageTextHash, std::equal_to<>>
        _addresses; // Guarded by _mutex.
};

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
    auto& memo = ImageAddressMemo::shared();
    if (auto known = memo.find(text))
        return std::move(*known);
    auto address = imageAddressOfText(text);
    memo.remember(text, address);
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
