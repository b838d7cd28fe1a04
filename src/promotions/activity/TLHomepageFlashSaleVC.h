#pragma once

#include "src/promotions/activity/TLNewRushBuyTimeView.h"
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <string>
#include <vector>

class NSTimer;
class SBRequest;
class TLActivityMaiMa;
class UIActivityIndicatorView;
class UIButton;
class UIScrollView;

// The limited-time buy of one activity: its goods sold in time groups, one tab each, every goods row with its own
// countdown. The first replies select the group the server marks current; a tab chosen asks for its group. The
// bar's "活动规则" opens the activity's rules when it has any. The elapsed-seconds timer holds the screen weakly
// and stops when the screen leaves the navigation stack. Main thread.
class TLHomepageFlashSaleVC : public SBViewController, public NewRushBuyStateChangedDelegate {
    TULO_OBJECT(TLHomepageFlashSaleVC, SBViewController)
public:
    ~TLHomepageFlashSaleVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void didMoveToParentViewController(const Ref<UIViewController>& parent) override;

    void requestData();
    void btnClickBack(UIControl&);
    void activityRuleBtnClick(UIControl&);
    void titleBtnClick(UIControl&);
    void goodsBtnClicked(UIControl&);
    void stopActivityIndicatorView();
    void handleNotify();
    void handleDeallocNotify();
    void sendBCL();
    void loadData(const Json& activityInfo);
    void drawTopView();
    void drawTableView();
    void reset();
    void timerHandle();

    void didRushBuyStateChanged() override;

    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    std::string activityId;
    std::string activityName;
    std::string timeGroupID;
    long long titleIndex { 0 };
    bool isFirstRequest { true };
    int pastTime { 0 };
    Ref<NSTimer> pastTimer;
    Json dataMArray = Json::array(); // The reply's "timeGroupList".
    std::vector<std::string> titleMArray;
    Json activityInfoDict = Json::object();
    Ref<TLActivityMaiMa> activityMaiMa;
    std::vector<Ref<TLNewRushBuyTimeView>> itemViewArray;
    Ref<SBRequest> reqHomePageLimitbuy;
    Ref<UIActivityIndicatorView> actiIndicator;
    Ref<UIScrollView> titleScrollView;
    Ref<UIButton> currentBtn;
    Ref<UIView> lineView;
    Ref<UITableView> tView;

private:
    void req_HomePageLimitbuy_URL(const Json& parameters);
    void replyArrived(const Json& reply);
    // The selected group's entries, shared with their countdowns; none for a group the list does not hold.
    const std::vector<RushBuyEntry>& selectedGoods();
    void openEntryAt(const NSIndexPath& indexPath);
    void stopPastTimer();
    Ref<UIButton> rulesButton() const;

    // The entries of each group of the last reply, made once per reply so that countdowns write into them.
    std::vector<std::vector<RushBuyEntry>> _groupEntries;
};
