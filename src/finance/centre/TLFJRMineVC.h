#pragma once

#include "src/finance/centre/TLFJRHomeBaseVC.h"

class TLFJRMineHeaderView;
class TLFJRMineModel;
class TLFJRMineRequest;

// Tab 4 of the finance centre, "我的金融": the user's totals in a red header whose amounts the user can mask (the
// choice is kept across restarts), over the list of the user's finance pages. Every appearance asks for the totals
// again, cancelling an unfinished ask; a logged-out user asks nothing. Main thread.
class TLFJRMineVC : public TLFJRHomeBaseVC {
    TULO_OBJECT(TLFJRMineVC, TLFJRHomeBaseVC)
public:
    // The kept setting: YES while the amounts are masked.
    static constexpr const char* maskedKey = "MyJinRongPageShowMoney";
    static constexpr const char* pageName = "我的途洛:我的金融";

    void initVariable() override;
    void initMainViews() override;
    void btnClickBack(UIControl& sender) override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void req_JRMine_URL();
    void btnShowMyMoney(UIControl& sender);
    void setIsShowMoney(bool show);
    void setHeaderViewContent();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    bool isShowMoney { true };
    Ref<TLFJRMineRequest> reqJRMine;
    Ref<TLFJRMineModel> modelJRMine;
    Ref<TLFJRMineHeaderView> viewHeader;

private:
    void openScreen(const char* className);
};
