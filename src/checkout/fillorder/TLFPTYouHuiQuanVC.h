#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <string>
#include <vector>

class TLCategaryScrollBar;
class TLFApplyCouponV2Request;
class TLFAvailableCouponRequest;
class TLFQuanListModel;
class TLFQuanModel;
class TLCusomAlertView;
class TLFPTYHQKeYongYHQuanVC;

// The checkout's coupon screen ("优惠券"): a category bar holding one list page. Opened by the ordinary fill
// order (fromTypeVC 0) and the overseas one (2); it rebuilds its page every time it comes on screen, so the list
// is read again on every return. Nothing is handed back: every tap is applied on the server at once.
class TLFPTYouHuiQuanVC : public SBViewController {
    TULO_OBJECT(TLFPTYouHuiQuanVC, SBViewController)
public:
    void setFromTypeVC(long type) { fromTypeVC = type; }
    void setIsHeYueJi(bool value) { isHeYueJi = value; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void btnBackClick(UIControl& sender);
    void rulesClick(UIControl& sender);

    long fromTypeVC { 0 };
    bool isHeYueJi { false };
    Ref<TLCategaryScrollBar> categaryScrollBar;
    Ref<TLFPTYHQKeYongYHQuanVC> page;
};

// The list page of the coupon screen: the coupons of the checkout grouped by kind (and by shop for shop coupons),
// an empty view without any, and for the ordinary fill order the entry to coupon activation.
class TLFPTYHQKeYongYHQuanVC : public SBViewController {
    TULO_OBJECT(TLFPTYHQKeYongYHQuanVC, SBViewController)
public:
    ~TLFPTYHQKeYongYHQuanVC() override;

    void setIsShowJHYHQuan(bool value) { isShowJHYHQuan = value; }
    void setIsHaiWaiGou(bool value) { isHaiWaiGou = value; }
    void setIsHeYueJi(bool value) { isHeYueJi = value; }

    // Sets paramsBusinessType and reads the coupons.
    void req_availableCoupon();
    void reqSucc_availableCoupon();
    // The apply or drop of the tapped coupon.
    void typeBtn(UIControl& sender);
    void req_applyCoupon(const Json& params);
    void activateClick(UIControl& sender);
    // "1" to "5" by list name; "" for an unknown list.
    static std::string couponType(const std::string& nameList);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;

    bool isShowJHYHQuan { false };
    bool isHaiWaiGou { false };
    bool isHeYueJi { false };
    Json paramsBusinessType = Json::object();
    Ref<TLFQuanListModel> modelQuanList;
    std::vector<std::vector<Ref<TLFQuanModel>>> maryList;
    Json mdictSave_;
    Ref<TLFAvailableCouponRequest> reqAvailable;
    Ref<TLFApplyCouponV2Request> reqApply;
    Ref<TLCusomAlertView> alertE001;

private:
    void showE001Alert(const std::string& reason);

    Ref<NSObject> _collisionDelegate;
};
