/*
 * Declares the message settings screen and its cell; the screen supplies the table and the back
 * button, and inherits the push handling.
 */
#pragma once

#include "src/account/settings/TLPushSwitchVC.h"
#include "src/ui/base/SBTableViewCell.h"

class UILabel;

// The message settings' one row, "接收新消息通知".
class TLFMTSheZhiCell : public SBTableViewCell {
    TULO_OBJECT(TLFMTSheZhiCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    // Reads the row from the cell's own index path, so call it after setIndexPath.
    void setCellContent();

    // Created in initWithStyle and null before it, so setCellContent needs an initialised cell.
    Ref<UILabel> labBiaoTi;
};

// The message centre's settings: one row with the new-message switch.
class TLFMTSheZhiVC : public TLPushSwitchVC {
    TULO_OBJECT(TLFMTSheZhiVC, TLPushSwitchVC)
public:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl&);

    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
};
