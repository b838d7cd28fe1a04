/*
 * Styles a label through attributed strings: setText lays down the base style, and
 * setKeyWordTextArray then restyles keywords on a copy of it.
 */
#include "src/cinema/core/TLMultipleTextLabel.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

TULO_REGISTER_CLASS(TLMultipleTextLabel)

void TLMultipleTextLabel::initWithFrame(const CGRect& frame)
{
    UILabel::initWithFrame(frame);
    setAttributedText(NSAttributedString::create(""));
}

void TLMultipleTextLabel::setText(const std::string& text, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    setText(text);
    // Replaces the whole attributed text, so keyword styles must be applied again after each call.
    setAttributedText(NSAttributedString::create(
        text, { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(color) } }));
}

void TLMultipleTextLabel::setKeyWordTextArray(
    const std::vector<std::string>& keywords, const Ref<UIFont>& font, const Ref<UIColor>& color)
{
    auto current = attributedText();
    auto styled = current ? current->mutableCopy() : NSMutableAttributedString::create(text());
    // Read once, since adding attributes leaves the characters and so the ranges unchanged.
    auto whole = styled->string();
    for (const auto& keyword : keywords) {
        auto range = Text::rangeOfString(whole, keyword);
        if (range.location == NSNotFound)
            continue;
        // Where keywords overlap the result is the same, as all share one font and colour.
        styled->addAttributes(
            { { NSFontAttributeName, Value(font) }, { NSForegroundColorAttributeName, Value(color) } }, range);
    }
    setAttributedText(styled);
}
