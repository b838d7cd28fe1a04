#pragma once

#include <string>

// Copying a number of the tracking screen: the text goes to the general pasteboard, and the toast says whether
// the pasteboard then holds it. Main thread.
namespace TrackingCopy {

// Toasts "复制成功" when the pasteboard holds the text afterwards, else "复制失败，请重试" (an empty text is never
// copied).
void copyAndTell(const std::string& text);

}
