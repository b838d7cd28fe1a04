/*
 * Loads a product family's promotion page and keeps the focus pictures found on it. reqCMSInf
 * chooses a request class and a slot member from strPackageType, creates the request by its
 * registered name and stores it in that slot. On success handleReqSuccResult turns the page into
 * maryImgs, and the success block then copies that list to aryImgs before it calls done. The slot
 * marks the load in progress, so a newer load of the same family displaces the older one.
 */
#include "src/finance/centre/TLMJRVipCMSDB.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRCMS.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFJRFamilyAdReq)
TULO_REGISTER_CLASS(TLMJRVipCMSDB, TULO_PROPERTY(strPackageType))

std::string TLFJRFamilyAdReq::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile/promotion/promscms/promscms.jsp";
}

Json TLFJRFamilyAdReq::getDicParam() { return Json { { "keyProms", strKeyProms } }; }

void TLFJRFamilyAdReq::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    auto page = std::make_shared<TLMJRCMS>();
    page->toSelf(idHandleredResult);
    if (firstTempletOnly) {
        auto templets = idHandleredResult.is_object() ? idHandleredResult.value("templetList", Json()) : Json();
        // The raw reply is checked beside the model because an absent focusPhotoListTemplet keeps
        // the earlier maryImgs, while a present one replaces them, even with an empty list.
        if (!templets.is_array() || templets.empty() || !templets[0].is_object()
            || !templets[0].contains("focusPhotoListTemplet"))
            return;
        maryImgs = page->templetList.empty() || !page->templetList.front()
            ? std::vector<Ref<TLMJRADImgMod>> {}
            : page->templetList.front()->focusPhotoListTemplet;
        return;
    }
    maryImgs.clear();
    for (auto& templet : page->templetList)
        if (templet)
            maryImgs.insert(
                maryImgs.end(), templet->focusPhotoListTemplet.begin(), templet->focusPhotoListTemplet.end());
}

void TLMJRVipCMSDB::reqCMSInf(std::function<void()> done)
{
    // The pointer to member lets the families share the code below while each keeps its own slot,
    // so a bill load does not cancel a P2P one.
    Ref<SBRequest> TLMJRVipCMSDB::*slot = nullptr;
    const char* className = nullptr;
    if (strPackageType == "010") {
        slot = &TLMJRVipCMSDB::reqPJAD;
        className = "TLFPJAdReq";
    } else if (strPackageType == "020") {
        slot = &TLMJRVipCMSDB::reqP2PAD;
        className = "TLFP2PAdReq";
    } else if (strPackageType == "040") {
        slot = &TLMJRVipCMSDB::reqGSAD;
        className = "TLFGSAdReq";
    } else {
        return;
    }
    // The old request is dropped before the new one is created, so a failed creation leaves the
    // slot empty instead of holding a cancelled request.
    if (auto& running = this->*slot) {
        running->cancelRequest();
        running = nullptr;
    }
    // A class that does not derive from TLFJRFamilyAdReq gives null here, which is what the
    // static_cast in the success block relies on.
    auto request = std::dynamic_pointer_cast<TLFJRFamilyAdReq>(ClassRegistry::shared().create(className));
    if (!request)
        return;
    request->setIsNotShowToastView(true);
    this->*slot = request;
    auto isCurrent = financeWhileCurrent(self<TLMJRVipCMSDB>(), slot, Ref<SBRequest>(request));
    request->reqSuccess(
        [isCurrent, done](TLBaseDataRequest& answered, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            strongSelf->aryImgs = static_cast<TLFJRFamilyAdReq&>(answered).maryImgs;
            if (done)
                done();
        },
        nullptr, nullptr);
}
