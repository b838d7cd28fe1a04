#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSNotificationCenter.h"

#include <string>

// Notification posting that always reaches observers on the main thread. On the main thread every form posts
// to the given centre at once. From another thread the post is handed to the main thread and goes to the
// default centre, whichever centre was given; with `waitUntilDone` the caller blocks until it was delivered.
namespace TLBExtension {

void postNotificationOnMainThread(NSNotificationCenter& center, const NSNotification& notification);
void postNotificationOnMainThread(NSNotificationCenter& center, const NSNotification& notification, bool waitUntilDone);
// A null userInfo means none.
void postNotificationOnMainThreadWithName(
    NSNotificationCenter& center, const std::string& name, const Ref<NSObject>& object);
void postNotificationOnMainThreadWithName(
    NSNotificationCenter& center, const std::string& name, const Ref<NSObject>& object, const Json& userInfo);
void postNotificationOnMainThreadWithName(NSNotificationCenter& center, const std::string& name,
    const Ref<NSObject>& object, const Json& userInfo, bool waitUntilDone);

// Post to the default centre, on the calling thread.
void tl_postNotification(const NSNotification& notification);
// The hand-off record of a post that crossed threads: its name, object and user info.
void tl_postNotificationName(const NSNotification& record);

}
