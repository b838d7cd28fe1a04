/*
 * Builds the query for one page of reservation goods and folds the answer into the lists the
 * screen draws from. getDicParam reads loadType when the parameters are built and mergeReply reads
 * it again when the answer comes, so it must not change in between. A merge appends to tablearray
 * and tablestatue, or for a refresh or a reload after login empties them first, then hands the
 * countdowns to the clock. Index i means the same goods in those two lists and in the clock's
 * dataArray.
 */
#include "src/promotions/flashsale/TLYuYueModde.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/ReplyList.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/promotions/activity/TLRushBuyGoodsEntry.h"
#include "src/promotions/flashsale/TLYuYueTimer.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLYuYueModde)

std::string TLYuYueModde::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultUrl()
        + "/mobile/promotion/homepageactivities/activitygoods/reserveActivityGoods.jsp";
}

Json TLYuYueModde::getDicParam()
{
    switch (loadType) {
    case afterLogin:
        // Every row loaded so far again, in one page, so that the page counter still fits the next page.
        return Json { { "currentPage", "1" },
            { "pageSize", tablearray.empty() ? std::string(pageSize) : std::to_string(tablearray.size()) } };
    case refresh:
        return Json { { "currentPage", "1" }, { "pageSize", pageSize } };
    default:
        return Json { { "currentPage", floorcount }, { "pageSize", pageSize } };
    }
}

void TLYuYueModde::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // The hooks run off the main thread; the list and the clock are the screen's, so they change on the main
    // thread, and before the success block runs.
    auto reply = idHandleredResult;
    WeakRef<TLYuYueModde> weakSelf = self<TLYuYueModde>();
    // sync waits for the merge to end, which is why the closure may hold `reply` by reference.
    DispatchQueue::main()->sync([weakSelf, &reply] {
        if (auto strongSelf = weakSelf.lock())
            strongSelf->mergeReply(reply);
    });
}

void TLYuYueModde::handleReqFailResult() { SBRequest::handleReqFailResult(); }

int TLYuYueModde::statuepanduanwithdict(const Json& goods)
{
    auto user = JsonField::longLongValue(goods, "userReserveState");
    auto phase = JsonField::longLongValue(goods, "reserveState");
    if (phase == 3 || phase < 1 || phase > 3)
        return 6;
    // Phases 1 and 2 are what is left here. With phase 2, userReserveState 1 gives 3, while 0
    // gives 5 when logged in and 3 when not, so that a logged-out tap still leads to the login.
    switch (user) {
    case 0: {
        if (phase == 1)
            return 1;
        auto info = TLFBaseUserInfo::shared();
        return info && info->isLogined ? 5 : 3;
    }
    case 1:
        return phase == 1 ? 2 : 3;
    case 2:
        return phase == 2 ? 4 : 6;
    default:
        return 6;
    }
}

long long TLYuYueModde::countdownOf(const Json& goods)
{
    auto reservation = JsonField::longLongValue(goods, "reserveDelayEndTime");
    return reservation >= 1 ? reservation : JsonField::longLongValue(goods, "rushBuyDelayEndTime");
}

void TLYuYueModde::mergeReply(const Json& reply)
{
    // Cleared before the early return, so an answer without goods leaves the screen's page counter
    // alone.
    lastReplyReplacedList = false;
    if (!reply.is_object() || !reply.contains("goodsList") || !reply["goodsList"].is_array()
        || reply["goodsList"].empty()) {
        // A further page that brings nothing ends the list: the goods shown stay, and no scroll asks past it.
        if (loadType == nextPage)
            totalcount = static_cast<std::int32_t>(tablearray.size());
        return;
    }
    // An absent ruleDescList keeps the old rules; a value that is not an array empties them. A
    // rule that is not text stays as an empty entry, so the ones after it keep their places.
    if (auto rules = reply.find("ruleDescList"); rules != reply.end()) {
        guize.clear();
        if (rules->is_array()) {
            for (auto& rule : *rules)
                guize.push_back(rule.is_string() ? rule.get<std::string>() : std::string());
        }
    }
    if (reply.contains("totalCount"))
        totalcount = saturatingCast<std::int32_t>(JsonField::longLongValue(reply, "totalCount"));
    auto clock = yuyuetimer.lock();
    if (loadType == afterLogin || loadType == refresh) {
        lastReplyReplacedList = true;
        tablearray.clear();
        tablestatue.clear();
        if (clock) {
            clock->stop();
            clock->dataArray.clear();
        }
    }
    std::vector<long long> countdowns;
    for (auto& goods : ReplyList::objectsOf(reply["goodsList"])) {
        tablearray.push_back(goods);
        countdowns.push_back(countdownOf(goods));
        tablestatue.push_back(std::to_string(statuepanduanwithdict(goods)));
    }
    if (clock)
        clock->adddatewithdate(countdowns);
}
