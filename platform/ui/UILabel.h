#pragma once

#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIView.h"

#include <string>
#include <vector>

// A label: text in one font and colour, or attributed text, laid out with the deterministic metrics.
// Setting the text rebuilds the attributed text from the label's font, colour and alignment (when it is next
// asked for: most labels are only measured and drawn, which reads the text and font alone); setting the
// attributed text sets the text to its characters.
class UILabel : public UIView {
    TULO_OBJECT(UILabel, UIView)
public:
    UILabel();

    const std::string& text() const { return _text; }
    virtual void setText(const std::string& text);
    Ref<NSAttributedString> attributedText() const;
    virtual void setAttributedText(const Ref<NSAttributedString>& text);
    // The system font of 17 points unless set; setting nullptr restores it.
    const Ref<UIFont>& font() const { return _font; }
    virtual void setFont(const Ref<UIFont>& font);
    // Black unless set; setting nullptr restores it.
    const Ref<UIColor>& textColor() const { return _textColor; }
    virtual void setTextColor(const Ref<UIColor>& color);
    NSTextAlignment textAlignment() const { return _textAlignment; }
    virtual void setTextAlignment(NSTextAlignment alignment);
    NSLineBreakMode lineBreakMode() const { return _lineBreakMode; }
    virtual void setLineBreakMode(NSLineBreakMode mode);
    // Whether the code chose to cut a long text with an ellipsis or at its edge (set a truncating or the clipping mode
    // itself), rather than leaving the mode every label starts with.
    bool truncatesOnPurpose() const;

    // 0 for as many as the text needs.
    long numberOfLines { 1 };
    // Shrinks the font (down to minimumScaleFactor × its size, or minimumFontSize) so that a one-line text
    // fits the width.
    bool adjustsFontSizeToFitWidth { false };
    double minimumScaleFactor { 0 };
    double minimumFontSize { 0 };
    Ref<UIColor> highlightedTextColor;
    bool highlighted { false };
    bool enabled { true };
    Ref<UIColor> shadowColor;
    CGSize shadowOffset { 0, -1 };
    // The width at which a multi-line label wraps for its intrinsic size; 0 for none.
    double preferredMaxLayoutWidth { 0 };

    // The rect the text takes inside the bounds, at the top left of the bounds' width (the label draws it
    // centred vertically); 0 lines for no limit.
    virtual CGRect textRectForBounds(const CGRect& bounds, long numberOfLines) const;
    CGSize sizeThatFits(CGSize size) const override;
    // A one-line label takes its whole text's width, wider or narrower than before; a multi-line one wraps
    // at its current width.
    void sizeToFit() override;
    CGSize intrinsicContentSize() const override;

    // The font the text is shown in: the label's font, shrunk to fit when adjustsFontSizeToFitWidth.
    Ref<UIFont> displayedFont() const;
    // The text laid out as shown in the bounds: wrapped, cut to the lines and truncated. A subclass that draws its
    // text itself, in a layout of its own, answers with that layout, so what is read of the label is what it shows.
    virtual TextLayout layoutInBounds() const;
    // The lines shown, ellipsis included.
    std::vector<std::string> displayedLines() const;

    // Draws the text into the rect (the bounds in a draw pass): one DrawText command of the text in the
    // displayed font and colour. Subclasses draw more around it.
    void drawRect(const CGRect& rect) override;
    virtual void drawTextInRect(const CGRect& rect);

    void encodeWithCoder(NSCoder& coder) const override;
    void initWithCoder(const NSCoder& coder) override;
    // The colour the text is shown in now (highlighted or not).
    Ref<UIColor> displayedTextColor() const;

private:
    void rebuildAttributedText();
    TextLayout layoutFor(double width, double height, long lines, const Ref<UIFont>& font) const;
    Ref<NSAttributedString> displayString(const Ref<UIFont>& font) const;
    // The size of the text laid out in the box: plain texts from the shared kept sizes, an attributed text from
    // this label's last measure of it when nothing it depends on has changed since.
    CGSize measuredSize(double width, double height, long lines, const Ref<UIFont>& font) const;

    // The last measure of the attributed text. The text is held, so a new text is never taken for it: the label
    // replaces its attributed text on every change and never changes it in place.
    struct AttributedMeasure {
        Ref<NSAttributedString> text;
        std::string fontName;
        double pointSize { 0 };
        double width { 0 };
        double height { 0 };
        long lines { 0 };
        NSLineBreakMode lineBreakMode { NSLineBreakMode::ByTruncatingTail };
        NSTextAlignment alignment { NSTextAlignment::Left };
        CGSize size;
    };

    std::string _text;
    // Without _hasAttributedText, made from the text and the attributes when next asked for while stale.
    mutable Ref<NSAttributedString> _attributedText;
    mutable bool _isAttributedTextStale { false };
    Ref<UIFont> _font;
    Ref<UIColor> _textColor;
    NSTextAlignment _textAlignment { NSTextAlignment::Left };
    NSLineBreakMode _lineBreakMode { NSLineBreakMode::ByTruncatingTail };
    bool _isLineBreakModeChosen { false };
    bool _hasAttributedText { false };
    mutable AttributedMeasure _attributedMeasure;
};
