#pragma once

#include "src/checkout/area/TLAddress4levelView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/core/Value.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

#include <string>

class SBRequest;
class TLAddress4LevelDataManager;
class TLAddressModel;
class TLBTableView;

// The air-ticket module's editor of an itinerary delivery address: consignee, mobile number, the four-level area,
// postcode and street. It checks the entries, picks the first town of a district that has towns (the user then
// looks at it and saves again), saves the address on the account and asks the opener to reload its addresses.
// The town lookup blocks, so it runs off the main thread on values read before it; everything else is main thread.
class TLFJPBianJiShouHuoRenAddressVC : public SBViewController,
                                       public UITextFieldDelegate,
                                       public UITextViewDelegate,
                                       public TLAddress4levelViewCompleteDelegate,
                                       public UIAlertViewDelegate {
    TULO_OBJECT(TLFJPBianJiShouHuoRenAddressVC, SBViewController)
public:
    static constexpr long nameFieldTag = 1403132049;
    static constexpr long mobileFieldTag = 1403132050;
    static constexpr long provinceButtonTag = 1403132022;
    static constexpr long postcodeFieldTag = 1412131758;
    static constexpr long streetViewTag = 1403132051;
    static constexpr long leaveAlertTag = 1403141428;

    ~TLFJPBianJiShouHuoRenAddressVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void btnClickBack(UIControl& sender);
    void saveBtnClick(UIControl& sender);
    void areaBtnClick(UIControl& sender);
    void check4thAdderss();
    void showAddressWithModel(const Ref<TLAddressModel>& model);
    bool haveFillMessage() const;
    Ref<TLBTableView> tableView() const { return _tableView; }

    Json currentAddress = Json::object();
    WeakRef<NSObject> superController;
    Ref<TLAddressModel> addressModel;
    Value::Callback addressblock;
    bool isCheckPhone { false };
    Ref<TLAddress4levelView> address4levelView;
    Ref<TLAddress4LevelDataManager> address4LevelDataManager;
    Ref<SBRequest> reqSave;

    bool isNewAddress { true };
    bool haveEdited { false };
    std::string shouHuoRen;
    std::string shouJiHaoMaStr;
    std::string diQu_ShengStr;
    std::string diQu_ShiStr;
    std::string diQu_QuStr;
    std::string diQu_zhengStr;
    std::string diQu_youBian;
    std::string xiangXiDiZhiStr;
    std::string diQu_QuCodeStr;

    // UITableViewDataSource and UITableViewDelegate.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;

    // The inputs.
    std::optional<bool> textField(UITextField&, NSRange range, const std::string& string) override;
    void textFieldDidBeginEditing(UITextField&) override;
    std::optional<bool> textFieldShouldReturn(UITextField&) override;
    void textFieldDidEndEditing(UITextField&) override;
    std::optional<bool> textView(UITextView&, NSRange range, const std::string& text) override;
    void textViewDidEndEditing(UITextView&) override;

    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;
    void getAddress4levelFail() override { }
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

private:
    void initVariable();
    void sendSave();

    Ref<TLBTableView> _tableView;
};
