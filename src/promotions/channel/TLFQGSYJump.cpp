/*
 * Reduces a tapped model to a few plain fields, then picks a destination from idData and pushes it
 * from the channel's root screen. The static entry points store the root on the shared instance
 * first, because the instance methods read it back through rootVC(). Reading the model can also
 * change pageType and promMsg on that instance, and later tracking sends them. A missing id, key
 * or root ends a goods or brand jump with no push and no tracking.
 */
#include "src/promotions/channel/TLFQGSYJump.h"

#include "src/catalog/recommend/TLFXiangSiGoodsListVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/home/content/TLMFocusPhotoListItem.h"
#include "src/home/content/TLMGoodsBean.h"
#include "src/home/content/TLMGoodsListItem.h"
#include "src/home/content/TLMPriceBean.h"
#include "src/home/exclusive/TLFZSZXChannelJump.h"
#include "src/promotions/channel/TLFQGBrandsGoodsListVC.h"
#include "src/promotions/channel/TLFQGSYBaseVC.h"
#include "src/promotions/channel/TLMBrandGoodsBeansItem.h"
#include "src/promotions/channel/TLMBrandItem.h"
#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"

#include "src/analytics/tables/TLFQGSYBCL.h"
#include "src/foundation/TLBCommonTool.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <mutex>

TULO_REGISTER_CLASS(TLFQGSYJump)

namespace {

// The shared dispatcher; made once even when first asked for on two threads at the same time.
std::mutex sharedJumpMutex;
Ref<TLFQGSYJump> sharedJumpInstance; // Guarded by sharedJumpMutex.

// An unset text becomes a JSON null, so tracking can tell it from a text that was set but is
// empty.
Json optionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// What a dispatch reads of its model.
struct JumpFields {
    std::string itemId;
    std::string skuId;
    std::string key;
    std::string startDate;
    std::string endDate;
    std::string url;
    std::string promsName;
    std::string plugId;
};

// Tests the model's type case by case and fills just the fields that type has; the rest stay
// empty, and the jump methods take an empty id or key as nothing to open. The jump is passed in
// because two of the cases also update its context.
JumpFields fieldsOf(const Value& model, TLFQGSYJump& jump)
{
    JumpFields fields;
    auto object = model.object();
    if (auto banner = std::dynamic_pointer_cast<TLMFocusPhotoListItem>(object)) {
        fields.itemId = banner->productID;
        // A promotion key wins over the banner's own address, which is used only when the key is
        // empty.
        fields.url
            = banner->keyProms.empty() ? banner->promsUrl : TLFZSZXChannelJump::promotionPageURL(banner->keyProms);
        fields.promsName = banner->promsName;
        fields.plugId = banner->plugId;
    } else if (auto goods = std::dynamic_pointer_cast<TLMGoodsListItem>(object)) {
        if (goods->goodsBean) {
            fields.skuId = goods->goodsBean->skuID;
            // The item id sits in the price bean, so goods without one give an empty id and the
            // goods page is not opened.
            if (goods->goodsBean->priceBean)
                fields.itemId = goods->goodsBean->priceBean->rushBuyItemId;
        }
    } else if (auto preview = std::dynamic_pointer_cast<TLMBrandGoodsBeansItem>(object)) {
        fields.itemId = preview->itemId;
        fields.skuId = preview->skuID;
        // Stays 1 on the shared instance until a caller sets it again, so callers set pageType
        // before each jump.
        jump.pageType = 1;
    } else if (auto brand = std::dynamic_pointer_cast<TLMBrandItem>(object)) {
        fields.key = brand->key;
        fields.startDate = brand->startDate;
        fields.endDate = brand->endDate;
        // Kept past this dispatch: the brand list takes its title and page name from it, and later
        // goods jumps track it.
        jump.promMsg = brand->promMsg;
    } else if (auto text = model.json(); text && text->is_string()) {
        fields.itemId = text->get<std::string>();
    }
    return fields;
}

}

Ref<TLFQGSYJump> TLFQGSYJump::shareInstance()
{
    std::lock_guard lock(sharedJumpMutex);
    if (!sharedJumpInstance)
        sharedJumpInstance = std::make_shared<TLFQGSYJump>();
    return sharedJumpInstance;
}

void TLFQGSYJump::resetForTesting()
{
    std::lock_guard lock(sharedJumpMutex);
    // Drops just the shared reference; the next shareInstance() makes a new instance with default
    // context.
    sharedJumpInstance.reset();
}

void TLFQGSYJump::jumpWithModel(const Value& model, const Ref<TLFQGSYBaseVC>& vcRoot, long long idData)
{
    jumpWithModel(model, vcRoot, std::string(), idData, 0);
}

void TLFQGSYJump::jumpWithModel(const Value& model, const Ref<TLFQGSYBaseVC>& vcRoot, const std::string& remainingTime,
    long long idData, long long brandsType)
{
    auto jump = shareInstance();
    // Must come before the jumps below, which push from rootVC(). A null root clears the one
    // stored earlier.
    jump->_rootVC = vcRoot;
    auto fields = fieldsOf(model, *jump);
    if (idData == 0) {
        auto navigation = vcRoot ? vcRoot->navigationController() : nullptr;
        // The hybrid side is asked first, and a yes means it took the tap. Any other answer falls
        // back to the web page. Without a navigation controller an empty value fills the second
        // argument, so the selector still gets two.
        auto answer = TLBCommonTool::sendMessageToPodManagerCanBack(
            hybridManager, hybridMethod, { Value(fields.plugId), navigation ? Value(navigation) : Value() });
        if (answer.isYes())
            return;
        jump->jumpToWebViewControllerWithUrl(fields.url, fields.promsName);
        return;
    }
    if (idData == 4) {
        jump->jumpToQGBrandsGoodsListVCWithKey(fields.key, remainingTime, fields.startDate, fields.endDate, brandsType);
        return;
    }
    // idData goes on as the model type, which decides the referrer: a slot's goods row passes 2, a
    // brand's preview goods 3.
    jump->jumpToQGDetailVCWithRushBuyId(fields.itemId, idData, fields.skuId);
}

void TLFQGSYJump::jumpWithModel(const Value& model, long long intIndex, const std::string& remainingTime,
    const Ref<TLFQGSYBaseVC>& vcRoot, long long clickType, long long brandsType)
{
    auto brand = model.objectAs<TLMBrandItem>();
    if (!brand)
        return;
    if (clickType == 0) {
        jumpWithModel(model, vcRoot, remainingTime, 4, brandsType);
        return;
    }
    // The index is read as unsigned, so a negative one is past the end too.
    auto index = static_cast<unsigned long long>(intIndex);
    // With 3 preview goods, index 2 gives the last one, while 3 or -1 gives an empty value. That
    // yields an empty item id, so the tap ends in jumpToQGDetailVCWithRushBuyId without a push.
    Value preview = index < brand->brandGoodsBeans.size() && brand->brandGoodsBeans[index]
        ? Value(brand->brandGoodsBeans[index])
        : Value();
    jumpWithModel(preview, vcRoot, remainingTime, 3, brandsType);
}

void TLFQGSYJump::jumpToWebViewControllerWithUrl(const std::string& url, const std::string& promsName)
{
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = url;
    model->strTitle = promsName;
    auto scheme = std::make_shared<TLFSchemeVC>();
    auto root = rootVC();
    scheme->initSchemeVC(root ? Ref<NSObject>(root) : nullptr, model, Json());
}

void TLFQGSYJump::jumpToQGDetailVCWithRushBuyId(
    const std::string& rushBuyId, long long modelType, const std::string& skuId)
{
    if (rushBuyId.empty())
        return;
    auto root = rootVC();
    // Made by name, so this file needs no header of the goods page; the result is null if the name
    // gives no view controller.
    auto detail = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(detailClassName));
    if (!root || !detail)
        return;
    NamedSetters::setKey(*detail, "strRushBuyId", Value(rushBuyId));
    // Model types 1 and 2 carry the home rush-buy referrer; others, such as 3 for preview goods,
    // carry an empty one.
    std::string referrer = modelType == 1 || modelType == 2 ? "首页:抢购" : "";
    if (auto screen = std::dynamic_pointer_cast<SBViewController>(detail))
        screen->prop27 = referrer;
    else
        NamedSetters::setKey(*detail, "prop27", Value(referrer));
    root->pushToSubVC(detail);
    // Reached only after the push, so a jump that stopped at a check above is not counted.
    track(skuId);
}

void TLFQGSYJump::jumpToQGBrandsGoodsListVCWithKey(const std::string& key, const std::string&,
    const std::string& startDate, const std::string& endDate, long long brandsType)
{
    if (key.empty())
        return;
    auto root = rootVC();
    if (!root)
        return;
    auto list = std::make_shared<TLFQGBrandsGoodsListVC>();
    // fieldsOf has just stored this brand's text when the jump came through jumpWithModel. With
    // "A" the page name becomes "抢购:品牌疯抢:A"; with none it ends at the colon.
    auto name = promMsg.value_or("");
    list->strKey = key;
    list->brandsType = brandsType;
    list->rootVC = root;
    list->startDate = startDate;
    list->endDate = endDate;
    list->promMsg = name;
    list->strPageName = "抢购:品牌疯抢:" + name;
    root->pushToSubVC(list);
}

void TLFQGSYJump::jumpToXiangSiPageWithModel(const Value& model, const Ref<TLFQGSYBaseVC>& vcRoot)
{
    auto goods = model.objectAs<TLMGoodsListItem>();
    if (!goods)
        return;
    _rootVC = vcRoot;
    auto bean = goods->goodsBean;
    auto price = bean ? bean->priceBean : nullptr;
    // A missing bean or price gives empty texts, so the five keys are present in each case.
    Json product = { { "pid", bean ? bean->productID : "" }, { "sid", bean ? bean->skuID : "" },
        { "pn", bean ? bean->skuName : "" }, { "price", price ? price->skuRushBuyPrice : "" },
        { "iurl", bean ? bean->skuThumbImgUrl : "" } };
    auto list = std::make_shared<TLFXiangSiGoodsListVC>();
    list->initWithDic(product);
    list->pageType = 2;
    if (!vcRoot)
        return;
    vcRoot->pushToSubVC(list);
    track(bean ? bean->skuID : "");
}

void TLFQGSYJump::track(const std::string& skuId)
{
    // The context is read at this moment, not when the tap began, so it must not be changed
    // between the jump and this call.
    TLFQGSYBCL::trackActionBCL(pageType, optionalText(promMsg), optionalText(timeState), optionalText(btnTitle), skuId);
}
