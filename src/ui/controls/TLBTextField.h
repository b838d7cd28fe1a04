#pragma once

#include "src/ui/controls/ControlFactory.h"
#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <memory>
#include <string>
#include <string_view>

// The single-line input of the app's forms: the app's text font and colour, a grey placeholder whose font and
// colour can be changed after the fact, a clear button while editing, an option that takes cut, copy, paste
// and selection out of the edit menu (passwords, codes), and the bordered style TF10.
class TLBTextField : public UITextField {
    TULO_OBJECT(TLBTextField, UITextField)
public:
    TLBTextField();
    ~TLBTextField() override;

    template <class Self = TLBTextField>
    static Ref<Self> getWithFrame(const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate)
    {
        auto field = std::make_shared<Self>();
        field->initWithFrame(frame, delegate);
        return field;
    }
    template <class Self = TLBTextField>
    static Ref<Self> getWithFrame(
        const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder)
    {
        auto field = std::make_shared<Self>();
        field->initWithFrame(frame, delegate, placeholder);
        return field;
    }
    // TF10: white, inside a one-pixel (230, 230, 230) border with corner radius 2, the text 8 points in.
    template <class Self = TLBTextField>
    static Ref<Self> getTypeTF10WithFrame(
        const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder)
    {
        auto field = getWithFrame<Self>(frame, delegate, placeholder);
        field->applyTypeTF10();
        return field;
    }
    // TF10 with the placeholder's colour and font and the text's font and colour set first, in that order.
    template <class Self = TLBTextField>
    static Ref<Self> getTypeTF10WithFrame(const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate,
        const std::string& placeholder, const Ref<UIFont>& textFont, const Ref<UIColor>& textColor,
        const Ref<UIFont>& placeholderFont, const Ref<UIColor>& placeholderColor)
    {
        auto field = getWithFrame<Self>(frame, delegate, placeholder);
        field->setPlaceholderColor(placeholderColor);
        field->setPlaceholderFont(placeholderFont);
        field->setFont(textFont);
        field->setTextColor(textColor);
        field->applyTypeTF10();
        return field;
    }

    // The platform's initialiser, then setCustomAttribute, with paste allowed.
    void initWithFrame(const CGRect& frame) override;
    virtual void initWithFrame(const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate);
    virtual void initWithFrame(
        const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder);
    // Clear background, clear button while editing, system font 15, text (51, 51, 51).
    virtual void setCustomAttribute();

    // Free parameters of the creator (a JSON object once used).
    Json& mdicParam();

    // Setting a placeholder text always restores the default look: system font 15 in (153, 153, 153).
    void setPlaceholder(const std::string& placeholder) override;
    // Only while the field has a placeholder text; nothing for no font or colour.
    void setPlaceholderFont(const Ref<UIFont>& font);
    void setPlaceholderColor(const Ref<UIColor>& color);
    const Ref<UIFont>& fontPlaceholder() const { return _fontPlaceholder; }
    const Ref<UIColor>& colorPlaceholder() const { return _colorPlaceholder; }

    // The edit menu offers no cut, copy, paste, select or select-all.
    bool isNoPaste { false };
    void setIsNoPaste(bool noPaste) { isNoPaste = noPaste; }
    bool canPerformAction(std::string_view action, const Ref<NSObject>& sender) const override;
    // The edit menu's delete: command, which the field ignores.
    void delete_(const Ref<NSObject>& sender);

private:
    void applyTypeTF10();
    void redrawPlaceholder();

    std::unique_ptr<Json> _mdicParam;
    Ref<UIFont> _fontPlaceholder;
    Ref<UIColor> _colorPlaceholder;
};

// Redeclares the factories in a subclass of TLBTextField (see ControlFactory.h).
#define TLB_TEXT_FIELD_FACTORIES(ClassName)                                                                          \
public:                                                                                                              \
    TLB_FORWARD_FACTORY(TLBTextField, ClassName, getWithFrame,                                                       \
        (const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate),                                         \
        (frame, delegate))                                                                                           \
    TLB_FORWARD_FACTORY(TLBTextField, ClassName, getWithFrame,                                                       \
        (const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder),         \
        (frame, delegate, placeholder))                                                                              \
    TLB_FORWARD_FACTORY(TLBTextField, ClassName, getTypeTF10WithFrame,                                               \
        (const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder),         \
        (frame, delegate, placeholder))                                                                              \
    TLB_FORWARD_FACTORY(TLBTextField, ClassName, getTypeTF10WithFrame,                                               \
        (const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder,          \
            const Ref<UIFont>& textFont, const Ref<UIColor>& textColor, const Ref<UIFont>& placeholderFont,          \
            const Ref<UIColor>& placeholderColor),                                                                   \
        (frame, delegate, placeholder, textFont, textColor, placeholderFont, placeholderColor))                      \
                                                                                                                     \
private:
