#include "platform/testing/TestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DelayedPerforms.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/ui/UIPasteboard.h"

#include <chrono>
#include <optional>

namespace TestSupport {

void setUpClock()
{
    Clock::useManual();
    NSRunLoop::setMainThreadForTesting();
    NSRunLoop::mainRunLoop().resetForTesting();
    NSNotificationCenter::defaultCenter().resetForTesting();
    DelayedPerforms::shared().resetForTesting();
}

void tearDownClock()
{
    NSRunLoop::mainRunLoop().resetForTesting();
    NSNotificationCenter::defaultCenter().resetForTesting();
    DelayedPerforms::shared().resetForTesting();
}

bool runUntil(std::function<bool()> predicate, double timeoutSeconds)
{
    return NSRunLoop::mainRunLoop().runUntil(std::move(predicate), timeoutSeconds);
}

bool waitForQuietNetwork(double quietSeconds, double timeoutSeconds, BackgroundWork background)
{
    using Steady = std::chrono::steady_clock;
    // The quiet spell starts at the first look that finds nothing running, not at the last busy one: time spent
    // waiting for a reply is not quiet. It also spans at least one whole turn of the loop after that look (the loop
    // looks after running what is due and again after its before-waiting observers), so whatever a finished block
    // left on the main queue, and a send that a layout pass or an appearance starts, is under way before the spell
    // can end, however long a turn takes on a busy machine.
    constexpr int looksInATurn = 3;
    std::optional<Steady::time_point> quietSince;
    int quietLooks = 0;
    return runUntil(
        [&] {
            auto now = Steady::now();
            bool isBusy = HTTPTransferEngine::shared().activeTransferCount() != 0
                || (background == BackgroundWork::Awaited && DispatchQueue::backgroundBlockCount() != 0);
            if (isBusy) {
                quietSince.reset();
                quietLooks = 0;
                return false;
            }
            if (!quietSince)
                quietSince = now;
            return quietLooks++ >= looksInATurn && now - *quietSince >= std::chrono::duration<double>(quietSeconds);
        },
        timeoutSeconds);
}

bool settleNetwork(double timeoutSeconds)
{
    // A transfer's completion is queued before it stops counting, so a few more turns of the loop after the last
    // busy look run whatever it queued.
    return waitForQuietNetwork(0.01, timeoutSeconds, BackgroundWork::Awaited);
}

void setPasteboardWritesStick(bool stick) { UIPasteboard::setWritesStick(stick); }

std::vector<std::string> entriesStartingWith(const std::vector<std::string>& log, std::string_view prefix)
{
    std::vector<std::string> found;
    for (const auto& entry : log) {
        if (entry.starts_with(prefix))
            found.push_back(entry);
    }
    return found;
}

}
