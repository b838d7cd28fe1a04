/*
 * Hosts the three top-up tabs (phone credit, data, games) in a scrolling category bar, with one
 * shared pay bar at the bottom. viewDidLoad builds the tabs, gives each its height, its link back
 * to this screen and its statistics name, and then jumps to the tab asked for. `enumMainType`
 * holds the current tab, and both the pay and the help button follow it. The data tab is created
 * by class name, so it is reached through named properties and selectors when its type is not one
 * of the two known here.
 */
#include "src/topup/phone/TLFMobileChargeVC.h"

#include "src/analytics/tables/TLFMCMaiMa.h"
#include "src/foundation/NamedSetters.h"
#include "src/foundation/TLBCommonTool.h"
#include "src/topup/common/TLMCService.h"
#include "src/topup/game/TLFPhoneGameChargeVC.h"
#include "src/topup/phone/TLCMobileBottomView.h"
#include "src/topup/phone/TLFPhoneChargeVC.h"
#include "src/topup/phone/TLMAddressBook.h"
#include "src/ui/controls/ControlStyle.h"
#include "src/ui/controls/TLBUITools.h"
#include "src/ui/controls/TLCategaryScrollBar.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Registration.h"
#include "platform/ui/UINavigationController.h"

TULO_REGISTER_CLASS(TLFMobileChargeVC, TULO_PROPERTY(isJump), TULO_PROPERTY(enumJumpToType),
    TULO_PROPERTY(enumMainType), TULO_PROPERTY(strPhoneShow), TULO_PROPERTY(strPeople),
    TULO_METHOD("setEnumMainType:", [](TLFMobileChargeVC& self, const Values& arguments) -> Value {
        // A call without arguments selects tab 0.
        self.setEnumMainType(arguments.empty() ? 0 : JsonDescription::longLongValue(arguments[0].jsonOr(Json())));
        return {};
    }))

namespace {

// A tab that is not built yet still takes its page, empty.
Ref<UIViewController> tabScreen(const char* className)
{
    // An unregistered class name, or a class that is no view controller, ends in the empty screen,
    // so the tab positions stay 0, 1 and 2.
    auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(className));
    return screen ? screen : std::make_shared<SBViewController>();
}

}

TLFMobileChargeVC::TLFMobileChargeVC() { isSupportShouShiBack = false; }

void TLFMobileChargeVC::viewDidLoad()
{
    SBViewController::viewDidLoad();
    auto self = this->self<TLFMobileChargeVC>();
    createNavBarViewWithTitle("充值");
    createNavLeftBtnWithItem(std::string(), { self, &TLFMobileChargeVC::btnClickBack });
    createNavRightBtnWithItem(std::string("帮助"), { self, &TLFMobileChargeVC::btnHelpClick });

    modelBook = std::make_shared<TLMAddressBook>();
    WeakRef<TLFMobileChargeVC> weakSelf = self;
    modelBook->aryAddressBookAllContacts([weakSelf](const std::vector<std::string>& entries) {
        // The address book answers on a thread of its own; the tabs read the list on the main thread.
        DispatchQueue::main()->async([weakSelf, entries] {
            // An empty answer leaves `aryBook` as it was. The block has its own copy of the
            // entries, since it runs after the callback's reference may have ended.
            if (auto strongSelf = weakSelf.lock(); strongSelf && !entries.empty())
                strongSelf->aryBook = entries;
        });
    });

    double width = ControlStyle::screenWidth();
    double height = ControlStyle::screenHeight();
    categaryBar = TLCategaryScrollBar::categaryScrollBar();
    categaryBar->initWithFrame(CGRectMake(0, 64, width, height - 64));
    categaryBar->setIsReponseDelegate(true);
    categaryBar->categaryBarTitle({ "话费充值", "流量充值", "游戏充值" }, false);

    vcPhone = std::make_shared<TLFPhoneChargeVC>();
    vcFlow = tabScreen("TLFPhoneFlowChargeVC");
    vcGame = std::make_shared<TLFPhoneGameChargeVC>();
    const char* names[] { "手机充值:首页", "流量充值:首页", "游戏充值:首页" };
    std::vector<Ref<UIViewController>> tabs { vcPhone, vcFlow, vcGame };
    for (size_t index = 0; index < tabs.size(); ++index) {
        // Known tab types are set directly. The branch by name at the end serves whatever else
        // tabScreen returned.
        if (auto numberTab = std::dynamic_pointer_cast<TLFPhoneChargeVC>(tabs[index])) {
            numberTab->fltControllerH = categaryBar->fltControllerH;
            numberTab->vcSuper = self;
            numberTab->prop27 = names[index];
        } else if (auto gameTab = std::dynamic_pointer_cast<TLFPhoneGameChargeVC>(tabs[index])) {
            gameTab->fltControllerH = categaryBar->fltControllerH;
            gameTab->vcSuper = self;
            gameTab->prop27 = names[index];
        } else {
            NamedSetters::setKey(*tabs[index], "fltControllerH", Value(categaryBar->fltControllerH));
            NamedSetters::setKey(*tabs[index], "vcSuper", Value(std::static_pointer_cast<NSObject>(self)));
            NamedSetters::setKey(*tabs[index], "prop27", Value(names[index]));
        }
        addChildViewController(tabs[index]);
    }
    categaryBar->setMaryVC(tabs);
    view()->addSubview(categaryBar);

    // Added after the category bar, which reaches down to the screen's bottom edge, so the pay bar
    // lies in front of its last 50 points.
    viewPrice = std::make_shared<TLCMobileBottomView>();
    viewPrice->initWithFrame(CGRectMake(0, height - 50, width, 50), { self, &TLFMobileChargeVC::btnPayClick });
    view()->addSubview(viewPrice);
    // Has to come last: it uses both the pay bar and the category bar, which are null until the
    // lines above have run.
    JumpToSpecifyThePage(enumJumpToType);
}

void TLFMobileChargeVC::viewDidAppear(bool animated)
{
    SBViewController::viewDidAppear(animated);
    TLBUITools::showBottomView(false);
}

// Gives null for an unknown type, and also for a known one before viewDidLoad has made the tabs,
// so callers test the result.
Ref<UIViewController> TLFMobileChargeVC::tabOfType(long long type) const
{
    switch (type) {
    case 0:
        return vcPhone;
    case 1:
        return vcFlow;
    case 2:
        return vcGame;
    default:
        return nullptr;
    }
}

// Records the current tab and closes the keyboard of the other two, so that none stays open over a
// tab the user has left. It may be called before the view loads: the tabs are still null then and
// are skipped.
void TLFMobileChargeVC::setEnumMainType(long long type)
{
    enumMainType = type;
    for (long long other = 0; other < 3; ++other) {
        auto tab = tabOfType(other);
        if (other == type || !tab)
            continue;
        if (auto numberTab = std::dynamic_pointer_cast<TLFPhoneChargeVC>(tab))
            numberTab->closeKeyboard();
        else if (auto gameTab = std::dynamic_pointer_cast<TLFPhoneGameChargeVC>(tab))
            gameTab->closeKeyboard();
        else if (tab->respondsToSelector("closeKeyboard"))
            tab->performSelector("closeKeyboard", {});
    }
}

// The pay bar is shared, so the tap is passed on to the current tab, which does the paying. A tab
// without a pay method ignores it.
void TLFMobileChargeVC::btnPayClick(UIControl& sender)
{
    auto tab = tabOfType(enumMainType);
    if (!tab)
        return;
    if (auto numberTab = std::dynamic_pointer_cast<TLFPhoneChargeVC>(tab))
        numberTab->btnPayClick(sender);
    else if (auto gameTab = std::dynamic_pointer_cast<TLFPhoneGameChargeVC>(tab))
        gameTab->btnPayClick(sender);
    else if (tab->respondsToSelector("btnPayClick:"))
        tab->performSelector("btnPayClick:", { Value(sender.self()) });
}

void TLFMobileChargeVC::btnHelpClick(UIControl&)
{
    static const char* const pages[] { "/prepaid_recharge_help.html", "/flow_recharge_help.html",
        "/game_recharge_help.html" };
    // Keeps the index inside the three help pages below; type 1, for example, opens
    // "/flow_recharge_help.html".
    if (enumMainType < 0 || enumMainType > 2)
        return;
    TLFMCMaiMa::stateMobileChargeHelpWithProp27("手机充值:首页");
    auto url = TLMCService::webHost() + pages[enumMainType];
    TLBCommonTool::sendMessageToPodManager("TLMMCManager",
        "pushTLWebViewControllerFromNav:URL:title:", { Value(navigationController()), Value(url), Value("帮助") });
}

void TLFMobileChargeVC::btnClickBack(UIControl&)
{
    // Popping may drop the last outside reference to this screen, and the loop below still needs
    // its view.
    auto protectedSelf = self<TLFMobileChargeVC>();
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    // Walks a copy of the subviews, because each removal changes the view's own list.
    for (const auto& subview : std::vector<Ref<UIView>>(view()->subviews()))
        subview->removeFromSuperview();
}

// Sets the pay bar's type for the starting tab: the two number tabs share type 1 and games use 2.
// Only tabs 1 and 2 are scrolled to, and an unknown type changes nothing.
void TLFMobileChargeVC::JumpToSpecifyThePage(long long type)
{
    switch (type) {
    case 0:
        viewPrice->setEnumBVType(1);
        break;
    case 1:
        viewPrice->setEnumBVType(1);
        categaryBar->automaticScroll(1);
        break;
    case 2:
        viewPrice->setEnumBVType(2);
        categaryBar->automaticScroll(2);
        break;
    default:
        break;
    }
}
