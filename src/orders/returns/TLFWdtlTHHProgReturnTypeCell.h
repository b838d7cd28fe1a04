#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMWdtlTHHProgDetailInfo;

// A title and one text of the after-sales information: 1 the refund placeholder, 2 the return method, 3 the
// address placeholder, 4 the store's word on a missing address.
class TLFWdtlTHHProgReturnTypeCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgReturnTypeCell, SBTableViewCell)
public:
    static constexpr const char* afterApproval = "将在售后申请通过后展示";

    static double getCellHeightWithType(long type, const std::string& content);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    void updateViews();

    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    long infoType { 0 };
    Ref<TLBLabel> labReturn;
    Ref<TLBLabel> labTitle;
};
