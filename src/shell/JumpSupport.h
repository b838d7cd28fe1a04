#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class UINavigationController;
class UIViewController;

// What the jump dispatchers share: the application delegate's services by selector, the values of jump items and
// URL parameters, and screens made by class name, given their keys and pushed. A class that is not registered
// opens nothing. Main thread.
namespace JumpSupport {

// The application's delegate; nothing when none is set.
Ref<NSObject> appDelegate();
// A service of the application's delegate by selector; nothing when it does not answer it.
Value callDelegate(std::string_view selector, Values arguments = {});

// A string with at least one character.
bool isNonEmptyText(const Json& value);
// The value under the key when it is a non-empty string.
std::optional<std::string> nonEmptyText(const Json& dictionary, std::string_view key);
// The value under the key as JsonField::textOrNumber reads it; nothing when absent or null.
Value textOrNothing(const Json& dictionary, std::string_view key);
// The value under the key; JSON null when absent or when the dictionary is no dictionary.
Json valueFor(const Json& dictionary, std::string_view key);
// The text with its percent escapes removed as UTF-8; the text itself when it has a broken escape.
std::string percentDecoded(std::string_view text);
// The local time now as "yyyy-MM-dd HH:mm:ss".
std::string nowText();
// The store's mobile web site (a setting of the environment), without a trailing "/".
std::string mobileWebHost();
// The base of every mobile API request: the mobile API host followed by "/mobile".
std::string mobileAPIBase();

// An argument of a call by name that is a text; nothing for any other argument or one past the end.
std::optional<std::string> textArgument(const Values& arguments, size_t index);

// The navigation controller a screen argument stands for: itself, or the screen's own.
Ref<UINavigationController> navigationOf(const Ref<NSObject>& screen);
// A new screen of the registered class; nothing for an unknown class or one that is no screen.
Ref<UIViewController> makeScreen(std::string_view className);
// Pushes the screen on the navigation controller; false when either is missing.
bool push(const Ref<UINavigationController>& navigation, const Ref<NSObject>& screen, bool animated = true);

using Keys = std::initializer_list<std::pair<const char*, Value>>;
// Makes the screen, sends it the initialiser (when given), sets its keys in order and pushes it animated; the
// screen, or nothing when the class is unknown.
Ref<UIViewController> openScreen(const Ref<UINavigationController>& navigation, std::string_view className, Keys keys,
    std::string_view initialiser = {}, Values initialiserArguments = {});

// Opens an account page by its page code (TLMJumpToMyTuloParam through TLFJumpToMyTulo) on the navigation
// controller given; nothing stands for the account tab's own.
void openAccountPage(long long pageCode, const Value& navigation, const std::optional<std::string>& prop27 = {});

// A plug-in bus message to a module manager.
void busCall(const std::string& manager, const std::string& method, Values arguments);

}

namespace JumpSupport {

// Hands the link model (a new TLFSchemeModel given these keys; absent values become "") to a new TLFSchemeVC
// with the root screen: a recognised store page opens natively, any other page in the web page screen.
struct SchemeLink {
    std::string strURL {};
    std::optional<std::string> strTitle {};
    std::optional<std::string> strFrom {};
    std::optional<std::string> strProp27 {};
    std::optional<std::string> strShareDesc {};
    std::optional<Json> dicWebBCL {};
};
void openSchemeLink(const Ref<UIViewController>& root, const SchemeLink& link);

}
