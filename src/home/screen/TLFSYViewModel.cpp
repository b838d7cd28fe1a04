/*
 * Supplies the home screen with its data: first the cached page, then the server's, each handed
 * over through a block. The cached reply stays on record and travels with the page request, so
 * that an answer repeating it can reuse the page already shown. An accepted page is cached,
 * published and followed by the shop recommendation, which fills one of its floors; goods and the
 * pop-up have requests of their own. Callbacks hold the model weakly, and those for the page,
 * shops, goods and pop-up ignore a request that is no longer the stored one.
 */
#include "src/home/screen/TLFSYViewModel.h"

#include "src/home/content/TLFShouYeConfig.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSFloatBall.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLMRushBuyTemplet.h"
#include "src/home/content/TLMShopTempletItem.h"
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

#include <algorithm>

TULO_REGISTER_CLASS(TLFSYViewModel)

namespace {

// Returns the page's own floor, not a copy, so filling it changes the page. Null entries are
// skipped, and a missing page or floor gives null.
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

// Takes the member by reference to clear it too: a late callback of the old request then fails the
// comparison with the stored one.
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

namespace {

// Level 1 is sent as the province and level 2 as the city; a request needs both.
bool viewModelIsAreaKnown(const TLAddressModel& area)
{
    return !area.levelCode(1).empty() && !area.levelCode(2).empty();
}

}

bool TLFSYViewModel::isAreaKnown() { return viewModelIsAreaKnown(*TLLocationManager::getPrefreceAddressModel()); }

void TLFSYViewModel::loadHomeFloorsData()
{
    loadHomeFloorsCache();
    requestHomeData();
}

// Publishes the cached page, or an empty one when there is no cache, so the block is called either
// way. What a later repeat needs is recorded on the way, before filtering and the shop
// recommendation change the page.
void TLFSYViewModel::loadHomeFloorsCache()
{
    // The old records describe the previous page; if the new reply cannot be used for reuse, they
    // must stay empty.
    forgetShownReply();
    auto reply = TLFShouYeCache::sharedShouYeFloorsData();
    auto page = std::make_shared<TLMPromsCMS>();
    if (reply)
        page->toSelf(*reply);
    else
        page->toSelf(Json());
    // Each floor model stands for the element of the reply's list at its place, unless the reply held elements
    // the mapping leaves out.
    const Json* replyFloors = nullptr;
    if (reply) {
        auto found = reply->find("templetList");
        // Equal sizes are what lets a position in the model list be used in the reply's list. With
        // 5 elements and 4 floors the positions might be shifted, so nothing is recorded.
        if (found != reply->end() && found->is_array() && found->size() == page->templetList.size())
            replyFloors = &*found;
    }
    // Taken before filtering, which can shift the positions: a floor at 4 in the reply moves to 3
    // in the page when one before it is removed, yet its source is still element 4.
    std::vector<std::pair<Ref<TLMPromsCMSTempletItem>, size_t>> rushBuyFloors;
    for (size_t index = 0; replyFloors && index < page->templetList.size(); ++index) {
        if (auto& floor = page->templetList[index]; floor && floor->templetCode == "rushBuyTemplet")
            rushBuyFloors.emplace_back(floor, index);
    }
    TLRPromsCMS_New::filterTempletList(*page, TLFShouYeConfig::sharedTempletVersionControlInfo());
    auto shopFloor = viewModelFirstShopFloor(page);
    if (replyFloors) {
        // Floors that the filter took out of the page have nothing left to replace.
        std::erase_if(rushBuyFloors, [&](const auto& entry) {
            return std::find(page->templetList.begin(), page->templetList.end(), entry.first)
                == page->templetList.end();
        });
        _shownReply = reply;
        if (auto text = TLFShouYeCache::getShouYeFloorsText())
            _shownReplyText = std::make_shared<const std::string>(std::move(*text));
        _shownPage = page;
        // Saves the reply's own shops before the recommendation replaces them below;
        // repeatOfShownPage puts them back.
        if (shopFloor)
            _shopsOfShownReply = shopFloor->shopTemplet;
        _rushBuyFloorsOfShownReply = std::move(rushBuyFloors);
    }
    // The shop floor shows the last recommendation, none without one.
    auto recommend = std::make_shared<TLMSYShopRecommend>();
    if (auto recommendReply = TLFShouYeCache::sharedShouYeShopRecommendData())
        recommend->toSelf(*recommendReply);
    else
        recommend->toSelf(Json());
    if (shopFloor)
        shopFloor->shopTemplet = recommend->shopRecommendList;
    // Set before the block runs, so that a listener reading modelCMS finds the new page.
    modelCMS = page;
    // The block may drop the last outside reference to this model.
    auto protectedSelf = self<TLFSYViewModel>();
    if (blockLoadCacheFinished)
        blockLoadCacheFinished(page);
}

void TLFSYViewModel::requestHomeData()
{
    auto protectedSelf = self<TLFSYViewModel>();
    if (blockBeginRequestCMS)
        blockBeginRequestCMS();

    // The stored area is read once for the check and the request.
    if (auto area = TLLocationManager::getPrefreceAddressModel(); viewModelIsAreaKnown(*area)) {
        requestPromsCMS(*area);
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
            // The inner closure captures the weak reference again, so a slow lookup does not keep
            // the model alive.
            manager.getAddressWithGps(location, false, [weakSelf](const Ref<TLAddressModel>&) {
                // The address passed in is ignored: requestPromsCMS reads the preferred one anew,
                // and the page is requested even if the area is still unknown.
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
            // A success without a keyword model reports an empty list; a failure reports nothing.
            strongSelf->blockRequestKeywordsFinished(keywords.modelKeywords
                    ? keywords.modelKeywords->keywordsList
                    : std::vector<Ref<TLMSYDefaultKeyWordItem>> {});
        },
        [](TLBaseDataRequest&) {});
}

void TLFSYViewModel::requestPromsCMS() { requestPromsCMS(*TLLocationManager::getPrefreceAddressModel()); }

// Replaces any page request under way. With an unknown area the request goes out without province
// and city rather than with empty codes.
void TLFSYViewModel::requestPromsCMS(const TLAddressModel& area)
{
    viewModelCancel(requestCMS);
    auto request = std::make_shared<TLRPromsCMS_New>();
    if (viewModelIsAreaKnown(area))
        request->dicExtendParams = { { "provinceId", area.levelCode(1) }, { "cityId", area.levelCode(2) } };
    request->strKeyProms = pageKey;
    // Passed by address, so the version information has to outlive the request.
    request->sharedVersionControl = &TLFShouYeConfig::sharedTempletVersionControlInfo();
    // The basis for recognising a repeat; both are null when no cached reply is on record.
    request->shownReply = _shownReply;
    request->shownReplyText = _shownReplyText;
    requestCMS = request;

    WeakRef<TLFSYViewModel> weakSelf = self<TLFSYViewModel>();
    // A strong reference here would let the request own a closure that owns the request, and
    // neither would be freed.
    WeakRef<TLRPromsCMS_New> weakRequest = request;
    request->reqWithView(
        nullptr,
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            // An answer overtaken by a newer request is dropped without a report.
            if (!strongSelf || !finished || finished != strongSelf->requestCMS)
                return;
            auto page = finished->modelCMS;
            // A repeat differs from the reply sent along in the server time and the countdowns. If
            // that reply still belongs to the page on show, the page is updated in place;
            // otherwise it is mapped anew.
            if (finished->isRepeatOfShownReply) {
                // A reload may have shown the cache anew since the request was sent.
                bool isShownPage = finished->shownReply == strongSelf->_shownReply && strongSelf->_shownPage;
                // An envelope does not carry the whole reply, so the mapping first needs a full
                // one: a copy of the earlier reply with the new time and countdowns set. Clearing
                // the flag then sends this full reply down the ordinary path of the cache below.
                if (!isShownPage && finished->isEnvelopeOfRepeat) {
                    Json whole = *finished->shownReply;
                    TLRPromsCMS_New::setRepeat(
                        whole, finished->idHandleredResult["serverTime"], finished->rushBuyCountdownsOfRepeat);
                    finished->idHandleredResult = std::move(whole);
                    finished->isEnvelopeOfRepeat = false;
                }
                page = isShownPage ? strongSelf->repeatOfShownPage(
                           *finished->shownReply, finished->idHandleredResult, finished->rushBuyCountdownsOfRepeat)
                                   : TLRPromsCMS_New::pageOfReply(finished->idHandleredResult,
                                       finished->versionControl(), finished->didTagTemplateAppear);
            }
            // Has to follow repeatOfShownPage, which reads these records, and precede the saving,
            // which wants the cached value free of other holders.
            strongSelf->forgetShownReply();
            if (!page) {
                // An unusable answer is reported as null; the cache and modelCMS keep their
                // earlier content.
                if (strongSelf->blockRequestCMSFinished)
                    strongSelf->blockRequestCMSFinished(nullptr);
                return;
            }
            // The page is mapped and nothing reads this request's reply again: the cache takes it over rather than
            // keeping a copy of every value of the page.
            if (finished->isEnvelopeOfRepeat) {
                // The cached value itself takes the new server time and countdowns, once nothing here holds it
                // any more.
                TLFShouYeCache::saveShouYeFloorsDataRepeating(
                    std::move(finished->shownReply),
                    [&](Json& kept) {
                        TLRPromsCMS_New::setRepeat(kept, std::move(finished->idHandleredResult["serverTime"]),
                            finished->rushBuyCountdownsOfRepeat);
                    },
                    finished->responseData);
            } else {
                auto reply = std::make_shared<const Json>(std::move(finished->idHandleredResult));
                TLFShouYeCache::saveShouYeFloorsData(std::move(reply), finished->responseData);
            }
            finished->idHandleredResult = nullptr;
            // Must precede the block and the shop request, whose answer looks for its floor in
            // modelCMS.
            strongSelf->modelCMS = page;
            TLBTool::setNSUserDefaultsValue(Json(strongSelf->modelCMS->serverTime), serverTimeDefaultsKey);
            if (strongSelf->blockRequestCMSFinished)
                strongSelf->blockRequestCMSFinished(strongSelf->modelCMS);
            strongSelf->handleShouYeSkin();
            // Comes after the block, so the page shows without waiting for the shops; their
            // arrival calls the same block a second time with the same page.
            strongSelf->requestShopRecommandList();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->requestCMS)
                return;
            // The records of the shown reply are left in place here, so the next request can still
            // be recognised as a repeat.
            if (strongSelf->blockRequestCMSFinished)
                strongSelf->blockRequestCMSFinished(nullptr);
        });
}

// Brings the shown page up to date and returns that same object. It needs _shownPage set and moves
// the saved shops out, so it works once per record and the caller forgets the records afterwards.
Ref<TLMPromsCMS> TLFSYViewModel::repeatOfShownPage(
    const Json& shownReply, const Json& reply, const std::vector<std::pair<size_t, Json>>& countdowns)
{
    auto page = _shownPage;
    // The server time as the mapping reads it: text, a number's text, or "" when absent.
    auto times = std::make_shared<SBModel>();
    auto time = reply.find("serverTime");
    // An absent time is mapped from an empty object rather than from null.
    times->toSelf(time != reply.end() ? Json { { "serverTime", *time } } : Json::object());
    page->serverTime = times->serverTime;
    // The floors carry their own copy of the server time, so changing the page's alone would leave
    // them with the old one.
    for (auto& floor : page->templetList) {
        if (floor)
            floor->serverTime = page->serverTime;
    }
    // Undoes the cached recommendation: the floor holds the reply's own shops again until a new
    // recommendation arrives.
    if (auto floor = viewModelFirstShopFloor(page))
        floor->shopTemplet = std::move(_shopsOfShownReply);
    // The reply equals the cached one but for the countdowns, so it has the cached floor list and the ball the cached
    // page has.
    auto replyFloors = shownReply.find("templetList");
    for (auto& [shown, index] : _rushBuyFloorsOfShownReply) {
        // The page position is found by identity, while index is the place in the reply. The two
        // differ once a floor before it was filtered out, such as 3 in the page for 4 in the
        // reply.
        auto place = std::find(page->templetList.begin(), page->templetList.end(), shown);
        if (place == page->templetList.end() || replyFloors == shownReply.end() || !replyFloors->is_array()
            || index >= replyFloors->size())
            continue;
        // A new floor object built from the reply's element takes the old one's place; the list
        // keeps its length, so the iterator stays valid.
        auto floor = std::make_shared<TLMPromsCMSTempletItem>();
        floor->toSelf((*replyFloors)[index]);
        floor->serverTime = page->serverTime;
        // Countdowns are keyed by the place in the reply, not in the page. A floor without an
        // entry keeps the countdown of the earlier reply.
        auto countdown = std::find_if(
            countdowns.begin(), countdowns.end(), [place = index](const auto& entry) { return entry.first == place; });
        if (countdown != countdowns.end() && floor->rushBuyTemplet) {
            // The countdown as the mapping reads it, the rest of the floor being the shown reply's.
            auto mapped = std::make_shared<TLMRushBuyTemplet>();
            mapped->toSelf(Json { { "delayTime", countdown->second } });
            floor->rushBuyTemplet->delayTime = mapped->delayTime;
        }
        *place = std::move(floor);
    }
    // The ball is likewise mapped into a new object, provided the page still has one.
    if (auto ballValue = shownReply.find("floatBall"); page->floatBall && ballValue != shownReply.end()) {
        auto ball = std::make_shared<TLMPromsCMSFloatBall>();
        ball->toSelf(*ballValue);
        page->floatBall = std::move(ball);
    }
    return page;
}

// These records describe one reply and are cleared together; a leftover would pair the floors and
// places of one reply with the page of another.
void TLFSYViewModel::forgetShownReply()
{
    _shownReply = nullptr;
    _shownReplyText = nullptr;
    _shownPage = nullptr;
    _shopsOfShownReply.clear();
    _rushBuyFloorsOfShownReply.clear();
}

// Asks for the shops of the current page within a limited time. A failure is not reported and
// leaves the shops already on the floor.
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
            // Looked up when the answer arrives, since modelCMS may have been replaced meanwhile.
            // Without a shop floor the answer is not cached either.
            auto floor = viewModelFirstShopFloor(strongSelf->modelCMS);
            if (!floor)
                return;
            auto& recommend = static_cast<TLRSYShopRecommend&>(finished);
            // Anything but an object is kept out of the cache, so the last usable recommendation
            // survives.
            if (finished.idHandleredResult.is_object())
                TLFShouYeCache::saveShouYeShopRecommendData(finished.idHandleredResult, finished.responseData);
            // An answer without a model empties the floor instead of leaving the earlier shops.
            floor->shopTemplet = recommend.modelShopRecommend ? recommend.modelShopRecommend->shopRecommendList
                                                              : std::vector<Ref<TLMShopTempletItem>> {};
            if (strongSelf->blockRequestCMSFinished)
                strongSelf->blockRequestCMSFinished(strongSelf->modelCMS);
        },
        [](TLBaseDataRequest&) {});
}

// Loads one page of goods at a time: asking for another page abandons the one under way, whose
// result is then not reported.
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
            // A failure is reported as well, with neither page information nor a list, so the
            // owner can end its loading state.
            strongSelf->blockRequestGoodsFinished(nullptr, std::nullopt);
        });
}

// Clearing the stored request also silences an answer that is already on its way.
void TLFSYViewModel::cancelGoodsList() { viewModelCancel(reqGuessULike); }

// Asks for the pop-up and passes the mapped answer to isShowFenQuDao. A failure ends silently,
// since the home screen works without a pop-up.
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
