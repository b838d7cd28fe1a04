#pragma once

#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <functional>
#include <string>

class UIControl;
class UIViewController;

// What the lottery and red-envelope screens share: reading their URL parameters as the pages write them, the
// login-cookie test, the shell's URL handling and the login sheet by name.
namespace LotteryPageSupport {

bool has(const Json& parameters, const char* key);
// Percent-decoded UTF-8; the text itself when it does not decode.
std::string decoded(const std::string& text);
// Escapes what may not stand in a URL (blanks, non-ASCII text, "%"), keeping ":", "/", "?", "&", "=" and the
// other URL punctuation.
std::string escapedForURL(const std::string& text);
// The store's lottery pages: the mobile web host followed by "/index.php".
std::string lotteryAddress();
// The shared cookie store holds "DYN_USER_CONFIRM" or "DNY_USER_ID" for the URL.
bool hasLoginCookie(const std::string& URL);
// The shell's cookie writer for a page of the store (by name).
void assemblyRequest(const std::string& URL);
// Presents the login sheet over the screen with the screen as its delegate (by name).
void presentLoginSheet(const Ref<NSObject>& screen);
// Opens the URL outside the app when the system can: true when it did.
bool openOutside(const std::string& URL);
// Whether a web screen of the lottery pages may load a URL, by its "skipType": absent or 1 the screen's page
// rules, 2 its native jump, 0 another app when the system can open the URL (then NO), anything else YES.
bool decideBySkipType(const std::string& URL, const Json& parameters, const std::function<bool()>& pageRules,
    const std::function<bool()>& nativeJump);
// The application's delegate answering the selector; nothing when there is none.
Value callAppDelegate(const char* selector, Values arguments);

// A button action that calls the screen's method while the screen lives.
template <class Screen> TLBControlAction action(const Ref<Screen>& screen, void (Screen::*method)(UIControl*))
{
    WeakRef<Screen> weakScreen = screen;
    return TLBControlAction([weakScreen, method](UIControl& sender) {
        if (auto strongScreen = weakScreen.lock())
            ((*strongScreen).*method)(&sender);
    });
}

}
