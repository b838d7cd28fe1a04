/*
 * Each cell shows one category's sub-categories as a grid of buttons, or the single all-categories
 * button in section 0. The owner sets the delegate, index path and category before calling
 * setupBtns, which rebuilds the buttons and reports the one that matches the shared query. A tap
 * writes the choice into that query first and then tells the delegate. The owner later uses the
 * reported section and tag to clear the old button.
 */
#include "src/catalog/filter/TLFGLCategoryCell.h"

#include "src/catalog/filter/TLMFilterCat.h"
#include "src/catalog/filter/TLMFilterSubCat.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <cmath>

TULO_REGISTER_CLASS(TLFGLCategoryCell)

namespace {

// Each line is a 27-point button with 10 points of space below; the cell height and the button
// positions both depend on this value.
constexpr double categoryLinePitch = 37;

Ref<TLBButton> makeCategoryButton(
    const CGRect& frame, const Ref<TLFGLCategoryCell>& cell, const std::string& title, long long tag)
{
    auto button = TLBButton::getTypeB51WithFrame(frame, { cell, &TLFGLCategoryCell::ButtonClick }, title);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(13));
    button->tag = tag;
    return button;
}

}

double TLFGLCategoryCell::getCellHeightWithFilterCat(const Ref<TLMFilterCat>& category)
{
    if (!category)
        return categoryLinePitch;
    // The division is done in floating point so that ceil can round a part-filled line up: 4
    // sub-categories make 2 lines and 74 points. An empty category has height 0.
    return std::ceil(static_cast<double>(category->catList.size()) / 3) * categoryLinePitch;
}

void TLFGLCategoryCell::setupBtns()
{
    setBackgroundColor(UIColor::whiteColor());
    // The loop walks a copy, because removing a subview changes the list being walked. Without
    // this clearing, a reused cell would keep the buttons of its former category.
    for (auto& subview : std::vector(subviews())) {
        if (std::dynamic_pointer_cast<TLBButton>(subview))
            subview->removeFromSuperview();
    }
    auto query = TLGLParameterModel::shared();
    auto path = indexPath().value_or(NSIndexPath(0, 0));
    // The owner learns the current choice here, while cells are built, and so does not search the
    // categories itself.
    auto reportSelected = [&](long long tag) {
        if (auto listener = delegate.lock())
            listener->findSelectedCellIndexPath(path, tag);
    };
    if (path.section() == 0) {
        auto button = makeCategoryButton(
            CGRectMake(15, 0, 95, 24), self<TLFGLCategoryCell>(), allCategoriesTitle, allCategoriesTag);
        // No stored name and the all-categories title count as the same choice; ButtonClick stores
        // the title, while a fresh query may hold nothing.
        bool selected = !query->receiveCatName || *query->receiveCatName == allCategoriesTitle;
        button->setSelected(selected);
        addSubview(button);
        if (selected)
            reportSelected(allCategoriesTag);
        return;
    }
    if (!filterCat)
        return;
    double width = (ControlStyle::screenWidth() - 100) / 3;
    for (size_t index = 0; index < filterCat->catList.size(); ++index) {
        const auto& sub = filterCat->catList[index];
        // A null entry leaves a gap in the grid. Position and tag both come from the index in
        // catList, so the tags of the later buttons still point at the right entries.
        if (!sub)
            continue;
        CGRect frame = CGRectMake(static_cast<double>(index % 3) * (width + 10) + 15,
            static_cast<double>(index / 3) * categoryLinePitch, width, 27);
        auto button = makeCategoryButton(frame, self<TLFGLCategoryCell>(), sub->catName, static_cast<long long>(index));
        // The match is by name, not by catId. An unset name equals no sub-category.
        bool selected = query->receiveCatName == sub->catName;
        button->setSelected(selected);
        addSubview(button);
        if (selected)
            reportSelected(static_cast<long long>(index));
    }
}

void TLFGLCategoryCell::ButtonClick(UIControl& sender)
{
    // The listener may pop the picker and with it release this cell, so a reference is held until
    // the method returns.
    auto protectedSelf = self<TLFGLCategoryCell>();
    auto listener = delegate.lock();
    // Without a listener the tap has no effect at all: neither the button nor the query is
    // changed.
    if (!listener)
        return;
    sender.setSelected(true);
    auto query = TLGLParameterModel::shared();
    query->isHandled = true;
    auto path = indexPath().value_or(NSIndexPath(0, 0));
    if (path.section() == 0) {
        // Clearing catId lifts the category restriction, while the title is kept as the name so
        // that setupBtns selects this button next time.
        query->catId.reset();
        query->receiveCatName = allCategoriesTitle;
    } else if (filterCat && sender.tag >= 0 && static_cast<size_t>(sender.tag) < filterCat->catList.size()) {
        // The tag is the index given in setupBtns. It is checked against the current list before
        // use, and a tag that matches no entry leaves the stored category as it was.
        if (const auto& sub = filterCat->catList[static_cast<size_t>(sender.tag)]) {
            query->catId = sub->catId;
            query->receiveCatName = sub->catName;
        }
    }
    listener->subFilterFinishWithCellIndexPath(path, sender.tag);
}

// Deselects the buttons that carry this tag and leaves the others alone, so callers pass the tag
// of the old choice, not of the new one.
void TLFGLCategoryCell::unselectedOtherBtnWithBtnTag(long long tag)
{
    for (auto& subview : subviews()) {
        if (auto button = std::dynamic_pointer_cast<TLBButton>(subview); button && button->tag == tag)
            button->setSelected(false);
    }
}
