#pragma once

#include "src/cart/Forward.h"
#include "src/foundation/SBModel.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

// One row of the cart table, with its heights and text frames computed once when it is built. Row kinds:
// 0 free-delivery tip, 1 group separator, 2 shop promotions, 3 category promotion, 4 main goods line,
// 5 accessory goods. Heights and frames are in points; frame records are dictionaries of "strLabel",
// "strDesc" and, where laid out, "rectNLabel" and "rectNDesc" as rectangle texts. Main thread.
class TLFSCGoodsPlugModel : public SBModel {
    TULO_OBJECT(TLFSCGoodsPlugModel, SBModel)
public:
    // The promotion label a goods line carries when it takes part in no promotion.
    static constexpr const char* noPromotionLabel = "无优惠";
    // The kinds of enumModelType.
    static constexpr unsigned long freeMailTipRow = 0;
    static constexpr unsigned long separatorRow = 1;
    static constexpr unsigned long shopPromotionRow = 2;
    static constexpr unsigned long categoryPromotionRow = 3;
    static constexpr unsigned long goodsRow = 4;
    static constexpr unsigned long accessoryRow = 5;

    // A new row with isHaiWaiGou set before the goods line, so the info block counts the tariff line. The caller
    // sets the kind.
    static Ref<TLFSCGoodsPlugModel> goodsPlugWithModel(const Ref<TLMSCGoodsModel>& goods, bool isHaiWaiGou);
    // The editing copy of the row lists: per shop, copies of its separators and goods rows only, the goods rows
    // without info block, marked editing and not ticked.
    static std::vector<TLFSCShopRowList> goodsPlugAryWithModelArray(const std::vector<TLFSCShopRowList>& rowLists);

    // A new row sharing the goods line, with the layout and flags that the table reads; every other field empty.
    Ref<TLFSCGoodsPlugModel> copyWithZone() const;

    // The row's height in the table, from its kind and stored sizes; 0 for an unknown kind.
    double cellHeight() const;

    const Ref<TLMSCGoodsModel>& modelSCGoods() const { return _modelSCGoods; }
    // Recomputes the info block.
    void setModelSCGoods(const Ref<TLMSCGoodsModel>& goods);
    const Json& aryPinLeiProm() const { return _aryPinLeiProm; }
    // Only a non-empty array changes the row: it builds the general-promotion models and the category frames.
    void setAryPinLeiProm(const Json& generalPromotions);
    const Json& aryDianPuManZengProm() const { return _aryDianPuManZengProm; }
    // Writes each order promotion's gift text into its "promDesc" in the given list itself (the shop's), then
    // stores the list, behind the applied shop promotion when exactly one is applied. Reads aryDianPuSelectProm.
    void setAryDianPuManZengProm(Json& orderPromotions);

    void calculateGoodsSize();
    // The height of the lines' text at the info block's width; stores the text in strWarrantyAndPromInfo when
    // there is one, else answers 0.
    double heightOfWarrantyAndPromListWithArray(const Json& lines);
    // "[label] text" per line ("text" alone for a reservation line), joined by newlines.
    std::string getStringWithArrayOfDict(const Json& lines) const;
    void calculateDianPuPromSizeWithArray(const Json& promotions, bool isTulo);
    void addGeneralPromotions();
    void calculatePinLeiPromSize();

    unsigned long enumModelType { 0 };
    bool isHaiWaiGou { false };
    bool isEditingCell { false };
    bool isSelectedCell { false }; // Ticked in editing mode.
    bool isPromLaunched { false }; // Kind 2 expanded.
    bool isNowAddCollectionOrDelete { false };
    bool isNeedShortSeparateLine { false };
    bool isNeedLine4Promotion { false }; // Kind 4: draws the connector of a category group.
    bool isNeedLine4PromotionLast { false }; // Kind 4: the connector ends here.
    bool isTuloProm { false };
    bool isShowWarrantyBtn { false };
    bool isShowChoiceFavour { false };
    bool isNeedBuyWarranty { false };
    int intDaPeiGoodsCountInMainGoods { 0 };
    Ref<TLFSCGoodsPlugModel> modelGoodsPinLei; // Kind 4: the category row heading the line's group.
    std::string strFreeMailTip;
    Json aryDianPuProm; // Kind 2: the shop's promotions.
    Json aryDianPuSelectProm; // Kind 2: the applied ones of a marketplace shop.
    double fltDianPuPromNormal { 0 }; // Kind 3 height; kind 2 height when expanded.
    Json aryDianPuPromFrames; // Kind 2: the folded row's frame records.
    Json aryPinLeiFrames; // Kind 3: zero or one frame record.
    std::vector<Ref<TLMSCShopPromAddModel>> aryGeneralPromotions;
    double fltHeightOfStaticView { 0 }; // Kinds 4 and 5: the info block, 10 when empty.
    std::string strWarrantyAndPromInfo;

private:
    Ref<TLMSCGoodsModel> _modelSCGoods;
    Json _aryPinLeiProm;
    Json _aryDianPuManZengProm;
};

// The rows of one shop, tied to the shop they were built from.
struct TLFSCShopRowList {
    Ref<TLMSCShopInfoModel> shop;
    std::vector<Ref<TLFSCGoodsPlugModel>> rows;
};
