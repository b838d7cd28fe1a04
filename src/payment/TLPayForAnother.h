#pragma once

#include "src/payment/TLFPayManager.h"

#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class TLMCashierPayModel;
class TLMShareModel;
class UIImage;
class UIViewController;

// Pay-for-another: shares the order's pay link to a WeChat chat so that someone else pays. It pays nothing and
// never reports a result. Main thread.
class TLPayForAnother : public NSObject {
    TULO_OBJECT(TLPayForAnother, NSObject)
public:
    static Ref<TLPayForAnother> payForAnother();
    // The screen and the completion are not used.
    Ref<NSObject> payForAnother(const Ref<TLMCashierPayModel>& model, const Ref<UIViewController>& fromVC,
        TLFPayManager::Completion completion);
    void payForAnother(const Ref<TLMCashierPayModel>& model);

    // The thumbnail's limits: only http(s), at most this many seconds on the platform clock and this many bytes;
    // past them the bundle's picture stands in.
    static constexpr double thumbnailTimeOutSeconds = 10;
    static constexpr long long thumbnailMaximumBytes = 2 * 1024 * 1024;
    // Fetches the picture at the address off the main thread's way and calls back once, on the main thread, with
    // it or with nothing.
    // Shares the page to a WeChat chat once the thumbnail from the picture address (or the bundle's) is there,
    // then toasts the outcome.
    static void shareToWeChat(const Ref<TLMShareModel>& content, const std::string& imgUrl);
    static void fetchThumbnail(const std::string& address, std::function<void(const Ref<UIImage>& image)> done);
};
