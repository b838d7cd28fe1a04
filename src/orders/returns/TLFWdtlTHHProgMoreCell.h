#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLFWdtlTHHProgressDetailVC;
class UIControl;

// The history's "更多" / "收起" switch.
class TLFWdtlTHHProgMoreCell : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHProgMoreCell, SBTableViewCell)
public:
    static constexpr double rowHeight = 34;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // 1 folded, 2 unfolded; other values leave the button as it is.
    void setTrackState(long state);
    void updateViews();
    void btnClickMore(UIControl& sender);

    long trackState { 0 };
    WeakRef<TLFWdtlTHHProgressDetailVC> superVC;
    Ref<TLBButton> btnMore;
};
