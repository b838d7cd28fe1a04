#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

class UINavigationController;
class UIViewController;

// The air-ticket module's plug-in (type 2), its only door both ways: the app opens the flight search home and the
// air-ticket orders through it, and the module's screens reach the app's web pages, tracking, consignee list,
// account centre, pay dispatcher and home tab through it. Main thread.
class TLMAirTicketManager final : public TLFBasePodManager {
    TULO_OBJECT(TLMAirTicketManager, TLFBasePodManager)
public:
    using AddressBlock = std::function<void(const Json& addressDict)>;

    static Ref<TLMAirTicketManager> shareInstance();

    // Jump type 0 backs out one screen, 1 to the root of the stack; the page name goes no further.
    static void pushJPHomeVCFromNav(const Ref<UINavigationController>& nav, const std::string& pro27);
    static void pushJPHomeVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& strJumpType);
    static void pushJPHomeVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, long long enumJumpType);
    // From-type 0 all orders, 1 those waiting for payment.
    static void pushJFJPOrderListVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, const std::string& strFrom);
    static void pushJFJPOrderListVCFromNav(
        const Ref<UINavigationController>& nav, const std::string& pro27, long long enumFrom);
    // A page the store's page table knows opens natively, any other in the in-app web page.
    static void enterWeb(const std::string& URL, const std::string& title, const Json& dicWebBCL,
        const Ref<UINavigationController>& controller);
    static void pushTLWebViewControllerFromNav(
        const Ref<UINavigationController>& nav, const std::string& URL, const std::string& title);
    static void pushTLWebViewControllerFromNav(const Ref<UINavigationController>& nav, const std::string& URL,
        const std::string& title, const Json& dicWebBCL);
    static Json getCuXiaoListBCL(const Json& title, const Json& eVar3, const Json& prop27);
    static void backToFirstNavController();
    // Always the account centre's air-ticket orders (page 502); both arguments are ignored.
    static void toMyTuloVCWithData();
    static void pushShouHuoDiZhiVCFromNav(const Ref<UINavigationController>& nav, const Ref<UIViewController>& fromVC,
        AddressBlock reflashVCblock, AddressBlock editReflashBlock);
    // The calling screen hears the pay result: it becomes the dispatcher's delegate before the hand-off, so that an
    // answer that comes at once reaches it.
    static void airTicketGotoPayWithOrderDict(const Json& orderDict, const Ref<UIViewController>& frome);
    // Reached on the shared instance: the address list reloads.
    void airTicketShouHuoDiZhiUpdata(const Ref<NSObject>& screen);
};
