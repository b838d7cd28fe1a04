#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/product/Forward.h"
#include "src/product/TLFPTGDPingJiaRows.h"
#include "src/ui/base/SBViewController.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TLFPTGDPingJiaListHeaderView;
class TLMPTGDGoodsAppraise;
class TLRPTGDGoodsAppraise;
class TLRPTGDOrderShow;

// Row heights by key, kept sorted in one vector: a page measures a few dozen rows anew each time it is shown, and
// a node per row was most of what measuring them allocated.
class TLFPTGDRowHeightTable {
public:
    // The height kept for the key, or null.
    double* find(std::string_view key);
    void set(std::string_view key, double height);
    size_t count(std::string_view key) const;
    // The height kept for the key; a key not kept is kept with 0.
    double& operator[](std::string_view key);
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    void reserve(size_t count) { _entries.reserve(count); }

private:
    using Entry = std::pair<std::string, double>;
    static bool isBefore(std::string_view left, std::string_view right);
    std::vector<Entry>::iterator lowerBound(std::string_view key);
    std::vector<Entry> _entries;
};

// The goods page's third page, its reviews: the good-review rate and a filter button per grade over a table of
// reviews, 20 a page, each drawn as four rows. The filter with pictures (code 4) lists the buyers' show instead.
// The goods page feeds it through req_URL_AppraiseWithGoodsNo. Every new first page cancels whatever is still
// loading, and only the latest request's reply counts. Main thread only.
class TLFPTGDPingJiaListVC : public SBViewController, public TLFPTGDPingJiaContentTextCellDelegate {
    TULO_OBJECT(TLFPTGDPingJiaListVC, SBViewController)
public:
    static constexpr long long pageSize = 20;
    static constexpr long long orderShowType = 4;

    ~TLFPTGDPingJiaListVC() override;

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // Restarts at page 1 with all reviews or the buyers' show; a first-page-only call after a reply has arrived
    // only marks the filter.
    void req_URL_AppraiseWithGoodsNo(const std::string& goodsNo, bool isOnlyFirstRequest, bool isOrderShow);
    // Page 1 of the filter, the list emptied.
    void req_URL_AppraiseWithAppGtype(const std::string& code);
    void req_URL_UpPull();
    void req_URL_WithAppraiseType();
    void req_URL_Appraise();
    void req_URL_OrderShow();
    void reqSucc_URL_Appraise(TLRPTGDGoodsAppraise& request);
    void reqSucc_URL_OrderShow(TLRPTGDOrderShow& request);
    // `pageReviews`: how many reviews the page brought; a further page with none ends the list.
    void handleSuccRequest(size_t pageReviews);
    void requestError();

    void didSelectedMoreBtnWithIndex(const NSIndexPath& indexPath) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void backToTopClick(UIControl& sender);

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    Ref<TLMPTGDGoodsAppraise> goodsAppraise;
    // "%tu" of a section → unfolded.
    std::map<std::string, bool> mDicIsAllLine;
    // "section-row-type-unfolded" → points; looked up by a key written in place, without a string of its own.
    TLFPTGDRowHeightTable mDicCellHeight;
    Ref<TLRPTGDGoodsAppraise> reqGoodsAppraise;
    Ref<TLRPTGDOrderShow> reqOrderShow;
    bool hasReq { false };
    std::string goodsNo;
    long long appraiseType { 0 };
    long long currentPage { 1 };
    Ref<TLFPTGDPingJiaListHeaderView> viewheader;

private:
    void initVariable();
    void initMainViews();
    void initViews();
    // Stops both kinds of request; their late replies count for nothing.
    void cancelRequests();
    void openPicture(long section, long long index);
    bool isUnfolded(long section) const;
    size_t reviewCount() const;
    static double pageHeight();

    // Held while a page is on its way: a pull-up meanwhile would call it off and ask for the page after it.
    TLBTapGuard _pageGuard;
};
