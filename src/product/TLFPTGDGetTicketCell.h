#pragma once

#include "src/product/TLFPTGoodsDetailBaseCell.h"

#include <vector>

// The "领券" row: the coupons on offer as coloured voucher tags in one line; those that do not fit are dropped.
class TLFPTGDGetTicketCell : public TLFPTGoodsDetailBaseCell {
    TULO_OBJECT(TLFPTGDGetTicketCell, TLFPTGoodsDetailBaseCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Data: a TLMPTGoodsDetailTicket; laid out again on every call.
    void handleData(const Ref<NSObject>& data) override;
    double cellHeightWithModel(const Ref<NSObject>& data) override; // 36.

    const std::vector<Ref<UIImageView>>& voucherTags() const { return voucherTags_; }

private:
    std::vector<Ref<UIImageView>> voucherTags_;
};
