#include "src/discovery/TLRJX_DZS_ClickZanBtn.h"

#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"

#include "platform/core/DispatchQueue.h"

#include <nlohmann/json.hpp>

#include <atomic>

TULO_REGISTER_CLASS(TLRJX_DZS_ClickZanBtn, TULO_PROPERTY(shareId), TULO_PROPERTY(isPraise))

std::string TLRJX_DZS_ClickZanBtn::getStrRequestURL() { return TLComUtilReqURL::getDefaultUrl() + "/mobile" + path; }

Json TLRJX_DZS_ClickZanBtn::getDicParam() { return Json { { "shareId", shareId }, { "isPraise", isPraise } }; }

void TLRJX_DZS_ClickZanBtn::send(Ref<TLRJX_DZS_ClickZanBtn>& slot, const std::string& shareId, bool isPraise,
    std::function<void(bool succeeded)> ended)
{
    if (slot) {
        slot->cancelRequest();
        slot.reset();
    }
    auto request = std::make_shared<TLRJX_DZS_ClickZanBtn>();
    request->isPraise = isPraise;
    request->shareId = shareId;
    slot = request;
    auto once = std::make_shared<std::atomic<bool>>(false);
    auto finish = [once, ended](bool succeeded) {
        if (!once->exchange(true) && ended)
            ended(succeeded);
    };
    // The expired-session hook runs where the reply is checked, off the main thread.
    request->setBlockHuiHuaGuoQi([finish] { DispatchQueue::main()->async([finish] { finish(false); }); });
    // Sent with no view of its own, the request shows nothing: the press says here that it failed.
    request->reqWithView(nullptr, [finish](TLBaseDataRequest&) { finish(true); },
        [finish](TLBaseDataRequest&) {
            TLBUITools::showToastWithMessage(std::nullopt);
            finish(false);
        });
}
