#pragma once

#include "platform/core/NSObject.h"

#include <string_view>

class TLFAuthShareResult;

// The apps a share goes out through, as the sheet reports them.
enum class TLShareAppType : long {
    QQ = 1,
    WeChat = 2,
    SinaWeibo = 3,
    TencentWeibo = 4,
    SMS = 5,
    Alipay = 6,
};

// The share sheet's delegate: any registered object, told by selector. Each outcome goes to
// "shareSuccessed:shareAppType:" or "shareFailed:shareAppType:" with the result and the app type as a number.
class TLShareHelperDelegate {
public:
    static constexpr std::string_view shareSuccessed = "shareSuccessed:shareAppType:";
    static constexpr std::string_view shareFailed = "shareFailed:shareAppType:";

    // Tells the delegate, when it still exists and answers the selector the result calls for; answers whether
    // it was told.
    static bool report(const Ref<NSObject>& delegate, const Ref<TLFAuthShareResult>& result, TLShareAppType appType);
};
