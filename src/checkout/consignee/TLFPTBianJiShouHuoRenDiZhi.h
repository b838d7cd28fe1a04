#pragma once

#include "src/checkout/Forward.h"
#include "src/checkout/area/TLAddress4levelView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

#include <functional>
#include <map>
#include <string>

class SBRequest;
class TLDDXQ_DingdanShuJuXGRequest;
class UISwitch;

// The consignee address editor: name, an eleven-digit mobile number, a four-level region, the detail line
// and, for a fill order's new or non-default address, a make-default switch. The business type set by the
// opener decides the rows, the save endpoint, the parameters and where a successful save returns to. The
// mobile number leaves only DES-encrypted. Main thread.
class TLFPTBianJiShouHuoRenDiZhi : public SBViewController,
                                   public UITextFieldDelegate,
                                   public UITextViewDelegate,
                                   public TLAddress4levelViewCompleteDelegate,
                                   public UIAlertViewDelegate {
    TULO_OBJECT(TLFPTBianJiShouHuoRenDiZhi, SBViewController)
public:
    using AddressBlock = std::function<void(const Json& address)>;

    static constexpr long leaveAlertTag = 1403141428;
    static constexpr long outOfShippingAlertTag = 1403151345;

    ~TLFPTBianJiShouHuoRenDiZhi() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // The business type, an unset one read (and stored) as 1.
    unsigned long currentBusinessType();
    // The address being edited; empty when adding.
    Json& currentAddress();
    Ref<TLAddressModel> currentAddressModel();

    void saveBtnClick(UIControl&);
    void check4thAdderss();
    void checking4thAdderss(const Json& reply);
    std::string getSaveAddressUrl();
    Json getAddressDictionary();
    // The save parameters of the current form and business type.
    Json saveParameters();
    void req_addressInfo();
    void updateDataWithDict(const Json& address);
    void req_orderModify_URL();
    void areaSelectClick();
    void btnClickBack(UIControl&);
    void popVC();
    void popVcFromTXDD();
    void goModifyCart();
    void showViewWithMessage(const Json& message);
    bool haveFillMessage();
    bool checkFormShouHuoRen();
    bool checkFormPhoneNum();
    bool checkFormRegion();
    bool checkFormAddress();
    std::string getRegionString();

    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;
    void getAddress4levelFail() override { }

    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField& field) override;
    void textFieldDidEndEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textView(UITextView& view, NSRange range, const std::string& text) override;
    void textViewDidChange(UITextView& view) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // Set by the opener before the push.
    unsigned long businessType { 0 };
    Json mDicAddress = Json::object();
    Json dictQueryOrderForModify;
    Json hasGoodsOutStockDict;
    AddressBlock blockAdd;
    WeakRef<TLFShouHuoDiZhiVC> blockVC;

    Ref<UITextField> _textFieldShouHuoRen;
    Ref<UITextField> _textFieldPhoneNum;
    Ref<UITextView> _textViewAddress;
    Ref<UISwitch> _swtDefaultAddress;
    Ref<UIButton> _btn_save;
    Ref<UILabel> _lab_regionHint;
    Ref<UILabel> _lab_region;
    bool _haveEdited { false };
    Ref<TLAddressModel> addressModel;
    Json marrCellInfo = Json::array();
    Ref<TLDDXQ_DingdanShuJuXGRequest> requestDingdanShuJuXG;
    Ref<SBRequest> reqCheck4thAdderss;
    Ref<TLAddress4levelView> address4levelView;
    Ref<UITableView> tableView;

private:
    void setupAddressModel();
    void initVariable();
    void sendPageState();
    Ref<UITableViewCell> makeRow(long row);
    Ref<UITableViewCell> makeRegionRow();
    void switchChanged(UIControl&);
    void phoneChanged(UIControl&);
    // Clears the phone field's undo history, unless an undo is running.
    void forgetPhoneUndoHistory(UITextField& field);
    std::string rowText(long row) const;

    std::map<long, Ref<UITableViewCell>> _builtRows;
    bool _phoneTouched { false };
    bool _phoneClearing { false };
};
