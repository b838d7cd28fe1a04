#pragma once

#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIView.h"

#include <optional>
#include <string>

// Keys of the older title text attributes of bar button items, with the values they take.
inline constexpr const char* UITextAttributeTextColor = "UITextAttributeTextColor"; // Ref<UIColor>
inline constexpr const char* UITextAttributeTextShadowColor = "UITextAttributeTextShadowColor"; // Ref<UIColor>
inline constexpr const char* UITextAttributeFont = "UITextAttributeFont"; // Ref<UIFont>

// What a search bar tells its delegate. Every method is optional; a question answers nothing when the
// delegate does not implement it, and the bar then goes ahead.
class UISearchBarDelegate {
public:
    virtual ~UISearchBarDelegate() = default;
    virtual std::optional<bool> searchBarShouldBeginEditing(UISearchBar&) { return std::nullopt; }
    virtual void searchBarTextDidBeginEditing(UISearchBar&) { }
    virtual void searchBarTextDidEndEditing(UISearchBar&) { }
    // After each edit of the text by a key.
    virtual void searchBarTextDidChange(UISearchBar&, const std::string& searchText) { }
    virtual void searchBarSearchButtonClicked(UISearchBar&) { }
    virtual void searchBarCancelButtonClicked(UISearchBar&) { }
};

// The system search bar. Its first subview is a content view that fills it and holds, in this order, the
// background image view and the search field, and while shown the cancel button at its right end (the field
// then ends before it). Code that restyles the bar finds these parts by walking the subviews, as it must on the
// platform; the bar finds them the same way, so a part that was taken out is simply missing.
//
// The cancel button takes, when it is made, the app-wide title text attributes of bar button items inside
// search bars (the platform's appearance proxy), which setBarButtonItemTitleTextAttributes sets for a state.
// Main thread only.
class UISearchBar : public UIView, public UITextFieldDelegate {
    TULO_OBJECT(UISearchBar, UIView)
public:
    // Points.
    static constexpr double defaultHeight = 44;
    static constexpr double cancelButtonWidth = 50;

    UISearchBar();
    ~UISearchBar() override;

    // Builds the content view, the background image view and the search field.
    void initWithFrame(const CGRect& frame) override;

    WeakRef<UISearchBarDelegate> delegate;

    // The search field's text and placeholder; empty while the field is missing.
    std::string text() const;
    void setText(const std::string& text);
    std::string placeholder() const;
    void setPlaceholder(const std::string& placeholder);
    // Stored only: nothing is drawn.
    Ref<UIImage> backgroundImage;

    bool showsCancelButton() const { return _showsCancelButton; }
    // Adds the cancel button (titled "取消", the platform's text in the device language) to the content view, or
    // takes it out; the animation is accepted for the callers' sake.
    virtual void setShowsCancelButton(bool showsCancelButton, bool animated);

    // The process-wide title text attributes (UITextAttribute… keys) of bar button items in search bars.
    static void setBarButtonItemTitleTextAttributes(const NSAttributes& attributes, UIControlState state);
    static NSAttributes barButtonItemTitleTextAttributes(UIControlState state);
    // Forgets the attributes.
    static void resetForTesting();

    void layoutSubviews() override;

    // As the search field's delegate.
    std::optional<bool> textFieldShouldBeginEditing(UITextField& textField) override;
    void textFieldDidBeginEditing(UITextField& textField) override;
    void textFieldDidEndEditing(UITextField& textField) override;
    std::optional<bool> textFieldShouldReturn(UITextField& textField) override;

private:
    // The parts as they are found in the tree now; nullptr when missing.
    Ref<UIView> contentView() const;
    Ref<UITextField> searchField() const;
    void searchFieldDidChange(UIControl& field);
    void cancelButtonTapped(UIControl& button);
    void applyTitleTextAttributes(UIButton& button) const;

    Ref<UIButton> _cancelButton;
    bool _showsCancelButton { false };
};
