/*
 * Hosts two coupon pages under one category bar and passes the bar's page changes on to them. The
 * available-coupon page is a type known here, while the activation page is created by class name
 * and reached only through named values and selectors. businessType is read once, in viewDidLoad,
 * so it must be set before the view loads. Titles, pages and the index in the bar's callback share
 * one order: 0 for available coupons, 1 for activation.
 */
#include "src/checkout/single/TLFTQYouHuiQuanVC.h"

#include "src/checkout/options/DeliveryRecords.h"
#include "src/checkout/single/TLFTQKeYYHQuanVC.h"
#include "src/foundation/NamedSetters.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFTQYouHuiQuanVC, TULO_PROPERTY(businessType))

void TLFTQYouHuiQuanVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    createNavBarViewWithTitle("优惠券");
    createNavLeftBtnWithItem(std::string(), { self<TLFTQYouHuiQuanVC>(), &TLFTQYouHuiQuanVC::btnBackClick });
    createNavRightBtnWithItem(std::string("使用说明"), { self<TLFTQYouHuiQuanVC>(), &TLFTQYouHuiQuanVC::btnShiYong });
    TLBUITools::showBottomView(false, true);
    view()->setBackgroundColor(DeliveryRecords::grey(242));

    auto& device = DeviceProfile::shared();
    categaryScrollBar = TLCategaryScrollBar::categaryScrollBar();
    // The bar and its pages fill what is left below the top 64 points: on a screen 568 points high
    // that is 504.
    categaryScrollBar->initWithFrame(CGRectMake(0, 64, device.screenWidth, device.screenHeight - 64));
    categaryScrollBar->setDelegate(std::static_pointer_cast<TLCategaryScrollBarDelegate>(self<TLFTQYouHuiQuanVC>()));
    categaryScrollBar->categaryBarTitle({ "可用优惠券", "激活优惠券" }, false);
    view()->addSubview(categaryScrollBar);

    // The business type goes in before view() is asked for, because that call can load the page's
    // view, and the page should know its flow by then.
    keYongYouHuiQuanVC_ = std::make_shared<TLFTQKeYYHQuanVC>();
    keYongYouHuiQuanVC_->setBusinessType(businessType);
    addChildViewController(keYongYouHuiQuanVC_);
    std::vector<Ref<UIView>> pages { keYongYouHuiQuanVC_->view() };
    // The activation screen lies above this library: made by name, it sets only its flow and its referrer here.
    bool isFlashSale = businessType == 3;
    // A null result leaves the list with the first page alone, and the callback below then ignores
    // index 1.
    activateVC_ = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFActivateTicketVC"));
    if (activateVC_) {
        // Type 3 gives 2 and the flash-sale referrer; any other type, the default 2 included,
        // gives 1 and the group-buy referrer. Both are set before view() is called below, for the
        // same reason as on the first page.
        NamedSetters::setKey(*activateVC_, "typeController", Value(isFlashSale ? 2LL : 1LL));
        NamedSetters::setKey(
            *activateVC_, "prop27", Value(isFlashSale ? "购物流程:抢购:填写订单" : "购物流程:团购:填写订单"));
        addChildViewController(activateVC_);
        pages.push_back(activateVC_->view());
    }
    categaryScrollBar->setMaryView(pages);
}

void TLFTQYouHuiQuanVC::btnBackClick(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFTQYouHuiQuanVC::btnShiYong(UIControl&)
{
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(TLComUtilReqURL::wapDefaultUrl() + "/my_coupons_help.html", "使用规则");
    if (auto navigation = navigationController())
        navigation->pushViewController(web, true);
}

void TLFTQYouHuiQuanVC::categaryScrollBarDelegateScrollVCWithIndex(TLCategaryScrollBar&, long index)
{
    if (index == 0) {
        // Coming back to the first page puts away a keyboard left open on the activation page. The
        // flag is read by name, so a missing or non-boolean value counts as not visible.
        if (activateVC_) {
            auto visible = activateVC_->valueForKey("keyboardIsVisible").jsonOr(Json());
            if (visible.is_boolean() && visible.get<bool>())
                activateVC_->performSelector("hiddenKeyboard", {});
        }
        if (keYongYouHuiQuanVC_)
            keYongYouHuiQuanVC_->trackStateBCL();
    } else if (index == 1 && activateVC_) {
        // The page's type is unknown here, so its tracking is called by selector name; renaming
        // that method would break this call without a compile error.
        activateVC_->performSelector("trackStateBCL", {});
    }
}
