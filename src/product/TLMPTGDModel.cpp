/*
 * Keeps the shopper's choices on the goods page consistent with the inventory reply they index
 * into. Warranty and matching goods are chosen by row number, and the running saving is adjusted
 * with each toggle instead of being summed again. Replacing modelInventory therefore calls for
 * cleanSelectSkuData, or old row numbers would point into the new lists.
 */
#include "src/product/TLMPTGDModel.h"

#include "src/foundation/TLBMoneyCompute.h"
#include "src/product/TLMPTGDInventory.h"

#include "platform/core/Registration.h"

#include <algorithm>

TULO_REGISTER_CLASS(TLMPTGDModel)

namespace {

// A saving as a decimal; a text that is no number saves nothing.
Decimal productSuitSaving(const TLMPTGDSuit& suit)
{
    auto saving = Decimal::fromString(suit.savePrice);
    return saving.isNaN() ? Decimal::zero() : saving;
}

}

void TLMPTGDModel::cleanSelectSkuData()
{
    buyCount = 1;
    modelSelectWarranty = nullptr;
    intSelectWarrantyIndex = -1;
    marySelectSuitsIndex = {};
    fltSuitSavePrice = Decimal::zero();
    strTeleNum.clear();
}

void TLMPTGDModel::selectWarrantyAtIndex(long long index)
{
    const std::vector<Ref<TLMPTGDWarranty>>* warranties = nullptr;
    if (modelInventory && modelInventory->featureInfo)
        warranties = &modelInventory->featureInfo->warrantyList;
    bool exists = warranties && index >= 0 && index < static_cast<long long>(warranties->size());
    // A second tap on the chosen row and a row outside the list end alike: index -1 and no
    // warranty, so the two fields stay in step.
    if (!exists || index == intSelectWarrantyIndex) {
        intSelectWarrantyIndex = -1;
        modelSelectWarranty = nullptr;
        return;
    }
    intSelectWarrantyIndex = index;
    modelSelectWarranty = (*warranties)[static_cast<size_t>(index)];
}

void TLMPTGDModel::toggleSuitAtIndex(long long index)
{
    if (!modelInventory || !modelInventory->promotionBundle)
        return;
    const auto& suits = modelInventory->promotionBundle->suits;
    if (index < 0 || index >= static_cast<long long>(suits.size()) || !suits[static_cast<size_t>(index)])
        return;
    // With savings 12.50 and 3, choosing both gives 15.50, and unchoosing the first leaves 3.
    auto saving = productSuitSaving(*suits[static_cast<size_t>(index)]);
    auto chosen = std::find(marySelectSuitsIndex.begin(), marySelectSuitsIndex.end(), index);
    if (chosen != marySelectSuitsIndex.end()) {
        marySelectSuitsIndex.erase(chosen);
        fltSuitSavePrice = fltSuitSavePrice - saving;
    } else {
        marySelectSuitsIndex.push_back(index);
        fltSuitSavePrice = fltSuitSavePrice + saving;
    }
}

std::string TLMPTGDModel::suitSavePriceText() const { return TLBMoneyCompute::twoPlaces(fltSuitSavePrice); }
