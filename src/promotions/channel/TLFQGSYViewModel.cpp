/*
 * Loads the channel's content page and the goods pages of its time slots, and hands them to the
 * screens through two blocks. The content page goes through setModelTimeStateAndBlock, which works
 * out each slot's state and picks the one to open. A goods page comes from the cache or the
 * network by way of refreshQGPageDataWithIndex, and loadMoreData continues it after the last floor
 * and goods remembered in strTempletId and strGoodsId. All of this shares one instance, so
 * curTagIndex and strKeyProms must name the wanted slot before more is loaded. A null page tells
 * the receiver that there is nothing to show, and replies of a replaced request are ignored.
 */
#include "src/promotions/channel/TLFQGSYViewModel.h"

#include "src/home/content/TLMCommonTabTagItem.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMGoodsTemplet.h"
#include "src/home/content/TLMPromsCMS.h"
#include "src/home/content/TLMPromsCMSTempletItem.h"
#include "src/home/content/TLRPagePromsCMS_New.h"
#include "src/home/content/TLRPromsCMS_New.h"
#include "src/promotions/channel/TLFQGTools.h"

#include "src/foundation/TLBTool.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/Registration.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFQGSYViewModel)

namespace {

// Returns a reference to the slot itself, so that shareInstance can fill it and resetForTesting
// can empty it.
Ref<TLFQGSYViewModel>& sharedViewModel()
{
    static Ref<TLFQGSYViewModel> instance;
    return instance;
}

// The pointer leads into the given dictionary and is valid only while that lives unchanged. A
// value that is not an object and a missing key both give null, which the helpers below accept, so
// lookups can be nested without further tests.
const Json* modelField(const Json& dictionary, const char* key)
{
    if (!dictionary.is_object())
        return nullptr;
    auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &*found;
}

bool modelIsNonEmptyArray(const Json* value) { return value && value->is_array() && !value->empty(); }

bool modelIsNonEmptyObject(const Json* value) { return value && value->is_object() && !value->empty(); }

// A value of another type reads as empty rather than throwing: the number 12 gives an empty text,
// not "12".
std::string nonEmptyText(const Json* value)
{
    return value && value->is_string() ? value->get<std::string>() : std::string();
}

// A number, or the leading digits of a text ("1.0" reads 1); nothing otherwise.
std::optional<long long> modelIntegerValue(const Json* value)
{
    if (!value)
        return std::nullopt;
    if (value->is_number())
        return JsonNumber::integerOr<long long>(*value, 0LL);
    if (!value->is_string())
        return std::nullopt;
    auto text = value->get<std::string>();
    size_t digits = 0;
    // Only plain digits at the start count: "12ab" reads 12, while "-1" and " 1" read nothing.
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0)
        return std::nullopt;
    // At most 18 digits are converted. A 64-bit integer holds every 18-digit number but not every
    // 19-digit one, for which stoll would throw.
    return std::stoll(text.substr(0, std::min<size_t>(digits, 18)));
}

std::optional<NSDate> modelReadDate(const std::string& text)
{
    NSDateFormatter formatter;
    formatter.setDateFormat(TLFQGSYViewModel::dateFormat);
    return formatter.dateFromString(text);
}

Ref<UIView> indicatorView()
{
    auto application = UIApplication::sharedApplication();
    return application ? application->keyWindow() : nullptr;
}

// A content request for the page key with the floor formats it takes, for the stored area.
Ref<TLRPromsCMS_New> contentRequest(Ref<TLRPromsCMS_New> request, const std::string& keyProms, Json versions)
{
    request->strKeyProms = keyProms;
    request->dicExtendParams = TLFQGSYViewModel::areaParameters();
    request->dicVersionControl = std::move(versions);
    return request;
}

// Each call parses into a new object, so a caller may change haveMorePage on the result without
// touching the cached entry.
Ref<TLMPromsCMS> pageFromReply(const Json& reply)
{
    auto page = std::make_shared<TLMPromsCMS>();
    page->toSelf(reply);
    return page;
}

}

// Created on first use and then kept for the life of the process. After resetForTesting the next
// call makes a new instance, while earlier holders keep the old one.
Ref<TLFQGSYViewModel> TLFQGSYViewModel::shareInstance()
{
    auto& instance = sharedViewModel();
    if (!instance)
        instance = std::make_shared<TLFQGSYViewModel>();
    return instance;
}

void TLFQGSYViewModel::resetForTesting() { sharedViewModel().reset(); }

// Province and city go together or not at all: if either code is missing, empty or not a text, the
// request carries no area parameters.
Json TLFQGSYViewModel::areaParameters()
{
    auto area = TLBTool::getNSUserDefaultsValueForKey("areaInfo");
    if (!modelIsNonEmptyObject(&area))
        return Json::object();
    auto code = [&](const char* part) {
        auto dictionary = modelField(area, part);
        return dictionary ? nonEmptyText(modelField(*dictionary, "divisionCode")) : std::string();
    };
    auto province = code("provinceDict");
    auto city = code("cityDict");
    if (province.empty() || city.empty())
        return Json::object();
    return { { "provinceId", province }, { "cityId", city } };
}

void TLFQGSYViewModel::requestPromsCMS()
{
    // A new load replaces the running one. The callbacks compare their request with reqCMS as
    // well, so a reply that still comes through after the cancel changes nothing.
    if (reqCMS)
        reqCMS->cancelRequest();
    auto request = contentRequest(std::make_shared<TLRPromsCMS_New>(), channelPageKey,
        { { "focusPhotoListTemplet", "1" }, { "commonTabTagTemplet", "1" }, { "commonBottomColumnTemplet", "1" } });
    // Stored before the request starts, because the callbacks accept only the request that reqCMS
    // holds.
    reqCMS = request;
    WeakRef<TLFQGSYViewModel> weakSelf = self<TLFQGSYViewModel>();
    // The handlers are handed to the request, so a strong reference to it in them could keep the
    // request alive through itself.
    WeakRef<TLRPromsCMS_New> weakRequest = request;
    request->reqWithView(
        indicatorView(),
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->reqCMS)
                return;
            // A successful reply without a parsed page is reported like a failure, and the
            // previous modelCMS stays.
            if (!finished->modelCMS) {
                if (strongSelf->blockReqCMSFinished)
                    strongSelf->blockReqCMSFinished(nullptr);
                return;
            }
            strongSelf->modelCMS = finished->modelCMS;
            strongSelf->setModelTimeStateAndBlock();
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (!strongSelf || !finished || finished != strongSelf->reqCMS)
                return;
            if (strongSelf->blockReqCMSFinished)
                strongSelf->blockReqCMSFinished(nullptr);
        });
}

void TLFQGSYViewModel::setModelTimeStateAndBlock()
{
    // The blocks run foreign code that may release this instance or start another load. The local
    // references keep the object and this page, with the slots read from it, alive until the
    // method ends.
    auto protectedSelf = self<TLFQGSYViewModel>();
    auto page = modelCMS;
    if (!page)
        return;
    Ref<TLMPromsCMSTempletItem> tabFloor;
    for (auto& floor : page->templetList) {
        if (floor && floor->templetCode == "commonTabTagTemplet") {
            tabFloor = floor;
            break;
        }
    }
    // Without a slot floor there is nothing to choose: the page is passed on and curTagIndex keeps
    // its value.
    if (!tabFloor) {
        if (blockReqCMSFinished)
            blockReqCMSFinished(page);
        return;
    }
    const auto& slots = tabFloor->commonTabTagTemplet;
    std::optional<size_t> running;
    std::optional<size_t> coming;
    for (size_t index = 0; index < slots.size(); ++index) {
        auto& slot = slots[index];
        // A null slot is skipped but keeps its place, so the chosen index still fits the full
        // list.
        if (!slot)
            continue;
        // Judged by the server's time from the same page, so a device clock that is wrong does not
        // shift the slots.
        slot->timeState = compareStartDate(slot->rushBuyStartDate, slot->rushBuyEndDate, page->serverTime);
        // A slot whose start cannot be read keeps the name that came with the content.
        if (auto tag = getTagName(slot->rushBuyStartDate); !tag.empty())
            slot->tagName = tag;
        if (!running && slot->timeState == timeStateRunning)
            running = index;
        if (!coming && slot->timeState == timeStateComing)
            coming = index;
    }
    // The first running slot wins, then the first coming one. States over, running, coming choose
    // index 1; over, coming also choose 1, but with a null goods page since nothing is on sale
    // yet. If all are over, two or more slots open the first, while a single one leaves the index
    // alone and reports the null page.
    std::optional<size_t> chosen = running;
    bool tellsNoGoodsPage = false;
    if (!chosen && coming) {
        chosen = coming;
        tellsNoGoodsPage = true;
    } else if (!chosen) {
        if (slots.size() >= 2)
            chosen = 0;
        else
            tellsNoGoodsPage = true;
    }
    // The fallback to the first slot is made without looking at it, so it can still be null here.
    if (chosen && slots[*chosen]) {
        curTagIndex = static_cast<long long>(*chosen);
        curTagName = slots[*chosen]->tagName;
    }
    // The channel page goes out first, and the goods block is read only afterwards, so a receiver
    // that sets it while handling the channel page still gets the null goods page.
    if (blockReqCMSFinished)
        blockReqCMSFinished(page);
    if (tellsNoGoodsPage && blockReqPageCMSFinished)
        blockReqPageCMSFinished(nullptr, false);
}

// Both bounds belong to the slot. From 10:00 to 12:00, the time 09:59 is coming, 10:00 and 12:00
// are running, and 12:01 is over.
std::string TLFQGSYViewModel::compareStartDate(
    const std::string& startDate, const std::string& endDate, const std::string& currentDate)
{
    auto start = modelReadDate(startDate);
    auto end = modelReadDate(endDate);
    // A slot whose bounds cannot be read cannot be bought; a server time that cannot be read is now.
    if (!start || !end)
        return timeStateOver;
    auto current = modelReadDate(currentDate).value_or(NSDate::date());
    double since = current.timeIntervalSinceDate(*start);
    double left = end->timeIntervalSinceDate(current);
    if (since < 0)
        return timeStateComing;
    return left >= 0 ? timeStateRunning : timeStateOver;
}

// Gives the start as a 24-hour time, such as "20:00" for eight in the evening, or an empty text if
// the date cannot be read.
std::string TLFQGSYViewModel::getTagName(const std::string& date)
{
    auto parsed = modelReadDate(date);
    if (!parsed)
        return {};
    NSDateFormatter formatter;
    formatter.setDateFormat("HH:mm");
    return formatter.stringFromDate(*parsed);
}

void TLFQGSYViewModel::clearAnchors()
{
    strTempletId.clear();
    strGoodsId.clear();
}

// Answers from the cache when allowed, otherwise from the network. With a cache hit the block runs
// before this method returns, so callers must have set it and their own state beforehand.
void TLFQGSYViewModel::refreshQGPageDataWithIndex(long long pageIndex, const std::string& keyProms, bool isFromCache)
{
    curTagIndex = pageIndex;
    strKeyProms = keyProms;
    // Anchors belong to one page: a shared instance must not continue another page's floor.
    clearAnchors();
    auto entry = TLFQGTools::getCacheDataWithPageIndex(std::to_string(pageIndex));
    // An entry counts only if it has floors. saveCatheData can store an empty floor list, and such
    // an entry leads to a new request instead of an empty page.
    if (isFromCache && entry && modelIsNonEmptyObject(&*entry)
        && modelIsNonEmptyArray(modelField(*entry, "templetList"))) {
        modelCMS = pageFromReply(*entry);
        // The anchors are taken from the cached page, so loading more continues after the goods
        // already stored in it.
        getCurTempletIdAndLastGoodsIdWithPromsCMS(*modelCMS);
        deliverPage(modelCMS, false);
        return;
    }
    TLFQGTools::removeCatheDataWithPageIndex(pageIndex);
    reqGoodsListWithIndex(pageIndex, keyProms);
}

void TLFQGSYViewModel::reqGoodsListWithIndex(long long pageIndex, const std::string& keyProms)
{
    curTagIndex = pageIndex;
    strKeyProms = keyProms;
    // Repeats the clearing done by refreshQGPageDataWithIndex, so a load started directly here
    // does not inherit anchors or a cache entry either.
    clearAnchors();
    TLFQGTools::removeCatheDataWithPageIndex(pageIndex);
    if (reqProductCMS) {
        reqProductCMS->cancelRequest();
        reqProductCMS = nullptr;
    }
    // Asks for goods floors and picture floors, the same two kinds that saveCatheData keeps.
    auto request = contentRequest(
        std::make_shared<TLRPromsCMS_New>(), keyProms, { { "productTemplet", "1" }, { "floorPhotoTemplet", "1" } });
    reqProductCMS = request;
    WeakRef<TLFQGSYViewModel> weakSelf = self<TLFQGSYViewModel>();
    WeakRef<TLRPromsCMS_New> weakRequest = request;
    request->reqWithView(
        indicatorView(),
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            if (strongSelf && finished && finished == strongSelf->reqProductCMS)
                strongSelf->goodsPageArrived(*finished);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&) {
            auto strongSelf = weakSelf.lock();
            auto finished = weakRequest.lock();
            // A failed first load goes out as a null page with isLoadMore false, which
            // distinguishes it from a failed continuation.
            if (strongSelf && finished && finished == strongSelf->reqProductCMS)
                strongSelf->deliverPage(nullptr, false);
        });
}

void TLFQGSYViewModel::goodsPageArrived(TLRPromsCMS_New& request)
{
    auto stamped = addServiceTimeToTemplate(request.idHandleredResult);
    if (request.modelCMS)
        getCurTempletIdAndLastGoodsIdWithPromsCMS(*request.modelCMS);
    // Saved before delivery, because loadMoreData reads this entry back and the receiver may ask
    // for more at once.
    saveCatheData(stamped);
    auto page = pageFromReply(stamped);
    // Set whatever the reply said, so that the list asks at least once. If the page left no
    // anchor, loadMoreData answers with haveMorePage false and the loading ends there.
    page->haveMorePage = true;
    deliverPage(page, false);
}

void TLFQGSYViewModel::loadMoreData()
{
    // At most one continuation runs at a time; asking again drops the earlier one, so the same
    // goods are not added by two replies.
    if (reqPageCMS) {
        reqPageCMS->cancelRequest();
        reqPageCMS = nullptr;
    }
    if (strTempletId.empty()) {
        // Nothing to continue (the page ends without a floor of one goods a row): the page stays as cached, with
        // nothing more to load.
        hasMore = false;
        auto entry = TLFQGTools::getCacheDataWithPageIndex(std::to_string(curTagIndex));
        if (!entry || !modelIsNonEmptyObject(&*entry))
            return;
        auto page = pageFromReply(*entry);
        page->haveMorePage = false;
        deliverPage(page, true);
        return;
    }
    auto request = std::make_shared<TLRPagePromsCMS_New>();
    // contentRequest fills the object through its base type, so its result is not needed and
    // request keeps the type that the calls below use.
    contentRequest(request, strKeyProms, { { "productTemplet", "1" } });
    // Added after contentRequest, which replaces dicExtendParams as a whole and would wipe the
    // anchors if they were set earlier.
    request->dicExtendParams["templetId"] = strTempletId;
    request->dicExtendParams["goodsId"] = strGoodsId;
    reqPageCMS = request;
    WeakRef<TLFQGSYViewModel> weakSelf = self<TLFQGSYViewModel>();
    WeakRef<TLRPagePromsCMS_New> weakRequest = request;
    request->reqSuccess(
        [weakSelf, weakRequest](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (strongSelf && weakRequest.lock() == strongSelf->reqPageCMS)
                strongSelf->moreGoodsArrived(finished.idHandleredResult);
        },
        [weakSelf, weakRequest](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            // The null page comes with isLoadMore true: the continuation failed, not the page
            // already shown.
            if (strongSelf && weakRequest.lock() == strongSelf->reqPageCMS)
                strongSelf->deliverPage(nullptr, true);
        },
        [](TLBaseDataRequest&) {});
}

void TLFQGSYViewModel::moreGoodsArrived(const Json& reply)
{
    auto stamped = addServiceTimeToTemplate(reply);
    // A reply with at least one goods means there may be more; an empty or missing list ends the
    // paging.
    hasMore = modelIsNonEmptyArray(modelField(stamped, "goodsList"));
    // The reply is saved first and the page is then read back from the cache, so the receiver gets
    // the stored page rather than the bare reply.
    TLFQGTools::saveQGSYListData(stamped, curTagIndex);
    auto entry = TLFQGTools::getCacheDataWithPageIndex(std::to_string(curTagIndex));
    if (!entry || !modelIsNonEmptyObject(&*entry))
        return;
    auto page = pageFromReply(*entry);
    page->haveMorePage = hasMore;
    // Moves the anchors to the end of the page just read, so the next call continues from there
    // instead of asking for the same goods again.
    getCurTempletIdAndLastGoodsIdWithPromsCMS(*page);
    deliverPage(page, true);
}

void TLFQGSYViewModel::deliverPage(const Ref<TLMPromsCMS>& page, bool isLoadMore)
{
    // Keeps the instance alive while the block runs, in case the receiver lets go of it.
    auto protectedSelf = self<TLFQGSYViewModel>();
    if (blockReqPageCMSFinished)
        blockReqPageCMSFinished(page, isLoadMore);
}

// Works on a copy and handles two shapes: a page with floors, or a bare goods list as sent for a
// continuation. A reply that is not an object becomes an empty one and comes out with haveMorePage
// false. An empty floor list is treated as the second shape.
Json TLFQGSYViewModel::addServiceTimeToTemplate(const Json& reply)
{
    Json stamped = reply.is_object() ? reply : Json::object();
    Json serverTime = stamped.value("serverTime", Json());
    // A reply without a server time stamps nothing: the cache's property lists cannot hold a null.
    auto stamp = [&](Json& dictionary) {
        if (!serverTime.is_null())
            dictionary["serverTime"] = serverTime;
    };
    auto stampGoods = [&](Json& goodsList) {
        for (auto& goods : goodsList) {
            if (goods.is_object())
                stamp(goods);
        }
    };
    auto floors = stamped.find("templetList");
    if (floors != stamped.end() && modelIsNonEmptyArray(&*floors)) {
        stamped["haveMorePage"] = true;
        for (auto& floor : *floors) {
            if (!floor.is_object() || floor.value("templetCode", Json()) != "productTemplet")
                continue;
            // The version may come as a number or a text, so 1, "1" and "1.0" all pass; other
            // versions stay unstamped.
            if (modelIntegerValue(modelField(floor, "templetVerson")) != 1)
                continue;
            // The floor is stamped before its row count is looked at. A floor with two goods a row
            // therefore carries the server time itself, but its goods do not.
            stamp(floor);
            auto goodsTemplet = floor.find("goodsTemplet");
            if (goodsTemplet == floor.end() || !modelIsNonEmptyObject(&*goodsTemplet))
                continue;
            if (modelIntegerValue(modelField(*goodsTemplet, "prodRowNum")) != 1)
                continue;
            auto goodsList = goodsTemplet->find("goodsList");
            if (goodsList != goodsTemplet->end() && modelIsNonEmptyArray(&*goodsList))
                stampGoods(*goodsList);
        }
        return stamped;
    }
    stamp(stamped);
    auto goodsList = stamped.find("goodsList");
    if (goodsList != stamped.end() && modelIsNonEmptyArray(&*goodsList)) {
        stamped["haveMorePage"] = true;
        stampGoods(*goodsList);
    } else {
        stamped["haveMorePage"] = false;
    }
    return stamped;
}

// Stores a reduced copy of the page under curTagIndex, which must therefore still name the slot
// that was requested.
void TLFQGSYViewModel::saveCatheData(const Json& stampedReply)
{
    if (!modelIsNonEmptyObject(&stampedReply))
        return;
    Json entry = Json::object();
    Json floors = Json::array();
    if (auto list = modelField(stampedReply, "templetList"); list && list->is_array()) {
        for (auto& floor : *list) {
            auto code = floor.is_object() ? floor.value("templetCode", Json()) : Json();
            // The kept floors stay in their order, which matters because the anchors are read from
            // the last one.
            if (code == "productTemplet" || code == "floorPhotoTemplet")
                floors.push_back(floor);
        }
    }
    entry["templetList"] = std::move(floors);
    for (const char* name : { "serverTime", "haveMorePage" }) {
        // A field missing from the reply is left out of the entry, not written as null.
        if (auto value = modelField(stampedReply, name))
            entry[name] = *value;
    }
    TLFQGTools::saveQGSYListData(entry, curTagIndex);
}

// Looks at the last floor alone, and only a goods floor with one goods a row can be continued. If
// its goods end with ids "11" and "12", strGoodsId becomes "12". In other cases the anchors stay
// untouched, so they must be cleared when the slot changes; an empty strTempletId then tells
// loadMoreData that nothing follows.
void TLFQGSYViewModel::getCurTempletIdAndLastGoodsIdWithPromsCMS(const TLMPromsCMS& page)
{
    if (page.templetList.empty())
        return;
    auto& last = page.templetList.back();
    if (!last || last->templetCode != "productTemplet" || !last->goodsTemplet || last->goodsTemplet->prodRowNum != 1)
        return;
    strTempletId = last->templetId;
    // A floor without goods still sets its templet id, while strGoodsId keeps its earlier value.
    if (!last->goodsTemplet->goodsList.empty() && last->goodsTemplet->goodsList.back())
        strGoodsId = last->goodsTemplet->goodsList.back()->goodsId;
}
