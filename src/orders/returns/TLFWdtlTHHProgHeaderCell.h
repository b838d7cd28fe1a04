#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMWdtlTHHProgDetailInfo;

// A section title of the progress detail: 1 the state, 2 the shipment form (with its reminder), 3 the after-sales
// information, 4 the shipment set.
class TLFWdtlTHHProgHeaderCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgHeaderCell, SBTableViewCell)
public:
    static constexpr const char* reminder = "您的申请已经审核通过，为了尽快为您处理售后，请在7天内填写寄回商品物流信息";

    static double getCellHeightWithType(long type);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    void updateViews();

    long headerType { 0 };
    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labDec;
};
