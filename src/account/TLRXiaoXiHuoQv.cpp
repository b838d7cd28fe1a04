/*
 * Finds out in up to two requests whether there are new messages. The summary is asked first, and
 * when it already shows something new the check ends there. Otherwise, or when the summary fails,
 * the first page of promotion messages is asked as well. isSuccessJiHe carries the summary's
 * outcome over to the promotion step, where it picks the block to run if that step fails. Each
 * request sits in its own field until it ends.
 */
#include "src/account/TLRXiaoXiHuoQv.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/messages/TLFHYMTXXYouHuiRequest.h"
#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/core/Saturating.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRXiaoXiHuoQv, TULO_PROPERTY(isHaveNew))

namespace {

// A value that is not a string reads as "", so with no notice id stored, a non-empty newest id
// counts as new.
std::string storedText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

}

bool TLRXiaoXiHuoQv::summaryHasNew(const Json& reply)
{
    if (!reply.is_object())
        return false;
    auto sum = JsonField::count(reply, "hasCoupon");
    // A read state of 1 leaves that count out. With hasCoupon 0, hasConsult 3 in state 1 and
    // hasShippingMes 2 in state 0, the sum is 2 and the answer is true.
    if (JsonField::longLongValue(reply, "consultReadState") != 1)
        sum = saturatingAdd(sum, JsonField::count(reply, "hasConsult"));
    if (JsonField::longLongValue(reply, "shippingMesReadState") != 1)
        sum = saturatingAdd(sum, JsonField::count(reply, "hasShippingMes"));
    if (sum != 0)
        return true;
    // With all counts at zero the notice id decides: "8" against a stored "7" is new, "7" against
    // "7" is not.
    auto newest = reply.find("newestNoticeId");
    if (newest == reply.end() || !newest->is_string() || newest->get<std::string>().empty())
        return false;
    return newest->get<std::string>() != storedText(TLBTool::getNSUserDefaultsValueForKey(seenNoticeDefaultsKey));
}

void TLRXiaoXiHuoQv::reqXiaoXiWithView(const Ref<UIView>&, Block success, Block failed)
{
    auto user = TLFBaseUserInfo::shared();
    // Only the summary field is tested, so a promotion request still under way does not hold back
    // a new check.
    if (!user || !user->isLogined || reqXiaoXiJiHe)
        return;
    auto request = std::make_shared<SBRequest>();
    request->setReqUrl(TLComUtilReqURL::getDefaultUrl() + "/mobile" + summaryPath);
    request->setHttpReqType(0);
    reqXiaoXiJiHe = request;
    // The object keeps its request, so the request's blocks hold the object weakly: a check whose owner has gone
    // ends without calling into it, and an unanswered one cannot keep both alive.
    WeakRef<TLRXiaoXiHuoQv> weakSelf = self<TLRXiaoXiHuoQv>();
    // The expiry is found while the reply is read off the main thread; no block runs for it.
    request->setBlockHuiHuaGuoQi([weakSelf] {
        DispatchQueue::main()->async([weakSelf] {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqXiaoXiJiHe.reset();
        });
    });
    request->reqSuccess(
        [weakSelf, success, failed](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // Emptied before the caller's block runs, so that block may start the next check.
            strongSelf->reqXiaoXiJiHe.reset();
            strongSelf->isSuccessJiHe = true;
            strongSelf->isHaveNew = summaryHasNew(finished.idHandleredResult);
            if (strongSelf->isHaveNew) {
                if (success)
                    success();
                return;
            }
            strongSelf->reqYouHuiCuXiaoXiaoXiWithView(nullptr, success, failed);
        },
        [weakSelf, success, failed](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->reqXiaoXiJiHe.reset();
            strongSelf->isSuccessJiHe = false;
            // Drops the answer of an earlier check, so after a failed summary only the promotion
            // step can raise the flag.
            strongSelf->isHaveNew = false;
            strongSelf->reqYouHuiCuXiaoXiaoXiWithView(nullptr, success, failed);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqXiaoXiJiHe.reset();
        });
}

std::string TLRXiaoXiHuoQv::pushToken()
{
    // The push token is kept by the notification logic of the shell, above this library.
    auto token = ClassRegistry::shared().perform("TLRemoteNotificationLogic", "getPushNotificationToken", {});
    auto* text = token.json();
    // A result that is not text also gives "".
    return text && text->is_string() ? text->get<std::string>() : std::string();
}

void TLRXiaoXiHuoQv::reqYouHuiCuXiaoXiaoXiWithView(const Ref<UIView>&, Block success, Block failed)
{
    auto request = std::make_shared<TLFHYMTXXYouHuiRequest>();
    request->setHttpReqType(2);
    request->strToken = pushToken();
    request->intPageindex = 1;
    request->intType = 0;
    reqXiaoXiYouHuiCuXiao = request;
    // As with the summary: the object keeps this request, so its blocks hold the object weakly.
    WeakRef<TLRXiaoXiHuoQv> weakSelf = self<TLRXiaoXiHuoQv>();
    WeakRef<TLFHYMTXXYouHuiRequest> weakRequest = request;
    // A later check may have replaced the slot meanwhile; only this request's own end clears it.
    auto clearSlot = [weakSelf, weakRequest] {
        auto strongSelf = weakSelf.lock();
        if (strongSelf && strongSelf->reqXiaoXiYouHuiCuXiao == weakRequest.lock())
            strongSelf->reqXiaoXiYouHuiCuXiao.reset();
    };
    request->setBlockHuiHuaGuoQi([clearSlot] { DispatchQueue::main()->async(clearSlot); });
    request->reqSuccess(
        [weakSelf, success, clearSlot](TLBaseDataRequest& finished, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            // The cast holds because these blocks are set on the TLFHYMTXXYouHuiRequest created
            // above.
            auto& items = static_cast<TLFHYMTXXYouHuiRequest&>(finished).maryYouhui;
            // The flag is only raised here, never lowered, so a direct call of this method keeps
            // an earlier true.
            if (!items.empty() && items.front() && items.front()->status == 0)
                strongSelf->isHaveNew = true;
            // The list is read before this point because clearing the field gives up this object's
            // hold on the request that owns it.
            clearSlot();
            if (success)
                success();
        },
        [weakSelf, success, failed, clearSlot](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            clearSlot();
            // When the summary was read but the promotions fail, success runs and isHaveNew stays
            // false from the summary. When both fail, failed runs.
            auto& block = strongSelf->isSuccessJiHe ? success : failed;
            if (block)
                block();
        },
        [clearSlot](TLBaseDataRequest&) { clearSlot(); });
}
