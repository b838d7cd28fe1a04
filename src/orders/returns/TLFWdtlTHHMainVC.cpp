/*
 * Hosts three list screens under a category bar and adds a help page behind the right navigation
 * button. viewDidLoad first creates the titles and lists, then the navigation bar, then the
 * category bar that receives both. The lists are child controllers of this screen and keep a
 * reference back to it.
 */
#include "src/orders/returns/TLFWdtlTHHMainVC.h"

#include "src/analytics/tables/TLMyTuloBCL.h"
#include "src/foundation/NamedSetters.h"
#include "src/hybrid/web/TLWebViewController.h"
#include "src/network/TLComUtilReqURL.h"
#include "src/orders/returns/TLFWdtlTHHApplyListVC.h"
#include "src/orders/returns/TLFWdtlTHHProgressListVC.h"
#include "src/orders/returns/TLFWdtlTHHRefundListVC.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFWdtlTHHMainVC, TULO_PROPERTY(prop27),
    TULO_METHOD("setProp27:", (NamedSetters::setText<TLFWdtlTHHMainVC, &TLFWdtlTHHMainVC::prop27>)))

namespace {

constexpr const char* childProp27 = "我的途洛:首页";

// Makes one list of the given type; the type needs superVC and prop27 members. It returns the
// common base, so the three lists fit in one vector.
template <class List> Ref<UIViewController> makeList(const Ref<TLFWdtlTHHMainVC>& host)
{
    auto list = std::make_shared<List>();
    list->superVC = host;
    list->prop27 = childProp27;
    return list;
}

}

void TLFWdtlTHHMainVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    // Has to come before initMainViews, which reads the titles and lists filled here.
    initVariable();
    initNavView();
    initMainViews();
}

void TLFWdtlTHHMainVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFWdtlTHHMainVC::initVariable()
{
    aryCategoryBarTitle = { "申请售后", "进度查询", "退款记录" };
    auto me = self<TLFWdtlTHHMainVC>();
    // Same order as the titles: the bar receives the two vectors separately, so entry 0 of one
    // belongs to entry 0 of the other.
    maryListVC = { makeList<TLFWdtlTHHApplyListVC>(me), makeList<TLFWdtlTHHProgressListVC>(me),
        makeList<TLFWdtlTHHRefundListVC>(me) };
}

void TLFWdtlTHHMainVC::initNavView()
{
    auto me = self<TLFWdtlTHHMainVC>();
    createNavBarViewWithTitle(std::string("退款/售后"));
    createNavLeftBtnWithItem(std::string(), { me, &TLFWdtlTHHMainVC::btnClickBack });
    createNavRightBtnWithItem(std::string("售后帮助"), { me, &TLFWdtlTHHMainVC::btnClickRight });
}

void TLFWdtlTHHMainVC::initMainViews()
{
    categaryBar = TLCategaryScrollBar::categaryScrollBar();
    categaryBar->setIsReponseDelegate(false);
    categaryBar->setDelegate(std::static_pointer_cast<TLCategaryScrollBarDelegate>(self<TLFWdtlTHHMainVC>()));
    categaryBar->categaryBarTitle(aryCategoryBarTitle, false);
    // The lists become child controllers before the bar gets them, so they already have their
    // parent when a view is first made.
    for (auto& list : maryListVC)
        addChildViewController(list);
    // Only the first list's view is made now, so only its request goes out.
    categaryBar->setMaryVC(maryListVC);
    view()->addSubview(categaryBar);
}

void TLFWdtlTHHMainVC::pushScreen(const Ref<UIViewController>& screen)
{
    // Without a navigation controller, or with a null screen, nothing happens.
    if (auto navigation = navigationController(); navigation && screen)
        navigation->pushViewController(screen, true);
}

void TLFWdtlTHHMainVC::btnClickBack(UIControl&)
{
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

std::string TLFWdtlTHHMainVC::helpURL()
{
    auto host = TLComUtilReqURL::wapDefaultUrl();
    // Strips trailing slashes, however many there are, so that the join with helpPath does not
    // depend on how the host is written. The empty test stops the loop when the host is empty or
    // consists of slashes alone.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    return host + helpPath;
}

void TLFWdtlTHHMainVC::btnClickRight(UIControl&)
{
    // Keeps this screen alive through the push, since prop27 is still read afterwards for the
    // analytics call.
    auto protectedSelf = self<TLFWdtlTHHMainVC>();
    auto web = std::make_shared<TLWebViewController>();
    web->initWithURL(helpURL(), "售后帮助");
    web->prop27 = "退款/售后";
    pushScreen(web);
    TLMyTuloBCL::sendMaiMaTHHHelpWithProp27(Json(prop27));
}
