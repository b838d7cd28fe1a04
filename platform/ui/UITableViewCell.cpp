/*
 * Builds one table row from a content view holding the labels and image, two optional backgrounds
 * and an optional accessory view. The labels and the image view are made when first asked for, so
 * the code that lays them out or highlights them has to allow for their absence. Setters store a
 * value, then mark the cell for layout or refresh the highlight. The layout pass sizes the
 * backgrounds, takes the accessory's room from the content view's width, and lastly places the
 * labels and image inside what is left. The style has to be set before a label is asked for, since
 * a label's font, colour and alignment are chosen once, at its creation.
 */
#include "platform/ui/UITableViewCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/SubviewSlot.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>

namespace {

// Points: the margin at both sides of the content, the room a standard accessory takes at the right, and the
// room around an accessory view (15 at the right edge, 10 before it).
constexpr CGFloat margin = 15;
constexpr CGFloat standardAccessoryRoom = 33;
constexpr CGFloat accessoryViewRoom = 25;
constexpr CGFloat defaultRowHeight = 44;
// Without an image the Value2 title spans 15 to 82, and the detail starts after the gap at 88, so
// details line up from row to row whatever the titles' lengths.
constexpr CGFloat value2TextWidth = 67;
constexpr CGFloat value2Gap = 6;

// Centres on the row's height only: a view 20 high in a row of 44 gets y = 12. One taller than the
// row gets a negative y and sticks out equally at top and bottom.
void placeCentred(UIView& view, CGFloat x, CGSize size, CGFloat height)
{
    view.setFrame(CGRectMake(x, (height - size.height) / 2, size.width, size.height));
}

}

TULO_REGISTER_CLASS(UITableViewCellContentView)
TULO_REGISTER_CLASS(UITableViewCell)

UITableViewCell::UITableViewCell()
    : _contentView(std::make_shared<UITableViewCellContentView>())
{
}

UITableViewCell::~UITableViewCell() = default;

// The screen's width and the 44 points are only a starting frame, replaced by whoever places the
// cell. The superview check keeps a second call from inserting the content view again.
void UITableViewCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    _style = style;
    _reuseIdentifier = reuseIdentifier;
    auto width = UIScreen::mainScreen()->bounds().size.width;
    UIView::initWithFrame(CGRectMake(0, 0, width, defaultRowHeight));
    setBackgroundColor(UIColor::whiteColor());
    _contentView->setFrame(bounds());
    if (_contentView->superview().get() != this)
        insertSubview(_contentView, _backgroundView ? 1 : 0);
}

// The order matters: initWithStyle sets a frame of its own, which would overwrite the given one if
// it came last.
void UITableViewCell::initWithFrame(const CGRect& frame)
{
    initWithStyle(UITableViewCellStyle::Default, {});
    setFrame(frame);
}

Ref<UILabel> UITableViewCell::textLabel()
{
    if (!_textLabel) {
        _textLabel = std::make_shared<UILabel>();
        _textLabel->initWithFrame(CGRectZero);
        _textLabel->setBackgroundColor(UIColor::clearColor());
        if (_style == UITableViewCellStyle::Value2) {
            _textLabel->setFont(UIFont::boldSystemFontOfSize(15));
            _textLabel->setTextAlignment(NSTextAlignment::Right);
            _textLabel->setTextColor(UIColor::colorWithRed(0, 122.0 / 255, 1, 1));
        }
        _contentView->addSubview(_textLabel);
        // A label made while the cell is already selected or highlighted has to take on that look
        // now, as no setter may run again.
        updateHighlightedParts();
        setNeedsLayout();
    }
    return _textLabel;
}

// Answers nullptr in the Default style, so callers must check before setting a text.
Ref<UILabel> UITableViewCell::detailTextLabel()
{
    if (_style == UITableViewCellStyle::Default)
        return nullptr;
    if (!_detailTextLabel) {
        _detailTextLabel = std::make_shared<UILabel>();
        _detailTextLabel->initWithFrame(CGRectZero);
        _detailTextLabel->setBackgroundColor(UIColor::clearColor());
        switch (_style) {
        case UITableViewCellStyle::Value1:
            _detailTextLabel->setTextAlignment(NSTextAlignment::Right);
            _detailTextLabel->setTextColor(UIColor::colorWithWhite(0.56, 1));
            break;
        case UITableViewCellStyle::Value2:
            _detailTextLabel->setFont(UIFont::systemFontOfSize(15));
            break;
        default:
            _detailTextLabel->setFont(UIFont::systemFontOfSize(12));
            break;
        }
        _contentView->addSubview(_detailTextLabel);
        updateHighlightedParts();
        setNeedsLayout();
    }
    return _detailTextLabel;
}

Ref<UIImageView> UITableViewCell::imageView()
{
    if (!_imageView) {
        _imageView = std::make_shared<UIImageView>();
        _imageView->initWithFrame(CGRectZero);
        // At index 0 the image lies behind both labels, even when they were made first.
        _contentView->insertSubview(_imageView, 0);
        updateHighlightedParts();
        setNeedsLayout();
    }
    return _imageView;
}

void UITableViewCell::setAccessoryType(UITableViewCellAccessoryType type)
{
    _accessoryType = type;
    setNeedsLayout();
}

void UITableViewCell::setAccessoryView(const Ref<UIView>& view)
{
    if (view == _accessoryView)
        return;
    replaceSubviewInSlot(*this, _accessoryView, view);
    setNeedsLayout();
}

void UITableViewCell::setBackgroundView(const Ref<UIView>& view)
{
    if (view == _backgroundView)
        return;
    replaceSubviewInSlot(*this, _backgroundView, view, 0);
    setNeedsLayout();
}

void UITableViewCell::setSelectedBackgroundView(const Ref<UIView>& view)
{
    if (view == _selectedBackgroundView)
        return;
    // Above the background view when there is one, so the selection is not covered by it.
    replaceSubviewInSlot(*this, _selectedBackgroundView, view, _backgroundView ? 1 : 0);
    // Hides the new view at once unless the cell is showing its selection.
    updateHighlightedParts();
    setNeedsLayout();
}

void UITableViewCell::setSelected(bool selected, bool)
{
    _selected = selected;
    updateHighlightedParts();
}

// Kept apart from the selected state: ending the highlight of a selected cell leaves its look as
// it was.
void UITableViewCell::setHighlighted(bool highlighted, bool)
{
    _highlighted = highlighted;
    updateHighlightedParts();
}

void UITableViewCell::setEditing(bool editing, bool)
{
    _editing = editing;
    setNeedsLayout();
}

// Clears only the highlight and the selection. Texts, image, accessory and backgrounds stay from
// the previous row, so whoever fills the cell must set each of them again, also to empty.
void UITableViewCell::prepareForReuse()
{
    if (_highlighted)
        setHighlighted(false, false);
    if (_selected)
        setSelected(false, false);
}

// The one place that turns the two states into a look. With selection style None the states are
// still stored, but the parts stay plain and the selected background hidden.
void UITableViewCell::updateHighlightedParts()
{
    bool shows = (_selected || _highlighted) && selectionStyle != UITableViewCellSelectionStyle::None;
    if (_textLabel)
        _textLabel->highlighted = shows;
    if (_detailTextLabel)
        _detailTextLabel->highlighted = shows;
    if (_imageView)
        _imageView->highlighted = shows;
    if (_selectedBackgroundView)
        _selectedBackgroundView->setHidden(!shows);
}

void UITableViewCell::layoutSubviews()
{
    UIView::layoutSubviews();
    // Puts the content view back if it has left the cell, above however many backgrounds there
    // are: index 2 with both, 0 with none.
    if (_contentView->superview().get() != this)
        insertSubview(_contentView, (_backgroundView ? 1 : 0) + (_selectedBackgroundView ? 1 : 0));
    auto size = bounds().size;
    if (_backgroundView)
        _backgroundView->setFrame(bounds());
    if (_selectedBackgroundView)
        _selectedBackgroundView->setFrame(bounds());

    CGFloat contentWidth = size.width;
    if (_accessoryView) {
        auto accessorySize = _accessoryView->frame().size;
        // In a row 320 wide, an accessory 20 wide sits at x = 285 and leaves 275 for the content,
        // which ends 10 points before it.
        placeCentred(*_accessoryView, size.width - margin - accessorySize.width, accessorySize, size.height);
        contentWidth -= accessorySize.width + accessoryViewRoom;
    } else if (_accessoryType != UITableViewCellAccessoryType::None) {
        contentWidth -= standardAccessoryRoom;
    }
    // A delete confirmation slides the content left without narrowing it: with a width of 80 it
    // starts at x = -80, and the same stretch comes free at the right. The clamp keeps the width
    // from going negative when the accessory is wider than the row.
    _contentView->setFrame(
        CGRectMake(-_deleteConfirmationWidth, 0, std::max<CGFloat>(0, contentWidth), size.height));
    layoutStandardParts();
}

// Lays out before returning, so the content has already moved when the caller goes on.
void UITableViewCell::setDeleteConfirmationWidth(CGFloat width)
{
    if (_deleteConfirmationWidth == width)
        return;
    _deleteConfirmationWidth = width;
    setNeedsLayout();
    layoutIfNeeded();
}

void UITableViewCell::layoutStandardParts()
{
    auto size = _contentView->bounds().size;
    CGFloat textX = margin;
    // An image view without an image takes no room, and the text stays at the margin. An image 30
    // wide moves the text to x = 60.
    if (_imageView && _imageView->image()) {
        auto imageSize = _imageView->image()->size();
        placeCentred(*_imageView, margin, imageSize, size.height);
        textX = margin + imageSize.width + margin;
    }
    CGFloat available = std::max<CGFloat>(0, size.width - textX - margin);
    // A missing label counts as zero size, which lets the styles below do their sums without
    // separate cases.
    auto fitting = [&](const Ref<UILabel>& label) {
        if (!label)
            return CGSizeZero;
        auto fits = label->sizeThatFits(CGSizeMake(available, size.height));
        return CGSizeMake(std::min(fits.width, available), std::min(fits.height, size.height));
    };
    switch (_style) {
    case UITableViewCellStyle::Default:
        if (_textLabel)
            _textLabel->setFrame(CGRectMake(textX, 0, available, size.height));
        break;
    case UITableViewCellStyle::Subtitle: {
        auto textSize = fitting(_textLabel);
        auto detailSize = fitting(_detailTextLabel);
        // Centres the two lines as one block: heights 20 and 15 in a row of 44 start at 4.5, with
        // the detail at 24.5. A lone title is centred by itself, and lines too tall together start
        // at 0.
        CGFloat top = std::max<CGFloat>(0, (size.height - textSize.height - detailSize.height) / 2);
        if (_textLabel)
            _textLabel->setFrame(CGRectMake(textX, top, available, textSize.height));
        if (_detailTextLabel)
            _detailTextLabel->setFrame(CGRectMake(textX, top + textSize.height, available, detailSize.height));
        break;
    }
    case UITableViewCellStyle::Value1: {
        // The detail is measured first and the title gets the rest. In a content view 320 wide
        // without an image, 290 is available: a detail 60 wide goes to x = 245 and leaves the
        // title 230. A detail that fills the whole width leaves the title none.
        auto detailSize = fitting(_detailTextLabel);
        if (_detailTextLabel)
            _detailTextLabel->setFrame(
                CGRectMake(textX + available - detailSize.width, 0, detailSize.width, size.height));
        if (_textLabel)
            _textLabel->setFrame(CGRectMake(textX, 0, std::max<CGFloat>(0, available - detailSize.width), size.height));
        break;
    }
    case UITableViewCellStyle::Value2: {
        if (_textLabel)
            _textLabel->setFrame(CGRectMake(textX, 0, value2TextWidth, size.height));
        CGFloat detailX = textX + value2TextWidth + value2Gap;
        if (_detailTextLabel)
            _detailTextLabel->setFrame(
                CGRectMake(detailX, 0, std::max<CGFloat>(0, size.width - detailX - margin), size.height));
        break;
    }
    }
}
