#pragma once

// What both request stacks do when a reply says the session has expired, before their own expiry block.
namespace SessionOut {

// Marks the user as logged out (isLogined of the shared user info's baseInfo, when the account classes are
// loaded) and calls the application delegate's "handleSessionOut" when it answers it. Both go by name, since
// the account classes and the app delegate live in layers above. Main thread.
void logOut();

}
