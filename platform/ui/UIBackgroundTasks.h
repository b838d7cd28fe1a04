#pragma once

#include <cstddef>
#include <functional>

// The application's background time, as the platform lends it: a task asked for while the app goes to the
// background, ended by its owner or, when the time runs out, by its expiration handler. Headless, nothing ever
// suspends the app: the tasks are only kept, so that tests can see which are held and let their time run out.
// Main thread.
namespace UIBackgroundTasks {

using UIBackgroundTaskIdentifier = unsigned long;
inline constexpr UIBackgroundTaskIdentifier UIBackgroundTaskInvalid = 0;

UIBackgroundTaskIdentifier beginBackgroundTaskWithExpirationHandler(std::function<void()> handler);
// Ending an identifier that is not held does nothing.
void endBackgroundTask(UIBackgroundTaskIdentifier identifier);
std::size_t heldCountForTesting();
// Runs the expiration handler of every task still held (each handler is expected to end its task).
void expireAllForTesting();
void resetForTesting();

}
