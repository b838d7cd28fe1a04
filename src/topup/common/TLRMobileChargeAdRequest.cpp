/*
 * Asks the promotion content service for the banners of one top-up page and opens the page behind
 * a tapped banner. The caller sets `enumCMSAdType` before sending, because `getDicParam` turns it
 * into the content key. The success hook then makes one model for each photo object of the first
 * template, and each model works out its own target in `openFromNav`.
 */
#include "src/topup/common/TLRMobileChargeAdRequest.h"

#include "src/foundation/TLBCommonTool.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/topup/common/TLMCService.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMMCAdModel, TULO_PROPERTY(imageUrl), TULO_PROPERTY(keyProms), TULO_PROPERTY(promsUrl),
    TULO_PROPERTY(promsName), TULO_PROPERTY(startDate), TULO_PROPERTY(endDate), TULO_PROPERTY(plugId))
TULO_REGISTER_CLASS(TLRMobileChargeAdRequest, TULO_PROPERTY(enumCMSAdType))

std::string TLRMobileChargeAdRequest::getStrRequestURL()
{
    return TLComUtilReqURL::getDefaultCMSUrl() + "/mobile/promotion/promscms/promscms.jsp";
}

Json TLRMobileChargeAdRequest::getDicParam()
{
    // Indexed by `enumCMSAdType`, so the order matters. Types 0 and 1 hold the same key and ask
    // for the same content.
    static const char* const keys[] { "channelRblSc9l32Dw", "channelRblSc9l32Dw", "channelXOyjY9depGk",
        "channelgm54toKxBab", "channelWf5SpjaC5sM", "channelJiQdsSoBELc" };
    // The type is a signed number, so both ends are checked before it indexes the table; a
    // negative type gives null too.
    if (enumCMSAdType < 0 || enumCMSAdType > 5)
        return nullptr;
    return { { "keyProms", keys[enumCMSAdType] } };
}

void TLRMobileChargeAdRequest::handleReqSuccResult()
{
    SBRequest::handleReqSuccResult();
    // Collected apart and moved in at the end: a reply without the expected lists empties
    // `aryCMSAd` instead of leaving the banners of an earlier reply.
    std::vector<Ref<TLMMCAdModel>> banners;
    // `value` throws on anything but an object, hence the type check before each lookup.
    auto templets = idHandleredResult.is_object() ? idHandleredResult.value("templetList", Json()) : Json();
    if (templets.is_array() && !templets.empty() && templets[0].is_object()) {
        auto photos = templets[0].value("focusPhotoListTemplet", Json());
        if (photos.is_array()) {
            for (const auto& photo : photos) {
                if (!photo.is_object())
                    continue;
                auto banner = std::make_shared<TLMMCAdModel>();
                banner->toSelf(photo);
                banners.push_back(banner);
            }
        }
    }
    aryCMSAd = std::move(banners);
}

void TLMMCAdModel::openFromNav(const Ref<UINavigationController>& nav) const
{
    auto opened = TLBCommonTool::sendMessageToPodManagerCanBack(
        "TLFHybridAppPodManager", "judgeIsJumpToHybridAppPlugId:withNav:", { Value(plugId), Value(nav) });
    if (opened.isYes())
        return;
    // `keyProms` wins over `promsUrl` when both are set. A slash in the key is escaped to %2F and
    // so cannot add a path segment.
    std::string url = promsUrl;
    if (!keyProms.empty())
        url = TLMCService::promotionPageBase() + "-"
            + Text::percentEscape(keyProms, Text::AllowedCharacters::alphanumerics().adding("-._~")) + ".html";
    // Only a web address opens: a banner's own link is outside data.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
        return;
    TLBCommonTool::sendMessageToPodManager(
        "TLMMCManager", "pushTLWebViewControllerFromNav:URL:title:", { Value(nav), Value(url), Value(promsName) });
}
