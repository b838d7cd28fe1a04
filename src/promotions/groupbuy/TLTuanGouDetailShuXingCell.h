#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

#include <functional>

class TLBButton;
class TLBLabel;
class TLGoodsCountTextField;

// The chosen-attributes row of the group-buy goods page: "已选:" with the chosen values and the count, or, for an
// item of one SKU, "数量：" with a stepper bounded by the stock and the per-person limit. Counts go back through
// the block only.
class TLTuanGouDetailShuXingCell : public SBTableViewCell {
    TULO_OBJECT(TLTuanGouDetailShuXingCell, SBTableViewCell)
public:
    static constexpr long long minusTag = 99999;
    static constexpr long long plusTag = 10000;
    static constexpr long long fieldTag = 1004;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setShuXingDict(const Json& dictionary);
    void setGoodsCountChange(std::function<void(long long)> block) { goodsCountChange = std::move(block); }
    void decreaseBtnClick(UIControl& sender);
    void addGoodBtnClick(UIControl& sender);

    Json shuXingDict = Json::object();
    Ref<TLBLabel> attribute1;
    Ref<TLBLabel> attribute2;
    Ref<TLGoodsCountTextField> tField;
    std::function<void(long long)> goodsCountChange;
    long long maxCount { 0 };

private:
    void buildAttributeViews();
    Ref<TLBButton> _minus;
    Ref<TLBButton> _plus;
};
