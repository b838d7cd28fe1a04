#include "platform/ui/UIBackgroundTasks.h"

#include <map>
#include <vector>

namespace UIBackgroundTasks {

namespace {

struct HeldTasks {
    UIBackgroundTaskIdentifier last { UIBackgroundTaskInvalid };
    std::map<UIBackgroundTaskIdentifier, std::function<void()>> handlers;
};

HeldTasks& heldTasks()
{
    static HeldTasks tasks;
    return tasks;
}

}

UIBackgroundTaskIdentifier beginBackgroundTaskWithExpirationHandler(std::function<void()> handler)
{
    auto& tasks = heldTasks();
    auto identifier = ++tasks.last;
    tasks.handlers[identifier] = std::move(handler);
    return identifier;
}

void endBackgroundTask(UIBackgroundTaskIdentifier identifier) { heldTasks().handlers.erase(identifier); }

std::size_t heldCountForTesting() { return heldTasks().handlers.size(); }

void expireAllForTesting()
{
    std::vector<std::function<void()>> handlers;
    for (auto& [identifier, handler] : heldTasks().handlers)
        handlers.push_back(handler);
    for (auto& handler : handlers) {
        if (handler)
            handler();
    }
}

void resetForTesting() { heldTasks() = HeldTasks {}; }

}
