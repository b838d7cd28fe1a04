// The goods page's row table: which rows exist and with what data, how the table shows them, what a tap on a row
// or a part of a row opens, and whether a purchase may go on without the SKU sheet.
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/product/TLFPTGDCaiNiXiHuanView.h"
#include "src/product/TLFPTGDFuWuCell.h"
#include "src/product/TLFPTGDInfoRows.h"
#include "src/product/TLFPTGDNewestGoodAppraiseCell.h"
#include "src/product/TLFPTGDPingJiaZiXunCell.h"
#include "src/product/TLFPTGDPromEntranceCell.h"
#include "src/product/TLFPTGDSelectedAttributeView.h"
#include "src/product/TLFPTGDYunFeiCell.h"
#include "src/product/TLFPTGoodsDetailBaseCell.h"
#include "src/product/TLMPTGDAppraise.h"
#include "src/product/TLMPTGDFuWuData.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInfoData.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSelectAttributeData.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGDSongZhiData.h"
#include "src/product/TLMPTGDYunFeiData.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCActionSheet.h"

#include "platform/core/CachedCast.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIColor.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"

#include <nlohmann/json.hpp>

namespace {

// The sheet's content view is tagged with this in showSkuSelectView and looked up by it in
// skuSelectView, so both places must keep using the same constant.
constexpr long long goodsRowSkuSheetViewTag = 1608101605;
// Tags the sheet around the SKU view. It must differ from the view's own tag: closeSkuActionSheet
// casts what it finds to TLCActionSheet, and a hit on the inner view would cast to null.
constexpr long long goodsRowSkuSheetTag = 1608121527;
constexpr const char* goodsRowPreviousPage = "普通商品详情页";

// Fits rows fed by one model object. PromEntrance and CaiNiXiHuan take typed lists instead and
// fill the row data by hand.
TLFPTGoodsDetailRowData goodsRowWithObject(Ref<NSObject> object)
{
    TLFPTGoodsDetailRowData data;
    data.object = std::move(object);
    return data;
}

// A value is at once the row's table section and its index in goodsRowClassNames, so the order
// here is the order on the page. SongZhi, for example, is 10: it is section 10 and its class name
// is entry 10.
enum GoodsRow : long {
    ActivityEntry = 0,
    GoodsInfo,
    PriceType,
    YuShou,
    JieNeng,
    ShuiFei,
    CongMingGou,
    GetTicket,
    PromEntrance,
    SelectedAttribute,
    SongZhi,
    YunFei,
    FuWu,
    TeSeFuWu,
    NewestAppraise,
    ShowPicture,
    PingJiaZiXun,
    ShopInfo,
    CaiNiXiHuan,
};

// Must match GoodsRow in order and length; a name inserted here but not there shifts every later
// row onto the wrong data and tap action. Each name also serves as the key into mdicCellDatas and
// mdicCells and as the name under which ClassRegistry creates the cell.
const std::vector<std::string> goodsRowClassNames {
    "TLFPTGDSkuActivityEntryCell",
    "TLFPTGDGoodsInfoCell",
    "TLFPTGDPriceTypeCell",
    "TLFPTGDYuShouCell",
    "TLFPTGDJieNengCell",
    "TLFPTGDShuiFeiCell",
    "TLFPTGDCongMingGouCell",
    "TLFPTGDGetTicketCell",
    "TLFPTGDPromEntranceCell",
    "TLFPTGDSelectedAttributeCell",
    "TLFPTGDSongZhiCell",
    "TLFPTGDYunFeiCell",
    "TLFPTGDFuWuCell",
    "TLFPTGDTeSeFuWuCell",
    "TLFPTGDNewestGoodAppraiseCell",
    "TLFPTGDShowPictureCell",
    "TLFPTGDPingJiaZiXunCell",
    "TLFPTGDShopInfoCell",
    "TLFPTGDCaiNiXiHuanCell",
};

// The index is not checked, so pass a GoodsRow enumerator and not a raw section number.
const std::string& goodsRowName(GoodsRow row) { return goodsRowClassNames[row]; }

// Rows whose height follows from their data alone (each by the measure its cell's own height uses), most of them
// below the first screen: the table measures them without making their cells, which are then made only when the
// rows come into sight.
std::optional<double> goodsRowMeasuredHeight(long row, const Ref<NSObject>& data, const Ref<TLMPTGDModel>& page)
{
    switch (row) {
    // The one measure that needs the page model besides the row's own data.
    case SelectedAttribute:
        return TLFPTGDSelectedAttributeCell::heightWithModel(data, page);
    case SongZhi:
        return TLFPTGDSongZhiCell::heightWithModel(data);
    case YunFei:
        return TLFPTGDYunFeiCell::rowHeight;
    case FuWu:
        return TLFPTGDFuWuCell::heightWithModel(data);
    case NewestAppraise:
        return TLFPTGDNewestGoodAppraiseCell::heightWithModel(data);
    case PingJiaZiXun:
        return TLFPTGDPingJiaZiXunCell::rowHeight;
    case ShopInfo:
        return TLFPTGDShopInfoCell::rowHeight;
    case CaiNiXiHuan:
        return TLFPTGDCaiNiXiHuanView::viewHight();
    // Empty tells tableViewHeightForRowAtIndexPath to make the cell and ask it. PromEntrance has
    // to go that way, because its height depends on the promotion list, which is not passed in
    // here.
    default:
        return std::nullopt;
    }
}

long goodsRowIndex(const std::string& className)
{
    for (std::size_t index = 0; index < goodsRowClassNames.size(); ++index) {
        if (goodsRowClassNames[index] == className)
            return static_cast<long>(index);
    }
    // Equals no enumerator, so an unknown class name falls to the default case of both tap
    // switches and does nothing.
    return -1;
}

}

const std::vector<std::string>& TLFPTGoodsDetailController::getCellClasses() { return goodsRowClassNames; }

// Rebuilds the rows that depend on the inventory from modelPTGD. A row exists exactly while its
// key is in mdicCellDatas, so the work consists of storing and erasing keys. The table is not
// reloaded here; the caller has to see to that before the changes show.
void TLFPTGoodsDetailController::updateInventoryData()
{
    auto& inventory = modelPTGD->modelInventory;
    auto& product = modelPTGD->modelProduct;
    auto info = inventory ? inventory->itemInfo : nullptr;
    // Hiding a row means erasing its key. Storing a null object would not do, since
    // tableViewNumberOfRowsInSection counts keys and does not look at the data.
    auto setRow = [this](GoodsRow row, bool present, Ref<NSObject> object) {
        if (present)
            mdicCellDatas[goodsRowName(row)] = goodsRowWithObject(std::move(object));
        else
            mdicCellDatas.erase(goodsRowName(row));
    };
    // Arguments are evaluated before setRow looks at the presence flag, so the object needs its
    // own null check on the inventory; the same holds for the pre-sell row below.
    setRow(ActivityEntry, inventory && inventory->entryInfo, inventory ? inventory->entryInfo : nullptr);

    // The goods row is present even with no SKU, product or inventory; the parts that are missing
    // are left unset in a fresh object.
    auto infoData = std::make_shared<TLMPTGDInfoData>();
    if (modelPTGD->modelCurrentSku)
        infoData->strGoodsName = modelPTGD->modelCurrentSku->skuName;
    if (product) {
        infoData->isBbc = product->itemInfo ? product->itemInfo->isBbc : "";
        infoData->bbcShopInfo = product->bbcShopInfo;
    }
    infoData->inventoryItemInfo = info;
    setRow(GoodsInfo, true, infoData);

    // Without item information the price-type row keeps what it showed.
    if (info)
        setRow(PriceType, info->skuPriceType == 6 || info->skuPriceType == 1, info);
    // A pre-sell object alone is not enough; its id must be filled in too.
    setRow(
        YuShou, info && info->preSellInfo && !info->preSellInfo->presellId.empty(), info ? info->preSellInfo : nullptr);
    auto subsidy = inventory && inventory->extras ? inventory->extras->subsidyInfo : nullptr;
    setRow(JieNeng, subsidy && subsidy->isBuTie == "Y", subsidy);
    // The promotion list travels in proms with a null object, which setRow cannot express, so the
    // store and the erase are written out here.
    if (inventory && !inventory->promList.empty())
        mdicCellDatas[goodsRowName(PromEntrance)]
            = TLFPTGoodsDetailRowData { .object = nullptr, .proms = inventory->promList, .products = {} };
    else
        mdicCellDatas.erase(goodsRowName(PromEntrance));

    // Besides feeding the row's text, these flags decide in cellDidSeletedWithClassName whether a
    // tap on the row opens the SKU sheet.
    auto attributes = std::make_shared<TLMPTGDSelectAttributeData>();
    attributes->isHaveSuit = isHaveSuits();
    auto feature = inventory ? inventory->featureInfo : nullptr;
    attributes->isHaveWarranty = feature && !feature->warrantyList.empty();
    // Several SKUs count as a choice only if there is a sales property to choose by: three SKUs
    // with an empty salesPropertyList give false. isHaveCompletedSkuSelect repeats this test, so
    // change both together, or the row and the purchase check will disagree.
    attributes->isMultiSku = product && product->skuList.size() >= 2 && !product->salesPropertyList.empty();
    // Without item information the contract-phone flag and the stock fields keep the defaults of a
    // new object.
    if (info) {
        attributes->isHeYueJi = !info->teleId.empty();
        attributes->intStockNum = info->stockNum;
        attributes->intGoodsMaxCount = info->goodsMaxCount;
        attributes->strStockNumDesc = info->stockNumDesc;
    }
    setRow(SelectedAttribute, true, attributes);

    // The delivery row reads the same item and express information, so it has to be rebuilt
    // whenever the inventory changes.
    updateSongZhiData();

    auto express = inventory ? inventory->expressInfo : nullptr;
    // The fee is text, and just an empty one hides the row; a fee of "0" still shows it.
    if (express && !express->fee.empty()) {
        auto freight = std::make_shared<TLMPTGDYunFeiData>();
        freight->strFee = express->fee;
        freight->strFeeDesc = express->feeDesc;
        setRow(YunFei, true, freight);
    } else {
        setRow(YunFei, false, nullptr);
    }
    // Tested apart from the fee, so either of the freight and service rows can appear without the
    // other.
    if (express && !express->supportService.empty()) {
        auto services = std::make_shared<TLMPTGDFuWuData>();
        services->aryService = express->supportService;
        // Shop type 0 stands in when the product or its shop information is absent.
        services->enumShopType = product && product->bbcShopInfo ? product->bbcShopInfo->shopType : 0;
        setRow(FuWu, true, services);
    } else {
        setRow(FuWu, false, nullptr);
    }
    // The row gets the whole feature object. Its taps come back as positions in feaInfoList, which
    // teSeFuWuDidTapIndex resolves against the inventory's own copy of the reference.
    setRow(TeSeFuWu, feature && !feature->feaInfoList.empty(), feature);
}

// Touches the shop row alone and, like updateInventoryData, leaves the reload to the caller.
void TLFPTGoodsDetailController::updateProductShowData()
{
    auto& product = modelPTGD->modelProduct;
    if (product && product->bbcShopInfo)
        mdicCellDatas[goodsRowName(ShopInfo)] = goodsRowWithObject(product->bbcShopInfo);
    else
        mdicCellDatas.erase(goodsRowName(ShopInfo));
}

// Keeps the list for the page as well as for the row, and reloads the table itself, so the caller
// need not.
void TLFPTGoodsDetailController::updateSmartBuyData(const Ref<TLMPTGDSmartBuyList>& list)
{
    modelSmartBuyList = list;
    if (list && !list->smartBuyList.empty())
        mdicCellDatas[goodsRowName(CongMingGou)] = goodsRowWithObject(list);
    else
        mdicCellDatas.erase(goodsRowName(CongMingGou));
    reloadGoodsTable();
}

void TLFPTGoodsDetailController::updateHaiWaiGouShuiFeiData(const Ref<TLMPTGDHWGShuiFei>& tariff)
{
    // A null tariff and one with an empty description both remove the row.
    if (tariff && !tariff->sTariffDesc.empty())
        mdicCellDatas[goodsRowName(ShuiFei)] = goodsRowWithObject(tariff);
    else
        mdicCellDatas.erase(goodsRowName(ShuiFei));
    updateSongZhiData();
}

// The outcome depends on modelTicket and on the inventory's item information, so this must run
// again after either changes. Tickets are held back when istlp is "Y"; with no item information
// yet, they are shown.
void TLFPTGoodsDetailController::updateTicketsData()
{
    auto info = modelPTGD->modelInventory ? modelPTGD->modelInventory->itemInfo : nullptr;
    if (modelTicket && !modelTicket->tickets.empty() && !(info && info->istlp == "Y"))
        mdicCellDatas[goodsRowName(GetTicket)] = goodsRowWithObject(modelTicket);
    else
        mdicCellDatas.erase(goodsRowName(GetTicket));
}

// Builds a new object on each call and stores it unconditionally, so the delivery row stays on the
// page even when there is no inventory and its texts are empty.
void TLFPTGoodsDetailController::updateSongZhiData()
{
    auto data = std::make_shared<TLMPTGDSongZhiData>();
    auto& inventory = modelPTGD->modelInventory;
    auto info = inventory ? inventory->itemInfo : nullptr;
    if (info) {
        data->strStockStateDesc = info->stockStateDesc;
        // Must come after the copy above, because it overrides the inventory's stock text when the
        // chosen SKU is off sale.
        if (modelPTGD->modelCurrentSku && modelPTGD->modelCurrentSku->onSale == "N")
            data->strStockStateDesc = "已下架";
        data->preSellInfo = info->preSellInfo;
    }
    data->modelHWGShuiFei = modelShuiFei;
    if (inventory && inventory->expressInfo) {
        data->strFreightUH = inventory->expressInfo->freightUH;
        data->strFreightLH = inventory->expressInfo->freightLH;
    }
    mdicCellDatas[goodsRowName(SongZhi)] = goodsRowWithObject(data);
}

// The two review rows are stored whatever arrives, even with a null object; the picture row is the
// one that needs content. modelAppraise is kept because showPictureDidTapIndex resolves tapped
// positions against its picture list.
void TLFPTGoodsDetailController::updatePingJiaData(const Ref<TLMPTGDAppraise>& appraise)
{
    modelAppraise = appraise;
    mdicCellDatas[goodsRowName(NewestAppraise)] = goodsRowWithObject(appraise);
    mdicCellDatas[goodsRowName(PingJiaZiXun)] = goodsRowWithObject(appraise);
    if (appraise && !appraise->showPictureList.empty())
        mdicCellDatas[goodsRowName(ShowPicture)] = goodsRowWithObject(appraise);
    else
        mdicCellDatas.erase(goodsRowName(ShowPicture));
}

void TLFPTGoodsDetailController::updateCaiNiXiHuanDataWithArray(const std::vector<Ref<TLMBigDataProductInfo>>& products)
{
    // The row's products and aryGuessLikeRow must hold the same list in the same order: the cell
    // draws from the first, and a tapped index is looked up in the second.
    aryGuessLikeRow = products;
    // An empty list still stores the row's key; headerHeightForSection then drops the gap above it
    // by looking at the products.
    mdicCellDatas[goodsRowName(CaiNiXiHuan)]
        = TLFPTGoodsDetailRowData { .object = nullptr, .proms = {}, .products = products };
    reloadGoodsTable();
}

// Suits are ruled out for pre-sell goods and for a page with a strModelId. Here the mere presence
// of preSellInfo counts, whereas the pre-sell row also asks for a filled id.
bool TLFPTGoodsDetailController::isHaveSuits() const
{
    auto& inventory = modelPTGD->modelInventory;
    if (!inventory || (inventory->itemInfo && inventory->itemInfo->preSellInfo) || !strModelId.empty())
        return false;
    return inventory->promotionBundle && !inventory->promotionBundle->suits.empty();
}

// True lets the purchase go on. Goods with something to choose get the sheet on the first call and
// false; showing it sets isHaveShowSku, so the next call takes the first branch and checks what
// was chosen. With three SKUs and a sales property, the first call opens the sheet, and a second
// call with nothing left to choose returns true.
bool TLFPTGoodsDetailController::isHaveCompletedSkuSelect()
{
    auto& inventory = modelPTGD->modelInventory;
    auto info = inventory ? inventory->itemInfo : nullptr;
    bool isContractPhone = info && !info->teleId.empty();
    if (modelPTGD->isHaveShowSku) {
        // A missing value blocks the purchase just while the sheet is open. Closing it clears
        // isNeedValue and strNeedValue, after which the page's current SKU counts as the choice.
        if (modelPTGD->isNeedValue && modelPTGD->isShowingSku && !modelPTGD->strNeedValue.empty()) {
            showToastWithMessage("请选择" + modelPTGD->strNeedValue);
            return false;
        }
        // A contract phone needs a number even when its attributes are complete, and this check
        // applies after the sheet has closed too.
        if (isContractPhone && modelPTGD->strTeleNum.empty()) {
            showToastWithMessage(std::string("请选择手机号码"));
            return false;
        }
        return true;
    }
    auto& product = modelPTGD->modelProduct;
    // One reason is enough to ask. Goods with a single SKU, no warranty, no suits and no contract
    // pass straight through without ever seeing the sheet.
    bool hasChoice = (product && product->skuList.size() >= 2 && !product->salesPropertyList.empty())
        || (inventory && inventory->featureInfo && !inventory->featureInfo->warrantyList.empty()) || isHaveSuits()
        || isContractPhone;
    if (!hasChoice)
        return true;
    showSkuSelectView();
    return false;
}

// Null when the page has no view, when no view with the tag is in it, or when the tagged view is
// of another type. The cast drops const because the lookup goes through the non-const view().
Ref<TLFPTGDSkuSelectView> TLFPTGoodsDetailController::skuSelectView() const
{
    auto page = const_cast<TLFPTGoodsDetailController*>(this)->view();
    auto found = page ? page->viewWithTag(goodsRowSkuSheetViewTag) : nullptr;
    return std::dynamic_pointer_cast<TLFPTGDSkuSelectView>(found);
}

void TLFPTGoodsDetailController::showSkuSelectView()
{
    auto bounds = UIScreen::mainScreen()->bounds();
    auto sheet = std::make_shared<TLCActionSheet>();
    sheet->initWithFrame(bounds);
    sheet->setEnumAnimationType(1);
    // Must agree with the factor in the SKU view's frame below. On a screen 800 points high both
    // give 600, so the content fills the sheet exactly.
    sheet->setTotalHeightPercent(0.75);
    sheet->tag = goodsRowSkuSheetTag;
    auto skuView = std::make_shared<TLFPTGDSkuSelectView>();
    skuView->initWithFrame(CGRect { 0, 0, bounds.size.width, bounds.size.height * 0.75 });
    skuView->tag = goodsRowSkuSheetViewTag;
    skuView->delegate = std::static_pointer_cast<TLDPTGDSkuSelectView>(self<TLFPTGoodsDetailController>());
    skuView->vcGoodsDetail = self<TLFPTGoodsDetailController>();
    skuView->reloadDataWithModel(modelPTGD, mdicSkuViewData);
    sheet->initMainViewWithView(skuView);
    // The sheet stores the close block; a strong reference in it would keep the controller alive
    // for as long as the sheet holds the block.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    sheet->setBlockCloseCompletion([weakSelf](const Ref<NSObject>&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->skuActionSheetDidClosed();
    });
    sheet->showInView(view(), nullptr);
    // The two flags live differently: isShowingSku is cleared when the sheet closes, while
    // isHaveShowSku is left set there, so that isHaveCompletedSkuSelect does not open the sheet
    // again.
    modelPTGD->isShowingSku = true;
    modelPTGD->isHaveShowSku = true;
}

void TLFPTGoodsDetailController::skuActionSheetDidClosed()
{
    // A choice left incomplete in the sheet buys nothing: the page goes on naming the SKU it holds.
    if (modelPTGD->isNeedValue)
        modelPTGD->strCurrentAttributeValue = currentSkuAttributeValue();
    // Clearing has to follow the check above, which reads isNeedValue to decide whether the
    // attribute text must be restored.
    modelPTGD->isShowingSku = false;
    modelPTGD->isNeedValue = false;
    modelPTGD->strNeedValue.clear();
    reloadGoodsTable();
}

void TLFPTGoodsDetailController::closeSkuActionSheet()
{
    // Does nothing unless a sheet is showing. The flags are not touched here;
    // skuActionSheetDidClosed resets them from the sheet's close block.
    if (!modelPTGD->isShowingSku)
        return;
    if (auto sheet = std::dynamic_pointer_cast<TLCActionSheet>(view()->viewWithTag(goodsRowSkuSheetTag)))
        sheet->close(nullptr);
}

void TLFPTGoodsDetailController::pushGoodsPage(const Ref<TLMBigDataProductInfo>& goods)
{
    if (!goods)
        return;
    GoodsPage::open(navigationController(),
        { .goodsNo = goods->pid,
            .skuId = goods->sid,
            .strRecommendPostion = goods->strGroupID(),
            .prop27 = goodsRowPreviousPage });
}

// Handles a tap on a whole row; taps on parts of a row go to cellSubViewDidClickedWithClassName. A
// row with no case here ignores the tap. The row's data may be null if its key is gone, so the
// cases that use it check the cast result.
void TLFPTGoodsDetailController::cellDidSeletedWithClassName(const std::string& className)
{
    auto row = goodsRowIndex(className);
    auto found = mdicCellDatas.find(className);
    auto data = found == mdicCellDatas.end() ? nullptr : found->second.object;
    auto navigation = navigationController();
    switch (row) {
    case ActivityEntry: {
        auto entry = std::dynamic_pointer_cast<TLMPTGDEntryInfo>(data);
        if (!entry || !navigation)
            return;
        Ref<UIViewController> screen;
        // Types 0 and 1 create their screen by registered name and pass it the activity id; type 2
        // opens this same goods number and SKU as a pre-sale page. Other types, and names the
        // registry cannot create, leave the screen null, and nothing is pushed.
        if (entry->activityType == 0) {
            screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLGroupDetailVC1405"));
            if (screen)
                NamedSetters::setKey(*screen, "salePromoItemId", Value(entry->activityId));
        } else if (entry->activityType == 1) {
            screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFQGDetailVC"));
            if (screen)
                NamedSetters::setKey(*screen, "strRushBuyId", Value(entry->activityId));
        } else if (entry->activityType == 2) {
            screen = GoodsPage::make({ .goodsNo = goodsNo, .skuId = skuId, .isYuShou = true });
        }
        if (!screen)
            return;
        // Set once for whichever screen was chosen, and before the push, so the screen already
        // knows the page it came from when it appears.
        NamedSetters::setKey(*screen, "prop27", Value(goodsRowPreviousPage));
        navigation->pushViewController(screen, true);
        return;
    }
    case GoodsInfo:
        scrollViewBaseWithIndex(1);
        return;
    case ShuiFei:
        showShuiFeiShuoMingView();
        return;
    case GetTicket:
        showGetTicketView();
        return;
    case PromEntrance: {
        auto& sku = modelPTGD->modelCurrentSku;
        TLPTGDBCL::eVarName("eVar39", "产品详情:促销", sku ? sku->skuName : "", sku ? sku->skuID : "");
        showPromDetailView();
        return;
    }
    case SongZhi:
        req_URL_ShouHuoDiZhi();
        return;
    case YunFei:
        showYunFeiDetailView();
        return;
    case NewestAppraise:
        clickPingJiaCellAndSubViews();
        return;
    case ShopInfo:
        toDianPuHomePage();
        return;
    case SelectedAttribute: {
        // The same four reasons as in isHaveCompletedSkuSelect: without one of them there is
        // nothing to pick, and the tap is ignored.
        auto attributes = std::dynamic_pointer_cast<TLMPTGDSelectAttributeData>(data);
        if (attributes
            && (attributes->isMultiSku || attributes->isHaveSuit || attributes->isHaveWarranty
                || attributes->isHeYueJi))
            showSkuSelectView();
        return;
    }
    case CongMingGou:
        TLPTGDBCL::finishPageBCL("聪明购页", prop27);
        showCongMingGouInfo();
        return;
    case FuWu:
        TLPTGDBCL::finishPageBCL("服务页面", prop27);
        showFuWuDetailView();
        return;
    default:
        return;
    }
}

// What TapIndex means depends on the row: a list position for features, pictures and suggested
// goods, a choice of button for PingJiaZiXun, and nothing for the rows that ignore it.
void TLFPTGoodsDetailController::cellSubViewDidClickedWithClassName(const std::string& className, long long TapIndex)
{
    auto row = goodsRowIndex(className);
    auto navigation = navigationController();
    switch (row) {
    case GoodsInfo:
        shareBtnClick();
        return;
    case ActivityEntry:
        // Dismisses the entry row by dropping its key. The inventory keeps entryInfo, so the next
        // updateInventoryData brings the row back.
        mdicCellDatas.erase(className);
        reloadGoodsTable();
        return;
    case JieNeng: {
        auto screen
            = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFJieNengBuTieXuZhiVC"));
        if (screen && navigation)
            navigation->pushViewController(screen, true);
        return;
    }
    case TeSeFuWu:
        teSeFuWuDidTapIndex(TapIndex);
        return;
    case NewestAppraise:
        clickPingJiaCellAndSubViews();
        return;
    case ShowPicture:
        showPictureDidTapIndex(TapIndex);
        return;
    case ShopInfo:
        toDianPuHomePage();
        return;
    case PingJiaZiXun: {
        // Index 0 opens the reviews, 1 the screen created below; other values do nothing.
        if (TapIndex == 0) {
            clickPingJiaCellAndSubViews();
            return;
        }
        if (TapIndex != 1)
            return;
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLShangPinZiXunVC"));
        if (!screen || !navigation)
            return;
        NamedSetters::setKey(*screen, "goodsId", Value(goodsNo));
        navigation->pushViewController(screen, true);
        return;
    }
    case CaiNiXiHuan: {
        auto& sku = modelPTGD->modelCurrentSku;
        // Sent before the index is checked, so a tap is reported even if it opens no page.
        TLPTGDBCL::eVarName("eVar54", "产品详情:猜您喜欢", sku ? sku->skuName : "", sku ? sku->skuID : "");
        // An index outside the list opens nothing.
        if (TapIndex < 0 || static_cast<std::size_t>(TapIndex) >= aryGuessLikeRow.size())
            return;
        pushGoodsPage(aryGuessLikeRow[static_cast<std::size_t>(TapIndex)]);
        return;
    }
    default:
        return;
    }
}

void TLFPTGoodsDetailController::teSeFuWuDidTapIndex(long long index)
{
    auto feature = modelPTGD->modelInventory ? modelPTGD->modelInventory->featureInfo : nullptr;
    if (!feature || index < 0 || static_cast<std::size_t>(index) >= feature->feaInfoList.size())
        return;
    auto& item = feature->feaInfoList[static_cast<std::size_t>(index)];
    // A null item counts as type 0 and so ends in the default case.
    switch (item ? item->feaType : 0) {
    case 3:
        // The sheet must be shown first: skuSelectView finds the view by tag inside the page, so
        // before that there would be nothing to scroll.
        showSkuSelectView();
        if (auto sheet = skuSelectView())
            sheet->scrollToWarrantyPosition();
        return;
    case 2:
        // The values fill the five colon-separated parts of the message name in order: this
        // controller, an empty value, the goods number, the SKU id and an empty value. Keep their
        // number and order in step with the name.
        TLBCommonTool::sendMessageToPodManager("TLFJRPodManager",
            "podPushQHGoodsDetailVCFromNav:proID:productID:skuID:pro27:",
            { Value(self<TLFPTGoodsDetailController>()), Value(), Value(goodsNo), Value(skuId), Value() });
        return;
    case 1:
        // The trade-in address opens only through the page-URL dispatcher.
        adClickedJumpWithUrl(feature->pEntryUrl);
        return;
    default:
        return;
    }
}

void TLFPTGoodsDetailController::showPictureDidTapIndex(long long index)
{
    constexpr long long allPicturesIndex = 1608241653;
    // This marker is no list position and has to be tested before the range check, which would
    // reject it for any list shorter than the marker's value.
    if (index == allPicturesIndex) {
        TLPTGDBCL::finishPageBCL("商品晒单", prop27);
        loadPingJiaList(true);
        return;
    }
    auto navigation = navigationController();
    if (!modelAppraise || index < 0 || static_cast<std::size_t>(index) >= modelAppraise->showPictureList.size()
        || !navigation)
        return;
    auto& registry = ClassRegistry::shared();
    auto& picture = modelAppraise->showPictureList[static_cast<std::size_t>(index)];
    // The browser takes a different model, so the picture is converted first by a class method
    // called by name; a null picture is passed on as an empty value.
    auto show = registry.perform(
        "TLMPTGDOrderShow", "convertModelWithTLMPTGDAppraise:", { picture ? Value(picture) : Value() });
    auto browser = std::dynamic_pointer_cast<UIViewController>(registry.create("TLFPTGDPJImgBrowserVC"));
    if (!browser)
        return;
    NamedSetters::setKey(*browser, "modelOrderShow", show);
    navigation->pushViewController(browser, true);
}

// Makes one cell per class name and keeps it in mdicCells, so measuring and showing share the same
// cell and its state survives a reload. Code that fills a cell must therefore overwrite what an
// earlier pass left in it.
Ref<TLFPTGoodsDetailBaseCell> TLFPTGoodsDetailController::cellForClassName(const std::string& className)
{
    auto found = mdicCells.find(className);
    if (found != mdicCells.end())
        return found->second;
    auto cell = std::dynamic_pointer_cast<TLFPTGoodsDetailBaseCell>(ClassRegistry::shared().create(className));
    // A name the registry cannot turn into a row cell gets a plain base cell, which is cached as
    // well, so callers can use the result without a null check.
    if (!cell)
        cell = std::make_shared<TLFPTGoodsDetailBaseCell>();
    cell->initWithStyle(UITableViewCellStyle::Default, "");
    mdicCells[className] = cell;
    return cell;
}

std::optional<long> TLFPTGoodsDetailController::numberOfSectionsInTableView(UITableView&)
{
    // The count is fixed; a row that is absent is an empty section. That keeps section numbers
    // equal to GoodsRow values whatever the page holds.
    return static_cast<long>(goodsRowClassNames.size());
}

long TLFPTGoodsDetailController::tableViewNumberOfRowsInSection(UITableView&, long section)
{
    if (section < 0 || section >= static_cast<long>(goodsRowClassNames.size()))
        return 0;
    return mdicCellDatas.count(goodsRowClassNames[section]) ? 1 : 0;
}

namespace {

// Hands the row its data; the two list rows take typed lists.
double goodsRowHandle(TLFPTGoodsDetailBaseCell& cell, const TLFPTGoodsDetailRowData& data, bool isMeasureOnly)
{
    // The typed cells must be tried before the general path, which passes data.object, and that is
    // null for both of them. When just measuring, the list goes to the height call and the cell's
    // content is left alone.
    if (auto proms = cachedDynamicCast<TLFPTGDPromEntranceCell>(&cell)) {
        if (!isMeasureOnly)
            proms->handleProms(data.proms);
        return proms->cellHeightWithProms(data.proms);
    }
    if (auto guesses = cachedDynamicCast<TLFPTGDCaiNiXiHuanCell>(&cell)) {
        // Handed over even when measuring, because the height call below gets no model and has
        // nothing but the cell's own products to go by.
        guesses->handleProducts(data.products);
        return guesses->cellHeightWithModel(nullptr);
    }
    if (!isMeasureOnly)
        cell.handleData(data.object);
    return cell.cellHeightWithModel(data.object);
}

}

std::optional<CGFloat> TLFPTGoodsDetailController::tableViewHeightForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    if (indexPath.section() < 0 || indexPath.section() >= static_cast<long>(goodsRowClassNames.size()))
        return 0;
    auto& className = goodsRowClassNames[indexPath.section()];
    auto found = mdicCellDatas.find(className);
    if (found == mdicCellDatas.end())
        return 0;
    // Tried before cellForClassName, since asking for the cell would create it and undo the saving
    // for rows not yet in sight.
    if (auto measured = goodsRowMeasuredHeight(indexPath.section(), found->second.object, modelPTGD))
        return *measured;
    auto cell = cellForClassName(className);
    // The cell may consult the page model for its height, so it is set before measuring, just as
    // it is before showing.
    cell->modelPTGD = modelPTGD;
    return goodsRowHandle(*cell, found->second, true);
}

Ref<UITableViewCell> TLFPTGoodsDetailController::tableViewCellForRowAtIndexPath(
    UITableView&, const NSIndexPath& indexPath)
{
    // The table has to be given a cell, so a section out of range is moved to the nearest valid
    // one: -1 becomes 0 and 25 becomes 18.
    auto section = std::clamp<long>(indexPath.section(), 0, static_cast<long>(goodsRowClassNames.size()) - 1);
    auto& className = goodsRowClassNames[section];
    auto cell = cellForClassName(className);
    cell->modelPTGD = modelPTGD;
    auto found = mdicCellDatas.find(className);
    if (found != mdicCellDatas.end())
        goodsRowHandle(*cell, found->second, false);
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // The controller owns the cell through mdicCells, so a strong reference here would form a
    // cycle and neither would be freed. The class name is captured by copy and tells the handler
    // which row the tap came from.
    cell->blockTapAction = [weakSelf, className](long long index) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->cellSubViewDidClickedWithClassName(className, index);
    };
    return cell;
}

// Gives the grey gap above a section: 10 points or none. The height and the view callback both
// rely on it, so they cannot disagree about whether a gap exists.
double TLFPTGoodsDetailController::headerHeightForSection(long section) const
{
    auto& inventory = modelPTGD->modelInventory;
    auto& product = modelPTGD->modelProduct;
    switch (section) {
    case SelectedAttribute:
    case SongZhi:
    case NewestAppraise:
        return 10;
    case TeSeFuWu:
        return inventory && inventory->featureInfo && !inventory->featureInfo->feaInfoList.empty() ? 10 : 0;
    case ShopInfo:
        // Stricter than the row itself, which needs just bbcShopInfo: a shop without an id, or a
        // product without item information, shows its row with no gap above.
        return product && product->itemInfo && product->bbcShopInfo && !product->bbcShopInfo->bbcShopId.empty() ? 10
                                                                                                                : 0;
    case CaiNiXiHuan: {
        // Uses find because the method is const, and because operator[] would add the key and
        // thereby make the row exist.
        auto found = mdicCellDatas.find(goodsRowName(CaiNiXiHuan));
        return found != mdicCellDatas.end() && !found->second.products.empty() ? 10 : 0;
    }
    default:
        return 0;
    }
}

std::optional<CGFloat> TLFPTGoodsDetailController::tableViewHeightForHeaderInSection(UITableView&, long section)
{
    return headerHeightForSection(section);
}

Ref<UIView> TLFPTGoodsDetailController::tableViewViewForHeaderInSection(UITableView&, long section)
{
    // No view is made for a zero height, so sections without a gap, including those whose row is
    // absent, cost nothing here.
    auto height = headerHeightForSection(section);
    if (height <= 0)
        return nullptr;
    auto gap = std::make_shared<UIView>();
    gap->initWithFrame(CGRect { 0, 0, UIScreen::mainScreen()->bounds().size.width, height });
    gap->setBackgroundColor(UIColor::colorWithRed(242 / 255.0, 242 / 255.0, 242 / 255.0, 1));
    return gap;
}

void TLFPTGoodsDetailController::tableViewDidSelectRowAtIndexPath(UITableView&, const NSIndexPath& indexPath)
{
    // Sections map straight to class names, so the range is checked before the lookup; a tap
    // outside it is dropped.
    if (indexPath.section() >= 0 && indexPath.section() < static_cast<long>(goodsRowClassNames.size()))
        cellDidSeletedWithClassName(goodsRowClassNames[indexPath.section()]);
}

void TLFPTGoodsDetailController::reloadGoodsTable()
{
    // The data updates can run before the table exists. They then change just mdicCellDatas, which
    // the table reads when it first loads.
    if (tabvMain)
        tabvMain->reloadData();
}
