#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/controls/TLBButton.h"

#include <functional>
#include <string>
#include <vector>

class SBModel;
class TLBLabel;

// A denomination button of the grid.
class TLCOptionBtn final : public TLBButton {
    TULO_OBJECT(TLCOptionBtn, TLBButton)
public:
    void initWithFrame(const CGRect& frame, const TLBControlAction& action) override;
    void setStrJE(const std::string& title);

    std::string strJE;
    long long intIndex { 0 };
};

// The denominations of a top-up tab as a grid of buttons, three to a row, with "暂无可售面额" when nothing can
// be sold. Kind 1 (phone credit and data) chooses each list's default item at once, as a tap would; kind 2 (game)
// only shows it selected. Main thread.
class TLCMobileChargeOptionCell final : public SBTableViewCell {
    TULO_OBJECT(TLCMobileChargeOptionCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    // Rebuilds every button.
    void setAryOptions(const std::vector<Ref<SBModel>>& options);
    static double getOptionListViewHeightWith(size_t count);
    void showEmptyView();
    void btnOptionClick(UIControl& sender);

    std::vector<Ref<SBModel>> aryOptions;
    bool isShowEmptyView { false };
    std::function<void(TLCOptionBtn&)> blockClickOptionBtn;
    unsigned long long enumMCType { 0 };
    Ref<TLBLabel> labTip;
};
