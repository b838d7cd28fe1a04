/*
 * Starts the application's main loop, naming its delegate class by text.
 */
#include "src/shell/TLAppMain.h"

#include "platform/ui/UIApplicationMain.h"

int TLAppMain(int argc, char** argv) { return UIApplicationMain(argc, argv, {}, "TLAppDelegate"); }
