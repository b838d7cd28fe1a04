#pragma once

#include "platform/core/Text.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"

#include <string>
#include <vector>

// The typesetter: lays an attributed text out in lines with the metrics of TextMetrics. Coordinates have
// their origin at the top left of the layout, y growing downwards, as views count them.
class TextLayout {
public:
    struct Options {
        // Points available for a line; 0 or less for one unwrapped line per paragraph.
        double width { 0 };
        // Points available for lines; 0 or less for no limit. Lines that would end below it are dropped, but
        // the first line is always kept.
        double height { 0 };
        // Lines at most; 0 for no limit.
        long numberOfLines { 0 };
        // The mode of text without a paragraph style, and of every paragraph when overrideLineBreakMode; it
        // wraps (truncating modes at words) and truncates the last line kept. A truncating mode that comes
        // from the text's own paragraph style instead keeps that paragraph on one line, as the platform's
        // typesetter does.
        NSLineBreakMode lineBreakMode { NSLineBreakMode::ByWordWrapping };
        bool overrideLineBreakMode { false };
        // The alignment of text without a paragraph style; Natural reads as Left.
        NSTextAlignment alignment { NSTextAlignment::Natural };
        // The font of text without a font attribute; nullptr for the platform's default (system, 12 points).
        Ref<UIFont> defaultFont;
    };

    // One shown character (or the ellipsis) of a line.
    struct Glyph {
        // UTF-16 range in the text; the ellipsis covers the characters it stands for.
        NSRange range;
        // Points from the line's left edge.
        double x { 0 };
        double advance { 0 };
        bool isEllipsis { false };
    };

    struct Line {
        // The characters of the text that the line holds, with its end-of-line character, if any.
        NSRange range;
        // What the line shows (ellipsis included, line break excluded), UTF-8.
        std::string text;
        // Top-left of the line box and its size; width is the typographic width without hanging spaces.
        CGRect rect;
        // Points above and below the baseline (descent positive).
        double ascent { 0 };
        double descent { 0 };
        // y of the baseline from the top of the layout.
        double baseline { 0 };
        bool isTruncated { false };
        std::vector<Glyph> glyphs;
    };

    TextLayout() = default;
    TextLayout(const NSAttributedString& text, const Options& options);
    TextLayout(const std::string& text, const Ref<UIFont>& font, const Options& options);

    const std::vector<Line>& lines() const { return _lines; }
    // The bounding size of the lines: the widest line's width and the bottom of the last line.
    CGSize size() const { return _size; }
    // True when characters were left out (dropped lines or an ellipsis).
    bool isTruncated() const { return _isTruncated; }
    // The lines' texts joined by "\n".
    std::string displayedText() const;

    // The character drawn under the point (its glyph box, full line height), or NSNotFound.
    size_t characterIndexAtPoint(CGPoint point) const;
    // The caret position nearest x on the line (0 … length of the text), as the platform's typesetter
    // answers the string index for a position; x is counted from the line's left edge.
    size_t stringIndexForPosition(size_t lineIndex, double x) const;

private:
    std::vector<Line> _lines;
    CGSize _size;
    bool _isTruncated { false };
};
