#pragma once

#include "src/finance/qianhe/TLCQianHeFillOrderInvoiceCell.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class TLCQianHeFillOrderReadAgreeView;
class TLCQianHeFillOrderSubmitView;
class TLMQianHeFillOrderGoodsInfoModel;
class TLRFillOrderSubmitRequest;
class TLRQHFillOrderCheckAddressReq;
class TLRQHFillOrderInfoRequest;

// "填写订单" of a QianHe product: the consignee from the app's address list (its district checked on every
// appearance), the goods and deposit terms, the invoice and the agreement, and the submission that hands the new
// order to the finance cashier as order type "38". The opener sets the product, SKU, period and prop27. One
// submission at a time. Main thread.
class TLFQHFillOrderVC : public SBViewController,
                         public QianHeFillOrderInvoiceDeleget,
                         public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFQHFillOrderVC, SBViewController)
public:
    ~TLFQHFillOrderVC() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();

    void req_URL_FillOrderInfo_Request();
    void req_URL_CheckAddress_Request();
    void req_URL_FillOrderSubmit_Request();
    void qianHeFillOrderSubmitBtnClickAction(UIControl& sender);
    void agreementQianHeJumpClickAction(UIControl& sender);
    void clickToJumpAddressVC();
    // The address list's answer, from either of its blocks.
    void addressChosen(const Json& address);
    bool isSubmitCheck() const;
    void checkSubmitbuttonState();
    void btnClickBack(UIControl& sender);

    void btnClickStateWithBool(bool wantsInvoice) override;
    void textFieldBackTextWithString(const std::string& title) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strSkuID;
    std::string strProductId;
    std::string strInvestPeriodUnit;
    std::string strInvestPeriod;
    // The chosen address as the list gave it, plus "addressHeigh" (points); an empty object before a choice.
    Json mdicAddress = Json::object();
    Ref<TLMQianHeFillOrderGoodsInfoModel> modFillOrderGoods;
    bool isHasInvoice { true };
    bool isReadAgree { true };
    std::string strInvoice;
    // The address text the address row shows; nothing until it shows one.
    std::optional<std::string> strAdderss;
    std::string strPageName;
    Ref<TLRQHFillOrderInfoRequest> reqFillOrderInfo;
    Ref<TLRQHFillOrderCheckAddressReq> reqCheckAddress;
    Ref<TLRFillOrderSubmitRequest> reqFillOrderSubmit;
    Ref<TLCQianHeFillOrderSubmitView> viewSubmit;
    Ref<TLCQianHeFillOrderReadAgreeView> viewAgree;
    Ref<TLCusomAlertView> alertNoSale;
    // A submission is on its way: further taps are ignored until it ends.
    bool isSubmitting { false };

private:
    void submitAnswered(bool succeeded);
};
