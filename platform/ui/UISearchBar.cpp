/*
 * Builds a search bar out of ordinary views and passes what happens in its text field and cancel
 * button on to a weakly held delegate. The field reports to the bar both as its delegate and
 * through a control action, and each report is forwarded only if the bar's own delegate still
 * exists. Text and placeholder are not stored here but read from and written to whichever field is
 * in the view tree at that moment. Changes to the cancel button only mark the layout as stale; the
 * frames are worked out in the layout pass. Title attributes are shared by all bars and are copied
 * onto a cancel button once, when it is created.
 */
#include "platform/ui/UISearchBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <map>

TULO_REGISTER_CLASS(UISearchBar)

namespace {

// Points: the field's margins inside the content view.
constexpr double fieldMarginX = 8;
constexpr double fieldMarginY = 8;

// Created on first use and shared by every bar in the process.
std::map<UIControlState, NSAttributes>& titleTextAttributes()
{
    static std::map<UIControlState, NSAttributes> attributes;
    return attributes;
}

}

UISearchBar::UISearchBar() = default;

UISearchBar::~UISearchBar() = default;

void UISearchBar::initWithFrame(const CGRect& frame)
{
    UIView::initWithFrame(frame);
    auto content = std::make_shared<UIView>();
    content->initWithFrame(bounds());
    addSubview(content);

    // Added before the field so that it lies behind it.
    auto background = std::make_shared<UIImageView>();
    background->initWithFrame(content->bounds());
    content->addSubview(background);

    auto field = std::make_shared<UITextField>();
    // The empty frame is a placeholder until the layout pass sizes the field.
    field->initWithFrame(CGRectZero);
    field->setBackgroundColor(UIColor::whiteColor());
    field->returnKeyType = UIReturnKeyType::Search;
    field->delegate = self<UISearchBar>();
    field->addTarget(self<UISearchBar>(), &UISearchBar::searchFieldDidChange, UIControlEvents::EditingChanged);
    content->addSubview(field);
    setNeedsLayout();
}

// Goes by position alone: a view inserted in front of the content view would be taken for it.
Ref<UIView> UISearchBar::contentView() const { return subviews().empty() ? nullptr : subviews().front(); }

Ref<UITextField> UISearchBar::searchField() const
{
    auto content = contentView();
    if (!content)
        return nullptr;
    // Looks at direct children only, and the first text field wins.
    for (auto& view : content->subviews()) {
        if (auto field = std::dynamic_pointer_cast<UITextField>(view))
            return field;
    }
    return nullptr;
}

std::string UISearchBar::text() const
{
    auto field = searchField();
    return field ? field->text() : std::string();
}

void UISearchBar::setText(const std::string& text)
{
    if (auto field = searchField())
        field->setText(text);
}

std::string UISearchBar::placeholder() const
{
    auto field = searchField();
    return field ? field->placeholder() : std::string();
}

void UISearchBar::setPlaceholder(const std::string& placeholder)
{
    if (auto field = searchField())
        field->setPlaceholder(placeholder);
}

void UISearchBar::setShowsCancelButton(bool showsCancelButton, bool)
{
    _showsCancelButton = showsCancelButton;
    auto content = contentView();
    if (!showsCancelButton) {
        // The button object is kept, so showing it again reuses it with the title attributes it
        // got when made.
        if (_cancelButton)
            _cancelButton->removeFromSuperview();
        setNeedsLayout();
        return;
    }
    if (!_cancelButton) {
        _cancelButton = UIButton::buttonWithType(UIButtonType::System);
        _cancelButton->setTitle("取消", UIControlState::Normal);
        _cancelButton->addTarget(self<UISearchBar>(), &UISearchBar::cancelButtonTapped, UIControlEvents::TouchUpInside);
        applyTitleTextAttributes(*_cancelButton);
    }
    // Covers a new button, one removed earlier and one moved elsewhere. Without a content view the
    // button stays unattached until a later call finds one, since layout never adds it.
    if (content && _cancelButton->superview() != content)
        content->addSubview(_cancelButton);
    setNeedsLayout();
}

void UISearchBar::cancelButtonTapped(UIControl&)
{
    // Keeps the bar alive in case the delegate drops the last other reference to it during the
    // call.
    auto protectedSelf = self<UISearchBar>();
    if (auto listener = delegate.lock())
        listener->searchBarCancelButtonClicked(*this);
}

void UISearchBar::applyTitleTextAttributes(UIButton& button) const
{
    for (auto& [state, attributes] : titleTextAttributes()) {
        if (auto found = attributes.find(UITextAttributeTextColor); found != attributes.end())
            button.setTitleColor(found->second.objectAs<UIColor>(), state);
        if (auto found = attributes.find(UITextAttributeTextShadowColor); found != attributes.end())
            button.setTitleShadowColor(found->second.objectAs<UIColor>(), state);
        if (auto found = attributes.find(UITextAttributeFont); found != attributes.end()) {
            // Colours are set per state, but the title label has a single font, so only the normal
            // state's font is used.
            if (auto font = found->second.objectAs<UIFont>(); font && state == UIControlState::Normal)
                button.titleLabel()->setFont(font);
        }
    }
}

void UISearchBar::setBarButtonItemTitleTextAttributes(const NSAttributes& attributes, UIControlState state)
{
    // Replaces the whole set for the state instead of merging keys. Cancel buttons that already
    // exist keep their look.
    titleTextAttributes()[state] = attributes;
}

NSAttributes UISearchBar::barButtonItemTitleTextAttributes(UIControlState state)
{
    auto found = titleTextAttributes().find(state);
    return found == titleTextAttributes().end() ? NSAttributes() : found->second;
}

void UISearchBar::resetForTesting() { titleTextAttributes().clear(); }

void UISearchBar::layoutSubviews()
{
    UIView::layoutSubviews();
    auto content = contentView();
    if (!content)
        return;
    content->setFrame(bounds());
    auto size = content->bounds().size;
    // The field's right edge. In a 320 by 44 bar the field is 304 wide and 28 high; with the
    // cancel button, which starts at 270, it is 262 wide.
    double fieldRight = size.width - fieldMarginX;
    for (auto& view : content->subviews()) {
        if (std::dynamic_pointer_cast<UIImageView>(view))
            view->setFrame(content->bounds());
    }
    // A button that was taken out of the content view reserves no room, even while the flag is
    // set.
    if (_showsCancelButton && _cancelButton && _cancelButton->superview() == content) {
        _cancelButton->setFrame(CGRectMake(size.width - cancelButtonWidth, 0, cancelButtonWidth, size.height));
        fieldRight = size.width - cancelButtonWidth;
    }
    if (auto field = searchField()) {
        // The lower limit of zero matters in narrow bars: at width 40 with the button, the sum
        // would give -18.
        field->setFrame(CGRectMake(fieldMarginX, fieldMarginY, std::max(0.0, fieldRight - fieldMarginX),
            std::max(0.0, size.height - 2 * fieldMarginY)));
    }
}

std::optional<bool> UISearchBar::textFieldShouldBeginEditing(UITextField&)
{
    auto listener = delegate.lock();
    return listener ? listener->searchBarShouldBeginEditing(*this) : std::nullopt;
}

void UISearchBar::textFieldDidBeginEditing(UITextField&)
{
    if (auto listener = delegate.lock())
        listener->searchBarTextDidBeginEditing(*this);
}

void UISearchBar::textFieldDidEndEditing(UITextField&)
{
    if (auto listener = delegate.lock())
        listener->searchBarTextDidEndEditing(*this);
}

std::optional<bool> UISearchBar::textFieldShouldReturn(UITextField&)
{
    auto protectedSelf = self<UISearchBar>();
    if (auto listener = delegate.lock())
        listener->searchBarSearchButtonClicked(*this);
    // The answer is the same with or without a delegate.
    return true;
}

void UISearchBar::searchFieldDidChange(UIControl&)
{
    auto protectedSelf = self<UISearchBar>();
    if (auto listener = delegate.lock())
        listener->searchBarTextDidChange(*this, text());
}
