#pragma once

#include "platform/core/Text.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RegexOptions : unsigned {
    None = 0,
    CaseInsensitive = 1 << 0,
    Multiline = 1 << 1, // '^' and '$' match at every line's start and end.
    DotMatchesAll = 1 << 2, // '.' matches line separators too.
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b)
{
    return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool operator&(RegexOptions a, RegexOptions b)
{
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

// One match; ranges are in UTF-16 units of the searched text.
struct RegexMatch {
    // Index 0 is the whole match and index n the n-th capture group. A group that took no part in the match
    // has the range {NSNotFound, 0} and empty text.
    std::vector<NSRange> ranges;
    std::vector<std::string> texts;

    NSRange range() const { return ranges.front(); }
    const std::string& text() const { return texts.front(); }
    size_t numberOfRanges() const { return ranges.size(); }
    // {NSNotFound, 0} for an index past the last group.
    NSRange rangeAtIndex(size_t index) const;
    // Empty for an index past the last group.
    std::string textAtIndex(size_t index) const;
};

// An ICU regular expression, compiled once. A pattern that does not compile is logged and then matches
// nothing. Copies share the compiled pattern, and one Regex may be used from several threads at once.
class Regex {
public:
    explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

    bool isValid() const;
    // Whether the whole text matches, as a "SELF MATCHES" predicate asks.
    bool matchesWhole(std::string_view text) const;
    std::optional<RegexMatch> firstMatch(std::string_view text) const;
    std::vector<RegexMatch> allMatches(std::string_view text) const;
    // Replaces every match by the template, where $0-$9 stand for groups and '\' escapes the next character.
    // An invalid pattern or template leaves the text as it is.
    std::string replaceAll(std::string_view text, std::string_view replacementTemplate) const;

    // Whether the whole text matches the pattern.
    static bool matches(std::string_view text, std::string_view pattern, RegexOptions options = RegexOptions::None);

private:
    struct Compiled;
    std::shared_ptr<const Compiled> _compiled; // Null when the pattern does not compile.
};
