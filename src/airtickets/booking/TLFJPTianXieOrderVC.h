#pragma once

#include "src/airtickets/booking/TLFJPFillOrderCells.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/ABPeoplePickerNavigationController.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UITextField.h"

#include <cstdint>
#include <string>
#include <vector>

class TLBTableView;
class TLFJPChangeOrderRequest;
class TLFJPCreateOrderRequest;
class TLFJPDengJiRenModel;
class TLFJPJingTingRequest;
class TLFJPOrderDetailTicketModel;
class TLFJPTianXieOrderModel;
class TLFJPTianXieOrderRequest;
class UIImageView;
class UILabel;

// The fill order of an air-ticket booking, pushed by the flight lists with the chosen legs (`dicOrderParams`) and
// their stop queries (`arrJTParams`). The service checks and prices the trip and prices it again after every
// passenger change; the screen computes no amounts. "确认订单" checks the passengers, the contact number, the
// receipt's address and that the passengers shown are priced, creates one order and opens the order-created screen by
// its class name. Main thread.
class TLFJPTianXieOrderVC : public SBViewController,
                            public UITextFieldDelegate,
                            public UIAlertViewDelegate,
                            public TLFJPLianXiRenCellDelegate,
                            public ABPeoplePickerNavigationControllerDelegate {
    TULO_OBJECT(TLFJPTianXieOrderVC, SBViewController)
public:
    static constexpr const char* orderSuccessClassName = "TLFJPOrderSuccessVC";
    static constexpr long priceLabelTag = 1412152306;
    static constexpr long reductionLabelTag = 1412221028;
    static constexpr long phoneFieldTag = 1411271629;
    // Price calculations a chain of "价格已变动" (code 400) replies may start after one change.
    static constexpr int maximumRepricings = 1;

    ~TLFJPTianXieOrderVC() override;
    void viewDidLoad() override;

    std::vector<Ref<TLFJPDengJiRenModel>> getDengJiRenList() const override { return arrDJR; }
    // The passenger picker's or the insurance screen's choice: it replaces the passengers and is priced again.
    void DengJiRenSelectArray(const std::vector<Ref<TLFJPDengJiRenModel>>& passengers) override;
    // Removes the passenger shown in table row `row` of the passengers and prices again.
    void deleteBtnClicked(long row);
    void setCardIndex(long index);
    static std::string getCangWeiType(const std::string& cabin);
    std::string getYouJiType();
    // The text a "failReason" ("code:text") shows; code 400 also prices the order again, at most
    // maximumRepricings times after one change.
    std::string getReqFailedReason(const std::string& failReason);
    void toBuyBtnClicked(UIControl& sender);
    // The contact row's address-book button: the device contacts, phone numbers only.
    void lianXinRenBtnClicked();
    // A contact's number as digits only, without a leading "86".
    static std::string mobileOfContact(const std::string& number);
    void btnClickBack(UIControl& sender);
    // The receipt switch: off resets the delivery to none.
    void setNeedsReceipt(bool isOn);

    void req_orderDetail_URL();
    void req_changeOrder_URL();
    void req_createOrder_URL();
    // The flight cards of the checked tickets, with the cities and the stops the stop queries found.
    std::vector<Ref<TLFJPOrderDetailTicketModel>> ticketsCardInf() const;

    Ref<TLBTableView> tableView() const { return tabvOrder_TX; }
    Ref<UITextField> phoneField() const { return phoneTextField; }

    // Handed in by the flight list.
    Json dicOrderParams;
    Json arrJTParams;
    std::string strLastPageName;
    std::string strWflx;

    std::string deptCity;
    std::string arrCity;
    Json arrFlights = Json::array();
    std::string strPageName;
    Ref<TLFJPTianXieOrderModel> modOrder_TX;
    Json arrTicket = Json::array();
    Json arrQCjcm = Json::array();
    Json arrFCjcm = Json::array();
    std::vector<Ref<TLFJPDengJiRenModel>> arrDJR;
    std::string strPhone;
    std::string strBXFS { "0" };
    bool isNeedBaoXiaoPingZheng { false };
    std::int32_t intYouJi { 1 };
    std::string strGuiTaiID;
    Json dicAddress;
    bool isUsePJ { false };
    bool isNeedShiYongYuEZhiFu { false };

    // UITableViewDataSource and UITableViewDelegate.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    // UITextFieldDelegate: the contact number.
    std::optional<bool> textField(UITextField&, NSRange range, const std::string& string) override;
    std::optional<bool> textFieldShouldReturn(UITextField&) override;
    void textFieldDidEndEditing(UITextField&) override;

    // The contacts picker: a picked mobile number becomes the contact number; any other keeps the picker open.
    void peoplePickerNavigationControllerDidCancel(ABPeoplePickerNavigationController&) override;
    void peoplePickerNavigationControllerDidSelectPerson(
        ABPeoplePickerNavigationController&, const ABRecord& person, ABPropertyID property, size_t identifier) override;

    // UIAlertViewDelegate: the leave prompt.
    void alertViewClickedButtonAtIndex(UIAlertView&, long buttonIndex) override;

private:
    bool hasValidOrderParams() const;
    void makeTitle(long legIndex);
    void initBottomView();
    void resetTicketPriceBottomView();
    void getJingTingJCName();
    void req_getStopInf_URL(size_t leg);
    void applyPricedOrder(const Json& data);
    void editPassenger(size_t index);
    void checkFailed();

    Ref<TLBTableView> tabvOrder_TX;
    Ref<UIImageView> _bottomBar;
    Ref<UITextField> phoneTextField;
    Ref<TLFJPTianXieOrderRequest> reqHedui;
    std::vector<Ref<TLFJPJingTingRequest>> _stopRequests;
    Ref<TLFJPChangeOrderRequest> reqChange;
    Ref<TLFJPCreateOrderRequest> reqCreate;
    // Repricings started by code-400 replies since the last change of the passengers.
    int _repricings { 0 };
    // Whether `modOrder_TX` prices the passengers shown: false from a change until its price arrives.
    bool _isPriced { false };
    // Whether the current price calculation is still on its way.
    bool _isPricing { false };
};
