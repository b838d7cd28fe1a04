#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBImageView;
class TLBLabel;
class TLMZCNoticeInfoModel;

// One crowdfunding notice: the project's picture and short name, the winner's login id, the time and "已中奖".
// Main thread.
class TLCZCNoticeCell : public SBTableViewCell {
    TULO_OBJECT(TLCZCNoticeCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 90;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setCellContent(const Ref<TLMZCNoticeInfoModel>& notice);

    Ref<TLBImageView> imgvPackage;
    Ref<TLBLabel> labPackageName;
    Ref<TLBLabel> labLoginId;
    Ref<TLBLabel> labCreateTime;
    Ref<TLBLabel> labWinning;
};
