/*
 * Makes the goods page reachable by name and holds its entry points for page URLs and outside
 * links. The registration exposes properties and methods as strings; its small adapters turn
 * loosely typed arguments into typed ones before calling the page. A page URL lands in schemeData,
 * which fills the opening properties and the page model the constructor has made. The two class
 * methods need no page instance: they work on the current tab's navigation stack, one through the
 * scheme dispatcher, the other through a screen found by class name.
 */
#include "src/product/TLFPTGoodsDetailController.h"

#include "src/product/TLMPTGDModel.h"

#include "src/shell/TLFSchemeModel.h"
#include "src/shell/TLFSchemeVC.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIViewController.h"

#include <nlohmann/json.hpp>

// Callers use these strings, so changing one cuts off whoever reaches the page by that name,
// without a compile error.
TULO_REGISTER_CLASS(TLFPTGoodsDetailController, TULO_PROPERTY(goodsNo), TULO_PROPERTY(skuId),
    TULO_PROPERTY(strRecommendPostion), TULO_PROPERTY(enumPageSource), TULO_PROPERTY(strZPHActivityId),
    TULO_PROPERTY(strActivityId), TULO_PROPERTY(isYuShou), TULO_PROPERTY(strModelId), TULO_PROPERTY(prop27),
    TULO_PROPERTY(prop16), TULO_PROPERTY(evar52),
    TULO_METHOD("schemeData:dataWithURL:",
        [](TLFPTGoodsDetailController& page, const Values& arguments) {
            // A missing argument becomes a null Json, which schemeData turns away because it is
            // not an object.
            page.schemeData(arguments.empty() ? Json() : arguments[0].jsonOr(Json()),
                arguments.size() > 1 ? arguments[1].jsonOr(Json()) : Json());
            return Value();
        }),
    TULO_CLASS_METHOD("adClickedJumpWithUrl:",
        [](const Values& arguments) {
            // A missing or non-text address is passed on as "".
            auto* url = arguments.empty() ? nullptr : arguments[0].json();
            TLFPTGoodsDetailController::adClickedJumpWithUrl(url && url->is_string() ? url->get<std::string>() : "");
            return Value();
        }),
    TULO_CLASS_METHOD("jumpCouDanViewControllerWithPromId:",
        [](const Values& arguments) {
            auto* promId = arguments.empty() ? nullptr : arguments[0].json();
            TLFPTGoodsDetailController::jumpCouDanViewControllerWithPromId(
                promId && promId->is_string() ? promId->get<std::string>() : "");
            return Value();
        }),
    TULO_METHOD("goodsDetailBottomBtnClickWithTag:",
        [](TLFPTGoodsDetailController& page, const Values& arguments) {
            auto* tag = arguments.empty() ? nullptr : arguments[0].json();
            // A tag that is missing or cannot be read as an integer counts as 0.
            page.goodsDetailBottomBtnClickWithTag(tag ? JsonNumber::integerOr<long long>(*tag, 0) : 0);
            return Value();
        }),
    // The reservation dialog, a screen of a higher library, tells the page by name.
    TULO_METHOD("didYanzhengSuccess", [](TLFPTGoodsDetailController& page, const Values&) {
        page.didYanzhengSuccess();
        return Value();
    }),
    TULO_METHOD("didLoseReserveAnswer", [](TLFPTGoodsDetailController& page, const Values&) {
        page.didLoseReserveAnswer();
        return Value();
    }))

TLFPTGoodsDetailController::TLFPTGoodsDetailController()
    : modelPTGD(std::make_shared<TLMPTGDModel>())
{
}

void TLFPTGoodsDetailController::schemeData(const Json& data, const Json&)
{
    if (!data.is_object())
        return;
    goodsNo = JsonField::text(data, "productId");
    skuId = JsonField::text(data, "currentSkuId");
    strModelId = JsonField::text(data, "strModelId");
    // The model keeps its own copy, so both must be set together.
    modelPTGD->strModelId = strModelId;
}

void TLFPTGoodsDetailController::adClickedJumpWithUrl(const std::string& url)
{
    auto model = std::make_shared<TLFSchemeModel>();
    model->strURL = url;
    std::make_shared<TLFSchemeVC>()->initSchemeVC(TPTabBarManager::share()->curNavController(), model, Json());
}

void TLFPTGoodsDetailController::jumpCouDanViewControllerWithPromId(const std::string& promId)
{
    auto answer
        = ClassRegistry::shared().perform("TLFSCCouDanVC", "couDanVC:pageSource:", { Value(promId), Value("1") });
    // Empty when the answer holds no view controller; the jump is then dropped.
    auto screen = answer.objectAs<UIViewController>();
    if (!screen)
        return;
    // Set before the push, so the value is in place when the screen appears.
    ClassRegistry::shared().performOn(*screen, "setProp27:", { Value("购物车") });
    if (auto navigation = TPTabBarManager::share()->curNavController())
        navigation->pushViewController(screen, true);
}
