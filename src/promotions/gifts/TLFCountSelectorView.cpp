/*
 * Lays out a minus button, a tappable count and a plus button in a row, and turns taps and wheel
 * choices into calls of blockChangeCount. The label's text is the working state: shownCount parses
 * it back for the buttons, the steps and the picker, so currentCount has to fill it first. A step
 * or choice leaves the label as it was until currentCount is called with the new number. The
 * children and the picker are held weakly, so each use locks them and copes with their absence.
 */
#include "src/promotions/gifts/TLFCountSelectorView.h"

#include "src/orders/detail/OrderDetailLayout.h"
#include "src/promotions/gifts/GiftViews.h"
#include "src/ui/base/ScreenCover.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIGestureRecognizer.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UITapGestureRecognizer.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>
#include <climits>
#include <cmath>

TULO_REGISTER_CLASS(TLFCountSelectorView)

namespace {

// A count of a text, within the range of the 32-bit counts the selector reports.
int selectorCountOf(const std::string& text)
{
    // Clamped while still 64 bits wide: a parsed 3000000000 becomes 2147483647, where the bare
    // cast would give an unrelated number.
    auto value = OrderDetailLayout::longLongValue(text);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}

Ref<TLFCountSelectorView> TLFCountSelectorView::csViewWithFrame(const CGRect& frame)
{
    auto selector = std::make_shared<TLFCountSelectorView>();
    selector->initWithFrame(frame);
    selector->userInteractionEnabled = true;
    selector->createSubviews();
    // The buttons and the count are created with empty frames, and this call gives them their
    // places, so it has to follow createSubviews.
    selector->setFrame(frame);
    return selector;
}

void TLFCountSelectorView::createSubviews()
{
    auto protectedSelf = self<TLFCountSelectorView>();
    auto reduce = TLBButton::getWithFrame(CGRectZero, { protectedSelf, &TLFCountSelectorView::btnReduceClick });
    reduce->setImage(GiftViews::bundlePNG("decrease_hao"), UIControlState::Normal);
    reduce->setImage(GiftViews::bundlePNG("decrease_hao_s"), UIControlState::Highlighted);
    reduce->accessibilityLabel = "减少";
    addSubview(reduce);
    btnReduce = reduce;
    auto background = std::make_shared<UIImageView>();
    background->initWithImage(UIImage::imageNamed("kuang"));
    // Image views and labels ignore touches by default. Both this view and the count inside it
    // must accept them, or the tap never reaches the recognizer.
    background->userInteractionEnabled = true;
    addSubview(background);
    labBackground = background;
    auto count = std::make_shared<UILabel>();
    count->initWithFrame(CGRectZero);
    count->setTextAlignment(NSTextAlignment::Center);
    count->setBackgroundColor(UIColor::clearColor());
    count->userInteractionEnabled = true;
    auto tap = std::make_shared<UITapGestureRecognizer>();
    tap->initWithTarget(protectedSelf, &TLFCountSelectorView::changeTextFCount);
    count->addGestureRecognizer(tap);
    background->addSubview(count);
    lab4Count = count;
    auto add = TLBButton::getWithFrame(CGRectZero, { protectedSelf, &TLFCountSelectorView::btnAddClick });
    add->setImage(GiftViews::bundlePNG("add_hao"), UIControlState::Normal);
    add->setImage(GiftViews::bundlePNG("add_hao_s"), UIControlState::Highlighted);
    add->accessibilityLabel = "增加";
    addSubview(add);
    btnAdd = add;
}

// The buttons are squares as high as the view and the count takes the width between them: in 120
// by 30, minus spans 0 to 30, the count 30 to 90 and plus 90 to 120. The width must exceed twice
// the height to leave the count room. Children that do not exist yet are skipped.
void TLFCountSelectorView::setFrame(const CGRect& frame)
{
    TLBImageView::setFrame(frame);
    double h = frame.size.height;
    double w = frame.size.width;
    if (auto reduce = btnReduce.lock())
        reduce->setFrame(CGRectMake(0, 0, h, h));
    auto background = labBackground.lock();
    if (background) {
        background->setFrame(CGRectMake(h, 0, w - 2 * h, h));
        if (auto count = lab4Count.lock())
            count->setFrame(background->bounds());
    }
    if (auto add = btnAdd.lock())
        add->setFrame(CGRectMake(background ? CGRectGetMaxX(background->frame()) : w - h, 0, h, h));
}

void TLFCountSelectorView::currentCount(const std::string& count, double maxCount)
{
    strCount = count;
    // Written so that a NaN maximum, which fails the comparison, also becomes 1.
    fltMaxCount = maxCount >= 1 ? maxCount : 1;
    if (auto label = lab4Count.lock())
        label->setText(count);
    // A step that cannot be taken is drawn faded: − at the least count, + at the most.
    auto shown = shownCount();
    if (auto reduce = btnReduce.lock())
        reduce->setEnabled(shown > 1);
    if (auto add = btnAdd.lock())
        add->setEnabled(static_cast<double>(shown) < fltMaxCount);
}

int TLFCountSelectorView::shownCount() const
{
    auto label = lab4Count.lock();
    return label ? selectorCountOf(label->text()) : 0;
}

void TLFCountSelectorView::changeCount(bool isAdd)
{
    auto label = lab4Count.lock();
    if (!label || label->text().empty())
        return;
    // Held in 64 bits so that a step up from the largest int cannot overflow. With a maximum of 5,
    // plus at 5 wants 6 and is dropped silently, as is minus at 1.
    long long value = shownCount();
    long long wanted = isAdd ? value + 1 : value - 1;
    if (wanted < 1 || static_cast<double>(wanted) > fltMaxCount || !blockChangeCount)
        return;
    // Keeps the selector alive through the block, whose owner may let go of it while handling the
    // change.
    auto protectedSelf = self<TLFCountSelectorView>();
    blockChangeCount(saturatingCast<int>(wanted), saturatingCast<int>(value));
}

void TLFCountSelectorView::btnReduceClick(UIControl&) { changeCount(false); }
void TLFCountSelectorView::btnAddClick(UIControl&) { changeCount(true); }

void TLFCountSelectorView::changeTextFCount(UIGestureRecognizer&)
{
    auto protectedSelf = self<TLFCountSelectorView>();
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (window)
        window->endEditing(true);
    // The maximum comes from the reply: however large, the picker lists no more rows than a person can turn
    // through, as the cart's count picker does.
    std::vector<std::string> counts;
    // A maximum of 7.8 lists 1 to 7, and 5000 stops at 999. As fltMaxCount is at least 1, there is
    // a row to show.
    auto last = std::min(saturatingCast<long long>(std::floor(fltMaxCount)), maxPickerRows);
    for (long long count = 1; count <= last; ++count)
        counts.push_back(std::to_string(count));
    auto picker = picvChangeCount.lock();
    // A picker that is still alive is filled again, so a second tap does not stack another on top
    // of it.
    if (!picker) {
        picker = std::make_shared<CustomPickerView>();
        picker->initWithFrame(UIScreen::mainScreen()->bounds());
        picker->setDelegate(std::static_pointer_cast<CustomPickerViewDelegate>(protectedSelf));
        ScreenCover::showOnKeyWindow(protectedSelf, picker);
        picvChangeCount = picker;
    }
    int value = shownCount();
    picker->setDataList({ counts });
    picker->setSelectedValue({ std::to_string(value) });
    // Rows count from 0, so a count of 3 is row 2. A count outside the list, such as 1200 against
    // 999 rows, leaves the wheel unmoved.
    if (value >= 1 && value <= last)
        picker->AnimatedRow(value - 1);
}

void TLFCountSelectorView::pickerFinished(CustomPickerView& picker)
{
    auto protectedSelf = self<TLFCountSelectorView>();
    int chosen = picker.selectedValue.empty() ? 0 : selectorCountOf(picker.selectedValue.front());
    int value = shownCount();
    // Choosing the count already shown reports nothing; the picker closes either way.
    if (chosen != value && blockChangeCount)
        blockChangeCount(chosen, value);
    picker.removeFromSuperview();
}

void TLFCountSelectorView::pickerCancled(CustomPickerView& picker) { picker.removeFromSuperview(); }
