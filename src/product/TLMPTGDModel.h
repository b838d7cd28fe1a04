#pragma once

#include "src/foundation/SBModel.h"
#include "src/product/Forward.h"

#include "platform/core/Decimal.h"

#include <string>
#include <vector>

// The goods page's model: the product show and inventory replies, the current SKU and the shopper's choices on the
// page. Every row, the SKU sheet and the bottom bar read it; main thread only.
class TLMPTGDModel : public SBModel {
    TULO_OBJECT(TLMPTGDModel, SBModel)
public:
    Ref<TLMPTGDProductShow> modelProduct;
    Ref<TLMPTGDInventory> modelInventory;
    Ref<TLMPTGDSkuItem> modelCurrentSku;
    std::string strModelId; // The gift model id of a gift flow; non-empty: the gift check and gift buttons.
    bool isGiftProduct { false };
    long long buyCount { 1 };
    std::string strCurrentAttributeValue; // The chosen attribute values, separated by blanks.
    long long intSelectWarrantyIndex { -1 }; // In modelInventory's warranty list; -1: none chosen.
    Ref<TLMPTGDWarranty> modelSelectWarranty; // Absent exactly when the index is -1.
    std::vector<long long> marySelectSuitsIndex; // Chosen matching goods, in the order of choosing.
    Decimal fltSuitSavePrice {}; // The sum of the chosen matching goods' savePrice.
    std::string strTeleNum; // The chosen contract phone number.
    bool isHaveShowSku { false };
    bool isShowingSku { false };
    bool isNeedValue { false };
    std::string strNeedValue;

    // Forgets the SKU-dependent choices (quantity, warranty, matching goods and their saving, phone number), as a
    // new inventory reply asks.
    void cleanSelectSkuData();
    // Chooses warranty row `index` of the inventory's warranty list, or clears the choice when that row is the
    // chosen one; a row the list does not have clears it as well.
    void selectWarrantyAtIndex(long long index);
    // Chooses matching goods row `index` of the inventory's bundle, adding its saving, or unchooses it when chosen,
    // taking the same amount off; a row the bundle does not have changes nothing.
    void toggleSuitAtIndex(long long index);
    // The matching goods' saving with two places ("12.50"), rounded half away from zero from the decimal sum.
    std::string suitSavePriceText() const;
};
