#pragma once

#include "src/cart/Forward.h"
#include "src/cart/TLFSCGoodsPlugModel.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/NSIndexPath.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class SBRequest;
class TLBButton;
class TLCActionSheet;
class TLCSCHomeCartEmptyCell;
class TLCSCHomeCell;
class TLCSCHomeCellHeaderView;
class TLCSCHomeDefaultCell;
class TLCSCHomeGuessLikeView;
class TLCSCHomePromCell;
class TLCSCHomeZongJiView;
class TLFSCHomeMaiMa;
class UIView;

// What the cart selection holds, for checkout.
enum TLSCJieSuanType : unsigned long {
    TLSCJieSuanTypeNormal = 0, // Only ordinary goods selected.
    TLSCJieSuanTypeHaiWaiGou = 1, // Only overseas goods selected.
    TLSCJieSuanTypeBoth = 2, // Both kinds selected.
    TLSCJieSuanTypeNone = 3, // Nothing selected.
};

// The cart operation types of the screen's one request entry point. Values 4 and 6 are unassigned, and like
// every value above 10 they send nothing.
enum TLSCReqInfoType : unsigned long {
    TLSCReqInfoTypeQuery = 0,
    TLSCReqInfoTypeSelect = 1,
    TLSCReqInfoTypeModify = 2,
    TLSCReqInfoTypeEditCollect = 3,
    TLSCReqInfoTypeDelete = 5,
    TLSCReqInfoTypeGuessLike = 7,
    TLSCReqInfoTypeRecommend = 8,
    TLSCReqInfoTypeApplyShopPromo = 9,
    TLSCReqInfoTypeAdd = 10,
};

// What `intFlag` holds: the scroll to the goods last added on the add-on screen.
enum class TLSCCouDanScroll : long long {
    None = 0,
    Pending = 1, // The add-on screen added goods: the next reload scrolls to them.
    Done = 2,
};

// The shopping cart screen: the server-side cart as one grouped table (a section per shop, a shop header per
// section, guess-you-like under the last section) and the totals bar pinned to the bottom. It exists as the tab
// cart, one instance the app shell keeps for the cart tab, and as pushed carts; the two differ in the tab bar,
// the totals bar's position, the bottom insets and whether checkout pushes.
//
// Loading, layout and the checkout road live in TLFSCHomeVC.cpp, the cart operations and their reply handlers in
// TLFSCHomeVCOperations.cpp, the reactions to row, header and bar events in TLFSCHomeVCCallBack.cpp.
//
// Main thread only: every reply handler, queue block and sheet block reaches the screen through the main queue,
// so the screen's state needs no lock. Its flags are read through the accessors below and written only by the
// screen's own transitions (each flag's comment names them), so that a change of state has one place to look.
class TLFSCHomeVC : public SBViewController, public MBProgressHUDDelegate {
    TULO_OBJECT(TLFSCHomeVC, SBViewController)
public:
    // Called with the argument NO by the handlers that run it.
    using Completion = std::function<void(bool)>;

    TLFSCHomeVC();
    ~TLFSCHomeVC() override;
    // Clears the marks that all cart screens of the process share.
    static void resetForTesting();

    // Screen life.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void didReceiveMemoryWarning() override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();

    // With type 0 keeps a copy of the dictionary as dict_superPageName; other types are ignored.
    void superPageName(long long type, const Json& data);
    void btnBackClick(UIControl* sender);
    // Also called with no sender, to leave edit mode.
    void btnEditShopCart(UIControl* sender);

    // The table.
    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    // Pull-down: queries the cart without a loading view, unless editing or changes are in flight.
    void didBeginLoadData(PullRefreshView& view) override;

    // Page tracking after every applied cart reply and every deletion.
    void maimaDataQueryHandle();

    // Cart operations. Every form ends in the full one; missing arguments are no parameters, no other
    // dictionary, no completion and the screen's root view.
    void req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Json& params, bool isHaiWaiGou);
    void req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Ref<UIView>& inView, bool isHaiWaiGou);
    void req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Json& params, Completion completion, bool isHaiWaiGou);
    void req_SCQueryInfo_URL_Type(
        TLSCReqInfoType type, const Json& params, const Json& otherDict, Completion completion, bool isHaiWaiGou);
    void req_SCQueryInfo_URL_Type(TLSCReqInfoType type, const Json& params, const Json& otherDict,
        Completion completion, const Ref<UIView>& inView, bool isHaiWaiGou);
    // Reply handlers; each posts its work to the main queue.
    void handleReqSuccessEvent(TLFSCHomeRequest& request);
    void handleReqSuccessEventOfCollection(TLFSCHomeRequest& request, Completion completion);
    void handleReqSuccessEventOfDelete(TLFSCHomeRequest& request, Completion completion);
    void handleReqFailedEvent(TLFSCHomeRequest& request, Completion completion);
    void handleReqFailedEvent(TLFSCHomeRequest& request);

    // Loading. Both send one type 0 query of the ordinary cart; with NO, without loading view (pull-down).
    void requestSimultaneously4Normal_HaiWaiGou();
    void requestSimultaneously4Normal_HaiWaiGouWithView(bool withView);
    // Applies a cart reply of one side and rebuilds the combined model, the back-end switch and checkout mode.
    void addSCModel(const Ref<TLMSCInfoModel>& model, bool isHaiWaiGou);
    void reloadData();
    // With YES after a select or count change: keeps the changed row in view, and defers the reload while two or
    // more changes are in flight.
    void reloadDataWithSelected(bool isSelected);
    void updateTableViewVisualScope(bool isVisible);
    void updateTableViewVisualScope4CouDanAddNewGoods();
    void controlPushLoadFinish();
    Ref<UITableViewCell> getCellWithModelType(
        const Ref<TLFSCGoodsPlugModel>& model, UITableView& tableView, const NSIndexPath& indexPath);

    // Heights in points.
    double heightForEmptyCell();
    double heightForLastFooterView();
    double heightForCellWithGoodsPlugModel(const TLFSCGoodsPlugModel& model) const;
    double heightForAllCells() const;
    void resetTVEdgeInset();

    // The touch-swallowing loading indicator: for a pending checkout, or with isYanBao for a warranty refresh.
    void showIndicator(bool show);
    void showIndicator(bool show, bool isYanBao);
    void hudWasHidden(MBProgressHUD& hud) override;
    // Acts only when the device has no network.
    void showNoNetWarningView();
    // The list, the totals bar and 编辑 go while a warning view stands in the cart's place.
    void hideCartUnderWarningView();
    // The cart's first load got no cart: its content gives way to the failure's view, whose button reads it again.
    void showFirstLoadFailedView(const RequestFailure& failure);
    // After a change whose answer was lost: the cart as the store now holds it.
    void readCartAgainAfterLostAnswer(const TLFSCHomeRequest& request);
    void hiddenNoNetWarningView();

    // Edit mode: {"kCollectionOrDeleteParams4Normal", "kCollectionOrDeleteParams4HaiWaiGou"}, each present only
    // with goods; YES for a move to favourites, NO for a delete. Fills the two caches.
    Json paramsForRequestAddGoods2CollectionOrDelete(bool isCollection);
    void login();
    // A pushed cart, or the tab cart while the cart tab is the current tab.
    bool isGouWuCheVc() const;

    // Checkout.
    void quJieSuan();
    void quJieSuanCheck(const std::string& url, bool isHaiWaiGou);
    void quJieSuanWithCond(const Json& reply, bool isHaiWaiGou);

    // Event wiring: each call replaces the view's blocks, so a reused view reports for its current row.
    void funcCellResponseToEvents(
        const Ref<TLCSCHomeCell>& cell, const NSIndexPath& indexPath, const Ref<TLFSCGoodsPlugModel>& goodsModel);
    void funcPromCellResponseToEvents(const Ref<TLCSCHomePromCell>& cell, const NSIndexPath& indexPath);
    void funcFreightCellResponseToEvents(const Ref<TLCSCHomeDefaultCell>& cell);
    void funcHeaderViewResponseToEvents(const Ref<TLCSCHomeCellHeaderView>& headerView, long section);
    void funcZongJiViewResponseToEvents();
    void funcHomeEmptyCellResponseToEvents(const Ref<TLCSCHomeCartEmptyCell>& cell);
    void funcHomeGuessLikeViewResponseToEvents(const Ref<TLCSCHomeGuessLikeView>& view);

    // Objects.
    const Ref<TLFSCInfoPlugModel>& modelSCInfoComposed() const { return _modelSCInfoComposed; }
    // Also maintains isEmptyShopCart and the bottom inset.
    void setModelSCInfoComposed(const Ref<TLFSCInfoPlugModel>& model);
    // Each read cancels the request still in flight and returns a new one.
    Ref<TLFSCHomeRequest> reqSCNetInfo();
    Ref<TLFSCHomeRequest> reqHWGSCNetInfo();
    Ref<SBRequest> reqCheckQuJieSuan();
    // Made on first read; the bar is hidden while the combined cart has no shop.
    Ref<TLCSCHomeZongJiView> viewZongJi();
    Ref<TLCSCHomeGuessLikeView> viewGuessView();

    // The list in force: the edit-mode copy while editing, else the composed cart's shop rows.
    const std::vector<TLFSCShopRowList>& shownList() const;
    // The rows of the section of the list in force; empty past its end.
    const std::vector<Ref<TLFSCGoodsPlugModel>>& rowsInSection(long section) const;
    // The row at the index path of the list in force; nothing past its ends.
    Ref<TLFSCGoodsPlugModel> rowAtIndexPath(const NSIndexPath& indexPath) const;
    // Ends a checkout wait whose operation will never report (expired session, refused by the queue): hides the
    // indicator and clears both checkout marks, so no checkout follows.
    void endCheckoutWait();
    // The sheet for a selection of ordinary and overseas goods, which are checked out apart.
    void showJieSuanChoiceSheet();
    // Count of cart changes in flight in the cart request queue.
    std::size_t operationsInFlight() const;
    bool isLoggedIn() const;
    // Whether this screen is the tab cart (isDefalutGouWuCheVc: of the app shell).
    bool isTabCart() const;

    Ref<TLMSCInfoModel> modelSCInfoNormal;
    Ref<TLMSCInfoModel> modelSCInfoHaiWaiGou;
    Ref<TLMSCEmptyPromModel> modelSCEmptyProm;
    Ref<TLFSCGuessLikeModel> modelGuessLike;
    std::vector<TLFSCShopRowList> aryModelSCInfo; // Edit mode's copy of the list, each section with its shop.
    std::vector<NSIndexPath> aryCache2CollectionOrDeleteOfIndexPath;
    std::vector<TLFSCShopRowList> aryCache2CollectionOrDeleteOfGoods;
    // First in, first out: {"commerceItemID" of a ticked line, its category promotions}.
    std::vector<std::pair<std::string, Json>> maryForComItemID;
    std::string strCouDanSkuId;
    std::string strUserid;
    Ref<SBRequest> reqTickets; // The shop coupon query, made by class name.
    WeakRef<MBProgressHUD> HUD;
    std::vector<WeakRef<TLCSCHomeCellHeaderView>> hashTable4HeaderViews;
    Ref<TLFSCHomeMaiMa> maiMa;
    Json dict_superPageName;

    // Flags, read-only: each comment names the transitions that write it. initVariable resets the per-appearance
    // ones on every appearance.
    bool isEditing() const { return _isEditing; } // btnEditShopCart.
    bool isAllSelected() const { return _isAllSelected; } // reloadDataWithSelected.
    bool isSwitch2ZhuoYa() const { return _isSwitch2ZhuoYa; } // initVariable (saved default), addSCModel (reply).
    bool isEmptyShopCart() const { return _isEmptyShopCart; } // setModelSCInfoComposed, a user switch.
    bool isPullRefresh() const { return _isPullRefresh; } // setPullRefresh.
    bool isSCReqLoading() const { return _isSCReqLoading; } // The query of req_SCQueryInfo_URL_Type.
    // The checkout wait: checkoutPressed, lastChangeReported, changeFailedWhileCheckoutWaits, endCheckoutWait and
    // the indicator's going (continueCheckoutAfterIndicator).
    bool isClickQJSWhileWaitHTTPCallBack() const { return _isClickQJSWhileWaitHTTPCallBack; }
    bool isNeedJump2QJSWhileWillAppear() const { return _isNeedJump2QJSWhileWillAppear; }
    bool isManualChoice() const { return _isManualChoice; } // selectionChangedByHand.
    TLSCJieSuanType enumJieSuanType() const { return _enumJieSuanType; } // addSCModel.
    // Set to Pending by the add-on screen (couDanAddedGoods), to None on load and Done by the scroll.
    long long intFlag { 0 };
    TLSCCouDanScroll couDanScroll() const { return static_cast<TLSCCouDanScroll>(intFlag); }
    // The add-on screen added goods of that "skuID": the cart scrolls to them at its next reload.
    void couDanAddedGoods(const std::string& skuID);

private:
    bool hasGuessLikeFooter(long section) const;
    // Transitions of the checkout wait. The checkout button: with changes in flight the checkout waits behind
    // the indicator until the last of them has reported.
    void checkoutPressed();
    // A change failed while the checkout waited: the indicator goes and, as its going does, lets the checkout on.
    void changeFailedWhileCheckoutWaits();
    // A goods, shop or select-all tick or untick by the user: marks the choice manual and redraws.
    void selectionChangedByHand();
    // A pull-to-refresh starts or ends: it takes the visible goods rows, the headers and the totals bar from the
    // user while it runs.
    void setPullRefresh(bool isRefreshing);
    // The query with a loading view has answered, failed or met an expired session.
    void cartQueryEnded(bool hasView);
    // The last change in flight has reported while the checkout waited behind the indicator.
    void lastChangeReported();
    // What the checkout indicator's going does: a checkout pressed while changes were in flight goes on.
    void continueCheckoutAfterIndicator();
    // A cart reply, applied at once: the caller is already on the main queue.
    void applyCartReply(TLFSCHomeRequest& request);
    // A move or delete that the server took.
    void editSucceeded(TLFSCHomeRequest& request, const Completion& completion, const char* toast);
    // An operation addresses the overseas cart only while the two carts are apart.
    bool addressesOverseasCart(bool isHaiWaiGou) const { return isHaiWaiGou && !_isSwitch2ZhuoYa; }

    bool _isEditing { false };
    bool _isAllSelected { false };
    bool _isSwitch2ZhuoYa { false };
    bool _isEmptyShopCart { false };
    bool _isShopCartStatusChange { false }; // isEmptyShopCart at the last bottom-inset reset.
    bool _isPullRefresh { false };
    bool _isSCReqLoading { false };
    bool _isClickQJSWhileWaitHTTPCallBack { false };
    bool _isNeedJump2QJSWhileWillAppear { false };
    bool _isManualChoice { false };
    bool _isNeedLoadGuessLike { false }; // Until the first appearance.
    bool _isNeedReloadProm { false }; // A reply was applied, or the query failed, since the screen appeared.
    TLSCJieSuanType _enumJieSuanType { TLSCJieSuanTypeNone };
    long long _intModelSCInfoArrayCountOfInit { 0 }; // Main goods when edit mode was entered.

    Ref<TLFSCInfoPlugModel> _modelSCInfoComposed;
    bool _isIndicatorForYanBao { false }; // The indicator shown is the warranty refresh's.
    Ref<TLFSCHomeRequest> _reqSCNetInfo;
    Ref<TLFSCHomeRequest> _reqHWGSCNetInfo;
    Ref<SBRequest> _reqCheckQuJieSuan;
    WeakRef<TLCSCHomeZongJiView> _viewZongJi;
    Ref<TLCSCHomeGuessLikeView> _viewGuessView;
};
