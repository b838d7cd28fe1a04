#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIDataDetectorTypes.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIScrollView.h"

#include <optional>
#include <string>
#include <vector>

// What a text view asks and tells its delegate, which is also its scroll view's delegate. The questions answer
// nothing when the delegate does not implement them; the view then goes ahead.
class UITextViewDelegate : public virtual UIScrollViewDelegate {
public:
    virtual std::optional<bool> textViewShouldBeginEditing(UITextView&) { return std::nullopt; }
    virtual void textViewDidBeginEditing(UITextView&) { }
    virtual std::optional<bool> textViewShouldEndEditing(UITextView&) { return std::nullopt; }
    virtual void textViewDidEndEditing(UITextView&) { }
    // Asked before a key replaces the characters in `range` (UTF-16 units of the current text) with `text`:
    // one typed character, a whole pasted text, "\n" for the return key, or "" for a deletion.
    virtual std::optional<bool> textView(UITextView&, NSRange range, const std::string& text) { return std::nullopt; }
    // After each edit by a key.
    virtual void textViewDidChange(UITextView&) { }
    // After the selection moves, by a key or by program.
    virtual void textViewDidChangeSelection(UITextView&) { }
    // Asked when a tap lifts on a link of a view that is not editable: the link's URL text (its
    // NSLinkAttributeName) and its range (UTF-16 units). Unless the answer is false the system opens the URL.
    virtual std::optional<bool> textViewShouldInteractWithURLInRange(
        UITextView&, const std::string& url, NSRange characterRange)
    {
        return std::nullopt;
    }
};

// A multi-line text input that scrolls its text.
//
// Editing works as the text field's does, with the text view's delegate questions and notifications
// (UITextViewTextDidBeginEditingNotification, ...DidChange..., ...DidEndEditing...), and no control events:
// each edit by a key calls textViewDidChangeSelection and textViewDidChange, then posts the change
// notification. The return key types a line break.
//
// The content is as wide as the bounds and as high as the text wrapped within the bounds' width less the
// text container inset and a 5-point padding on either side (one line for an empty text), plus the inset.
class UITextView : public UIScrollView, public TextInput {
    TULO_OBJECT(UITextView, UIScrollView)
public:
    // Points of padding on either side of each line, inside the text container inset.
    static constexpr double lineFragmentPadding = 5;

    UITextView();
    ~UITextView() override;

    void initWithFrame(const CGRect& frame) override;

    // Held weakly. The scroll view's delegate; it also hears the text view's questions when it is a
    // UITextViewDelegate.
    Ref<UITextViewDelegate> delegate() const { return _textViewDelegate.lock(); }
    void setDelegate(const WeakRef<UIScrollViewDelegate>& delegate) override;

    // By program: no delegate question or notification; the cursor goes to the end.
    virtual void setText(const std::string& text);
    // The text in the view's font, colour and alignment unless attributed text was set.
    Ref<NSAttributedString> attributedText() const;
    // Also sets the text to its characters.
    virtual void setAttributedText(const Ref<NSAttributedString>& text);

    // The system font of 12 points unless set, as on the platform; nullptr restores it.
    const Ref<UIFont>& font() const { return _font; }
    virtual void setFont(const Ref<UIFont>& font);
    // Black unless set; nullptr restores it.
    const Ref<UIColor>& textColor() const { return _textColor; }
    virtual void setTextColor(const Ref<UIColor>& color);
    NSTextAlignment textAlignment { NSTextAlignment::Left };

    bool isEditable() const override { return _editable; }
    // A view that stops being editable while editing ends editing.
    void setEditable(bool editable);
    // Stored only.
    bool selectable { true };
    // In a view that is not editable, telephone numbers and web addresses ("http://", "https://", "www.") of the
    // text become links that a tap opens; addresses and dates are only kept as flags.
    unsigned dataDetectorTypes { UIDataDetectorTypeNone };
    struct DetectedLink {
        NSRange range; // UTF-16 units of the text.
        std::string URL; // "tel:" and the number's digits, or the web address ("http://" before a bare "www.").
    };
    // The links the detectors find in the text now, in text order; none while the view is editable.
    std::vector<DetectedLink> detectedLinks() const;
    UIEdgeInsets textContainerInset() const { return _textContainerInset; }
    void setTextContainerInset(const UIEdgeInsets& inset);

    bool isEditing() const { return isFirstResponder(); }

    void setFrame(const CGRect& frame) override;
    void setBounds(const CGRect& bounds) override;
    // The given width, and the height of the text wrapped within it (one line for an empty text) plus the text
    // container inset.
    CGSize sizeThatFits(CGSize size) const override;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    // A tap begins editing; in a view that is not editable but selectable, a tap that lifts on a link offers
    // the link to the delegate. It goes no further up the responder chain.
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    // The centre of the character's box in the view's bounds, as laid out now; nothing when it is not shown.
    std::optional<CGPoint> centreOfCharacter(size_t index) const;

    void setSelectedRange(NSRange range) override;
    void pressReturnKey() override;
    bool endEditingForcibly() override;

    // The text as laid out inside the container, and where its origin lies in the bounds' coordinates.
    TextLayout currentLayout() const;
    CGPoint textOrigin() const;

private:
    bool replaceAsEdit(NSRange range, const std::string& replacement) override;
    void finishEditing();
    // Measures the whole text again.
    void updateContentSize();
    // After an edit by a key: re-lays only the lines the edit can change when the kept line starts still describe
    // the text, and measures the whole text otherwise.
    void updateContentSizeAfterEdit();
    bool relayEditedLines(double width);
    // As high as the kept lines (one line for an empty text) plus the inset.
    void setContentSizeOfLines();
    void interactWithLinkAt(CGPoint location);
    // Points a line of text may take within bounds of the width.
    double lineWidthWithin(double width) const;

    // Where a wrapped line of the plain text starts.
    struct LineStart {
        size_t units; // UTF-16 units of the text.
        size_t bytes; // Bytes of the UTF-8 text.
    };
    // The line starts of the text's bytes [fromBytes, toBytes) laid out on their own from a line start.
    std::vector<LineStart> layLines(const LineStart& from, size_t toBytes, double width) const;

    WeakRef<UITextViewDelegate> _textViewDelegate;
    Ref<UIFont> _font;
    Ref<UIColor> _textColor;
    bool _editable { true };
    UIEdgeInsets _textContainerInset { 8, 0, 8, 0 };
    // The plain text's wrapped lines, kept so that a key re-lays only those it can change; valid for the text of
    // that many UTF-16 units laid out in that width and font.
    std::vector<LineStart> _lineStarts;
    bool _lineStartsValid { false };
    size_t _lineStartsUnits { 0 };
    double _lineStartsWidth { 0 };
    Ref<UIFont> _lineStartsFont;
};
