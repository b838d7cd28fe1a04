#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>

class TLBButton;
class TLBLabel;
class TLGoodsCountTextField;

// The quantity row of the group-buy SKU sheet: "数量 : ", a stepper between 1 and "goodsMaxCount" (fixed at 1 when
// that is 0) and the stock text. Each press reports the new count, also when it did not change.
class TLTGGoodsDetailShuLiangCell : public UITableViewCell {
    TULO_OBJECT(TLTGGoodsDetailShuLiangCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setShuLiangMDict(const Json& dictionary);
    void setGoodsNumCountChange(std::function<void(long long)> block) { goodsNumCountChange = std::move(block); }
    void updateJiaJianBtnState();
    void decreaseBtnClick(UIControl& sender);
    void addGoodBtnClick(UIControl& sender);

    Json shuLiangMDict = Json::object();
    Ref<TLBButton> decreaseBtn;
    Ref<TLBButton> addGoodBtn;
    Ref<TLGoodsCountTextField> tField;
    Ref<TLBLabel> kunCunDesc;
    std::function<void(long long)> goodsNumCountChange;

private:
    void showCount(long long count);
};
