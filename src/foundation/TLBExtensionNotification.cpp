/*
 * Brings a notification to observers on the main thread by choosing between a direct post and a
 * hand-off. The shorter overloads fill in defaults and end in the two forms that take
 * waitUntilDone. On the main thread those post straight to the given centre; elsewhere they put
 * the data into a block for the main queue, which posts through the two tl_ functions.
 */
#include "src/foundation/TLBExtensionNotification.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"

namespace TLBExtension {

namespace {

    void performOnMainThread(std::function<void()> block, bool waitUntilDone)
    {
        if (waitUntilDone)
            DispatchQueue::main()->sync(block);
        else
            DispatchQueue::main()->async(std::move(block));
    }

}

void postNotificationOnMainThread(NSNotificationCenter& center, const NSNotification& notification)
{
    postNotificationOnMainThread(center, notification, false);
}

void postNotificationOnMainThread(NSNotificationCenter& center, const NSNotification& notification, bool waitUntilDone)
{
    // Posting directly also keeps the main thread out of the synchronous hand-off, where it would
    // wait for a queue that only it can drain.
    if (NSRunLoop::isMainThread()) {
        center.postNotification(notification);
        return;
    }
    // The block holds its own copy, because without waiting it can run after the caller's
    // notification is gone.
    performOnMainThread([notification] { tl_postNotification(notification); }, waitUntilDone);
}

void postNotificationOnMainThreadWithName(
    NSNotificationCenter& center, const std::string& name, const Ref<NSObject>& object)
{
    postNotificationOnMainThreadWithName(center, name, object, Json(), false);
}

void postNotificationOnMainThreadWithName(
    NSNotificationCenter& center, const std::string& name, const Ref<NSObject>& object, const Json& userInfo)
{
    postNotificationOnMainThreadWithName(center, name, object, userInfo, false);
}

void postNotificationOnMainThreadWithName(NSNotificationCenter& center, const std::string& name,
    const Ref<NSObject>& object, const Json& userInfo, bool waitUntilDone)
{
    NSNotification record { name, object, userInfo };
    if (NSRunLoop::isMainThread()) {
        center.postNotification(record);
        return;
    }
    performOnMainThread([record = std::move(record)] { tl_postNotificationName(record); }, waitUntilDone);
}

void tl_postNotification(const NSNotification& notification)
{
    NSNotificationCenter::defaultCenter().postNotification(notification);
}

void tl_postNotificationName(const NSNotification& record)
{
    NSNotificationCenter::defaultCenter().postNotification(record);
}

}
