#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Json.h"

#include <string>

class UINavigationController;
class UIViewController;

// The cinema module's plug-in (type 3): the app and the cinema screens reach the module and the app services it
// needs through these selectors. Main thread.
class TLMMovieManager final : public TLFBasePodManager {
    TULO_OBJECT(TLMMovieManager, TLFBasePodManager)
public:
    static Ref<TLMMovieManager> shareInstance();

    // A new module root with the previous page name ("" when missing).
    static void pushMovieTabBarVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    // The cinema order list with status 0 for "0", else 1.
    static void pushMovieOrderListVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& status);
    static void pushMovieOrderListVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, long long orderStatus);
    static void pushTLModifyPayPasswordVCFromNav(const Ref<UINavigationController>& nav, bool setPayPSD);
    // The calling screen hears the pay result: it becomes the dispatcher's delegate before the hand-off, so that
    // an answer that comes at once reaches it.
    static void movieGotoPayWithOrderDict(const Json& orderDict, const Ref<UIViewController>& frome);
    // A new order list entry on its real-goods segment: waiting for payment for "1", for receipt for "4", all
    // orders for anything else. Nothing is pushed.
    static Ref<UIViewController> getTLAllOrderIndexVC(const std::string& goodsType);
    static void goToMyTuloPage();
    // True only for a screen of exactly the order list entry's class.
    static bool isKindOfTLAllOrderIndexVC(const Ref<NSObject>& screen);
    // "0", "1" or "4" by the screen's tab.
    static std::string getTLAllOrderIndexVCType(const Ref<NSObject>& screen);
    static void backToFirstNavController();
};
