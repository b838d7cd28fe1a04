/*
 * Reads the pasteboard back after writing, so a write that did not take hold counts as a failure;
 * empty text skips both steps.
 */
#include "src/orders/tracking/TrackingCopy.h"

#include "src/ui/controls/TLBUITools.h"

#include "platform/ui/UIPasteboard.h"

namespace TrackingCopy {

void copyAndTell(const std::string& text)
{
    bool copied = false;
    if (!text.empty()) {
        auto pasteboard = UIPasteboard::generalPasteboard();
        pasteboard->setString(text);
        copied = pasteboard->string() == text;
    }
    TLBUITools::showToastWithMessage(std::string(copied ? "复制成功" : "复制失败，请重试"));
}

}
