#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Value.h"
#include "platform/ui/UIAlertView.h"

#include <optional>
#include <string>
#include <vector>

class TLBLabel;
class TLBView;
class TLFAddPhotoImgv;
class TLFWdtlTHHApplyListVC;
class TLMWdtlTHHApplyDetail;
class TLMWdtlTHHApplyDetailProductOverall;
class TLMWdtlTHHApplySubmit;
class TLRWdtlTHHApplyDetail;
class TLRWdtlTHHApplySubmit;

// "申请售后服务": the after-sales application for one order item. It loads the item's application page, lays
// the form out row by row (item, type, reason, problem, attachment, pictures, return method, the addresses the
// type and method call for, submit), uploads pictures as they are picked, checks and fills the record and
// submits it. The list or order detail that opened it hears of a success. Main thread.
class TLFWdtlTHHApplyDetailVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLFWdtlTHHApplyDetailVC, SBViewController)
public:
    static constexpr long giveUpAlertTag = 20160606;
    static constexpr double abnormalLeaveSeconds = 3;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    void btnClickSubmit(UIControl* sender);
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    void req_URL_ApplyDetail();
    // Recomputes method, address layout and receipt layout from the page; false while no method is chosen.
    bool updateData();
    void updateTableView();
    void setCurrentReturnType(long long type);
    void setReceiptCellType(long long type);
    void updateAddressWhenConsistent();
    void addressBCL();
    void setStrReason(const std::string& value) { strReason = value; }
    void setStrApprease(const std::string& value) { strApprease = value; }
    void setStrWrap(const std::string& value) { strWrap = value; }
    void setStrInvoice(const std::string& value) { strInvoice = value; }
    void setStrCheckReport(const std::string& value) { strCheckReport = value; }
    void setStrProblem(const std::string& value) { strProblem = value; }
    void setStrAttachment(const std::string& value) { strAttachment = value; }

    // The address layout of a type and method: 0 none, 1 no address, 2 pick-up, 3 receipt, 4 both.
    static long long addressLayout(long long type, long long method);
    static long getAddressCellCountByType(long long layout);
    // A phone the store accepts: a masked number of 11 characters, or a valid mobile number.
    static bool isValidPhone(const std::string& phone);
    // Fills the record from the form; the text of the first check that fails, if any.
    void createSubmitData();
    std::optional<std::string> validationFailure() const;
    // The picture row's slots, in order.
    std::vector<Ref<TLFAddPhotoImgv>> imageSlots() const;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long) override { return 1; }
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long) override { return 0.01; }
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long) override { return 10; }
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;

    std::string strOrderId;
    std::string strShipId;
    std::string strCommerceItemId;
    std::string strDetailId;
    std::string strSkuID;
    long long intProductCount { 0 };
    // The list that opened the form, turned to the progress list after a success.
    WeakRef<TLFWdtlTHHApplyListVC> superListVC;
    Value::Callback submitReturnBlock;

    long long currentReturnType { 0 };
    long long currentReturnMethod { 0 };
    long long combinationTypeMethod { 0 };
    long long receiptCellType { 0 };
    std::optional<std::string> strReason;
    std::string strApprease { "良好" };
    std::string strWrap { "包装完整" };
    std::string strInvoice { "false" };
    std::string strCheckReport { "false" };
    std::optional<std::string> strProblem;
    std::optional<std::string> strAttachment;
    Ref<TLMWdtlTHHApplySubmit> modelApplySubmit;
    Ref<TLMWdtlTHHApplyDetail> modelDetail;
    Ref<TLMWdtlTHHApplyDetailProductOverall> modelProduct;
    std::vector<std::string> maryServerImageUrl;
    std::vector<std::string> maryTableCellKey;
    Ref<UITableViewCell> uploadImgvCell;
    Ref<TLRWdtlTHHApplyDetail> reqApplyDetail;
    Ref<TLRWdtlTHHApplySubmit> reqSubmitApply;
    Ref<TLBView> viewHeaderBack;
    Ref<TLBLabel> labTips;
    Ref<TLBView> viewHeaderNon;
    bool isfirstBCL { true };

private:
    void createTableViewKeyIsSeccess(bool success);
    void reqSucc_URL_ApplyDetail(TLRWdtlTHHApplyDetail& request);
    void reqFail_URL_ApplyDetail();
    void initData();
    void req_URL_ApplySubmit();
    void reqSucc_URL_ApplySubmit();
    void leave();
};
