#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// One picture load of a control (button or image view) through the shared image downloader: the control keeps
// it while it runs (the platform keeps it under "UIImageViewImageLoad") and cancels it before the next load and
// at its end. The completion runs on the main queue, at most once, and never after cancel or destruction.
class ControlImageLoad {
public:
    // The downloader reports a partial picture (finished false) while it arrives.
    static const unsigned long progressiveDownloadOption;

    // The picture, or the error of a failed load; `finished` is false for a partial picture.
    using Completion = std::function<void(const Ref<UIImage>& image, const std::optional<Error>& error, bool finished)>;

    // The address the shared controls load for a text: nothing in the user's no-image mode, for an empty text, a
    // text that is not an http or https address, or an address without a path; else the text percent-escaped
    // as UTF-8.
    static std::optional<std::string> imageAddress(std::string_view text);
    // Whether pictures may be downloaded at all.
    static bool isImageDownloadAllowed();

    static std::unique_ptr<ControlImageLoad> start(
        const std::string& address, unsigned long options, Completion completion);
    // A load that nobody cancels (the class operation of the image view).
    static void startDetached(const std::string& address, Completion completion);

    ControlImageLoad(const ControlImageLoad&) = delete;
    ControlImageLoad& operator=(const ControlImageLoad&) = delete;
    ~ControlImageLoad();

    void cancel();

private:
    ControlImageLoad() = default;

    Ref<ImageLoadOperation> _operation;
};
