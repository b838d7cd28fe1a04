#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLBTableViewCell.h"

#include <optional>
#include <string>

class TLBImageView;
class TLBLabel;
class TLROneSnatchPaySuccessReq;
class UIControl;

// The goods a paid draw order bought chances of: picture and name, as one table row.
class TLFJRSnatchSuccessOrderGoodsView : public TLBTableViewCell {
    TULO_OBJECT(TLFJRSnatchSuccessOrderGoodsView, TLBTableViewCell)
public:
    void initWithStyle(UITableViewCellStyle style, const std::string& reuseIdentifier) override;
    void updateGoodsInfoWithImagePath(const std::string& imagePath, const std::string& name);

    Ref<TLBImageView> imgGoods;
    Ref<TLBLabel> labGoodsName;
};

// The page a paid draw order leads to. A payment app's word is only a claim, so the page confirms the payment
// only with the service's reply ("P1000000016"): until it comes the page shows no success, and a failed reply
// shows the no-network view, whose retry asks again. It leaves by its close button, the draw records or another
// draw. Main thread.
class TLFOneSnatchOrderSuccessVC : public SBViewController {
    TULO_OBJECT(TLFOneSnatchOrderSuccessVC, SBViewController)
public:
    static constexpr const char* pageName = "途洛金融:支付流程:duro:支付成功页";
    static constexpr const char* successTitle = "支付成功";

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void btnSnatchPaySuccessCloseClick(UIControl& sender);
    void btnFooterViewClick(UIControl& sender);
    void req_URL_OneSnatch_PaySuccess_Req();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string strIDOrder;
    std::string strPayWay;
    Ref<TLROneSnatchPaySuccessReq> reqOSPaySuccess;
    std::string strDesc;
    std::string strImgePath;
    std::string strName;
    // Set once the service confirmed the payment.
    bool isConfirmed { false };

private:
    // The service's description, then the pay app that paid (strPayWay, the app whose payment answered) on a line of
    // its own: a result names who took the money as well as how much.
    std::string shownDescription() const;
    void paySuccessAnswered(TLROneSnatchPaySuccessReq& request);
    void paySuccessFailed(const std::optional<std::string>& reason);
};
