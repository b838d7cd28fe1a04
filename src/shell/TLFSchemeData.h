#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"
#include "platform/core/Value.h"

#include <optional>
#include <string>
#include <vector>

class UINavigationController;
class UIViewController;

// The table of the store's web pages that have native screens: a page host, a page name and "-"-separated
// arguments before ".html". Web page screens, the scheme opener and the hybrid plug-in ask it in the app
// (schemeUrl answers no when it opened the page natively); other apps' URLs come through handleScheme (yes
// when handled). Screens of later features open by class name, property key and selector, modules through the
// plug-in bus; a name that no class answers opens nothing. Main thread.
class TLFSchemeData final : public NSObject {
    TULO_OBJECT(TLFSchemeData, NSObject)
public:
    static Ref<TLFSchemeData> shareInstance();

    // Yes when the host is one of the fifteen page hosts (settings "TLFSchemeData.host.<site>.<environment>"),
    // compared exactly, letter case included. The list is the same whichever environment is selected.
    bool parseHost(const std::string& host) const;
    // The page name of a store page URL: "/topayorder/order2.html" gives "topayorder/order2", "/product-1-2.html"
    // gives "product"; nothing for another host or a path of neither form.
    std::optional<std::string> parseUrl(const std::string& URL) const;
    // The "-"-separated texts after the page name in the URL's path, up to ".html" (empty pieces kept).
    std::optional<std::vector<std::string>> arySeparated(const std::string& URL, const std::string& className) const;
    bool isSchemeUrl(const std::string& URL) const;
    // In-app open: no when the page opened natively (the caller must not load it), yes when it is no page of the
    // table. A "cityjson" entry of schemeData becomes the preferred delivery area for every URL.
    bool schemeUrl(const std::string& URL, const Json& schemeData, const Ref<NSObject>& controller);
    // Other-app open on the current tab, after the screen has been cleared: yes when handled.
    bool handleScheme(const std::string& URL);
    // The web jump check: no when it took over (a login-only page without login cookies, a first-publish
    // reminder, the cart badge), yes to load the page.
    bool wapJumpLogicWithUrl(const std::string& URL, const Json& dic, const Ref<UIViewController>& byPushVC);

    // The controller itself when it is a navigation controller, a screen's navigation controller, else nothing.
    static Ref<UINavigationController> getUINavigationController(const Ref<NSObject>& controller);
    // The top screen of a navigation controller, the screen itself, else nothing.
    static Ref<UIViewController> getUIViewController(const Ref<NSObject>& controller);
    // Pushes animated onto the navigation controller (or the screen's).
    static void pushViewController(const Ref<NSObject>& controller, const Ref<UIViewController>& nextController);
    // Makes the screen of that class with its plain initialiser, hands it "schemeData:dataWithURL:" when
    // dataScheme is not null, and pushes it; nothing for an unknown class.
    static void pushViewController(
        const std::string& className, const Json& dataScheme, const Json& dataConter, const Ref<NSObject>& controller);

    void pushTLHome(const Ref<NSObject>& controller);
    void pushTLSearch(const Ref<NSObject>& controller);
    void pushLicai_xx_list(const std::vector<std::string>& arguments, const Ref<NSObject>& controller);
    void pushCategory(const Ref<NSObject>& controller, const std::string& catId);
    void pushBest_tulo(const Ref<NSObject>& controller);

    // The overseas search screen's delegate: type 0 opens the goods list, type 1 the overseas goods list.
    void searchModuleFinish(
        const Ref<NSObject>& search, const std::string& keyword, const Value& catId, long long searchGoodsType);
    void searchModuleCancel(const Ref<NSObject>& search);
    // After a login the user repeats the action: nothing opens by itself.
    void tldOp_loginSuccessAndWillDismiss() { }

    // The controller of the latest in-app call; search results are pushed onto it.
    Ref<NSObject> superViewVC;

private:
    bool openInApp(const std::string& name, const std::vector<std::string>& arguments, const Json& schemeData,
        const Ref<NSObject>& controller);
    // Nothing for a page name outside the table.
    std::optional<bool> openFromOtherApp(const std::string& name, const std::vector<std::string>& arguments,
        const Ref<UINavigationController>& navigation);
    // Yes when logged in; otherwise presents the login sheet over the current screen.
    bool checkLogin(const Ref<NSObject>& currentScreen);
};
