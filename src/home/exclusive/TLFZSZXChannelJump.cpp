/*
 * Turns a tap on one of the channel's floors into a tracking call or a page. openItem tries its
 * routes in a fixed order: product page, hybrid manager, then the scheme opener with the address
 * from pageAddress. Nothing is stored between calls, so the caller passes the screen each time,
 * and that screen may be null.
 */
#include "src/home/exclusive/TLFZSZXChannelJump.h"

#include "src/home/content/TLMCMSCommonJumpAction.h"

#include "src/analytics/tables/TLFZSZXBCL.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIResponder.h"
#include "platform/ui/UIViewController.h"

namespace {

// The product kind of a content item.
constexpr long long channelGoodsPromsType = 3;

}

Ref<UIViewController> TLFZSZXChannelJump::selfViewController(const UIResponder& responder)
{
    // The walk below starts at the next responder, so the responder itself has to be tested first.
    // The const cast only undoes the const of the parameter.
    if (auto* screen = dynamic_cast<const UIViewController*>(&responder))
        return std::const_pointer_cast<UIViewController>(screen->self<UIViewController>());
    for (auto next = responder.nextResponder(); next; next = next->nextResponder())
        if (auto screen = std::dynamic_pointer_cast<UIViewController>(next))
            return screen;
    return nullptr;
}

void TLFZSZXChannelJump::track(const std::string& templetName, long long position)
{
    TLFZSZXBCL::zszxActionBCLwithTemplateName(Json(templetName), Json(std::to_string(position)));
}

void TLFZSZXChannelJump::openGoods(
    const Ref<UIViewController>& screen, const std::string& productID, const std::string& skuID)
{
    GoodsPage::open(screen ? screen->navigationController() : nullptr, { .goodsNo = productID, .skuId = skuID });
}

std::string TLFZSZXChannelJump::pageAddress(const TLMCMSCommonJumpAction& item)
{
    return item.keyProms.empty() ? item.promsUrl : promotionPageURL(item.keyProms);
}

std::string TLFZSZXChannelJump::promotionPageURL(const std::string& keyProms)
{
    // Escaping stops a "/" or "?" in the key from ending the segment: the key "a/b" gives
    // "/digital-a%2Fb.html".
    auto segment = Text::percentEscape(keyProms, Text::AllowedCharacters::alphanumerics().adding("-._~"));
    return JumpSupport::mobileWebHost() + "/digital-" + segment + ".html";
}

void TLFZSZXChannelJump::openItem(const Ref<UIViewController>& screen, const TLMCMSCommonJumpAction& item)
{
    // Goods leave here, so the hybrid manager is never asked about them.
    if (item.promsType == channelGoodsPromsType) {
        openGoods(screen, item.productID, item.skuID);
        return;
    }
    auto navigation = screen ? screen->navigationController() : nullptr;
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack(
        hybridManager, hybridMethod, { Value(item.plugId), navigation ? Value(navigation) : Value() });
    // Only true or a non-zero number counts as taken. No JSON, a text, false or 0 falls through to
    // the page opener.
    if (auto* json = answer.json();
        json && ((json->is_boolean() && json->get<bool>()) || (json->is_number() && json->get<double>() != 0)))
        return;
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = pageAddress(item);
    model->strTitle = item.promsName;
    auto opener = std::make_shared<TLFSchemeVC>();
    opener->initSchemeVC(screen, model, Json());
}
