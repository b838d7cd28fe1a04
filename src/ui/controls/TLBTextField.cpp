/*
 * Sets up a single-line text field and keeps its placeholder's look. Each longer initWithFrame
 * calls the shorter one first, so the base look is in place before the delegate and then the
 * placeholder are applied. The placeholder's font and colour are stored in two fields, from which
 * redrawPlaceholder rebuilds the whole attributed text.
 */
#include "src/ui/controls/TLBTextField.h"

#include "src/foundation/TLBExtensionView.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLBTextField)

namespace {

bool isEditMenuAction(std::string_view action)
{
    return action == "cut:" || action == "copy:" || action == "paste:" || action == "select:" || action == "selectAll:";
}

}

TLBTextField::TLBTextField() = default;

TLBTextField::~TLBTextField() = default;

void TLBTextField::initWithFrame(const CGRect& frame)
{
    UITextField::initWithFrame(frame);
    setCustomAttribute();
    // This comes after the virtual setCustomAttribute, so a value that an override gives isNoPaste
    // there is reset here.
    isNoPaste = false;
}

void TLBTextField::initWithFrame(const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate)
{
    initWithFrame(frame);
    this->delegate = delegate;
}

void TLBTextField::initWithFrame(
    const CGRect& frame, const WeakRef<UITextFieldDelegate>& delegate, const std::string& placeholder)
{
    initWithFrame(frame, delegate);
    setPlaceholder(placeholder);
}

void TLBTextField::setCustomAttribute()
{
    setBackgroundColor(UIColor::clearColor());
    contentMode = UIViewContentMode::Center;
    setClearButtonMode(UITextFieldViewMode::WhileEditing);
    setContentVerticalAlignment(UIControlContentVerticalAlignment::Center);
    setFont(UIFont::systemFontOfSize(15));
    setTextColor(ControlStyle::darkGrey());
}

// Made on first use; later calls return the same object, which lives as long as the field.
Json& TLBTextField::mdicParam()
{
    if (!_mdicParam)
        _mdicParam = std::make_unique<Json>(Json::object());
    return *_mdicParam;
}

void TLBTextField::setPlaceholder(const std::string& placeholder)
{
    UITextField::setPlaceholder(placeholder);
    if (placeholder.empty())
        return;
    // A font or colour set earlier is overwritten here, so setPlaceholderFont and
    // setPlaceholderColor have to be called after setPlaceholder.
    _fontPlaceholder = UIFont::systemFontOfSize(15);
    _colorPlaceholder = ControlStyle::placeholderGrey();
    redrawPlaceholder();
}

void TLBTextField::setPlaceholderFont(const Ref<UIFont>& font)
{
    if (placeholder().empty() || !font)
        return;
    _fontPlaceholder = font;
    redrawPlaceholder();
}

void TLBTextField::setPlaceholderColor(const Ref<UIColor>& color)
{
    if (placeholder().empty() || !color)
        return;
    _colorPlaceholder = color;
    redrawPlaceholder();
}

// Both attributes are written each time, so a change of colour keeps the font and the other way
// round.
void TLBTextField::redrawPlaceholder()
{
    NSAttributes attributes;
    if (_fontPlaceholder)
        attributes[NSFontAttributeName] = Value(_fontPlaceholder);
    if (_colorPlaceholder)
        attributes[NSForegroundColorAttributeName] = Value(_colorPlaceholder);
    setAttributedPlaceholder(NSAttributedString::create(placeholder(), attributes));
}

bool TLBTextField::canPerformAction(std::string_view action, const Ref<NSObject>& sender) const
{
    // The five commands are refused before the platform is asked; other actions get its usual
    // answer.
    if (isNoPaste && isEditMenuAction(action))
        return false;
    return UITextField::canPerformAction(action, sender);
}

void TLBTextField::delete_(const Ref<NSObject>&) { }

void TLBTextField::applyTypeTF10()
{
    TLBExtension::setCornerRadius(*this, 2, 1, ControlStyle::borderGrey());
    // Replaces the clear background from setCustomAttribute, so the style has to be applied after
    // initialisation.
    setBackgroundColor(UIColor::whiteColor());
    auto padding = std::make_shared<UIView>();
    padding->initWithFrame(CGRectMake(0, 0, 8, frame().size.height));
    padding->setBackgroundColor(UIColor::clearColor());
    setLeftView(padding);
    setLeftViewMode(UITextFieldViewMode::Always);
}
