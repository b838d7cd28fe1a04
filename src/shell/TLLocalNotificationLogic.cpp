/*
 * Schedules reminders with the application, finds them again by what their user information holds,
 * and cancels or tracks them. Both ways of adding come down to an offset in seconds and meet in
 * postLocalNotiWithSkipType, which builds the composite key, asks judgeLocalNotificationRegister
 * about an equal reminder and only then schedules. The cancelling methods and
 * handleLocalNotification read back the entries that localNotiWithPostKey wrote, so a change to
 * those entries must be made on both sides. No state is kept here between calls.
 */
#include "src/shell/TLLocalNotificationLogic.h"

#include "src/analytics/tables/TLFShouYeBCL.h"
#include "src/shell/ShellSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSTimeZone.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/kits/PushService.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UILocalNotification.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace {

constexpr const char* localSkipTypeKey = "sT";
constexpr const char* localStartTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* localOfflineAlertBody = "😊途洛😊：手指一划，我们一起来看看最新的优惠吧！";

// Every value but a non-empty string, a number included, becomes the default post key. Two
// reminders of one skip type without a usable key therefore share a composite key, and the later
// one meets the earlier in judgeLocalNotificationRegister.
std::string localPostKeyText(const Json& postKey)
{
    if (postKey.is_string() && !postKey.get<std::string>().empty())
        return postKey.get<std::string>();
    return std::to_string(TLLocalNotificationLogic::defaultPostKey);
}

// Decides whether the user information names the skip type. 1000 or 1004 can still be scheduled,
// but without an "sT" entry, so handleLocalNotification takes them as type 0 and
// cancelLocalNotificationWithKey has to read the type off the composite key.
bool localIsKnownSkipType(long long skipType) { return skipType >= 1001 && skipType <= 1003; }

// The notification's user information maps the key to the text.
bool localMapsTo(const UILocalNotification& notification, const std::string& key, const Json& value)
{
    auto& userInfo = notification.userInfo;
    if (!userInfo.is_object())
        return false;
    auto found = userInfo.find(key);
    // The comparison is between JSON values, so the type counts too: the text "5" does not equal
    // the number 5.
    return found != userInfo.end() && *found == value;
}

// Parsing and writing share this one format, so the start text made by
// sendOfflineLocalNotification reads back in changeTimeToTimeSp as the same whole second.
NSDateFormatter localStartTimeFormatter()
{
    NSDateFormatter formatter;
    formatter.setDateFormat(localStartTimeFormat);
    return formatter;
}

// Folds an empty start time into a missing one, so that neither is stored as an entry nor compared
// as one.
std::optional<std::string> localNonEmpty(const std::optional<std::string>& text)
{
    return text && !text->empty() ? text : std::nullopt;
}

// A missing argument or one that is not a string arrives as empty text, so callers by selector
// name may pass fewer arguments than the method takes.
std::string localTextArgument(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    return json && json->is_string() ? json->get<std::string>() : std::string();
}

Json localJsonArgument(const Values& arguments, size_t index)
{
    auto* json = index < arguments.size() ? arguments[index].json() : nullptr;
    return json ? *json : Json();
}

long long localIntegerArgument(const Values& arguments, size_t index)
{
    return JsonDescription::longLongValue(localJsonArgument(arguments, index));
}

}

// Makes the class operations callable by selector name. The two add selectors differ only in the
// trailing start date, which decides whether the interval counts back from that start or forward
// from now.
TULO_REGISTER_CLASS(TLLocalNotificationLogic,
    TULO_CLASS_METHOD("addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:startDate:",
        [](const Values& arguments) {
            TLLocalNotificationLogic::addLocalNotiWithSkipType(localIntegerArgument(arguments, 0),
                localTextArgument(arguments, 1), localJsonArgument(arguments, 2), localIntegerArgument(arguments, 3),
                localTextArgument(arguments, 4));
            return Value();
        }),
    TULO_CLASS_METHOD("addLocalNotiWithSkipType:alertBody:localNotiPostKey:interval:",
        [](const Values& arguments) {
            TLLocalNotificationLogic::addLocalNotiWithSkipType(localIntegerArgument(arguments, 0),
                localTextArgument(arguments, 1), localJsonArgument(arguments, 2), localIntegerArgument(arguments, 3));
            return Value();
        }),
    TULO_CLASS_METHOD("cancelLocalNotification:withNotificationId:",
        [](const Values& arguments) {
            TLLocalNotificationLogic::cancelLocalNotification(
                localTextArgument(arguments, 0), localJsonArgument(arguments, 1));
            return Value();
        }),
    TULO_CLASS_METHOD("cancelLocalNotificationWithKey:",
        [](const Values& arguments) {
            TLLocalNotificationLogic::cancelLocalNotificationWithKey(localJsonArgument(arguments, 0));
            return Value();
        }),
    TULO_CLASS_METHOD("handleLocalNotification:",
        [](const Values& arguments) {
            TLLocalNotificationLogic::handleLocalNotification(
                arguments.empty() ? nullptr : arguments[0].objectAs<UILocalNotification>());
            return Value();
        }),
    TULO_CLASS_METHOD("sendOfflineLocalNotification", [](const Values&) {
        TLLocalNotificationLogic::sendOfflineLocalNotification();
        return Value();
    }))

std::string TLLocalNotificationLogic::compositeKey(long long skipType, const Json& postKey)
{
    return std::to_string(skipType) + "&&" + localPostKeyText(postKey);
}

void TLLocalNotificationLogic::addLocalNotiWithSkipType(long long skipType, const std::string& alertBody,
    const Json& postKey, long long interval, const std::string& startDate)
{
    // The start time goes along as text besides the computed offset, because the text is what
    // later tells an unchanged reminder from a moved one.
    postLocalNotiWithSkipType(skipType, alertBody, postKey, changeTimeToTimeSp(startDate, interval), startDate);
}

void TLLocalNotificationLogic::addLocalNotiWithSkipType(
    long long skipType, const std::string& alertBody, const Json& postKey, long long interval)
{
    postLocalNotiWithSkipType(skipType, alertBody, postKey, interval, std::nullopt);
}

void TLLocalNotificationLogic::postLocalNotiWithSkipType(long long skipType, const std::string& alertBody,
    const Json& postKey, long long intervalTime, const std::optional<std::string>& startDate)
{
    if (skipType < 1000)
        return;
    auto key = compositeKey(skipType, postKey);
    // The lookup runs before the offset is tested, and it cancels as a side effect: a reminder
    // moved to a start already past loses its old notification and gets no new one. An offset of 0
    // still passes and fires at once.
    if (judgeLocalNotificationRegister(key, startDate) || intervalTime < 0)
        return;
    auto notification = std::make_shared<UILocalNotification>();
    notification->fireDate = NSDate::dateWithTimeIntervalSinceNow(static_cast<double>(intervalTime));
    notification->timeZone = NSTimeZone::defaultTimeZoneName();
    notification->soundName = UILocalNotificationDefaultSoundName;
    notification->alertBody = alertBody;
    notification->userInfo = localNotiWithPostKey(key, startDate, skipType);
    // From iOS 8 on, the system alerts, badges and plays sounds only for the types an app has
    // registered, so the registration comes before the scheduling.
    if (skipType == 1003 && DeviceProfile::shared().systemVersionNumber() >= 8.0)
        PushService::shared()->registerUserNotificationSettings(
            UIUserNotificationTypeBadge | UIUserNotificationTypeSound | UIUserNotificationTypeAlert);
    UIApplication::sharedApplication()->scheduleLocalNotification(notification);
}

bool TLLocalNotificationLogic::judgeLocalNotificationRegister(
    const std::string& compositeKey, const std::optional<std::string>& startTime)
{
    auto application = UIApplication::sharedApplication();
    for (auto& notification : application->scheduledLocalNotifications()) {
        if (!localMapsTo(*notification, compositeKey, Json(compositeKey)))
            continue;
        // Without a start time there is nothing to compare, so an existing reminder under the key
        // is replaced, never kept.
        auto start = localNonEmpty(startTime);
        if (start && localMapsTo(*notification, *start, Json(*start)))
            return true;
        // Cancels all notifications under the key, not just the one found, which is why the search
        // can end here. False tells the caller to schedule the new one.
        cancelLocalNotification(compositeKey, Json(compositeKey));
        return false;
    }
    return false;
}

long long TLLocalNotificationLogic::changeTimeToTimeSp(const std::string& startTime, long long interval)
{
    auto start = localStartTimeFormatter().dateFromString(startTime);
    // A start that does not parse counts as 0, which makes the result far below zero, and
    // postLocalNotiWithSkipType then schedules nothing. For a start 1000 seconds ahead and an
    // interval of 300 the result is 700.
    auto startSeconds = start ? static_cast<long long>(std::trunc(start->timeIntervalSince1970())) : 0;
    auto nowSeconds = static_cast<long long>(std::trunc(Clock::now()));
    return startSeconds - interval - nowSeconds;
}

Json TLLocalNotificationLogic::localNotiWithPostKey(
    const std::string& compositeKey, const std::optional<std::string>& startTime, long long skipType)
{
    Json userInfo = Json::object();
    if (!compositeKey.empty())
        userInfo[compositeKey] = compositeKey;
    // The start text is its own key, so judgeLocalNotificationRegister can test it with the same
    // lookup as the composite key.
    if (auto start = localNonEmpty(startTime))
        userInfo[*start] = *start;
    if (localIsKnownSkipType(skipType))
        userInfo[localSkipTypeKey] = skipType;
    return userInfo;
}

void TLLocalNotificationLogic::cancelLocalNotification(const std::string& key, const Json& value)
{
    auto application = UIApplication::sharedApplication();
    for (auto& notification : application->scheduledLocalNotifications()) {
        if (localMapsTo(*notification, key, value))
            application->cancelLocalNotification(notification);
    }
}

// Matches by the end of the composite key, then proves that what stands before it is only the skip
// type. With post key "A", "1003&&A" leaves "1003" and is cancelled; "1003&&B&&A" also ends in
// "&&A" but leaves "1003&&B" and stays.
void TLLocalNotificationLogic::cancelLocalNotificationWithKey(const Json& postKey)
{
    auto suffix = "&&" + localPostKeyText(postKey);
    auto application = UIApplication::sharedApplication();
    for (auto& notification : application->scheduledLocalNotifications()) {
        auto& userInfo = notification->userInfo;
        if (!userInfo.is_object())
            continue;
        // The composite key of its own skip type; a skip type the user information does not name is read off
        // the composite key itself.
        bool matches = false;
        for (auto& [key, value] : userInfo.items()) {
            // Only entries mapped to themselves can be composite keys. The numeric "sT" entry
            // drops out here, and a start time does too, as it lacks the suffix.
            if (!value.is_string() || value.get<std::string>() != key || !Text::hasSuffix(key, suffix))
                continue;
            auto skipType = key.substr(0, key.size() - suffix.size());
            auto named = userInfo.find(localSkipTypeKey);
            matches = named != userInfo.end() ? std::to_string(JsonDescription::longLongValue(*named)) == skipType
                                              : !skipType.empty() && Text::isAllDigits(skipType);
            if (matches)
                break;
        }
        if (matches)
            application->cancelLocalNotification(notification);
    }
}

void TLLocalNotificationLogic::handleLocalNotification(const Ref<UILocalNotification>& notification)
{
    if (!notification)
        return;
    auto application = UIApplication::sharedApplication();
    auto& userInfo = notification->userInfo;
    std::string trackingName;
    if (userInfo.is_object() && !userInfo.empty()) {
        auto skipType
            = userInfo.contains(localSkipTypeKey) ? JsonDescription::longLongValue(userInfo[localSkipTypeKey]) : 0;
        if (skipType == 1003) {
            trackingName = "本地推送：抢购我的提醒";
        } else if (skipType == 1002) {
            trackingName = "本地推送：离线推送消息";
        } else if (skipType == 1001) {
            // While the app is active the system shows no alert of its own for a local
            // notification, so the text is shown here. In other states the user has already seen
            // it.
            if (application->applicationState == UIApplicationState::Active) {
                auto alert = std::make_shared<UIAlertView>();
                alert->initWithTitle("提示", notification->alertBody, {}, std::string("确定"), {});
                alert->show();
            }
            trackingName = "本地推送：首发购买消息";
        }
    }
    // The name is still empty for a skip type other than the three above; such a notification is
    // cancelled without being tracked.
    if (!trackingName.empty())
        TLFShouYeBCL::sendPushBCLWithName(Json(trackingName));
    application->cancelLocalNotification(notification);
}

void TLLocalNotificationLogic::sendOfflineLocalNotification()
{
    // The start text differs from one second to the next, so a later call finds the old reminder
    // under the same composite key with another start, cancels it and begins the full delay again.
    // Interval 0 makes it fire at the start itself.
    auto start = localStartTimeFormatter().stringFromDate(NSDate::dateWithTimeIntervalSinceNow(offlineDelay));
    addLocalNotiWithSkipType(1002, localOfflineAlertBody, Json(offlinePostKey), 0, start);
}
