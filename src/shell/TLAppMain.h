#pragma once

// The app's entry point: runs the application's main loop with TLAppDelegate as the delegate class (see
// UIApplicationMain) and answers the loop's result.
int TLAppMain(int argc, char** argv);
