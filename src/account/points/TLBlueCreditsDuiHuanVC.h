#pragma once

#include "src/account/points/TLBlueCreditsView.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UIAlertView.h"

#include <string>

class SBRequest;
class TLBButton;
class UIActivityIndicatorView;
class UIImageView;
class UILabel;

// The blue-coupon exchange of one points activity: the user's avatar, name and points, the activity's blue
// coupons as tiles exchanged for points after a confirmation, and a strip of recommended goods. Main thread.
class TLBlueCreditsDuiHuanVC : public SBViewController, public TLBlueCreditsDelegate, public UIAlertViewDelegate {
    TULO_OBJECT(TLBlueCreditsDuiHuanVC, SBViewController)
public:
    static constexpr long confirmAlertTag = 1;
    static constexpr long successAlertTag = 2;
    static constexpr long verifyAlertTag = 3;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void requestData();
    void loadData();
    void drawTableView();
    void blueCreditsChooseForView(TLBlueCreditsView& view, const Json& entry) override;
    // Sends the exchange of the chosen coupon; taps while one is in flight are ignored.
    void gotoDuiHuan();
    void duiHuanSuccess();
    void phoneIsNotActivity(const std::string& message);
    void checkMyDuiHuan();
    void activityRuleBtnClick(UIControl& sender);
    void itemBtnClicked(UIControl& sender);
    void loginBtnClick();
    void tldOp_loginSuccessAndWillDismiss();
    void alertViewClickedButtonAtIndex(UIAlertView& alert, long buttonIndex) override;
    // The header's name: a quick-login "a-b" shows as a, "***" and b's last three characters.
    static std::string shownName(const std::string& loginName, bool isQuickLogin);
    // "￥" and the price with two decimals.
    static std::string shownPrice(const Json& price);

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string activityId;
    long num { 0 };
    bool _listShown { false }; // The first list came: a later read keeps it when it fails.
    Json activityInfoMdict = Json::object();
    Json userInfoMDict = Json::object();
    Json couponListMArr = Json::array();
    Json goodsListMArr = Json::array();
    Ref<SBRequest> reqBlueCredit;
    Json chosenEntry;
    Ref<UITableView> tView;
    Ref<UIView> headerView;
    Ref<UIActivityIndicatorView> ruleIndicator;

private:
    Ref<UIView> makeHeader();
    Ref<UIView> makeGoodsStrip();
    void showUntitledAlert(const std::string& message, long tag, const std::optional<std::string>& cancel,
        const std::vector<std::string>& others);
    void setRulesButtonHidden(bool hidden);

    bool _isExchanging { false };
};
