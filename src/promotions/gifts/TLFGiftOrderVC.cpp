/*
 * Puts two gift lists under a title bar as pages of one scroll bar and opens the page that
 * giftType names. Everything is built once in viewDidLoad, so giftType has to be set before the
 * view loads; a later change does not move the tabs.
 */
#include "src/promotions/gifts/TLFGiftOrderVC.h"

#include "src/promotions/gifts/TLFGiftReceiveVC.h"
#include "src/promotions/gifts/TLFGiftSendVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

namespace {

// A missing or non-numeric argument gives 0, and so does a negative one such as -3; a fraction
// loses its decimals, 1.7 giving 1. Unsigned numbers are read as such, so values beyond the signed
// range survive.
unsigned long long giftsGiftTypeArgument(const Values& arguments)
{
    auto* number = arguments.empty() ? nullptr : arguments[0].json();
    if (!number || !number->is_number())
        return 0;
    return number->is_number_unsigned()
        ? number->get<unsigned long long>()
        : static_cast<unsigned long long>(std::max<long long>(0, number->get<long long>()));
}

}

TULO_REGISTER_CLASS(TLFGiftOrderVC, TULO_PROPERTY(giftType), TULO_PROPERTY(prop27), TULO_PROPERTY(title),
    TULO_METHOD("setGiftType:", [](TLFGiftOrderVC& self, const Values& arguments) {
        self.giftType = giftsGiftTypeArgument(arguments);
        return Value();
    }))

void TLFGiftOrderVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    initViews();
}

void TLFGiftOrderVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    // Called on each appearance, so it also applies again on return from a screen pushed on top.
    TLBUITools::showBottomView(false, true);
}

void TLFGiftOrderVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void TLFGiftOrderVC::initViews()
{
    initNavView();
    initMainViews();
}

void TLFGiftOrderVC::initNavView()
{
    createNavBarViewWithTitle("我的礼物");
    createNavLeftBtnWithItem(std::string(), { self<TLFGiftOrderVC>(), &TLFGiftOrderVC::btnClickBack });
}

void TLFGiftOrderVC::initMainViews()
{
    scrollBar = TLCategaryScrollBar::categaryScrollBar();
    // The bar starts 64 points down and is shorter by the same amount, so it ends at the screen's
    // bottom edge: 603 high on a 667-point screen.
    scrollBar->setFrame(CGRectMake(0, 64, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    view()->addSubview(scrollBar);
    scrollBar->categaryBarTitle({ "我收到的", "我送出的" }, false);
    auto received = std::make_shared<TLFGiftReceiveVC>();
    received->prop27 = childProp27;
    auto sent = std::make_shared<TLFGiftSendVC>();
    sent->prop27 = childProp27;
    addChildViewController(received);
    addChildViewController(sent);
    // The pages must stand in the order of the titles above, since the index scrolled to below
    // picks both.
    scrollBar->setMaryVC({ received, sent });
    if (giftType == 0)
        scrollBar->automaticScroll(0);
    else if (giftType == 1)
        scrollBar->automaticScroll(1);
}
