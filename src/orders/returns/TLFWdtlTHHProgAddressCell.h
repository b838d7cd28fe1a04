#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBLabel;
class TLMWdtlTHHProgDetailInfo;

// The pick-up or mailing address of an approved application: name (at most a third of the screen), phone and
// address.
class TLFWdtlTHHProgAddressCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgAddressCell, SBTableViewCell)
public:
    static double getCellHeightWithModel(const TLMWdtlTHHProgDetailInfo* model);

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModelProgDetailInfo(const Ref<TLMWdtlTHHProgDetailInfo>& model);
    void updateViews();

    Ref<TLMWdtlTHHProgDetailInfo> modelProgDetailInfo;
    Ref<TLBLabel> labName;
    Ref<TLBLabel> labTelephone;
    Ref<TLBLabel> labAddress;
    Ref<TLBLabel> labTitle;
};
