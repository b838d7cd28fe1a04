#pragma once

#include "src/checkout/area/TLAddress4levelView.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/SBTableViewCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/CustomPickerView.h"
#include "src/ui/controls/TLBImageView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITextField.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TLAddressModel;
class TLBButton;
class TLBLabel;

// "/order/orderprocessing/confirmPaymen.jsp": the report of an offline payment; the screen gives the parameters.
class TLFSCDZFRequest : public SBRequest {
    TULO_OBJECT(TLFSCDZFRequest, SBRequest)
public:
    std::string getStrRequestURL() override;
};

// The bar under the form: the amount and the confirm button.
class TLCSCDZFBottomView : public TLBImageView {
    TULO_OBJECT(TLCSCDZFBottomView, TLBImageView)
public:
    static Ref<TLCSCDZFBottomView> scDZFBottomView();
    void setStrJinE(const std::string& amount);
    void btnClick2ZF(UIControl& sender);

    std::string strJinE;
    std::function<void()> block2ConfirmZF;
    Ref<TLBLabel> labJinE;
    Ref<TLBLabel> labTitle;
    Ref<TLBButton> btnConfirm;

private:
    void setupSubviews();
};

// A row of the form in one of three styles: 0 text, 1 text and a picker button, 2 text and a text field.
class TLCSCDZFCell : public SBTableViewCell {
    TULO_OBJECT(TLCSCDZFCell, SBTableViewCell)
public:
    static constexpr unsigned long styleText = 0;
    static constexpr unsigned long styleButton = 1;
    static constexpr unsigned long styleField = 2;

    // Nothing for a style outside the three.
    static std::optional<std::string> identifierWithStyle(unsigned long style);
    static Ref<TLCSCDZFCell> scDZFCellInTableView(UITableView& table, unsigned long style);
    void setDictData(const Json& row);
    void setStrPlaceHolder(const std::optional<std::string>& placeHolder) { strPlaceHolder = placeHolder.value_or(""); }
    void setTagForTextField(long tag);
    void delegateForTextField(const WeakRef<UITextFieldDelegate>& delegate);
    void updateTextColorWithIndex(long row);
    void btnClick2Area(UIControl& sender);

    unsigned long enumStyle { styleText };
    Json dictData;
    std::string strPlaceHolder;
    std::function<void()> block2SelectAreaOrDate;
    Ref<TLBLabel> labTitle;
    Ref<TLBLabel> labContent;
    Ref<UITextField> txtfldContent;
    Ref<TLBButton> btnDateAndAddress;

private:
    void ensureViews();
};

// The offline payment report: payment kind and amount, the region (four levels), the day (today or the two before),
// the remitter, the transaction number, the bank and a remark, sent in one request. The rows after the region
// rows are found from the end of the form, which grows by one row at the first region choice. Main thread.
class TLFSCDaiZhiFuVC : public SBViewController,
                        public UITextFieldDelegate,
                        public TLAddress4levelViewCompleteDelegate,
                        public CustomPickerViewDelegate {
    TULO_OBJECT(TLFSCDaiZhiFuVC, SBViewController)
public:
    // Kind 1 is a postal remittance, any other a counter deposit.
    void pushSCDaiZhiFuVCWithOrderId(const std::string& orderId, const std::string& payAmount, long long payType);
    static std::string dateStringSinceTimeInterval(double seconds);
    static std::string getPlaceHolderWithIndex(long index, long count);
    // The amount for the request as a number: digits with at most one "." inside, read exactly as a Decimal (at most
    // its 38 digits); nothing for any other text.
    static std::optional<Json> amountNumber(const std::string& amount);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnClickBack(UIControl& sender);
    // After a report the store took: the order list or detail beneath the form asks for the order again, which then
    // says its remittance is being checked instead of asking for a payment.
    void askOpenerToReload();
    Ref<TLFSCDZFRequest> requestZF();
    void btnClick2SelectArea(long row);
    void showAddressWithModel(const Ref<TLAddressModel>& address);
    void showDatePicker();
    Ref<CustomPickerView> picvChangeDate();
    void submit();

    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;
    void getAddress4levelFail() override { }
    void pickerFinished(CustomPickerView& picker) override;
    void pickerCancled(CustomPickerView& picker) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textFieldShouldEndEditing(UITextField& field) override;

    long long enumZhiFuType { 0 };
    std::string strOrderId;
    std::string strPayAmount;
    WeakRef<TLCSCDZFBottomView> viewBottom;
    std::vector<Json> aryData;
    Ref<TLAddressModel> modelAddress;
    Ref<TLFSCDZFRequest> requestZFHeld;
    WeakRef<CustomPickerView> picvChangeDateHeld;
    Ref<TLAddress4levelView> address4levelView;

private:
    std::string rowValue(long row) const;
    void setRowValue(long row, const std::string& value);
};
