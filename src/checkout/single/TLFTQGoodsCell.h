#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>

class TLBButton;
class TLBImageView;
class TLBLabel;
class UIControl;
class UIView;

// The goods row of the single-item fill order: picture, name, count and price of the first goods, and its
// attribute and promotion text under them; a text of four lines or more shows three, with an arrow that shows all.
class TLFTQGoodsCell : public UITableViewCell {
    TULO_OBJECT(TLFTQGoodsCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Height in points; goodsInfo holds "orderProdCount", "orderAmount" and "skuValue" (the attribute text).
    void goodsCell(double height, const Json& shopGoodsList, const Json& goodsInfo, bool isShowAll);
    void btnClickShow(UIControl& sender);
    void setRightBtnStatus();

    bool isShowAll { false };
    // Called with the new isShowAll after a tap on the arrow.
    std::function<void(bool isShowAll)> blockShowProm;

    Ref<UIView> viewGBg_;
    Ref<UIView> viewWBg_;
    Ref<TLBImageView> goodsImageView_;
    Ref<TLBLabel> labName_;
    Ref<TLBLabel> labCount_;
    Ref<TLBLabel> labPrice_;
    Ref<TLBLabel> labSku_;
    Ref<TLBButton> btnShowProm_;

private:
    double _height { 0 };
};
