/*
 * Builds a bar of four equal buttons and moves a red underline to the chosen sort. Each button's
 * tag equals its index in btnArray, and the tap handling relies on it. Real taps and
 * selectBtnWithIndex both go through clickBtn, which updates the group, the pictures and the
 * underline for a sort button but leaves them alone for the filter entry. The weakly held delegate
 * is told last, so it reads buttons that are already up to date.
 */
#include "src/catalog/goodslist/TLFGoodsListSortView.h"

#include "src/ui/controls/TLGoodListSortBtn.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UILabel.h"

TULO_REGISTER_CLASS(TLFGoodsListSortView)

namespace {

// Serves both as the tag and as the position in btnArray, so the filter entry has to stay fourth
// in the titles.
constexpr long filterButtonTag = 3;

// Callers pass a maxWidth that already leaves out the room their picture needs beside the text.
double sortTitleWidth(const UILabel& label, double maxWidth)
{
    return TLBUITools::getTextFrameWithText(
        label.text(), label.font(), CGSizeMake(maxWidth, 45), NSLineBreakMode::ByCharWrapping)
        .width;
}

}

void TLFGoodsListSortView::init()
{
    double width = ControlStyle::screenWidth();
    double quarter = width * 0.25;
    initWithFrame(CGRectMake(0, 0, width, 45));
    setBackgroundColor(UIColor::whiteColor());
    btnArray.reserve(4);
    const char* titles[] = { "推荐", "价格", "销量", "筛选" };
    for (long index = 0; index < 4; ++index) {
        auto button = std::make_shared<TLGoodListSortBtn>();
        button->initWithFrame(CGRectMake(quarter * index, 0, quarter, 45));
        button->titleLabel->setText(titles[index]);
        button->setIsUp(true);
        button->tag = index;
        button->addTarget(
            self<TLFGoodsListSortView>(), &TLFGoodsListSortView::clickBtn, UIControlEvents::TouchUpInside);
        addSubview(button);
        btnArray.push_back(button);
    }

    btnArray[0]->setSelected(true);
    btnArray[0]->titleLabel->setTextColor(ControlStyle::red());
    btnArray[0]->upDownImage->setHidden(false);
    // Comes after setSelected, because the picture depends on the selected state; before it, the
    // unselected arrow would be shown.
    updateTitleIndex0(*btnArray[0], false);

    btnArray[1]->upDownImage->setHidden(false);

    auto& filter = *btnArray[filterButtonTag];
    double textWidth = sortTitleWidth(*filter.titleLabel, quarter - 11);
    // Centres the text, a gap of 2 and the 11-point picture as one group. With a quarter of 80 and
    // a text width of 24, the title starts at (80 - 24 - 2 - 11) / 2 = 21.5 and the picture at
    // 47.5, which leaves 21.5 on the right too.
    filter.titleLabel->setFrame(CGRectMake((quarter - textWidth - 2 - 11) / 2, 0, textWidth, 45));
    CGRect titleFrame = filter.titleLabel->frame();
    filter.upDownImage->setFrame(CGRectMake(titleFrame.origin.x + titleFrame.size.width + 2, 18, 11, 10));
    filter.upDownImage->setImage(UIImage::imageNamed("icon_shaixuan"));
    filter.upDownImage->setHidden(false);

    flagView = std::make_shared<UIView>();
    flagView->initWithFrame(CGRectMake(0, 42, quarter, 3));
    flagView->setBackgroundColor(ControlStyle::red());
    flagView->userInteractionEnabled = false;
    addSubview(flagView);

    auto separator = std::make_shared<UIView>();
    // Fills the last half point of the 45-point bar and, being added later, lies over the
    // underline's bottom edge.
    separator->initWithFrame(CGRectMake(0, 44.5, width, 0.5));
    separator->setBackgroundColor(UIColor::colorWithWhite(0.2, 0.2));
    addSubview(separator);
}

void TLFGoodsListSortView::selectBtnWithIndex(long index)
{
    // An index outside the bar gives no button, and the call does nothing.
    if (auto button = sortBtnAtIndex(index))
        clickBtn(*button);
}

Ref<TLGoodListSortBtn> TLFGoodsListSortView::sortBtnAtIndex(long index) const
{
    if (index < 0 || static_cast<size_t>(index) >= btnArray.size())
        return nullptr;
    return btnArray[static_cast<size_t>(index)];
}

void TLFGoodsListSortView::updateTitleIndex0(TLGoodListSortBtn& button, bool up)
{
    const char* name = button.isSelected() ? (up ? "icon_Arrow1" : "icon_Arrow2_new") : "icon_Arrow2";
    button.upDownImage->setImage(UIImage::imageNamed(name));
    double width = ControlStyle::screenWidth();
    double textWidth = sortTitleWidth(*button.titleLabel, width / 4 - 6);
    // width / 8 is the middle of a button. On a screen 320 wide with a text width of 24, the title
    // ends at 40 + 12 = 52 and the arrow starts at 54.
    button.upDownImage->setFrame(CGRectMake(textWidth / 2 + width / 8 + 2, 20, 6, 4));
}

void TLFGoodsListSortView::clickBtn(UIControl& sender)
{
    // Keeps the bar alive if the listener releases it during the call.
    auto protectedSelf = self<TLFGoodsListSortView>();
    auto* tapped = dynamic_cast<TLGoodListSortBtn*>(&sender);
    if (!tapped)
        return;
    // The filter entry is not a sort, so tapping it leaves the chosen sort and the underline as
    // they are.
    if (tapped->tag != filterButtonTag) {
        // Done before the loop, since updateTitleIndex0 reads the selected state.
        TLGoodListSortBtn::chooseInGroup(btnArray, *tapped);
        for (const auto& button : btnArray) {
            if (button->tag == 0)
                updateTitleIndex0(*button, false);
            // The filter button goes through the group choice with the others; setting its icon
            // again here keeps it whatever that call does.
            if (button->tag == filterButtonTag)
                button->upDownImage->setImage(UIImage::imageNamed("icon_shaixuan"));
        }
        CGRect target = flagView->frame();
        target.origin.x = tapped->frame().origin.x;
        target.origin.y = 42;
        target.size.height = 3;
        auto underline = flagView;
        // The lambda holds the underline view itself and not the bar, so it doesn't depend on the
        // bar's lifetime.
        UIView::animateWithDuration(0.25, [underline, target] { underline->setFrame(target); });
    }
    if (auto listener = delegate.lock())
        listener->selectSortWithIndex(*tapped);
}
