/*
 * Registers observers with the default notification center, posts to it, and checks what was heard
 * and in which order. The center is shared by all the tests, so an entry outlives the test that
 * made it; most tests rely on their observers being local shared pointers, since the center skips
 * an observer that has died. Block observers are taken out through their tokens instead. The last
 * test posts from a second thread, where a delivery arrives only when the main run loop is turned.
 */
#include "platform/core/NSNotificationCenter.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

NSNotificationCenter& center() { return NSNotificationCenter::defaultCenter(); }

// Observers that record "<observer>:<notification>" into one log.
class NotificationLog {
public:
    // The block keeps a plain pointer to this log and its own copy of the name, so the log must
    // outlive each post that can still reach the block. Tests declare the log before the
    // observers, so the observers die first.
    NSNotificationCenter::Block recorder(const std::string& observerName)
    {
        return [this, observerName](
                   const NSNotification& notification) { entries.push_back(observerName + ":" + notification.name); };
    }
    std::vector<std::string> entries;
};

}

TEST(NSNotificationCenter, MatchesByNameAndOrSender)
{
    NotificationLog log;
    auto sender = std::make_shared<NSObject>();
    auto otherSender = std::make_shared<NSObject>();
    auto everything = std::make_shared<NSObject>();
    auto byName = std::make_shared<NSObject>();
    auto byNameAndSender = std::make_shared<NSObject>();
    auto bySender = std::make_shared<NSObject>();
    // An empty name matches any name and a null sender any sender. The four are added in the order
    // in which the lists below expect them to be heard.
    center().addObserver(everything, "", nullptr, log.recorder("everything"));
    center().addObserver(byName, "login", nullptr, log.recorder("byName"));
    center().addObserver(byNameAndSender, "login", sender, log.recorder("byNameAndSender"));
    center().addObserver(bySender, "", sender, log.recorder("bySender"));

    struct Post {
        const char* name;
        Ref<NSObject> object;
        std::vector<std::string> heard;
    };
    // Each row gives a post and its full, ordered log. For "logout" from sender, byName and
    // byNameAndSender drop out on the name, which leaves everything and bySender.
    const Post posts[] = {
        { "login", sender, { "everything:login", "byName:login", "byNameAndSender:login", "bySender:login" } },
        { "login", otherSender, { "everything:login", "byName:login" } },
        { "login", nullptr, { "everything:login", "byName:login" } },
        { "logout", sender, { "everything:logout", "bySender:logout" } },
        { "logout", nullptr, { "everything:logout" } },
    };
    for (auto& post : posts) {
        SCOPED_TRACE(std::string(post.name) + (post.object == sender ? " from sender" : " from another"));
        // All rows share one log, so what the row before left would otherwise count against this
        // one.
        log.entries.clear();
        center().postNotificationName(post.name, post.object);
        EXPECT_EQ(log.entries, post.heard);
    }
}

TEST(NSNotificationCenter, DeliversObjectAndUserInfo)
{
    auto sender = std::make_shared<NSObject>();
    auto observer = std::make_shared<NSObject>();
    NSNotification heard;
    // The block copies the notification, so its fields can still be compared after the post has
    // returned.
    center().addObserver(
        observer, "cartChanged", nullptr, [&](const NSNotification& notification) { heard = notification; });
    center().postNotificationName("cartChanged", sender, Json { { "count", 3 } });
    EXPECT_EQ(heard.name, "cartChanged");
    EXPECT_EQ(heard.object, sender);
    EXPECT_EQ(heard.userInfo, (Json { { "count", 3 } }));
}

TEST(NSNotificationCenter, RemovesOneEntryOrAllOfAnObserver)
{
    NotificationLog log;
    auto observer = std::make_shared<NSObject>();
    auto bystander = std::make_shared<NSObject>();
    center().addObserver(observer, "a", nullptr, log.recorder("observer"));
    center().addObserver(observer, "b", nullptr, log.recorder("observer"));
    center().addObserver(bystander, "a", nullptr, log.recorder("bystander"));
    auto post = [&] {
        center().postNotificationName("a");
        center().postNotificationName("b");
    };

    // Only the entry whose name matches goes: "a" now reaches the bystander alone, while "b" still
    // reaches the observer.
    center().removeObserver(observer.get(), "a", nullptr);
    post();
    EXPECT_EQ(log.entries, (std::vector<std::string> { "bystander:a", "observer:b" }));

    log.entries.clear();
    // Without a name or sender, whatever the observer still has goes, here its entry for "b"; the
    // bystander's stays.
    center().removeObserver(observer.get());
    post();
    EXPECT_EQ(log.entries, (std::vector<std::string> { "bystander:a" }));
}

TEST(NSNotificationCenter, SkipsAnObserverThatDied)
{
    NotificationLog log;
    auto observer = std::make_shared<NSObject>();
    // Shows that the center holds no strong reference: once the local pointer is reset the object
    // must be gone at once, though its entry was never removed.
    WeakRef<NSObject> weakObserver = observer;
    center().addObserver(observer, "ping", nullptr, log.recorder("observer"));
    observer = nullptr;
    EXPECT_TRUE(weakObserver.expired());
    center().postNotificationName("ping");
    EXPECT_TRUE(log.entries.empty());
}

TEST(NSNotificationCenter, ObserversMayRemoveAndAddObserversDuringAPost)
{
    NotificationLog log;
    auto first = std::make_shared<NSObject>();
    auto second = std::make_shared<NSObject>();
    auto third = std::make_shared<NSObject>();
    auto late = std::make_shared<NSObject>();
    // The block removes its own entry and then goes on using its captures, so the center must keep
    // a running block alive until it returns.
    center().addObserver(first, "ping", nullptr, [&](const NSNotification& notification) {
        log.entries.push_back("first:" + notification.name);
        center().removeObserver(first.get());
        center().removeObserver(second.get());
        center().addObserver(late, "ping", nullptr, log.recorder("late"));
    });
    center().addObserver(second, "ping", nullptr, log.recorder("second"));
    center().addObserver(third, "ping", nullptr, log.recorder("third"));

    // In the first post, second is removed before its turn and stays silent, and late, added
    // midway, is not heard yet. The second post finds third and late, in the order they were
    // added.
    center().postNotificationName("ping");
    center().postNotificationName("ping");
    EXPECT_EQ(log.entries, (std::vector<std::string> { "first:ping", "third:ping", "third:ping", "late:ping" }));
}

TEST(NSNotificationCenter, BlockObserversLiveUntilTheirTokenIsRemoved)
{
    NotificationLog log;
    auto token = center().addObserverForName("ping", nullptr, nullptr, log.recorder("block"));
    // Written on the queue's thread, hence atomic. It turns true only if the block ran off the
    // main thread, so a delivery on the wrong thread fails the check as a missing one does.
    std::atomic<bool> deliveredOnSerialQueue { false };
    auto serialToken = center().addObserverForName("ping", nullptr, DispatchQueue::serial("test.observer"),
        [&](const NSNotification&) { deliveredOnSerialQueue = !NSRunLoop::isMainThread(); });
    center().postNotificationName("ping");
    // With a queue, the post returns once the block has run there.
    EXPECT_TRUE(deliveredOnSerialQueue);

    // Both blocks refer to locals of this test, so they must leave the shared center before it
    // ends. The post that follows must add nothing to the single "block:ping".
    center().removeObserver(token.get());
    center().removeObserver(serialToken.get());
    center().postNotificationName("ping");
    EXPECT_EQ(log.entries, (std::vector<std::string> { "block:ping" }));
}

TEST(NSNotificationCenter, PostsOnTheMainThreadFromABackgroundThread)
{
    std::vector<std::string> log; // main thread only
    auto observer = std::make_shared<NSObject>();
    center().addObserver(observer, "", nullptr, [&](const NSNotification& notification) {
        log.push_back(notification.name + (NSRunLoop::isMainThread() ? " on main" : " elsewhere"));
    });

    // Without waiting, the poster goes on and the main loop delivers at its next turn.
    std::thread([] { center().postNotificationOnMainThread({ "noWait", nullptr, {} }, false); }).join();
    // The join above ensures that the post was made, so an empty log means it is waiting for the
    // main loop and was not delivered on the posting thread.
    EXPECT_TRUE(log.empty());
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(log, (std::vector<std::string> { "noWait on main" }));

    // Waiting, the poster returns only after the main loop delivered it.
    std::atomic<bool> returned { false };
    std::atomic<std::size_t> deliveredBeforeReturn { 0 };
    std::thread poster([&] {
        center().postNotificationOnMainThread({ "wait", nullptr, {} }, true);
        // Reading the log off the main thread works here because the wait puts this read after the
        // delivery, and the main thread leaves the log alone until returned is set.
        deliveredBeforeReturn = log.size();
        returned = true;
    });
    // The main thread has to keep turning its loop for the poster to get on; joining first would
    // leave each waiting for the other.
    bool finished = TestSupport::runUntil([&] { return returned.load(); });
    // Joined before the assertion, which leaves the test on failure: destroying a thread that is
    // still joinable ends the process.
    poster.join();
    ASSERT_TRUE(finished);
    // Two entries: "noWait" from before and "wait", already there when the poster went on.
    EXPECT_EQ(deliveredBeforeReturn, 2u);
    EXPECT_EQ(log, (std::vector<std::string> { "noWait on main", "wait on main" }));

    // From the main thread, waiting delivers at once and not waiting at the next turn.
    center().postNotificationOnMainThread({ "mainWait", nullptr, {} }, true);
    center().postNotificationOnMainThread({ "mainNoWait", nullptr, {} }, false);
    // "mainNoWait" has been posted by now, yet the last entry is still "mainWait", so it was put
    // off to the next turn.
    EXPECT_EQ(log.back(), "mainWait on main");
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_EQ(log.back(), "mainNoWait on main");
}
