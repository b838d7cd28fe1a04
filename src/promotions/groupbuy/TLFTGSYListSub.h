#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/network/SBRequest.h"
#include "src/ui/base/PullRefreshView.h"

#include "platform/core/Json.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"

#include "src/promotions/groupbuy/TLCTGSYTimer.h"

#include <string>
#include <vector>

class SBViewController;
class TLBButton;
class TLBTableView;
class TLCWarningView;
class TLFTGSYSortBar;
class TLPageIndicatorView;
class TLMTGGoodsDetail;

// One page of a category's group-buy goods ("todayGrouponBuyList"), ten a page, and the query's total.
class TLRTGGoodsList : public SBRequest {
    TULO_OBJECT(TLRTGGoodsList, SBRequest)
public:
    static constexpr const char* path = "/groupon/grouponSearch/todayGroupOn.jsp";

    std::string getStrRequestURL() override;
    Json getDicParam() override { return dicParams; }
    void handleReqSuccResult() override;

    Json dicParams = Json::object();
    std::vector<Ref<TLMTGGoodsDetail>> maryData;
    Json rawList = Json::array();
    long long totalCount { 0 };
};

// Told after every loaded page: "dicParams" (with the page's "currentPage"), "canLoadMore", "dataList", "totalCount".
class TLFTGSYListSubDelegate {
public:
    virtual ~TLFTGSYListSubDelegate() = default;
    virtual void requestSuccessWithPageDic(const Json& page, long long index) = 0;
};

// The goods of one child category in grid rows of 2 (3 on a tablet) under the channel's sort bar, ten a page,
// the next page on pulling up, with live countdowns while any goods has time left, an empty or no-network view,
// a back-to-top button and a current-of-total indicator while scrolling. A category shown again is restored from
// its owner's page cache without a request; a late reply for another category changes nothing. Main thread.
class TLFTGSYListSub : public UIView,
                       public UITableViewDataSource,
                       public UITableViewDelegate,
                       public PullRefreshViewDelegate,
                       public TLCTGSYTimerDelegate {
    TULO_OBJECT(TLFTGSYListSub, UIView)
public:
    using Rows = std::vector<std::vector<Ref<TLMTGGoodsDetail>>>;

    ~TLFTGSYListSub() override;
    void initWithFrame(const CGRect& frame) override;
    static Rows changDataToGirdValue(const std::vector<Ref<TLMTGGoodsDetail>>& goods, bool isPad);
    // Shows the category of a pager index, from its cache entry when it has one, else loaded afresh.
    void refreshPageDataWithIndex(long long index, const Json& dataDic);
    Json createParams();
    void reqTodayGroupOn_URLWithIsReqSort(bool isReqSort);
    void req_TodayGroupOn_More_URLWithPage(long long page);
    // Makes the sort bar once (none without sort entries), shows its default look and resets the sort field and
    // the self-run filter.
    void initSortBar();
    void sortBarClicked(const Json& entry, bool value);
    void drawTableView();
    void initNoDataViewwWithImageName(const std::string& imageName, const std::string& title);
    void goToTopOnClick(UIControl& sender);
    // Starts the clock over the rows while there are rows; stops it otherwise.
    void restartTimer();
    void didupdataTimer() override;
    void applicationDidBecomeActive(long long seconds);
    void didBeginLoadData(PullRefreshView& view) override;

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void scrollViewDidScroll(UIScrollView&) override;
    void scrollViewDidEndDragging(UIScrollView&, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView&) override;

    WeakRef<TLFTGSYListSubDelegate> delegate;
    WeakRef<SBViewController> rootVC;
    std::string prop27;
    std::string categoryId;
    std::string categoryName;
    std::string divisionCode;
    std::string cityName;
    Json arraySortList = Json::array();
    long long pageIndex { 0 };
    std::vector<Ref<TLMTGGoodsDetail>> maryData;
    // The goods loaded so far as they came, for the owner's page cache.
    Json dataList = Json::array();
    Rows aryData;
    long long totalCount { 0 };
    long long page { 1 };
    bool canLoadMore { false };
    Json templeParams = Json::object();
    long long sortByClause { 0 };
    long long sort { 0 };
    long long isBbc { 0 };
    std::string sortName;
    Ref<TLRTGGoodsList> request;
    Ref<TLBTableView> tabV;
    Ref<TLFTGSYSortBar> sortBar;
    Ref<TLCWarningView> warningView;
    Ref<TLPageIndicatorView> numView;
    Ref<TLBButton> btnBackToTop;
    Ref<TLCTGSYTimer> timer;

private:
    bool isStale(const TLRTGGoodsList& reply) const;
    void firstPageReply(TLRTGGoodsList& reply);
    void morePageReply(TLRTGGoodsList& reply);
    void failed(TLRTGGoodsList& reply);
    void send(long long currentPage, bool more);
    void createTable();
    void setHasMore(bool hasMore);
    void hideWarning();
    void updatePageIndicator();
    double menuHeight() const { return sortBar ? 35 : 0; }

    // Held while a page is on its way: a pull-up meanwhile would call it off and ask for the page after it.
    TLBTapGuard _pageGuard;
};
