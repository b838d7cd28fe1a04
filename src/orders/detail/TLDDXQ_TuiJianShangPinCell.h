#pragma once

#include "src/ui/controls/Forward.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

#include <functional>
#include <string>

// A row of two recommended goods in the older order detail: picture, name and price on white cards; a tap on a
// card reports the button (tag 1 left, 2 right), the item's shop id "sid" and product id "pid".
class TLDDXQ_TuiJianShangPinCell : public UITableViewCell {
    TULO_OBJECT(TLDDXQ_TuiJianShangPinCell, UITableViewCell)
public:
    using ShopBlock = std::function<void(TLBButton& button, const std::string& shopId, const std::string& productId)>;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Height in points; a card is filled only for an item given (a dictionary).
    void tuiJianShangPinCell(double height, const Json& left, const Json& right);
    void btnLShopClicked(TLBButton& sender);
    void btnRShopClicked(TLBButton& sender);

    ShopBlock blockBtnLShopClick;
    ShopBlock blockBtnRShopClick;
    Json leftItem;
    Json rightItem;
    Ref<UIView> viewBg;
    Ref<UIView> viewLeft;
    Ref<UIView> viewRight;

private:
    void fillCard(UIView& card, const Json& item, long tag);
};
