/*
 * Turns a chat text into an attributed string, measures it, paints its words and pictures, and
 * maps a point back to a character. Measuring and drawing each rebuild the string through
 * drawCharAndPicture, while hit testing reuses the last one. sizeConstrainedToSize has to come
 * before drawing, because drawRect and characterIndexAtPoint lay the text out in the size it
 * stored.
 */
#include "src/chat/screens/TLFZXKFFaceLabel.h"

#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/foundation/TLBExtensionString.h"

#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/CGContext.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextLayoutRunDelegate.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

constexpr double faceLabelFontSize = 14;
constexpr double faceSide = 20; // Points.

Ref<UIFont> faceLabelFont() { return UIFont::systemFontOfSize(faceLabelFontSize); }

// Shared by measuring, drawing and hit testing: another font, wrap mode or line limit in one of
// them would put characters where the others don't expect them. A negative line count is passed on
// as 0.
TextLayout faceLabelLayout(const NSAttributedString& text, CGSize size, long numberOfLines)
{
    TextLayout::Options options;
    options.width = size.width;
    options.height = size.height;
    options.numberOfLines = numberOfLines > 0 ? numberOfLines : 0;
    options.lineBreakMode = NSLineBreakMode::ByCharWrapping;
    options.defaultFont = faceLabelFont();
    return TextLayout(text, options);
}

}

TULO_REGISTER_CLASS(TLFZXKFFaceLabel)

void TLFZXKFFaceLabel::initWithFrame(const CGRect& frame)
{
    UILabel::initWithFrame(frame);
    setFontAscent();
}

// UIFont gives the descender as a negative number; with the sign flipped, fltFontDescent is a
// distance below the baseline. This has to run before faces are placed, since with both values at
// 0 a picture would be centred on the baseline. fltFontHeight takes the point size, not ascent
// plus descent.
void TLFZXKFFaceLabel::setFontAscent()
{
    auto font = faceLabelFont();
    fltFontAscent = font->ascender();
    fltFontDescent = -font->descender();
    fltFontHeight = faceLabelFontSize;
}

void TLFZXKFFaceLabel::setText(const std::string& text)
{
    strContent_ = text;
    UILabel::setText(text);
    setNeedsDisplay();
}

void TLFZXKFFaceLabel::setText(const std::optional<std::string>& text)
{
    // No value leaves the label as it is, unlike an empty string, which clears the content.
    if (text)
        setText(*text);
}

void TLFZXKFFaceLabel::setParaStyleFor(NSMutableAttributedString& text) const
{
    auto style = std::make_shared<NSMutableParagraphStyle>();
    style->lineBreakMode = NSLineBreakMode::ByCharWrapping;
    style->lineSpacing = 5;
    text.addAttribute(
        NSParagraphStyleAttributeName, Value(std::static_pointer_cast<NSObject>(style)), NSMakeRange(0, text.length()));
}

Ref<NSMutableAttributedString> TLFZXKFFaceLabel::drawCharAndPicture()
{
    // Returns before matbstrContent_ is touched, so an earlier string can still be there while
    // strContent_ is empty; layoutInBounds therefore tests both.
    if (strContent_.empty())
        return nullptr;
    std::string working = strContent_;
    auto attributed = NSMutableAttributedString::create(strContent_);

    // Letters, digits, dots or characters from U+4E00 to U+9FA5 between square brackets. A match
    // is only a candidate: stringIsFace decides, and other bracketed text stays as words.
    static const Regex facePattern(R"(\[[a-zA-Z0-9\x{4e00}-\x{9fa5}\.]+\])");
    std::vector<std::string> codes;
    // Codes are collected before any replacement, because each replacement shifts the positions
    // after it. A code that occurs twice is listed twice.
    for (const auto& match : facePattern.allMatches(working)) {
        if (TLFZXKFEMRegistUtil::stringIsFace(match.text()))
            codes.push_back(match.text());
    }
    // The placeholder's box: 20 × 20, centred on the middle of the font's glyph box.
    double middle = (fltFontAscent - fltFontDescent) / 2;
    // The two heights add up to 20. With a font ascent of 13 and descent of 3 the middle is 5, so
    // the box reaches 15 above the baseline and 5 below it.
    Json box { { "ascent", middle + faceSide / 2 }, { "descent", faceSide / 2 - middle }, { "width", faceSide } };
    for (const auto& code : codes) {
        auto imageName = TLFZXKFEMRegistUtil::imgNameForFaceMean(code).value_or("");
        NSAttributes attributes { { TextLayoutRunDelegateAttributeName, Value(box) },
            { NSForegroundColorAttributeName, Value(std::static_pointer_cast<NSObject>(UIColor::clearColor())) },
            { imageNameAttribute, Value(imageName) } };
        // The first remaining occurrence is the right one, since codes come in text order and
        // earlier ones are already dashes. If [x] is a face, hi[x][x] has it at 2 and becomes
        // hi-[x]; the next round finds it at 3 and gives hi--.
        auto range = Text::rangeOfString(working, code);
        if (range.location == NSNotFound)
            continue;
        attributed->replaceCharactersInRange(range, NSAttributedString("-", attributes));
        // The plain copy gets the same dash as the attributed text to keep their indexes equal;
        // otherwise the next range would hit the wrong characters.
        working = Text::substringToIndex(working, range.location) + "-"
            + Text::substringFromIndex(working, NSMaxRange(range));
    }
    // Stored before the links are marked, because highlightLinksWithIndex works on this member and
    // returns at once when it is null.
    matbstrContent_ = attributed;
    // Searched after the replacement, so the ranges count in the laid-out text and not in the
    // original one.
    aryUrlMatches = TLBExtension::tlGetUrlFromStr(working);
    highlightLinksWithIndex(notFound);
    // Font and paragraph style come last and cover the full length, so the placeholders, inserted
    // with attributes of their own, carry them too.
    attributed->addAttribute(NSFontAttributeName, Value(std::static_pointer_cast<NSObject>(faceLabelFont())),
        NSMakeRange(0, attributed->length()));
    setParaStyleFor(*attributed);
    return attributed;
}

void TLFZXKFFaceLabel::highlightLinksWithIndex(long long index)
{
    if (!matbstrContent_)
        return;
    auto grey = std::static_pointer_cast<NSObject>(UIColor::grayColor());
    auto blue = std::static_pointer_cast<NSObject>(UIColor::blueColor());
    for (const auto& range : TLBExtension::tlGetUrlFromStr(matbstrContent_->string())) {
        matbstrContent_->addAttribute(
            NSForegroundColorAttributeName, Value(isIndex(index, range) ? grey : blue), range);
        matbstrContent_->addAttribute(
            NSUnderlineStyleAttributeName, Value(static_cast<long long>(NSUnderlineStyleSingle)), range);
    }
}

std::string TLFZXKFFaceLabel::laidOutText() const
{
    return matbstrContent_ ? matbstrContent_->string() : std::string();
}

// A range at 3 with length 4 accepts 3 to 7, so the position just behind the last character
// counts. Negative indexes are refused before the cast, which would make them huge.
bool TLFZXKFFaceLabel::isIndex(long long index, NSRange range)
{
    if (index < 0)
        return false;
    auto at = static_cast<size_t>(index);
    return range.location <= at && at <= range.location + range.length;
}

CGSize TLFZXKFFaceLabel::sizeConstrainedToSize(CGSize size)
{
    auto text = drawCharAndPicture();
    if (!text) {
        // Leaves no size of an earlier text behind for hit testing.
        sizeSelf_ = CGSize();
        return sizeSelf_;
    }
    auto layout = faceLabelLayout(*text, size, numberOfLines);
    auto suggested = layout.size();
    // Adds a point, then drops the fraction: 33.4 becomes 34, and so does 33. The width stays as
    // suggested.
    float height = static_cast<float>(suggested.height) + 1.0f;
    sizeSelf_ = CGSize { suggested.width, std::floor(height) };
    return sizeSelf_;
}

void TLFZXKFFaceLabel::drawRect(const CGRect&)
{
    auto text = drawCharAndPicture();
    auto context = UIGraphicsGetCurrentContext();
    // Nothing fits a frame of no size: the label draws once it has been measured.
    if (!text || !context || sizeSelf_.width <= 0 || sizeSelf_.height <= 0)
        return;
    // Laid out in the measured size rather than the rect or the bounds, to repeat the line breaks
    // that were measured.
    auto layout = faceLabelLayout(*text, sizeSelf_, numberOfLines);
    // A face is a glyph whose character carries a picture name. An ellipsis is excluded even where
    // its range starts at a placeholder, so it is drawn as text.
    auto isFace = [&](const TextLayout::Glyph& glyph) {
        auto name = text->attributeAtIndex(imageNameAttribute, glyph.range.location);
        return !glyph.isEllipsis && name.json() && name.json()->is_string();
    };
    // The words between the faces, each stretch where the layout placed it: a face's stand-in character is
    // never drawn, so the picture alone shows in its place. A link is a stretch of its own, in its colour and
    // underlined, as the attributes the links were given say.
    auto words = text->string();
    auto colourAt = [&](const TextLayout::Glyph& glyph) {
        auto colour = text->attributeAtIndex(NSForegroundColorAttributeName, glyph.range.location).objectAs<UIColor>();
        return colour ? colour : textColor();
    };
    auto isUnderlinedAt = [&](const TextLayout::Glyph& glyph) {
        auto style = text->attributeAtIndex(NSUnderlineStyleAttributeName, glyph.range.location);
        auto* value = style.json();
        return value && value->is_number_integer() && value->get<long long>() != 0;
    };
    for (const auto& line : layout.lines()) {
        const auto& glyphs = line.glyphs;
        for (size_t start = 0; start < glyphs.size();) {
            if (isFace(glyphs[start])) {
                ++start;
                continue;
            }
            auto colour = colourAt(glyphs[start]);
            bool isUnderlined = isUnderlinedAt(glyphs[start]);
            size_t end = start;
            std::string stretch;
            // The first glyph matches itself, so end moves past start and glyphs[end - 1] exists.
            // Colours are compared by value, since equal colours may be separate objects.
            while (end < glyphs.size() && !isFace(glyphs[end]) && *colourAt(glyphs[end]) == *colour
                && isUnderlinedAt(glyphs[end]) == isUnderlined) {
                stretch += glyphs[end].isEllipsis ? "\u2026" : Text::substringWithRange(words, glyphs[end].range);
                ++end;
            }
            double left = glyphs[start].x;
            double right = glyphs[end - 1].x + glyphs[end - 1].advance;
            CGDrawCommand command;
            command.kind = CGDrawCommand::Kind::DrawText;
            // The text box reaches at least to the end of the line, while the underline spans only
            // the glyphs. With left 30, right 80 and a line width of 200, the box is 170 wide and
            // the underline 50.
            command.rect = CGRectMake(line.rect.origin.x + left, line.rect.origin.y,
                std::max(right, line.rect.size.width) - left, line.rect.size.height);
            command.text = stretch;
            command.font = faceLabelFont();
            command.fillColor = colour;
            context->record(std::move(command));
            if (isUnderlined) {
                CGContextSetFillColorWithColor(context, colour);
                CGContextFillRect(context, CGRectMake(line.rect.origin.x + left, line.baseline + 1, right - left, 1));
            }
            start = end;
        }
    }
    for (const auto& line : layout.lines()) {
        for (const auto& glyph : line.glyphs) {
            auto name = text->attributeAtIndex(imageNameAttribute, glyph.range.location);
            auto* imageName = name.json();
            if (glyph.isEllipsis || !imageName || !imageName->is_string())
                continue;
            auto image = UIImage::imageNamed(imageName->get<std::string>());
            if (!image)
                continue;
            auto boxValue = text->attributeAtIndex(TextLayoutRunDelegateAttributeName, glyph.range.location);
            auto* box = boxValue.json();
            double ascent = box ? box->value("ascent", 0.0) : 0;
            double descent = box ? box->value("descent", 0.0) : 0;
            // Centres the picture in its box. With 15 and 5 the last term is 0 and the top lies 15
            // above the baseline; without a box it lies 10 above.
            double top = line.baseline - ascent + (ascent + descent - faceSide) / 2;
            image->drawInRect(CGRectMake(line.rect.origin.x + glyph.x, top, faceSide, faceSide));
        }
    }
}

TextLayout TLFZXKFFaceLabel::layoutInBounds() const
{
    if (!matbstrContent_ || strContent_.empty())
        return UILabel::layoutInBounds();
    return faceLabelLayout(*matbstrContent_, bounds().size, numberOfLines);
}

long long TLFZXKFFaceLabel::characterIndexAtPoint(CGPoint point)
{
    if (!matbstrContent_)
        return notFound;
    bool hasFont = true;
    bool hasStyle = true;
    // One run without the attribute is enough to clear its flag, and the attribute is then added
    // over the full length.
    matbstrContent_->enumerateAttributes(
        NSMakeRange(0, matbstrContent_->length()), [&](const NSAttributes& attributes, NSRange, bool*) {
            hasFont = hasFont && attributes.contains(NSFontAttributeName);
            hasStyle = hasStyle && attributes.contains(NSParagraphStyleAttributeName);
        });
    if (!hasFont)
        matbstrContent_->addAttribute(NSFontAttributeName, Value(std::static_pointer_cast<NSObject>(font())),
            NSMakeRange(0, matbstrContent_->length()));
    if (!hasStyle)
        setParaStyleFor(*matbstrContent_);
    if (point.x < 0 || point.y < 0 || point.x > sizeSelf_.width || point.y > sizeSelf_.height)
        return notFound;
    auto layout = faceLabelLayout(*matbstrContent_, sizeSelf_, numberOfLines);
    const auto& lines = layout.lines();
    for (size_t index = 0; index < lines.size(); ++index) {
        const auto& line = lines[index];
        // Above this line's glyph box: a gap between lines, or above the text.
        if (point.y < std::floor(line.baseline - line.ascent))
            return notFound;
        // Floor above and ceiling here widen the glyph box to whole points: baseline 13.4, ascent
        // 13 and descent 3.2 accept y from 0 to 17. A point beside a short line fails this test
        // and moves on to the next line, where it lies above the glyph box, or runs out of lines;
        // both give notFound.
        if (point.x >= line.rect.origin.x && point.x <= line.rect.origin.x + line.rect.size.width
            && point.y <= std::ceil(line.baseline + line.descent))
            return static_cast<long long>(layout.stringIndexForPosition(index, point.x - line.rect.origin.x));
    }
    return notFound;
}
