// The goods page's loading: the product show, the inventory query for the delivery area and the side requests
// each inventory reply starts, with the reply handlers that apply them to the page model.
#include "src/network/RequestFailure.h"
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/analytics/tables/TLPTGDBCL.h"
#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBMoneyCompute.h"
#include "src/foundation/TLSqlite.h"
#include "src/network/LatestRequest.h"
#include "src/network/TLCNetworkManager.h"
#include "src/product/TLFPTGDBottomView.h"
#include "src/product/TLFPTGDSkuSelectView.h"
#include "src/product/TLMPTGDHWGShuiFei.h"
#include "src/product/TLMPTGDInventory.h"
#include "src/product/TLMPTGDModel.h"
#include "src/product/TLMPTGDProductShow.h"
#include "src/product/TLMPTGDSmartBuyList.h"
#include "src/product/TLMPTGoodsDetailTicket.h"
#include "src/product/TLRPTGDAddShopCart.h"
#include "src/product/TLRPTGDGiftProductValidate.h"
#include "src/product/TLRPTGDInventory.h"
#include "src/product/TLRPTGDProductEvaluate.h"
#include "src/product/TLRPTGDProductShow.h"
#include "src/product/TLRPTGDShuiFeiDesc.h"
#include "src/product/TLRPTGDSmartBuy.h"
#include "src/product/TLRPTGoodsDetailGetTickets.h"
#include "src/shell/TLAppDelegate.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/NSNotificationCenter.h"
#include "platform/ui/UIApplication.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* goodsPageUpdateBottomNotification = "PTGDUpdateBottomViewNotiName";
// Goods of this type get the tax description request and their own tracking record in maima.
constexpr long long goodsPageOverseasGoodsType = 28;
constexpr std::size_t goodsPageGuessLikeMinimum = 5; // The row shows only more than this many goods.
constexpr std::size_t goodsPageSimilarGoodsLimit = 10;

// An absent value and an empty string both count as missing.
bool goodsPageHasText(const std::optional<std::string>& text) { return text && !text->empty(); }

// Decides whether the stored area can be used at once or must be looked up: one missing name among
// the three levels is enough for a lookup.
bool goodsPageAreaHasNames(const TLAddressModel& area)
{
    return goodsPageHasText(area.addressLevelName1) && goodsPageHasText(area.addressLevelName2)
        && goodsPageHasText(area.addressLevelName3);
}

// The inventory query needs codes, not names, so an area can pass the name test and still fail
// this one; req_URL_Inventory then skips the network.
bool goodsPageAreaHasCodes(const TLAddressModel& area)
{
    return goodsPageHasText(area.addressLevelCode1) && goodsPageHasText(area.addressLevelCode2)
        && goodsPageHasText(area.addressLevelCode3);
}

// Null covers both "no inventory yet" and "inventory without item info", so callers make one
// check.
Ref<TLMPTGDInventoryItemInfo> goodsPageInventoryInfo(const TLMPTGDModel& model)
{
    return model.modelInventory ? model.modelInventory->itemInfo : nullptr;
}

Ref<TLMPTGDProdctItemInfo> goodsPageProductInfo(const TLMPTGDModel& model)
{
    return model.modelProduct ? model.modelProduct->itemInfo : nullptr;
}

// The first list of a recommendation reply, or nothing when the reply has no non-empty one.
const std::vector<Ref<TLMBigDataProductInfo>>* goodsPageFirstRecommendList(const TLRBigDataRecommend& request)
{
    if (!request.maryProductList || request.maryProductList->empty() || !request.maryProductList->front())
        return nullptr;
    // The returned pointer reaches into the request's own reply, so it may be used while that
    // request lives and not be stored beyond the callback.
    auto& list = request.maryProductList->front()->lst;
    return list.empty() ? nullptr : &list;
}

}

TLFPTGoodsDetailController::~TLFPTGoodsDetailController()
{
    // Removes the observers by raw pointer, since a shared reference to the page can no longer be
    // made while it is being destroyed.
    NSNotificationCenter::defaultCenter().removeObserver(this);
}

void TLFPTGoodsDetailController::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // The observer blocks hold the page weakly; a strong reference in the notification center
    // would keep the page alive, and the destructor that removes the observers would never run.
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    auto& center = NSNotificationCenter::defaultCenter();
    center.addObserver(self(), goodsPageUpdateBottomNotification, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->updateBottomView();
    });
    center.addObserver(self(), TLLocationManager::changeNotification, nullptr, [weakSelf](const NSNotification&) {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->addressOfChangeFromNotification_UPdata();
    });
    // Comes before initMainViews because it creates the model that the views are built with. With
    // a complete stored area the callback runs inside this call, so the product request starts
    // before the views are set up; otherwise it starts after the area lookup.
    initVariable([weakSelf] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->req_URL_ProductShow();
    });
    initMainViews();
}

// Resets the page's state, settles the delivery area and then calls ready. Both paths set
// modelAddress and its level first, because the product request started by ready carries that
// area.
void TLFPTGoodsDetailController::initVariable(std::function<void()> ready)
{
    modelPTGD = std::make_shared<TLMPTGDModel>();
    modelPTGD->strModelId = strModelId;
    isFirstRequestKuCun = true;
    isHaveShowStockNumTiShi = false;
    isReceivedNoticeOfUpdataAddress = false;
    modelAddress = TLLocationManager::getPrefreceAddressModel();
    if (modelAddress && goodsPageAreaHasNames(*modelAddress)) {
        modelAddress->currentLevel = 3;
        ready();
        return;
    }
    // The default area is looked up in the background so that the main thread never waits for it; the product
    // show goes out once the answer is in.
    auto lookup = std::make_shared<TLLocationManager>();
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    // The callback captures the lookup object itself, so the finder lives until it has answered.
    // If the page is gone by then, ready is not called and no product request goes out.
    lookup->getAddressWithGps(Json(), false, [weakSelf, lookup, ready](const Ref<TLAddressModel>& area) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // An empty answer keeps the incomplete stored area, if there was one; failing that, a
        // blank area is made so that the lines below have an object to work on.
        if (area)
            strongSelf->modelAddress = area;
        if (!strongSelf->modelAddress)
            strongSelf->modelAddress = std::make_shared<TLAddressModel>();
        strongSelf->modelAddress->currentLevel = 3;
        ready();
    });
}

void TLFPTGoodsDetailController::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
    refreshNewMessage();
    // At most one of three queries is started. A changed address comes first, then a product query
    // cut off by leaving, then an inventory query that was cut off or belongs to another SKU. For
    // example, inventory is shown for SKU A, the user picks B and leaves before the reply:
    // _inventorySkuId is A, skuId is B, so B is asked for on return.
    if (isReceivedNoticeOfUpdataAddress) {
        isReceivedNoticeOfUpdataAddress = false;
        // The notification left a mere flag, so the new area is read from the location manager
        // here.
        modelAddress = TLLocationManager::getPrefreceAddressModel();
        modelAddress->currentLevel = 3;
        // Shows the new delivery area at once; price and stock follow with the inventory reply.
        updateSongZhiData();
        req_URL_Inventory();
    } else if (_isProductQueryCancelled) {
        // Left before the product answered: the page has nothing to show until it is asked again.
        _isProductQueryCancelled = false;
        req_URL_ProductShow();
    } else if (modelPTGD && modelPTGD->modelProduct && !reqKuCun
        && (_isInventoryQueryCancelled || _inventorySkuId != skuId)) {
        // Left during a SKU change: the header shows the new SKU, so its price and stock must follow.
        setAwaitingInventory(true);
        req_URL_Inventory();
    }
    // Cleared whichever branch ran, so that one cut-off query leads to one repeat and not to
    // another on each later appearance.
    _isInventoryQueryCancelled = false;
    auto application = UIApplication::sharedApplication();
    if (auto delegate = application ? std::dynamic_pointer_cast<TLAppDelegate>(application->delegate()) : nullptr) {
        WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
        WeakRef<TLAppDelegate> weakDelegate = delegate;
        // Updates the cart badge after the count has been fetched. Page and delegate are both held
        // weakly, and the bar is tested because it may not be built yet.
        delegate->getCarCountNumber([weakSelf, weakDelegate] {
            auto strongSelf = weakSelf.lock();
            auto strongDelegate = weakDelegate.lock();
            if (strongSelf && strongDelegate && strongSelf->viewBottom)
                strongSelf->viewBottom->updateGouWuCheBadgeValue(strongDelegate->getBadgeNumber());
        });
    }
    TLBUITools::showBottomView(false);
}

void TLFPTGoodsDetailController::viewWillDisappear(bool animated)
{
    SBViewController::viewWillDisappear(animated);
    // A request pointer still set here is taken as a query without an answer: it is cancelled and
    // a flag is left for viewWillAppear to ask again. The side requests for tickets, reviews and
    // recommendations are not cancelled here.
    if (reqProductShow) {
        reqProductShow->cancelRequest();
        _isProductQueryCancelled = true;
    }
    reqProductShow = nullptr;
    if (reqKuCun) {
        reqKuCun->cancelRequest();
        _isInventoryQueryCancelled = true;
    }
    reqKuCun = nullptr;
}

// Sets a flag and does no work, because the address may change while another screen is on top.
// Several changes in a row thus lead to one inventory query on return.
void TLFPTGoodsDetailController::addressOfChangeFromNotification_UPdata() { isReceivedNoticeOfUpdataAddress = true; }

void TLFPTGoodsDetailController::refreshData()
{
    // Reloading the product is enough to refresh everything else: its reply starts the inventory
    // query, and that reply starts the side requests.
    req_URL_ProductShow();
    backToTopClick();
}

// Starts the page's load chain with the current goods, SKU and area. latest() returns the page or
// null; a null result means that the reply is dropped, so each callback tests it before touching
// anything.
void TLFPTGoodsDetailController::req_URL_ProductShow()
{
    auto request = std::make_shared<TLRPTGDProductShow>();
    auto latest
        = keepAsLatestRequest(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqProductShow, request);
    request->goodsNo = goodsNo;
    request->skuID = skuId;
    request->intcmp = strRecommendPostion;
    request->modelAddress = modelAddress;
    request->reqWithView(
        view(),
        [latest](TLBaseDataRequest& finished) {
            // The cast holds because this callback belongs to the very request created above,
            // whose type is known.
            if (auto strongSelf = latest())
                strongSelf->reqSucc_URL_ProductShow(static_cast<TLRPTGDProductShow&>(finished));
        },
        [latest](TLBaseDataRequest& failed) {
            auto strongSelf = latest();
            if (!strongSelf)
                return;
            auto retry = reloadWhileAlive(strongSelf, &TLFPTGoodsDetailController::req_URL_ProductShow);
            strongSelf->showRequestFailureOnSelf(failed.failure(), retry);
            // Done after the failure is shown, so that the bar ends up in front of it and the back
            // button stays in reach.
            strongSelf->bringNavigationBarToFront();
        });
}

// Builds the text for the chosen attributes by taking the title of the first value marked "Y" in
// each property. Chosen values Red and 64G give " Red 64G", which is trimmed to "Red 64G". A
// property without a marked value adds nothing.
std::string TLFPTGoodsDetailController::currentSkuAttributeValue() const
{
    std::string attributes;
    if (!modelPTGD || !modelPTGD->modelProduct)
        return attributes;
    for (auto& property : modelPTGD->modelProduct->salesPropertyList) {
        if (!property)
            continue;
        for (auto& value : property->attrList) {
            if (value && value->target == "Y") {
                attributes += " " + value->title;
                break;
            }
        }
    }
    auto first = attributes.find_first_not_of(" \t\n");
    auto last = attributes.find_last_not_of(" \t\n");
    // A string that is empty or all blanks has no first character to keep, so it returns early
    // instead of calling substr with npos.
    return first == std::string::npos ? "" : attributes.substr(first, last - first + 1);
}

void TLFPTGoodsDetailController::req_URL_Inventory()
{
    auto request = std::make_shared<TLRPTGDInventory>();
    auto latest
        = keepAsLatestRequest(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqKuCun, request);
    request->goodsNo = goodsNo;
    request->skuId = skuId;
    request->modelAddress = modelAddress;
    request->isYuShou = isYuShou;
    request->zhenPinHuiActivityId = strZPHActivityId;
    // The failure handler shows its own toast, so the request's own is switched off to avoid two.
    request->setIsNotShowToastView(true);
    // Without a SKU or the three area codes the query cannot be put, so the failure handler is
    // called directly and the page still gets its placeholder figures. The field is cleared first,
    // because a pointer left there would count as a running query in viewWillDisappear and
    // viewWillAppear. The local pointer keeps the request alive for the handler.
    if (skuId.empty() || !modelAddress || !goodsPageAreaHasCodes(*modelAddress)) {
        reqKuCun = nullptr;
        reqFail_URL_KuCun(*request);
        return;
    }
    request->reqWithView(
        view(),
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest())
                strongSelf->reqSucc_URL_KuCun(static_cast<TLRPTGDInventory&>(finished));
        },
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest())
                strongSelf->reqFail_URL_KuCun(static_cast<TLRPTGDInventory&>(finished));
        });
}

void TLFPTGoodsDetailController::req_URL_SmartBuy()
{
    auto request = std::make_shared<TLRPTGDSmartBuy>();
    auto latest
        = keepAsLatestRequest(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqSmartBuy, request);
    request->skuId = skuId;
    // The price comes from the inventory, so this must run after the new inventory has been
    // stored; without one, the request's price is left as it was created. A failed request changes
    // nothing on the page.
    if (auto info = goodsPageInventoryInfo(*modelPTGD))
        request->skuPrice = info->skuPrice;
    request->setIsNotShowToastView(true);
    request->reqWithView(
        nullptr,
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest())
                strongSelf->updateSmartBuyData(static_cast<TLRPTGDSmartBuy&>(finished).modelSmartBuyList);
        },
        [latest](TLBaseDataRequest&) { latest(); });
}

void TLFPTGoodsDetailController::req_URL_ProductValidate()
{
    auto request = std::make_shared<TLRPTGDGiftProductValidate>();
    auto latest = keepAsLatestRequest(
        self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqGiftValidate, request);
    request->goodsNo = goodsNo;
    request->skuID = skuId;
    request->modelId = strModelId;
    request->setIsNotShowToastView(true);
    request->reqWithView(
        nullptr,
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest()) {
                // The bottom bar is updated after either outcome, and a failed check counts as
                // "not a gift", so a flag from an earlier SKU does not linger.
                strongSelf->modelPTGD->isGiftProduct = static_cast<TLRPTGDGiftProductValidate&>(finished).isGiftProduct;
                strongSelf->updateBottomView();
            }
        },
        [latest](TLBaseDataRequest&) {
            if (auto strongSelf = latest()) {
                strongSelf->modelPTGD->isGiftProduct = false;
                strongSelf->updateBottomView();
            }
        });
}

// Fills in the parameters both recommendation requests share and routes the reply to the caller's
// functions. The caller must keep the request in a field: the callbacks hold it weakly, so a reply
// whose request nobody owns any more is dropped. The page is passed in as a reference, valid for
// that call.
void TLFPTGoodsDetailController::startRecommend(const Ref<TLRBigDataRecommend>& request, const char* box,
    std::function<void(TLFPTGoodsDetailController&, TLRBigDataRecommend&)> success,
    std::function<void(TLFPTGoodsDetailController&)> failed)
{
    auto param = std::make_shared<TLMBigDataRequestParam>();
    param->boxid = box;
    param->uni = box;
    param->pid = goodsNo;
    param->sid = skuId;
    // Category and brand are sent when the product is loaded; otherwise they keep their defaults.
    if (auto info = goodsPageProductInfo(*modelPTGD)) {
        param->c1id = info->firstCategoryId;
        param->c3id = info->thirdCategoryID;
        param->brid = info->brandId;
    }
    request->modelReqParam = param;
    request->isShowToastView4NetWorkState = false;
    WeakRef<TLFPTGoodsDetailController> weakSelf = self<TLFPTGoodsDetailController>();
    WeakRef<TLRBigDataRecommend> weakRequest = request;
    request->netWorkWithURL(
        std::nullopt, Json(),
        [weakSelf, weakRequest, success](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (strongSelf && finished)
                success(*strongSelf, *finished);
        },
        [weakSelf, failed](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            if (auto strongSelf = weakSelf.lock())
                failed(*strongSelf);
        });
}

void TLFPTGoodsDetailController::req_URL_ReqGuessLike()
{
    // A new SKU or area starts this again, so the previous request is cancelled before it is
    // replaced; an older reply must not overwrite the newer one.
    if (reqGuessLike)
        reqGuessLike->cancelAllRequest();
    reqGuessLike = std::make_shared<TLRBigDataRecommend>();
    startRecommend(
        reqGuessLike, "box203",
        [](TLFPTGoodsDetailController& page, TLRBigDataRecommend& finished) {
            auto list = goodsPageFirstRecommendList(finished);
            if (!list)
                return;
            auto info = goodsPageProductInfo(*page.modelPTGD);
            // One reply serves two layouts. With state "N" the goods fill the row on the normal
            // page, and five are too few while six are enough. With another state, or no product
            // info, the list goes to the removed-goods view regardless of its length.
            if (info && info->state == "N") {
                if (list->size() > goodsPageGuessLikeMinimum)
                    page.updateCaiNiXiHuanDataWithArray(*list);
                return;
            }
            page.maryGuessULikeGoodsList = *list;
            page.showRemovedGoodsRecommendations();
        },
        [](TLFPTGoodsDetailController&) {});
}

// Asks for similar goods when the current SKU cannot be bought. An empty reply leaves the page
// unchanged, while a failed request ends the first-inventory state by clearing
// isFirstRequestKuCun.
void TLFPTGoodsDetailController::req_URL_XiangSiGoods()
{
    if (reqXiangSi)
        reqXiangSi->cancelAllRequest();
    reqXiangSi = std::make_shared<TLRBigDataRecommend>();
    startRecommend(
        reqXiangSi, "box218",
        [](TLFPTGoodsDetailController& page, TLRBigDataRecommend& finished) {
            auto list = goodsPageFirstRecommendList(finished);
            if (!list)
                return;
            // Takes at most ten: a list of 14 is cut to 10 and a list of 4 is copied whole. The
            // minimum keeps the end iterator inside the list.
            std::vector<Ref<TLMBigDataProductInfo>> goods(
                list->begin(), list->begin() + std::min(list->size(), goodsPageSimilarGoodsLimit));
            page.showRecXiangSiGoodsView(goods);
        },
        [](TLFPTGoodsDetailController& page) { page.isFirstRequestKuCun = false; });
}

void TLFPTGoodsDetailController::req_URL_Tickets()
{
    auto inventoryInfo = goodsPageInventoryInfo(*modelPTGD);
    // Goods marked "Y" here get no tickets request. When this is called from the first product
    // reply there is no inventory reply yet to carry the mark.
    if (inventoryInfo && inventoryInfo->istlp == "Y")
        return;
    auto request = std::make_shared<TLRPTGoodsDetailGetTickets>();
    auto latest
        = keepAsLatestRequest(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqTickets, request);
    auto info = goodsPageProductInfo(*modelPTGD);
    // Type 0 needs a loaded product with isBbc "N"; a missing product is sent as 1.
    request->intProductType = info && info->isBbc == "N" ? 0 : 1;
    request->strSkuId = skuId;
    if (modelAddress)
        request->strAreaId = modelAddress->addressLevelCode2.value_or("");
    // The shop id goes along just for goods with isBbc "Y". Reading modelProduct is covered by the
    // test of info, which is null when there is no product.
    if (info && info->isBbc == "Y" && modelPTGD->modelProduct->bbcShopInfo)
        request->strMerchantId = modelPTGD->modelProduct->bbcShopInfo->bbcShopId;
    request->setIsNotShowToastView(true);
    request->reqWithView(
        nullptr,
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest()) {
                // The new tickets are stored before the two refresh calls, so that these do not
                // work with the previous ones.
                strongSelf->modelTicket = static_cast<TLRPTGoodsDetailGetTickets&>(finished).modelTicket;
                strongSelf->updateTicketsData();
                strongSelf->reloadGoodsTable();
            }
        },
        [latest](TLBaseDataRequest&) { latest(); });
}

void TLFPTGoodsDetailController::req_URL_ProductEvaluate()
{
    auto request = std::make_shared<TLRPTGDProductEvaluate>();
    auto latest = keepAsLatestRequest(
        self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqProductEvaluate, request);
    request->goodsNo = goodsNo;
    request->skuID = skuId;
    request->setIsNotShowToastView(true);
    request->reqWithView(
        nullptr,
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest()) {
                // A reply without review data keeps what the page showed; the table is reloaded in
                // both cases.
                if (auto appraise = static_cast<TLRPTGDProductEvaluate&>(finished).modelAppraise)
                    strongSelf->updatePingJiaData(appraise);
                strongSelf->reloadGoodsTable();
            }
        },
        [latest](TLBaseDataRequest&) { latest(); });
}

void TLFPTGoodsDetailController::req_URL_ShuiFeiDesc()
{
    auto info = goodsPageInventoryInfo(*modelPTGD);
    // The description is fetched once and kept: after a reply has filled modelShuiFei, later SKU
    // or area changes do not ask again. A reply without it leaves the field null, so the next
    // inventory reply tries anew.
    if (!info || info->goodsType != goodsPageOverseasGoodsType || modelShuiFei)
        return;
    auto request = std::make_shared<TLRPTGDShuiFeiDesc>();
    auto latest
        = keepAsLatestRequest(self<TLFPTGoodsDetailController>(), &TLFPTGoodsDetailController::reqShuiFei, request);
    request->productId = goodsNo;
    request->skuId = skuId;
    request->setIsNotShowToastView(true);
    request->reqWithView(
        nullptr,
        [latest](TLBaseDataRequest& finished) {
            if (auto strongSelf = latest()) {
                strongSelf->modelShuiFei = static_cast<TLRPTGDShuiFeiDesc&>(finished).modelShuiFei;
                strongSelf->updateHaiWaiGouShuiFeiData(strongSelf->modelShuiFei);
                strongSelf->reloadGoodsTable();
            }
        },
        [latest](TLBaseDataRequest&) { latest(); });
}

// Stores the product, picks the SKU and then chooses among three outcomes: removed goods, no SKU
// to sell, or the normal page. The first two return early and send no inventory query.
void TLFPTGoodsDetailController::reqSucc_URL_ProductShow(TLRPTGDProductShow& request)
{
    modelPTGD->modelProduct = request.modelProductShow;
    // Must run before anything below reads skuId, because it may replace an id that is not in the
    // list with that of the first SKU.
    buildCurrentSku(skuId);
    auto info = goodsPageProductInfo(*modelPTGD);
    if (info && info->state == "Y") {
        showRemovedGoods();
        req_URL_ReqGuessLike();
        updateBottomView();
        return;
    }
    // A reply without a product also ends here: its info is null, so the removed-goods test above
    // does not match.
    if (!modelPTGD->modelProduct || modelPTGD->modelProduct->skuList.empty()) {
        showNoSkuGoods();
        return;
    }
    mdicSkuViewData = Json::object();
    mdicSkuViewData["skuID"] = skuId;
    // The product's model is mapped by now and the request is this page's own, ended with this call: the sheet's
    // two lists are taken out of its reply, not copied.
    auto& reply = request.idHandleredResult;
    // For a reply that is no object this is end(), and the loop stops before looking inside it. A
    // list that is missing or empty leaves its key out of the sheet's data.
    auto data = reply.is_object() ? reply.find("data") : reply.end();
    for (const char* key : { "skuList", "salesPropertyList" }) {
        if (data == reply.end() || !data->is_object())
            break;
        if (auto list = data->find(key); list != data->end() && list->is_array() && !list->empty())
            mdicSkuViewData[key] = std::move(*list);
    }
    // Set before the header is drawn, so that the header can show the attributes of this reply.
    modelPTGD->strCurrentAttributeValue = currentSkuAttributeValue();
    showProductHeader();
    createZXKFPodManager();
    // Tickets for goods with isBbc "Y" are requested now; for "N" they wait for reqSucc_URL_KuCun,
    // when the inventory's istlp mark is known.
    if (info && info->isBbc == "Y")
        req_URL_Tickets();
    req_URL_Inventory();
}

// Makes the given id current and looks for its SKU in the product. Without a product the id is
// still stored, so the next product reply can be matched against it.
void TLFPTGoodsDetailController::buildCurrentSku(const std::string& skuID)
{
    skuId = skuID;
    auto& product = modelPTGD->modelProduct;
    if (!product)
        return;
    for (auto& sku : product->skuList) {
        if (sku && sku->skuID == skuId) {
            modelPTGD->modelCurrentSku = sku;
            break;
        }
    }
    // The fallback applies while no SKU has been chosen yet: a page opened with an empty id and a
    // list of A and B ends up with A, and skuId becomes A's id for the requests that follow.
    if (!modelPTGD->modelCurrentSku && !product->skuList.empty() && product->skuList.front()) {
        modelPTGD->modelCurrentSku = product->skuList.front();
        skuId = modelPTGD->modelCurrentSku->skuID;
    }
}

// Switches the page to the SKU picked in the sheet. Header and sheet are redrawn at once from data
// already loaded, and the inventory query goes last, because it reads the new skuId.
void TLFPTGoodsDetailController::skuSelectView(TLFPTGDSkuSelectView& sheet, const std::string& didSelectSkuId)
{
    skuId = didSelectSkuId;
    // Assigning by key to a JSON value that is an array or a string throws, so anything but an
    // object is replaced first.
    if (!mdicSkuViewData.is_object())
        mdicSkuViewData = Json::object();
    mdicSkuViewData["skuID"] = skuId;
    buildCurrentSku(didSelectSkuId);
    showProductHeader();
    sheet.reloadDataWithModel(modelPTGD, mdicSkuViewData);
    req_URL_Inventory();
}

void TLFPTGoodsDetailController::addBrowsingHistory(const std::string& price, const std::string& shareURL)
{
    // Values are taken here on the main thread; only the copies cross to the background write.
    std::string goodsName;
    std::string imageURL;
    if (auto& sku = modelPTGD->modelCurrentSku) {
        goodsName = sku->skuName;
        if (sku->goodsImgUrlList.is_array() && !sku->goodsImgUrlList.empty()
            && sku->goodsImgUrlList.front().is_string())
            imageURL = sku->goodsImgUrlList.front().get<std::string>();
    }
    // The capture list copies each string, including the two passed by reference, and leaves out
    // the page, so the write can finish after the page is gone.
    DispatchQueue::global()->async([goods = goodsNo, goodsName, imageURL, price, shareURL, sku = skuId] {
        TLSqlite::addGoodsIdToHistory(goods, goodsName, imageURL, price, shareURL, sku);
    });
}

// Holds or frees the buy buttons in both places that have them, the page's bar and the SKU
// sheet's. Either may not exist yet. Both inventory reply handlers pass false, so a failed query
// does not leave the buttons held.
void TLFPTGoodsDetailController::setAwaitingInventory(bool isAwaiting)
{
    _isAwaitingInventory = isAwaiting;
    if (viewBottom)
        viewBottom->setBuyButtonsHeld(isAwaiting);
    if (auto sheet = skuSelectView(); sheet && sheet->viewBottom)
        sheet->viewBottom->setBuyButtonsHeld(isAwaiting);
}

void TLFPTGoodsDetailController::reqSucc_URL_KuCun(TLRPTGDInventory& request)
{
    // Records the SKU this answer is for, taken from the request; viewWillAppear compares it with
    // the page's SKU to find out whether the figures are out of date.
    _inventorySkuId = request.skuId;
    setAwaitingInventory(false);
    // Stored before the calls below, since tracking, chat, smart buy and tickets all read the
    // inventory from the model.
    modelPTGD->modelInventory = request.modelInventory;
    maima();
    auto info = goodsPageInventoryInfo(*modelPTGD);
    addBrowsingHistory(info ? info->skuPrice : "", info ? info->cpsUrl : "");
    modelPTGD->cleanSelectSkuData();
    // Warns about low stock once until initVariable resets the flag: stock of 1, 2 or 3 shows the
    // toast, 0 and 4 do not, and a second SKU with 2 left stays silent.
    if (info && info->stockNum >= 1 && info->stockNum <= 3 && !isHaveShowStockNumTiShi) {
        isHaveShowStockNumTiShi = true;
        showStockNumToast();
    }
    updateZXKFPodManager();
    applyInventoryToPage();
    auto& sku = modelPTGD->modelCurrentSku;
    // A SKU that is off sale or out of stock brings up similar goods; in the other case a view
    // left from an earlier SKU is hidden.
    if ((sku && sku->onSale == "N") || (info && info->stockState == "N")) {
        req_URL_XiangSiGoods();
    } else {
        isFirstRequestKuCun = false;
        hideRecXiangSiGoodsView();
    }
    req_URL_ShuiFeiDesc();
    if (!strModelId.empty())
        req_URL_ProductValidate();
    req_URL_SmartBuy();
    auto productInfo = goodsPageProductInfo(*modelPTGD);
    // Goods with isBbc "N" ask for tickets now. The others asked when the product arrived, so
    // their tickets are just laid out again for the new inventory.
    if (productInfo && productInfo->isBbc == "N") {
        req_URL_Tickets();
    } else {
        updateTicketsData();
        reloadGoodsTable();
    }
    req_URL_ReqGuessLike();
    req_URL_ProductEvaluate();
    loadSubPages();
}

void TLFPTGoodsDetailController::reqFail_URL_KuCun(TLRPTGDInventory& request)
{
    // Must be worked out before the next line overwrites _inventorySkuId, or the ids would match
    // every time.
    bool isSameSku = _inventorySkuId == request.skuId && modelPTGD->modelInventory;
    _inventorySkuId = request.skuId;
    setAwaitingInventory(false);
    isFirstRequestKuCun = false;
    // Separates a query that never got an answer from one that was answered with an error; toast,
    // history entry and placeholder texts all depend on it.
    bool gotNothing = RequestFailure::beingReported().kind == RequestFailure::Kind::Network;
    // A time-out comes while the phone is online: the failure, not the phone's link, tells it.
    if (!gotNothing) {
        // The visit is still recorded, with price and link left empty because this query supplied
        // neither.
        addBrowsingHistory("", "");
        showToastWithMessage(std::string("数据查询失败，请重试"));
    } else {
        showToastWithMessage(std::string(RequestFailure::networkMessage));
    }
    // A query that got nothing leaves the figures the page showed for this SKU; for another SKU its price and stock
    // are unknown, not "none found", which is the store's answer alone.
    if (gotNothing && isSameSku) {
        // For example, a refresh of SKU A that times out keeps A's price and stock on screen,
        // while a time-out right after switching from A to B goes on to the placeholder below.
        applyInventoryToPage();
        loadSubPages();
        return;
    }
    // A new inventory replaces the old one, so that figures of another SKU or area cannot stay on
    // the page. Its texts differ by cause: an unknown mark after a network failure, a "not found"
    // message otherwise.
    auto placeholder = std::make_shared<TLMPTGDInventory>();
    placeholder->itemInfo = std::make_shared<TLMPTGDInventoryItemInfo>();
    std::string unknown(TLBMoneyCompute::unknownFigure);
    placeholder->itemInfo->skuPriceDesc = gotNothing ? unknown : "未查询到相关价格";
    placeholder->itemInfo->stockStateDesc = gotNothing ? unknown : "未查到相关库存";
    // The model seeds its list with a prototype promotion; a failed query has none to show.
    placeholder->promList.clear();
    modelPTGD->modelInventory = placeholder;
    applyInventoryToPage();
    loadSubPages();
}

void TLFPTGoodsDetailController::maima()
{
    auto info = goodsPageInventoryInfo(*modelPTGD);
    auto& product = modelPTGD->modelProduct;
    // Reads the goods type from the inventory, so it has to run after the reply is stored. Goods
    // of this type send their own record and return; all others send the general page record
    // below.
    if (info && info->goodsType == goodsPageOverseasGoodsType) {
        std::string shopId = product && product->bbcShopInfo ? product->bbcShopInfo->bbcShopId : "";
        auto& sku = modelPTGD->modelCurrentSku;
        // Falls back from the SKU's name to the product's and then to an empty string, the same
        // order sharePayload uses.
        std::string goodsName = sku && !sku->skuName.empty()
            ? sku->skuName
            : (product && product->itemInfo ? product->itemInfo->goodsName : "");
        TLPTGDBCL::goodsDetailHaiWaiGouBCLWithGoodsName(
            goodsName, goodsNo, product ? product->itemInfo : nullptr, shopId, prop27);
        return;
    }
    // Optional values that are not set go out as JSON null. The source text is sent for page
    // source 3 alone, and the last argument tells whether the page was opened with a model id.
    TLPTGDBCL::PtDetailPageFinishBCLWithProductId(goodsNo, prop27, strActivityId, modelPTGD,
        prop16 ? Json(*prop16) : Json(), evar52 ? Json(*evar52) : Json(),
        enumPageSource == 3 ? Json("购物车:猜你喜欢") : Json(), !strModelId.empty());
}
