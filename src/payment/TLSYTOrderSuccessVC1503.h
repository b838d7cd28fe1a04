#pragma once

#include "src/payment/TLPayResultDelegate.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

#include <map>
#include <string>
#include <vector>

class TLSYTCashierHeadInfoModel;
class TLSYTOrderSuccessModel;
class TLSYTOrderSuccessRequest;
class TLSYTPayListModel;

// The older page after an order's submission: loads the order's cashier information, shows the server's messages
// and the amount, then by the reply's pay type the online pay channels, the bank-counter or post-office
// instructions, or the pick-up store. A tapped channel goes to the app's order-dictionary dispatcher, whose result
// this page hears; a successful payment lands on the gift page, the channel's activity page or an account page.
// Main thread.
class TLSYTOrderSuccessVC1503 : public SBViewController,
                                public TLPayResultDelegate,
                                public TLPayRefusalListener,
                                public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLSYTOrderSuccessVC1503, SBViewController)
public:
    // Keeps the orders when there are any and the source ("1" after the submission, "2" from an earlier screen)
    // when it is not empty.
    void initWithOrderIds(const std::optional<std::vector<std::string>>& orderIds, const std::string& source);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    void payResult(const Json& result) override;
    // The store took no payment for the order: the page reads the cashier again, which then says what the store
    // holds (a cancelled order's words and no channel).
    void payRefused(const std::string& words) override;
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView&, long buttonIndex) override;

    void req_queryCashierInfo_URL();
    void requestSuccess();
    void requsetFail();
    void initMainViews();
    void modifyNavView();
    void sendBCL();
    Ref<UITableViewCell> getCellFromIndexPath(const NSIndexPath& indexPath);
    Json getParams4PaymentManagerWithPayType(const std::string& payType, const std::string& payId) const;
    void jump2Other();
    void popViewController();
    void closeBtnClick(UIControl&);
    void btnCheckClick(UIControl&);
    void btnGuangGuangClick(UIControl&);

    const Ref<TLSYTOrderSuccessModel>& model() const { return modelOrderSuccessModel_; }
    const std::vector<Ref<TLSYTPayListModel>>& payList() const { return aryPayList_; }
    const std::string& pageName() const { return strPageName_; }

    // Tracking data an opener may set; its "products" entry feeds the purchase record.
    Json dicMaiMa;

private:
    std::string payType() const;
    std::string headerField(std::string TLSYTCashierHeadInfoModel::*field) const;
    void pushToMyTulo(long long code, const std::string& fromType = {});
    void pushResultPage(const Ref<NSObject>& page);

    std::optional<std::vector<std::string>> aryOrderId_;
    std::optional<std::string> strSource_;
    Ref<TLSYTOrderSuccessRequest> reqOrderSuccess_;
    Ref<TLSYTOrderSuccessModel> modelOrderSuccessModel_;
    std::vector<Ref<TLSYTPayListModel>> aryPayList_;
    Ref<TLSYTPayListModel> modelCurPaySelect_;
    std::string strPageName_;
    std::map<std::string, Ref<UITableViewCell>> dicCacheCell_;
};
