/*
 * Opens a product page and sends a tracking action for callers that reach the class by selector
 * name. The registered lambdas unpack the untyped argument list by position, so their indexes must
 * stay in step with the selector's parts, and the static methods below do the work on typed
 * values.
 */
#include "src/hybrid/bus/TLFWDTLCommonManager.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/ui/base/GoodsPageLink.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

using TLFBusArgument::object;
using TLFBusArgument::text;

TULO_REGISTER_CLASS(TLFWDTLCommonManager, TULO_SHARED([] { return TLFWDTLCommonManager::singleManager(); }),
    TULO_CLASS_METHOD("gotoShipingDetailWithGoodName:skuID:preViewName:superVC:recommendPostion:",
        [](const Values& arguments) {
            TLFWDTLCommonManager::gotoShipingDetailWithGoodName(text(arguments, 0), text(arguments, 1),
                text(arguments, 2), object<UIViewController>(arguments, 3), text(arguments, 4));
            return Value();
        }),
    TULO_CLASS_METHOD("BCL_RecommendWithEvar13:actionName:", [](const Values& arguments) {
        TLFWDTLCommonManager::BCL_RecommendWithEvar13(text(arguments, 0), text(arguments, 1));
        return Value();
    }))

void TLFWDTLCommonManager::gotoShipingDetailWithGoodName(const std::string& goodName, const std::string& skuID,
    const std::string& preViewName, const Ref<UIViewController>& superVC, const std::string& recommendPostion)
{
    // goodName travels as the link's goodsNo, and preViewName as prop27. When no page can be made
    // or superVC is null, nothing happens at all.
    GoodsPageLink link { .goodsNo = goodName, .skuId = skuID, .prop27 = preViewName };
    if (!recommendPostion.empty())
        link.strRecommendPostion = recommendPostion;
    auto detail = GoodsPage::make(link);
    if (!detail || !superVC)
        return;
    if (auto navigation = superVC->navigationController())
        navigation->pushViewController(detail, true);
    // Sent even when superVC has no navigation controller and nothing was pushed; a screen that
    // does not respond to the selector is left alone.
    if (superVC->respondsToSelector("isComeFromRecommd"))
        superVC->performSelector("isComeFromRecommd", {});
}

void TLFWDTLCommonManager::BCL_RecommendWithEvar13(const std::string& eVar13, const std::string& actionName)
{
    if (eVar13.empty() || actionName.empty())
        return;
    TLMyTuloBCL::sendMaiMaTuiJianLiebiaoWithEVar13(eVar13, actionName);
}
