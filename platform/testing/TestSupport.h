#pragma once

#include <filesystem>
#include <string>

// What every test gets before it runs: its own sandbox root and a fresh manual clock. The test main calls
// these around each test; tests call them only to start over within one test.
namespace TestSupport {

// Gives the test a new, empty sandbox root under the system's temporary folder and points the platform at it.
void setUpSandbox(const std::string& testName);
// Removes the test's sandbox root.
void tearDownSandbox();
// The current test's sandbox root.
std::filesystem::path sandboxRoot();

// Installs a new manual clock and empties the main run loop.
void setUpClock();
void tearDownClock();

}
