#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include <string>
#include <vector>

class TLFZCSearchResaultRequest;
class TLFZCSearchView;
class TLZCHPPageListModel;
class TLZCHPPageModel;

// The crowdfunding project list: a keyword search (enumFromPage 0, the search box as the title), one category's
// list (1) or every project (2). Projects show as cards, ten a page, with pull-down and pull-up; the first reply's
// filter lists build the strip of drop-down filters (category, sort order, state), each choice reloading the list.
// A card opens the project's detail. Main thread.
class TLFZCSearchResaultVC : public SBViewController, public TLCommonSearchBarDelegate {
    TULO_OBJECT(TLFZCSearchResaultVC, SBViewController)
public:
    // The load kinds: 0 a first load, 1 page 1 again keeping the filters, 2 the next page.
    enum LoadType : long { FirstLoad = 0, Reload = 1, NextPage = 2 };

    ~TLFZCSearchResaultVC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initNavView();

    void req_SearchPage_URL_More(long loadingType);
    void reqSucc_URL_Search();
    // A failed pull-down keeps the projects shown; another failed load shows its placeholder.
    void reqFail_URL_Search(bool isPullDown = false);
    void searchTextFinish(TLCommonSearchBar& bar, const std::string& text) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void setReqParamBySelectStr(const std::string& code, long column, long row);
    void setTitleWithIndex(long row);
    void createSearchTitleView();
    void createTableView();
    void addEmptyModel();
    void hiddenKeyBoard();
    void btnClickBack(UIControl& sender);
    // The search name of tracking and of the detail's referrer: the title when there is one, else the keyword.
    std::string searchName() const;

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    long long enumFromPage { 0 };
    std::string strCategoryNo;

    Ref<TLFZCSearchResaultRequest> reqZCHPInfo;
    Ref<TLCommonSearchBar> viewSearchBar;
    WeakRef<TLFZCSearchView> viewSearch;
    Ref<TLZCHPPageModel> modelTitleData;
    std::string strPackageNo;
    std::string strPackageNm;
    std::string strSortType;
    std::string strSubTypeNo;
    std::string strPackageStatNo;
    std::string strAdviseFlag;
    std::string strTypeFlag;
    bool isActionMaiMa { false };
    std::vector<Ref<TLZCHPPageListModel>> marySearchResault_;
    long enumLoadType_ { FirstLoad };
    // Whether the load out is a pull-down of the projects shown, rather than one for new filters.
    bool isPullingDown_ { false };

private:
    // Held while a page is on its way: a pull-up meanwhile asks for nothing rather than calling it off to ask for
    // it again.
    TLBTapGuard _pageGuard;
    void setNavTitle(const std::string& title);
    // The result table sits under the strip when there is one, else under the navigation bar.
    void layoutResultTable();
    void endPaging();
    bool showsPlaceholder() const;
};
