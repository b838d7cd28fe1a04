#pragma once

#include "src/cart/Forward.h"
#include "src/cart/views/TLCSCCouDanSortView.h"
#include "src/ui/base/SBViewController.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

class TLBTableView;
class TLCSCCouDanBottomView;
class TLMSCCouDanAddModel;
class TLMSCCouDanCategoryModel;
class TLMSCCouDanModel;
class TLMSCCouDanProductModel;
class TLPageIndicatorView;
class UIControl;

// The add-on goods of one cart promotion ("凑单"): searched page by page, sorted and filtered by category, each
// added to the server cart with one tap while the bottom bar shows the promotion's progress. Opened from a cart
// promotion row (page source "2") or the goods page ("1"); back on the cart, it scrolls to the last goods added.
// Main thread.
class TLFSCCouDanVC : public SBViewController, public TLCSCCouDanSortViewDelegate {
    TULO_OBJECT(TLFSCCouDanVC, SBViewController)
public:
    static Ref<TLFSCCouDanVC> couDanVC(const std::string& promId, const std::string& pageSource);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initVariable();
    void initViews();
    void initNavView();
    void initMainViews();

    Json params4SearchGoods() const;
    Json params4CouDan(const Ref<TLMSCCouDanProductModel>& goods) const;
    // A first page (false) replaces the list when its reply comes; a further page appends.
    void req_searchGoodsMore(bool more);
    // The promotion's progress; with a goods, adds it to the cart first.
    void req_joinSingleAdd(const Ref<TLMSCCouDanProductModel>& goods);
    void setModelCouDan(const Ref<TLMSCCouDanModel>& model);
    void setModelAdd(const Ref<TLMSCCouDanAddModel>& model);
    void updateBottom();
    void maimaState();

    void selectSortWithIndex(TLGoodListSortBtn& button) override;
    void btnClickBack(UIControl& sender);
    // Back to the opener; a cart opener learns which goods was added last.
    void goBack();
    void homePageScrollToTop(UIControl& sender);
    void btnGoShopCart();

    long tableViewNumberOfRowsInSection(UITableView&, long section) override;
    Ref<UITableViewCell> tableViewCellForRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    std::optional<CGFloat> tableViewHeightForRowAtIndexPath(UITableView&, const NSIndexPath&) override;
    void tableViewDidSelectRowAtIndexPath(UITableView& table, const NSIndexPath& indexPath) override;
    void didBeginLoadData(PullRefreshView& view) override;
    void scrollViewDidScroll(UIScrollView& scrollView) override;
    void scrollViewDidEndDragging(UIScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(UIScrollView& scrollView) override;

    // The category panel while it shows, brought in front of the description line and the bottom bar.
    Ref<TLBLabel> labDescFront() const;
    Ref<TLCSCCouDanBottomView> viewBottomBarFront() const;

    std::string strPromId;
    std::string pageSource;
    // The cart screen, only when opened from it.
    WeakRef<NSObject> weakSCHomeVC;
    Ref<TLMSCCouDanModel> modelCouDan;
    std::vector<Ref<TLMSCCouDanProductModel>> aryProducts;
    Ref<TLMSCCouDanAddModel> modelAdd;
    std::vector<Ref<TLMSCCouDanCategoryModel>> aryCategory;
    std::string strCatId;
    long strSort { 6 };
    unsigned long intCurrentPage { 1 };
    bool isLoading { false };
    bool isAddNewGoods2SC { false };
    std::string strCouDanSkuId;
    WeakRef<TLCSCCouDanSortView> viewTopBar;
    WeakRef<TLCSCCouDanCategoryView> viewCat;
    WeakRef<TLBLabel> labDesc;
    WeakRef<TLCSCCouDanBottomView> viewBottomBar;
    Ref<TLPageIndicatorView> numView;
    Ref<TLBTableView> tableGoods;

private:
    void goodsArrived(bool more, const Json& reply);
    void goodsFailed(bool more);
    void handOnHasMore();
    void openCategoryPanel();
    void hidePageIndicator();
    void openGoodsPage(const Ref<TLMSCCouDanProductModel>& goods);
    void addedArrived(const Ref<TLMSCCouDanProductModel>& goods, const Json& reply);

    // A further page came unreadable or without goods: the list ends there until it is loaded afresh.
    bool _isListEnded { false };
};
