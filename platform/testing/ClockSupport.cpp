#include "platform/testing/TestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/core/NSRunLoop.h"

namespace TestSupport {

void setUpClock()
{
    Clock::useManual();
    NSRunLoop::setMainThreadForTesting();
    NSRunLoop::mainRunLoop().resetForTesting();
    NSNotificationCenter::defaultCenter().resetForTesting();
}

void tearDownClock()
{
    NSRunLoop::mainRunLoop().resetForTesting();
    NSNotificationCenter::defaultCenter().resetForTesting();
}

bool runUntil(std::function<bool()> predicate, double timeoutSeconds)
{
    return NSRunLoop::mainRunLoop().runUntil(std::move(predicate), timeoutSeconds);
}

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
