/*
 * Shows a condition's values as chips, one line of three while folded and all of them when open.
 * handleData rebuilds the chips from the condition and the shared query. A tap on a chip updates
 * that chip, the query and the header in place without a rebuild, whereas a fold tap goes to the
 * delegate with the row's index path.
 */
#include "src/catalog/filter/TLFGLFilterOtherCell.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLFGLFilterHeaderView.h"
#include "src/catalog/filter/TLMFilterCon.h"
#include "src/catalog/filter/TLMFilterVal.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLFGLFilterOtherCell)

void TLFGLFilterOtherCell::initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier)
{
    TLFGLFilterBaseCell::initWithStyle(style, reuseIdentifier);
    viewHeader = std::make_shared<TLFGLFilterHeaderView>();
    viewHeader->initWithFrame(CGRectMake(0, 0, FilterRowLayout::panelWidth(), FilterRowLayout::rowHeight));
    // The button exists only once the header's initWithFrame has run.
    viewHeader->btnFold->addTarget(
        self<TLFGLFilterOtherCell>(), &TLFGLFilterOtherCell::btnFoldClicked, UIControlEvents::TouchUpInside);
    contentView()->addSubview(viewHeader);
}

void TLFGLFilterOtherCell::handleData(const Ref<TLMFilterCon>& condition, bool isOpen)
{
    filterCon = condition;
    // Only the chips are tracked and removed, so a reused cell keeps its header and the header's
    // fold target.
    for (auto& chip : _chips)
        chip->removeFromSuperview();
    _chips.clear();
    if (!condition)
        return;
    viewHeader->setTitle(condition->filterConName);
    viewHeader->setOpen(isOpen);
    viewHeader->setSelectValue(TLGLParameterModel::shared()->readNameWithFilterConId(condition->filterConId));
    const auto& values = condition->filterValList;
    if (values.empty())
        return;
    size_t shown = isOpen ? values.size() : std::min<size_t>(values.size(), 3);
    // With fewer than three values, opening would reveal nothing more.
    viewHeader->btnFold->setHidden(shown < 3);
    for (size_t index = 0; index < shown; ++index) {
        const auto& value = values[index];
        // A null value leaves its place empty. The index still advances, so position and tag stay
        // in step with filterValList, where the tap handler looks the value up.
        if (!value)
            continue;
        auto chip = FilterRowLayout::makeChip(FilterRowLayout::chipFrame(index, FilterRowLayout::rowHeight),
            { self<TLFGLFilterOtherCell>(), &TLFGLFilterOtherCell::btnFilterVarClicked }, value->filterValName, index);
        chip->setSelected(FilterRowLayout::isValueSelected(*condition, *value));
        contentView()->addSubview(chip);
        _chips.push_back(chip);
    }
}

double TLFGLFilterOtherCell::cellHeightWithData(const Ref<TLMFilterCon>& condition, bool isOpen)
{
    // One line of chips under the header: 44 + 38.
    if (!isOpen)
        return 82;
    size_t count = condition ? condition->filterValList.size() : 0;
    // Seven values take three lines: 3 × 38 + 44 = 158.
    return static_cast<double>(FilterRowLayout::rowsOf(count)) * FilterRowLayout::chipPitch
        + FilterRowLayout::rowHeight;
}

void TLFGLFilterOtherCell::btnFilterVarClicked(UIControl& sender)
{
    auto query = TLGLParameterModel::shared();
    query->isHandled = true;
    // The chip is not rebuilt after the tap, so it is switched here first; its new state is then
    // what the query is told.
    sender.setSelected(!sender.isSelected());
    auto index = static_cast<size_t>(sender.tag);
    if (!filterCon || index >= filterCon->filterValList.size())
        return;
    query->handleModelWithFilterModel(*filterCon, filterCon->filterValList[index], sender.isSelected());
    // The names are read only after the query has taken the change, so the red text includes this
    // tap.
    viewHeader->setSelectValue(query->readNameWithFilterConId(filterCon->filterConId));
}

void TLFGLFilterOtherCell::btnFoldClicked(UIControl&)
{
    // Holds the cell until the listener is done, in case it drops the row.
    auto protectedSelf = self<TLFGLFilterOtherCell>();
    if (auto listener = delegate.lock(); listener && indexPath())
        listener->filterCellDidClickedFoldBtn(*indexPath());
}
