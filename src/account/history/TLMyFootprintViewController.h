#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include <optional>
#include <string>
#include <vector>

class TLMBigDataProductList;
class TLMyFootprintCell;
class TLRBigDataRecommend;
class UIControl;

// "我的足迹": the goods looked at on this device, newest first, ten at a time from the local history table,
// each with up to three related goods from the recommendation service ("box206"). "清空" empties the table after
// a confirmation. Needs no login. Main thread.
class TLMyFootprintViewController : public SBViewController, public TLCusomAlertViewDelegate {
    TULO_OBJECT(TLMyFootprintViewController, SBViewController)
public:
    static constexpr long pageSize = 10;
    static constexpr long long cleanAlertTag = 20160510;

    ~TLMyFootprintViewController() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initViews();
    void initVariable();
    void loadLocalData();
    void req_GuessUrLik_URL();
    void reqSucc_GuessUrLik_URL(const std::optional<std::vector<Ref<TLMBigDataProductList>>>& lists);
    void reqFail_GuessUrLik_URL();
    void didBeginLoadData(PullRefreshView& view) override;
    void showEmptyView();
    void btnClickGG();
    void cleanBtnClicked(UIControl& sender);
    void confirmCleanFootPrint();
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    void btnClickBack(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    void funcTLMyFootprintCellResponseToEvents(TLMyFootprintCell& cell, const NSIndexPath& indexPath);
    void pushGoodsDetailVCWithPid(const std::string& pid, const std::string& sid);
    void pushGoodsDetailVCWithRecommond(const Ref<TLMBigDataProductList>& item, long section, long long tag);

    std::vector<Ref<TLMBigDataProductList>> maryHistoryData;
    // The rows of the page being loaded.
    Json maryNoRecommendHistory;
    Ref<TLRBigDataRecommend> reqBigDataGuessUrLik;
    Ref<TLCusomAlertView> alertClean;

private:
    void appendWithoutRecommendation();
    void finishPage();
};
