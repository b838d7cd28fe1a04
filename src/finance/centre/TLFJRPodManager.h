#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Json.h"

#include <functional>
#include <string>

class UIViewController;

// The finance module's plug-in (type 5), its only door both ways: the app opens finance screens through its `pod`
// entries, and finance screens open the app's screens (goods page, consignee list, scanner, pay password, phone
// check, web pages, the pay dispatcher, the account centre) through its `push` entries, all by selector text.
// A screen argument is the calling screen; the page name goes on as the opened page's referrer. Main thread.
class TLFJRPodManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFJRPodManager, TLFBasePodManager)
public:
    using AddressBlock = std::function<void(const Json& addressDict)>;

    static Ref<TLFJRPodManager> getValueInstance();

    // Inside a finance centre its wealth tab is selected and the stack pops to its root; elsewhere a new centre
    // opens on that tab.
    static void podPushJRLiCaiVCFromNav(const Ref<UIViewController>& screen, const std::string& pro27);
    // A new centre already on its mine tab, for the host to show as one of its own pages.
    static Ref<NSObject> podReturnJRMineVC();
    // The booking form, after a login when nobody is logged in.
    static void podPushJRBookVCFromVC(const Ref<UIViewController>& screen, const std::string& pro27);
    static Ref<NSObject> podReturnWenQianDaiHomeVCFormSY(bool isFormSY, const std::string& pro27);
    // A one-yuan draw order at the cashier: closing goes back to the draw tab, paying to its success screen.
    static void podPushCheckStandWithVc(
        const Ref<UIViewController>& screen, const std::string& orderId, long long orderType);
    void podPushOneSnatchLogisticsFormNav(
        const Ref<UIViewController>& screen, const std::string& orderID, long long enumType, const std::string& pro27);

    // Mode 0 seals a text (its Base64) or a dictionary (a full envelope); mode 1 opens a text. Null for anything
    // else. Hybrid pages reach it only through the bridge, which serves the store's own hosts.
    static Json podCalleSecurityWithEnum(long long mode, const Value& object);

    static void pushHuoJiaDetailVCFromNav(const Ref<UIViewController>& screen, const std::string& goodsNo,
        const std::string& skuId, const std::string& pro27);
    static void pushHuiYuanShouHuoDiZhiVCFromNav(const Ref<UIViewController>& screen,
        const Ref<UIViewController>& frontVC, AddressBlock reflashBlock, AddressBlock editReflashBlock);
    static void pushHuiYuanErWeiMaVCFromNav(const Ref<UIViewController>& screen, const Ref<NSObject>& delegete);
    // Above the whole finance centre when the screen's stack top sits in one, so its bar never covers the screen.
    static void pushHuiYuanForgotSecretVCFromNav(
        const Ref<UIViewController>& screen, bool isSetPayPassword, const std::string& pro27);
    static void pushHuiYuanForgotSecretVCDissmissAlertFromNav(const Ref<NSObject>& holder);
    static void pushHuiYuanCheckPhoneNumberVCFromNav(const Ref<UIViewController>& screen, const std::string& pro27);
    // The screen becomes the dispatcher's delegate and hears the pay result.
    static void pushCheckOutVCFromNav(const Ref<UIViewController>& screen, const Json& dicParams);
    static void pushCuXiaoWebViewControllerFromNav(const Ref<UIViewController>& screen, const std::string& URL,
        const std::string& title, const std::string& pro27, bool isShowCloseBtn);
    static void pushCuXiaoWebViewControllerFromJRHome(const Ref<UIViewController>& screen, const std::string& URL,
        const std::string& title, const std::string& pro27, bool isShowCloseBtn);
    // Does nothing, the tab bar included, for an empty URL.
    static void pushCuXiaoWebViewControllerFromJRHome(
        const Ref<UIViewController>& screen, const Value& URL, const std::string& pro27);
    static void enterWeb(const std::string& URL, const std::string& title, bool isShowCloseBtn,
        const std::string& pro27, bool isJDGJ, const Json& webBCL, const Ref<UIViewController>& screen);
    // The login cookies go into the store for the store's own hosts only; answers the URL.
    static std::string useURLHandleRequestWith(const std::string& URL);
    static void pushToMyTulosJingRong(const Ref<UIViewController>& screen, const std::string& prop27);
    static void pushMyTuloHomeToZhongChouVCWithEnum(long long type);
    static void backToAppHome();
    // The app's SKU picker, as wide as the screen and as high as its rows; the block hears every choice.
    static Ref<NSObject> podJRComeBackSkuViewWithMdic(const Json& mdic, const Value& clickBlock);
};
