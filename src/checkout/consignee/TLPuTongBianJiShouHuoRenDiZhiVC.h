#pragma once

#include "src/checkout/Forward.h"
#include "src/checkout/area/TLAddress4levelView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITextView.h"

#include <map>
#include <string>

class SBRequest;
class TLDDXQ_DingdanShuJuXGRequest;
class UISwitch;

// The older consignee form both older editors share: name, phone, one button per region level, the detail
// address and (fill-order editor) the make-default switch. Before a save a district without a shown town is
// looked up off the main thread; when it has towns the first is filled in and the user confirms it first.
class TLOlderConsigneeFormVC : public SBViewController,
                               public UITextFieldDelegate,
                               public UITextViewDelegate,
                               public TLAddress4levelViewCompleteDelegate,
                               public UIAlertViewDelegate {
    TULO_OBJECT(TLOlderConsigneeFormVC, SBViewController)
public:
    static constexpr long leaveAlertTag = 1403141429;

    ~TLOlderConsigneeFormVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void saveBtnClick(UIControl&);
    // The checks, then the order modification or the fourth-level check and the save.
    void saveForm();
    void btnClickBack(UIControl&);
    void areaBtnClick(long level);
    void popVC();
    bool haveFillMessage() const;
    // The fourth-level check, then the save when no town had to be filled in.
    void check4thAdderss();

    void addressSelectDidConfirmAddress(const Ref<TLAddressModel>& address) override;
    void getAddress4levelFail() override { }
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldEndEditing(UITextField& field) override;
    void textFieldDidBeginEditing(UITextField& field) override;
    std::optional<bool> textFieldShouldReturn(UITextField& field) override;
    std::optional<bool> textView(UITextView& view, NSRange range, const std::string& text) override;
    std::optional<bool> textViewShouldEndEditing(UITextView& view) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    Ref<UITableView> _tableView;
    bool _isNewAddress { true };
    bool _haveEdited { false };
    std::string _shouHuoRen;
    std::string _shouJiHaoMaStr;
    std::string _diQu_ShengStr;
    std::string _diQu_ShiStr;
    std::string _diQu_QuStr;
    std::string _diQu_zhengStr;
    std::string _xiangXiDiZhiStr;
    std::string _diQu_QuCodeStr;
    Json currentAddress = Json::object();
    Ref<TLAddressModel> addressModel;
    Ref<TLAddress4levelView> address4levelView;
    Ref<TLAddress4LevelDataManager> address4LevelDataManager;
    Ref<UITextField> fieldName;
    Ref<UITextField> fieldPhone;
    Ref<UITextView> textDetail;
    Ref<UISwitch> swtDefaultAddress;
    std::map<long, Ref<UIButton>> regionButtons;

protected:
    virtual void initVariable();
    void initAddressModel();
    // What the two editors do differently.
    virtual bool isOrderModification() const { return false; }
    virtual bool hasDefaultSection() const { return false; }
    virtual void phoneWillBeginEditing(UITextField& field);
    virtual bool phoneCheckFails() const;
    virtual bool detailInsertAllowed(const UITextView& view, const std::string& text) const;
    virtual std::string titleText() const = 0;
    virtual void sendPageState() { }
    virtual void sendSave() = 0;
    virtual void req_orderModify_URL() { }
    virtual void decorateChrome() { }

    bool _phoneTouched { false };

private:
    Ref<UITableViewCell> makeCell(long section, long row);
    void regionTapped(UIControl& sender);
    void storeEditedTexts();

    std::map<std::pair<long, long>, Ref<UITableViewCell>> _cells;
};

// The older fill-order editor: adds or edits the order's consignee and returns to the fill order; in the
// order-modification mode it changes an unshipped order's consignee and closes one second after sending.
class TLPuTongBianJiShouHuoRenDiZhiVC : public TLOlderConsigneeFormVC {
    TULO_OBJECT(TLPuTongBianJiShouHuoRenDiZhiVC, TLOlderConsigneeFormVC)
public:
    static constexpr long outOfShippingAlertTag = 1403151346;

    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;
    void checking4thAdderss(const Json& reply);
    void goModifyCart();
    Json saveParameters();
    static Json appCountSendState();
    static Json appCountSendState_HWG_BJ();
    static Json appCountSendState_HWG_TJ();

    bool isPipei { false };
    bool isFromDiangDanXiangQing { false };
    bool isFromYuShouTianXieDingDan { false };
    bool isFromHaiWaiGou { false };
    Json hasGoodsOutStockDict;
    Json dictFromDiangDanXiangQing;
    Json dictQueryOrderForModify;
    unsigned long businessType { 0 };
    Ref<SBRequest> _reqCheck4thAdderss;
    Ref<TLDDXQ_DingdanShuJuXGRequest> requestDingdanShuJuXG;

protected:
    void initVariable() override;
    bool isOrderModification() const override { return isFromDiangDanXiangQing; }
    bool hasDefaultSection() const override;
    std::string titleText() const override { return _isNewAddress ? "添加新地址" : "编辑收货人地址"; }
    void sendPageState() override;
    void sendSave() override;
    void req_orderModify_URL() override;
    void decorateChrome() override;
};

// The older account-centre editor: adds or edits one stored address for the account list, refreshes that list
// and pops after a successful save. A masked number left untouched goes back as received.
class TLMyTuloBianJiDiZhiVC : public TLOlderConsigneeFormVC {
    TULO_OBJECT(TLMyTuloBianJiDiZhiVC, TLOlderConsigneeFormVC)
public:
    void setIsAdd(bool add)
    {
        isAdd = add;
        isCheckPhone = add;
    }
    // The address the list's edit block receives.
    Json getNewAddress() const;

    bool isAdd { false };
    bool isCheckPhone { false };
    WeakRef<TLFShouHuoDiZhiVC> superController;
    Ref<SBRequest> reqTotal;

protected:
    void initVariable() override;
    void phoneWillBeginEditing(UITextField& field) override;
    bool phoneCheckFails() const override;
    bool detailInsertAllowed(const UITextView& view, const std::string& text) const override;
    std::string titleText() const override { return _isNewAddress ? "新增地址" : "编辑地址"; }
    void sendPageState() override;
    void sendSave() override;

public:
    std::optional<bool> textField(UITextField& field, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldEndEditing(UITextField& field) override;
};
