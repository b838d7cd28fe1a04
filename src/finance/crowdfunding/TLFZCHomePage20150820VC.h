#pragma once

#include "src/finance/centre/TLFJRHomeBaseVC.h"

#include <string>
#include <vector>

class TLBButton;
class TLCommonSearchBar;
class TLFZCHPAdRequest;
class TLFZCHomePageAdItemModel;
class TLFZCHomePageBaseCell;
class TLFZCSearchResaultRequest;
class TLZCHPPageListModel;

// The crowdfunding home: under a bar with a search box (a tap opens the keyword search) and the notices button,
// one table of the service's advertising rows (focus banner, shortcuts, activity block) and then the first page of
// recommended projects under "热门推荐", one card per section, with "点击查看更多产品" below them opening every
// project. A pull-down reloads both. The finance centre's bar stays hidden while the home shows. Main thread.
class TLFZCHomePage20150820VC : public TLFJRHomeBaseVC {
    TULO_OBJECT(TLFZCHomePage20150820VC, TLFJRHomeBaseVC)
public:
    static constexpr const char* pageName = "途洛众筹:首页";

    // One section of the table: the advertising rows, or one project.
    struct Section {
        std::vector<Ref<TLFZCHomePageAdItemModel>> ads;
        Ref<TLZCHPPageListModel> project;
        bool isAds() const { return !project; }
    };

    ~TLFZCHomePage20150820VC() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void initVariable() override;
    void initNavView() override;
    void btnClickBack(UIControl& sender) override;

    void req_URL_HomePageAd(long loadingType);
    void req_URL_HomePageList();
    void reqSucc_URL_HomeAd();
    void reqFail_URL_HomeAd();
    void reqSucc_URL_HomePageList();
    void reqFail_URL_HomePageList();
    void jumpFromAd(const std::string& content, long long type);
    void jumpToSearchResaultPage(long long kind, const std::string& ID);
    void showSearchView(UIControl& sender);
    void btnClickGongGao(UIControl& sender);
    void btnLoadMoreClick(UIControl& sender);
    void didBeginLoadData(PullRefreshView& view) override;
    Ref<TLFZCHomePageBaseCell> getTableView(UITableView& tableView, const NSIndexPath& indexPath, long long rowType);
    void createTableView();
    void createTabFootView();

    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;

    // The row model of an index path; nothing outside the table.
    Ref<NSObject> rowModel(const NSIndexPath& indexPath) const;

    std::vector<Section> maryList_;
    long enumReqType_ { 0 };
    Ref<TLFZCHPAdRequest> reqZCHpAdReq;
    Ref<TLFZCSearchResaultRequest> reqZCHPInfo;
    Ref<TLCommonSearchBar> searchBar;
    Ref<TLBButton> btnSearch;
};
