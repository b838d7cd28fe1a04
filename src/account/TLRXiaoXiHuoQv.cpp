#include "src/account/TLRXiaoXiHuoQv.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLRXiaoXiHuoQv, TULO_PROPERTY(isHaveNew))

namespace {

// A reply value read as an integer: numbers as they are, decimal texts by their value, anything else 0.
long long summaryInteger(const Json& reply, const char* key)
{
    auto found = reply.find(key);
    if (found == reply.end())
        return 0;
    if (found->is_number())
        return found->get<long long>();
    if (found->is_boolean())
        return found->get<bool>() ? 1 : 0;
    if (found->is_string()) {
        try {
            return std::stoll(found->get<std::string>());
        } catch (...) {
            return 0;
        }
    }
    return 0;
}

std::string storedText(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

}

bool TLRXiaoXiHuoQv::summaryHasNew(const Json& reply)
{
    if (!reply.is_object())
        return false;
    auto sum = summaryInteger(reply, "hasCoupon");
    if (summaryInteger(reply, "consultReadState") != 1)
        sum += summaryInteger(reply, "hasConsult");
    if (summaryInteger(reply, "shippingMesReadState") != 1)
        sum += summaryInteger(reply, "hasShippingMes");
    if (sum != 0)
        return true;
    auto newest = reply.find("newestNoticeId");
    if (newest == reply.end() || !newest->is_string() || newest->get<std::string>().empty())
        return false;
    return newest->get<std::string>() != storedText(TLBTool::getNSUserDefaultsValueForKey(seenNoticeDefaultsKey));
}

void TLRXiaoXiHuoQv::reqXiaoXiWithView(const Ref<UIView>&, Block success, Block failed)
{
    auto user = TLFBaseUserInfo::shared();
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
            strongSelf->reqXiaoXiJiHe.reset();
            strongSelf->isSuccessJiHe = true;
            strongSelf->isHaveNew = summaryHasNew(finished.idHandleredResult);
            if (strongSelf->isHaveNew) {
                if (success)
                    success();
                return;
            }
            strongSelf->finishWithoutPromotions(success, failed);
        },
        [weakSelf, success, failed](TLBaseDataRequest&, long long) {
            auto strongSelf = weakSelf.lock();
            if (!strongSelf)
                return;
            strongSelf->reqXiaoXiJiHe.reset();
            strongSelf->isSuccessJiHe = false;
            strongSelf->isHaveNew = false;
            strongSelf->finishWithoutPromotions(success, failed);
        },
        [weakSelf](TLBaseDataRequest&) {
            if (auto strongSelf = weakSelf.lock())
                strongSelf->reqXiaoXiJiHe.reset();
        });
}

void TLRXiaoXiHuoQv::finishWithoutPromotions(const Block& success, const Block& failed)
{
    auto& block = isSuccessJiHe ? success : failed;
    if (block)
        block();
}
