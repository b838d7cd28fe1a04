#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"

#include <functional>
#include <vector>

class TLBImageView;
class TLBLabel;
class TLFWQDBankAbleReq;
class TLFWQDBankInfReq;
class TLMBankCardInfMod;

// One bank of the list: its icon, name and limits.
class TLCBankAbleCell : public SBTableViewCell {
    TULO_OBJECT(TLCBankAbleCell, SBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void setModBankInf(const Ref<TLMBankCardInfMod>& bank);

    Ref<TLMBankCardInfMod> modBankInf;
    Ref<TLBImageView> imgvBankIcon;
    Ref<TLBLabel> labBankName;
    Ref<TLBLabel> labLimit;
};

// "支持储蓄卡类型": the banks a debit card can be bound with, 20 a page. A tap fetches the bank's product codes, then
// the list closes and hands the bank back; a failed fetch leaves it open. Main thread.
class TLFBankAbleListVC : public SBViewController {
    TULO_OBJECT(TLFBankAbleListVC, SBViewController)
public:
    void viewDidLoad() override;
    void loadPage();
    void didBeginLoadData(PullRefreshView& view) override;
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::function<void(const Ref<TLMBankCardInfMod>&)> BlockBankSelected;
    Ref<TLFWQDBankAbleReq> reqWQDSupportBank;
    Ref<TLFWQDBankInfReq> reqWQDBankInf;
    long long intCurrentPage { 1 };
    std::vector<Ref<TLMBankCardInfMod>> maryBanks;
    Ref<TLMBankCardInfMod> modBankSelected;

private:
    // Held while a page is on its way: a pull-up meanwhile would raise the page number past the page still coming.
    TLBTapGuard _pageGuard;
};
