#pragma once

#include "src/ui/base/SBViewController.h"

#include <string>
#include <vector>

class TLBLabel;
class TLFJPAdListModel;
class TLFJPAdListRequest;
class TLFJPOrderSucInfoModel;

// The air-ticket pay success: the order number and its flights, one advertisement when the service has one, and
// the only two ways on, the air-ticket orders and back to the home tab. Main thread.
class TLFJPOrderPaySuccessVC : public SBViewController {
    TULO_OBJECT(TLFJPOrderPaySuccessVC, SBViewController)
public:
    ~TLFJPOrderPaySuccessVC() override;
    void viewDidLoad() override;
    void lookOrder(UIControl& sender);
    void goShopping(UIControl& sender);
    void paySuccessMaiMaState();
    // The order row's second to fourth lines from the flights; only the first line for neither one nor two.
    void fillOrderLines();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    Ref<TLFJPOrderSucInfoModel> orderPayInfo;
    std::string strWflx;
    std::string strPageName;
    std::string strLastVPageName;
    std::vector<Ref<TLFJPAdListModel>> aryAd;
    std::string lab1;
    std::string lab2;
    std::string lab3;
    std::string lab4;
    // The platform whose payment answered ("支付宝钱包支付"), which may be another than the one chosen last.
    std::string strPaidBy;

private:
    void req_AdList_URL();

    Ref<TLFJPAdListRequest> _adRequest;
};
