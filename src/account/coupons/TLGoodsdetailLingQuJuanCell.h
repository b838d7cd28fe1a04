#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include <functional>

class TLBImageView;
class TLMPTGoodsDetailTicketItem;
class UIButton;
class UILabel;

// One coupon of the coupon sheet: price badge, name, validity and the "领取" button, which reports the row.
class TLGoodsdetailLingQuJuanCell : public SBTableViewCell {
    TULO_OBJECT(TLGoodsdetailLingQuJuanCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "GoodsdetailLingQuJuanCell";
    static constexpr double rowHeight = 77;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Draws the item for the list's type (1 blue coupons, any other value a shop's).
    void setTicketItem(const Ref<TLMPTGoodsDetailTicketItem>& item, long long ticketType);
    void butClick(UIControl&);

    Ref<TLMPTGoodsDetailTicketItem> ticketItem;
    long long enumTicketType { 0 };
    long row { 0 };
    std::function<void(long row)> blockLingQu;
    Ref<TLBImageView> imageV;
    Ref<UILabel> labPrice;
    Ref<UILabel> labName;
    Ref<UILabel> labTime;
    Ref<UIButton> but;
};
