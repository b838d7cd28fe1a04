// The goods page's own views: the goods table, the bottom bar, the low-stock notice, the similar-goods strip,
// the removed-goods and no-SKU states, and the add-to-cart request with its result.
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/network/LatestRequest.h"
#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGDCaiNiXiHuanView.h"
#include "src/product/TLFPTGDGoodsBigImageVC.h"
#include "src/product/TLFPTGDHistoryView.h"
#include "src/product/TLFPTGDImageHeaderView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLPtGoodsXinXiView.h"
#include "src/product/TLRPTGDAddShopCart.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBImageView.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBScrollView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

namespace {

constexpr double goodsPageNavigationHeight = 64; // Points.
constexpr double goodsPageStockNoticeSeconds = 3;
constexpr long long goodsPageRemovedRecommendTag = 1608150953;
// Both the height of the removed-goods message and the top of the recommendations under it, so a
// change here moves the two together and leaves no gap or overlap.
constexpr long long goodsPageRemovedMessageHeight = 325; // Points.
constexpr double goodsPageFooterHeight = 50;
constexpr double goodsPageFloatingBottom = 113; // Points from the floating buttons' top edge to the screen's bottom.
// Used in place of goodsPageFloatingBottom while the similar-goods strip is visible; the
// difference, 151 - 113 = 38 points, is how far both floating buttons rise.
constexpr double goodsPageFloatingAboveStrip = 151;
constexpr double goodsPagePullUpDistance = 90;
constexpr double goodsPageScrollSeconds = 0.3;

CGRect goodsPageScreen() { return UIScreen::mainScreen()->bounds(); }

}

// Builds the page from the back to the front. The scroll view has to be set up before
// initTableView and the details view, since both take their size from scrollViewGoodsDetail's
// frame.
void TLFPTGoodsDetailController::initMainViews()
{
    setupNavBar();
    setupMainScrollView();
    initTableView();
    initZuJiAndTopBtn();
    setupMainBottomView();

    auto frame = scrollViewGoodsDetail->frame();
    viewGoodsInfo = std::make_shared<TLPtGoodsXinXiView>();
    // The details view starts exactly one scroll-view height down, directly under the table. With
    // a height of 500 the table covers 0 to 500 and the details 500 to 1000, so pushUpScrollView
    // reveals them by moving the offset to 500.
    viewGoodsInfo->initWithFrame(CGRect { 0, frame.size.height, frame.size.width, frame.size.height },
        std::optional<std::string>(goodsNo), std::optional<std::string>(skuId));
    viewGoodsInfo->endScrollView = scrollViewGoodsDetail;
    // The page owns this view and the view keeps the block, so a strong reference in the block
    // would be a cycle that keeps both alive. The other callbacks on this page hold it weakly for
    // the same reason.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    viewGoodsInfo->blockXinXi = [weakSelf](const Ref<NSObject>&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->hiddenTopBackBtn(true);
    };
    scrollViewGoodsDetail->addSubview(viewGoodsInfo);
}

// Makes the table that fills the first screen of scrollViewGoodsDetail, with the picture header
// above its rows and the pull-up hint below them. The page is both data source and delegate, so
// the table's scrolling also arrives in scrollViewDidScroll.
void TLFPTGoodsDetailController::initTableView()
{
    auto width = goodsPageScreen().size.width;
    tabvMain = TLBTableView::getWithFrame(
        CGRect { 0, 0, width, scrollViewGoodsDetail->frame().size.height }, self(), UITableViewStyle::Plain);
    tabvMain->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFPTGoodsDetailController>()));
    tabvMain->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFPTGoodsDetailController>()));
    scrollViewGoodsDetail->addSubview(tabvMain);

    viewHeader = std::make_shared<TLFPTGDImageHeaderView>();
    viewHeader->initWithFrame(CGRect { 0, 0, width, width });
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    viewHeader->blockImageHeaderCellClicked = [weakSelf](long index) {
        auto strongSelf = weakSelf.lock();
        // Before a current SKU is known there are no pictures to enlarge, so the tap is ignored.
        // modelPTGD itself is read untested and must already be set.
        if (!strongSelf || !strongSelf->modelPTGD->modelCurrentSku)
            return;
        auto browser = std::make_shared<TLFPTGDGoodsBigImageVC>();
        // The index counts within the current SKU's picture list, the same list showProductHeader
        // gives the header, so the two must stay the same for the tapped picture to open.
        browser->initWithImageUrlAry(strongSelf->modelPTGD->modelCurrentSku->goodsImgUrlList, index);
        TLBUITools::showBottomView(false);
        if (auto navigation = strongSelf->navigationController())
            navigation->pushViewController(browser, true);
    };
    viewHeader->blockToTuWenDetail = [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->scrollViewBaseWithIndex(1);
    };
    tabvMain->setTableHeaderView(viewHeader);

    viewTableFooter = std::make_shared<UIView>();
    viewTableFooter->initWithFrame(CGRect { 0, 0, width, goodsPageFooterHeight });
    viewTableFooter->setBackgroundColor(UIColor::clearColor());
    // The button's centre is 15 points right of the middle, which leaves room for the arrow. On a
    // width of 320 the button spans 100 to 250 and the arrow 110 to 122.
    auto pullUp = TLBButton::getWithFrame(CGRect { width / 2 + 15 - 75, 0, 150, goodsPageFooterHeight },
        TLBControlAction { self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::pushUpScrollView });
    pullUp->setTitle("上拉查看图文详情", UIControlState::Normal);
    pullUp->setTitleColor(ControlStyle::rgbColor(132, 137, 139), UIControlState::Normal);
    pullUp->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    viewTableFooter->addSubview(pullUp);
    viewTableFooter->addSubview(
        TLBImageView::getWithFrame(CGRect { width / 2 - 50, 18, 12, 12 }, UIImage::imageNamed("Details_Btn_Up")));
    // The hint stays hidden until applyInventoryToPage shows it, so an empty table does not invite
    // the shopper to pull up.
    viewTableFooter->setHidden(true);
    tabvMain->setTableFooterView(viewTableFooter);
}

void TLFPTGoodsDetailController::initZuJiAndTopBtn()
{
    auto screen = goodsPageScreen();
    // On a 320 by 568 screen this is x 270, y 455: a margin of 10 points on the right and 73 below
    // the 40-point button.
    CGRect frame { screen.size.width - 50, screen.size.height - goodsPageFloatingBottom, 40, 40 };
    btnZuJi = TLBButton::getWithFrame(
        frame, TLBControlAction { self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::btnZuJiClicked });
    btnZuJi->setNorImg(UIImage::imageNamed("ptgd_icon_zuji"));
    view()->addSubview(btnZuJi);
    // The back-to-top button gets the same frame as btnZuJi. They are kept apart by
    // hiddenTopBackBtn, which lifts btnZuJi by 50 points when both are to be seen.
    createUpToTopButtonAddTarget(
        TLBControlAction { self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::backToTopClick }, frame,
        view());
}

// Shows or hides the back-to-top button and places both floating buttons afresh from the screen
// height, so repeated calls do not add up. On a height of 568, back-to-top sits at 455, with
// btnZuJi at 405 above it, or at 455 in its place when it is hidden.
void TLFPTGoodsDetailController::hiddenTopBackBtn(bool hidden)
{
    if (!superUpToTopBtn || !btnZuJi)
        return;
    auto height = goodsPageScreen().size.height;
    superUpToTopBtn->setHidden(hidden);
    auto top = superUpToTopBtn->frame();
    top.origin.y = height - goodsPageFloatingBottom;
    auto zuJi = btnZuJi->frame();
    zuJi.origin.y = hidden ? height - goodsPageFloatingBottom : height - goodsPageFloatingBottom - 50;
    // A visible strip lifts both buttons by 38 points: on a height of 568, back-to-top goes to 417
    // and btnZuJi to 367, or to 417 if back-to-top is hidden. The strip's own hidden state must
    // therefore be set before this method is called.
    if (viewXiangSiGoods && !viewXiangSiGoods->isHidden()) {
        top.origin.y = height - goodsPageFloatingAboveStrip;
        zuJi.origin.y -= goodsPageFloatingAboveStrip - goodsPageFloatingBottom;
    }
    superUpToTopBtn->setFrame(top);
    btnZuJi->setFrame(zuJi);
}

void TLFPTGoodsDetailController::scrollViewWillBeginDragging(UIScrollView&) { }

// One delegate method serves three scroll views, told apart by address: the sideways pager, the
// vertical view that holds table and details, and the table itself.
void TLFPTGoodsDetailController::scrollViewDidScroll(UIScrollView& scrollView)
{
    // Measured on the table whichever view has scrolled, because the pager branch needs it too
    // when the user comes back to the goods page.
    bool tableIsPastFirstScreen = tabvMain && tabvMain->contentOffset().y > tabvMain->frame().size.height;
    if (scrollViewBase && &scrollView == scrollViewBase.get()) {
        scrollViewBaseDidScrollChangePage(scrollView);
        double x = scrollView.contentOffset().x;
        if (btnZuJi)
            btnZuJi->setHidden(x > 0);
        // Any sideways offset hides the button. Back at 0 it returns only if the table is still
        // more than one screen down, so paging away and back does not bring up a button that had
        // no use before.
        if (superUpToTopBtn)
            superUpToTopBtn->setHidden(x > 0 || !tableIsPastFirstScreen);
        if (viewXiangSiGoods) {
            auto& sku = modelPTGD->modelCurrentSku;
            auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
            // Only goods that are off sale or out of stock have a strip to bring back. Without
            // this test, returning to offset 0 would reveal a strip that hideRecXiangSiGoodsView
            // had put away.
            if ((sku && sku->onSale == "N") || (info && info->stockState == "N"))
                viewXiangSiGoods->setHidden(x > 0);
        }
        return;
    }
    if (scrollViewGoodsDetail && &scrollView == scrollViewGoodsDetail.get()) {
        scrollViewGoodsDetailDidScroll(scrollView);
        return;
    }
    // The table decides about the button only while the vertical view rests at 0. Once the details
    // are showing, pushUpScrollView has made the button visible and the table's position must not
    // hide it.
    if (tabvMain && &scrollView == tabvMain.get() && scrollViewGoodsDetail
        && scrollViewGoodsDetail->contentOffset().y == 0 && superUpToTopBtn)
        superUpToTopBtn->setHidden(!tableIsPastFirstScreen);
}

void TLFPTGoodsDetailController::scrollViewDidEndDragging(UIScrollView& scrollView, bool)
{
    if (!tabvMain || &scrollView != tabvMain.get())
        return;
    // The offset at the table's natural end plus 90 points of overpull. With content of 1200 in a
    // frame of 500 the end is 700, so the release must come at 790 or beyond to open the details.
    double pullEnd = tabvMain->contentSize().height - tabvMain->frame().size.height + goodsPagePullUpDistance;
    if (tabvMain->contentOffset().y >= pullEnd)
        pushUpScrollView();
}

void TLFPTGoodsDetailController::pushUpScrollView(UIControl&) { pushUpScrollView(); }

// Slides from the table to the details. Reached from the footer button and from a long enough
// pull; it does nothing once removeGoodsTableAndDetails has cleared the table.
void TLFPTGoodsDetailController::pushUpScrollView()
{
    if (!scrollViewGoodsDetail || !tabvMain)
        return;
    auto goods = scrollViewGoodsDetail;
    double tableHeight = tabvMain->frame().size.height;
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    UIView::animateWithDuration(
        goodsPageScrollSeconds,
        [goods, tableHeight] {
            goods->setContentOffset(CGPoint { 0, tableHeight });
            // With scrolling off, a drag cannot leave the vertical view halfway between table and
            // details; the offset is changed by code instead.
            goods->scrollEnabled = false;
        },
        [weakSelf](bool) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->hiddenTopBackBtn(false);
            // The details are asked to load after the slide, and again on each later slide, since
            // no flag here records an earlier one. The view is tested because the goods may have
            // been found removed during the animation.
            if (strongSelf->viewGoodsInfo)
                strongSelf->viewGoodsInfo->postReqst();
        });
}

void TLFPTGoodsDetailController::backToTopClick(UIControl&) { backToTopClick(); }

// Resets both the vertical view and the table, so it works from the details as well as from far
// down the table. The references are copied first, so the views outlive the animation even if the
// page drops them.
void TLFPTGoodsDetailController::backToTopClick()
{
    auto goods = scrollViewGoodsDetail;
    auto table = tabvMain;
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    UIView::animateWithDuration(
        goodsPageScrollSeconds,
        [goods, table] {
            if (goods)
                goods->setContentOffset(CGPoint { 0, 0 });
            if (table)
                table->setContentOffset(CGPoint { 0, 0 });
        },
        [weakSelf](bool) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->hiddenTopBackBtn(true);
        });
}

void TLFPTGoodsDetailController::btnZuJiClicked(UIControl&)
{
    auto history = std::make_shared<TLFPTGDHistoryView>();
    history->init();
    history->show();
}

// Brings the page in line with newly received inventory. The data steps come first because the
// table, the bottom bar and the SKU sheet are then drawn from the updated model.
void TLFPTGoodsDetailController::applyInventoryToPage()
{
    updateInventoryData();
    updateProductShowData();
    if (viewTableFooter)
        viewTableFooter->setHidden(false);
    reloadGoodsTable();
    updateBottomView();
    if (auto sheet = skuSelectView())
        sheet->reloadDataWithModel(modelPTGD, mdicSkuViewData);
}

// Works out the bar's buttons by joining two bit masks, one for the left side and one for the
// right. An open SKU sheet refreshes its own bar in the same pass, so the two do not disagree.
void TLFPTGoodsDetailController::updateBottomView()
{
    if (!viewBottom)
        return;
    auto mask = TLFPTGDBottomManager::getLeftBtnsTypeWith(*modelPTGD)
        | TLFPTGDBottomManager::getRigthBtnsTypeWithPage(TLFPTGDBottomManager::goodsPage, *modelPTGD);
    viewBottom->setupBottomViews(mask);
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    // A favourite is recognised by a non-empty favoriteId; with no inventory the goods count as
    // not a favourite.
    viewBottom->updateShouCangState(info && !info->favoriteId.empty());
    if (auto sheet = skuSelectView())
        sheet->updateBottomView();
}

void TLFPTGoodsDetailController::showProductHeader()
{
    // With no current SKU the header receives a null Json instead of a picture list.
    if (viewHeader)
        viewHeader->setImageAry(modelPTGD->modelCurrentSku ? modelPTGD->modelCurrentSku->goodsImgUrlList : Json());
    reloadGoodsTable();
}

// Replaces the goods page with a notice that the goods no longer exist. The notice sits in the
// scroll view, or in the page's own view if there is none, and showRemovedGoodsRecommendations
// uses the same choice so that its strip lands beneath it.
void TLFPTGoodsDetailController::showRemovedGoods()
{
    auto width = goodsPageScreen().size.width;
    auto message = std::make_shared<UIView>();
    message->initWithFrame(CGRect { 0, 0, width, double(goodsPageRemovedMessageHeight) });
    auto host = scrollViewGoodsDetail ? Ref<UIView>(scrollViewGoodsDetail) : view();
    host->addSubview(message);
    // Content one screen wide leaves the pager nothing to scroll to sideways, so the other pages
    // cannot be reached for removed goods.
    if (scrollViewBase)
        scrollViewBase->setContentSize(CGSize { width, scrollViewBase->contentSize().height });
    // Only this layout lets the user scroll the goods page, down to the recommendations.
    if (scrollViewGoodsDetail)
        scrollViewGoodsDetail->scrollEnabled = true;
    setupGuiDangNavBarTitle();
    showEmptyViewWithImg(UIImage::imageNamed("icon_kong_tanhao"), std::string("抱歉，此商品已经不存在"), message);
    removeGoodsTableAndDetails();
}

// Clearing the members matters as much as detaching the views: the scroll callbacks and
// pushUpScrollView test them and then leave the removed views alone.
void TLFPTGoodsDetailController::removeGoodsTableAndDetails()
{
    if (tabvMain) {
        tabvMain->removeFromSuperview();
        tabvMain = nullptr;
    }
    if (viewGoodsInfo) {
        viewGoodsInfo->removeFromSuperview();
        viewGoodsInfo = nullptr;
    }
}

void TLFPTGoodsDetailController::showRemovedGoodsRecommendations()
{
    auto width = goodsPageScreen().size.width;
    auto recommendations = std::make_shared<TLFPTGDCaiNiXiHuanView>();
    recommendations->initWithFrame(
        CGRect { 0, double(goodsPageRemovedMessageHeight), width, TLFPTGDCaiNiXiHuanView::viewHight() },
        "浏览该商品的用户最终购买");
    recommendations->delegate
        = std::static_pointer_cast<TLFPTGDCaiNiXiHuanViewDelegate>(self<TLFPTGoodsDetailController>());
    recommendations->tag = goodsPageRemovedRecommendTag;
    // A tap reports an index that is looked up in maryGuessULikeGoodsList, so that list must keep
    // the order it has here while the strip is showing.
    recommendations->setArrData(maryGuessULikeGoodsList);
    (scrollViewGoodsDetail ? Ref<UIView>(scrollViewGoodsDetail) : view())->addSubview(recommendations);
}

void TLFPTGoodsDetailController::caiNiXiHuanViewDidSelectSubGoodsWithIndex(long long index)
{
    // An index outside the list opens nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= maryGuessULikeGoodsList.size())
        return;
    pushGoodsPage(maryGuessULikeGoodsList[static_cast<std::size_t>(index)]);
}

// The work is put on the main queue and runs in a later turn even when the caller is already on
// the main thread. The page may have gone by then, hence the weak reference.
void TLFPTGoodsDetailController::showNoSkuGoods()
{
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->showEmptyViewWithImg(UIImage::imageNamed("icon_jaizaishibai"), std::string("暂无相关商品"));
        // Raised after the empty view is put up, so that view cannot end up above the navigation
        // bar.
        strongSelf->bringNavigationBarToFront();
        strongSelf->navTitleViewDisabled();
    });
}

void TLFPTGoodsDetailController::bringNavigationBarToFront()
{
    if (auto bar = superNavBarView)
        view()->bringSubviewToFront(bar);
}

void TLFPTGoodsDetailController::loadSubPages()
{
    req_GoodsInfoVc();
    // The reviews page is called by method name with arguments by position: goodsNo, first request
    // only, not an order show. The compiler checks neither, so a rename or a new order there has
    // to be repeated here.
    if (auto reviews = pingJiaListVC())
        ClassRegistry::shared().performOn(*reviews, "req_URL_AppraiseWithGoodsNo:isOnlyFirstRequest:isOrderShow:",
            { Value(goodsNo), Value(true), Value(false) });
}

// Shows the remaining stock just under the navigation bar. It fades in over 0.5 seconds, starts to
// fade out at 3 and is gone at about 3.5. Without inventory there is no number to show and nothing
// appears.
void TLFPTGoodsDetailController::showStockNumToast()
{
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    if (!info)
        return;
    auto text = "仅剩" + std::to_string(info->stockNum) + "件，再不买就没啦";
    labStockNumTiShi
        = TLBLabel::getWithFrame(CGRect { 0, goodsPageNavigationHeight, goodsPageScreen().size.width, 30 });
    labStockNumTiShi->setText(text);
    labStockNumTiShi->setFont(UIFont::systemFontOfSize(13));
    labStockNumTiShi->setTextAlignment(NSTextAlignment::Center);
    labStockNumTiShi->setTextColor(UIColor::colorWithRed(1, 128 / 255.0, 0, 1));
    labStockNumTiShi->setBackgroundColor(UIColor::colorWithRed(1, 247 / 255.0, 210 / 255.0, 1));
    labStockNumTiShi->setAlpha(0);
    // The notice passes over the page and over a sheet laid on it, from the window: in the page it would be drawn
    // again in the sheet's picture of the page behind it.
    auto page = view();
    if (auto window = page->window())
        window->addSubview(labStockNumTiShi);
    else
        page->addSubview(labStockNumTiShi);
    auto label = labStockNumTiShi;
    UIView::animateWithDuration(0.5, [label] { label->setAlpha(1); });
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // Laid on the window, the notice goes at its time even when the page has gone.
    DispatchQueue::main()->after(goodsPageStockNoticeSeconds, [weakSelf, label] {
        // A living page fades the notice out and forgets it. If the page is gone, the label
        // captured by the block is taken off the window at once, with no fade.
        if (auto strongSelf = weakSelf.lock())
            strongSelf->removeStockNumToast();
        else
            label->removeFromSuperview();
    });
}

void TLFPTGoodsDetailController::removeStockNumToast()
{
    auto label = labStockNumTiShi;
    if (!label)
        return;
    UIView::animateWithDuration(
        0.5, [label] { label->setAlpha(0); }, [label](bool) { label->removeFromSuperview(); });
    // Cleared at once while the captured label is still fading, so a second call in that half
    // second finds nothing and does not start another fade.
    labStockNumTiShi = nullptr;
}

// Shows similar goods when the current SKU is off sale or out of stock, and otherwise hides the
// strip. A missing SKU or inventory counts as neither. The strip is made once and then reused.
void TLFPTGoodsDetailController::showRecXiangSiGoodsView(const std::vector<Ref<TLMBigDataProductInfo>>& goods)
{
    auto& sku = modelPTGD->modelCurrentSku;
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    bool isOffSale = sku && sku->onSale == "N";
    bool isOutOfStock = info && info->stockState == "N";
    if (!isOffSale && !isOutOfStock) {
        hideRecXiangSiGoodsView();
        return;
    }
    if (!viewXiangSiGoods) {
        viewXiangSiGoods = std::make_shared<TLFPTGDRecXiangSiGoodsView>();
        viewXiangSiGoods->initWithFrame(goodsPageScreen());
        viewXiangSiGoods->delegate
            = std::static_pointer_cast<TLDPTGDRecXiangSiGoodsView>(self<TLFPTGoodsDetailController>());
        // Placed under the bottom bar when there is one, so the strip, which is given the whole
        // screen as its frame, does not cover the bar's buttons.
        if (viewBottom && viewBottom->superview())
            view()->insertSubviewBelowSubview(viewXiangSiGoods, viewBottom);
        else
            view()->addSubview(viewXiangSiGoods);
    }
    viewXiangSiGoods->setHidden(false);
    // The strip opens by itself only for the first result shown, and only with at least three
    // goods. If the first has two, the flag below is still cleared, so a later result of five does
    // not open it. The early return above leaves the flag set.
    if (isFirstRequestKuCun && goods.size() >= 3)
        viewXiangSiGoods->setOpen(true);
    viewXiangSiGoods->updateDataWithAry(goods);
    // Off sale wins over out of stock: goods that are both get type 2.
    viewXiangSiGoods->setType(isOffSale ? 2 : 1);
    isFirstRequestKuCun = false;
    // Passes the button's present state back in, so its visibility stays as it was and only the
    // positions are worked out again for the strip now on screen.
    hiddenTopBackBtn(!superUpToTopBtn || superUpToTopBtn->isHidden());
}

void TLFPTGoodsDetailController::hideRecXiangSiGoodsView()
{
    if (!viewXiangSiGoods)
        return;
    viewXiangSiGoods->setHidden(true);
    hiddenTopBackBtn(!superUpToTopBtn || superUpToTopBtn->isHidden());
}

void TLFPTGoodsDetailController::RecXiangSiGoodsViewDidSelectGoods(const Ref<TLMBigDataProductInfo>& goods)
{
    pushGoodsPage(goods);
}

// The strip's "更改地址" does what the page's own delivery-area row does.
void TLFPTGoodsDetailController::RecXiangSiGoodsViewDidClickedChangeAddressBtn() { req_URL_ShouHuoDiZhi(); }

// Sends the current choice on the page to the cart: SKU, quantity, area, bundle and warranty.
// reqAddShopCart doubles as the sign that an add is under way.
void TLFPTGoodsDetailController::req_URL_AddShopCart()
{
    // A second tap while the goods are being added would add them again.
    if (reqAddShopCart)
        return;
    auto request = std::make_shared<TLRPTGDAddShopCart>();
    auto latest
        = keepAsLatestRequest(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqAddShopCart, request);
    auto& inventory = modelPTGD->modelInventory;
    request->skuID = skuId;
    request->goodsNo = goodsNo;
    // Without an address, or without a third-level code in it, the district goes out as an empty
    // string.
    request->strDistrictCode = modelAddress ? modelAddress->addressLevelCode3.value_or("") : "";
    request->strZPHActivtyId = strZPHActivityId;
    // The suits and their pid come from the same bundle and are set together; without a promotion
    // the request keeps its own defaults.
    if (inventory && inventory->promotionBundle) {
        request->arySuits = inventory->promotionBundle->suits;
        request->strSuitsPid = inventory->promotionBundle->pid;
    }
    request->enumGoodsType = inventory && inventory->itemInfo ? inventory->itemInfo->goodsType : 0;
    request->intBuyCount = modelPTGD->buyCount;
    request->modelSelectWarranty = modelPTGD->modelSelectWarranty;
    request->arySelectSuitIndex = modelPTGD->marySelectSuitsIndex;
    // The guard at the top refuses further adds until reqAddShopCart is null again, so success and
    // failure both go through latest(), the failure callback for that effect alone. The cast in
    // the success callback relies on the request made here being a TLRPTGDAddShopCart.
    request->reqWithView(
        view(),
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest())
                strongSelf->addShopCartFinished(static_cast<TLRPTGDAddShopCart&>(finished));
        },
        [latest](TLBaseDataRequest&) { latest(); });
}

namespace {

constexpr long long goodsPageAddCartAlertTag = 1608141144;

}

// Handles the server's answer to an add. A refusal shows its reason and ends there, with no badge
// change and no analytics; a success updates the counts, gives feedback and then records one
// event.
void TLFPTGoodsDetailController::addShopCartFinished(TLRPTGDAddShopCart& request)
{
    if (!request.isSubmit) {
        showAlertWithMessage(request.strFailReason);
        return;
    }
    // The tab bar's cart count follows the cart as the page's own bar does: nothing else asks for the count again
    // before the shopper leaves the page, so the tabs would show the count from before the add.
    if (request.idHandleredResult.is_object() && request.idHandleredResult.contains("totalCount")) {
        // The app delegate is reached by selector name, so this page does not depend on its class.
        // If the delegate is missing or does not answer to the name, the tab badge is left as it
        // is.
        auto shared = UIApplication::sharedApplication();
        auto application = shared ? std::dynamic_pointer_cast<NSObject>(shared->delegate()) : nullptr;
        if (application && application->respondsToSelector("setBadgeNumber:"))
            application->performSelector("setBadgeNumber:", { Value(std::to_string(request.numTotalCount)) });
    }
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    // Goods with a non-zero reserveState get an alert with a choice instead of the animation, and
    // the page continues in customAlertViewClickedButtonAtIndex.
    if (info && info->reserveInfo && info->reserveInfo->reserveState != 0) {
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr, std::string("加入购物车成功！"), std::nullopt, false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFPTGoodsDetailController>()),
            std::string("知道了"), { "去购物车" });
        alert->tag = goodsPageAddCartAlertTag;
        alert->show();
    } else {
        // If the add was made with the SKU sheet open, closing the sheet is the feedback; the
        // animation is for adds made from the page itself.
        if (modelPTGD->isShowingSku)
            closeSkuActionSheet();
        else
            showAddShoppingCartAnimation();
        if (viewBottom)
            viewBottom->updateGouWuCheBadgeValue(request.numTotalCount);
    }
    // Goods type 28 has its own event, which carries neither the activity nor the page source. The
    // return keeps the ordinary event from being sent as well.
    if (info && info->goodsType == 28) {
        TLPTGDBCL::haiWaiGouAddCartBCLWithdBCLWithProp27(prop27, goodsNo, modelPTGD);
        return;
    }
    TLPTGDBCL::PtDetailAddshopCardBCLWithProp27(
        prop27, goodsNo, strActivityId, enumPageSource == 3 ? Json("购物车:猜你喜欢") : Json(), modelPTGD);
}

void TLFPTGoodsDetailController::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    // The page can be the delegate of other alerts too; the tag picks out the one raised after an
    // add.
    if (alert.tag != goodsPageAddCartAlertTag)
        return;
    // Index 1 is the button that leads to the cart. Any other answer keeps the shopper here, and
    // the inventory is requested again because the add may have changed it.
    if (buttonIndex != 1) {
        req_URL_Inventory();
        return;
    }
    // The stack is emptied without animation before the jump, so the cart does not open on top of
    // this page. Popping may release the page, and the lines after it use no members.
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(false);
    TLBAppInfo::shared()->isFromGoodsDetail = false;
    VCJump::toGouWuCheVCWithType(0, Value(Json { { "prop27", "普通商品详情页" } }), Value());
}
