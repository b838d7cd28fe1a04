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

}
