#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <string>

class TLBImageView;
class TLBLabel;
class TLMQianHeFillOrderGoodsInfoModel;

// The goods row of the QianHe fill order: picture, name and the four deposit figures. Main thread.
class TLCQianHeFillOrderGoodsInfoCell : public SBTableViewCell {
    TULO_OBJECT(TLCQianHeFillOrderGoodsInfoCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Nothing does nothing.
    void goodsInfoCellAddsubviewWithDic(const Ref<TLMQianHeFillOrderGoodsInfoModel>& goods);

    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labGoodsName;
    Ref<TLBLabel> labShouYi;
    Ref<TLBLabel> labDate;
    Ref<TLBLabel> labTouZiMoney;
    Ref<TLBLabel> labInterest;
};
