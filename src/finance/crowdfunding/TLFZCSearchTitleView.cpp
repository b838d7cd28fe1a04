/*
 * Lays out a scrolling row of filter columns, three to the frame's width, and keeps which column
 * is open apart from which one was last chosen. A touch runs through setSelect, which toggles the
 * column, shuts the others and then tells the delegate, while the chosen column moves only in
 * setTitleForSelect. Titles, labels, arrows and controls sit in parallel arrays, so one index must
 * mean the same column in all four.
 */
#include "src/finance/crowdfunding/TLFZCSearchTitleView.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

TULO_REGISTER_CLASS(TLFZCSearchTitleView)

namespace {

std::string titleOfEntry(const Json& entry)
{
    // The iterator is compared only after the is_object test passes, since the default one made
    // for a non-object entry belongs to no container. A missing or non-string name gives an empty
    // title.
    auto name = entry.is_object() ? entry.find("typeName") : Json::const_iterator();
    return entry.is_object() && name != entry.end() && name->is_string() ? name->get<std::string>() : std::string();
}

Ref<UIColor> titleGrey() { return UIColor::colorWithRed(170 / 255.0, 170 / 255.0, 170 / 255.0, 1); }

}

// The width of a four-character caption in the labels' own font size; resetFrameByIndex uses it as
// the widest a title may become.
double TLFZCSearchTitleView::slotWidth() const
{
    return TLBExtension::tlWidthWithFont("全部分类", UIFont::systemFontOfSize(15));
}

void TLFZCSearchTitleView::initWithFrame(const CGRect& frame, const Json& titles)
{
    UIScrollView::initWithFrame(frame);
    setBackgroundColor(UIColor::whiteColor());
    maryTitle_ = titles.is_array() ? titles : Json::array();
    auto width = frame.size.width;
    for (size_t index = 0; index < maryTitle_.size(); ++index) {
        auto label = TLBLabel::getWithFrame(CGRectZero, titleOfEntry(maryTitle_[index]), titleGrey(),
            UIFont::systemFontOfSize(15), NSTextAlignment::Center);
        // Label and arrow must be in their arrays before setArrow and resetFrameByIndex run at the
        // end of the pass, because both look them up by index.
        addSubview(label);
        maryLabel_.push_back(label);
        auto arrow = std::make_shared<UIImageView>();
        arrow->initWithFrame(CGRect { 0, 0, 7, 5 });
        addSubview(arrow);
        maryImageV_.push_back(arrow);

        auto control = std::make_shared<UIControl>();
        control->initWithFrame(CGRect { index * width / 3, 0, width / 3, frame.size.height });
        control->tag = static_cast<long long>(index);
        control->accessibilityLabel = titleOfEntry(maryTitle_[index]);
        control->addTarget(
            self<TLFZCSearchTitleView>(), &TLFZCSearchTitleView::btnTouchDownClick, UIControlEvents::TouchDown);
        control->addTarget(
            self<TLFZCSearchTitleView>(), &TLFZCSearchTitleView::btnClick, UIControlEvents::TouchUpInside);
        // Added after the label and the arrow, so it lies over both and takes the touch for the
        // whole third of the row.
        addSubview(control);
        maryCtrol_.push_back(control);
        setArrow(static_cast<long>(index), false);
        resetFrameByIndex(static_cast<long>(index));
    }
    // With more than three columns the row becomes scrollable: four columns in a 375-point frame
    // give controls ending at 500.
    if (!maryCtrol_.empty())
        setContentSize(CGSize { CGRectGetMaxX(maryCtrol_.back()->frame()), frame.size.height });
}

// Centres the title in its column's slot and puts the arrow 2 points after the text, so it has to
// run again whenever a title changes.
void TLFZCSearchTitleView::resetFrameByIndex(long index)
{
    if (index < 0 || index >= static_cast<long>(maryLabel_.size()))
        return;
    auto& label = maryLabel_[index];
    auto slot = slotWidth();
    auto height = frame().size.height;
    // Spreads three slots evenly with room for the last arrow. With a width of 375 and a slot of
    // 60 the step is 128, giving starts of 25, 153 and 281; a full last title ends at 341 and its
    // arrow at 350, which leaves 25 on the right as on the left.
    auto start = 25 + index * (frame().size.width - slot - 59) / 2;
    auto textWidth = std::min(slot, TLBExtension::tlWidthWithFont(label->text(), label->font()));
    label->setFrame(CGRect { start + (slot - textWidth) / 2, 0, textWidth, height });
    maryImageV_[index]->setFrame(CGRect { CGRectGetMaxX(label->frame()) + 2, (height - 5) / 2, 7, 5 });
}

// The image depends on both the open state and intSelectIndex_, so that index must be up to date
// before the call. The index is not checked here; callers pass one already in range.
void TLFZCSearchTitleView::setArrow(long index, bool isOpen)
{
    bool isChosen = index == intSelectIndex_;
    const char* name = isOpen ? (isChosen ? "ZC_Crowdfunding_Up01" : "ZC_Crowdfunding_Down01")
                              : (isChosen ? "ZC_Crowdfunding_Up02" : "ZC_Crowdfunding_Down02");
    maryImageV_[index]->setImage(UIImage::imageNamed(name));
}

void TLFZCSearchTitleView::markChosen(long index, bool isChosen)
{
    maryLabel_[index]->tag = isChosen ? 1 : 0;
    maryLabel_[index]->setTextColor(isChosen ? UIColor::redColor() : titleGrey());
}

void TLFZCSearchTitleView::btnTouchDownClick(UIControl& control) { setSelect(control); }

// Works as a toggle: touching an open column closes it. The chosen column is left alone, because
// opening a list is not yet a choice.
void TLFZCSearchTitleView::setSelect(UIControl& control)
{
    auto column = static_cast<long>(control.tag);
    if (column < 0 || column >= static_cast<long>(maryCtrol_.size()))
        return;
    bool isOpen = !control.isSelected();
    control.setSelected(isOpen);
    setArrow(column, isOpen);
    for (long other = 0; other < static_cast<long>(maryCtrol_.size()); ++other) {
        if (other == column)
            continue;
        maryCtrol_[other]->setSelected(false);
        markChosen(other, other == intSelectIndex_);
        setArrow(other, false);
    }
    // Told last, when every control and arrow already shows the new state.
    if (auto delegate = delegateTitle.lock())
        delegate->selectForIndex(column, isOpen);
}

// Records a choice: the entry replaces the column's title, the column becomes the chosen one and
// all columns are marked closed. The delegate is not called.
void TLFZCSearchTitleView::setTitleForSelect(const Json& entry, long index)
{
    if (index < 0 || index >= static_cast<long>(maryLabel_.size()))
        return;
    // Set before the loop, since setArrow reads it to pick the chosen image.
    intSelectIndex_ = index;
    maryTitle_[index] = entry;
    maryLabel_[index]->setText(titleOfEntry(entry));
    for (long column = 0; column < static_cast<long>(maryLabel_.size()); ++column) {
        markChosen(column, column == index);
        maryCtrol_[column]->setSelected(false);
        setArrow(column, false);
    }
    resetFrameByIndex(index);
    // Rebuilt from the labels on each choice, joined by colons: titles A, B and C give "A:B:C",
    // with unchosen columns adding the title they currently show.
    strSearchAllName.clear();
    for (size_t column = 0; column < maryLabel_.size(); ++column)
        strSearchAllName += (column ? ":" : "") + maryLabel_[column]->text();
}

// Clears the open state without telling the delegate, for a list closed from outside the row. Were
// the control left selected, the next touch would count as a close.
void TLFZCSearchTitleView::reSetCurrentBtnState(long index)
{
    if (index < 0 || index >= static_cast<long>(maryCtrol_.size()))
        return;
    maryCtrol_[index]->setSelected(false);
    setArrow(index, false);
}

std::string TLFZCSearchTitleView::getCurrentSelectStr() const
{
    if (intSelectIndex_ < 0 || intSelectIndex_ >= static_cast<long>(maryTitle_.size()))
        return {};
    const auto& entry = maryTitle_[intSelectIndex_];
    auto code = entry.is_object() ? entry.find("typeNo") : Json::const_iterator();
    return entry.is_object() && code != entry.end() && code->is_string() ? code->get<std::string>() : std::string();
}
