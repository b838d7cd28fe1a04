#pragma once

#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>

class TLFQGSYBaseVC;
class TLMGoodsListItem;

// Turns every tap inside the rush-buy channel into a navigation: the rush-buy goods page (by class name), a brand
// sale's goods list, a hybrid or web page, or the similar-goods list; goods jumps are tracked with the
// context the caller sets on the shared instance just before. The root screen that pushes is held weakly, so a
// closed channel is not kept alive. Main thread.
class TLFQGSYJump final : public NSObject {
    TULO_OBJECT(TLFQGSYJump, NSObject)
public:
    static constexpr const char* detailClassName = "TLFQGDetailVC";
    static constexpr const char* hybridManager = "TLFHybridAppPodManager";
    static constexpr const char* hybridMethod = "judgeIsJumpToHybridAppPlugId:withNav:";

    static Ref<TLFQGSYJump> shareInstance();
    static void resetForTesting();

    // The model is a banner item, a goods entry, a brand sale, a brand's preview goods, or a text taken as the
    // rush-buy item id. idData 0 opens the web path, 4 the brand goods list, anything else the goods page.
    static void jumpWithModel(const Value& model, const Ref<TLFQGSYBaseVC>& vcRoot, long long idData);
    static void jumpWithModel(const Value& model, const Ref<TLFQGSYBaseVC>& vcRoot, const std::string& remainingTime,
        long long idData, long long brandsType);
    // A brand list row: clickType 0 the brand sale itself, otherwise its preview goods at intIndex.
    static void jumpWithModel(const Value& model, long long intIndex, const std::string& remainingTime,
        const Ref<TLFQGSYBaseVC>& vcRoot, long long clickType, long long brandsType);

    void jumpToWebViewControllerWithUrl(const std::string& url, const std::string& promsName);
    void jumpToQGDetailVCWithRushBuyId(const std::string& rushBuyId, long long modelType, const std::string& skuId);
    void jumpToQGBrandsGoodsListVCWithKey(const std::string& key, const std::string& remainingTime,
        const std::string& startDate, const std::string& endDate, long long brandsType);
    // Only for a goods entry.
    void jumpToXiangSiPageWithModel(const Value& model, const Ref<TLFQGSYBaseVC>& vcRoot);

    Ref<TLFQGSYBaseVC> rootVC() const { return _rootVC.lock(); }

    long long pageType { 0 };
    std::optional<std::string> timeState;
    std::optional<std::string> btnTitle;
    std::optional<std::string> promMsg; // The brand sale opened last; sent with every later goods jump.

private:
    void track(const std::string& skuId);

    WeakRef<TLFQGSYBaseVC> _rootVC;
};
