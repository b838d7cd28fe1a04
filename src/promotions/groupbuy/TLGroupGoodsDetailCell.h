#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/core/Json.h"

class TLBLabel;
class UIImageView;
class UILabel;

// The goods row of the group-buy goods page: name (two lines at most), slogan without its HTML tags, group price
// and the struck-through regular price, which is left out when it is nothing or zero.
class TLGroupGoodsDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLGroupGoodsDetailCell, SBTableViewCell)
public:
    static constexpr long long groupPriceCaptionTag = 10;
    static constexpr long long regularPriceCaptionTag = 11;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setGoodsInfoDict(const Json& dictionary);
    // A regular price of nothing, "0" or "¥0" (blanks ignored) is left out.
    static bool isRegularPriceAbsent(const std::string& price);

    Json goodsInfoDict = Json::object();
    Ref<TLBLabel> goodsName;
    Ref<TLBLabel> goodsAd;
    Ref<TLBLabel> goodsNewPrice;
    Ref<TLBLabel> goodsOldPrice;
    Ref<UIView> line;
    Ref<TLBLabel> groupPriceCaption;
    Ref<TLBLabel> regularPriceCaption;
    Ref<UIImageView> arrow;
};
