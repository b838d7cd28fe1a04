/*
 * Shows one letter's brands and passes a tapped chip's choice to the shared query. It does not
 * redraw itself: after the query has changed it runs blockFilterValBtnClicked, and the owning cell
 * replaces the view. The frame must be set before handleDataWithModel, which derives the chip
 * width from it.
 */
#include "src/catalog/filter/TLFGLFilterBrandPinYinView.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIColor.h"

TULO_REGISTER_CLASS(TLFGLFilterBrandPinYinView)

void TLFGLFilterBrandPinYinView::handleDataWithModel(
    const Ref<TLMFilterCon>& condition, const std::vector<Ref<TLMFilterVal>>& group)
{
    if (!condition || group.empty())
        return;
    filterCon = condition->copy();
    aryPinYin = group;
    // Any member would do for the caption, since the group shares one letter.
    labLetter = FilterRowLayout::makeLabel(CGRectMake(0, 10, 40, 28), group.back()->pinyin, UIColor::blackColor(), 14);
    labLetter->setTextAlignment(NSTextAlignment::Center);
    addSubview(labLetter);
    // Takes off 40 for the letter and 35 for two gaps of 10 and a right margin of 15. A width of
    // 375 gives chips of 100 at 40, 150 and 260.
    double width = (frame().size.width - 40 - 35) / 3;
    for (size_t index = 0; index < group.size(); ++index) {
        const auto& value = group[index];
        if (!value)
            continue;
        CGRect chipFrame = CGRectMake(40 + (width + 10) * static_cast<double>(index % 3),
            static_cast<double>(index / 3) * FilterRowLayout::chipPitch + 10, width, FilterRowLayout::chipHeight);
        auto chip = FilterRowLayout::makeChip(chipFrame,
            { self<TLFGLFilterBrandPinYinView>(), &TLFGLFilterBrandPinYinView::btnFilterVarClicked },
            value->filterValName, index);
        chip->setSelected(FilterRowLayout::isValueSelected(*filterCon, *value));
        addSubview(chip);
    }
}

double TLFGLFilterBrandPinYinView::heightWithData(const std::vector<Ref<TLMFilterVal>>& group)
{
    // Seven brands take three lines, 114 in all.
    return static_cast<double>(FilterRowLayout::rowsOf(group.size())) * FilterRowLayout::chipPitch;
}

void TLFGLFilterBrandPinYinView::btnFilterVarClicked(UIControl& sender)
{
    // The block makes the cell remove this view while the handler is still running.
    auto protectedSelf = self<TLFGLFilterBrandPinYinView>();
    auto index = static_cast<size_t>(sender.tag);
    if (!filterCon || index >= aryPinYin.size())
        return;
    auto query = TLGLParameterModel::shared();
    query->isHandled = true;
    query->handleModelWithFilterModel(*filterCon, aryPinYin[index], !sender.isSelected());
    if (blockFilterValBtnClicked)
        blockFilterValBtnClicked();
}
