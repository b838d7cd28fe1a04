/*
 * Creates the four tab screens from a table, hands each its settings by property name and puts
 * them under a category bar. A tab's number is its place in the table and in maryListVC, and
 * realGoodType holds the current one. That value has to be set before the view loads to choose the
 * opening tab; later it decides which screen refreshOrderList reaches. The closed state of the
 * note is kept here and passed on to all the tabs.
 */
#include "src/orders/list/TLFOrderListRealGoodVC.h"

#include "src/orders/list/OrderListByName.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"

#include "platform/core/Registration.h"

#include <nlohmann/json.hpp>

TULO_REGISTER_CLASS(TLFOrderListRealGoodVC, TULO_PROPERTY(isClosedNoteView), TULO_PROPERTY(realGoodType),
    TULO_METHOD("refreshOrderList",
        [](TLFOrderListRealGoodVC& self, const Values&) {
            self.refreshOrderList();
            return Value();
        }),
    TULO_METHOD("noteViewIsClosed",
        [](TLFOrderListRealGoodVC& self, const Values&) {
            self.noteViewIsClosed();
            return Value();
        }),
    TULO_METHOD("setRealGoodType:", [](TLFOrderListRealGoodVC& self, const Values& arguments) {
        // A call with no argument, or with one that holds no JSON, selects tab 0. The range is not
        // checked at this point; refreshOrderList does that itself.
        auto* tab = arguments.empty() ? nullptr : arguments[0].json();
        self.setRealGoodType(tab ? JsonNumber::integerOr<long long>(*tab, 0) : 0);
        return Value();
    }))

namespace {

struct OrderTab {
    const char* title;
    const char* className;
    // The list's "orderType" and "orderStatus"; 0 for the review tab, which takes neither.
    long long orderType;
    long long orderStatus;
};

// The order of the rows is the tab order, so moving one changes what a tab number means to the
// host and to the screens. Tab 2, for example, lists orders of type 1 with status 3.
constexpr OrderTab orderTabs[TLFOrderListRealGoodVC::tabCount] = {
    { "全部", "TLFOrderListCommonVC", 1, 1 },
    { "待支付", "TLFOrderListCommonVC", 1, 2 },
    { "待收货", "TLFOrderListCommonVC", 1, 3 },
    { "待评价", "TLFAppraiseListVC", 0, 0 },
};


}

// Expects a tab from 0 to tabCount - 1, since the table is indexed without a check.
Ref<UIViewController> TLFOrderListRealGoodVC::makeTab(long tab)
{
    auto& kind = orderTabs[tab];
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(kind.className));
    // FIXME: a list screen not in the program (the review list is not built yet) leaves its tab empty.
    if (!screen)
        screen = std::make_shared<SBViewController>();
    OrderListByName::set(*screen, "viewsActualVC", Value(std::static_pointer_cast<NSObject>(superVC.lock())));
    // An order type of 0 marks a screen that is not an order list, so it gets neither the list
    // filters nor, further down, the bar manager.
    if (kind.orderType != 0) {
        OrderListByName::set(*screen, "intOrderType", Value(kind.orderType));
        OrderListByName::set(*screen, "intOrderStatus", Value(kind.orderStatus));
    }
    // Each screen learns its own tab number and this controller, which lets it report itself as
    // the current tab through setRealGoodType.
    OrderListByName::set(*screen, "realGoodType", Value(static_cast<long long>(tab)));
    OrderListByName::set(*screen, "vcRealGood", Value(self<TLFOrderListRealGoodVC>()));
    if (kind.orderType != 0)
        OrderListByName::set(*screen, "categaryBarManagerVC", Value(self<TLFOrderListRealGoodVC>()));
    OrderListByName::set(*screen, "isClosedNoteView", Value(isClosedNoteView));
    if (auto own = std::dynamic_pointer_cast<SBViewController>(screen))
        own->prop27 = prop27;
    else
        OrderListByName::set(*screen, "prop27", Value(prop27));
    return screen;
}

void TLFOrderListRealGoodVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto protectedSelf = self<TLFOrderListRealGoodVC>();
    // Must be reset before the tabs are made, because makeTab copies it into each screen.
    isClosedNoteView = false;
    aryCategoryBarTitle.clear();
    maryListVC.clear();
    for (long tab = 0; tab < tabCount; ++tab) {
        aryCategoryBarTitle.emplace_back(orderTabs[tab].title);
        maryListVC.push_back(makeTab(tab));
    }
    allOrderVC = maryListVC[0];
    waitPayVC = maryListVC[1];
    waitReciptVC = maryListVC[2];
    appraiseListVC = maryListVC[3];

    categaryBar = std::make_shared<TLCategaryScrollBar>();
    categaryBar->initWithFrame(
        CGRectMake(0, 0, ControlStyle::screenWidth(), ControlStyle::screenHeight() - 64));
    categaryBar->setIsReponseDelegate(false);
    categaryBar->setDelegate(protectedSelf);
    categaryBar->categaryBarTitle(aryCategoryBarTitle, false);
    for (auto& screen : maryListVC)
        addChildViewController(screen);
    categaryBar->setMaryVC(maryListVC, static_cast<long>(realGoodType));
    view()->addSubview(categaryBar);
    categaryBar->automaticScroll(static_cast<long>(realGoodType), false);
}

void TLFOrderListRealGoodVC::viewWillAppear(bool animated)
{
    SBViewController::viewWillAppear(animated);
    TLBUITools::showBottomView(false);
}

void TLFOrderListRealGoodVC::refreshOrderList()
{
    // The size test covers a call made before viewDidLoad, when there are no screens yet.
    if (realGoodType < 0 || realGoodType >= tabCount || maryListVC.size() != static_cast<size_t>(tabCount))
        return;
    auto& screen = maryListVC[static_cast<size_t>(realGoodType)];
    if (screen->respondsToSelector("refreshOrderList"))
        ClassRegistry::shared().performOn(*screen, "refreshOrderList", {});
}

void TLFOrderListRealGoodVC::noteViewIsClosed()
{
    auto protectedSelf = self<TLFOrderListRealGoodVC>();
    isClosedNoteView = true;
    // Setting a property runs code in the other screens. The strong reference to this controller
    // and the copy of the list keep the loop valid even if that code releases the one or changes
    // the other.
    auto screens = maryListVC;
    for (auto& screen : screens)
        OrderListByName::set(*screen, "isClosedNoteView", Value(true));
}
