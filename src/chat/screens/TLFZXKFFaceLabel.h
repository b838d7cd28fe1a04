#pragma once

#include "platform/core/Text.h"
#include "platform/ui/UILabel.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

class NSMutableAttributedString;

// The label of a chat text bubble: emoticon codes become 20 × 20 pictures over one-character placeholders, links are
// underlined, and a point tells the character under it. The text is laid out anew for every measuring, drawing and
// hit test; the last measured size is the draw size. Indexes are UTF-16 units of the laid-out text. Main thread.
class TLFZXKFFaceLabel final : public UILabel {
    TULO_OBJECT(TLFZXKFFaceLabel, UILabel)
public:
    // What characterIndexAtPoint answers outside the text, and what highlights no link.
    static constexpr long long notFound = std::numeric_limits<long long>::max();
    // The attribute naming a placeholder's picture.
    static constexpr const char* imageNameAttribute = "imageName";

    void initWithFrame(const CGRect& frame) override;
    // Keeps the text and redraws; the empty text draws nothing.
    void setText(const std::string& text) override;
    // Nothing keeps the previous text.
    void setText(const std::optional<std::string>& text);
    const std::string& getContentText() const { return strContent_; }
    // The text as last laid out, each emoticon one placeholder character.
    std::string laidOutText() const;
    // The laid-out size within the size: the suggested width and floor(height + 1); it becomes the draw size.
    CGSize sizeConstrainedToSize(CGSize size);
    // The text with its placeholders, coloured links, font and paragraph style; nothing for an empty text.
    Ref<NSMutableAttributedString> drawCharAndPicture();
    void drawRect(const CGRect& rect) override;
    // The text as drawn, its faces as their placeholders, laid out in the label's own font and wrapping within its
    // bounds; the inherited text until the label has been drawn or measured.
    TextLayout layoutInBounds() const override;
    long long characterIndexAtPoint(CGPoint point);
    // The link that holds the index turns grey, every other one blue, all underlined.
    void highlightLinksWithIndex(long long index);
    // Both ends included.
    static bool isIndex(long long index, NSRange range);
    void setParaStyleFor(NSMutableAttributedString& text) const;
    void setFontAscent();

    std::vector<NSRange> aryUrlMatches;
    double fltFontAscent { 0 };
    double fltFontDescent { 0 };
    double fltFontHeight { 0 };

private:
    std::string strContent_;
    Ref<NSMutableAttributedString> matbstrContent_;
    CGSize sizeSelf_;
};
