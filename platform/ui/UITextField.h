#pragma once

#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIControl.h"

#include <optional>
#include <string>

enum class UITextBorderStyle { None, Line, Bezel, RoundedRect };
enum class UITextFieldViewMode { Never, WhileEditing, UnlessEditing, Always };

// What a text field asks and tells its delegate. The questions answer nothing when the delegate does not
// implement them; the field then goes ahead.
class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    virtual std::optional<bool> textFieldShouldBeginEditing(UITextField&) { return std::nullopt; }
    virtual void textFieldDidBeginEditing(UITextField&) { }
    virtual std::optional<bool> textFieldShouldEndEditing(UITextField&) { return std::nullopt; }
    virtual void textFieldDidEndEditing(UITextField&) { }
    // Asked before a key replaces the characters in `range` (UTF-16 units of the current text) with `string`:
    // one typed character, a whole pasted text, or "" for a deletion.
    virtual std::optional<bool> textField(UITextField&, NSRange range, const std::string& string)
    {
        return std::nullopt;
    }
    virtual std::optional<bool> textFieldShouldClear(UITextField&) { return std::nullopt; }
    virtual std::optional<bool> textFieldShouldReturn(UITextField&) { return std::nullopt; }
};

// A one-line text input.
//
// Editing: the field becomes first responder when tapped or asked (becomeFirstResponder; it must be enabled
// and in a window, and the delegate may refuse), which brings the keyboard up. Asked before it is in a window (a
// screen's viewWillAppear, before the screen's view is installed), it answers false and becomes first responder
// once it moves into one, unless resignFirstResponder was asked meanwhile. It then sends EditingDidBegin,
// and posts UITextFieldTextDidBeginEditingNotification after the delegate's textFieldDidBeginEditing;
// resigning does the same for the end. Each edit by a key (TextInput) sends EditingChanged and then posts
// UITextFieldTextDidChangeNotification. The return key asks textFieldShouldReturn and, unless refused, sends
// EditingDidEndOnExit, which also ends editing when some action waits for that event.
//
// Subviews: the left and right views as their modes say, at the left and right edges and centred vertically
// at their own sizes, and a clear button (clearButton()) shown as clearButtonMode says, only while there is
// text.
class UITextField : public UIControl, public TextInput {
    TULO_OBJECT(UITextField, UIControl)
public:
    UITextField();
    ~UITextField() override;

    void initWithFrame(const CGRect& frame) override;

    WeakRef<UITextFieldDelegate> delegate;

    // By program: no delegate question, event or notification; the cursor goes to the end.
    virtual void setText(const std::string& text);
    // The text in the field's font, colour and alignment unless attributed text was set.
    Ref<NSAttributedString> attributedText() const;
    // Also sets the text to its characters.
    virtual void setAttributedText(const Ref<NSAttributedString>& text);

    const std::string& placeholder() const { return _placeholder; }
    // Also sets the attributed placeholder: the text in the field's font and the platform's placeholder grey
    // (70 % grey); nullptr for an empty text.
    virtual void setPlaceholder(const std::string& placeholder);
    Ref<NSAttributedString> attributedPlaceholder() const { return _attributedPlaceholder; }
    // Also sets the placeholder to its characters.
    virtual void setAttributedPlaceholder(const Ref<NSAttributedString>& placeholder);

    // The system font of 17 points unless set; nullptr restores it.
    const Ref<UIFont>& font() const { return _font; }
    virtual void setFont(const Ref<UIFont>& font);
    // Black unless set; nullptr restores it.
    const Ref<UIColor>& textColor() const { return _textColor; }
    virtual void setTextColor(const Ref<UIColor>& color);
    NSTextAlignment textAlignment { NSTextAlignment::Left };

    // Stored only: nothing is drawn.
    UITextBorderStyle borderStyle { UITextBorderStyle::None };
    Ref<UIImage> background;
    Ref<UIImage> disabledBackground;

    UITextFieldViewMode clearButtonMode() const { return _clearButtonMode; }
    void setClearButtonMode(UITextFieldViewMode mode);
    Ref<UIView> leftView() const { return _leftView; }
    void setLeftView(const Ref<UIView>& view);
    UITextFieldViewMode leftViewMode() const { return _leftViewMode; }
    void setLeftViewMode(UITextFieldViewMode mode);
    Ref<UIView> rightView() const { return _rightView; }
    void setRightView(const Ref<UIView>& view);
    UITextFieldViewMode rightViewMode() const { return _rightViewMode; }
    void setRightViewMode(UITextFieldViewMode mode);
    // The clear button, a subview made with the field; hidden while the mode or an empty text says so.
    const Ref<UIButton>& clearButton() const { return _clearButton; }

    bool isEditing() const { return isFirstResponder(); }
    // What a person sees in the field: the text (a bullet per character for secure entry), or the placeholder
    // while the text is empty.
    std::string displayedText() const;
    // How far the text runs left of its box: while the field is typed into and its text is wider than the box, the
    // end, where the caret is, shows at the box's right edge, as a phone shows what is being typed; otherwise none
    // (the beginning shows, its tail truncated).
    virtual double textScrollOffset() const;

    // Frames of the subviews within the bounds, as layoutSubviews places them.
    virtual CGRect leftViewRectForBounds(const CGRect& bounds) const;
    virtual CGRect rightViewRectForBounds(const CGRect& bounds) const;
    virtual CGRect clearButtonRectForBounds(const CGRect& bounds) const;
    // The bounds less the left view, the right view and the clear button that are shown.
    virtual CGRect textRectForBounds(const CGRect& bounds) const;
    void layoutSubviews() override;

    bool canBecomeFirstResponder() const override;
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void didMoveToWindow() override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;

    void setSelectedRange(NSRange range) override;
    bool isEditable() const override { return isEnabled(); }
    void pressReturnKey() override;
    bool endEditingForcibly() override;
    // The clear button's action: asks textFieldShouldClear and, unless refused, empties the text as an edit
    // (EditingChanged and the notification), beginning editing first if needed.
    void clearButtonTapped();

private:
    // Asks the delegate, then replaces the range and reports the edit. Answers whether the change was made.
    bool replaceAsEdit(NSRange range, const std::string& replacement) override;
    void textDidChangeByEdit();
    void finishEditing();
    bool isShown(UITextFieldViewMode mode, bool hasContent) const;
    void updateSubviews();
    // The left, right and clear views shown or hidden as the field's state asks, without asking for layout.
    void showOverlayViews();
    void rebuildAttributedPlaceholder();

    std::string _placeholder;
    Ref<NSAttributedString> _attributedPlaceholder;
    Ref<UIFont> _font;
    Ref<UIColor> _textColor;
    UITextFieldViewMode _clearButtonMode { UITextFieldViewMode::Never };
    Ref<UIView> _leftView;
    UITextFieldViewMode _leftViewMode { UITextFieldViewMode::Never };
    Ref<UIView> _rightView;
    UITextFieldViewMode _rightViewMode { UITextFieldViewMode::Never };
    Ref<UIButton> _clearButton;
    // Asked to become first responder while in no window.
    bool _becomesFirstResponderInAWindow { false };
};
