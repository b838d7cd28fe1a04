/*
 * Sends a tap on the group-buy channel to a screen. jumpWithModel stores the owner screen and the
 * kind in one shared object, reduces the tapped item to plain fields and lets the kind choose the
 * way. Kinds 0, 2 and 3 first ask the hybrid manager, and a web page or the goods page follows
 * when its answer is not yes. The jump methods read the stored owner or kind, so both have to be
 * set before a jump is made.
 */
#include "src/promotions/groupbuy/TLMTuanGouSYJump.h"

#include "src/promotions/groupbuy/TLGroupDetailVC1405.h"

#include "src/analytics/tables/TLWebBCLParams1503.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/home/content/TLMCMSCommonJumpAction.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/shell/JumpSupport.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/ui/base/GoodsPageLink.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLMTuanGouSYJump)

namespace {

// Made by the first shareInstance call and kept from then on. A reset also forgets the stored
// owner and kind, as the next call makes a new object.
Ref<TLMTuanGouSYJump> sharedJump;

// What a jump reads of its item.
struct JumpFields {
    // Tells an item whose promsType is 0 from a plain text, which has no type at all.
    bool hasPromsType { false };
    long long promsType { 0 };
    std::string promsName;
    std::string targetId;
    std::string plugId;
    std::string url;
};

// A model that is neither an item nor a text leaves the fields empty, and both the goods jump and
// the web jump open nothing on empty input.
JumpFields fieldsOf(const Value& model)
{
    JumpFields fields;
    if (auto item = model.objectAs<TLMCMSCommonJumpAction>()) {
        bool isBanner = std::dynamic_pointer_cast<TLMFocusPhotoListItem>(item) != nullptr;
        fields.hasPromsType = true;
        fields.promsType = item->promsType;
        fields.promsName = item->promsName;
        // A banner is a jump item as well, so the cast above accepts both; the banner differs in
        // carrying its id in productID.
        fields.targetId = isBanner ? item->productID : item->itemId;
        fields.plugId = item->plugId;
        // A promotion key wins over the item's own address. A refused key gives "" and does not
        // fall back to promsUrl, so no web page opens.
        fields.url = item->keyProms.empty() ? item->promsUrl : TLMTuanGouSYJump::promotionPageURL(item->keyProms);
    } else if (auto* json = model.json(); json && json->is_string()) {
        fields.targetId = json->get<std::string>();
    }
    return fields;
}

}

Ref<TLMTuanGouSYJump> TLMTuanGouSYJump::shareInstance()
{
    if (!sharedJump)
        sharedJump = std::make_shared<TLMTuanGouSYJump>();
    return sharedJump;
}

void TLMTuanGouSYJump::resetForTesting() { sharedJump.reset(); }

std::string TLMTuanGouSYJump::promotionPageURL(const std::string& keyProms)
{
    if (keyProms.find('/') != std::string::npos || keyProms.find('\\') != std::string::npos
        || keyProms.find("..") != std::string::npos)
        return "";
    // The dot passes the escaping unchanged, which is why ".." has to be refused beforehand. The
    // key "a b" ends up as "/digital-a%20b.html".
    auto segment = Text::percentEscape(keyProms, Text::AllowedCharacters::alphanumerics().adding("-._~"));
    return JumpSupport::mobileWebHost() + "/digital-" + segment + ".html";
}

bool TLMTuanGouSYJump::isWebAddress(const std::string& url)
{
    auto lowered = Text::lowercase(url);
    return (Text::hasPrefix(lowered, "http://") && lowered.size() > 7)
        || (Text::hasPrefix(lowered, "https://") && lowered.size() > 8);
}

void TLMTuanGouSYJump::jumpWithModel(const Value& model, const Ref<SBViewController>& vcRoot, long long idData)
{
    auto jump = shareInstance();
    jump->_rootVC = vcRoot;
    jump->modelType = idData;
    auto fields = fieldsOf(model);
    switch (idData) {
    case 0:
    case 2:
        if (!jump->openHybrid(fields.plugId))
            jump->jumpToWebViewControllerWithUrl(fields.url, fields.promsName);
        return;
    case 3:
        if (jump->openHybrid(fields.plugId))
            return;
        // Only a picture item of the goods type goes to the goods page; a plain text of this kind
        // has no type and takes the web way, where its empty address opens nothing.
        if (fields.hasPromsType && fields.promsType == goodsPromsType)
            jump->jumpToGroupDetailVCWithSalePromoItemId(fields.targetId);
        else
            jump->jumpToWebViewControllerWithUrl(fields.url, fields.promsName);
        return;
    default:
        jump->jumpToGroupDetailVCWithSalePromoItemId(fields.targetId);
    }
}

bool TLMTuanGouSYJump::openHybrid(const std::string& plugId)
{
    auto root = rootVC();
    auto navigation = root ? root->navigationController() : nullptr;
    // Without a navigation controller the manager is still asked, with an empty value in its
    // place.
    auto answer = TLBCommonTool::sendMessageToPodManagerCanBack(
        hybridManager, hybridMethod, { Value(plugId), navigation ? Value(navigation) : Value() });
    return answer.isYes();
}

void TLMTuanGouSYJump::jumpToGroupDetailVCWithSalePromoItemId(const std::string& salePromoItemId)
{
    auto root = rootVC();
    auto navigation = root ? root->navigationController() : nullptr;
    if (salePromoItemId.empty() || !navigation)
        return;
    auto detail = std::make_shared<TLGroupDetailVC1405>();
    detail->salePromoItemId = salePromoItemId;
    detail->superViewController = root;
    navigation->pushViewController(detail, true);
}

void TLMTuanGouSYJump::jumpToWebViewControllerWithUrl(const std::string& url, const std::string& promsName)
{
    // A page address from the content service may only be a web page; other schemes would reach the app's
    // own URL handlers.
    if (!isWebAddress(url))
        return;
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = url;
    model->strTitle = promsName;
    // Only kind 2 attaches tracking parameters, so modelType must be that of the present tap.
    if (modelType == 2)
        model->dicWebBCL = TLWebBCLParams1503::getCuXiaoListBCL(Json(promsName), Json(), Json("首页:团购"));
    auto root = rootVC();
    auto opener = std::make_shared<TLFSchemeVC>();
    opener->initSchemeVC(root ? Ref<NSObject>(root) : nullptr, model, Json());
}

void TLMTuanGouSYJump::jumpToPuTongDetailVCWithProductId(const std::string& productId, const std::string& skuID)
{
    auto root = rootVC();
    if (productId.empty() || !root)
        return;
    GoodsPage::open(root->navigationController(), { .goodsNo = productId, .skuId = skuID });
}
