#include "src/home/screen/TLFSYViewModel.h"

#include "src/home/content/TLFShouYeConfig.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/home/screen/TLFShouYeCache.h"
#include "src/home/screen/TLMSYDefaultKeyWordItem.h"
#include "src/home/screen/TLMSYDefaultKeyWords.h"
#include "src/home/screen/TLMSYGuessULikePageInfo.h"
#include "src/home/screen/TLMSYPopHuoDong.h"
#include "src/home/screen/TLMSYShopRecommend.h"
#include "src/home/screen/TLRSYDefaultKeywords.h"
#include "src/home/screen/TLRSYGuessULike.h"
#include "src/home/screen/TLRSYHomePagePop.h"
#include "src/home/screen/TLRSYShopRecommend.h"

#include "src/checkout/area/TLAddressModel.h"
#include "src/checkout/area/TLLocationManager.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFSYViewModel)

namespace {

Ref<TLMPromsCMSTempletItem> viewModelFirstShopFloor(const Ref<TLMPromsCMS>& page)
{
    if (!page)
        return nullptr;
    for (auto& floor : page->templetList) {
        if (floor && floor->templetCode == "shopTemplet")
            return floor;
    }
    return nullptr;
}

template <class Request> void viewModelCancel(Ref<Request>& request)
{
    if (request)
        request->cancelRequest();
    request = nullptr;
}

}

TLFSYViewModel::~TLFSYViewModel()
{
    // Requests of a model that has gone end without a report.
    for (auto* request : std::initializer_list<SBRequest*> { requestCMS.get(), reqHomePagePop.get(), reqSkinTop.get(),
             reqSkinBottom.get(), reqKeywords.get(), reqGuessULike.get(), reqShopRecommend.get() }) {
        if (request)
            request->cancelRequest();
    }
}

bool TLFSYViewModel::isAreaKnown()
{
    auto area = TLLocationManager::getPrefreceAddressModel();
    return !area->levelCode(1).empty() && !area->levelCode(2).empty();
}

void TLFSYViewModel::loadHomeFloorsData()
{
    loadHomeFloorsCache();
    requestHomeData();
}

void TLFSYViewModel::loadHomeFloorsCache()
{
    auto page = std::make_shared<TLMPromsCMS>();
    if (auto floors = TLFShouYeCache::sharedShouYeFloorsData())
        page->toSelf(*floors);
    else
        page->toSelf(Json());
    TLRPromsCMS_New::filterTempletList(*page, TLFShouYeConfig::SYTempletVersionControlInfo());
    // The shop floor shows the last recommendation, none without one.
    auto recommend = std::make_shared<TLMSYShopRecommend>();
    recommend->toSelf(TLFShouYeCache::getShouYeShopRecommendData().value_or(Json()));
    if (auto floor = viewModelFirstShopFloor(page))
        floor->shopTemplet = recommend->shopRecommendList;
    modelCMS = page;
    auto protectedSelf = self<TLFSYViewModel>();
    if (blockLoadCacheFinished)
        blockLoadCacheFinished(page);
}

void TLFSYViewModel::requestHomeData()
{
    auto protectedSelf = self<TLFSYViewModel>();
    if (blockBeginRequestCMS)
        blockBeginRequestCMS();

    if (isAreaKnown()) {
        requestPromsCMS();
    } else {
        // Locate first; the area lookup runs in the background and the page request follows its completion, so
        // the main thread never waits for it.
        _locationManager = std::make_shared<TLLocationManager>();
        _locationManager->setIsGetAddress(true);
        WeakRef<TLFSYViewModel> weakSelf = protectedSelf;
        _locationManager->setGpsLocation([weakSelf](const Json& location, TLLocationManager& manager) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            manager.getAddressWithGps(location, false, [weakSelf](const Ref<TLAddressModel>&) {
                if (auto strongSelf = weakSelf.lock())
                    strongSelf->requestPromsCMS();
            });
        });
        _locationManager->turningOnLocation();
    }

    reqKeywords = std::make_shared<TLRSYDefaultKeywords>();
    WeakRef<TLFSYViewModel> weakSelf = protectedSelf;
    reqKeywords->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& request) {
            auto strongSelf = weakSelf.lock();
            auto& keywords = static_cast<TLRSYDefaultKeywords&>(request);
            if (!strongSelf || !strongSelf->blockRequestKeywordsFinished)
                return;
            strongSelf->blockRequestKeywordsFinished(keywords.modelKeywords
                    ? keywords.modelKeywords->keywordsList
                    : std::vector<Ref<TLMSYDefaultKeyWordItem>> {});
        },
        [](TLBaseDataRequest&) {});
}

void TLFSYViewModel::requestPromsCMS()
{
    viewModelCancel(requestCMS);
    auto request = std::make_shared<TLRPromsCMS_New>();
    if (isAreaKnown()) {
        auto area = TLLocationManager::getPrefreceAddressModel();
        request->dicExtendParams = { { "provinceId", area->levelCode(1) }, { "cityId", area->levelCode(2) } };
    }
    request->strKeyProms = pageKey;
    request->dicVersionControl = TLFShouYeConfig::SYTempletVersionControlInfo();
    requestCMS = request;

    WeakRef<TLFSYViewModel> weakSelf = self<TLFSYViewModel>();
    WeakRef<TLRPromsCMS_New> weakRequest = request;
    request->reqWithView(
        nullptr,
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->requestCMS)
                return;
            if (!finished->modelCMS) {
                if (strongSelf->blockRequestCMSFinished)
                    strongSelf->blockRequestCMSFinished(nullptr);
                return;
            }
            // The page is mapped and nothing reads this request's reply again: the cache takes it over rather than
            // keeping a copy of every value of the page.
            auto reply = std::make_shared<const Json>(std::move(finished->idHandleredResult));
            finished->idHandleredResult = nullptr;
            TLFShouYeCache::saveShouYeFloorsData(std::move(reply), finished->responseData);
            strongSelf->modelCMS = finished->modelCMS;
            TLBTool::setNSUserDefaultsValue(Json(strongSelf->modelCMS->serverTime), serverTimeDefaultsKey);
            if (strongSelf->blockRequestCMSFinished)
                strongSelf->blockRequestCMSFinished(strongSelf->modelCMS);
            strongSelf->handleShouYeSkin();
            strongSelf->requestShopRecommandList();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->requestCMS)
                return;
            if (strongSelf->blockRequestCMSFinished)
                strongSelf->blockRequestCMSFinished(nullptr);
        });
}

void TLFSYViewModel::requestShopRecommandList()
{
    viewModelCancel(reqShopRecommend);
    auto request = std::make_shared<TLRSYShopRecommend>();
    reqShopRecommend = request;
    WeakRef<TLFSYViewModel> weakSelf = self<TLFSYViewModel>();
    request->reqWithViewTimeOutSeconds(
        nullptr, shopRecommendTimeOut,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &finished != strongSelf->reqShopRecommend.get())
                return;
            auto floor = viewModelFirstShopFloor(strongSelf->modelCMS);
            if (!floor)
                return;
            auto& recommend = static_cast<TLRSYShopRecommend&>(finished);
            if (finished.idHandleredResult.is_object())
                TLFShouYeCache::saveShouYeShopRecommendData(finished.idHandleredResult, finished.responseData);
            floor->shopTemplet = recommend.modelShopRecommend ? recommend.modelShopRecommend->shopRecommendList
                                                              : std::vector<Ref<TLMShopTempletItem>> {};
            if (strongSelf->blockRequestCMSFinished)
                strongSelf->blockRequestCMSFinished(strongSelf->modelCMS);
        },
        [](TLBaseDataRequest&) {});
}

void TLFSYViewModel::requestGoodsListWithPageNo(long long pageNo)
{
    viewModelCancel(reqGuessULike);
    auto request = std::make_shared<TLRSYGuessULike>();
    request->intCurrentPage = pageNo;
    reqGuessULike = request;
    WeakRef<TLFSYViewModel> weakSelf = self<TLFSYViewModel>();
    request->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &finished != strongSelf->reqGuessULike.get() || !strongSelf->blockRequestGoodsFinished)
                return;
            auto& page = static_cast<TLRSYGuessULike&>(finished);
            strongSelf->blockRequestGoodsFinished(page.modelPageInfo, page.maryGoodsList);
        },
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &finished != strongSelf->reqGuessULike.get() || !strongSelf->blockRequestGoodsFinished)
                return;
            strongSelf->blockRequestGoodsFinished(nullptr, std::nullopt);
        });
}

void TLFSYViewModel::cancelGoodsList() { viewModelCancel(reqGuessULike); }

void TLFSYViewModel::requestHomePagePop()
{
    viewModelCancel(reqHomePagePop);
    auto request = std::make_shared<TLRSYHomePagePop>();
    request->setIsNotShowToastView(true);
    reqHomePagePop = request;
    WeakRef<TLFSYViewModel> weakSelf = self<TLFSYViewModel>();
    request->reqWithView(
        nullptr,
        [weakSelf](TLBaseDataRequest& finished) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf || &finished != strongSelf->reqHomePagePop.get())
                return;
            strongSelf->isShowFenQuDao(static_cast<TLRSYHomePagePop&>(finished).modelPopHuoDong);
        },
        [](TLBaseDataRequest&) {});
}
