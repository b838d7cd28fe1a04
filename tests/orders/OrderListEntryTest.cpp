#include "src/orders/list/TLFOrderListMainVC.h"
#include "src/orders/list/TLOrderListAllVC.h"
#include "src/orders/list/TLFOrderListRealGoodVC.h"

#include "src/account/centre/TLFHYShouYeVC.h"
#include "src/account/centre/TLFJumpToMyTulo.h"
#include "src/account/centre/TLMJumpToMyTuloParam.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/ui/controls/TLBButton.h"

#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>

namespace {

std::vector<std::string>& tabLog()
{
    static std::vector<std::string> log;
    return log;
}

// A list screen the entry reaches by name: it keeps what it was set through its setters and logs refreshes and
// note changes with its tab.
class OrderTabStandIn final : public UIViewController {
public:
    // The name makes one C++ class pose as several registered ones, since className() answers with
    // it.
    explicit OrderTabStandIn(std::string name)
        : _name(std::move(name))
    {
    }
    const char* className() const override { return _name.c_str(); }
    void viewDidLoad() override
    {
        UIViewController::viewDidLoad();
        // Set when the view is really loaded, which lets a test prove that a tab was created but
        // not yet shown.
        isLoaded = true;
    }
    // Builds a log line from class name, tab and event, for example "TLFOrderListCommonVC 2
    // refreshOrderList".
    std::string entry(const std::string& what) const
    {
        return _name + " " + std::to_string(tab()) + " " + what;
    }
    // The tab index is whatever the realGoodType setter received last, and -1 if it was never
    // called. The other-orders screen gets no index and is therefore looked up under -1.
    long long tab() const
    {
        return settings.count("realGoodType") ? settings.at("realGoodType").jsonOr(-1).get<long long>() : -1;
    }

    // Plain values by property name. A missing key means that the setter was never called with a
    // plain value.
    std::map<std::string, Value> settings;
    // Screens set by name are held weakly, as the real tab screens hold them.
    std::map<std::string, WeakRef<NSObject>> screens;
    // Null covers two cases: the property was never set, or the screen it pointed to is gone.
    Ref<NSObject> screen(const std::string& key) const { return screens.count(key) ? screens.at(key).lock() : nullptr; }
    bool isLoaded { false };

private:
    std::string _name;
};

std::vector<Ref<OrderTabStandIn>>& madeTabs()
{
    static std::vector<Ref<OrderTabStandIn>> tabs;
    return tabs;
}

Ref<OrderTabStandIn> madeTab(const std::string& name, long long tab)
{
    for (auto& each : madeTabs()) {
        if (each->className() == name && each->tab() == tab)
            return each;
    }
    return nullptr;
}

void replaceTabClass(const std::string& name)
{
    ClassInfo info;
    info.name = name;
    info.superclassName = "UIViewController";
    // The factory also records each instance, which is how tests reach screens they did not create
    // themselves.
    info.factory = [name] {
        auto tab = std::make_shared<OrderTabStandIn>(name);
        madeTabs().push_back(tab);
        return std::static_pointer_cast<NSObject>(tab);
    };
    for (const char* key : { "viewsActualVC", "intOrderType", "intOrderStatus", "realGoodType", "vcRealGood",
             "categaryBarManagerVC", "isClosedNoteView", "prop27", "superVC" }) {
        std::string property = key;
        // Upper-cases the first letter and appends the rest of the key: "realGoodType" becomes
        // "setRealGoodType:". The expression key + 1 skips the first character of the C string.
        std::string selector = "set" + std::string(1, static_cast<char>(std::toupper(key[0]))) + (key + 1) + ":";
        // The property name is captured by copy because the handler outlives the loop variable.
        info.instanceMethods.emplace(selector, [property](NSObject& self, const Values& arguments) {
            auto& tab = static_cast<OrderTabStandIn&>(self);
            // Objects and plain values go to separate maps so that object references can be held
            // weakly.
            if (arguments.at(0).isObject())
                tab.screens[property] = arguments.at(0).object();
            else
                tab.settings[property] = arguments.at(0);
            // The line contains the tab index known at this moment, so realGoodType must already
            // be set for the log to name the right tab.
            if (property == "isClosedNoteView")
                tabLog().push_back(tab.entry("note " + arguments.at(0).json()->dump()));
            return Value();
        });
    }
    info.instanceMethods.emplace("refreshOrderList", [](NSObject& self, const Values&) {
        tabLog().push_back(static_cast<OrderTabStandIn&>(self).entry("refreshOrderList"));
        return Value();
    });
    ClassRegistry::shared().replaceForTesting(std::move(info));
}

// The shell's part of an account jump: the account screen takes the parameter over.
WeakRef<TLFHYShouYeVC>& accountScreen()
{
    // Held weakly: once the test's account screen is gone the delegate finds nothing and the jump
    // has no effect.
    static WeakRef<TLFHYShouYeVC> screen;
    return screen;
}

class OrderListTestAppDelegate final : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(OrderListTestAppDelegate, NSObject)
};

}

// Makes the delegate's method callable by its selector. The handler passes the parameter on to the
// current account screen and returns an empty value either way.
TULO_REGISTER_CLASS(OrderListTestAppDelegate,
    TULO_METHOD("pushToMyTulosVC:", [](OrderListTestAppDelegate&, const Values& arguments) {
        if (auto account = accountScreen().lock())
            account->pushToMyTulosVC(arguments.at(0).objectAs<TLMJumpToMyTuloParam>());
        return Value();
    }))

namespace {

class OrderListEntryTest : public testing::Test {
protected:
    void SetUp() override
    {
        madeTabs().clear();
        tabLog().clear();
        // All three names have to be replaced before a list is built, because the list would
        // otherwise create the real screens.
        for (auto* name : { "TLFOrderListCommonVC", "TLFAppraiseListVC", "TLFOrderListOtherVC" })
            replaceTabClass(name);
        // Stored defaults and app information decide whether the first-use note appears, so what
        // an earlier test left there would change the result.
        NSUserDefaults::resetForTesting();
        TLBAppInfo::resetForTesting();
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        root = std::make_shared<SBViewController>();
        navigation = std::make_shared<UINavigationController>();
        navigation->initWithRootViewController(root);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
    void TearDown() override
    {
        window->setHidden(true);
        UIApplication::sharedApplication()->setDelegate(nullptr);
        madeTabs().clear();
        TLBAppInfo::resetForTesting();
    }

    // Sets segment and tab before the push, as an opener would, then ends the transition and lays
    // out the window so that the views and their offsets can be read on return.
    Ref<TLFOrderListMainVC> open(long long segment, long long tab)
    {
        auto screen = std::make_shared<TLFOrderListMainVC>();
        screen->segementViewType = segment;
        screen->realGoodType = tab;
        screen->prop27 = "我的途洛";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        return screen;
    }

    Ref<UIWindow> window;
    Ref<SBViewController> root;
    Ref<UINavigationController> navigation;
};

TEST_F(OrderListEntryTest, PrepaidCardOrderCodesOpenTheOlderListForTypeEight)
{
    auto account = std::make_shared<TLFHYShouYeVC>();
    // The account screen takes the place of the fixture's root, so popping to the root below
    // returns to it.
    navigation->setViewControllers({ account });
    accountScreen() = account;
    auto delegate = std::make_shared<OrderListTestAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(delegate);
    // Both codes open the same list for type 8; they differ in whether it starts on the orders
    // waiting for payment, true for 506 and false for 507.
    for (long long code : { 506, 507 }) {
        SCOPED_TRACE(code);
        auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
        parameter->jumpToMyTuloVCType = code;
        TLFJumpToMyTulo::pushToMyTulosVC(parameter);
        UIViewController::finishTransitionsInFlight();
        auto list = dynamicCast<TLOrderListAllVC>(navigation->topViewController());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->className(), std::string("TLFXDKOrderVC"));
        EXPECT_EQ(list->xdkOrderType, 8);
        EXPECT_EQ(list->isWaitPay, code == 506);
        // Without this pop the next code would leave its list on top of the previous one.
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
    }
}

TEST_F(OrderListEntryTest, AccountPageCodesOpenTheListOnTheirTab)
{
    auto account = std::make_shared<TLFHYShouYeVC>();
    navigation->setViewControllers({ account });
    accountScreen() = account;
    auto delegate = std::make_shared<OrderListTestAppDelegate>();
    UIApplication::sharedApplication()->setDelegate(delegate);

    auto jump = [](long long code, const std::string& source = {}) {
        auto parameter = std::make_shared<TLMJumpToMyTuloParam>();
        parameter->jumpToMyTuloVCType = code;
        parameter->strProp27 = source;
        TLFJumpToMyTulo::pushToMyTulosVC(parameter);
        UIViewController::finishTransitionsInFlight();
    };
    struct Row {
        long long code;
        long long tab;
    };
    // The last digit is not simply the tab: 201 to 203 give tabs 1 to 3, while 205 gives tab 0,
    // the full list.
    for (auto row : { Row { 201, 1 }, Row { 202, 2 }, Row { 203, 3 }, Row { 205, 0 } }) {
        SCOPED_TRACE(row.code);
        jump(row.code);
        auto list = dynamicCast<TLFOrderListMainVC>(navigation->topViewController());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->segementViewType, 0);
        EXPECT_EQ(list->realGoodType, row.tab);
        // No source was given with these codes, so the default text is used.
        EXPECT_EQ(list->prop27, "我的途洛:首页:已登录");
        EXPECT_TRUE(account->isComeFromInSide);
        navigation->popToRootViewControllerAnimated(false);
    }
    // Codes the table does not open push nothing; a source given with one goes to the next page built.
    for (long long code : { 1, 99, 110, 204, 600 })
        jump(code, "订单成功页");
    // The single screen left is the account page.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    jump(205);
    auto list = dynamicCast<TLFOrderListMainVC>(navigation->topViewController());
    ASSERT_TRUE(list);
    // The accepted jump carried an empty source, so this text can only come from the refused ones
    // before it, and it replaces the default.
    EXPECT_EQ(list->prop27, "订单成功页");
}

TEST_F(OrderListEntryTest, OpensOnTheSegmentAndTabTheOpenerSet)
{
    // The other orders first: the real-goods side is not loaded, and there is nothing to refresh.
    auto other = open(1, 0);
    EXPECT_EQ(other->currentVC, other->otherVC);
    // The real-goods screen exists but its view was never asked for. Reading view() here instead
    // would load it and spoil the check.
    EXPECT_FALSE(other->realGoodVC->isViewLoaded());
    EXPECT_TRUE(other->btnRight->isHidden());
    EXPECT_EQ(other->viewSegement->selectedIndex(), 1);
    EXPECT_EQ(madeTab("TLFOrderListOtherVC", -1)->screen("superVC"), other);
    navigation->popToRootViewControllerAnimated(false);
    madeTabs().clear();

    // The review tab at once, without a scroll: only its screen is loaded.
    auto list = open(0, 3);
    EXPECT_EQ(list->currentVC, list->realGoodVC);
    EXPECT_FALSE(list->btnRight->isHidden());
    auto bar = list->realGoodVC->categaryBar;
    EXPECT_EQ(bar->intIndex, 3);
    // The tabs lie side by side, each as wide as the screen, so tab 3 starts at three screen
    // widths.
    EXPECT_EQ(bar->scrv()->contentOffset().x, 3 * UIScreen::mainScreen()->bounds().size.width);
    std::vector<bool> loaded;
    for (auto& screen : list->realGoodVC->maryListVC)
        loaded.push_back(static_cast<OrderTabStandIn&>(*screen).isLoaded);
    EXPECT_EQ(loaded, (std::vector<bool> { false, false, false, true }));
    EXPECT_EQ(UIDriver::visibleTexts(list->superNavBarView),
        (std::vector<std::string> { "实物订单", "其他订单", "刷新" }));
}

TEST_F(OrderListEntryTest, TabScreensAreConfiguredByTheTabTable)
{
    auto list = open(0, 0);
    auto realGood = list->realGoodVC;
    EXPECT_EQ(list->realGoodVC->aryCategoryBarTitle, (std::vector<std::string> { "全部", "待支付", "待收货", "待评价" }));
    // One row per tab, in tab order. A null Json states that the setter must not have been called
    // at all.
    struct Row {
        const char* className;
        Json orderType;
        Json orderStatus;
    };
    const Row rows[] = {
        { "TLFOrderListCommonVC", 1, 1 },
        { "TLFOrderListCommonVC", 1, 2 },
        { "TLFOrderListCommonVC", 1, 3 },
        { "TLFAppraiseListVC", nullptr, nullptr },
    };
    ASSERT_EQ(realGood->maryListVC.size(), 4u);
    for (long long tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        auto& row = rows[tab];
        auto& screen = static_cast<OrderTabStandIn&>(*realGood->maryListVC[static_cast<size_t>(tab)]);
        EXPECT_STREQ(screen.className(), row.className);
        // Turns an absent setting into a null Json, which is what the review tab's row expects for
        // order type and status.
        auto json = [&](const char* key) { return screen.settings.count(key) ? screen.settings.at(key).jsonOr(Json()) : Json(); };
        EXPECT_EQ(json("intOrderType"), row.orderType);
        EXPECT_EQ(json("intOrderStatus"), row.orderStatus);
        EXPECT_EQ(json("realGoodType"), tab);
        EXPECT_EQ(json("isClosedNoteView"), false);
        EXPECT_EQ(json("prop27"), "我的途洛");
        EXPECT_EQ(screen.screen("viewsActualVC"), list);
        EXPECT_EQ(screen.screen("vcRealGood"), realGood);
        // The first three tabs receive the real-goods screen as their bar manager; the review tab
        // gets none.
        EXPECT_EQ(screen.screen("categaryBarManagerVC"),
            tab < 3 ? std::static_pointer_cast<NSObject>(realGood) : nullptr);
        EXPECT_EQ(screen.parentViewController(), realGood);
    }
}

TEST_F(OrderListEntryTest, SegmentsSwapOnceAtATime)
{
    auto list = open(0, 0);
    // The segment shown, and an opener asking for it, change nothing.
    EXPECT_FALSE(list->segementViewDidSelect(*list->viewSegement, 0));
    list->changeSegment(0, 3);
    // The opener asked for tab 3, but since segment 0 was already showing, the tab request is
    // ignored too.
    EXPECT_EQ(list->realGoodVC->categaryBar->intIndex, 0);

    ASSERT_TRUE(UIDriver::tapText(list->view(), "其他订单").ok());
    // The swap stays pending until the run loop turns, which gives the test a moment in which to
    // try a second tap.
    EXPECT_TRUE(list->isTransform);
    // A tap while the swap runs is refused.
    EXPECT_FALSE(list->segementViewDidSelect(*list->viewSegement, 0));
    EXPECT_EQ(list->viewSegement->selectedIndex(), 1);
    // One turn of the run loop completes the swap and clears isTransform, so a new selection is
    // accepted again.
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_FALSE(list->isTransform);
    EXPECT_EQ(list->currentVC, list->otherVC);
    EXPECT_EQ(list->otherVC->view()->superview(), list->viewMain);
    // The screen swapped out loses its parent but is still held by the list, ready for the way
    // back.
    EXPECT_FALSE(list->realGoodVC->parentViewController());
    EXPECT_TRUE(list->btnRight->isHidden());

    // Back to the real goods from an opener, on the review tab.
    list->changeSegment(0, 3);
    NSRunLoop::mainRunLoop().runOnce();
    Clock::advance(1);
    EXPECT_EQ(list->currentVC, list->realGoodVC);
    EXPECT_EQ(list->segementViewType, 0);
    EXPECT_FALSE(list->btnRight->isHidden());
    // Unlike the earlier call with the same arguments, this one changes segment and therefore also
    // moves the bar to tab 3.
    EXPECT_EQ(list->realGoodVC->categaryBar->intIndex, 3);
}

TEST_F(OrderListEntryTest, RefreshAndTheFraudNoteReachTheTabs)
{
    auto list = open(0, 0);
    // Opening the list sets the note property on each tab, and each of those calls is logged, so
    // the log is emptied before the part under test.
    tabLog().clear();
    // A tab screen that becomes visible writes its index back; the refresh goes to that tab alone.
    ClassRegistry::shared().performOn(*list->realGoodVC, "setRealGoodType:", { Value(2LL) });
    ASSERT_TRUE(UIDriver::tapText(list->view(), "刷新").ok());
    EXPECT_EQ(tabLog(), (std::vector<std::string> { "TLFOrderListCommonVC 2 refreshOrderList" }));
    // Tabs run from 0 to 3, so index 7 matches none: the refresh reaches no screen and the log
    // keeps its single line.
    list->realGoodVC->setRealGoodType(7);
    list->btnClickRefresh(*list->btnRight);
    EXPECT_EQ(tabLog().size(), 1u);

    // One tab's note closed hides it in all four, loaded or not.
    tabLog().clear();
    ClassRegistry::shared().performOn(*list->realGoodVC, "noteViewIsClosed", {});
    EXPECT_TRUE(list->realGoodVC->isClosedNoteView);
    EXPECT_EQ(tabLog(),
        (std::vector<std::string> { "TLFOrderListCommonVC 0 note true", "TLFOrderListCommonVC 1 note true",
            "TLFOrderListCommonVC 2 note true", "TLFAppraiseListVC 3 note true" }));
}

TEST_F(OrderListEntryTest, FirstUseNoteShowsOncePerInstallOrUpdate)
{
    // The note shows when the stored flag is absent and the app runs for the first time after an
    // install or update; each row varies one of these conditions.
    struct Row {
        const char* name;
        bool flag;
        bool isFirstRun;
        bool shows;
    };
    const Row rows[] = {
        { "first run", false, true, true },
        { "flag already set", true, true, false },
        { "later run", false, false, false },
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A row that shows the note also writes the flag, so it has to be removed before each row
        // or the first would decide the rest.
        NSUserDefaults::standardUserDefaults()->removeObjectForKey(TLFOrderListMainVC::firstAccessKey);
        if (row.flag)
            NSUserDefaults::standardUserDefaults()->setBool(true, TLFOrderListMainVC::firstAccessKey);
        TLBAppInfo::shared()->isFirstInstallOrUpdate = row.isFirstRun;
        auto list = open(1, 0);
        EXPECT_EQ(static_cast<bool>(list->viewFirstPrompt), row.shows);
        // The flag ends up true if it was set before or the note was shown. In the later run
        // neither holds and it stays false.
        EXPECT_EQ(NSUserDefaults::standardUserDefaults()->boolForKey(TLFOrderListMainVC::firstAccessKey),
            row.flag || row.shows);
        navigation->popToRootViewControllerAnimated(false);
    }

    // Once written, the flag keeps the note away even on the same run.
    NSUserDefaults::standardUserDefaults()->removeObjectForKey(TLFOrderListMainVC::firstAccessKey);
    TLBAppInfo::shared()->isFirstInstallOrUpdate = true;
    auto list = open(0, 0);
    ASSERT_TRUE(list->viewFirstPrompt);
    EXPECT_FALSE(open(0, 0)->viewFirstPrompt);
    // Takes the second list off the stack so that the first, whose note is still open, is on top
    // again.
    navigation->popViewControllerAnimated(false);

    // The note covers the screen: a tap on the segment under it closes the note and selects nothing.
    auto note = list->viewFirstPrompt;
    ASSERT_TRUE(UIDriver::tapText(list->view(), "其他订单").ok());
    EXPECT_EQ(list->viewSegement->selectedIndex(), 0);
    EXPECT_EQ(list->currentVC, list->realGoodVC);
    // The note is still in place after 0.2 seconds and gone after 0.3, so it leaves with a delay
    // and not at the tap.
    Clock::advance(0.2);
    EXPECT_TRUE(note->superview());
    Clock::advance(0.1);
    EXPECT_FALSE(note->superview());
    EXPECT_FALSE(list->viewFirstPrompt);
    // The same tap now reaches the segment and starts the swap, which shows that the note had been
    // catching it.
    ASSERT_TRUE(UIDriver::tapText(list->view(), "其他订单").ok());
    EXPECT_TRUE(list->isTransform);
}

}
