#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <string>
#include <vector>

class SBRequest;
class UIButton;
class UIScrollView;

// The page of a coupon-giving activity: its coupons under first-level tags (a tab bar from two tags on), each
// drawn as a ticket in the service's colours, grey once taken; a tap takes a coupon. Loaded once.
class TLLingQuYouHuiQuanVC : public SBViewController, public UIAlertViewDelegate {
    TULO_OBJECT(TLLingQuYouHuiQuanVC, SBViewController)
public:
    // The alerts that have a follow-up.
    static constexpr long successAlertTag = 1;
    static constexpr long verifyPhoneAlertTag = 3;
    static constexpr long firstTabTag = 1000;

    ~TLLingQuYouHuiQuanVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initNecessaryViews();
    void requestData();
    void requestDataSuccess(const Json& reply);
    void drawTopView();
    void drawTableView();
    void titleBtnClick(UIControl& sender);
    void activityRuleBtnClick(UIControl&);
    void btnClickBack(UIControl&);
    void fetchCoupon(const Json& coupon, long row);
    void fetchFailed(const Json& reply, long row);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;

    // The coupons of the selected tag; empty without tags.
    Json selectedCoupons() const;

    std::string activityId;
    std::string title;
    Json activityInfoMDict = Json::object();
    Json dataMArray = Json::array();
    std::vector<std::string> titleMArray;
    long titleIndex { 0 };
    Ref<UIScrollView> titleScrollView;
    Ref<UIButton> currentBtn;
    Ref<UIView> lineView;
    Ref<UITableView> tView;
    Ref<SBRequest> reqLingQuYouHuiQuan;
    // The fetch of a coupon, apart from the list's request: reloading the list does not call it off.
    Ref<SBRequest> reqFetchCoupon;
    // Held while a fetch is on its way: a second tap would call the first off (the store books it all the same)
    // and be told the coupon was taken already.
    TLBTapGuard fetchGuard;
    Ref<UIButton> ruleButton;

private:
    void showAlert(const std::string& message, const std::string& button, long tag = 0);
};
