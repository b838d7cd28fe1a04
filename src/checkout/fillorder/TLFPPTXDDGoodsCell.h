#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <string>

class UIImageView;
class UILabel;
class UIView;

// The goods row of every fill order: one goods line with picture, price, count and name, or up to three pictures
// with the server's item count; optionally the after-sales tip and the contract-phone lines. Layout types: 0
// ordinary, 1 overseas (its tag image), 2 energy subsidy (the rate tag, no arrow).
class TLFPPTXDDGoodsCell : public UITableViewCell {
    TULO_OBJECT(TLFPPTXDDGoodsCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Callers make this call only with a non-empty goods list.
    void goodsCell(double height, const Json& shopGoodsList, const Json& goodsInfo, long type);
    void setArrowHidden(bool hidden);
    // The whole checkout detail: the service badge of the first goods of the first shop.
    void setupSupportTip(const Json& detail);
    // The whole checkout detail: plan, number and area under the name. After goodsCell.
    void setupHYJ(const Json& detail);

    Ref<UIView> bgView;
    Ref<UIView> whitePanel;
    Ref<UIImageView> arrow;
    Ref<UILabel> nameLabel;
    Ref<UILabel> priceLabel;
    Ref<UILabel> giftLabel; // The gifts booked with a lone goods; null when it has none.

private:
    double _height { 0 };
};
