/*
 * Declares a table screen that is also the delegate of its own rows, bottom bar, alert and picker,
 * so user input comes back to it as calls. The form's state lies in public fields, while the
 * project, tier and amount come from the loaded model behind the private order(). strPackageNo and
 * strGradeNo have to be set before the view loads, because loading sends the first request with
 * them.
 */
#pragma once

#include "src/finance/crowdfunding/TLZCFillOrderRows.h"
#include "src/ui/base/SBViewController.h"

#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIPickerView.h"

#include <optional>
#include <string>

class TLCActionSheet;
class TLFZCCheckAddressRequest;
class TLZCFillOrderGetInfRequest;
class TLZCGetOderNORequest;
class TLZCOrderModel;

// "订单信息": the support order of a crowdfunding project and tier: consignee (checked against the project), the
// project and its reward, the invoice, a remark, the amount (typed for a tier without a fixed price) and the notes;
// "去支付" checks the form, submits the order once however often it is tapped, and opens the pay screen. Main thread.
class TLZCFillOrderVC : public SBViewController,
                        public cellTextfFinishEditDelegate,
                        public TLDZCNeedBillCellDelegate,
                        public TLDZCBillContentListDelegate,
                        public TLZCButtonDelegate,
                        public UIAlertViewDelegate,
                        public UIPickerViewDataSource,
                        public UIPickerViewDelegate {
    TULO_OBJECT(TLZCFillOrderVC, SBViewController)
public:
    static constexpr const char* rangeToast = "亲！目前只支持\n1.00 ~ 99999999\n范围内的金额";

    // Defined in the .cpp, where the request classes are complete and can be converted to their
    // base.
    ~TLZCFillOrderVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initMainViews();
    void btnClickBack(UIControl& sender);

    void req_ZCOrderInf_URL();
    void req_ZCCheckAddress(const Json& address);
    void hasYanZhengOrderInf();
    void req_ZCCreateOrder();
    void toZCPayVC();
    void chooseAddress();
    // The model's goods kind needs a consignee section / a checked address at submission.
    bool showsConsignee() const;
    // Stricter than showsConsignee: a kind may show the section and still be ordered without an
    // address.
    bool needsAddress() const;
    bool hasFixedPrice() const;
    bool offersInvoice() const;
    // Whether a submission is on its way.
    bool isSubmitting() const;

    // Entry point of a submission; calling req_ZCCreateOrder directly skips the form checks and
    // the test for a running creation.
    void buyToPayOrder(UIControl& sender) override;
    void cellTextFieldEndEdit(const std::string& text, long cellType, bool showTS) override;
    void tlReSelectNeedBill(bool isNeedBill) override;
    void tldReBillContentClick() override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    long numberOfComponentsInPickerView(UIPickerView&) override { return 1; }
    long pickerViewNumberOfRowsInComponent(UIPickerView&, long) override;
    std::optional<std::string> pickerViewTitleForRowForComponent(UIPickerView&, long row, long component) override;
    void btnActionSheetCancel(UIControl& sender);
    void btnActionSheetSure(UIControl& sender);

    // Fixed at 5 even when a section is hidden; hidden sections report no rows instead.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override { return 5; }
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strPackageNo;
    std::string strGradeNo;
    // Holds the loaded model, so replacing this request also replaces what order() returns.
    Ref<TLZCFillOrderGetInfRequest> reqXMInf;
    // Null until an address has passed the check, and null again after one is refused.
    Json dicAddress;
    Ref<TLFZCCheckAddressRequest> reqCheckAddress;
    Ref<TLZCGetOderNORequest> reqGetOrder;
    bool isNeedBill { false };
    std::string strBillTitle;
    std::string strBillTitleType { "1" };
    // Index into the model's list of invoice content types, also used as the picker row. The
    // default 0 means the first type, which may not exist.
    long intSelected { 0 };
    // Stays without a value until the remark field has ended editing once.
    std::optional<std::string> strNote;
    Ref<TLOrderBottomV> bottomV;
    // Made by initMainViews and later placed inside viewActionSheet, so it must exist before that
    // sheet is built.
    Ref<UIPickerView> pickerBill;
    Ref<TLCActionSheet> viewActionSheet;
    std::string strBillContentType;
    // True from just before the order request is sent until it ends in any way; a tap on the pay
    // button meanwhile does nothing.
    bool isCreatingOrder { false };

private:
    // Never null, but before loading it is a throwaway default model.
    Ref<TLZCOrderModel> order() const;
    Ref<UITableViewCell> getCellOfShouHuoRen(UITableView& tableView, const NSIndexPath& indexPath);
    Ref<UITableViewCell> getCellOfXMInf(UITableView& tableView, const NSIndexPath& indexPath);
    Ref<UITableViewCell> getCellOfBill(UITableView& tableView, const NSIndexPath& indexPath);
    Ref<UITableViewCell> getCellOfBeiZhu(UITableView& tableView, const NSIndexPath& indexPath);
    Ref<UITableViewCell> getCellOfPrice(UITableView& tableView, const NSIndexPath& indexPath);
    std::pair<std::string, std::string> rewardLine(long row) const;
    std::string chosenContentName() const;
    void showFailure(const Json& reply);
    void ZCFillOrderMaiMa();
};
