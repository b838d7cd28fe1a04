/*
 * Restyles the system search bar by walking its subviews. It copes with two arrangements: the
 * parts inside a container that is the first subview, or the parts directly under the bar. The
 * colour of the cancel title goes through titleColor both for the shared bar button attributes and
 * for the button itself, so the two agree.
 */
#include "src/ui/controls/TLSearchBar.h"

#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITextField.h"

TULO_REGISTER_CLASS(TLSearchBar)

namespace {

constexpr double cancelFontSize = 15;

// Looks at direct children only, so the caller must pass the view that holds the field itself.
void showClearButtons(const UIView& view)
{
    for (auto& subview : view.subviews()) {
        if (auto field = std::dynamic_pointer_cast<UITextField>(subview))
            field->setClearButtonMode(UITextFieldViewMode::WhileEditing);
    }
}

}

void TLSearchBar::initWithFrame(const CGRect& frame)
{
    UISearchBar::initWithFrame(frame);
    auto content = subviews().empty() ? nullptr : subviews().front();
    // A first subview with children of its own is taken for the container; otherwise the bar
    // itself is treated as the container below.
    if (content && !content->subviews().empty()) {
        applyCancelTitleAttributes();
        setBackgroundColor(UIColor::clearColor());
        // The background image view.
        content->subviews().front()->removeFromSuperview();
        showClearButtons(*content);
        return;
    }
    showClearButtons(*this);
    if (!subviews().empty())
        subviews().front()->removeFromSuperview();
}

Ref<UIColor> TLSearchBar::titleColor() const { return _cancelBtnColor ? _cancelBtnColor : ControlStyle::fieldText(); }

void TLSearchBar::applyCancelTitleAttributes() const
{
    UISearchBar::setBarButtonItemTitleTextAttributes(
        {
            { UITextAttributeTextColor, Value(titleColor()) },
            { UITextAttributeTextShadowColor, Value(UIColor::clearColor()) },
            { UITextAttributeFont, Value(UIFont::systemFontOfSize(cancelFontSize)) },
        },
        UIControlState::Normal);
}

void TLSearchBar::setCancelBtnColor(const Ref<UIColor>& color)
{
    // An unchanged colour ends here, which spares the app-wide attributes a needless write. A null
    // colour makes titleColor fall back to the default.
    if (sameColor(color, _cancelBtnColor))
        return;
    _cancelBtnColor = color;
    auto content = subviews().empty() ? nullptr : subviews().front();
    if (content && !content->subviews().empty())
        applyCancelTitleAttributes();
}

void TLSearchBar::setShowsCancelButton(bool showsCancelButton, bool animated)
{
    // The base class goes first, so that the loop styles the buttons present after the change.
    // They are looked for exactly two levels down, and the styling is repeated on every call.
    UISearchBar::setShowsCancelButton(showsCancelButton, animated);
    for (auto& subview : subviews()) {
        for (auto& inner : subview->subviews()) {
            auto button = std::dynamic_pointer_cast<UIButton>(inner);
            if (!button)
                continue;
            button->setTitle("取消", UIControlState::Normal);
            button->setBackgroundImage(nullptr, UIControlState::Normal);
            button->setBackgroundImage(nullptr, UIControlState::Highlighted);
            button->setTitleColor(titleColor(), UIControlState::Normal);
            button->setTitleShadowColor(UIColor::clearColor(), UIControlState::Normal);
            button->titleLabel()->setFont(UIFont::systemFontOfSize(cancelFontSize));
        }
    }
}
