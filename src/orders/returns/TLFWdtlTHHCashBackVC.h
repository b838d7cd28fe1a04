#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"

#include <string>
#include <vector>

class TLBLabel;
class TLBView;
class TLFAddPhotoImgv;
class TLMWdtlTHHCashBack;
class TLMWdtlTHHCashBackExpressInfo;
class TLRWdtlTHHCashBack;
class TLRWdtlTHHCashBackSubmit;

// "邮费返现": the postage claim of one after-sales application. Without a claim a form (company, waybill number,
// postage, up to two waybill photos uploaded as they are picked, "提交"); with one, the claim read-only. Main
// thread.
class TLFWdtlTHHCashBackVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFWdtlTHHCashBackVC, SBViewController)
public:
    static constexpr long giveUpAlertTag = 20160606;
    static constexpr double reloadDelaySeconds = 1.5;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void btnClickSubmit(UIControl* sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    void req_CashBack();
    void updateDataExpressMap();
    void createCellKey();
    void updateViews();
    void updateTableView();
    void setStrExpressNO(const std::string& text) { strExpressNO = text; }
    void setStrExpressFree(const std::string& text) { strExpressFree = text; }
    // The upload row's photo slots, in order; none before the row is built.
    std::vector<Ref<TLFAddPhotoImgv>> imageSlots() const;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 0.01; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 10; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

    std::string strReturnRequestId;
    Ref<TLMWdtlTHHCashBack> modelCashBack;
    // The page's companies as records; the member's choice lives in their "isSelected".
    std::vector<Ref<TLMWdtlTHHCashBackExpressInfo>> maryExpressInfo;
    std::vector<std::string> maryCellKey;
    std::string strExpressNO;
    std::string strExpressFree;
    std::string strExpressName;
    Ref<UITableViewCell> uploadImgvCell;
    std::vector<std::string> maryServerImageUrl;
    Ref<TLRWdtlTHHCashBack> reqCashBack;
    // The claim on its way; nothing once it has ended.
    Ref<TLRWdtlTHHCashBackSubmit> reqCashBackSubmit;
    Ref<TLBView> viewHeaderTip;
    Ref<TLBLabel> labTip;
    Ref<TLBView> viewHeaderNon;

private:
    void reqSucc_CashBack(const Ref<TLMWdtlTHHCashBack>& model);
    void reqFail_CashBack();
    void req_CashBackSubmit();
    void reqSucc_CashBackSubmit();
    void showLoadFailed();
    void leave();
};
