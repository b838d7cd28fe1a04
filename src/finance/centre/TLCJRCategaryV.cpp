/*
 * Lays out the buttons it is given in a scrolling strip and keeps one of them selected. A button's
 * tag is its index in the list plus `tagBase`, and clicks, title changes and the report to the
 * owner all go through that tag. `intSelectedBtnTag`, the button's selected state and the place of
 * the mark change together on a click. initWithFrame must run first, since the other methods use
 * the scroll view it makes.
 */
#include "src/finance/centre/TLCJRCategaryV.h"

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/ControlStyle.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIScrollView.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLCJRCategaryV, TULO_PROPERTY(intSelectedBtnTag))

void TLCJRCategaryV::initWithFrame(const CGRect& frame, const Ref<SBViewController>& owner)
{
    UIView::initWithFrame(frame);
    vcSuper = owner;
    // Null when the owner does not implement the report; the strip then still selects buttons but
    // tells no one.
    delegate = std::dynamic_pointer_cast<TLDJRCategryDelegate>(owner);
    setBackgroundColor(ControlStyle::rgbColor(255, 255, 255));
    scrolMain = std::make_shared<UIScrollView>();
    scrolMain->initWithFrame(CGRect { 20, 0, frame.size.width - 40, frame.size.height });
    scrolMain->setBackgroundColor(UIColor::clearColor());
    addSubview(scrolMain);
    auto line = std::make_shared<UIView>();
    line->initWithFrame(CGRect { 0, frame.size.height - 0.5, frame.size.width, 0.5 });
    line->setBackgroundColor(ControlStyle::rgbColor(230, 230, 230));
    addSubview(line);
}

void TLCJRCategaryV::setAryBtns(const std::vector<Ref<UIButton>>& buttons)
{
    aryBtns = buttons;
    // A copy: each removal changes the list.
    auto previous = scrolMain->subviews();
    // This takes out the old mark too, which is why a new one is made below.
    for (auto& subview : previous)
        subview->removeFromSuperview();
    auto height = frame().size.height;
    vMark = std::make_shared<UIView>();
    vMark->initWithFrame(CGRect { 0, height - 3, 0, 3 });
    vMark->setBackgroundColor(ControlStyle::rgbColor(239, 49, 48));
    intSelectedBtnTag = tagBase;
    std::vector<Ref<UIButton>> placed;
    double total = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto& button = buttons[i];
        if (!button)
            continue;
        button->addTarget(self<TLCJRCategaryV>(), &TLCJRCategaryV::btnCategryClick, UIControlEvents::TouchUpInside);
        button->setTitleColor(ControlStyle::rgbColor(103, 103, 103), UIControlState::Normal);
        button->setTitleColor(ControlStyle::rgbColor(240, 50, 49), UIControlState::Selected);
        // The index counts null entries as well, so tags match the caller's list: the button at
        // index 2 gets 1202 even if index 1 is null. The base also keeps index 0 apart from the
        // tag 0 that views have by default.
        button->tag = tagBase + static_cast<long long>(i);
        scrolMain->addSubview(button);
        total += button->frame().size.width;
        placed.push_back(button);
    }
    // One button has no gap to share (it sits at 0 and scrolls only when wider than the strip); none leaves the
    // strip empty.
    auto width = scrolMain->frame().size.width;
    // In a strip 280 wide, three buttons of 60 leave 100 for two gaps of 50, and the last one ends
    // at the edge. Four leave 40 for three gaps, about 13 each, which is under the minimum.
    auto gap = placed.size() > 1 ? (width - total) / static_cast<double>(placed.size() - 1) : minimumGap;
    // Must be decided before the gap is raised to the minimum, or the strip would never scroll for
    // lack of room.
    auto scrolls = placed.size() > 1 ? gap < minimumGap : total > width;
    gap = std::max(gap, minimumGap);
    double x = 0;
    for (auto& button : placed) {
        auto rect = button->frame();
        rect.origin.x = x;
        button->setFrame(rect);
        x += rect.size.width + gap;
    }
    scrolMain->scrollEnabled = scrolls;
    // Uses the last button's edge, as `x` has already gained one more gap. Four buttons of 60 with
    // gaps of 20 give 300.
    if (scrolls && !placed.empty())
        scrolMain->setContentSize(CGSize { CGRectGetMaxX(placed.back()->frame()), height });
    if (!placed.empty()) {
        // Selected directly, not through a click, so the owner gets no report for the first
        // button.
        placed.front()->setSelected(true);
        auto first = placed.front()->frame();
        vMark->setFrame(CGRect { first.origin.x, height - 3, first.size.width, 3 });
    }
    // Added after the buttons so that it is drawn over them. Without buttons it has no width and
    // is not seen.
    scrolMain->addSubview(vMark);
}

void TLCJRCategaryV::btnCategryClick(UIControl& sender)
{
    // Needs both the index and the block; without a block the button is selected like the others.
    // When the block runs, selection and mark stay as they are.
    if (numSpecialBtnIndex && sender.tag == *numSpecialBtnIndex + tagBase && blockSpecalBtnClickEvent) {
        if (auto button = dynamic_cast<UIButton*>(&sender))
            blockSpecalBtnClickEvent(*button);
        return;
    }
    if (sender.isSelected())
        return;
    // The old button is found through the stored tag, so this has to come before the tag is
    // overwritten.
    if (auto selected = std::dynamic_pointer_cast<UIControl>(scrolMain->viewWithTag(intSelectedBtnTag)))
        selected->setSelected(false);
    intSelectedBtnTag = sender.tag;
    sender.setSelected(true);
    auto target = sender.frame();
    // The animation holds this mark itself, so it does not depend on `vMark`, which setAryBtns
    // replaces.
    auto mark = vMark;
    UIView::animateWithDuration(0.2, [mark, target] {
        auto rect = mark->frame();
        rect.origin.x = target.origin.x;
        rect.size.width = target.size.width;
        mark->setFrame(rect);
    });
    // The report comes after the new state is stored. Tag 1203 is reported as 3, and a tag below
    // the base as 0.
    if (auto owner = delegate.lock())
        owner->btnCategrySelectedWithIndex(static_cast<long>(std::max<long long>(sender.tag - tagBase, 0)));
}

void TLCJRCategaryV::setBtnTitle(const std::optional<std::string>& title, long index)
{
    // An index without a button is ignored. The button's frame, the gaps and the mark are not
    // measured again for the new title.
    if (auto button = std::dynamic_pointer_cast<UIButton>(scrolMain->viewWithTag(index + tagBase)))
        button->setTitle(title.value_or(""), UIControlState::Normal);
}
