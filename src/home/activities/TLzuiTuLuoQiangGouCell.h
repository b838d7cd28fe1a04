#pragma once

#include "platform/core/Json.h"
#include "platform/ui/UITableViewCell.h"

class TLBButton;
class TLBImageView;
class TLBLabel;
class TLTimeLabel;
class TLzuiTuLuoQiangGouCell;

class zuiTuLuoQiangGouDelegate {
public:
    virtual ~zuiTuLuoQiangGouDelegate() = default;
    virtual void zuiTuLuoQiangGouButtonPressed(TLzuiTuLuoQiangGouCell& cell) = 0;
};

// A rush-buy goods row of the brand-selection page, 202 high: picture and badge, name, countdown (set by the
// page), stock, price, discount, list price and the "立即抢购" button.
class TLzuiTuLuoQiangGouCell : public UITableViewCell {
    TULO_OBJECT(TLzuiTuLuoQiangGouCell, UITableViewCell)
public:
    static constexpr double height = 202;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the row from rush-buy goods ("goodType" 1); other goods leave it as it was.
    void setdataWithDict(const Json& goods);
    void buyButtonPressed(UIControl& sender);

    Ref<TLBImageView> goodImageView;
    Ref<UILabel> imageLabel;
    Ref<TLBLabel> goodNameLabel;
    Ref<TLTimeLabel> timeLabel;
    Ref<UILabel> leftLabel;
    Ref<UILabel> nowLabel;
    Ref<UILabel> discountLabel;
    Ref<UILabel> originalLabel;
    Ref<UIView> lineImageView;
    Ref<TLBButton> buyButton;
    WeakRef<zuiTuLuoQiangGouDelegate> mDelegate;
};
