#pragma once

#include "src/account/favourites/TLFShouCangCell.h"
#include "src/account/favourites/TLFShouCangSegement.h"
#include "src/catalog/goodslist/TLFGLQuickFilterHeaderView.h"
#include "src/foundation/TLBTapGuard.h"
#include "src/ui/base/SBViewController.h"
#include "src/ui/controls/TLCusomAlertView.h"

#include "platform/ui/CAAnimation.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <optional>
#include <string>
#include <vector>

class CALayer;
class TLBButton;
class TLBLabel;
class TLCartAddRequest;
class TLFGLQuickFilterConListSingleView;
class TLFNoShouCangView;
class TLFSelectAllView;
class TLFShouCangTitleView;
class TLMBigDataProductInfo;
class TLMShouCangDianPuModel;
class TLMShouCangShaiXuanModel;
class TLMShouCangShangPinModel;
class TLMFilterVal;
class TLRBigDataRecommend;
class TLRShouCangDianPuRequest;
class TLRShouCangShangPingRequest;

// The account centre's favourites: the favourite goods (tab 1) and the favourite shops (tab 2), each paged from
// the server. A complete goods list is followed by recommendations ("你可能喜欢"); an empty goods tab shows the
// empty view with a strip of recommended goods. The goods tab has a filter header (category, the store's own
// goods, in stock). Edit mode ticks entries for removal; a swipe removes one; a goods row's cart button adds it to
// the cart with a picture that flies to the floating cart button. Main thread.
class TLFShouCangVC : public SBViewController,
                      public TLDShouCangSegement,
                      public TLDShouCangEditDelegate,
                      public TLDGLQuickFilterHeaderView,
                      public TLCusomAlertViewDelegate,
                      public UICollectionViewDataSource,
                      public UICollectionViewDelegateFlowLayout,
                      public CAAnimationDelegate {
    TULO_OBJECT(TLFShouCangVC, SBViewController)
public:
    static constexpr long goodsTab = 1;
    static constexpr long shopsTab = 2;
    static constexpr long long alertTag = 20151125;
    static constexpr long long filterHeaderTag = 1605122156;
    // Seconds before the empty tab's strip is asked for, and before a removal leaves edit mode.
    static constexpr double emptyStripDelay = 0.1;
    static constexpr double flightSeconds = 0.8;

    ~TLFShouCangVC() override;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();
    void btnClickBack(UIControl& sender);
    void homePageScrollToTop(UIControl& sender);

    // Tabs.
    void shouCangSegment(TLFShouCangSegement& segment, long type) override;
    // Reads the title view's tab into typeOfCell (1, 2, or 4 for neither).
    void getShouCangDataAndCellType();
    void getRecommendedDataAndCelltype();
    // The current tab's list, as the bar and the selection see it; nothing when neither tab is selected.
    std::optional<std::vector<Ref<SBModel>>> currentShouCangData() const;
    size_t currentShouCangCount() const;
    void updateSelectViewData();
    void updateTableView();

    // Requests.
    void req_URL_Shangping();
    void reqSucc_URL_ShangPing(TLRShouCangShangPingRequest& request);
    void reqFail_URL_ShangPing(TLRShouCangShangPingRequest& request);
    void req_URL_DianPu();
    void reqSucc_URL_DianPu(TLRShouCangDianPuRequest& request);
    void reqFail_URL_DianPu(TLRShouCangDianPuRequest& request);
    void req_URL_ShangPingRecommond();
    void req_URL_DianPuRecommond();
    void req_URL_ShouCangRecommed();
    void reqSuss_URL_ShouCangRecommed(TLRBigDataRecommend& request);
    void reqFailed_URL_ShouCangRecommed(TLRBigDataRecommend& request);

    // View states.
    void updateViewsIsShouCang(bool isShouCang, bool isNoNet);
    void resetAllView();
    void showRecommendView();

    // Pull-down and pull-up.
    void didBeginLoadData(PullRefreshView& view) override;

    // The table.
    std::optional<long> numberOfSectionsInTableView(UITableView& tableView) override;
    long tableViewNumberOfRowsInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForHeaderInSection(UITableView& tableView, long section) override;
    std::optional<CGFloat> tableViewHeightForFooterInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForHeaderInSection(UITableView& tableView, long section) override;
    Ref<UIView> tableViewViewForFooterInSection(UITableView& tableView, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;

    // The strip.
    long collectionViewNumberOfItemsInSection(UICollectionView& collectionView, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView& collectionView, UICollectionViewLayout& layout, const NSIndexPath& indexPath) override;
    void collectionViewDidSelectItemAtIndexPath(
        UICollectionView& collectionView, const NSIndexPath& indexPath) override;

    // Editing, removal and the cart button.
    void btnClickEdit(UIControl& sender);
    void didClickedShouCangCell(TLFShouCangCell& cell) override;
    std::optional<bool> tableViewCanEditRowAtIndexPath(UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<UITableViewCellEditingStyle> tableViewEditingStyleForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    std::optional<std::string> tableViewTitleForDeleteConfirmationButtonForRowAtIndexPath(
        UITableView& tableView, const NSIndexPath& indexPath) override;
    void tableViewCommitEditingStyle(
        UITableView& tableView, UITableViewCellEditingStyle style, const NSIndexPath& indexPath) override;
    void showDeleteAlertView();
    void customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex) override;
    // Sends the batch removal of the current tab and waits in place, never longer than the request's time-out;
    // true only when the server removed them.
    bool req_deleteCollectionArray(const std::vector<Ref<SBModel>>& entries);
    void addToCart(const Ref<TLMShouCangShangPinModel>& goods, const Ref<UIImage>& picture, CGPoint start);
    void req_URL_addCart();
    void requestFinish(TLCartAddRequest& request, const Json& resultData);
    void requestError(TLCartAddRequest& request, const Json& resultData);
    void initPointWithStart(CGPoint start, CGPoint end, const Ref<UIImage>& image);
    void animationDidStop(CAAnimation& animation, bool finished) override;
    void btnJumtToGowClick(UIControl& sender);
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    // The badge shows cnt: "99+" above 99, hidden below 1.
    void updateBadge();

    // The filter.
    void quickFilterHeaderView(TLFGLQuickFilterHeaderView& bar, UIView& button, long index) override;
    void filterMakeSureClicked();
    void removeFilterConList();

    long long intType { 1 };
    Ref<TLFShouCangTitleView> viewNavTitile;
    WeakRef<UIButton> btnNavRight;
    WeakRef<UIButton> btnNavLeft;
    std::vector<Ref<TLMShouCangShangPinModel>> maryShangPingInfo;
    std::vector<Ref<TLMShouCangDianPuModel>> maryDianPuInfo;
    std::vector<Ref<TLMBigDataProductInfo>> maryShangPingReCommond;
    // Nothing fills it: the shops tab never shows a strip.
    std::vector<Ref<TLMBigDataProductInfo>> maryDianPuReCommond;
    std::vector<Ref<TLMBigDataProductInfo>> maryUrLikeList;
    long typeOfCell { 1 };
    Ref<TLRShouCangShangPingRequest> reqShangPing;
    Ref<TLRShouCangDianPuRequest> reqDianPu;
    Ref<TLRBigDataRecommend> reqBigDataRecommendedPruduct;
    Ref<TLRBigDataRecommend> reqShouCangRecommend;
    // Held while a page of recommendations is on its way: a pull-up meanwhile would call that page off and ask
    // for the one after it.
    TLBTapGuard _recommendGuard;
    long long intCurrentPageProduct { 0 };
    long long intCurrentPageShop { 0 };
    // The pages the shown lists hold, asked from again after a failed refresh.
    long long _pagesShownProduct { 0 };
    long long _pagesShownShop { 0 };
    long long intCurrentPageLike { 0 };
    long long intTotalPage { 0 };
    bool isLoading { false };
    bool isShowRecommend { false };
    bool isLastPage { false };
    Ref<TLFNoShouCangView> viewOfNoShouCanag;
    Ref<UIView> viewBackOfRecommend;
    Ref<UICollectionView> collectViewRecommend;

    // Filter state.
    Ref<TLFGLQuickFilterHeaderView> viewQuickFilter;
    Ref<TLFGLQuickFilterConListSingleView> viewFilterConList;
    std::vector<Ref<NSObject>> maryFilterConList;
    std::vector<Ref<TLMShouCangShaiXuanModel>> maryShaiXuanInfo;
    std::vector<Ref<TLMFilterVal>> maryTemp;
    std::string strZiYing { "N" };
    std::string strYouHuo { "N" };
    std::string strShaiXuan;
    bool isZiYingAndYouHuo { false };
    bool isShaiXuan { false };
    long long interAll { 0 };
    long long interCount { 0 };
    Ref<TLFNoShouCangView> viewOfNoShaiXuan;

    // Edit mode and removal.
    bool isEditing { false };
    std::vector<Ref<SBModel>> maryDelete;
    Ref<TLFSelectAllView> viewOfSelectAll;
    Ref<TLCusomAlertView> alertDeleteView;
    bool isDeleSucc { false };

    // The cart button.
    Ref<TLBButton> btnGouWu;
    Ref<TLBLabel> labGouNum;
    long long cnt { 0 };
    std::vector<Ref<CALayer>> gouwuLayers;
    std::string strSkuId;
    std::string strGoodsNo;
    bool isHaiWaiGou { false };
    Ref<TLCartAddRequest> requestAddCart;

private:
    // Starts the current tab again from page 1 (goods or shops).
    void restartCurrentTab();
    void restartGoods();
    // Every favourite goods line is loaded: paging ends in edit mode, otherwise the recommendations follow.
    void goodsListCompleted();
    void restartShops();
    Ref<PullRefreshView> pullUpView() const;
    // Filter steps of the goods reply.
    void buildFilter(TLRShouCangShangPingRequest& request);
    void takeTotals();
    void countMatches(TLRShouCangShangPingRequest& request);
    void showFilterButtonWithGoods();
    void applyNoMatchRules();
    bool isFilterActive() const { return isShaiXuan || isZiYingAndYouHuo; }
    void setEditMode(bool editing);
    void afterRemoval(const std::vector<Ref<SBModel>>& removed);
    void tableFrameForTab(long tab);
};
