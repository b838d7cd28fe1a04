#pragma once

#include "platform/core/Json.h"
#include "platform/core/NSDate.h"
#include "platform/core/NSObject.h"
#include "platform/ui/Forward.h"

#include <optional>
#include <string>
#include <string_view>

// The date components that getCurrentData reads.
enum class TLE_DateType : unsigned long long { Year = 0, Month = 1, Day = 2, Hour = 3, Minute = 4 };

// The countdown texts of dateFromTimeinv: hours:minutes:seconds with hours across days (capped at 99), days to
// seconds in Chinese units, or whole days while at least one is left. Any other value counts as the first.
enum class TLE_TimeShowType : unsigned long long { Clock = 0, ChineseUnits = 1, DaysOrClock = 2 };

// Class operations shared by the features: server-time dates and countdowns, cached and badge pictures, input
// rules that tell the user what is wrong, and two device facts. Server time texts read "yyyy-MM-dd HH:mm:ss"
// in the device's locale and time zone. Any thread, except where a comment says otherwise.
class TLComUtil : public NSObject {
    TULO_OBJECT(TLComUtil, NSObject)
public:
    // Dates.
    // Seconds from the old time to the new one; 0 when either text cannot be read.
    static double timeIntervalNewTime(std::string_view newTime, std::string_view oldTime);
    // True when that interval is above 0 and above the time-out (seconds).
    static bool isTimeoutNewTime(std::string_view newTime, std::string_view oldTime, double timeout);
    // Makes the server time the process's reference date; a text that cannot be read changes nothing.
    static void setServerTime(std::string_view serverTime);
    // True when the reference date falls on an earlier local date than now; now becomes the reference date.
    static bool isNewDay();
    // Makes the date the process's reference date (the launch sets it to the launch time).
    static void setDayCheckDate(const NSDate& date);
    // True when the two dates fall on different local dates.
    static bool isNewDayNewData(const NSDate& newDate, const NSDate& oldDate);
    // The component in the device's calendar; 0 for a type outside the enumeration.
    static long long getCurrentData(const NSDate& date, TLE_DateType type);
    // The countdown text of a number of seconds (fraction dropped, negatives as 0).
    static std::string dateFromTimeinv(double seconds, TLE_TimeShowType type);
    // With a format: the texts at the positions of "dd", "HH", "mm" and "ss" in the format, under those keys.
    // Without: the time text read as seconds, split into whole days, hours, minutes and seconds.
    static Json getTimeInfWithTime(std::string_view time, const std::optional<std::string>& format);
    // The seconds those parts make; a missing part counts 0.
    static double getTimeIntervalWithTime(std::string_view time, const std::optional<std::string>& format);

    // Pictures.
    // The badge of a promotion type ("1", "2", "4"); nullptr for any other type.
    static Ref<UIImage> getYouHuiImgWithType(std::string_view type);
    // Whether the image URL cache holds the picture of the URL.
    static bool isCachedImageURL(std::string_view url);
    // The cached picture of the URL; nullptr when none.
    static Ref<UIImage> getCacheImageData(std::string_view url);

    // Input rules with messages. Each answers whether the text passes; when it fails, it shows on the view (when
    // given) the empty message for an empty text, else the illegal message, or the rule's own message for some
    // failures. An empty message argument means the rule's default. The toast appears later, on the main queue.
    static bool checkString(std::string_view text, long long type);
    // Types 0 to 12: name, identity card, phone number, organisation code, member card, user name, password,
    // letters and digits, letters digits and "_", digits, letters, Chinese characters, e-mail. Others fail
    // silently.
    static bool checkString(std::string_view text, long long type, const Ref<UIView>& view,
        const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkPhoneNumberIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkIdentityCardIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkNameIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkZuZhiJiGouDaiMaIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkHuiYuanCardIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkUserNameIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    // Refuses also the logged-in user's login name.
    static bool checkLoginPassWordIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkStringIsShuZiAndZiMuHunHeIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkStringIsShuZiZiMuAndXiaHuaXiaHunHeIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkStringIsChunShuZiIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkStringIsChunZiMuIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkStringIsHanZiIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    static bool checkStringEmailIsLegal(
        std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert);
    // Returns at once; on the main queue, a toast with the text on the view for 1.5 seconds, unless the view
    // has gone by then. Nothing for no view.
    static void showToastView(const Ref<UIView>& view, const std::string& text);

    // Device.
    // The IPv4 address of the second interface that is up (the first is normally the loop-back); "" when none.
    static std::string getPhoneIP();
    // The mode that the payment screens hand to the bank-card payment control.
    static std::string getUPPayMode();

    // Forgets the reference date.
    static void resetForTesting();
};
