#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <string>

class SBViewController;

// Turns a tap on a group-buy channel floor into a screen: a hybrid page, the group-buy goods page, or a page
// through the link opener. Kinds: 0 banner, 1 today's group buys, 2 brand groups, 3 promotions, 4 hot goods.
// The owner screen is held weakly, so a closed channel is not kept alive. Main thread.
class TLMTuanGouSYJump final : public NSObject {
    TULO_OBJECT(TLMTuanGouSYJump, NSObject)
public:
    static constexpr const char* hybridManager = "TLFHybridAppPodManager";
    static constexpr const char* hybridMethod = "judgeIsJumpToHybridAppPlugId:withNav:";
    static constexpr long long goodsPromsType = 5;

    static Ref<TLMTuanGouSYJump> shareInstance();
    static void resetForTesting();

    // The model is a banner or picture item, or a text taken as the group-buy item id.
    static void jumpWithModel(const Value& model, const Ref<SBViewController>& vcRoot, long long idData);
    void jumpToGroupDetailVCWithSalePromoItemId(const std::string& salePromoItemId);
    // Opens only http(s) addresses; anything else opens nothing.
    void jumpToWebViewControllerWithUrl(const std::string& url, const std::string& promsName);
    void jumpToPuTongDetailVCWithProductId(const std::string& productId, const std::string& skuID);

    // The store's page of a promotion key, the key one percent-encoded path segment; "" for a key holding "/" or
    // "..", which could leave the page folder.
    static std::string promotionPageURL(const std::string& keyProms);
    static bool isWebAddress(const std::string& url);

    Ref<SBViewController> rootVC() const { return _rootVC.lock(); }
    long long modelType { 0 };

private:
    bool openHybrid(const std::string& plugId);

    WeakRef<SBViewController> _rootVC;
};
