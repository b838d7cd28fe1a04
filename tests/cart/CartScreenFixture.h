#pragma once

#include "tests/cart/CartBackEnd.h"

#include "src/cart/TLFSCHomeVC.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSObject.h"
#include "platform/ui/UIApplication.h"

#include <optional>
#include <string>
#include <vector>

class SBNavigationController;
class UIWindow;

// An application delegate that answers the cart screen's calls by name: which screen is the tab cart and which
// tab is current.
class CartScreenTestAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(CartScreenTestAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
    WeakRef<NSObject> tabCart;
    long long tab { 3 };
};

// A cart screen in a window on its own navigation stack, against the loopback back end, with the tab bar
// manager recorded by the screen stand-ins.
class CartScreenTest : public CartBackEndTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Ref<UIWindow> window();
    // The tab cart as the root of the stack, or a cart pushed on another screen.
    Ref<TLFSCHomeVC> openTabCart();
    Ref<TLFSCHomeVC> openPushedCart();
    void closeCart();
    // Turns the main loop and moves the clock by the given seconds in small steps.
    void drain(double seconds = 0);
    // Lets the appearance's queries and their follow-ups end, then forgets them.
    void settle();
    // Turns the main loop until the back end has received that many requests.
    bool sentWithin(std::size_t count, double timeoutSeconds = 5);
    // An empty profile id logs out.
    void logIn(const std::string& profileID);

    // Applies a cart reply as the screen's success handler does, then redraws.
    void applyReply(const Ref<TLFSCHomeVC>& cart, const Json& reply);
    static Ref<TLMSCInfoModel> infoModel(const Json& reply);
    static Json lineJson(const std::string& commerceItemID, const std::string& skuID);
    static Json shopJson(const std::string& name, const std::vector<Json>& lines);
    static Json cartWithShops(const std::vector<Json>& shops);
    static Json emptyCart();
    static Ref<TLFSCGuessLikeModel> guessLike();

    Ref<SBNavigationController> navigation;
    Ref<CartScreenTestAppDelegate> appDelegate;

private:
    Ref<UIWindow> _window;
    std::optional<ClassInfo> _tabBarManager;
};
