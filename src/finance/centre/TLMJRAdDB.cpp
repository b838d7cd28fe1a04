/*
 * Loads one content page and sorts its blocks into the lists a finance page shows. reqJRAdInf
 * picks the page key from enumJRType and keeps its request in reqJRReq, which marks the load whose
 * answer counts. A good reply goes to replyArrived, which maps it to a TLMJRCMS and has
 * praiseAdDate sort the templets. The results are stored before the caller's success block runs,
 * so that block can read them from the fields.
 */
#include "src/finance/centre/TLMJRAdDB.h"

#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/centre/TLMJRADImgMod.h"
#include "src/finance/centre/TLMJRADMessageMod.h"
#include "src/finance/centre/TLMJRCMS.h"
#include "src/finance/centre/TLMJREntrance.h"
#include "src/finance/qianhe/TLMBigSmallImg.h"
#include "src/finance/qianhe/TLMCMSPageInf.h"
#include "src/finance/qianhe/TLMFloorImg.h"
#include "src/network/SBRequest.h"
#include "src/network/TLComUtilReqURL.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMJRAdDB)

std::optional<std::string> TLMJRAdDB::pageKey(long long type)
{
    switch (type) {
    case Featured:
        return "channelaUvNI6fYjIH";
    case WealthList:
        return "homePhtSqFsPgaH";
    case OneYuanDraw:
        return "channelDCYpES5pt9x";
    default:
        return std::nullopt;
    }
}

void TLMJRAdDB::reqJRAdInf(std::function<void()> success, std::function<void(const std::optional<std::string>&)> fail)
{
    if (reqJRReq) {
        reqJRReq->cancelRequest();
        reqJRReq = nullptr;
    }
    auto request = std::make_shared<SBRequest>();
    request->setIsNotShowToastView(true);
    // Lowered here and raised only in replyArrived, so during a load and after a failure it is
    // false while the lists may still hold earlier results.
    isSuccess = false;
    Json params = Json::object();
    // A page type without a key sends empty parameters.
    if (auto key = pageKey(enumJRType))
        params["keyProms"] = *key;
    request->setReqParams(params);
    request->setReqUrl(TLComUtilReqURL::getDefaultCMSUrl() + "/mobile/promotion/promscms/promscms.jsp");
    reqJRReq = request;
    // Only the load in flight may answer: a replaced one is cancelled, and should a reply of it still come, it finds
    // another request in place and does nothing.
    auto isCurrent = financeWhileCurrent(self<TLMJRAdDB>(), &TLMJRAdDB::reqJRReq, request);
    request->reqSuccess(
        [isCurrent, success](TLBaseDataRequest& done, long long) {
            auto strongSelf = isCurrent();
            if (!strongSelf)
                return;
            strongSelf->replyArrived(done.idHandleredResult);
            if (success)
                success();
        },
        [isCurrent, fail](TLBaseDataRequest& done, long long) {
            if (!isCurrent())
                return;
            // value() throws on JSON that is not an object, hence the test before it. A reason
            // that is not text reaches the caller as nothing.
            auto reason
                = done.idHandleredResult.is_object() ? done.idHandleredResult.value("failReason", Json()) : Json();
            if (fail)
                fail(reason.is_string() ? std::optional<std::string>(reason.get<std::string>()) : std::nullopt);
        },
        nullptr);
}

void TLMJRAdDB::replyArrived(const Json& reply)
{
    auto page = std::make_shared<TLMJRCMS>();
    page->toSelf(reply);
    modCMSInf = page;
    // A reply without page info clears the name left by the load before.
    strPromoName = page->pageInfo ? page->pageInfo->promoName : std::string();
    isSuccess = true;
    // praiseAdDate runs this block before it returns, so the bare this is not kept beyond the
    // call. The fields are replaced, not added to: a page without banners leaves aryAdImg empty.
    praiseAdDate(page->templetList,
        [this](const std::vector<Ref<TLMJRADImgMod>>& banners, const std::vector<Ref<TLMJRADMessageMod>>& messages,
            const Ref<TLMBigSmallImg>& bigSmall, const Ref<TLMFloorImg>& floor,
            const std::vector<Ref<TLMJREntrance>>& entrances) {
            aryAdImg = banners;
            aryAdMessage = messages;
            aryEntrance = entrances;
            modQHBigSmallInf = bigSmall;
            modQHFloorInf = floor;
        });
}

// Banners, messages and entrances of several templets are joined, while a later floor block
// replaces an earlier one of its kind. strQHCXY is written straight to the field and is not handed
// to the block.
void TLMJRAdDB::praiseAdDate(const std::vector<Ref<TLMJRCMSTempleInf>>& templets, const SortedBlock& inf)
{
    std::vector<Ref<TLMJRADImgMod>> banners;
    std::vector<Ref<TLMJRADMessageMod>> messages;
    std::vector<Ref<TLMJREntrance>> entrances;
    Ref<TLMBigSmallImg> bigSmall;
    Ref<TLMFloorImg> floor;
    for (auto& templet : templets) {
        if (!templet)
            continue;
        auto& grid = templet->tagShortcutTemplet;
        // The first matching branch wins: a templet with two pictures and one message adds just
        // the two pictures.
        if (!templet->focusPhotoListTemplet.empty()) {
            banners.insert(banners.end(), templet->focusPhotoListTemplet.begin(), templet->focusPhotoListTemplet.end());
        } else if (!templet->promoWordListTemplet.empty()) {
            messages.insert(messages.end(), templet->promoWordListTemplet.begin(), templet->promoWordListTemplet.end());
        } else if (grid && grid->platformType == 2 && !grid->shortcutList.empty()) {
            // A grid for another platform, or one with no entries, falls through to the templet
            // code tests.
            entrances.insert(entrances.end(), grid->shortcutList.begin(), grid->shortcutList.end());
        } else if (templet->templetCode == "bigSmallTemplet") {
            bigSmall = templet->bigSmallTemplet;
            strQHCXY = templet->templetPromo;
        } else if (templet->templetCode == "floorPhotoTemplet") {
            floor = templet->floorPhotoTemplet;
            strQHCXY = templet->templetPromo;
        }
    }
    if (inf)
        inf(banners, messages, bigSmall, floor, entrances);
}
