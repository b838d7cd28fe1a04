#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCommonSearchBar.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TLBTableView;
class TLMDPSearch;
class TLPageIndicatorView;
class TLRStoreRequest;
class UIControl;

// The shop search: pages of 20 shops for a keyword from the shop search service, a further page on pulling up,
// a new search from the bar in the navigation bar, a shop's home on a tap. The bar slides away while the user
// scrolls down. Opened by the search module and by the voice search, which set the keyword before the view
// loads; back returns to the search module. Main thread.
class TLFDPSearchVC final : public SBViewController, public TLCommonSearchBarDelegate {
    TULO_OBJECT(TLFDPSearchVC, SBViewController)
public:
    static constexpr const char* voiceSearchOrigin = "语音搜索";

    ~TLFDPSearchVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void initViews();
    void initNavView();
    void initMainViews();
    void req_URL_StoreSearch();
    void req_URL_StoreSearchWithPage(std::int32_t page);
    void reqSucc_URL_StoreSearch(TLRStoreRequest& request);
    void reqFail_URL_StoreSearch(TLRStoreRequest& request);
    void reqSucc_URL_StoreSearchWithPage(TLRStoreRequest& request);
    void reqFail_URL_StoreSearchWithPage(TLRStoreRequest& request);
    void searchBtnClick(UIControl& sender);
    void goToTopOnClick(UIControl& sender);
    void showNavAndFliterView(bool show);
    void sendStateBCL();
    void btnClickBack(UIControl& sender);

    void searchTextFinish(TLCommonSearchBar&, const std::string& text) override;
    void searchModuleFinish(const std::string& keyword);
    void searchModuleCancel(const Ref<NSObject>& module);
    void didBeginLoadData(PullRefreshView& view) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewWillBeginDragging(UIScrollView&) override;
    void scrollViewDidScroll(UIScrollView&) override;
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    std::string strStoreSearchKeyword;
    std::vector<Ref<TLMDPSearch>> maryStore;
    std::int64_t intCount { 0 };
    std::int64_t intTotalCount { 0 };
    std::int32_t cintPage { 0 };
    Ref<TLRStoreRequest> storeRequest;
    CGPoint pointBeginContentOffset {};
    bool isFromHotSearch { false };
    bool isFromHotKey { false };
    std::string isFrom; // "语音搜索" marks a voice search.
    WeakRef<TLCommonSearchBar> viewSearchBar;
    WeakRef<TLBTableView> tabvStore;
    Ref<TLPageIndicatorView> viewNum;

private:
    Ref<TLRStoreRequest> startRequest(std::int32_t page, bool isFirstPage);
    void dropRequest();
    void showNoNetView();
    void finishPage(TLRStoreRequest& request);

    bool _isNavShown { true };
    Ref<UIView> _searchContainer;
    // Held while a page is on its way: a pull-up meanwhile would ask past the page still coming.
    TLBTapGuard _pageGuard;
};
