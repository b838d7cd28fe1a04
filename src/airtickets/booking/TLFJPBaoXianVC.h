#pragma once

#include "src/ui/base/SBViewController.h"

#include <vector>

class TLFJPDengJiRenModel;
class TLFJPTianXieOrderVC;
class UIImageView;
class UILabel;

// Flight insurance at 20 yuan a copy for the fill order's passengers: a master switch and, while it is on, a check
// mark per passenger. The ticks are made on copies of the fill order's passengers: "确定" hands them back to the
// fill order below, which prices them; the back arrow drops them. Sends no request. Main thread.
class TLFJPBaoXianVC : public SBViewController {
    TULO_OBJECT(TLFJPBaoXianVC, SBViewController)
public:
    static constexpr long checkImageTag = 1411191521;

    void viewDidLoad() override;
    // Every passenger's insurance flag follows the switch; the rows appear or vanish.
    void setIsNeedBaoXian(bool on);
    void btnClickBack(UIControl& sender);
    void btnRightClicked(UIControl& sender);
    void sureBtnClicked(UIControl& sender);

    bool isNeedBaoXian { false };
    // Set to the fill order's passengers before the screen is pushed; once loaded, copies of the screen's own.
    std::vector<Ref<TLFJPDengJiRenModel>> arrDJR;
    bool bolDanCheng { false };

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
};

// One passenger on the insurance screen with its check mark.
class TLFJPBaoXianCell : public UITableViewCell {
    TULO_OBJECT(TLFJPBaoXianCell, UITableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<UIImageView> imgCheck;
    Ref<UILabel> labName;
    Ref<UIImageView> lineIV;
};
