#pragma once

#include "src/ui/base/SBTableViewCell.h"

#include "platform/ui/UITableView.h"

#include <string>

class TLBLabel;
class TLMJRHuanKuanInfoModel;

// A line of a repayment card: a grey title on the left and its value on the right.
class TLCHKMXContentCell : public SBTableViewCell {
    TULO_OBJECT(TLCHKMXContentCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "JinRongHuanKuanMingXiInfIden";

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // "--" stands for a title or value that is empty.
    void setContent(const std::string& title, const std::string& value);

    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labValue;
};

// One repayment as a card of five lines (due date, state, amount, type, channel), an inner table 225 points high
// that neither scrolls nor separates. Setting the repayment refreshes the lines, so a reused card shows its own.
class TLCJRHuanKuanInfoCell : public SBTableViewCell, public UITableViewDataSource, public UITableViewDelegate {
    TULO_OBJECT(TLCJRHuanKuanInfoCell, SBTableViewCell)
public:
    static constexpr const char* reuseIdentifier = "TLJinRongHKMXListIden";
    static constexpr double cardHeight = 225;

    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModHKInf(const Ref<TLMJRHuanKuanInfoModel>& repayment);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;

    Ref<UITableView> tableInner;
    Ref<TLMJRHuanKuanInfoModel> modHKInf;
};
