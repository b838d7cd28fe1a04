#pragma once

#include "src/hybrid/bus/TLFBasePodManager.h"

#include "platform/core/Json.h"
#include "platform/ui/Forward.h"

#include <string>

class UILocalNotification;

// The app-side plug-in of the customer-service chat (plug-in type 6). The app delegate, the login code and the
// product, order, shop and account screens reach the chat only through its selectors: start-up, push token, the
// chat account's login and logoff, tapped chat notifications, the unread total and the chat-entry objects. The
// chat module's own requests for app services arrive here too. Main thread.
class TLFZXKFPodManager final : public TLFBasePodManager {
    TULO_OBJECT(TLFZXKFPodManager, TLFBasePodManager)
public:
    static Ref<TLFZXKFPodManager> shareInstance() { return sharedManagerOf<TLFZXKFPodManager>(); }

    void easemobApplication(const Ref<UIApplication>& application, const Ref<UIApplicationLaunchOptions>& options);
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(const std::string& token);
    void applicationDidFailToRegisterForRemoteNotificationsWithError(const std::string& message);
    // Registers when needed and logs in the store user's chat account ("<profile id>u").
    void registerEmAccount();
    void loginOffEmAccount();
    // True when the notification was the chat's and has been handled.
    bool chatNotifationShow(const Ref<UILocalNotification>& notification);

    // Pushes, animated, the goods (0), flash-sale (1) or group-buy (2) detail of the goods id; any other kind opens
    // nothing.
    static void jumpToAppPage(
        long long kind, const Ref<UINavigationController>& nav, const std::string& goodsId, const std::string& skuId);
    static void jumpToDPHomeVCWithShopId(const std::string& shopId, const Ref<UINavigationController>& nav);
};
