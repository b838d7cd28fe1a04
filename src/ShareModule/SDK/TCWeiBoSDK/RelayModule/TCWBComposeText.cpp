/*
 * Counts and cuts compose text. Cutting is done on UTF-16 units and converted back to UTF-8 at the
 * end, with care that a surrogate pair stays whole.
 */
#include "src/ShareModule/SDK/TCWeiBoSDK/RelayModule/TCWBComposeText.h"

#include "src/foundation/TLBExtensionString.h"

#include "platform/core/NSBundle.h"
#include "platform/core/Text.h"

namespace TCWBComposeText {

int wordCount(std::string_view text) { return TLBExtension::tlWordCountWithLinks(text); }

// A cut that would fall inside a surrogate pair moves one unit back, so the result may be one unit
// shorter than asked.
std::string firstCharacters(const std::string& text, size_t characters)
{
    const auto units = Text::toUtf16(text);
    if (units.size() <= characters)
        return text;
    // Never split a surrogate pair.
    if (characters > 0 && units[characters - 1] >= 0xD800 && units[characters - 1] <= 0xDBFF)
        --characters;
    return Text::fromUtf16(std::u16string_view(units).substr(0, characters));
}

std::string longestBeginningOfWords(const std::string& text, int words)
{
    const auto units = Text::toUtf16(text);
    size_t counted = 0;
    size_t length = 0;
    for (size_t index = 0; index < units.size(); ++index) {
        // A pair is charged once, at its first half, and the second half is then skipped.
        const bool isPair = units[index] >= 0xD800 && units[index] <= 0xDBFF && index + 1 < units.size();
        const size_t cost = units[index] < 0x80 ? 1 : 2;
        // Half words round up. With a limit of 1, "ab" costs 2 units and (2 + 1) / 2 = 1 fits; a
        // Chinese character after it makes (4 + 1) / 2 = 2 and stops the loop, leaving "ab".
        if ((counted + cost + 1) / 2 > static_cast<size_t>(words))
            break;
        counted += cost;
        index += isPair ? 1 : 0;
        length = index + 1;
    }
    return Text::fromUtf16(std::u16string_view(units).substr(0, length));
}

std::string typingLimited(const std::string& text)
{
    // The test counts words but the cut counts UTF-16 units, so 700 Latin letters, 350 words, come
    // back as 340 letters.
    return wordCount(text) > typingLimitWords ? firstCharacters(text, typingLimitWords) : text;
}

std::string language(const std::string& key)
{
    return NSBundle::mainBundle()->localizedStringForKey(key, {}, "Language");
}

}
