/*
 * Keeps a button's look per control state and puts the current state's values into a label and an
 * image view that it creates itself. The title, colour and image setters store a value, then
 * updateParts refreshes both subviews and asks for layout; a state change goes the same way.
 * Layout works out the two rects through overridable steps, then sets the frames. Archiving writes
 * the stored values and a few label settings, from which decoding fills the subviews again.
 */
#include "platform/ui/UIButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

TULO_REGISTER_CLASS(UIButton)

namespace {

// Wide enough for any one-line title.
constexpr CGFloat unlimitedLength = 1e7;

// A button's layout asks for its image rect and its title rect apart (either may be a subclass's own), and each
// places both parts: within one layout the title is measured once. Nothing can change the title between the two
// asks, and the measure is dropped as the layout ends. Main thread only, as layout is.
struct TitleMeasureOfLayout {
    const UIButton* button;
    std::optional<CGSize> titleSize;
};
// Points at a measure on layoutSubviews' stack while the rects are being asked for, and is null
// outside a layout.
thread_local TitleMeasureOfLayout* titleMeasureOfLayout = nullptr;

// The match is on the whole state: a button both highlighted and selected tries that combination,
// then Normal, but not Highlighted or Selected alone. With neither stored the answer is an empty
// string or a null reference.
template <class Values> auto valueForState(const Values& values, UIControlState state)
{
    if (auto found = values.find(state))
        return *found;
    if (auto normal = values.find(UIControlState::Normal))
        return *normal;
    // Dereferencing find's result gives a const reference, which is stripped to the plain type so
    // that an empty value can be made. Inside decltype the find is not run.
    return std::remove_cvref_t<decltype(*values.find(state))> {};
}

// A null value removes the entry, so that the state falls back to Normal again instead of finding
// a stored null.
template <class Values, class Value> void storeForState(Values& values, UIControlState state, Value value)
{
    if (value)
        values[state] = std::move(value);
    else
        values.erase(state);
}

// Where a part of the given length starts in an area of the given start and length.
CGFloat alignedStart(UIControlContentVerticalAlignment alignment, CGFloat areaStart, CGFloat areaLength, CGFloat length)
{
    // For an area starting at 10 with length 100 and a part of 20, Top gives 10, Bottom 90 and
    // Center 50. Fill starts with the area because layoutParts has by then stretched the part to
    // its full length.
    switch (alignment) {
    case UIControlContentVerticalAlignment::Top:
    case UIControlContentVerticalAlignment::Fill:
        return areaStart;
    case UIControlContentVerticalAlignment::Bottom:
        return areaStart + areaLength - length;
    case UIControlContentVerticalAlignment::Center:
        break;
    }
    return areaStart + (areaLength - length) / 2;
}

// Every combination of the state bits, for the per-state values of an archive.
constexpr unsigned stateCombinations = 8;

// The state's number ends the key: under "image", the state with value 4 is written as "image.4".
// decodeStates builds the same keys, so the two must change together.
template <class Values> void encodeStates(NSCoder& coder, const Values& values, const std::string& key)
{
    for (auto& [state, value] : values)
        coder.encodeObject(value, key + "." + std::to_string(static_cast<unsigned>(state)));
}

template <class Value, class Values> void decodeStates(const NSCoder& coder, Values& values, const std::string& key)
{
    // Values set before decoding must not survive beside the archived ones. A state whose key
    // yields no object gets no entry, and so falls back to Normal.
    values.clear();
    for (unsigned bits = 0; bits < stateCombinations; ++bits) {
        if (auto value = coder.decodeObjectOfClass<Value>(key + "." + std::to_string(bits)))
            values[static_cast<UIControlState>(bits)] = value;
    }
}

}

Ref<UIButton> UIButton::buttonWithType(UIButtonType type)
{
    auto button = std::make_shared<UIButton>();
    // Set before initWithFrame, which fills the label through updateParts: the default title
    // colour depends on the type.
    button->_buttonType = type;
    button->initWithFrame(CGRectZero);
    return button;
}

void UIButton::initWithFrame(const CGRect& frame)
{
    UIControl::initWithFrame(frame);
    ensureParts();
}

// Does nothing once the label exists, so any method that needs the parts can call it first. A
// button that never went through initWithFrame gets them that way.
void UIButton::ensureParts()
{
    if (_titleLabel)
        return;
    _imageView = std::make_shared<UIImageView>();
    _imageView->initWithFrame(CGRectZero);
    // With interaction off on both parts, a touch on the image or the title goes to the button
    // itself.
    _imageView->userInteractionEnabled = false;
    _titleLabel = std::make_shared<UILabel>();
    _titleLabel->initWithFrame(CGRectZero);
    _titleLabel->userInteractionEnabled = false;
    _titleLabel->setFont(UIFont::systemFontOfSize(15));
    _titleLabel->setLineBreakMode(NSLineBreakMode::ByTruncatingMiddle);
    // Behind anything the owner adds, the image below the title.
    insertSubview(_imageView, 0);
    insertSubview(_titleLabel, 1);
    // Values may have been stored before the parts existed, as the setters and initWithCoder do;
    // this shows them.
    updateParts();
}

Ref<UILabel> UIButton::titleLabel()
{
    ensureParts();
    return _titleLabel;
}

Ref<UIImageView> UIButton::imageView()
{
    ensureParts();
    return _imageView;
}

void UIButton::setTitle(const std::string& title, UIControlState state)
{
    // Stored directly and not through storeForState: an empty title is a value of its own, which
    // hides the Normal title in that state.
    _titles[state] = title;
    ensureParts();
    updateParts();
}

std::string UIButton::titleForState(UIControlState state) const { return valueForState(_titles, state); }

void UIButton::setAttributedTitle(const Ref<NSAttributedString>& title, UIControlState state)
{
    storeForState(_attributedTitles, state, title);
    ensureParts();
    updateParts();
}

Ref<NSAttributedString> UIButton::attributedTitleForState(UIControlState state) const
{
    return valueForState(_attributedTitles, state);
}

void UIButton::setTitleColor(const Ref<UIColor>& color, UIControlState state)
{
    storeForState(_titleColors, state, color);
    ensureParts();
    updateParts();
}

Ref<UIColor> UIButton::titleColorForState(UIControlState state) const
{
    // The default is worked out at each call and not stored, so a system button's title follows
    // its tint colour the next time updateParts runs.
    if (auto color = valueForState(_titleColors, state))
        return color;
    return _buttonType == UIButtonType::System ? tintColor() : UIColor::whiteColor();
}

void UIButton::setTitleShadowColor(const Ref<UIColor>& color, UIControlState state)
{
    storeForState(_titleShadowColors, state, color);
    ensureParts();
    updateParts();
}

Ref<UIColor> UIButton::titleShadowColorForState(UIControlState state) const
{
    return valueForState(_titleShadowColors, state);
}

void UIButton::setImage(const Ref<UIImage>& image, UIControlState state)
{
    storeForState(_images, state, image);
    // storeForState drops a null image, so this mark is what keeps the image view shown for a
    // state that was given one.
    _imageAsked[state] = true;
    ensureParts();
    updateParts();
}

Ref<UIImage> UIButton::imageForState(UIControlState state) const { return valueForState(_images, state); }

void UIButton::setBackgroundImage(const Ref<UIImage>& image, UIControlState state)
{
    storeForState(_backgroundImages, state, image);
    // updateParts does not read background images, so only a layout is asked for.
    setNeedsLayout();
}

Ref<UIImage> UIButton::backgroundImageForState(UIControlState state) const
{
    return valueForState(_backgroundImages, state);
}

std::string UIButton::displayedTitle() const
{
    // The attributed lookup falls back to Normal before the plain title is tried: an attributed
    // Normal title wins over a plain title set for the current state.
    if (auto attributed = currentAttributedTitle())
        return attributed->string();
    return currentTitle();
}

void UIButton::setContentEdgeInsets(const UIEdgeInsets& insets)
{
    _contentEdgeInsets = insets;
    setNeedsLayout();
}

void UIButton::setTitleEdgeInsets(const UIEdgeInsets& insets)
{
    _titleEdgeInsets = insets;
    setNeedsLayout();
}

void UIButton::setImageEdgeInsets(const UIEdgeInsets& insets)
{
    _imageEdgeInsets = insets;
    setNeedsLayout();
}

void UIButton::stateDidChange()
{
    UIControl::stateDidChange();
    updateParts();
}

void UIButton::updateParts()
{
    // Without parts there is nothing to fill; ensureParts calls here again once it has made them.
    if (!_titleLabel)
        return;
    if (auto attributed = currentAttributedTitle()) {
        // The state's title colour shows where the attributed title names none, so a selected style still reads.
        _titleLabel->setTextColor(currentTitleColor());
        _titleLabel->setAttributedText(attributed);
    } else {
        _titleLabel->setText(currentTitle());
        _titleLabel->setTextColor(currentTitleColor());
    }
    _titleLabel->shadowColor = currentTitleShadowColor();
    // A state the code gave a picture (or a name that gave none) shows it; a state given none, as a tick only a
    // chosen button carries, shows no image view, and the title has the button to itself.
    bool isAsked = _imageAsked.find(state()) || _imageAsked.find(UIControlState::Normal);
    // An image set only for Selected leaves the view hidden in every other state, Selected with
    // Highlighted included. One set for Normal shows the view in all states, matching the fallback
    // of imageForState.
    if (isAsked)
        _imageView->setImage(currentImage());
    else
        _imageView->clearImage();
    _imageView->setHidden(!isAsked);
    setNeedsLayout();
}

// Measures the whole title on one line, with no regard to the room there is; layoutParts does the
// cutting. An empty title takes no room at all, whatever the label would answer for it.
CGSize UIButton::titleSize() const
{
    if (!_titleLabel || displayedTitle().empty())
        return CGSizeZero;
    auto* measure = titleMeasureOfLayout;
    // Outside a layout, or when another button is the one being laid out, the title is measured
    // afresh: the kept size belongs to one button only.
    if (!measure || measure->button != this)
        return _titleLabel->sizeThatFits({ unlimitedLength, unlimitedLength });
    if (!measure->titleSize)
        measure->titleSize = _titleLabel->sizeThatFits({ unlimitedLength, unlimitedLength });
    return *measure->titleSize;
}

CGSize UIButton::imageSize() const
{
    auto image = currentImage();
    return image ? image->size() : CGSizeZero;
}

// Places both parts in one go, since each depends on the other's width: the image takes its room
// first and the title gets what is left. Sizes are settled first, then horizontal places, then
// vertical ones.
UIButton::PartRects UIButton::layoutParts(const CGRect& contentRect) const
{
    // Insets larger than the rect give a negative size, which standardizing turns into the same
    // rectangle with positive sides: a width of 20 with 15 off each end is -10 wide from 15, and
    // becomes 10 wide from 5.
    auto imageArea = CGRectStandardize(UIEdgeInsetsInsetRect(contentRect, _imageEdgeInsets));
    auto titleArea = CGRectStandardize(UIEdgeInsetsInsetRect(contentRect, _titleEdgeInsets));
    auto image = imageSize();
    image.width = std::clamp(image.width, 0.0, std::max(0.0, imageArea.size.width));
    image.height = std::clamp(image.height, 0.0, std::max(0.0, imageArea.size.height));
    auto title = titleSize();
    // In an area 100 wide, a title of 80 beside an image of 30 is cut to 70. An image as wide as
    // the title's area leaves the title no width.
    title.width = std::clamp(title.width, 0.0, std::max(0.0, titleArea.size.width - image.width));
    title.height = std::clamp(title.height, 0.0, std::max(0.0, titleArea.size.height));

    CGFloat imageX = imageArea.origin.x;
    CGFloat titleX = titleArea.origin.x + image.width;
    auto together = image.width + title.width;
    switch (contentHorizontalAlignment()) {
    case UIControlContentHorizontalAlignment::Center:
        // With both areas 100 wide from 0, an image of 20 and a title of 40 make 60 together: the
        // image starts at 20 and the title at 40. Each part is centred in its own area, so unequal
        // edge insets move one against the other.
        imageX = imageArea.origin.x + (imageArea.size.width - together) / 2;
        titleX = titleArea.origin.x + (titleArea.size.width - together) / 2 + image.width;
        break;
    // The starting values above already place both parts from the left.
    case UIControlContentHorizontalAlignment::Left:
        break;
    case UIControlContentHorizontalAlignment::Right:
        // With the same numbers as for Center, the image starts at 40 and the title at 60, ending
        // at the area's right edge.
        imageX = CGRectGetMaxX(imageArea) - together;
        titleX = CGRectGetMaxX(titleArea) - title.width;
        break;
    case UIControlContentHorizontalAlignment::Fill:
        // Only the title stretches; the image keeps its width at the left.
        title.width = std::max(0.0, titleArea.size.width - image.width);
        break;
    }

    auto vertical = contentVerticalAlignment();
    // Replaces the heights cut to size above, so that alignedStart can place both parts at the top
    // of their areas.
    if (vertical == UIControlContentVerticalAlignment::Fill) {
        image.height = imageArea.size.height;
        title.height = titleArea.size.height;
    }
    auto imageY = alignedStart(vertical, imageArea.origin.y, imageArea.size.height, image.height);
    auto titleY = alignedStart(vertical, titleArea.origin.y, titleArea.size.height, title.height);
    return { CGRectMake(imageX, imageY, image.width, image.height),
        CGRectMake(titleX, titleY, title.width, title.height) };
}

CGRect UIButton::contentRectForBounds(const CGRect& bounds) const
{
    return UIEdgeInsetsInsetRect(bounds, _contentEdgeInsets);
}

// Each of these two runs the whole of layoutParts and keeps one half. A subclass that overrides
// only one still gets the other placed as if both parts were where the default puts them.
CGRect UIButton::titleRectForContentRect(const CGRect& contentRect) const { return layoutParts(contentRect).title; }

CGRect UIButton::imageRectForContentRect(const CGRect& contentRect) const { return layoutParts(contentRect).image; }

void UIButton::layoutSubviews()
{
    UIControl::layoutSubviews();
    ensureParts();
    auto contentRect = contentRectForBounds(bounds());
    TitleMeasureOfLayout measure { this, std::nullopt };
    // Both rect calls below share this measure. The previous pointer is put back before the
    // measure goes out of scope, so nothing is left pointing at a dead local, and a layout run
    // inside another one hands the outer measure back.
    auto* outer = std::exchange(titleMeasureOfLayout, &measure);
    auto imageRect = imageRectForContentRect(contentRect);
    auto titleRect = titleRectForContentRect(contentRect);
    titleMeasureOfLayout = outer;
    _imageView->setFrame(imageRect);
    _titleLabel->setFrame(titleRect);
}

// The offered size is ignored. An image of 20 by 20, a title of 60 by 18 and content insets of 5
// all round give 90 by 30; the title and image edge insets are not counted, as they only shift the
// parts within the content.
CGSize UIButton::sizeThatFits(CGSize) const
{
    auto image = imageSize();
    auto title = titleSize();
    return { image.width + title.width + _contentEdgeInsets.left + _contentEdgeInsets.right,
        std::max(image.height, title.height) + _contentEdgeInsets.top + _contentEdgeInsets.bottom };
}

CGSize UIButton::intrinsicContentSize() const { return sizeThatFits(bounds().size); }

// ensureParts makes these two again on decoding; archived as subviews too, they would come back
// twice.
bool UIButton::archivesSubview(const UIView& subview) const
{
    return &subview != _titleLabel.get() && &subview != _imageView.get();
}

void UIButton::encodeWithCoder(NSCoder& coder) const
{
    UIControl::encodeWithCoder(coder);
    coder.encodeInteger(static_cast<long long>(_buttonType), "buttonType");
    for (auto& [state, title] : _titles)
        coder.encodeString(title, "title." + std::to_string(static_cast<unsigned>(state)));
    encodeStates(coder, _attributedTitles, "attributedTitle");
    encodeStates(coder, _titleColors, "titleColor");
    encodeStates(coder, _titleShadowColors, "titleShadowColor");
    encodeStates(coder, _images, "image");
    encodeStates(coder, _backgroundImages, "backgroundImage");
    coder.encodeInsets(_contentEdgeInsets, "contentEdgeInsets");
    coder.encodeInsets(_titleEdgeInsets, "titleEdgeInsets");
    coder.encodeInsets(_imageEdgeInsets, "imageEdgeInsets");
    coder.encodeBool(adjustsImageWhenHighlighted, "adjustsImageWhenHighlighted");
    coder.encodeBool(adjustsImageWhenDisabled, "adjustsImageWhenDisabled");
    coder.encodeBool(showsTouchWhenHighlighted, "showsTouchWhenHighlighted");
    // The label itself is not archived, so its settings are written beside the button's own. A
    // button without a label yet writes none of the three.
    if (_titleLabel) {
        coder.encodeObject(_titleLabel->font(), "titleLabel.font");
        coder.encodeInteger(static_cast<long long>(_titleLabel->lineBreakMode()), "titleLabel.lineBreakMode");
        coder.encodeInteger(static_cast<long long>(_titleLabel->textAlignment()), "titleLabel.textAlignment");
    }
}

void UIButton::initWithCoder(const NSCoder& coder)
{
    UIControl::initWithCoder(coder);
    _buttonType = static_cast<UIButtonType>(coder.decodeInteger("buttonType"));
    _titles.clear();
    for (unsigned bits = 0; bits < stateCombinations; ++bits) {
        auto key = "title." + std::to_string(bits);
        // Asks for the key instead of testing the decoded string, so that a title stored as empty
        // comes back as set and still hides the Normal one.
        if (coder.containsValueForKey(key))
            _titles[static_cast<UIControlState>(bits)] = coder.decodeString(key);
    }
    decodeStates<NSAttributedString>(coder, _attributedTitles, "attributedTitle");
    decodeStates<UIColor>(coder, _titleColors, "titleColor");
    decodeStates<UIColor>(coder, _titleShadowColors, "titleShadowColor");
    decodeStates<UIImage>(coder, _images, "image");
    // The marks are not archived but made from the images that came back; without them updateParts
    // would hide the image view.
    _imageAsked.clear();
    for (auto& entry : _images)
        _imageAsked[entry.first] = true;
    decodeStates<UIImage>(coder, _backgroundImages, "backgroundImage");
    _contentEdgeInsets = coder.decodeInsets("contentEdgeInsets");
    _titleEdgeInsets = coder.decodeInsets("titleEdgeInsets");
    _imageEdgeInsets = coder.decodeInsets("imageEdgeInsets");
    // The fallback of true matches the member's initial value, for an archive without the key.
    adjustsImageWhenHighlighted = coder.decodeBool("adjustsImageWhenHighlighted", true);
    adjustsImageWhenDisabled = coder.decodeBool("adjustsImageWhenDisabled", true);
    showsTouchWhenHighlighted = coder.decodeBool("showsTouchWhenHighlighted");
    ensureParts();
    // The three label settings are written together, so the font tells whether the other two are
    // there. Without it the label keeps the font and truncation that ensureParts gave it.
    if (auto font = coder.decodeObjectOfClass<UIFont>("titleLabel.font")) {
        _titleLabel->setFont(font);
        _titleLabel->setLineBreakMode(static_cast<NSLineBreakMode>(coder.decodeInteger("titleLabel.lineBreakMode")));
        _titleLabel->setTextAlignment(static_cast<NSTextAlignment>(coder.decodeInteger("titleLabel.textAlignment")));
    }
    // ensureParts fills the parts only when it makes them; if they existed before decoding, this
    // call is what shows the decoded values.
    updateParts();
}
