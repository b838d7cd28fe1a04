/*
 * Turns the panel's switch list into chips and ties each chip to one field of the shared query by
 * the switch's key. handleData builds the chips and reads their first state through isSwitchOn;
 * btnClick goes the other way, using the chip's tag as an index into specialFilters. The keys and
 * on values in those two functions must match.
 */
#include "src/catalog/filter/TLFGLFilterSpecialCell.h"

#include "src/catalog/filter/FilterRowLayout.h"
#include "src/catalog/filter/TLMSpecialFilter.h"
#include "src/catalog/goodslist/TLGLParameterModel.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Registration.h"

TULO_REGISTER_CLASS(TLFGLFilterSpecialCell)

namespace {

// A key outside these four reads as off. Market is on at "21" and off at any other value, so the
// "20" that btnClick writes reads back as off.
bool isSwitchOn(const TLMSpecialFilter& filter)
{
    auto query = TLGLParameterModel::shared();
    if (filter.key == "deliveryType")
        return query->deliveryType != 0;
    if (filter.key == "promoType")
        return query->promoType != 0;
    if (filter.key == "stockState")
        return query->stockState != 0;
    if (filter.key == "market")
        return query->market == "21";
    return false;
}

}

void TLFGLFilterSpecialCell::handleData(const std::vector<Ref<TLMSpecialFilter>>& switches)
{
    // Compares the Refs in the lists, not the contents they point to.
    if (switches == specialFilters && !_chips.empty())
        return;
    specialFilters = switches;
    for (auto& chip : _chips)
        chip->removeFromSuperview();
    _chips.clear();
    for (size_t index = 0; index < specialFilters.size(); ++index) {
        const auto& filter = specialFilters[index];
        // A null entry gets no chip but still uses up its index, so the tags and frames of the
        // later chips stay in step with specialFilters.
        if (!filter)
            continue;
        auto chip = FilterRowLayout::makeChip(FilterRowLayout::chipFrame(index, 0),
            { self<TLFGLFilterSpecialCell>(), &TLFGLFilterSpecialCell::btnClick }, filter->text, index);
        chip->setSelected(isSwitchOn(*filter));
        contentView()->addSubview(chip);
        _chips.push_back(chip);
    }
}

double TLFGLFilterSpecialCell::cellHeightWithData(const std::vector<Ref<TLMSpecialFilter>>& switches)
{
    return static_cast<double>(FilterRowLayout::rowsOf(switches.size())) * FilterRowLayout::chipPitch;
}

void TLFGLFilterSpecialCell::btnClick(UIControl& sender)
{
    auto query = TLGLParameterModel::shared();
    query->isHandled = true;
    sender.setSelected(!sender.isSelected());
    auto index = static_cast<size_t>(sender.tag);
    if (index >= specialFilters.size() || !specialFilters[index])
        return;
    const auto& key = specialFilters[index]->key;
    bool on = sender.isSelected();
    if (key == "deliveryType")
        query->deliveryType = on ? 1 : 0;
    else if (key == "promoType")
        query->promoType = on ? 1 : 0;
    else if (key == "stockState")
        query->stockState = on ? 1 : 0;
    else if (key == "market")
        query->market = on ? "21" : "20";
}
