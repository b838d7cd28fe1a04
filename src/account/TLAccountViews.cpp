#include "src/account/TLAccountViews.h"

#include "src/ui/base/TLToast.h"

#include "platform/core/Text.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

void TLAccountViews::toast(const Ref<UIView>& view, const std::string& text, float seconds)
{
    if (!view)
        return;
    auto toast = std::make_shared<TLToast>();
    toast->initWithView(view, text, seconds);
    toast->show();
}

Ref<UIColor> TLAccountViews::rgb(int red, int green, int blue)
{
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, 1);
}

Ref<UILabel> TLAccountViews::label(
    const CGRect& frame, const std::string& text, double fontSize, const Ref<UIColor>& color)
{
    auto label = std::make_shared<UILabel>();
    label->initWithFrame(frame);
    label->setText(text);
    label->setFont(UIFont::systemFontOfSize(fontSize));
    label->setTextColor(color);
    label->setBackgroundColor(UIColor::clearColor());
    return label;
}

Ref<UIImageView> TLAccountViews::fieldBox(const CGRect& frame)
{
    auto box = std::make_shared<UIImageView>();
    box->initWithFrame(frame);
    if (auto image = UIImage::imageNamed("textf_bj"))
        box->setImage(image->stretchableImageWithLeftCapWidth(10, 0));
    box->userInteractionEnabled = true;
    return box;
}

std::string TLAccountViews::textOf(const Ref<UITextField>& field) { return field ? field->text() : std::string(); }

std::string TLAccountViews::trimmed(const std::string& text) { return Text::trimCharacters(text, " \t"); }

std::string TLAccountViews::editedText(
    const UITextField& field, std::size_t location, std::size_t length, const std::string& replacement)
{
    const auto& old = field.text();
    auto start = Text::utf16OffsetToByteOffset(old, location);
    auto end = Text::utf16OffsetToByteOffset(old, location + length);
    return old.substr(0, start) + replacement + old.substr(end);
}
