#pragma once

#include "src/cart/Forward.h"
#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/foundation/SBModel.h"

#include <vector>

// The cart as the cart screen shows it: one cart reply (the combined one, or one composed from the ordinary and
// the overseas reply) and one row list per shop, in shop order, with the main goods counts. Built, read and
// changed on the main thread.
class TLFSCInfoPlugModel : public SBModel {
    TULO_OBJECT(TLFSCInfoPlugModel, SBModel)
public:
    // The composed cart of the first reply (combined or ordinary) and the overseas reply, which is ignored when
    // the first is combined; either may be null. Writes the saved selection copies into the replies' models.
    static Ref<TLFSCInfoPlugModel> composeSCInfoModel(
        const Ref<TLMSCInfoModel>& first, const Ref<TLMSCInfoModel>& haiWaiGou);
    static Ref<TLFSCInfoPlugModel> scInfoPlugWithModel(const Ref<TLMSCInfoModel>& cart);

    // Selection questions. The main counts are aryShopMainGoodsCount's. With isContantYuyueXiajia a shop whose
    // lines can none be selected counts as all selected; without, a shop needs one selected line.
    static bool checkShopGoodsIsAllSelected(
        const TLFSCShopRowList& rows, long mainGoodsCount, bool isEditingState, bool isContantYuyueXiajia);
    static bool checkSCGoodsIsAllSelectedInArray(const std::vector<TLFSCShopRowList>& rowLists,
        const std::vector<long>& mainGoodsCountArray, bool isEditingState);
    static bool checkSCGoodsIsAnyoneSelectedInArray(const std::vector<TLFSCShopRowList>& rowLists, bool isEditingState);
    // Recounts the main lines of the editing copy after deletions into the model's counts.
    static void updateMainItemsOfEditingStatusInArray(
        const std::vector<TLFSCShopRowList>& rowLists, TLFSCInfoPlugModel& scModel);

    const Ref<TLMSCInfoModel>& modelSCInfo() const { return _modelSCInfo; }
    // Rebuilds the row lists and counts from the cart's shops.
    void setModelSCInfo(const Ref<TLMSCInfoModel>& cart);
    void calculateWithArray(const std::vector<Ref<TLMSCShopInfoModel>>& shops);

    std::vector<TLFSCShopRowList> shopInfoList;
    std::vector<long> aryShopMainGoodsCount; // Per shop, its rows of kind 4.
    unsigned long intMainItemsInSC { 0 };
    unsigned long intMainItemsInSCOfEditing { 0 };

private:
    Ref<TLMSCInfoModel> _modelSCInfo;
};
