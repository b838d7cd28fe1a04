// The rush-buy goods page's loading: the goods, stock and guess-you-like requests, the decision to ask stock at
// all, and how each reply reaches the page model and the views. Every step after a reply runs on the main thread,
// where the page model, the area cache and the views live.

#include "src/promotions/flashsale/TLFQGDetailVC.h"

#include "src/catalog/recommend/TLMBigDataProductList.h"
#include "src/catalog/recommend/TLMBigDataRequestParam.h"
#include "src/catalog/recommend/TLRBigDataRecommend.h"
#include "src/checkout/area/TLAddressModel.h"
#include "src/network/TLCNetworkManager.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/promotions/flashsale/TLCQGBottomStatusView.h"
#include "src/promotions/flashsale/TLCQGImgPhotoView.h"
#include "src/promotions/flashsale/TLFQGDetailAddressTool.h"
#include "src/promotions/flashsale/TLFQGDetailRequest.h"
#include "src/promotions/flashsale/TLMQGDetailData.h"
#include "src/promotions/flashsale/TLMQGDetailFrame.h"
#include "src/promotions/flashsale/TLMQGDetailGoodsInfoData.h"
#include "src/promotions/flashsale/TLMQGDetailPingJiaData.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/DispatchQueue.h"

#include <nlohmann/json.hpp>

namespace {

// The path must bring its own leading slash, since none is added between it and "/mobile".
std::string qgDetailMobileURL(const char* path) { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

// Brings an area code to text, because a reply may carry it as a string or as a number while the
// address tool gives text. Values of another type become an empty string.
std::string qgDetailCodeText(const Json& code)
{
    if (code.is_string())
        return code.get<std::string>();
    return code.is_number() ? JsonDescription::jsonText(code) : std::string();
}

}

// Leaves the flag on, which is the full load: a goods request then also brings the
// recommendations, and a stock request rebuilds the area first.
void TLFQGDetailVC::req_GoodsDetail_URL_Type(unsigned long kind) { req_GoodsDetail_URL_Type(kind, true); }

// The flag's meaning depends on the kind. For goods (0) it says whether guess-you-like is loaded
// after the reply, for stock (1) whether the area is rebuilt before asking, and for guess-you-like
// (2) it is ignored. Unknown kinds do nothing.
void TLFQGDetailVC::req_GoodsDetail_URL_Type(unsigned long kind, bool condition)
{
    switch (kind) {
    case 0:
        sendGoodsDisplay(condition);
        break;
    case 1:
        sendInventory(condition);
        break;
    case 2:
        sendGuessLike();
        break;
    default:
        break;
    }
}

// Not a plain getter: each call cancels the request in progress and replaces it with a fresh one.
// Call it once per send and keep the returned reference; code that only wants to look at the
// current request must use the member.
Ref<TLFQGDetailRequest> TLFQGDetailVC::reqQGGoodsDetail()
{
    if (_reqQGGoodsDetail)
        _reqQGGoodsDetail->cancelRequest();
    _reqQGGoodsDetail = std::make_shared<TLFQGDetailRequest>();
    _reqQGGoodsDetail->enumQGDetailReqType = TLFQGDetailRequest::goodsDisplayKind;
    _reqQGGoodsDetail->salePromoItemId = rushBuyIdText();
    return _reqQGGoodsDetail;
}

// Has the same cancel-and-replace effect as reqQGGoodsDetail(). requestQGInventory() also calls it
// without sending anything, to get a carrier for a locally built answer, and that call cancels a
// stock request still in progress.
Ref<TLFQGDetailRequest> TLFQGDetailVC::reqQGInventory()
{
    if (_reqQGInventory)
        _reqQGInventory->cancelRequest();
    _reqQGInventory = std::make_shared<TLFQGDetailRequest>();
    _reqQGInventory->enumQGDetailReqType = TLFQGDetailRequest::inventoryKind;
    _reqQGInventory->salePromoItemId = rushBuyIdText();
    return _reqQGInventory;
}

// Also cancels and replaces, so two recommendation loads do not run side by side through this
// member.
Ref<TLRBigDataRecommend> TLFQGDetailVC::reqQGGuessLike()
{
    if (_reqQGGuessLike)
        _reqQGGuessLike->cancelAllRequest();
    _reqQGGuessLike = std::make_shared<TLRBigDataRecommend>();
    return _reqQGGuessLike;
}

void TLFQGDetailVC::sendGoodsDisplay(bool condition)
{
    auto request = reqQGGoodsDetail();
    Json params = Json::object();
    // A null id leaves the parameter out entirely rather than sending it as a text.
    if (!strRushBuyId.is_null())
        params["salePromoItemId"] = rushBuyIdText();
    // Page and request are both captured weakly, so the callback extends the life of neither. If
    // one of them is gone when the reply arrives, the reply is ignored.
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    WeakRef<TLFQGDetailRequest> weakRequest = request;
    request->reqWithViewParamsUrl(
        view(), params, qgDetailMobileURL(TLFQGDetailRequest::goodsDisplayPath),
        [weakSelf, weakRequest, condition](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished)
                return;
            // The reply is applied before the tracking is sent, because sendPageTracking() reads
            // modelFrameDetail and modelDianPu, which applyGoodsDisplay() sets.
            strongSelf->handleReqSuccessWithResult(finished, condition);
            strongSelf->sendPageTracking();
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->goodsDisplayFailed();
        });
}

// Tells two failures apart. With a network present the load itself failed and an alert offers
// going back or retrying; with none, or without a network manager, the no-network view covers the
// page below the top 64 points.
void TLFQGDetailVC::goodsDisplayFailed()
{
    auto manager = TLCNetworkManager::shareManager();
    if (manager && manager->currentNetworkStatus() != TLNetworkStatus::NotReachable) {
        showAlertWithMessage(loadFailedText, self<TLFQGDetailVC>(), std::string("返回"), std::string("重试"));
        return;
    }
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    // The view's callback repeats the goods request with the flag on, so a successful retry brings
    // stock and recommendations as well.
    showNoNetOnSelfWithFrame(
        CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64), [weakSelf](long) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->req_GoodsDetail_URL_Type(TLFQGDetailRequest::goodsDisplayKind);
        });
}

// Routes by the kind stored in the request itself, so a network reply and the answer made by
// buildFailedInventory() take the same path. An object that is not a TLFQGDetailRequest, or has
// another kind, is ignored.
void TLFQGDetailVC::handleReqSuccessWithResult(const Ref<NSObject>& result, bool condition)
{
    auto request = std::dynamic_pointer_cast<TLFQGDetailRequest>(result);
    if (!request)
        return;
    if (request->enumQGDetailReqType == TLFQGDetailRequest::goodsDisplayKind)
        applyGoodsDisplay(request, condition);
    else if (request->enumQGDetailReqType == TLFQGDetailRequest::inventoryKind)
        applyInventory(request);
}

// Turns a goods reply into the page's state. The order matters: row heights are measured first,
// then the frame becomes the page model, then the table reloads, and only then are the bar,
// pictures and customer-service icon filled. A reply without a frame leaves the page as it was.
void TLFQGDetailVC::applyGoodsDisplay(const Ref<TLFQGDetailRequest>& request, bool condition)
{
    auto frame = request->modelDetailFrame;
    if (!frame)
        return;
    auto entry = frame->modelGoodsDetailData;
    // The text layout measures with the main thread's metrics, so it happens here rather than where the reply
    // was read.
    if (entry)
        frame->caculateCellHeightWithGoodsInfoData(entry, frame->modelDetailData);
    modelFrameDetail = frame;
    // Set on every applied reply, to null if need be, so the shop of an earlier reply does not
    // stay behind.
    modelDianPu = frame->modelDetailData ? frame->modelDetailData->bbcShopInfo : nullptr;
    if (sbTableView)
        sbTableView->reloadData();
    if (!entry) {
        // A promotion without a SKU has nothing to show or buy: no bar and no stock question.
        showEmptyViewOnSelf();
        return;
    }
    hiddenWarningView();
    imgvBottomStatus()->setModelDetailGoodsInfo(entry);
    viewImgPhoto()->showImgPhotoWithWebImages(entry->goodsImgUrlList);
    viewPushTip2Top();
    addKeFuView();
    // The follow-ups touch the area cache and the page model, which live on the main thread: they run on a
    // later turn of it, after the page tracking of this reply.
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    DispatchQueue::main()->async([weakSelf, condition] {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // Stock is asked after each reply that has an entry, whatever the flag says; only the
        // recommendations depend on it.
        strongSelf->requestQGInventory();
        if (condition)
            strongSelf->req_GoodsDetail_URL_Type(2, false);
    });
}

// Decides whether the server has to be asked for stock. No list of cities means no restriction, so
// the answer is yes. Otherwise the cached city must be in the list: with divisionCode ["1001",
// "1002"], city "1002" gives true and "1003" gives false.
bool TLFQGDetailVC::needInventoryInquiry() const
{
    auto& entry = goodsEntry();
    if (!entry || !entry->divisionCode.is_array() || entry->divisionCode.empty())
        return true;
    // Level 2 is the city, the same level that is sent as cityId in the stock parameters.
    auto city = TLFQGDetailAddressTool::qgDetailAddress()->levelCode(2);
    for (auto& code : entry->divisionCode) {
        if (qgDetailCodeText(code) == city)
            return true;
    }
    return false;
}

// The decision waits in the address tool's callback because needInventoryInquiry() reads the
// cached area, which is being rebuilt here.
void TLFQGDetailVC::requestQGInventory()
{
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    TLFQGDetailAddressTool::qgDetailAddressIsNeedUpdate(true, [weakSelf](const Ref<TLAddressModel>&) {
        auto strongSelf = weakSelf.lock();
        if (!strongSelf)
            return;
        // The area has just been rebuilt, so the stock request is told not to do it again. For a
        // city outside the list no request is sent: the page gets a locally built "无货" answer.
        if (strongSelf->needInventoryInquiry())
            strongSelf->req_GoodsDetail_URL_Type(TLFQGDetailRequest::inventoryKind, false);
        else
            strongSelf->buildFailedInventory(strongSelf->reqQGInventory(), false);
    });
}

// Builds the body of the stock question, or null when there is no goods entry to ask about.
Json TLFQGDetailVC::priFuncAssemblyInventoryParamsIsNeedUpdateAddress(bool update) const
{
    auto& entry = goodsEntry();
    if (!entry)
        return nullptr;
    if (update)
        TLFQGDetailAddressTool::qgDetailAddressIsNeedUpdate(true, nullptr);
    auto address = TLFQGDetailAddressTool::qgDetailAddress();
    Json params = Json::object();
    const char* keys[] = { "provinceId", "cityId", "districtId", "townId" };
    // Levels count from 1 and the key array from 0, hence level - 1. Levels without a code are
    // left out: an area known down to its city sends provinceId and cityId only.
    for (int level = 1; level <= 4; ++level) {
        auto code = address->levelCode(level);
        if (!code.empty())
            params[keys[level - 1]] = code;
    }
    params["inventoryFlag"] = "Y";
    params["supportFlag"] = "Y";
    params["priceFlag"] = "N";
    // The list holds a single object, the SKU shown on the page.
    params["goodsList"] = Json::array({ { { "activityId", entry->grouponActivityId }, { "goodsNo", entry->goodsNo },
        { "skuID", entry->skuID }, { "itemFlag", 4 } } });
    return params;
}

void TLFQGDetailVC::sendInventory(bool rebuildAddress)
{
    auto& entry = goodsEntry();
    if (!entry)
        return;
    // Must come before addressAsked is filled below. Building the parameters may rebuild the
    // cached area, and the request should record the area after that.
    auto params = priFuncAssemblyInventoryParamsIsNeedUpdateAddress(rebuildAddress);
    auto request = reqQGInventory();
    // The request carries the SKU, shop and area it was asked for, so its reply can be read in
    // that context even if the page has moved on.
    request->strCurrentSkuID = entry->skuID;
    request->strBbcShopName = modelDianPu ? modelDianPu->bbcShopName : std::string();
    request->isBbc = TLMQGDetailFrame::isBbc(modelFrameDetail->modelDetailData.get());
    // A copy is stored, so a later change of the cached area does not alter what this request says
    // it asked.
    request->addressAsked = TLFQGDetailAddressTool::qgDetailAddress()->copy();
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    WeakRef<TLFQGDetailRequest> weakRequest = request;
    request->reqWithViewParamsUrl(
        view(), params, qgDetailMobileURL(TLFQGDetailRequest::inventoryPath),
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (strongSelf && finished)
                strongSelf->handleReqSuccessWithResult(finished, false);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            // A failed request is shown as out of stock through the same path as a real answer, so
            // the address row and the bottom bar are still brought up to date.
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (strongSelf && finished)
                strongSelf->buildFailedInventory(finished, true);
        });
}

// Makes an out-of-stock answer without the server and feeds it to handleReqSuccessWithResult()
// like a reply. It starts from the page's current address texts, so those it does not override
// survive.
void TLFQGDetailVC::buildFailedInventory(const Ref<TLFQGDetailRequest>& request, bool)
{
    if (!request)
        return;
    auto frame = std::make_shared<TLMQGDetailFrame>();
    TLMQGDetailAddressDict dict;
    if (modelFrameDetail && modelFrameDetail->mdicAddress)
        dict = *modelFrameDetail->mdicAddress;
    // The area was rebuilt from the saved one just before the decision, so both cases read the cache.
    dict.address = TLFQGDetailAddressTool::qgDetailAddress();
    dict.texts["stockStateDesc"] = "无货";
    dict.texts["freightLH"] = "";
    // Only stores the dictionary. The measuring follows in applyInventory(), so doing it here
    // would be double work.
    frame->updateAddressInfoWithoutKVO(dict);
    request->modelDetailFrame = frame;
    handleReqSuccessWithResult(request, false);
}

// Merges the stock answer into the page's existing frame instead of replacing it, because the
// answer's frame knows only address and stock, while goods, specification and review rows live in
// the page's frame.
void TLFQGDetailVC::applyInventory(const Ref<TLFQGDetailRequest>& request)
{
    auto answer = request->modelDetailFrame;
    if (!answer || !modelFrameDetail)
        return;
    // Setting the answer's own dictionary again looks redundant but runs the layout: it computes
    // rectAddress, rectTiShiYu and fltThirdCellH, which are copied below. Without it the old sizes
    // would be copied.
    answer->setMdicAddress(answer->mdicAddress);
    modelFrameDetail->rectAddress = answer->rectAddress;
    modelFrameDetail->rectTiShiYu = answer->rectTiShiYu;
    modelFrameDetail->stockNum = answer->stockNum;
    modelFrameDetail->stockNumDesc = answer->stockNumDesc;
    // The page's frame takes the dictionary without a second layout, since its rectangles have
    // just been copied from the answer.
    modelFrameDetail->updateAddressInfoWithoutKVO(answer->mdicAddress);
    auto stockState = modelFrameDetail->mdicAddress ? modelFrameDetail->mdicAddress->text("stockStateDesc") : "";
    auto bar = imgvBottomStatus();
    bar->setStrKuCun(stockState);
    bar->setStrStockNum(modelFrameDetail->stockNum);
    // The SKU view is refreshed only if it has been created; this step does not create it.
    if (viewSku) {
        viewSku->setDic(priFuncAssemblySkuViewParamsFromNet(true));
        viewSku->setIntGoodsCount(intGoodsCount);
    }
    updateKeFuGoodsData(tlPinGoodsDetailData());
    modelFrameDetail->fltThirdCellH = answer->fltThirdCellH;
    auto& rows = modelFrameDetail->maryCellHeight;
    // The address row is the third one, index 2, by the order in which
    // caculateCellHeightWithGoodsInfoData() builds the list. The size check keeps a shorter list
    // from being written past its end.
    if (rows.size() > 2)
        rows[2] = TLMQGDetailRow { TLMQGDetailFrame::diZhiRow, answer->fltThirdCellH };
    if (sbTableView)
        sbTableView->reloadData();
}

// The goods entry comes either from the page model or from the one the bottom bar holds. The bar
// is reached through a weak reference, so if it is gone the entry is simply not filled in.
TLFQGDetaiSkuView::Dic TLFQGDetailVC::priFuncAssemblySkuViewParamsFromNet(bool fromPageModel) const
{
    TLFQGDetaiSkuView::Dic dic;
    if (fromPageModel)
        dic.salePromoInfo = goodsEntry();
    else if (auto bar = _imgvBottomStatus.lock())
        dic.salePromoInfo = bar->modelDetailGoodsInfo();
    if (modelFrameDetail && modelFrameDetail->modelDetailData) {
        dic.skuList = modelFrameDetail->modelDetailData->skuList;
        dic.salesPropertyList = modelFrameDetail->modelDetailData->salesPropertyList;
    }
    dic.frameCountCell = modelFrameDetail;
    return dic;
}

// Recommendations are an extra: the network toast is switched off and a failure changes nothing on
// the page. Without a goods entry the request still goes out, with empty product and SKU ids.
void TLFQGDetailVC::sendGuessLike()
{
    auto& entry = goodsEntry();
    auto request = reqQGGuessLike();
    auto param = std::make_shared<TLMBigDataRequestParam>();
    param->boxid = strBoxid;
    param->uni = strBoxid;
    param->pid = entry ? entry->goodsNo : std::string();
    param->sid = entry ? entry->skuID : std::string();
    request->modelReqParam = param;
    request->isShowToastView4NetWorkState = false;
    WeakRef<TLFQGDetailVC> weakSelf = self<TLFQGDetailVC>();
    WeakRef<TLRBigDataRecommend> weakRequest = request;
    request->netWorkWithURL(
        std::nullopt, Json(),
        [weakSelf, weakRequest](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            // An empty answer returns before anything is touched, so a list shown earlier stays.
            if (!strongSelf || !finished || !finished->maryProductList || finished->maryProductList->empty())
                return;
            auto& group = finished->maryProductList->front();
            if (!group || group->lst.empty())
                return;
            auto& list = group->lst;
            // Only the first group is used, and at most three products of it: five give the first
            // three, two give both. assign() replaces the previous list rather than adding to it.
            strongSelf->aryGuessLike.assign(
                list.begin(), list.begin() + static_cast<long>(std::min<size_t>(3, list.size())));
            strongSelf->addGuessLikeRow();
            if (strongSelf->sbTableView)
                strongSelf->sbTableView->reloadData();
        },
        [](const Ref<TLNetWorking>&, const Ref<HTTPRequestOperation>&) {});
}

// Adds the recommendation row at most once. It is appended last, so checking the last row is
// enough to keep a repeated reply from adding another.
void TLFQGDetailVC::addGuessLikeRow()
{
    if (!modelFrameDetail)
        return;
    auto& rows = modelFrameDetail->maryCellHeight;
    if (rows.empty() || rows.back().kind != TLMQGDetailFrame::moreLikeRow)
        rows.push_back(TLMQGDetailRow { TLMQGDetailFrame::moreLikeRow, TLMQGDetailFrame::moreLikeRowHeight });
}
