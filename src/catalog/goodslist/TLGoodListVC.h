#pragma once

#include "src/account/Forward.h"
#include "src/cart/Forward.h"
#include "src/catalog/Forward.h"
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"
#include "src/catalog/goodslist/TLFGoodsListSortView.h"
#include "src/catalog/goodslist/TLFMoreView.h"
#include "src/catalog/goodslist/TLGoodGridCell.h"
#include "src/catalog/goodslist/TLGoodListCell.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TLBaseDataRequest;
class TLCommonSearchBar;
class TLPageIndicatorView;

// The category tab's ear on its goods list: told "列表页" when the user goes back.
class TLGoodListVCBCLdeleagte {
public:
    virtual ~TLGoodListVCBCLdeleagte() = default;
    virtual void changeValue(const std::string& value) = 0;
};

// The goods list of the app: a search result or a category's goods, page after page from the search service,
// as rows or as a grid of two, under a header with the sale promotion, the brand banner, the sort bar and the
// quick filters. The query lives in the shared query state; this screen keeps its own copy while another list
// is stacked above it, puts it back when it shows again and discards the shared state only while it is its own.
//
// Every request of the screen reports to requestFinish / requestError, which tell the replies apart by the
// request's class. Main thread.
class TLGoodListVC : public SBViewController,
                     public TLDGoodsListSortView,
                     public TLDGLQuickFilterHeaderView,
                     public TLGoodListCellDelegate,
                     public TLGoodGridCellDelegate,
                     public TLFMoreViewDelegate {
    TULO_OBJECT(TLGoodListVC, SBViewController)
public:
    // Bar positions while scrolling: everything shown, the bars under the navigation bar, everything hidden.
    static constexpr long allShownPosition = 0;
    static constexpr long barsUnderNavigationPosition = 1;
    static constexpr long barsHiddenPosition = 2;
    static constexpr const char* voiceSearchOrigin = "语音搜索";

    ~TLGoodListVC() override;

    // The openers. Each starts a fresh query (a coupon's blueActivityId set beforehand survives the first two),
    // builds the screen and asks for the first page on the way.
    void initWithCatId(const std::optional<std::string>& catId, const std::optional<std::string>& keyWord,
        bool fromSearch, bool isOverseas = false);
    // The store scanner's opener: a keyword wins over a category; a condition and value become a selection.
    void initWithWithKeyword(const std::string& keyword, const std::string& categoryId, const std::string& filterConId,
        const std::string& filterVal, std::int64_t stockState);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    // Paging and replies.
    void requestWithAddMore(bool addMore);
    void requestFinish(TLBaseDataRequest& request, const Json& resultData);
    void requestError(TLBaseDataRequest& request, const Json& resultData);
    void sendStateBCL();
    // Entries to rows of two (the last may hold one) and back; nothing when a row is not an array.
    static Json getGridArray(const Json& entries);
    static std::optional<Json> getListArray(const Json& rows);

    // Screen actions.
    void showNavAndFliterView(long position);
    void updateLayoutSubviews();
    void goToTopOnClick(UIControl& sender);
    void changeListModelClick(UIControl& sender);
    void btnClickBack(UIControl& sender);
    void showSearchView(UIControl& sender);
    void refreshCity();
    void showReCommendView(bool show);
    void searchModuleFinish(
        const Ref<NSObject>& search, const std::string& keyword, const std::optional<std::string>& catId);
    void searchModuleCancel(const Ref<NSObject>& search);
    // Takes the current menu off the table at once.
    void removeMoreView();

    // Sort and filter hand-offs.
    void selectSortWithIndex(TLGoodListSortBtn& button) override;
    void quickFilterHeaderView(TLFGLQuickFilterHeaderView& bar, UIView& button, long index) override;
    void filterMakeSureClicked();
    void updateFilterConList();
    void pushToShaiXuanVC();
    static void checkLowestAndHighestPrice();

    // Item actions.
    void callMoreFunction(TLGoodListCell& cell, const Json& goodsDict) override;
    void dpGoodsGridCell(TLGoodGridCell& cell, const Json& dict) override;
    void moreView(TLFMoreView& view, std::int32_t index) override;
    void pushGoodsDetailWithDict(const Json& goods);
    void imgvSalePromCicked();
    void brandShopClicked();
    void enterWeb(const Json& url, const Json& title);

    // The table and its scrolling.
    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView&, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView&, long section) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewWillBeginDragging(UIScrollView& scrollView) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    // Opener settings.
    bool isFromSearch { false };
    bool isFromHotSearch { false };
    std::string isFrom;
    // The tracking text of an opener that names where the list was reached from (the store scanner's codes).
    std::string eVar45;
    unsigned long searchGoodsType { 0 }; // 1: an overseas search.
    Json mdicFenLeiBCL = Json::object();
    WeakRef<NSObject> delegate; // A TLGoodListVCBCLdeleagte, or anything answering "changeValue:".
    bool isFirstCoupon { false };
    std::string strDes;

    // What the list shows.
    Json goodsList = Json::array(); // Entries, or rows of one or two entries in grid mode.
    Json promoInfo = Json::array();
    Json dicSalesPromotionInfo;
    Json dicBrandData;
    std::vector<Ref<NSObject>> maryFilterConList;
    std::int32_t totalPage { 0 };
    std::int32_t totalCount { 0 };
    // A page on its way: set by requestWithAddMore, cleared only by finishRequest.
    bool isLoading { false };
    bool isBigPromo { false };
    bool isNotNewSearch { false };
    bool isFirstShow { false };
    bool isLoadingAnimation { false };
    long enumShowPosintionType { allShownPosition };

    Ref<TLGoodListRequest> requestGoodsList;
    Ref<TLGoodListCXRequest> requestGoodsListCX;
    Ref<TLAddUserCollectionRequest> requestAddCollection;
    Ref<TLDeleteUserCollectionRequest> requestDeleteCollection;
    Ref<TLCartAddRequest> requestAddCart;

    Ref<UITableView> tableView;
    Ref<TLCommonSearchBar> searchView;
    Ref<UIButton> searchBtn;
    Ref<TLBButton> listModeBtn;
    Ref<TLPageIndicatorView> numView;
    Ref<TLFGLHeaderView> viewHeader;
    Ref<UIView> viewStatusBar;
    Ref<TLFRecommendView> viewRecommend;
    Ref<TLFGoodsListRecomItemView> viewRecomItemList;
    Ref<TLFGLQuickFilterConListView> viewFilterConList;
    Ref<TLFMoreView> viewMore;
    Ref<UIView> viewCoupon;
    Ref<TLFGLShaiXuanWindow> shaiXuanWindow;

private:
    // Held while a page of goods is on its way. The loading flag is not enough: a favourite's or the cart's reply
    // clears it, and a scroll then would call the page off and ask for the one after it.
    TLBTapGuard _pageGuard;
    // Discards the shared query and starts this screen's own fresh one.
    void startFreshQuery();
    void buildScreen(double searchBarY, double searchBarHeight);
    void handleGoodsReply(TLGoodListRequest& request, const Json& reply);
    void handleFavouriteReply(TLBaseDataRequest& request, const Json& reply, bool succeeded);
    void handleCartReply(const Json& reply);
    // The table's footer goes and the table reloads on a later turn, after the rest of the reply handling.
    void reloadTableLater();
    void finishRequest();
    void sendRequest(const Ref<TLBaseDataRequest>& request);
    void updatePageIndicator();
    Ref<UITableViewCell> promotionCell(UITableView& tableView, const NSIndexPath& indexPath);
    void togglePromotion();
    void applySortCode(std::int32_t sortBy);
    std::string trackingPageName() const;
    long trackingFromType() const { return isFromSearch ? 0 : 1; }
    void sendItemTracking(const char* subType) const;
    void setFavouriteItem(std::int64_t clickType);
    void removeQuickFilterDropDown();
    bool isGridMode() const;
    bool isNonEmptyPromotion() const { return promoInfo.is_array() && !promoInfo.empty(); }
    std::string searchText() const;

    // This screen's own query: installed when it shows, discarded on back or release while it is the shared one.
    Ref<TLGLParameterModel> _query;
    // A delivery area change came while another list's query was in place.
    bool _isRefreshPending { false };
    // The goods of the last add-to-cart, for its tracking record.
    Json _cartGoods;
};
