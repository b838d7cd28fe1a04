/*
 * Draws a screen's top bar from fixed point sizes and the screen's width: a background image, a
 * centred title, a line along the bottom and a row of buttons at either side. initWithTitle comes
 * first, since setting a title text writes to the label it makes. Each side is filled either with
 * one reusable button made from a text or an image, or with a whole list of buttons; both ways
 * record into the same list, which removal works on. Setting a new list takes the old row down and
 * lays the new one out from the screen edge.
 */
#include "src/ui/base/SBNavigationBarView.h"

#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"

#include <algorithm>
#include <cmath>

TULO_REGISTER_CLASS(SBNavigationBarView)

namespace {

// Points: the bar's height, the status bar above its content, the room left and right of the title.
constexpr double barHeight = 64;
constexpr double statusBarHeight = 20;
// 80 points on each side, the starting width of a single left or right button: a 320-point screen
// leaves 160 for the title.
constexpr double titleSideRoom = 160;
// The middle of the 44 points below the status bar: 20 + 44 / 2.
constexpr double titleCentreY = 42;

Ref<UIColor> rgb(int red, int green, int blue) { return ControlStyle::rgbColor(red, green, blue); }
Ref<UIColor> barGrey() { return rgb(242, 242, 242); }
Ref<UIColor> titleGrey() { return rgb(73, 77, 85); }
Ref<UIColor> lightGrey() { return rgb(210, 210, 210); }

double barScreenWidth() { return UIScreen::mainScreen()->bounds().size.width; }

}

void SBNavigationBarView::initWithTitle(const std::string& title)
{
    double width = barScreenWidth();
    initWithFrame(CGRectMake(0, 0, width, barHeight));
    setBackgroundColor(barGrey());

    // Added first, so that it lies behind the title, the line and the buttons.
    imgvBackGround = TLBImageView::getWithFrame(CGRectMake(0, 0, width, barHeight));
    imgvBackGround->setIsShowPlaceholderImg(false);
    addSubview(imgvBackGround);

    labelTitle = std::make_shared<UILabel>();
    labelTitle->initWithFrame(CGRectMake(0, 0, width - titleSideRoom, 30));
    labelTitle->setCenter(CGPointMake(width / 2, titleCentreY));
    labelTitle->setBackgroundColor(UIColor::clearColor());
    labelTitle->setFont(UIFont::systemFontOfSize(18));
    labelTitle->setTextAlignment(NSTextAlignment::Center);
    // A title of any length (a shop's or a promotion's name) ends in an ellipsis between the bar's buttons.
    labelTitle->setLineBreakMode(NSLineBreakMode::ByTruncatingTail);
    labelTitle->setTextColor(titleGrey());
    labelTitle->setText(title);
    addSubview(labelTitle);
    _idNavTitle = title;

    double hairline = TLBUITools::scaleAdaptWidth(1);
    viewBottomLine = std::make_shared<UIView>();
    // Ends flush with the bar's bottom edge, whatever thickness the scaling gives.
    viewBottomLine->initWithFrame(CGRectMake(0, barHeight - hairline, width, hairline));
    viewBottomLine->setBackgroundColor(lightGrey());
    addSubview(viewBottomLine);
}

void SBNavigationBarView::createNavLeftBtnWithItem(const SBNavItem& item)
{
    // A later call finds the button still in the bar and changes only its content; its frame and
    // its list entry stay.
    auto button = _btnLeft.lock();
    if (!button) {
        button = TLBButton::getWithFrame(CGRectMake(0, statusBarHeight, 80, 44));
        button->tag = leftButtonTag;
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Left);
        button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 30, 0, 0));
        button->titleLabel()->adjustsFontSizeToFitWidth = true;
        button->setTitleColor(lightGrey(), UIControlState::Highlighted);
        button->setTitleColor(lightGrey(), UIControlState::Disabled);
        addSubview(button);
        _btnLeft = button;
        // Listed like a button from setAryLeftBtns, so that removeLeftBtns and
        // removeBtnLeftAtIndex reach it too.
        _aryLeftBtns = { button };
    }
    if (auto* text = std::get_if<std::string>(&item)) {
        // The arrow shows no text; its label names it for whoever cannot see it (and for drivers of the app).
        button->accessibilityLabel = text->empty() ? backArrowLabel : *text;
        if (text->empty())
            button->setNorImg(UIImage::imageNamed("nav_btn_back"));
        else
            button->setNorBgImg(UIImage::imageNamed("nav_btn_back"), *text, titleGrey(), UIFont::systemFontOfSize(15));
    } else if (auto* image = std::get_if<Ref<UIImage>>(&item)) {
        button->setNorImg(*image);
    }
}

// The button returned is not in the bar yet; the caller adds it or hands it to setAryRightBtns.
Ref<TLBButton> SBNavigationBarView::makeRightSideButton(const CGRect& frame) const
{
    auto button = TLBButton::getWithFrame(frame);
    button->setTitleColor(titleGrey(), UIControlState::Normal);
    button->setTitleColor(lightGrey(), UIControlState::Highlighted);
    button->setTitleColor(lightGrey(), UIControlState::Disabled);
    return button;
}

void SBNavigationBarView::createNavRightBtnWithItem(const SBNavItem& item)
{
    auto button = _btnRight.lock();
    if (!button) {
        button = makeRightSideButton(CGRectMake(barScreenWidth() - 80, statusBarHeight, 80, 44));
        button->tag = rightButtonTag;
        button->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::Right);
        button->setTitleEdgeInsets(UIEdgeInsetsMake(0, 0, 0, 12));
        button->titleLabel()->adjustsFontSizeToFitWidth = true;
        button->titleLabel()->setFont(UIFont::systemFontOfSize(15));
        addSubview(button);
        _btnRight = button;
        _aryRightBtns = { button };
    }
    if (auto* text = std::get_if<std::string>(&item)) {
        button->setTitle(*text, UIControlState::Normal);
        // A title longer than the button's room ("添加银行卡") widens it to the left rather than being cut.
        auto needed = std::ceil(button->titleLabel()->sizeThatFits(CGSizeMake(1e9, 44)).width) + 12 + 8;
        auto frame = button->frame();
        // The sum above is the text on one line, the 12-point right inset and 8 points to spare. A
        // 90-point text needs 110, so on a 320-point screen the button starts at 210; a 40-point
        // text needs 60 and gets 80, which also narrows a button widened earlier.
        double width = std::max(80.0, needed);
        if (width != frame.size.width)
            button->setFrame(CGRectMake(barScreenWidth() - width, frame.origin.y, width, frame.size.height));
    } else if (auto* image = std::get_if<Ref<UIImage>>(&item)) {
        button->setImage(*image, UIControlState::Normal);
    }
}

void SBNavigationBarView::setIdNavTitle(const std::string& title)
{
    _idNavTitle = title;
    labelTitle->setText(title);
}

void SBNavigationBarView::setIdNavTitle(const Ref<UIView>& titleView)
{
    // Null leaves the present title as it is.
    if (!titleView)
        return;
    _idNavTitle = titleView;
    // One custom title stands in the bar at a time, found by its tag. The same view passed again
    // is not taken down, only laid out anew.
    if (auto earlier = viewWithTag(customTitleTag); earlier && earlier != titleView)
        earlier->removeFromSuperview();
    titleView->tag = customTitleTag;
    double width = barScreenWidth();
    auto frame = titleView->frame();
    if (frame.size.width > width - titleSideRoom) {
        frame.size.width = width - titleSideRoom;
        titleView->setFrame(frame);
    }
    // Centred after the width is cut, because a new frame moves the centre: a 200-point view on a
    // 320-point screen becomes 160 wide and spans 80 to 240.
    titleView->setCenter(CGPointMake(width / 2, titleCentreY));
    addSubview(titleView);
}

void SBNavigationBarView::setAryLeftBtns(const std::vector<Ref<UIView>>& buttons)
{
    // The old row goes first. This also empties _aryLeftBtns, so the argument must not be that
    // list itself.
    if (!_aryLeftBtns.empty())
        removeLeftBtns();
    _aryLeftBtns = buttons;
    double left = 0;
    for (auto& element : _aryLeftBtns) {
        // Anything but a UIButton stays in the list and keeps its index, but is neither placed nor
        // added.
        if (!std::dynamic_pointer_cast<UIButton>(element))
            continue;
        auto frame = element->frame();
        // Only the size is the caller's; the origin is replaced. Widths of 44 and 35 land at 0 and
        // 44.
        frame.origin = CGPointMake(left, statusBarHeight);
        element->setFrame(frame);
        left += frame.size.width;
        addSubview(element);
    }
}

void SBNavigationBarView::setAryRightBtns(const std::vector<Ref<UIView>>& buttons)
{
    if (!_aryRightBtns.empty())
        removeRigthBtns();
    _aryRightBtns = buttons;
    double right = barScreenWidth();
    // Laid out from the last element back, so that the list reads left to right and its last
    // button touches the right edge: widths of 44 and 35 on a 320-point screen start at 241 and
    // 285.
    for (auto element = _aryRightBtns.rbegin(); element != _aryRightBtns.rend(); ++element) {
        if (!std::dynamic_pointer_cast<UIButton>(*element))
            continue;
        auto frame = (*element)->frame();
        right -= frame.size.width;
        frame.origin = CGPointMake(right, statusBarHeight);
        (*element)->setFrame(frame);
        addSubview(*element);
    }
}

void SBNavigationBarView::removeLeftBtns()
{
    for (auto& element : _aryLeftBtns)
        element->removeFromSuperview();
    // Were the link kept, a button still held elsewhere would be found by createNavLeftBtnWithItem
    // and reused without being put back in the bar.
    _btnLeft.reset();
    _aryLeftBtns.clear();
}

void SBNavigationBarView::removeRigthBtns()
{
    for (auto& element : _aryRightBtns)
        element->removeFromSuperview();
    // As on the left, this makes the next createNavRightBtnWithItem build and add a new button.
    _btnRight.reset();
    _aryRightBtns.clear();
}

void SBNavigationBarView::removeBtnLeftAtIndex(long index)
{
    if (index < 0 || index >= static_cast<long>(_aryLeftBtns.size()))
        return;
    // A copy, because setAryLeftBtns clears the member before it reads its argument. Laying out
    // the rest again closes the gap: with widths of 44 and 35, removing the first moves the second
    // to 0.
    auto remaining = _aryLeftBtns;
    remaining[index]->removeFromSuperview();
    remaining.erase(remaining.begin() + index);
    setAryLeftBtns(remaining);
}

void SBNavigationBarView::removeBtnRightAtIndex(long index)
{
    // Indexes count from the left of the row, non-buttons included; one out of range changes
    // nothing.
    if (index < 0 || index >= static_cast<long>(_aryRightBtns.size()))
        return;
    // Copied for the same reason as on the left; the remaining buttons close up against the right
    // edge.
    auto remaining = _aryRightBtns;
    remaining[index]->removeFromSuperview();
    remaining.erase(remaining.begin() + index);
    setAryRightBtns(remaining);
}

Ref<UIView> SBNavigationBarView::btnRightAtIndex(long index) const
{
    if (index < 0 || index >= static_cast<long>(_aryRightBtns.size()))
        return nullptr;
    return _aryRightBtns[index];
}

// Only the size matters to setAryRightBtns, which sets the origin itself.
Ref<TLBButton> SBNavigationBarView::btnRight44_44() const { return makeRightSideButton(CGRectMake(0, 0, 44, 44)); }

Ref<TLBButton> SBNavigationBarView::btnRight35_44() const { return makeRightSideButton(CGRectMake(0, 0, 35, 44)); }
