#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <string>

class SBRequest;

// Remote notifications: registers the app with the push service, keeps the device token, reports the device
// to the store's push server, opens the screen a push points to and reports that a push was opened. The
// registration state lives in the user defaults ("deviceToken", "isResigerNotification", "isSended",
// "systemVersion"); the shared instance holds the three push-server requests in flight. The device token is
// never logged. Main thread.
class TLRemoteNotificationLogic final : public NSObject {
    TULO_OBJECT(TLRemoteNotificationLogic, NSObject)
public:
    // The version the push server knows the app by.
    static constexpr const char* softwareVersion = "4.3.2";
    // The previous-page value of every screen a push opens.
    static constexpr const char* pushProp27 = "推送消息";

    static Ref<TLRemoteNotificationLogic> shareRemoteNotificationLogic();
    // Drops the requests in flight.
    static void resetForTesting();

    // At launch: the first start of a version, a changed system version or a missing token register with the
    // system again; a registered device sends its state report, one still unacknowledged its registration.
    static void handlePushNotificationLogic();
    // Records the system version, turns both flags off and asks the push service for a token.
    static void registerForRemoteNotification();
    // The token as raw bytes: stored as lower-case hexadecimal, the registration sent 15 seconds later. A
    // token that gives no digits turns the registration flag off.
    void savePushNotification(const std::string& tokenBytes);
    // The stored token; "" when none.
    static std::string getPushNotificationToken();

    // The three push-server requests. Each sends nothing, and turns the registration flag off, without a
    // stored token; a new request of a kind cancels the previous one.
    void sendRegisterData();
    void req_DeviceNetworkStatus_URL();
    // Nothing for an empty message id.
    void sendFeedbackData(const std::string& messageId);

    // No when the stored system version is the current one.
    static bool checkSystemVersionChange();
    // Clears the badge and the app's delivered notifications; scheduled reminders stay.
    static void deletePushNotification();
    // The tracking action of an opened push; nothing for an empty message id.
    static void sendPushBXL(const std::string& messageId, const Json& title);
    static void deleteAllPushUserDefaults();
    // Opens the URL as a native screen or a web page on the controller (a navigation controller or a screen).
    // Absent or null texts count as ""; a null tracking dictionary is left out.
    static void enterWeb(const Json& URL, const Json& title, const Json& shareDesc, const Json& prop27,
        const Json& dicWebBCL, const Ref<NSObject>& controller);
    // Opens what the payload points to on the navigation controller, then reports the opening.
    static void handlePushNotify(const Ref<NSObject>& navigation, const Json& pushData);

    Ref<SBRequest> reqSendRegisterData;
    Ref<SBRequest> reqSendFeedbackData;
    Ref<SBRequest> reqDeviceNetworkPushStatus;
};
