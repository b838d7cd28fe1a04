#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>

// The codes of the failures found on this side of an outside app; the apps' own codes pass through unchanged.
enum TLFAuthShareFailCode : long long {
    TLFAuthShareFailTitleEmpty = 16711680,
    TLFAuthShareFailTitleTooLong,
    TLFAuthShareFailDescriptionMissing,
    TLFAuthShareFailDescriptionTooLong,
    TLFAuthShareFailImageTooLarge,
    TLFAuthShareFailThumbnailTooLarge,
    TLFAuthShareFailThumbnailEmpty,
    TLFAuthShareFailTextEmpty,
    TLFAuthShareFailTextTooLong,
    TLFAuthShareFailURLTooLong,
    TLFAuthShareFailURLEmpty,
    TLFAuthShareFailNotInstalled,
    TLFAuthShareFailUnsupportedAPI,
    TLFAuthShareFailAuthorisation,
    TLFAuthShareFailParameters,
    TLFAuthShareFailUnsupportedOperation,
    TLFAuthShareFailUnknown,
};

// The outcome of one login, share or payment through an outside app: what the share sheet hands its delegate,
// with the provider's answer of a login in mdicResponse (null when the result was made without response data).
class TLFAuthShareResult final : public NSObject {
    TULO_OBJECT(TLFAuthShareResult, NSObject)
public:
    // The text shown for a front code ("未知错误" for 16711696); empty for any other code.
    static std::string failReason(long long failCode);
    // A result of that code with its text.
    static Ref<TLFAuthShareResult> failure(long long failCode);

    void initWithIsSuccessed(bool success, long long failCode, const std::string& failReason);
    // Copies the dictionary's entries into a new one of its own: an empty one for anything but a dictionary.
    void initWithIsSuccessed(bool success, long long failCode, const std::string& failReason, const Json& response);

    bool isSuccessed { false };
    long long intFailCode { 0 };
    std::string strFailReason;
    Json mdicResponse;
};

// The two blocks of an operation that waits for an outside app. At most one of them is called, once, on the main
// queue; calling it drops both, and storing new blocks drops blocks still waiting.
class TLFAuthShareCallbacks {
public:
    using Block = std::function<void(TLFAuthShareResult& result)>;

    void store(Block success, Block fail);
    bool isWaiting() const { return _success || _fail; }
    void clear();
    // Calls the block that fits the result's success.
    void finish(const Ref<TLFAuthShareResult>& result);
    void fail(long long failCode) { finish(TLFAuthShareResult::failure(failCode)); }
    // A failure with that code and text.
    void fail(long long failCode, const std::string& reason);

private:
    Block _success;
    Block _fail;
};
