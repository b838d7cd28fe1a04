#include "src/ui/controls/ControlImageLoad.h"

#include "src/foundation/TLBCheckRule.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/foundation/URLPath.h"

#include "platform/ui/WebImageDownloader.h"
#include "platform/ui/UIImage.h"

const unsigned long ControlImageLoad::progressiveDownloadOption = ImageLoadOptionProgressiveDownload;

struct ControlImageLoad::State {
    Ref<ImageLoadOperation> operation;
};

ControlImageLoad::ControlImageLoad(std::shared_ptr<State> state)
    : _state(std::move(state))
{
}

ControlImageLoad::~ControlImageLoad() { cancel(); }

std::optional<std::string> ControlImageLoad::imageAddress(std::string_view text)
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

bool ControlImageLoad::isImageDownloadAllowed() { return TLBaseAppInfo::shared()->isDownloadURLImage(); }

std::unique_ptr<ControlImageLoad> ControlImageLoad::start(
    const std::string& address, unsigned long options, Completion completion)
{
    auto state = std::make_shared<State>();
    auto load = std::unique_ptr<ControlImageLoad>(new ControlImageLoad(state));
    // The operation reports nothing once cancelled, which the owner does before its next load and at its end.
    state->operation = WebImageDownloader::shared().downloadImageWithURL(address, static_cast<ImageLoadOptions>(options),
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
    if (_state && _state->operation) {
        _state->operation->cancel();
        _state->operation.reset();
    }
}
