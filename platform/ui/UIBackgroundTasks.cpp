/*
 * Keeps the expiration handlers of held background tasks in one process-wide table keyed by
 * identifier: beginning a task adds an entry, ending it erases the entry, and expiring runs the
 * handlers without erasing any itself.
 */
#include "platform/ui/UIBackgroundTasks.h"

#include <map>
#include <vector>

namespace {

struct HeldBackgroundTasks {
    UIBackgroundTasks::UIBackgroundTaskIdentifier last { UIBackgroundTasks::UIBackgroundTaskInvalid };
    std::map<UIBackgroundTasks::UIBackgroundTaskIdentifier, std::function<void()>> handlers;
};

HeldBackgroundTasks& heldBackgroundTasks()
{
    // Never destroyed: teardown that runs while the program exits may still reach it.
    static auto* tasks = new HeldBackgroundTasks;
    return *tasks;
}

}

namespace UIBackgroundTasks {

UIBackgroundTaskIdentifier beginBackgroundTaskWithExpirationHandler(std::function<void()> handler)
{
    auto& tasks = heldBackgroundTasks();
    // Counts up before use: the first task gets 1, not UIBackgroundTaskInvalid (0).
    auto identifier = ++tasks.last;
    tasks.handlers[identifier] = std::move(handler);
    return identifier;
}

void endBackgroundTask(UIBackgroundTaskIdentifier identifier) { heldBackgroundTasks().handlers.erase(identifier); }

std::size_t heldCountForTesting() { return heldBackgroundTasks().handlers.size(); }

void expireAllForTesting()
{
    // Copied first: a handler that ends its task erases from the map, which would break a loop
    // running over it.
    std::vector<std::function<void()>> handlers;
    for (auto& [identifier, handler] : heldBackgroundTasks().handlers)
        handlers.push_back(handler);
    for (auto& handler : handlers) {
        if (handler)
            handler();
    }
}

void resetForTesting() { heldBackgroundTasks() = HeldBackgroundTasks {}; }

}
