#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Result.h"
#include "platform/ui/Forward.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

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

    using Success = std::function<void(const Ref<UIImage>& image)>;
    using Failure = std::function<void(const Error& error)>;

    // The completion of a control's own load, which reaches nothing once the control has gone. Every answer first
    // runs `answered` (when given) on the control; then a failure goes to the control's didFailWithError and on to
    // `failure`, the finished picture to its didFinishWithImage and on to `success`, and a partial picture (or none)
    // of a progressive load to `partial`.
    template <class Control>
    static Completion forControl(const WeakRef<Control>& weakControl, unsigned long options, Success success,
        Failure failure, void (*partial)(std::type_identity_t<Control>& control, const Ref<UIImage>& image),
        void (*answered)(std::type_identity_t<Control>& control) = nullptr)
    {
        return [weakControl, options, success = std::move(success), failure = std::move(failure), partial, answered](
                   const Ref<UIImage>& image, const std::optional<Error>& error, bool finished) {
            auto control = weakControl.lock();
            if (!control)
                return;
            if (answered)
                answered(*control);
            if (error) {
                control->didFailWithError(*error);
                if (failure)
                    failure(*error);
            } else if (finished) {
                control->didFinishWithImage(image);
                if (success)
                    success(image);
            } else if (options & progressiveDownloadOption) {
                partial(*control, image);
            }
        };
    }

    static std::unique_ptr<ControlImageLoad> start(
        const std::string& address, unsigned long options, Completion completion);
    // Starts a control's load and keeps it in `slot`, the control's one running load, unless the load answered at
    // once and a newer load (counted by `generation`) took the slot meanwhile.
    static void startInto(std::unique_ptr<ControlImageLoad>& slot, unsigned long long& generation,
        const std::string& address, unsigned long options, Completion completion);
    // Cancels and forgets the load in `slot`, if there is one.
    static void cancel(std::unique_ptr<ControlImageLoad>& slot);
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
