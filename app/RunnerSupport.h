#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <string_view>

// Reading a command line and saying what went wrong, shared by the runner's sources.
namespace RunnerSupport {

// The text without the white space at either end (space, tab, CR, LF).
std::string_view trimmed(std::string_view text);
// A whole or decimal number written as the whole text, finite; nothing otherwise.
std::optional<double> parseNumber(std::string_view text);
// The status's message when it failed, else "": a command's problem.
std::string failure(const Status& status);
// A command's problem that is the app's own doing (it did not take a link it was handed, it did not launch), as
// against the default: the command did not fit what the screen shows. The runner says the two apart when asked, so
// that the soak, which sends only commands that fit, counts as the app's errors exactly those.
std::string appFault(std::string problem);
// Whether the problem is the last one `appFault` made; forgets it either way.
bool takeAppFault(const std::string& problem);

}
