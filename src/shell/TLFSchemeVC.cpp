#include "src/shell/TLFSchemeVC.h"

#include "src/hybrid/web/TLWebViewController.h"
#include "src/shell/TLFSchemeData.h"
#include "src/shell/TLFSchemeModel.h"

#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITabBarController.h"
#include "platform/ui/UIViewController.h"

TULO_REGISTER_CLASS(TLFSchemeVC,
    TULO_METHOD("initSchemeVC:schemeModel:dictData:",
        [](TLFSchemeVC& self, const Values& arguments) {
            auto argument = [&](size_t index) -> const Value& { return argumentAt(arguments, index); };
            self.initSchemeVC(argument(0).object(), argument(1).objectAs<TLFSchemeModel>(), argument(2).jsonOr(Json()));
            return Value();
        }),
    TULO_CLASS_METHOD("webViewController:",
        [](const Values& arguments) {
            auto model = arguments.empty() ? nullptr : arguments[0].objectAs<TLFSchemeModel>();
            auto screen = TLFSchemeVC::webViewController(model);
            return screen ? Value(screen) : Value();
        }),
    TULO_CLASS_METHOD("findViewController:", [](const Values& arguments) {
        auto screen = TLFSchemeVC::findViewController(arguments.empty() ? nullptr : arguments[0].object());
        return screen ? Value(screen) : Value();
    }))

void TLFSchemeVC::initSchemeVC(
    const Ref<NSObject>& controller, const Ref<TLFSchemeModel>& schemeModel, const Json& dictData)
{
    if (!schemeModel || schemeModel->strURL.empty())
        return;
    const auto& URL = schemeModel->strURL;
    auto table = TLFSchemeData::shareInstance();
    if (table->isSchemeUrl(URL)) {
        table->schemeUrl(URL, dictData, controller);
        return;
    }
    auto navigation = TLFSchemeData::getUINavigationController(controller);
    if (!navigation)
        return;
    if (auto screen = webViewController(schemeModel))
        navigation->pushViewController(screen, true);
}

Ref<TLWebViewController> TLFSchemeVC::webViewController(const Ref<TLFSchemeModel>& schemeModel)
{
    if (!schemeModel)
        return nullptr;
    auto screen = std::make_shared<TLWebViewController>();
    // An empty title is no title: the page's own shows.
    screen->initWithURL(schemeModel->strURL, schemeModel->strTitle);
    if (!schemeModel->strShareDesc.empty())
        screen->setShareDesc(Value(schemeModel->strShareDesc));
    if (!schemeModel->strProp27.empty())
        screen->prop27 = schemeModel->strProp27;
    if (!schemeModel->strFrom.empty())
        screen->from = schemeModel->strFrom;
    if (schemeModel->isShowCloseButton)
        screen->setIsShowCloseButton(true);
    if (schemeModel->isJDGJ)
        screen->isJDGJ = true;
    if (!schemeModel->dicWebBCL.is_null())
        screen->dicWebBCL = schemeModel->dicWebBCL;
    return screen;
}

Ref<UIViewController> TLFSchemeVC::findViewController(const Ref<NSObject>& controller)
{
    if (auto tabs = dynamicCast<UITabBarController>(controller))
        return findViewController(tabs->selectedViewController());
    if (auto navigation = dynamicCast<UINavigationController>(controller))
        return findViewController(navigation->visibleViewController());
    return dynamicCast<UIViewController>(controller);
}
