/*
 * Searches UTF-8 text with ICU. The constructor compiles a pattern into a Compiled that copies
 * share and no method changes; each search converts its text to UTF-16 and makes its own matcher,
 * which keeps the search state out of reach of other threads. firstMatch and allMatches read the
 * matcher's position through matchOf. When nothing was compiled, the searches find nothing and
 * replaceAll returns its text unchanged.
 */
#include "platform/core/Regex.h"

#include "platform/core/Log.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

namespace {

icu::UnicodeString unicodeOf(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8Of(const icu::UnicodeString& text)
{
    std::string result;
    text.toUTF8String(result);
    return result;
}

// Reads the groups of the matcher's current match, so a find must have just succeeded. Offsets
// count UTF-16 units: in "😀a" the "a" starts at 2, although four UTF-8 bytes precede it.
RegexMatch matchOf(const icu::RegexMatcher& matcher, const icu::UnicodeString& input)
{
    RegexMatch match;
    int32_t groupCount = matcher.groupCount();
    for (int32_t group = 0; group <= groupCount; ++group) {
        UErrorCode status = U_ZERO_ERROR;
        int32_t start = matcher.start(group, status);
        int32_t end = matcher.end(group, status);
        // With "(a)|(b)" on "b", group 1 starts at -1. Both lists still get an entry for it, which
        // keeps group 2 at index 2.
        if (U_FAILURE(status) || start < 0) {
            match.ranges.push_back({ NSNotFound, 0 });
            match.texts.emplace_back();
            continue;
        }
        match.ranges.push_back({ static_cast<size_t>(start), static_cast<size_t>(end - start) });
        match.texts.push_back(utf8Of(input.tempSubStringBetween(start, end)));
    }
    return match;
}

}

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

NSRange RegexMatch::rangeAtIndex(size_t index) const
{
    return index < ranges.size() ? ranges[index] : NSRange { NSNotFound, 0 };
}

std::string RegexMatch::textAtIndex(size_t index) const { return index < texts.size() ? texts[index] : std::string(); }

Regex::Regex(std::string_view pattern, RegexOptions options)
{
    // These options have other bit values than ICU's flags, so each is translated rather than
    // cast.
    uint32_t flags = 0;
    if (options & RegexOptions::CaseInsensitive)
        flags |= UREGEX_CASE_INSENSITIVE;
    if (options & RegexOptions::Multiline)
        flags |= UREGEX_MULTILINE;
    if (options & RegexOptions::DotMatchesAll)
        flags |= UREGEX_DOTALL;
    UParseError parseError {};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(unicodeOf(pattern), flags, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        Log::warning("Regex: pattern does not compile (" + std::string(u_errorName(status)) + " at offset "
            + std::to_string(parseError.offset) + "): " + std::string(pattern));
        return;
    }
    auto result = std::make_shared<Compiled>();
    result->pattern = std::move(compiled);
    _compiled = std::move(result);
}

bool Regex::isValid() const { return _compiled != nullptr; }

bool Regex::matchesWhole(std::string_view text) const
{
    if (!_compiled)
        return false;
    // The matcher refers to this string without copying it, so it must be a local that outlives
    // the matcher, not a temporary in the call.
    auto input = unicodeOf(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return false;
    bool matched = matcher->matches(status);
    return U_SUCCESS(status) && matched;
}

std::optional<RegexMatch> Regex::firstMatch(std::string_view text) const
{
    if (!_compiled)
        return std::nullopt;
    auto input = unicodeOf(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    return matchOf(*matcher, input);
}

std::vector<RegexMatch> Regex::allMatches(std::string_view text) const
{
    std::vector<RegexMatch> matches;
    if (!_compiled)
        return matches;
    auto input = unicodeOf(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return matches;
    // ICU steps past an empty match, so the loop ends: "a*" on "baa" gives {0, 0}, {1, 2} and {3,
    // 0}. An error midway keeps the matches found before it.
    while (matcher->find(status) && U_SUCCESS(status))
        matches.push_back(matchOf(*matcher, input));
    return matches;
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacementTemplate) const
{
    if (!_compiled)
        return std::string(text);
    auto input = unicodeOf(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(_compiled->pattern->matcher(input, status));
    if (U_FAILURE(status))
        return std::string(text);
    // With "(a)(b)" the template "$2-$1" turns "ab" into "b-a"; "$3" names no group and fails.
    auto replaced = matcher->replaceAll(unicodeOf(replacementTemplate), status);
    if (U_FAILURE(status)) {
        Log::warning("Regex: replacement template is invalid (" + std::string(u_errorName(status)) + ")");
        return std::string(text);
    }
    return utf8Of(replaced);
}

bool Regex::matches(std::string_view text, std::string_view pattern, RegexOptions options)
{
    // Compiles the pattern on each call; a caller that repeats a pattern does better to keep a
    // Regex.
    return Regex(pattern, options).matchesWhole(text);
}
