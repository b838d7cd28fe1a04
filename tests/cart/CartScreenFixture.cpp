/*
 * Puts a real cart screen into a window for the tests, either as the root of a navigation stack or
 * pushed on another screen, and answers its requests from the fake back end. SetUp resets the
 * shared objects, installs a recorded tab bar and an application delegate; TearDown closes the
 * screen first and then undoes this. Time moves only through the drain and settle helpers, which
 * turn the main loop by hand. The remaining functions build replies and models for the screen to
 * show.
 */
#include "tests/cart/CartScreenFixture.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/cart/TLFSCGuessLikeModel.h"
#include "src/cart/TLMSCInfoModel.h"
#include "src/foundation/TLBAppInfo.h"
#include "src/network/TLCNetworkManager.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIViewController.h"
#include "platform/ui/UIWindow.h"

TULO_REGISTER_CLASS(CartScreenTestAppDelegate,
    TULO_METHOD("isDefalutGouWuCheVc:",
        [](CartScreenTestAppDelegate& self, const Values& arguments) {
            // The tab cart is held weakly. Once it is gone the lock gives null, and without the
            // check for that a null argument would compare equal and be answered with yes.
            auto cart = self.tabCart.lock();
            return Value(cart && !arguments.empty() && arguments[0].object() == cart);
        }),
    TULO_METHOD(
        "getCurNavControllerIndex", [](CartScreenTestAppDelegate& self, const Values&) { return Value(self.tab); }))

void CartScreenTest::SetUp()
{
    // The base class is set up first and torn down last, so the back end is there for as long as a
    // screen may still send.
    CartBackEndTest::SetUp();
    TLFSCHomeVC::resetForTesting();
    TLBAppInfo::resetForTesting();
    TLFUserInfo::resetForTesting();
    TLCNetworkManager::shareManager()->networkStatus = TLNetworkStatus::ReachableViaWiFi;
    // The tab bar is recorded while the test runs and given back afterwards, so that other suites see the real one.
    if (const auto* tabBar = ClassRegistry::shared().find("TPTabBarManager"))
        _tabBarManager = *tabBar;
    ScreenStandIns::replaceManager("TPTabBarManager", { "showBottomView:animation:" });
    ScreenStandIns::reset();
    // Requests that a test has not routed itself get a plain success without cart content, so the
    // screen's side queries do not end in errors.
    backEnd.routeOthers([](const RecordedRequest&) { return FakeReply { .body = R"({"isSuccess":"Y"})" }; });
    appDelegate = std::make_shared<CartScreenTestAppDelegate>();
    appDelegate->appWindow = window();
    UIApplication::sharedApplication()->setDelegate(appDelegate);
}

void CartScreenTest::TearDown()
{
    // Has to come before the resets below: closing still turns the main loop and uses the shared
    // app info, and work left over from the screen should meet the state it was started with.
    closeCart();
    UIApplication::sharedApplication()->resetForTesting();
    if (_window)
        _window->setHidden(true);
    _window.reset();
    TLCNetworkManager::resetForTesting();
    TLFUserInfo::resetForTesting();
    TLBAppInfo::resetForTesting();
    TLFSCHomeVC::resetForTesting();
    // Empty when no such class was registered at SetUp; then there is nothing to give back.
    if (_tabBarManager)
        ClassRegistry::shared().replaceForTesting(*_tabBarManager);
    ScreenStandIns::reset();
    CartBackEndTest::TearDown();
}

Ref<UIWindow> CartScreenTest::window()
{
    // Made at the first call and reused until TearDown, so each screen of a test replaces the root
    // of the same window.
    if (!_window) {
        _window = std::make_shared<UIWindow>();
        _window->initWithFrame(UIScreen::mainScreen()->bounds());
        _window->makeKeyAndVisible();
    }
    return _window;
}

Ref<TLFSCHomeVC> CartScreenTest::openTabCart()
{
    auto cart = std::make_shared<TLFSCHomeVC>();
    appDelegate->tabCart = cart;
    // The delegate already knows the tab cart at this point, so the screen gets the right answer
    // if it asks while it is loading.
    navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(cart);
    window()->setRootViewController(navigation);
    settle();
    return cart;
}

Ref<TLFSCHomeVC> CartScreenTest::openPushedCart()
{
    auto root = std::make_shared<SBViewController>();
    navigation = std::make_shared<SBNavigationController>();
    navigation->initWithRootViewController(root);
    window()->setRootViewController(navigation);
    drain();
    // Set after the root screen is in place and before the cart is made, so only the cart sees it.
    // closeCart puts it back.
    TLBAppInfo::shared()->isFromNavPush = true;
    auto cart = std::make_shared<TLFSCHomeVC>();
    navigation->pushViewController(cart, false);
    settle();
    return cart;
}

void CartScreenTest::closeCart()
{
    // Transitions are ended before the root is taken away, so none is left running on screens that
    // are being released.
    UIViewController::finishTransitionsInFlight();
    if (_window)
        _window->setRootViewController(nullptr);
    navigation.reset();
    TLBAppInfo::shared()->isFromNavPush = false;
    drain();
}

void CartScreenTest::drain(double seconds)
{
    // These turns run work that is already queued without moving the clock, which is all that
    // happens for zero seconds.
    for (int turn = 0; turn < 6; ++turn)
        NSRunLoop::mainRunLoop().runOnce();
    // For 0.5 seconds this makes five steps of 0.1 with three turns each, so a timer due at 0.2
    // fires before one due at 0.4 instead of both coming due in one jump.
    for (double passed = 0; passed < seconds; passed += 0.1) {
        Clock::advance(0.1);
        for (int turn = 0; turn < 3; ++turn)
            NSRunLoop::mainRunLoop().runOnce();
    }
    if (_window)
        _window->layoutIfNeeded();
}

void CartScreenTest::settle()
{
    // A reply can start another request or a delayed step, so one round is not enough; the next
    // round picks up what the last one set off.
    for (int round = 0; round < 3; ++round) {
        TestSupport::settleNetwork(5);
        drain(0.5);
    }
    // Counts in a test therefore start at zero once the screen is open.
    backEnd.clearRequests();
}

bool CartScreenTest::sentWithin(std::size_t count, double timeoutSeconds)
{
    // More requests than asked for also satisfy this; a test that needs an exact number has to
    // check it separately.
    return TestSupport::runUntil([&] { return backEnd.requestCount() >= count; }, timeoutSeconds);
}

void CartScreenTest::logIn(const std::string& profileID)
{
    auto user = TLFUserInfo::shared();
    user->profileID = profileID;
    user->baseInfo->isLogined = !profileID.empty();
}

void CartScreenTest::applyReply(const Ref<TLFSCHomeVC>& cart, const Json& reply)
{
    cart->addSCModel(infoModel(reply), false);
    cart->reloadData();
    drain();
}

Ref<TLMSCInfoModel> CartScreenTest::infoModel(const Json& reply)
{
    auto model = std::make_shared<TLMSCInfoModel>();
    model->toSelf(reply);
    return model;
}

Json CartScreenTest::lineJson(const std::string& commerceItemID, const std::string& skuID)
{
    // One piece at 9.90, so total and original price agree. A test that changes goodsCount has to
    // change totalPrice itself.
    return { { "commerceItemID", commerceItemID }, { "skuID", skuID }, { "skuName", "商品" + skuID },
        { "goodIsSelected", "Y" }, { "canSelect", "Y" }, { "goodsCount", 1 }, { "totalPrice", "9.90" },
        { "originalPrice", "9.90" } };
}

Json CartScreenTest::shopJson(const std::string& name, const std::vector<Json>& lines)
{
    // The ids derive from the name: "A" gives "shop-A" and "ship-A". Two shops in one cart
    // therefore need different names, and all lines land in a single group.
    return { { "shopInfo", { { "bbcShopName", name }, { "bbcShopId", "shop-" + name } } },
        { "shippingId", "ship-" + name }, { "shopIsAllSelected", "Y" },
        { "normalCartGroups", Json::array({ { { "itemList", lines } } }) } };
}

Json CartScreenTest::cartWithShops(const std::vector<Json>& shops)
{
    // The sums are fixed at one selected piece for 9.90 and do not follow the shops passed in.
    return { { "isSuccess", "Y" }, { "shopCartInfoList", shops }, { "selectTotalCount", 1 }, { "totalAmount", "9.90" },
        { "orderAmount", "9.90" } };
}

Json CartScreenTest::emptyCart() { return { { "isSuccess", "Y" }, { "shopCartInfoList", Json::array() } }; }

Ref<TLFSCGuessLikeModel> CartScreenTest::guessLike()
{
    auto model = std::make_shared<TLFSCGuessLikeModel>();
    auto goods = std::make_shared<TLFSCGuessLikeGoodsModel>();
    goods->toSelf(Json { { "pid", "p1" }, { "sid", "s1" }, { "name", "推荐商品" }, { "price", "1.00" } });
    model->promProductions.push_back(goods);
    return model;
}
