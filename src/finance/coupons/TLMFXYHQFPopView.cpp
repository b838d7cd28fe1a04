/*
 * Lays a full-size control over a view to catch outside taps and puts a list of texts above it.
 * showInfEndWithInf stores the texts and the anchoring side, then createTabvWithFrame builds the
 * table, measures each text and lets fitLabelWidth widen it. The control and the table are
 * siblings in the same parent view, so hiddenAllFloatView has to remove both.
 */
#include "src/finance/coupons/TLMFXYHQFPopView.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableViewCell.h"

#include "platform/core/Registration.h"
#include "platform/ui/CALayer.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLMFXYHQFPopView)

namespace {

// Points: the widest a text's label grows.
constexpr double widestLabel = 180;

}

void TLMFXYHQFPopView::showInfEndWithInf(
    const std::vector<std::string>& texts, const CGRect& rect, bool endPosition, const Ref<UIView>& onView)
{
    if (texts.empty() || !onView)
        return;
    // The control covers the whole parent and is added before the list. isEndPosition and aryList
    // must be set before createTabvWithFrame, which reads both.
    initWithFrame(onView->bounds());
    onView->addSubview(self<TLMFXYHQFPopView>());
    addTarget(self<TLMFXYHQFPopView>(), &TLMFXYHQFPopView::hiddenClicked, UIControlEvents::TouchUpInside);
    isEndPosition = endPosition;
    aryList = texts;
    createTabvWithFrame(rect, onView);
}

void TLMFXYHQFPopView::createTabvWithFrame(const CGRect& frame, const Ref<UIView>& onView)
{
    // Does nothing while a list is up; hiddenAllFloatView clears tabvList and so allows the next
    // one.
    if (tabvList || !onView)
        return;
    tabvList = std::make_shared<UITableView>();
    tabvList->initWithFrame(
        CGRect { frame.origin.x, frame.origin.y, frame.size.width, rowHeight * static_cast<double>(aryList.size()) },
        UITableViewStyle::Grouped);
    tabvList->separatorStyle = UITableViewCellSeparatorStyle::None;
    tabvList->setBackgroundColor(UIColor::whiteColor());
    tabvList->layer()->borderWidth = 0.5;
    tabvList->layer()->borderColor = ControlStyle::rgbColor(210, 210, 210);
    tabvList->scrollEnabled = false;
    tabvList->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLMFXYHQFPopView>()));
    tabvList->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLMFXYHQFPopView>()));
    // Above the pop-over, so that a tap on the list does not close it.
    onView->addSubview(tabvList);
    // These labels are only measured, never shown. Their font and starting width must match those
    // in tableViewCellForRowAtIndexPath, or the list's width will not suit the drawn text.
    for (size_t index = 0; index < aryList.size(); ++index) {
        auto label = TLBLabel::getWithFrame(CGRect { 10, 10, widestLabel, 0 }, aryList[index],
            ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
        label->sizeToFit();
        fitLabelWidth(std::min(label->frame().size.width, widestLabel));
    }
    tabvList->reloadData();
}

// The extra 20 is a 10-point margin on each side. Anchored at its end, a list at x 300 and 60 wide
// that must hold a 150-point label becomes 170 wide and moves to 360 - 170 = 190, so its right
// edge stays put; x does not go below 10. Anchored at its start on a 375-point screen, x 250 would
// reach 420, 55 past the limit of 365, so x becomes 195. The list never shrinks, so the widest
// text decides.
void TLMFXYHQFPopView::fitLabelWidth(double labelWidth)
{
    auto frame = tabvList->frame();
    if (frame.size.width >= labelWidth + 20)
        return;
    auto width = labelWidth + 20;
    auto x = frame.origin.x;
    if (isEndPosition) {
        x = std::max(frame.origin.x + frame.size.width - width, 10.0);
    } else {
        auto overflow = x + width - (financeScreenWidth() - 10);
        if (overflow > 0)
            x -= overflow;
    }
    tabvList->setFrame(CGRect { x, frame.origin.y, width, frame.size.height });
}

void TLMFXYHQFPopView::hiddenClicked(UIControl&) { hiddenAllFloatView(); }

void TLMFXYHQFPopView::hiddenAllFloatView()
{
    // Leaving the parent view may release the last reference to this object, so one is held until
    // the method returns.
    auto protectedSelf = self<TLMFXYHQFPopView>();
    if (tabvList)
        tabvList->removeFromSuperview();
    tabvList = nullptr;
    removeFromSuperview();
}

long TLMFXYHQFPopView::tableViewNumberOfRowsInSection(UITableView&, long) { return static_cast<long>(aryList.size()); }

std::optional<CGFloat> TLMFXYHQFPopView::tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&)
{
    return rowHeight;
}

std::optional<CGFloat> TLMFXYHQFPopView::tableViewHeightForHeaderInSection(UITableView&, long)
{
    return financeNoHeight;
}

Ref<UITableViewCell> TLMFXYHQFPopView::tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Each row gets a new cell, so the label added below cannot pile up on one left from an
    // earlier use.
    auto cell = std::make_shared<TLBTableViewCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    cell->setIsDivider(false);
    cell->selectionStyle = UITableViewCellSelectionStyle::None;
    auto row = static_cast<size_t>(indexPath.row());
    auto label = TLBLabel::getWithFrame(CGRect { 10, 10, widestLabel, 0 }, row < aryList.size() ? aryList[row] : "",
        ControlStyle::rgbColor(102, 102, 102), UIFont::systemFontOfSize(12));
    label->sizeToFit();
    auto frame = label->frame();
    // sizeToFit may return more than the limit, so the width is cut to 180 here, as it was when
    // the list was measured.
    label->setFrame(CGRect { 10, 10, std::min(frame.size.width, widestLabel), frame.size.height });
    cell->contentView()->addSubview(label);
    return cell;
}
