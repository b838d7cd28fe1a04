#pragma once

#include "src/ui/base/SBViewController.h"

#include "platform/core/Json.h"
#include "platform/ui/UICollectionView.h"
#include "platform/ui/UICollectionViewFlowLayout.h"

#include <optional>
#include <string>
#include <vector>

class TLBButton;
class TLDSYFloorModelDelegate;
class TLBImageView;
class TLCommonSearchBar;
class TLFFloatBallView;
class TLFSYCellTapIndex;
class TLFSYFooterView;
class TLFSYLoadingView;
class TLFSYViewModel;
class TLMPromsCMS;
class TLMPromsCMSFloatBall;
class TLMPromsCMSTempletItem;
class TLMSYCaiNiXiHuanGoods;
class TLMSYDefaultKeyWordItem;
class TLMSYGuessULikePageInfo;
class TLRXiaoXiHuoQv;
class UINavigationController;

// The home tab's root screen: the content page's floors as one collection, one section per floor, with the
// guess-you-like goods paged in below them as the user nears the end. It owns the home view model and hosts the
// red navigation bar, the pull-down refresh, the load-more footer, the loading picture, the back-to-top button
// and the floating ball. A tap in a floor cell comes back as a tap index and opens its target. Main thread.
class TLFShouYeVC : public SBViewController,
                    public UICollectionViewDataSource,
                    public UICollectionViewDelegateFlowLayout {
    TULO_OBJECT(TLFShouYeVC, SBViewController)
public:
    static constexpr const char* keywordDefaultsKey = "TLK_ShouYeTuiJianKeyWord";
    static constexpr const char* placeholderText = "快速查找商品";
    static constexpr const char* pageName = "主页";
    static constexpr const char* footerIdentifier = "TLFSYFooterView";
    // Points from the end of the content within which a move down asks for the next goods page.
    static constexpr double loadMoreDistance = 90;

    ~TLFShouYeVC() override;

    // Life cycle.
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void monitorNetworkDidChanged(const NSNotification& notification) override;

    void initValues();
    void initViews();
    void initNavView();
    void initMainViews();
    void initViewModel();
    void registerCollectionCellClass();

    // The page, cached first, then live; and the page-state record.
    void loadHomeData();
    // Rebuilds the floor sections from a page with floors; a live page without floors shows a warning only while
    // no floors are shown.
    void reloadDataWithModel(const Ref<TLMPromsCMS>& model, bool isCache);
    void requestGoodsFinishedWithPageInfo(const Ref<TLMSYGuessULikePageInfo>& pageInfo,
        const std::optional<std::vector<Ref<TLMSYCaiNiXiHuanGoods>>>& goods);
    void setDefaultKeywordsWithData(const std::vector<Ref<TLMSYDefaultKeyWordItem>>& keywords);
    void showLoadingView();
    void showFloatBallViewWithModel(const Ref<TLMPromsCMSFloatBall>& model);
    void homePageScrollToTop();
    // Opens a channel home by type on the home tab's navigation controller.
    void toHomeVCWithVC(const Ref<UINavigationController>& navigation, long long type);
    void pushSubNavigation(const Ref<UINavigationController>& navigation, long long type);
    void didBeginLoadData(PullRefreshView& view) override;

    // The navigation bar.
    void createNavBar();
    void btnScanQRCodeClicked(UIControl& sender);
    void btnSearchClicked(UIControl& sender);
    void btnYuYinClicked(UIControl& sender);
    void btnMessageClicked();
    void searchModuleFinish(const Ref<UIViewController>& search, const std::string& keyword, const Value& catId);
    void searchModuleCancel(const Ref<UIViewController>& search);
    void refreshNewMessage();
    void reqNewMessage(bool hasUnreadChat);
    void updateNavBarImages();

    // Floor taps.
    void jumpWithModel(const Ref<NSObject>& model, const TLFSYCellTapIndex& index);
    // Nothing for the rush-buy strip dragged past its end.
    std::optional<Json> cmsMaiMaDataWithModel(const TLMPromsCMSTempletItem& model, const TLFSYCellTapIndex& index);
    void commonTitleJumpWithModel(const TLMPromsCMSTempletItem& model);
    void dynamicFloorJumpWithModel(const TLMPromsCMSTempletItem& model, long long channelType);
    void bigSmallTempletJumpWithModel(const TLMPromsCMSTempletItem& model, long long index, const Json& dicMaiMa);
    void floorCarouseTempletJumpWithModel(const TLMPromsCMSTempletItem& model, long long index);
    // The mobile web page of a promotion key: the key is one path segment of the address.
    static std::string promotionPageURL(const std::string& keyProms);

    // The collection.
    std::optional<long> numberOfSectionsInCollectionView(UICollectionView&) override;
    long collectionViewNumberOfItemsInSection(UICollectionView&, long section) override;
    Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(UICollectionView&, const NSIndexPath&) override;
    Ref<UICollectionReusableView> collectionViewViewForSupplementaryElementOfKindAtIndexPath(
        UICollectionView&, const std::string& kind, const NSIndexPath&) override;
    std::optional<CGSize> collectionViewLayoutSizeForItemAtIndexPath(
        UICollectionView&, UICollectionViewLayout&, const NSIndexPath&) override;
    std::optional<UIEdgeInsets> collectionViewLayoutInsetForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGFloat> collectionViewLayoutMinimumLineSpacingForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGFloat> collectionViewLayoutMinimumInteritemSpacingForSectionAtIndex(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGSize> collectionViewLayoutReferenceSizeForHeaderInSection(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    std::optional<CGSize> collectionViewLayoutReferenceSizeForFooterInSection(
        UICollectionView&, UICollectionViewLayout&, long section) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;

    // The row model of an item: a floor's row, a goods, or nothing.
    Ref<NSObject> rowModelAtIndexPath(const NSIndexPath& indexPath);

    double fltLastOffSetY_ { 0 };
    bool isLoadingGoodsList_ { false };
    long long intPageNo_ { 1 };
    Ref<TLCommonSearchBar> searchBar;
    Ref<TLBButton> btnYuYin;
    Ref<TLBButton> btnScanQRCode;
    Ref<TLBButton> btnMessage;
    Ref<TLBImageView> imgvNewMessage;
    Ref<TLRXiaoXiHuoQv> reqXiaoXi;
    Ref<TLFSYViewModel> viewModelSY;
    Ref<UICollectionView> collectionView;
    Ref<TLFFloatBallView> viewFloatBall;
    std::vector<Ref<NSObject>> maryTempletItems;
    std::vector<Ref<TLMSYCaiNiXiHuanGoods>> maryGuessULikeGoodsList;
    Ref<PullRefreshView> pullDownView;
    Ref<TLFSYFooterView> viewFooter;
    Ref<TLFSYLoadingView> viewLoading;

private:
    void pushScreen(const Ref<UIViewController>& screen, bool animated = true);
    // Makes the screen of the registered class with the previous page name set; nothing for an unknown class.
    Ref<UIViewController> makeChannelScreen(std::string_view className);
    void guessGoodsJump(const TLMSYCaiNiXiHuanGoods& goods, const TLFSYCellTapIndex& index);
    long floorSectionCount() const { return static_cast<long>(maryTempletItems.size()); }
    // The floor of a section as a floor, or nullptr. The collection asks for every row's count, size and cell
    // at every layout, and finding the floor interface of a model by a cast cost more than answering.
    TLDSYFloorModelDelegate* floorOfSection(long section);

    // Each section's model (by its owner, so that a model made where an earlier one was is not taken for it) with
    // its floor interface, found when first asked.
    struct FloorOfSection {
        std::weak_ptr<NSObject> model;
        TLDSYFloorModelDelegate* floor { nullptr };
    };
    std::vector<FloorOfSection> _floorsOfSections;
};
