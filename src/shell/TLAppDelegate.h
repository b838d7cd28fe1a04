#pragma once

#include "src/shell/Forward.h"
#include "src/shell/TPTabBarManager.h"

#include "platform/core/Json.h"
#include "platform/core/NSDate.h"
#include "platform/core/Value.h"
#include "platform/kits/BMKMapManager.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIResponder.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The delegate of the application object. It launches the app (the window and five tabs, the start-up
// requests, the kits, the guide or the start advertisement) and spreads the rest of the start-up work over
// one and ten seconds; it posts the life-cycle notifications and keeps the background time; it takes URLs,
// home-screen shortcuts and notifications; and it decides every tab selection.
//
// What it calls of later features and of the modules goes by class name and selector (a tab screen that is
// not built yet is a plain screen), so the app starts whichever of them are there. Plug-in bus messages
// ("synHandleMethodPluginName:MethodName:paramAray:" and its "Back" twin) go on to the plug-in registry by
// name. Main thread only.
class TLAppDelegate : public UIResponder,
                      public UIApplicationDelegate,
                      public UIAlertViewDelegate,
                      public TPTabBarManagerDelegate,
                      public BMKGeneralDelegate {
    TULO_OBJECT(TLAppDelegate, UIResponder)
public:
    // Alert tags.
    static constexpr long pushAlertTag = 1403171607;
    static constexpr long rushBuyReminderAlertTag = 1403171288;
    // The app's version code, sent with the upgrade check.
    static constexpr const char* versionCode = "69";
    // Seconds after the launch.
    static constexpr double delayFuncSeconds = 1.0;
    static constexpr double delayFuncHighSeconds = 10.0;
    // Seconds a located area stays fresh before the launch locates the device again.
    static constexpr double areaInfoFreshSeconds = 259200;

    TLAppDelegate();
    ~TLAppDelegate() override;

    Ref<UIWindow> window() const override { return _window; }

    // The application's calls.
    std::optional<bool> applicationDidFinishLaunchingWithOptions(
        UIApplication& application, const Ref<UIApplicationLaunchOptions>& launchOptions) override;
    void applicationDidEnterBackground(UIApplication& application) override;
    void applicationWillEnterForeground(UIApplication& application) override;
    void applicationDidBecomeActive(UIApplication& application) override;
    // Hands the URL to the first check that takes it; always YES.
    std::optional<bool> applicationOpenURLSourceApplicationAnnotation(UIApplication& application,
        const std::string& url, const std::string& sourceApplication, const Json& annotation) override;
    void applicationPerformActionForShortcutItemCompletionHandler(UIApplication& application,
        const Ref<UIApplicationShortcutItem>& shortcutItem, std::function<void(bool)> completionHandler) override;
    void applicationDidRegisterForRemoteNotificationsWithDeviceToken(
        UIApplication& application, const std::string& token) override;
    void applicationDidFailToRegisterForRemoteNotificationsWithError(
        UIApplication& application, const Error& error) override;
    void applicationDidReceiveRemoteNotification(UIApplication& application, const Json& userInfo) override;
    void applicationDidReceiveLocalNotification(
        UIApplication& application, const Ref<UILocalNotification>& notification) override;
    void alertViewClickedButtonAtIndex(UIAlertView& alertView, long buttonIndex) override;

    // The launch steps.
    void initVariable();
    void postRequest();
    void req_URL_autoLogin();
    void req_URL_getGlobalConfig();
    void getAddressByGPS();
    void req_URL_addressIp();
    void req_URL_upGrade(const std::string& version);
    void req_URL_YY_mobilead_active();
    void reguestBaiduMap();
    // The work one second after the launch.
    void delayFunc();
    // The work ten seconds after the launch.
    void delayFunc_High();
    void initViews();
    void initMainViews();
    // The guide (first start after an install or update) or the start advertisement.
    void initFirstUseView();
    void releaseFirstUseView();
    void initADImage();
    // Copies the user's picture, grade and shown name into the remembered login.
    void saveUserInfor(const NSNotification& notification);

    // Acts on the stored home-screen shortcut.
    void thirdDtouchJumpToVC();
    // Clears the screen and hands the push payload in pushDict to the push dispatcher.
    void handlePushNotify();

    // The tab side.
    // Builds the five tab screens, their navigation controllers, the bar and the window.
    void initBottomView();
    // Paints the bar from the bundle or from a downloaded bottom skin.
    void updateBottomViewImages();
    bool selectIndex(long tag, long lastTag) override;
    // A repeated tap on the selected tab: the home tab scrolls its screen back to the top.
    void repeatClick(long position);

    // App-wide services, reached by any screen through the application's delegate (each also by its selector).
    // Tells the screens with countdowns to stop them ("shouldPopToRootViewController").
    void postStopTimerNotity();
    // Dismisses what the current tab's top screen presents.
    void cleanModalViewController();
    // Removes every overlay from the window's root view: all but the current tab's view and the bar.
    void cleanSubView();
    // The three steps above, then 0.3 seconds of the main run loop, so the screen is clear on return.
    virtual void popCurVC_AllSubVCAndViews();
    void popCurVC_AllSubVCAndViewsNoWait();
    void backToFirstNavController();
    void backToFenLeiNavController();
    // Back to the home tab; a type other than 0 then has the home screen open the page of that type.
    void toHomeVCWithType(long long type, const Value& data, const Value& tempData);
    // Opens the account tab (page code 1) or an account page (code 100 and more); the parameter is a
    // TLMJumpToMyTuloParam ("jumpToMyTuloVCType", "nav").
    virtual void pushToMyTulosVC(const Ref<NSObject>& parameter);
    // Hands the data to the cart tab's screen, clears the screen and selects the cart tab.
    void toGouWuCheVCWithType(long long type, const Value& data, const Value& tempData);
    // Pushes a new cart screen on the navigation controller.
    void toNewGouWuCheVCFromNav(const Ref<UINavigationController>& navigation, const Value& data);
    // Whether the screen is the cart tab's own root screen.
    bool isDefalutGouWuCheVc(const Ref<NSObject>& screen) const;
    long getCurNavControllerIndex() const;
    // The tracking name of the tab selected before the latest selection.
    std::string getLastSelectedTabPageName() const;
    void showBottomView(bool show, bool animation);
    // Asks for the cart count when logged in; clears the count when logged out.
    void updateShoppingCartNumber();
    // Asks the store for the cart count; on success sets it, then runs the completion (may be empty).
    void getCarCountNumber(std::function<void()> completion);
    // The cart count on the bar; anything but a text counts as "0".
    void setBadgeNumber(const Json& count);
    long long getBadgeNumber() const;
    // The store said the session expired: forgets the login and asks the user to log in again.
    void handleSessionOut();
    void handleSessionOutReLoginWithChangeUser();
    // Whether the login sheet is what the current tab's top screen presents.
    virtual bool checkShowLoginVC();
    void pushToLoginVC();
    // The login sheet's outcome.
    void tldOp_loginSuccessAndWillDismiss();
    void tldOp_noLoginAndCancel();
    // The root folder of the image cache.
    std::string getTuloCacheFilePath() const;

    // Alert tag of the session expiry.
    static constexpr long sessionOutAlertTag = 1411131832;

    // The map kit's checks need nothing of the app.
    void onGetNetworkState(int error) override { }
    void onGetPermissionState(int error) override { }

    // The map kit's manager, kept from its start for the life of the process.
    const Ref<BMKMapManager>& mapManager() const { return _mapManager; }

    // The moment the app last entered the background.
    std::optional<NSDate> originDate;
    // The location request of the launch, kept until it finishes.
    Ref<NSObject> locationManager;
    // After the next successful login, open the account tab.
    bool isGoToWoDeTuLuo { false };
    // The app came back to the foreground: a shortcut acts at once while it is set.
    bool isBack { false };
    // The push payload handlePushNotify acts on.
    Json pushDict;
    // Received push payloads whose alert is still open, newest last; null until the first.
    Json pushDataArray;
    // The first-use guide and its gesture hint while they show.
    Ref<NSObject> userGuide;
    Ref<UIView> floorGestureView;
    // The older pay dispatcher, made by the one-second work.
    Ref<NSObject> paymentManage;
    // The start-up requests; each send replaces the previous object.
    Ref<NSObject> reqAutoLogin;
    Ref<NSObject> reqGetGlobalConfig;
    Ref<NSObject> reqAddressIp;
    Ref<NSObject> reqUpGrade;
    Ref<NSObject> reqMobileadActive;
    Ref<NSObject> reqShopCartNum;
    // Who waits for a count: a newer count request releases the one in flight, and its count answers them all.
    std::vector<std::function<void()>> cartCountCompletions;
    // The cart tab's root screen.
    WeakRef<UIViewController> defalutSCVC;
    // The crash handler of the ten-second work.
    Ref<NSObject> exceptionManager;
    // The last home-screen shortcut the user chose.
    Ref<UIApplicationShortcutItem> shortcutItem;

private:
    void setUpSwipeBack();
    void startSpeechKit();
    void setWebJumpHooks();
    void scheduleDelayedWork();
    // Whether the guide or the start advertisement is on screen now.
    bool isLaunchOverlayShowing() const;
    // The first (or, with `last`, the last) home screen in the home tab's navigation stack.
    Ref<UIViewController> homeScreen(bool last) const;
    void presentLoginSheet(const Ref<NSObject>& fromController);
    void showRushBuyReminderAlert(const std::string& message);
    void takePushAnswer(long buttonIndex);
    void takeSessionOutAnswer(long buttonIndex);
    // The first screen of the class in the navigation stack of the tab.
    Ref<UIViewController> firstScreenOfTab(long tag, std::string_view className) const;

    Ref<UIWindow> _window;
    Ref<BMKMapManager> _mapManager;
    WeakRef<UIView> _adImageView;
};
