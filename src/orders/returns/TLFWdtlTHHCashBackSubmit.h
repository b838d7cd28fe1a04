/*
 * Declares the submit row, which needs superVC set by the screen before a tap has any effect.
 */
#pragma once

#include "src/ui/base/SBTableViewCell.h"

class TLBButton;
class TLFWdtlTHHCashBackVC;
class UIControl;

// "提交" on a grey band.
class TLFWdtlTHHCashBackSubmit : public SBTableViewCell {
    TULO_OBJECT(TLFWdtlTHHCashBackSubmit, SBTableViewCell)
public:
    // Also the height of the band, so the grey fills the row.
    static constexpr double rowHeight = 46;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void btnClickSubmit(UIControl& sender);

    WeakRef<TLFWdtlTHHCashBackVC> superVC;
    Ref<TLBButton> btnSubmit;
};
