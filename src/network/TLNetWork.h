#pragma once

#include "platform/core/NSObject.h"

#include <functional>

class HTTPRequestOperation;
class UIView;

// What the block-based stack attaches to each of its request operations, so that the completion callbacks
// find the operation's indicator view, its flags and its session-expiry block. The operation holds them as
// long as it lives. Main thread (the completion queue).
namespace TLNetWork {

// Held strongly; read back only when it is a view.
void setViewIndicator(HTTPRequestOperation& operation, const Ref<NSObject>& viewIndicator);
Ref<UIView> viewIndicator(const HTTPRequestOperation& operation);
// NO when never set.
void setIsIgnore4Success(HTTPRequestOperation& operation, bool isIgnore4Success);
bool isIgnore4Success(const HTTPRequestOperation& operation);
// YES when never set.
void setIsShowToastView4NetWorkState(HTTPRequestOperation& operation, bool isShowToastView4NetWorkState);
bool isShowToastView4NetWorkState(const HTTPRequestOperation& operation);
// Setting an empty block keeps the one stored.
void setSessionTimeoutBlock(HTTPRequestOperation& operation, std::function<void()> sessionTimeoutBlock);
std::function<void()> sessionTimeoutBlock(const HTTPRequestOperation& operation);

}
