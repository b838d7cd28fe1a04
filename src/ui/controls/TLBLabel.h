#pragma once

#include "src/ui/controls/ControlFactory.h"
#include "src/ui/controls/Forward.h"
#include "src/ui/controls/TLBTargetAction.h"

#include "platform/core/Json.h"
#include "platform/core/Text.h"
#include "platform/ui/UILabel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The text label of every screen. It keeps an attributed working copy of its text, rebuilt whenever the text
// or the font is set, so that callers can colour, set the font of, underline and space parts of the text by
// UTF-16 range; and it turns ranges of its text into tappable links with their own normal and pressed colours,
// found by hit-testing the laid-out text. Main thread only.
class TLBLabel : public UILabel {
    TULO_OBJECT(TLBLabel, UILabel)
public:
    // A tappable range, in the order added.
    struct TapTarget {
        TLBLabelAction action;
        // Clamped to the text when added; clamped again to the text of the moment when used.
        NSRange range;
        Ref<UIColor> normalTextColor;
        Ref<UIColor> highLightTextColor; // Nothing when none was given.
        Ref<UIColor> normalBgColor;
        Ref<UIColor> highLightBgColor; // Nothing when none was given.
    };

    TLBLabel();
    ~TLBLabel() override;

    template <class Self = TLBLabel> static Ref<Self> getWithFrame(const CGRect& frame)
    {
        auto label = std::make_shared<Self>();
        label->initWithFrame(frame);
        return label;
    }
    template <class Self = TLBLabel>
    static Ref<Self> getWithFrame(
        const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor, const Ref<UIFont>& textFont)
    {
        auto label = std::make_shared<Self>();
        label->initWithFrame(frame, text, textColor, textFont);
        return label;
    }
    template <class Self = TLBLabel>
    static Ref<Self> getWithFrame(const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor,
        const Ref<UIFont>& textFont, NSTextAlignment textAlignment)
    {
        auto label = std::make_shared<Self>();
        label->initWithFrame(frame, text, textColor, textFont, textAlignment);
        return label;
    }

    // The platform's initialiser, a clear background and black text, then initVariable.
    void initWithFrame(const CGRect& frame) override;
    // Left aligned.
    virtual void initWithFrame(
        const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor, const Ref<UIFont>& textFont);
    // Sets, in this order, the text colour, the font, the alignment and the text.
    virtual void initWithFrame(const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor,
        const Ref<UIFont>& textFont, NSTextAlignment textAlignment);
    virtual void initVariable();

    // Both start the styling afresh: the text shows plain, and range operations apply from then on.
    void setText(const std::string& text) override;
    void setFont(const Ref<UIFont>& font) override;
    void setAttributedText(const Ref<NSAttributedString>& text) override;

    // Free parameters for whoever handles the label (a JSON object once used).
    Json& mdicParam();
    const std::vector<TapTarget>& maryTargets() const { return _maryTargets; }

    // The working copy: the text in the label's font over its whole length.
    void initAttributeString();
    void cleanAttribute();
    // The range clamped to the text: a location at or past the end moves to the last character, a length past
    // the end is cut. Nothing for an empty text.
    std::optional<NSRange> protectRange(NSRange range) const;

    using UILabel::setTextColor;
    // Range styling: each changes the working copy and shows all of it. A colour or font not given is left
    // alone; ranges are clamped to the text, and nothing is styled on an empty text.
    void setTextColor(const Ref<UIColor>& textColor, const Ref<UIFont>& textFont, NSRange range);
    void setBgColor(const Ref<UIColor>& bgColor, const Ref<UIColor>& textColor, NSRange range);
    // A single underline; the colour too from system 7 on.
    void addUnderline(const Ref<UIColor>& color, NSRange range);
    // Line spacing in points over the whole text, with the label's line-break mode and alignment.
    void setLineSpace(double spacing);
    // The range is accepted for the callers' sake: the spacing always covers the whole text.
    void setLineSpace(double spacing, NSRange range);

    // A tappable range: a touch that lifts on it sends the action, with this label, on the next turn of the main
    // loop. Normal colours not given are the label's text and background colours. Touches reach the label only
    // while its user interaction is on, which the caller switches on.
    void addTarget(const TLBLabelAction& action, const Ref<UIColor>& normalTextColor,
        const Ref<UIColor>& highLightTextColor, const Ref<UIColor>& normalBgColor, const Ref<UIColor>& highLightBgColor,
        NSRange range);

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    // The index (UTF-16) of the caret position under a point of the label, or NSNotFound.
    size_t characterIndexAtPoint(CGPoint point) const;
    // The rectangle the text occupies in the bounds, centred vertically as the label draws it.
    CGRect textRect() const;
    // Pads a short text with "\n " so that it sits at the top of a multi-line label.
    void alignToTop();

private:
    void showWorkingCopy();
    // The first record whose range, clamped to the current text, holds the index (the position just after the
    // range counts as inside).
    const TapTarget* targetAtIndex(size_t index) const;
    const TapTarget* targetUnderTouches(const UITouchSet& touches) const;

    Ref<NSMutableAttributedString> _attributeString;
    // Set by a new text or font until the working copy of them is made.
    bool _isWorkingCopyDue { false };
    std::unique_ptr<Json> _mdicParam;
    std::vector<TapTarget> _maryTargets;
};

// Redeclares the factories in a subclass of TLBLabel (see ControlFactory.h).
#define TLB_LABEL_FACTORIES(ClassName)                                                                               \
public:                                                                                                              \
    TLB_FORWARD_FACTORY(TLBLabel, ClassName, getWithFrame, (const CGRect& frame), (frame))                           \
    TLB_FORWARD_FACTORY(TLBLabel, ClassName, getWithFrame,                                                           \
        (const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor, const Ref<UIFont>& textFont),  \
        (frame, text, textColor, textFont))                                                                          \
    TLB_FORWARD_FACTORY(TLBLabel, ClassName, getWithFrame,                                                           \
        (const CGRect& frame, const std::string& text, const Ref<UIColor>& textColor, const Ref<UIFont>& textFont,   \
            NSTextAlignment textAlignment),                                                                          \
        (frame, text, textColor, textFont, textAlignment))                                                           \
                                                                                                                     \
private:
