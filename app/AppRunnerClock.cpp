// The runner's clock: waits on the app's clock or in real time, the pacing of the network by that clock, a stay in the
// background, and a wait for what the screen shows.
#include "app/AppRunner.h"

#include "app/RunnerSlowRoutes.h"
#include "app/RunnerSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSOperationQueue.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/PacedWork.h"
#include "platform/net/HTTPTransferEngine.h"
#include "platform/testing/ScreenLook.h"
#include "platform/testing/TestApp.h"

#include <algorithm>
#include <optional>
#include <string>

using RunnerSupport::parseNumber;
using RunnerSupport::trimmed;

namespace {

// The real time given to one transfer or background block that a move of the clock waits for, before the runner gives
// up on it and says which it was: far longer than anything the demo store takes on the busiest machine.
constexpr double pacedAwaitLimitSeconds = 240;
// A paced wait lays the screen out at every moment something falls due, but no more often than this (clock seconds).
constexpr double layoutStrideSeconds = 0.05;
// Against a back end of its own (TULO_MOBILE_HOST), replies come in real time: while one is on its way the clock moves
// no faster than real time, a slice at a time; otherwise a second at a time.
constexpr double realTimeSliceSeconds = 0.05;
constexpr double idleStepSeconds = 1;
// A phone's processors, memory and storage as its fingerprint reports them, in bytes.
constexpr long phoneProcessorCount = 2;
constexpr long long phoneMemoryBytes = 1LL << 30;
constexpr long long phoneFreeMemoryBytes = 384LL << 20;
constexpr long long phoneDiskBytes = 16LL << 30;
constexpr long long phoneFreeDiskBytes = 9LL << 30;

}

std::string AppRunner::background(std::string_view argument)
{
    auto seconds = parseNumber(argument);
    if (!seconds || *seconds < 0)
        return "background needs a number of seconds, such as \"background 30\"";
    if (*seconds > longestBackgroundSeconds)
        return "background leaves the app at most a year (31622400 seconds); " + std::string(argument) + " is more";
    // The clock jumps while the app is away: nothing fires on the way, timers that came due fire once on return. From
    // another app a hand-off opened, the person comes back without its answer.
    if (_openApp.empty()) {
        TestApp::stayInBackground(*seconds);
        settle();
        return {};
    }
    Clock::jumpInBackground(*seconds);
    returnFromTheOtherApp();
    return {};
}

std::string AppRunner::wait(std::string_view argument)
{
    auto space = argument.find(' ');
    if (space != std::string_view::npos)
        return waitFor(argument.substr(0, space), trimmed(argument.substr(space + 1)));
    if (argument.ends_with('d'))
        return waitDays(argument);
    auto seconds = parseNumber(argument);
    if (!seconds || *seconds < 0)
        return "wait needs a number of seconds, such as \"wait 1.5\"";
    // Seconds are stepped through one by one, so a long number is more likely a slip than a wish; days say so.
    if (*seconds > longestWaitSeconds)
        return "wait moves the clock at most 600 seconds at a time; " + std::string(argument)
            + " is more (use several waits, or days such as \"wait 31d\")";
    if (PacedWork::isOn())
        waitOnTheClock(*seconds);
    else
        waitInRealTime(*seconds);
    return {};
}

void AppRunner::waitOnTheClock(double seconds)
{
    // The clock goes from one due moment to the next (a timer, a reply, a block's post), each run in its order, and
    // the screen is laid out between them as a phone lays it out at every turn: rows a reply brought are built, and
    // their pictures sent for, while the person waits.
    auto& loop = NSRunLoop::mainRunLoop();
    double end = Clock::now() + seconds;
    while (Clock::now() < end) {
        layOutScreen();
        auto next = loop.nextEventTime();
        double now = Clock::now();
        double target = next ? std::clamp(*next, now + layoutStrideSeconds, end) : end;
        Clock::advance(target - now);
    }
    layOutScreen();
    // What the last moment posted for the main queue, and what is due now, runs before the screen is read.
    Clock::advance(0);
    settle();
}

void AppRunner::waitInRealTime(double seconds)
{
    // A back end of its own answers when it answers: while a transfer or a background operation is in flight the
    // clock moves a slice at a time with the loop turning for real time in between, otherwise a second at a time.
    auto& engine = HTTPTransferEngine::shared();
    auto& loop = NSRunLoop::mainRunLoop();
    auto isInFlight = [&engine] {
        return engine.activeTransferCount() > 0 || NSOperationQueue::runningOperationCount() > 0
            || DispatchQueue::backgroundBlockCount() > 0;
    };
    double left = seconds;
    while (left > 0) {
        layOutScreen();
        double step = idleStepSeconds;
        if (isInFlight()) {
            loop.runUntil([&isInFlight] { return !isInFlight(); }, realTimeSliceSeconds);
            step = realTimeSliceSeconds;
        }
        step = std::min(step, left);
        Clock::advance(step);
        left -= step;
    }
    layOutScreen();
    settle();
}

void AppRunner::paceNetwork()
{
    if (PacedWork::isOn())
        return;
    PacedWork::start(pacedAwaitLimitSeconds);
    HTTPTransferEngine::shared().setPacedLatency(
        [routes = _slowRoutes](const HTTPTransfer& transfer) { return routes->latencyOf(transfer); });
    // The facts of the machine that the device fingerprint reports would otherwise be this machine's, read at start:
    // the phone's own, so that what the app sends is the same on any machine.
    auto& device = DeviceProfile::shared();
    device.activeProcessorCount = phoneProcessorCount;
    device.physicalMemoryBytes = phoneMemoryBytes;
    device.freeMemoryBytes = phoneFreeMemoryBytes;
    device.totalDiskBytes = phoneDiskBytes;
    device.freeDiskBytes = phoneFreeDiskBytes;
}

std::string AppRunner::slow(std::string_view argument)
{
    auto space = argument.rfind(' ');
    auto seconds = space == std::string_view::npos ? std::nullopt : parseNumber(argument.substr(space + 1));
    auto path = space == std::string_view::npos ? std::string_view() : trimmed(argument.substr(0, space));
    if (path.empty() || path.front() != '/' || !seconds || *seconds < 0)
        return "slow needs a path and the seconds its replies take, such as \"slow /mobile/login.jsp 5\"";
    if (!PacedWork::isOn())
        return "slow needs the demo store: a back end of its own answers when it answers";
    _slowRoutes->set(std::string(path), *seconds);
    return {};
}

std::string AppRunner::waitDays(std::string_view argument)
{
    auto days = parseNumber(argument.substr(0, argument.size() - 1));
    if (!days || *days <= 0)
        return "wait needs a number of days before the d, such as \"wait 31d\"";
    // A phone left asleep for longer than a year is no phone a walk meets, and a jump of ages would leave the clock
    // without the precision of a second.
    if (*days * 24 * 3600 > longestBackgroundSeconds)
        return "wait passes at most a year of days (366d) at a time; " + std::string(argument) + " is more";
    // Days pass as on a phone left asleep with the app in front: the clock jumps over them, so that a timer that
    // came due meanwhile fires once on waking rather than once for every period it slept through. Then a second of
    // waiting, the last of them, lets what woke up send and be answered.
    double seconds = *days * 24 * 3600;
    double awake = std::min(seconds, 1.0);
    Clock::jumpInBackground(seconds - awake);
    return wait(std::to_string(awake));
}

std::string AppRunner::waitFor(std::string_view seconds, std::string_view text)
{
    auto limit = parseNumber(seconds);
    if (!limit || *limit < 0 || *limit > longestWaitSeconds)
        return "wait needs at most 600 seconds before the text, such as \"wait 30 限时抢购\"";
    // A person watching the screen: what turns by itself (a banner, a countdown) is looked at after every half
    // second of the clock, and the wait ends on the first look that finds the text or the picture's name.
    constexpr double lookSeconds = 0.5;
    auto shows = [this, text] {
        settle();
        ScreenLook look;
        if (!visibleShowing(text).empty())
            return true;
        auto pictures = listedPictures();
        return std::any_of(
            pictures.begin(), pictures.end(), [text](const auto& picture) { return picture.first == text; });
    };
    for (double waited = 0;; waited += lookSeconds) {
        if (shows())
            return {};
        if (waited + lookSeconds > *limit)
            break;
        if (auto problem = wait(std::to_string(lookSeconds)); !problem.empty())
            return problem;
    }
    return "the screen did not show \"" + std::string(text) + "\" within " + std::string(seconds) + " seconds";
}

