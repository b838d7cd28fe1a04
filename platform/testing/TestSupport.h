#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What every test gets before it runs: its own sandbox root and a fresh manual clock. The test main calls
// these around each test; tests call them only to start over within one test.
namespace TestSupport {

// Gives the test a new, empty sandbox root under the system's temporary folder and points the platform at it.
void setUpSandbox(const std::string& testName);
// Removes the test's sandbox root.
void tearDownSandbox();
// The current test's sandbox root.
std::filesystem::path sandboxRoot();

// Installs a new manual clock, makes the calling thread the main thread and empties the main run loop and the
// notification centre.
void setUpClock();
void tearDownClock();
// Turns the main run loop until the predicate holds (true) or `timeoutSeconds` of real time passed (false): for
// tests that wait on background threads. The manual clock does not move meanwhile.
bool runUntil(std::function<bool()> predicate, double timeoutSeconds = 5);
// Turns the main run loop until no transfer has been running for `quietSeconds` of real time (true), or
// `timeoutSeconds` passed (false). Sends start after a hop through other queues, so a single look at the running
// transfers can come before a send began; a test that must not see late replies waits for this instead. With
// `BackgroundWork::Awaited`, blocks queued or running on the background queues also keep it from being quiet.
enum class BackgroundWork { Ignored, Awaited };
bool waitForQuietNetwork(
    double quietSeconds = 0.2, double timeoutSeconds = 10, BackgroundWork background = BackgroundWork::Ignored);
// Turns the main run loop until neither a transfer nor a background block has run for a short while (true), so
// whatever was sent has had its reply handled and whatever was not sent by now was not sent; false after
// `timeoutSeconds`. A transfer counts from its start until its completion is on the main queue and a block from its
// posting, so the quiet spell only has to give the loop a few turns, not a guess at how long replies take.
bool settleNetwork(double timeoutSeconds = 10);

// While false, writes to the general pasteboard do not stick, so a copy can be seen to fail. Every test starts
// with writes sticking.
void setPasteboardWritesStick(bool stick);

// The entries of a recording log that start with the prefix, in order.
std::vector<std::string> entriesStartingWith(const std::vector<std::string>& log, std::string_view prefix);

}
