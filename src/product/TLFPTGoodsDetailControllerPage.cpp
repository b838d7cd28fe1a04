// The goods page's own views: the goods table, the bottom bar, the low-stock notice, the similar-goods strip,
// the removed-goods and no-SKU states, and the add-to-cart request with its result.
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/catalog/recommend/TLMBigDataProductInfo.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/shell/TLComUtilVCJump.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/network/LatestRequest.h"
#include "src/product/TLFPTGDBottomManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGDCaiNiXiHuanView.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLRPTGDAddShopCart.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

namespace {

constexpr double goodsPageNavigationHeight = 64; // Points.
constexpr double goodsPageBottomHeight = 53; // Points.
constexpr double goodsPageStockNoticeSeconds = 3;
constexpr long long goodsPageRemovedRecommendTag = 1608150953;
constexpr long long goodsPageRemovedMessageHeight = 325; // Points.

CGRect goodsPageScreen() { return UIScreen::mainScreen()->bounds(); }

}

void TLFPTGoodsDetailController::initMainViews()
{
    auto screen = goodsPageScreen();
    double width = screen.size.width;
    double height = screen.size.height;
    tabvMain = TLBTableView::getWithFrame(
        CGRect { 0, goodsPageNavigationHeight, width, height - goodsPageNavigationHeight - goodsPageBottomHeight },
        self(), UITableViewStyle::Plain);
    tabvMain->setDataSource(std::static_pointer_cast<UITableViewDataSource>(self<TLFPTGoodsDetailController>()));
    tabvMain->setDelegate(std::static_pointer_cast<UITableViewDelegate>(self<TLFPTGoodsDetailController>()));
    view()->addSubview(tabvMain);

    viewBottom = std::make_shared<TLFPTGDBottomView>();
    viewBottom->initWithFrame(CGRect { 0, height - goodsPageBottomHeight, width, goodsPageBottomHeight }, modelPTGD);
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    viewBottom->blockBottomSubBtnEvent = [weakSelf](long long tag) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->goodsDetailBottomBtnClickWithTag(tag);
    };
    view()->addSubview(viewBottom);
}

void TLFPTGoodsDetailController::applyInventoryToPage()
{
    updateInventoryData();
    updateProductShowData();
    reloadGoodsTable();
    updateBottomView();
    if (auto sheet = skuSelectView())
        sheet->reloadDataWithModel(modelPTGD, mdicSkuViewData);
}

void TLFPTGoodsDetailController::updateBottomView()
{
    if (!viewBottom)
        return;
    auto mask = TLFPTGDBottomManager::getLeftBtnsTypeWith(*modelPTGD)
        | TLFPTGDBottomManager::getRigthBtnsTypeWithPage(TLFPTGDBottomManager::goodsPage, *modelPTGD);
    viewBottom->setupBottomViews(mask);
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    viewBottom->updateShouCangState(info && !info->favoriteId.empty());
    if (auto sheet = skuSelectView())
        sheet->updateBottomView();
}

void TLFPTGoodsDetailController::showProductHeader() { reloadGoodsTable(); }

void TLFPTGoodsDetailController::showRemovedGoods()
{
    auto width = goodsPageScreen().size.width;
    auto message = std::make_shared<UIView>();
    message->initWithFrame(CGRect { 0, goodsPageNavigationHeight, width, double(goodsPageRemovedMessageHeight) });
    view()->addSubview(message);
    if (tabvMain) {
        tabvMain->removeFromSuperview();
        tabvMain = nullptr;
    }
    showEmptyViewWithImg(UIImage::imageNamed("icon_kong_tanhao"), std::string("抱歉，此商品已经不存在"), message);
}

void TLFPTGoodsDetailController::showRemovedGoodsRecommendations()
{
    auto width = goodsPageScreen().size.width;
    auto recommendations = std::make_shared<TLFPTGDCaiNiXiHuanView>();
    recommendations->initWithFrame(CGRect { 0, goodsPageNavigationHeight + goodsPageRemovedMessageHeight, width,
                                       TLFPTGDCaiNiXiHuanView::viewHight() },
        "浏览该商品的用户最终购买");
    recommendations->delegate
        = std::static_pointer_cast<TLFPTGDCaiNiXiHuanViewDelegate>(self<TLFPTGoodsDetailController>());
    recommendations->tag = goodsPageRemovedRecommendTag;
    recommendations->setArrData(maryGuessULikeGoodsList);
    view()->addSubview(recommendations);
}

void TLFPTGoodsDetailController::caiNiXiHuanViewDidSelectSubGoodsWithIndex(long long index)
{
    // An index outside the list opens nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= maryGuessULikeGoodsList.size())
        return;
    pushGoodsPage(maryGuessULikeGoodsList[static_cast<std::size_t>(index)]);
}

void TLFPTGoodsDetailController::showNoSkuGoods()
{
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    DispatchQueue::main()->async([weakSelf] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        strongSelf->showEmptyViewWithImg(UIImage::imageNamed("icon_jaizaishibai"), std::string("暂无相关商品"));
        strongSelf->bringNavigationBarToFront();
    });
}

void TLFPTGoodsDetailController::bringNavigationBarToFront()
{
    if (auto bar = superNavBarView)
        view()->bringSubviewToFront(bar);
}

void TLFPTGoodsDetailController::loadSubPages() { }

void TLFPTGoodsDetailController::showStockNumToast()
{
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    if (!info)
        return;
    labStockNumTiShi = TLBLabel::getWithFrame(CGRect { 0, goodsPageNavigationHeight, goodsPageScreen().size.width, 30 });
    labStockNumTiShi->setText("仅剩" + std::to_string(info->stockNum) + "件，再不买就没啦");
    labStockNumTiShi->setFont(UIFont::systemFontOfSize(13));
    labStockNumTiShi->setTextAlignment(NSTextAlignment::Center);
    labStockNumTiShi->setTextColor(UIColor::colorWithRed(1, 128 / 255.0, 0, 1));
    labStockNumTiShi->setBackgroundColor(UIColor::colorWithRed(1, 247 / 255.0, 210 / 255.0, 1));
    labStockNumTiShi->setAlpha(0);
    view()->addSubview(labStockNumTiShi);
    auto label = labStockNumTiShi;
    UIView::animateWithDuration(0.5, [label] { label->setAlpha(1); });
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    DispatchQueue::main()->after(goodsPageStockNoticeSeconds, [weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->removeStockNumToast();
    });
}

void TLFPTGoodsDetailController::removeStockNumToast()
{
    auto label = labStockNumTiShi;
    if (!label)
        return;
    UIView::animateWithDuration(0.5, [label] { label->setAlpha(0); }, [label](bool) { label->removeFromSuperview(); });
    labStockNumTiShi = nullptr;
}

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
        if (viewBottom && viewBottom->superview())
            view()->insertSubviewBelowSubview(viewXiangSiGoods, viewBottom);
        else
            view()->addSubview(viewXiangSiGoods);
    }
    viewXiangSiGoods->setHidden(false);
    if (isFirstRequestKuCun && goods.size() >= 3)
        viewXiangSiGoods->setOpen(true);
    viewXiangSiGoods->updateDataWithAry(goods);
    viewXiangSiGoods->setType(isOffSale ? 2 : 1);
    isFirstRequestKuCun = false;
}

void TLFPTGoodsDetailController::hideRecXiangSiGoodsView()
{
    if (viewXiangSiGoods)
        viewXiangSiGoods->setHidden(true);
}

void TLFPTGoodsDetailController::RecXiangSiGoodsViewDidSelectGoods(const Ref<TLMBigDataProductInfo>& goods)
{
    pushGoodsPage(goods);
}

void TLFPTGoodsDetailController::RecXiangSiGoodsViewDidClickedChangeAddressBtn() { }

void TLFPTGoodsDetailController::req_URL_AddShopCart()
{
    auto request = std::make_shared<TLRPTGDAddShopCart>();
    auto latest = keepAsLatestRequest(
        self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqAddShopCart, request);
    auto& inventory = modelPTGD->modelInventory;
    request->skuID = skuId;
    request->goodsNo = goodsNo;
    request->strDistrictCode = modelAddress ? modelAddress->addressLevelCode3.value_or("") : "";
    request->strZPHActivtyId = strZPHActivityId;
    if (inventory && inventory->promotionBundle) {
        request->arySuits = inventory->promotionBundle->suits;
        request->strSuitsPid = inventory->promotionBundle->pid;
    }
    request->enumGoodsType = inventory && inventory->itemInfo ? inventory->itemInfo->goodsType : 0;
    request->intBuyCount = modelPTGD->buyCount;
    request->modelSelectWarranty = modelPTGD->modelSelectWarranty;
    request->arySelectSuitIndex = modelPTGD->marySelectSuitsIndex;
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

void TLFPTGoodsDetailController::addShopCartFinished(TLRPTGDAddShopCart& request)
{
    if (!request.isSubmit) {
        showAlertWithMessage(request.strFailReason);
        return;
    }
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    if (info && info->reserveInfo && info->reserveInfo->reserveState != 0) {
        auto alert = std::make_shared<TLCusomAlertView>();
        alert->initWithContentView(nullptr, std::string("加入购物车成功！"), std::nullopt, false,
            std::static_pointer_cast<TLCusomAlertViewDelegate>(self<TLFPTGoodsDetailController>()),
            std::string("知道了"), { "去购物车" });
        alert->tag = goodsPageAddCartAlertTag;
        alert->show();
    } else {
        if (modelPTGD->isShowingSku)
            closeSkuActionSheet();
        else
            showAddShoppingCartAnimation();
        if (viewBottom)
            viewBottom->updateGouWuCheBadgeValue(request.numTotalCount);
    }
    if (info && info->goodsType == 28) {
        TLPTGDBCL::haiWaiGouAddCartBCLWithdBCLWithProp27(prop27, goodsNo, modelPTGD);
        return;
    }
    TLPTGDBCL::PtDetailAddshopCardBCLWithProp27(
        prop27, goodsNo, strActivityId, enumPageSource == 3 ? Json("购物车:猜你喜欢") : Json(), modelPTGD);
}

void TLFPTGoodsDetailController::customAlertViewClickedButtonAtIndex(TLCusomAlertView& alert, long buttonIndex)
{
    if (alert.tag != goodsPageAddCartAlertTag)
        return;
    if (buttonIndex != 1) {
        req_URL_Inventory();
        return;
    }
    if (auto navigation = navigationController())
        navigation->popToRootViewControllerAnimated(false);
    TLBAppInfo::shared()->isFromGoodsDetail = false;
    VCJump::toGouWuCheVCWithType(0, Value(Json { { "prop27", "普通商品详情页" } }), Value());
}
