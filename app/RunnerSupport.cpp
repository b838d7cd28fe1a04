/*
 * Small text helpers for commands, and a one-place memory of the last app fault, which appFault
 * fills and takeAppFault compares and empties.
 */
#include "app/RunnerSupport.h"

#include <charconv>
#include <cmath>

namespace RunnerSupport {

std::string_view trimmed(std::string_view text)
{
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> parseNumber(std::string_view text)
{
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12abc" stops before the end and is refused; from_chars also accepts "inf" and "nan", which
    // the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string failure(const Status& status) { return status ? std::string() : status.error().message; }

namespace {
std::string& lastAppFault()
{
    static std::string problem;
    return problem;
}
}

std::string appFault(std::string problem)
{
    lastAppFault() = problem;
    return problem;
}

bool takeAppFault(const std::string& problem)
{
    // An empty problem never matches, even when no fault is remembered.
    bool isTheAppFault = !problem.empty() && problem == lastAppFault();
    lastAppFault().clear();
    return isTheAppFault;
}

}
