#pragma once

#include "platform/ui/UIControl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

enum class UIButtonType { Custom = 0, System = 1 };

// A button: a title, an image and a background image per control state, shown by a title label and an image
// view that are its subviews (created on first use, the image view below the title label).
//
// Per-state values fall back as the platform does: a state without its own value (highlighted, disabled,
// selected or a combination) answers the Normal state's. The "current" values are those of the state now.
//
// Layout, in layoutSubviews: the content rect is the bounds inset by contentEdgeInsets; the image is placed
// in the content rect inset by imageEdgeInsets and the title in the content rect inset by titleEdgeInsets.
// Image (at its size, cut to its area) and title (one line at its measured size, cut to what the image
// leaves of its area) sit side by side, image first, and are aligned together horizontally by
// contentHorizontalAlignment (Fill stretches the title over the rest of its area) and each on its own
// vertically by contentVerticalAlignment (Fill stretches it to its area's height).
class UIButton : public UIControl {
    TULO_OBJECT(UIButton, UIControl)
public:
    // A new button with a zero frame.
    static Ref<UIButton> buttonWithType(UIButtonType type);

    void initWithFrame(const CGRect& frame) override;
    UIButtonType buttonType() const { return _buttonType; }

    void setTitle(const std::string& title, UIControlState state);
    // The state's title, else the Normal title; empty when neither is set.
    std::string titleForState(UIControlState state) const;
    // Takes precedence over the plain title where set; nullptr removes the state's attributed title.
    void setAttributedTitle(const Ref<NSAttributedString>& title, UIControlState state);
    Ref<NSAttributedString> attributedTitleForState(UIControlState state) const;
    void setTitleColor(const Ref<UIColor>& color, UIControlState state);
    // Custom buttons default to white, system buttons to the tint colour, for the Normal state.
    Ref<UIColor> titleColorForState(UIControlState state) const;
    void setTitleShadowColor(const Ref<UIColor>& color, UIControlState state);
    Ref<UIColor> titleShadowColorForState(UIControlState state) const;
    void setImage(const Ref<UIImage>& image, UIControlState state);
    Ref<UIImage> imageForState(UIControlState state) const;
    void setBackgroundImage(const Ref<UIImage>& image, UIControlState state);
    Ref<UIImage> backgroundImageForState(UIControlState state) const;

    std::string currentTitle() const { return titleForState(state()); }
    Ref<NSAttributedString> currentAttributedTitle() const { return attributedTitleForState(state()); }
    Ref<UIColor> currentTitleColor() const { return titleColorForState(state()); }
    Ref<UIColor> currentTitleShadowColor() const { return titleShadowColorForState(state()); }
    Ref<UIImage> currentImage() const { return imageForState(state()); }
    Ref<UIImage> currentBackgroundImage() const { return backgroundImageForState(state()); }
    // The text the button shows: the current attributed title's characters, else the current title.
    std::string displayedTitle() const;

    // The title label (system font of 15, truncating in the middle) and the image view.
    Ref<UILabel> titleLabel();
    Ref<UIImageView> imageView();

    UIEdgeInsets contentEdgeInsets() const { return _contentEdgeInsets; }
    void setContentEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets titleEdgeInsets() const { return _titleEdgeInsets; }
    void setTitleEdgeInsets(const UIEdgeInsets& insets);
    UIEdgeInsets imageEdgeInsets() const { return _imageEdgeInsets; }
    void setImageEdgeInsets(const UIEdgeInsets& insets);

    // Look only: nothing is drawn headless.
    bool adjustsImageWhenHighlighted { true };
    bool adjustsImageWhenDisabled { true };
    bool showsTouchWhenHighlighted { false };

    // The layout steps, for subclasses that place title and image themselves.
    virtual CGRect contentRectForBounds(const CGRect& bounds) const;
    virtual CGRect titleRectForContentRect(const CGRect& contentRect) const;
    virtual CGRect imageRectForContentRect(const CGRect& contentRect) const;

    // The per-state titles, colours and images, the insets and the title's font; the title label and image view
    // are made again from them.
    void encodeWithCoder(NSCoder& coder) const override;
    void initWithCoder(const NSCoder& coder) override;

    void layoutSubviews() override;
    // The image and the one-line title side by side, plus the content insets.
    CGSize sizeThatFits(CGSize size) const override;
    CGSize intrinsicContentSize() const override;

protected:
    void stateDidChange() override;
    bool archivesSubview(const UIView& subview) const override;

private:
    struct PartRects {
        CGRect image;
        CGRect title;
    };

    void ensureParts();
    // Puts the current title, colours and image into the title label and image view.
    void updateParts();
    PartRects layoutParts(const CGRect& contentRect) const;
    CGSize titleSize() const;
    CGSize imageSize() const;

    // The values of one kind by state, in state order. A button holds a few of each: one short list serves
    // rather than a node per state, as a page styles its buttons by the dozen.
    template <class Value> class StateValues {
    public:
        const Value* find(UIControlState state) const
        {
            for (auto& entry : _entries) {
                if (entry.first == state)
                    return &entry.second;
            }
            return nullptr;
        }
        Value& operator[](UIControlState state)
        {
            auto at = _entries.begin();
            while (at != _entries.end() && at->first < state)
                ++at;
            if (at != _entries.end() && at->first == state)
                return at->second;
            if (_entries.capacity() == 0) {
                _entries.reserve(4);
                at = _entries.end();
            }
            return _entries.emplace(at, state, Value())->second;
        }
        void erase(UIControlState state)
        {
            for (auto at = _entries.begin(); at != _entries.end(); ++at) {
                if (at->first == state) {
                    _entries.erase(at);
                    return;
                }
            }
        }
        void clear() { _entries.clear(); }
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }

    private:
        std::vector<std::pair<UIControlState, Value>> _entries;
    };

    UIButtonType _buttonType { UIButtonType::Custom };
    StateValues<std::string> _titles;
    StateValues<Ref<NSAttributedString>> _attributedTitles;
    StateValues<Ref<UIColor>> _titleColors;
    StateValues<Ref<UIColor>> _titleShadowColors;
    StateValues<Ref<UIImage>> _images;
    // The states the code set an image for, a missing one (nullptr) included.
    StateValues<bool> _imageAsked;
    StateValues<Ref<UIImage>> _backgroundImages;
    Ref<UILabel> _titleLabel;
    Ref<UIImageView> _imageView;
    UIEdgeInsets _contentEdgeInsets;
    UIEdgeInsets _titleEdgeInsets;
    UIEdgeInsets _imageEdgeInsets;
};
