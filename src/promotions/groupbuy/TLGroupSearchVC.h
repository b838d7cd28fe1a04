#pragma once

#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLLoadMoreCell.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"

#include <string>

class TLBTableView;
class TLRTGGoodsList;
class TLTuanGouSearchModuleVC;
class UIButton;

// The group-buy search: the keyword panel over the screen until a keyword is chosen, then the matching group-buy
// goods ten at a time (the next page as the end comes into view) as list rows or big pictures, with the match
// count in the title. Keywords are kept in the group-search history. A tapped goods opens its group-buy page.
// Main thread.
class TLGroupSearchVC : public SBViewController, public TLCommonSearchBarDelegate, public LoadMoreCellDelegate {
    TULO_OBJECT(TLGroupSearchVC, SBViewController)
public:
    static constexpr long long pageSize = 10;

    ~TLGroupSearchVC() override;
    void viewDidLoad() override;
    void initNecessaryViews();
    void showSearchView(UIControl* sender);
    void searchBtnClicked(UIControl& sender) { showSearchView(&sender); }
    void drawTableView();
    void changeSearchBarWithSwitch(bool isSwitch);
    void imageSwitcherButtonPressed(UIControl& sender);
    void searchModuleFinish(const std::string& keyword, bool isFromHistory);
    void searchModuleCancel();
    void req_TodayGroupOn_URL();
    void req_TodayGroupOn_More_URL();
    void reqSucc_URL_TodayGroupOn(TLRTGGoodsList& request);
    void reqSucc_URL_TodayGroupOn_More(TLRTGGoodsList& request);
    void loadMore() override;
    void btnClickBack(UIControl& sender);

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewWillDisplayCell(UITableView&, UITableViewCell&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;

    std::string keyWord;
    Json dataMArray = Json::array();
    int sortByClause { 0 };
    int sort { 0 };
    Ref<TLCommonSearchBar> xinRearchBar;
    Ref<UIButton> searchBtn;
    Ref<TLRTGGoodsList> reqGroupSearchList;
    bool isFromTableBar { false };
    Ref<TLBTableView> tableView;
    Ref<TLTuanGouSearchModuleVC> searchModule;
    Ref<UIButton> switchButton;
    bool isListMode { true };
    bool searchMode { false };
    int _currentPage { 0 };
    int _totalCount { 0 };
    // A page is on its way.
    bool isLoading() const { return _isLoading; }

private:
    // The page's three transitions, the only writers of _isLoading and _showIndicator: a page is asked (send), a
    // page arrived (the footer shows while goods remain), a page failed. _isLoadMoreFailed is also cleared by a tap
    // on the footer (loadMore).
    void send(bool first);
    void pageArrived();
    void pageFailed(bool first);

    bool _isLoading { false };
    bool _showIndicator { false };
    bool _isLoadMoreFailed { false };
    size_t goodsCount() const { return dataMArray.size(); }
};
