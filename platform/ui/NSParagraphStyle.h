#pragma once

#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

enum class NSTextAlignment { Left = 0, Center = 1, Right = 2, Justified = 3, Natural = 4 };

enum class NSLineBreakMode {
    ByWordWrapping = 0,
    ByCharWrapping = 1,
    ByClipping = 2,
    ByTruncatingHead = 3,
    ByTruncatingTail = 4,
    ByTruncatingMiddle = 5,
};

// How the paragraphs of an attributed text are laid out. Treat a style as immutable once it is in a text;
// change a mutableCopy.
class NSParagraphStyle : public NSObject {
    TULO_OBJECT(NSParagraphStyle, NSObject)
public:
    static Ref<NSParagraphStyle> defaultParagraphStyle();
    Ref<NSMutableParagraphStyle> mutableCopy() const;

    // Points added between the lines of a paragraph.
    double lineSpacing { 0 };
    // Points added after a paragraph.
    double paragraphSpacing { 0 };
    NSTextAlignment alignment { NSTextAlignment::Natural };
    NSLineBreakMode lineBreakMode { NSLineBreakMode::ByWordWrapping };
    // Points of indent of a paragraph's first line and of its other lines.
    double firstLineHeadIndent { 0 };
    double headIndent { 0 };
    // Bounds of a line's height in points; 0 sets no bound.
    double minimumLineHeight { 0 };
    double maximumLineHeight { 0 };

    bool isEqual(const NSParagraphStyle& other) const;
};

class NSMutableParagraphStyle final : public NSParagraphStyle {
    TULO_OBJECT(NSMutableParagraphStyle, NSParagraphStyle)
};
