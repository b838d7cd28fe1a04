#pragma once

#include "src/orders/detail/Forward.h"
#include "src/ui/base/TLFTableViewCell.h"

#include "platform/core/Value.h"

#include <string>

// A goods row of the order detail (picture, name, price, count, the overseas tag, the contract plan, the
// activate and after-sales buttons and one sub-row per extended warranty) or a gift row. Taps reach DDXQBlock
// as the button's tag: 89910 the goods, 89911 activate, 89912 after-sales.
class TLFDDXQShopCell : public TLFTableViewCell {
    TULO_OBJECT(TLFDDXQShopCell, TLFTableViewCell)
public:
    static constexpr long long goodsTag = 89910;
    static constexpr long long activationTag = 89911;
    static constexpr long long returnTag = 89912;

    // Points. The type is the head's "showReturnBtn" (0 or 1) for a goods entry and 2 for a gift. The model is
    // a reply model or a dictionary; no model, or an empty dictionary, gives 0.
    static double getCellHeightModel(const Value& model, long type);

    using TLFTableViewCell::setupCellModel;
    // Rebuilds the row; anything but a reply model, or a zero height, leaves the row as it is.
    void setupCellModel(const Ref<NSObject>& model, double height) override;
    void initViewPT(const TLDDXQ_JBXX_OD_ProductInfosModel& entry, double cellH);
    void initViewYH(const NSObject& entry, double cellH);
    // Two lines for a title that does not fit one.
    void resetTitleHeight(const std::string& text);
    void actionBlock(TLBButton& sender);

    bool isShowReturnBtn { false };
    bool isShowActivation { false };
    bool isHWG { false };
    bool isZengPin { false };
    bool isYanBao { false };

    Ref<TLBView> viewBg;
    Ref<TLBImageView> imgv;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labPrice;
    Ref<TLBLabel> labCount;
    Ref<TLBImageView> imgvHWG;
    Ref<TLBButton> btnGoods;
    Ref<TLBButton> btnActivation;
    Ref<TLBButton> btnReturn;
    Ref<TLBLabel> labTag;
    Ref<TLBLabel> labContract;
    Ref<TLBLabel> labContractFee;
};
