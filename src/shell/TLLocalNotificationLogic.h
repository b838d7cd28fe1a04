#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSObject.h"

#include <optional>
#include <string>

class UILocalNotification;

// The app's local notifications: the first-publish purchase reminder (skip type 1001), the offline reminder
// (1002) and the rush-buy reminder (1003). The application's scheduled notifications are the only store:
// each carries in its user information a composite key "<skip type>&&<post key>" mapped to itself, its start
// time mapped to itself, and the skip type under "sT". Class operations; main thread.
class TLLocalNotificationLogic final : public NSObject {
    TULO_OBJECT(TLLocalNotificationLogic, NSObject)
public:
    // The post key that stands for a missing or empty one.
    static constexpr long long defaultPostKey = 1412171146;
    // The offline reminder fires this many seconds after the last launch.
    static constexpr long long offlineDelay = 2592000;
    static constexpr const char* offlinePostKey = "LocalNotiSkipType_OffLine";

    // With a start time "yyyy-MM-dd HH:mm:ss": fires `interval` seconds before it.
    static void addLocalNotiWithSkipType(long long skipType, const std::string& alertBody, const Json& postKey,
        long long interval, const std::string& startDate);
    // Fires `interval` seconds from now.
    static void addLocalNotiWithSkipType(
        long long skipType, const std::string& alertBody, const Json& postKey, long long interval);
    // Schedules unless the skip type is below 1000, the offset is negative or the same reminder (composite key
    // and start time) is already scheduled; an older one under the composite key is replaced.
    static void postLocalNotiWithSkipType(long long skipType, const std::string& alertBody, const Json& postKey,
        long long intervalTime, const std::optional<std::string>& startDate);
    // Yes when a notification with the composite key and the same start time is scheduled; otherwise cancels
    // those with the composite key.
    static bool judgeLocalNotificationRegister(
        const std::string& compositeKey, const std::optional<std::string>& startTime);
    // Whole seconds from now until `interval` seconds before the start time; a start time that does not parse
    // counts as 1970.
    static long long changeTimeToTimeSp(const std::string& startTime, long long interval);
    static Json localNotiWithPostKey(
        const std::string& compositeKey, const std::optional<std::string>& startTime, long long skipType);
    // Cancels every scheduled notification whose user information maps the key to the value.
    static void cancelLocalNotification(const std::string& key, const Json& value);
    // Cancels the reminders posted with this post key, whatever their skip type.
    static void cancelLocalNotificationWithKey(const Json& postKey);
    // A delivered notification: tracked, a first-publish reminder shown while active, then taken away.
    static void handleLocalNotification(const Ref<UILocalNotification>& notification);
    static void sendOfflineLocalNotification();

    static std::string compositeKey(long long skipType, const Json& postKey);
};
