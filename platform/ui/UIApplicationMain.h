#pragma once

#include <string>

// The entry point of an app: launches the shared application with a delegate made from its class name and
// the options set for the next launch (UIApplication::launch), then turns the main run loop until the
// application is asked to stop, and tells the delegate it will terminate. Under the manual clock the caller
// drives time and the loop (tests, the runner), so it returns as soon as the launch is done. The principal
// class may only be empty or "UIApplication": the application object is the platform's own. Answers 0, or 1
// when nothing could be launched. Main thread.
int UIApplicationMain(
    int argc, char** argv, const std::string& principalClassName, const std::string& delegateClassName);
