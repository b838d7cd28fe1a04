#pragma once

#include "src/checkout/fillorder/CouponRowSupport.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/core/Json.h"

class TLFApplyCouponV2Request;
class TLFAvailableCouponRequest;
class TLFQuanListModel;

// The list page of the single-item fill order's coupon screen: the coupons of the order grouped by kind and by
// shop; a tap applies or releases one on the server and the list is read again. Read anew every time it appears.
class TLFTQKeYYHQuanVC : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLFTQKeYYHQuanVC, SBViewController)
public:
    // Points.
    static constexpr double titleRowHeight = 45;
    static constexpr double emptyRowHeight = 270;

    ~TLFTQKeYYHQuanVC() override;
    void setBusinessType(unsigned long type) { businessType = type; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_queryUnionInvoiceV2_URL();
    void req_applyCouponV2_URL(const Json& params);
    void typeBtn(UIControl& sender);
    Json appCountSendState() const;
    void trackStateBCL();

    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    unsigned long businessType { 2 };
    Json paramsBusinessType = Json::object();
    Json dictResult_;
    Ref<TLFQuanListModel> modelQuanList;
    CouponRowSupport::CouponGroups maryList;
    Json mdictSave_;
    Ref<TLFAvailableCouponRequest> requestAvailableCoupon_;
    Ref<TLFApplyCouponV2Request> requestApplyCouponV2_;
    Ref<TLCusomAlertView> alertView_;

private:
    void reqSuccAvailableCoupon(const Json& reply);
};
