#pragma once

#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <string>

class TLBLabel;
class TLCWQDCardCustomHeader;
class TLMWQDCardDetailModel;
class TLRWQDCardDetailRequest;
class TLRWQDCardJieBangRequest;

// A row of the card detail: its name on the left, its value on the right.
class TLCWQDCardDetailCell : public SBTableViewCell {
    TULO_OBJECT(TLCWQDCardDetailCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;

    Ref<TLBLabel> labLeft;
    Ref<TLBLabel> labRight;
};

// One bound card: its header, holder, identity number, binding time and limits, and "解绑" behind a confirmation.
// One unbinding runs at a time; a success says "解绑成功！" and goes back to the list. Main thread.
class TLFWQDBankCardDetailVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFWQDBankCardDetailVC, SBViewController)
public:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;
    void loadDetail();
    void showDetail();
    void btnClickBack(UIControl& sender);
    void btnJieBangClick(UIControl& sender);
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strCardId;
    Ref<TLCWQDCardCustomHeader> viewHeader;
    Ref<TLMWQDCardDetailModel> modelCardDetail;
    Ref<TLRWQDCardDetailRequest> reqCardDetail;
    std::string strLimit;
    CGSize sizeLimit {};
    Ref<TLRWQDCardJieBangRequest> reqJieBang;
    Ref<TLCusomAlertView> alertPromp;

private:
    bool _unbinding { false };
};

// "单笔限额%0.2f万元，单日限额%0.2f万元" of the two limits in units of 10,000 yuan (thousands separators dropped, an
// empty or unreadable value as 0), or "具体限额以银行为准" when either is negative.
std::string walletCardDetailLimitText(const std::string& timesLimit, const std::string& dayLimit);
