#pragma once

#include "src/foundation/TLBTapGuard.h"
#include "src/home/activities/TLTimer.h"
#include "src/home/activities/TLzuiTuLuoQiangGouCell.h"
#include "src/ui/base/PullDownRefreshHeaderView.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/base/TLHomeNotNetView.h"
#include "src/ui/base/TLLoadMoreCell.h"

#include "platform/core/Json.h"

#include <optional>
#include <string>

class SBRequest;
class TLzuiTuLuoImageViewCell;
class TLzuiTuLuoPuTongCell;

// The brand-selection page ("最途洛"): a banner, the service promises, then the promotion's goods page by page,
// rush buys with a live countdown and a buy-now button, ordinary goods with a favourite heart. Pulled down it
// reloads the first page; scrolled to its end it asks for the next. Main thread.
class TLZuiTuLuoVC : public SBViewController,
                     public GroupStateChangedDelegate,
                     public LoadMoreCellDelegate,
                     public PullDownRefreshHeaderDelegate,
                     public zuiTuLuoQiangGouDelegate,
                     public TLHomeNotNetViewDelegate {
    TULO_OBJECT(TLZuiTuLuoVC, SBViewController)
public:
    static constexpr int pageSize = 10;
    static constexpr const char* listPath = "/promotion/homepageactivities/activitygoods/bestTuloActivityGoods.jsp";
    static constexpr const char* cartPath = "/order/cart/cartSingleAdd.jsp";
    static constexpr const char* addCollectionPath = "/profile/addUserCollection.jsp";
    static constexpr const char* deleteCollectionPath = "/profile/deleteUserCollection.jsp";
    static constexpr const char* referrer = "最途洛:商品列表";

    ~TLZuiTuLuoVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void req_BestTuloActivityGoods_URL();
    void reqSucc_URL_BestTuloActivityGoods(const Json& reply);
    void reqFail_URL_BestTuloActivityGoods(const Json& reply);
    void loadMore() override;
    void refreshHeaderDidTriggerRefresh(PullDownRefreshHeaderView&) override;
    std::optional<bool> refreshHeaderDataSourceIsLoading(PullDownRefreshHeaderView&) override;
    std::optional<NSDate> refreshHeaderDataSourceLastUpdated(PullDownRefreshHeaderView&) override;
    void homeNotNetViewRefresh(TLHomeNotNetView&) override;

    // Buy now.
    void zuiTuLuoQiangGouButtonPressed(TLzuiTuLuoQiangGouCell& cell) override;
    void reqCardSingleAddWithBussinessType(long type);
    void pushToTQFillOrderPageWithBussinessType(long type);
    void tldOp_loginSuccessAndWillDismiss();
    // Favourites, for the ordinary row at the table row.
    void favoriteTapped(TLzuiTuLuoPuTongCell& cell);
    void post_addUserCollection_URLcell(const Json& goods);
    void post_deleteUserCollection_URLcell(const Json& goods);
    void showLoginView();

    // Countdown.
    void didupdataTimer() override;
    void didGroupStateChangedRowNum(int index) override;
    void handleNotify();
    void backTopButtonPressed(UIControl&);
    void btnClickBack(UIControl&);
    void ZuiTuLuoBCL();

    std::optional<long> numberOfSectionsInTableView(UITableView&) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    // Whether the service row shows (goods, entries and the entry flag).
    bool showsServiceRow() const;
    // The goods list request's full address.
    static std::string listURL();

    bool isShowFuWuShuoMing { false };
    bool isZuiTuLuo { false };
    std::string bigTitle;
    std::string smallTitle;

    Ref<UITableView> tableView;
    Ref<PullDownRefreshHeaderView> rHeaderView;
    Ref<TLHomeNotNetView> notNetView;
    Ref<TLTimer> timer;
    Json dataDict = Json::object();
    Json dataArray = Json::array();
    int page { 1 };
    bool isLoading { false };
    bool isLoadMoreFinished { false };
    bool showIndicator { false };
    long selectedRow { 0 };
    bool isClickQiangGou { false };
    Ref<SBRequest> reqZuiTuLuo;
    Ref<SBRequest> reqToBuy;
    // Held from a buy-now tap until its cart call has answered: the call starts a turn later, and a second tap
    // in between would put a second fill order on the stack.
    TLBTapGuard buyGuard;
    Ref<SBRequest> reqAddCollection;
    Ref<SBRequest> reqDeleteCollection;
    // The goods whose buy-now button was tapped last, kept as tapped: the list may change before the login or
    // the cart reply comes back.
    Json selectedGoods;

private:
    // A page's answer or failure ends the load, and the pull-down header with it; req_BestTuloActivityGoods_URL
    // starts it: the only writers of isLoading.
    void pageEnded();
    // The index of the goods with the same key values in `dataArray`; nothing when it has gone.
    std::optional<size_t> indexOfGoods(const Json& goods, std::initializer_list<const char*> keys) const;
    bool isRushBuy(const Json& goods) const;
    void showToast(const std::string& text);
    // Cancels the request still running in the slot and sends a new one for the goods.
    void sendCollection(Ref<SBRequest> TLZuiTuLuoVC::*slot, Ref<SBRequest> TLZuiTuLuoVC::*opposite, const char* path,
        const Json& params, const Json& goods, bool isAdd);
    void finishCollection(const Json& goods, bool isAdd, bool succeeded, const Json& reply);
    void fillBanner(TLzuiTuLuoImageViewCell& cell);
};
