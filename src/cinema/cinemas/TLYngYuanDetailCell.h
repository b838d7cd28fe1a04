#pragma once

#include "platform/ui/UITableViewCell.h"

#include <functional>

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLPaiQiItem;
class TLStrikeThroughLabel;

// One showtime on a page of the cinema page: the time, the hall type, the price with the market price struck out
// beside it when the showtime is sold below the mall price, the promotion mark, and the buy button, greyed to
// "停止购票" once the sale has ended. Main thread.
class TLYngYuanDetailCell : public UITableViewCell {
    TULO_OBJECT(TLYngYuanDetailCell, UITableViewCell)
public:
    static constexpr double rowHeight = 46;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setcontent(const Ref<TLPaiQiItem>& showtime);
    // Runs selectSeatAndBuy.
    void buyClick(UIControl& sender);

    Ref<UIView> backView;
    Ref<TLBLabel> timeLabel;
    Ref<TLBLabel> typeLabel;
    Ref<TLBLabel> priceLabel;
    Ref<TLStrikeThroughLabel> labOldPrice;
    Ref<TLBImageView> onSaleIV;
    Ref<TLBButton> buyBtn;
    Ref<TLPaiQiItem> paiQi;
    // Must not hold the screen strongly.
    std::function<void()> selectSeatAndBuy;

private:
    void fitTypeInItsRoom();
};
