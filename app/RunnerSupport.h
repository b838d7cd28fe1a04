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

}
