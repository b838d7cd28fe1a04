#pragma once

#include "src/ui/base/TLTableViewCellBase.h"

class TLBButton;
class TLBImageView;
class TLBLabel;

// One extended-warranty contract as a card: the order and contract numbers, the warranty product and the
// product it covers, and the buttons "延保合同" and "查看订单". Every button tells the delegate the cell's index
// and its action code (its tag).
class TLMyYanBaoCell : public TLTableViewCellBase {
    TULO_OBJECT(TLMyYanBaoCell, TLTableViewCellBase)
public:
    static constexpr long long contractCode = 1411051425;
    static constexpr long long orderCode = 1411051426;
    static constexpr long long warrantyProductCode = 1411051552;
    static constexpr long long mainProductCode = 1411051553;
    static constexpr double cardHeight = 300;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Fills the card from one "warranty" entry of the reply.
    void setDatesouce(const Json& entry);
    void buttonclick(TLBButton& sender);

    Ref<TLBLabel> dingDanHao;
    Ref<TLBLabel> yanBaoHeTongHao;
    Ref<TLBLabel> detail;
    Ref<TLBLabel> detailGoods;
    Ref<TLBImageView> imageIcon;
    Ref<TLBImageView> imageIconGoods;
    Ref<TLBButton> yanBaoHeTong;
    Ref<TLBButton> chaKanDingDan;
};
