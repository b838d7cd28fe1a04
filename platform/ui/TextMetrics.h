#pragma once

#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"

#include <string>

// The deterministic text metrics: the same sizes on every machine, and simple enough for a test to work out.
//
// Advance of one character, as a fraction of the font's size:
//   - CJK ideographs, kana, hangul, full-width forms and CJK punctuation (East Asian width "wide" or
//     "full"), emoji, "…" and "—": 1.
//   - Latin from one table: space, "i", "j", "l", "I" and the narrow marks . , : ; ' ! | `: 1/4;
//     "f", "r", "t" and ( ) [ ] { } - " / \: 5/16; other lower-case letters and the digits: 1/2;
//     "m", "w": 3/4; other upper-case letters: 5/8; "M", "W": 7/8; other ASCII marks: 9/16; tab: 1.
//   - Combining marks, variation selectors, joiners and emoji modifiers: 0. Anything else: 1/2.
// Bold and italic fonts advance as the regular one. A line is as high as its font's lineHeight
// (round(1.2 × size)); the tallest font on a line sets it.
//
// Lines wrap at spaces (a space run hangs at the end of its line and is not measured) and on either side of
// any wide character; a word longer than the line breaks between characters. Character wrapping breaks
// between any two characters. "\n", "\r\n", "\r" and U+2028/U+2029 always end a line. Truncation puts "…" at
// the end, the start or the middle of the last line shown.
class TextMetrics {
public:
    // Points of advance of one code point in the font.
    static double advanceOfCharacter(char32_t character, const UIFont& font);
    // Points of the text on one line, unrounded.
    static double widthOfText(const std::string& text, const UIFont& font);

    // The older single-font measuring: the text on one line, width and height rounded up to whole points.
    // Empty text measures {0, 0}.
    static CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font);
    // Wrapped within the width as the mode says (truncating modes wrap at words and cut the last line that
    // fits in the height); only whole lines that fit in the height count, and at least one. Rounded up.
    static CGSize sizeWithFont(
        const std::string& text, const Ref<UIFont>& font, CGSize constrainedSize, NSLineBreakMode lineBreakMode);
    // The same for one line cut at the width.
    static CGSize sizeWithFont(
        const std::string& text, const Ref<UIFont>& font, double width, NSLineBreakMode lineBreakMode);

    // The newer measuring: without UsesLineFragmentOrigin the text is one line; with it, lines wrap within
    // the width, and TruncatesLastVisibleLine drops lines below the height. Unrounded.
    static CGRect boundingRectWithSize(
        const std::string& text, CGSize size, NSStringDrawingOptions options, const NSAttributes& attributes);
    static CGRect boundingRectWithSize(const NSAttributedString& text, CGSize size, NSStringDrawingOptions options);

    // The number of lines the text takes wrapped within the width (0 for empty text).
    static long numberOfLines(
        const std::string& text, const Ref<UIFont>& font, double width, NSLineBreakMode lineBreakMode);
};
