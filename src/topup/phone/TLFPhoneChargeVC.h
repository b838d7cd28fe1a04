#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/topup/Forward.h"
#include "src/topup/phone/TLCHistoryView.h"
#include "src/topup/phone/TLCMobileTextField.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Json.h"
#include "platform/ui/UIGestureRecognizer.h"

#include <string>
#include <vector>

class TLCLoopPageScrollView;

// The phone-credit tab of the entry screen: the number (typed, from history or from the contacts), the
// denominations that can be sold for it, the price on the shared pay bar and the way to pay: the order is made
// here and the cashier opens at once when there is no usable coupon and no verification code is needed, else the
// fill order opens. Requests go through the tab's broker with the type code 501. Main thread.
class TLFPhoneChargeVC : public SBViewController,
                         public TLDMobileTexfDelegate,
                         public TLDPhoneSelectedDelegate,
                         public TLCategaryScrollBarDelegate,
                         public UIGestureRecognizerDelegate {
    TULO_OBJECT(TLFPhoneChargeVC, SBViewController)
public:
    TLFPhoneChargeVC();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void initVariable();
    void initMainViews();
    void startRequest();
    void req_URL_ItemAble();
    void texfPhoneContentSet();
    // The grid's choice.
    virtual void btnOptionClick(TLCOptionBtn& sender);
    void req_URL_Price();
    void req_URL_CheckPriceWithCid(long long cid, const Json& sid, const Json& price);
    // Puts this tab's price, operator line and pay state on the shared bar (clearing them first without keep).
    void updatePriceViewIsShow(bool isKeep);
    void btnPayClick(UIControl& sender);
    void tldOp_loginSuccessAndWillDismiss();
    void pushFillOrderVCWithMod(const Ref<TLMCheckPrice>& model, bool hasCode);
    void req_URL_CreateOrder();
    void setHistoryWithAry(const std::vector<std::string>& rows, bool isHistory);
    void closeKeyboard();
    void tapCloseKeyboard(UIGestureRecognizer& sender);
    void showAllChargeItem();
    void showEmptyNoDenominationView();
    void btnToLingYHQ(UIControl& sender);
    void loopScrollViewDidSelectIndex(long index);
    bool isActiveTab() const;
    // 0 phone credit; the data tab answers 1, and the type codes, tab, tracking and cashier values follow it.
    virtual long long chargeKind() const { return 0; }
    // 501 phone credit, 601 data.
    long long rechargeTypeCode() const { return chargeKind() == 0 ? 501 : 601; }
    // The grid's section (after the number, and on the data tab the data type).
    long gridSection() const { return chargeKind() == 0 ? 1 : 2; }

    void tldShowPeopleWithPhone(const std::string& phone) override;
    void tldHiddenHistoryView() override;
    void tldReMCPhoneFiledDidBeginEditing(UITextField& textField) override;
    void tldReMCPhoneFieldDidEndEditing(UITextField& textField) override;
    void btnToTXLClick(UIControl& sender) override;
    void tldReSelectedPhone(const std::string& phone, const std::string& name) override;
    void categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar& bar, long index) override;
    std::optional<bool> gestureRecognizerShouldReceiveTouch(UIGestureRecognizer&, UITouch& touch) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewWillBeginDragging(UIScrollView&) override;

    void setIsHasLQ(bool hasLQ);

    WeakRef<TLFMobileChargeVC> vcSuper;
    double fltControllerH { 0 };
    Ref<TLCMobileChargeOptionCell> cellOption;
    Ref<TLCMCPhoneNumCell> cellPhoneNum;
    Ref<TLCLoopPageScrollView> viewLoopAD;
    Ref<TLMAddressBook> modelBook;
    Ref<TLCHistoryView> viewHistory;
    Ref<TLMPhoneChargeDB> modDB;
    long long intCid { 0 };
    bool isHasLQ { false };
    std::string strPhone;
    bool isHasCode { false };
    long long intYHQCount { 0 };
    std::string strYYS;
    std::string strPrice;
    bool isPayAble { false };
    bool isAllItem { false };
    std::string strCnname;
    Json numSid;
    Json numPrice;
    Ref<TLMCheckPrice> modCheckPrice;
    std::vector<Ref<TLMMCAdModel>> aryCMSAd;
    CGRect rectOrigalTableView {};
    bool isEditting { false };
    bool isLoaded { false };
    bool isShowEmptyView { false };

protected:
    Ref<TLFMobileChargeVC> entry() const { return vcSuper.lock(); }
    // The arrival time of the latest price (the data tab shows it under the grid).
    virtual void setArrivalText(const std::string&) { }
    // Just before the grid is rebuilt with all denominations, and once a rebuilt grid has its items.
    virtual void willReloadGridForAllItems() { }
    virtual void gridFilled() { }

private:
    void phoneCellMade(const Ref<TLCMCPhoneNumCell>& cell);
    // A number chosen from the suggestions or the contacts, with its owner's name.
    void takeContact(const std::string& phone, const std::string& name);

    // Held from 去支付 until its coupon query has answered, and on through the order it makes: calling a sent
    // order off does not take it back from the store, so a second tap sends nothing.
    TLBTapGuard _payGuard;
    // The number whose denominations the grid shows or awaits; empty while it shows them all.
    std::string _lookedUpPhone;
};
