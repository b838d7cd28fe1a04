/*
 * Offers static helpers for server-time arithmetic, countdown texts, cached pictures, input rules
 * and toasts. The day check compares now with a single mutex-guarded reference date, which
 * setServerTime, setDayCheckDate and isNewDay itself overwrite. Validation by type goes from
 * checkString through a function table to one rule, which passes or hands a message to a toast
 * queued on the main queue and returns false. The toast class and the logged-in user are reached
 * by name through the class registry, so this code does not include their headers.
 */
#include "src/foundation/TLComUtil.h"

#include "src/foundation/NetworkInterfaceTables.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/URLPath.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/NSCalendar.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Regex.h"
#include "platform/core/Registration.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <tuple>

TULO_REGISTER_CLASS(TLComUtil)

namespace {

constexpr const char* serverTimeFormat = "yyyy-MM-dd HH:mm:ss";
constexpr double toastSeconds = 1.5;

// The date stays empty until a setter or isNewDay stores one; while it is empty, isNewDay answers
// false.
struct ReferenceDate {
    std::mutex mutex;
    std::optional<NSDate> date; // Guarded by mutex.
};

ReferenceDate& referenceDate()
{
    static ReferenceDate reference;
    return reference;
}

std::optional<NSDate> readServerTime(std::string_view text)
{
    // Built anew on each call, so threads share no formatter state.
    NSDateFormatter formatter;
    formatter.setDateFormat(serverTimeFormat);
    return formatter.dateFromString(text);
}

// The order year, month, day lets the tuple's operator< compare as a calendar does: (2023, 12, 31)
// is less than (2024, 1, 1), although its month and day are larger.
std::tuple<long, long, long> localDate(const NSCalendar& calendar, const NSDate& date)
{
    auto components = calendar.components(date);
    return { components.year, components.month, components.day };
}

// The platform's reading of a number at the start of a text: white space, a sign, digits with one "." and an
// exponent; 0 when none.
double leadingDouble(std::string_view text)
{
    // The pattern limits what strtod gets to see. Alone, strtod also reads "inf", "nan" and
    // hexadecimal; here "0x10" yields only "0", and "12.5abc" yields 12.5.
    static const Regex number("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?");
    auto match = number.firstMatch(text);
    return match ? std::strtod(match->text().c_str(), nullptr) : 0;
}

// Whole seconds of a count, the fraction dropped; negatives and NaN count as 0.
long long wholeSeconds(double seconds)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // here.
    if (!(seconds > 0))
        return 0;
    // Converting a double outside the range of long long is undefined behaviour, so counts are
    // capped just under its limit of about 9.22e18.
    return seconds >= 9.2e18 ? 9'200'000'000'000'000'000LL : static_cast<long long>(seconds);
}

// "HH:mm:ss" with at least two digits each.
std::string clockText(long long hours, long long minutes, long long seconds)
{
    // Large enough for three 64-bit numbers of up to 20 characters each, two colons and the
    // terminator. "%02lld" sets a minimum width, so 100 hours would print three digits.
    char text[96];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

// Finds the pattern anywhere in the text; a rule meant to cover the whole text has to anchor its
// pattern with ^ and $.
bool searches(std::string_view text, std::string_view pattern) { return Regex(pattern).firstMatch(text).has_value(); }

const std::string& messageOr(const std::string& message, const std::string& fallback)
{
    return message.empty() ? fallback : message;
}

// The constant false lets a rule report and fail in one return statement. With no view only the
// answer remains.
bool refuse(const Ref<UIView>& view, const std::string& message)
{
    TLComUtil::showToastView(view, message);
    return false;
}

struct RuleMessages {
    std::string empty;
    std::string illegal;
};

// A rule that is one pattern searched in the text.
bool checkPattern(std::string_view text, std::string_view pattern, const Ref<UIView>& view,
    const std::string& emptyAlert, const std::string& illegalAlert, const RuleMessages& defaults)
{
    // Tested before the pattern, so an empty text is refused even by rules whose pattern allows
    // zero characters, such as "^[0-9_]{0,100}$".
    if (text.empty())
        return refuse(view, messageOr(emptyAlert, defaults.empty));
    if (!searches(text, pattern))
        return refuse(view, messageOr(illegalAlert, defaults.illegal));
    return true;
}

const std::string stringIsEmpty = "字符串为空";

// The logged-in user lives in the account layer, so it is asked by name; nothing when no one has logged in.
std::optional<std::string> loggedInLoginName()
{
    // An answer that is not a JSON string counts as no login, and the password rule then skips its
    // comparison with the login name.
    auto answer = ClassRegistry::shared().perform("TLFUserInfo", "loginName", {});
    if (auto* json = answer.json(); json && json->is_string())
        return json->get<std::string>();
    return std::nullopt;
}

std::string imageCacheFilePath(std::string_view url)
{
    // Named as the URL cache names the pictures it stores.
    auto key = URLPath::imageCacheKey(url);
    if (!key)
        return {};
    // When no digest comes back the path ends at the ImageCache folder itself, one of the cases
    // isCachedImageURL turns down.
    auto name = TLBCommonCrypto::md5Encrypt(*key).value_or("");
    return TLBTool::getFilePathWithTuloCaches() + "/ImageCache/" + name;
}

}

// The result is signed: 00:01:00 against 00:00:00 on the same day gives 60, and swapped gives -60.
// A 0 can mean equal times or an unreadable text.
double TLComUtil::timeIntervalNewTime(std::string_view newTime, std::string_view oldTime)
{
    auto newDate = readServerTime(newTime);
    auto oldDate = readServerTime(oldTime);
    if (!newDate || !oldDate)
        return 0;
    return newDate->timeIntervalSinceDate(*oldDate);
}

bool TLComUtil::isTimeoutNewTime(std::string_view newTime, std::string_view oldTime, double timeout)
{
    double interval = timeIntervalNewTime(newTime, oldTime);
    // The first test matters for a negative time-out: an interval of 0, which unreadable texts
    // also give, is still not timed out. The limit itself does not count either: 60 seconds
    // against a time-out of 60 is false.
    return interval > 0 && interval > timeout;
}

void TLComUtil::setServerTime(std::string_view serverTime)
{
    // Parsed before the lock is taken, so the lock covers just the assignment.
    auto date = readServerTime(serverTime);
    if (!date)
        return;
    auto& reference = referenceDate();
    std::lock_guard lock(reference.mutex);
    reference.date = date;
}

void TLComUtil::setDayCheckDate(const NSDate& date)
{
    auto& reference = referenceDate();
    std::lock_guard lock(reference.mutex);
    reference.date = date;
}

bool TLComUtil::isNewDay()
{
    auto now = NSDate::date();
    auto calendar = NSCalendar::currentCalendar();
    auto& reference = referenceDate();
    // Comparison and replacement happen under one hold of the lock, so two calls on the same new
    // day cannot both see the old date and both answer true.
    std::lock_guard lock(reference.mutex);
    // The whole local date counts: a reference on 31 December is a day before 1 January.
    bool isNew = reference.date && localDate(calendar, *reference.date) < localDate(calendar, now);
    // Stored whatever the answer. The first call with no reference returns false but sets the
    // starting point for the next one.
    reference.date = now;
    return isNew;
}

bool TLComUtil::isNewDayNewData(const NSDate& newDate, const NSDate& oldDate)
{
    // Tests for difference, not order: a newDate on an earlier day also gives true, unlike the
    // comparison in isNewDay.
    return !NSCalendar::currentCalendar().isDate(newDate, oldDate);
}

long long TLComUtil::getCurrentData(const NSDate& date, TLE_DateType type)
{
    auto calendar = NSCalendar::currentCalendar();
    switch (type) {
    case TLE_DateType::Year:
        return calendar.component(NSCalendarUnit::Year, date);
    case TLE_DateType::Month:
        return calendar.component(NSCalendarUnit::Month, date);
    case TLE_DateType::Day:
        return calendar.component(NSCalendarUnit::Day, date);
    case TLE_DateType::Hour:
        return calendar.component(NSCalendarUnit::Hour, date);
    case TLE_DateType::Minute:
        return calendar.component(NSCalendarUnit::Minute, date);
    }
    return 0;
}

std::string TLComUtil::dateFromTimeinv(double seconds, TLE_TimeShowType type)
{
    // Each unit is the remainder of the next larger one: 93784 seconds split into 1 day, 2 hours,
    // 3 minutes and 4 seconds. That shows as "26:03:04" for Clock, "01天02时03分04秒" for ChineseUnits
    // and "1天" for DaysOrClock.
    long long total = wholeSeconds(seconds);
    long long days = total / 86400;
    long long hours = total % 86400 / 3600;
    long long minutes = total % 3600 / 60;
    long long rest = total % 60;
    switch (type) {
    case TLE_TimeShowType::DaysOrClock:
        // From one day upwards the rest is dropped: 172799 seconds still give "1天", while 86399
        // give "23:59:59".
        if (total >= 86400)
            return std::to_string(days) + "天";
        return clockText(hours, minutes, rest);
    case TLE_TimeShowType::ChineseUnits: {
        char text[128];
        std::snprintf(text, sizeof text, "%02lld天%02lld时%02lld分%02lld秒", days, hours, minutes, rest);
        return text;
    }
    default:
        // Days are folded back into the hours here. The cap touches the hours alone, so 360300
        // seconds (100 hours 5 minutes) show as "99:05:00".
        return clockText(std::min(days * 24 + hours, 99LL), minutes, rest);
    }
}

Json TLComUtil::getTimeInfWithTime(std::string_view time, const std::optional<std::string>& format)
{
    // The values differ in type by branch: pieces of text when a format is given, numbers when
    // not. Readers of the result must handle both, as getTimeIntervalWithTime does.
    Json parts = Json::object();
    if (format) {
        for (const char* token : { "ss", "mm", "HH", "dd" }) {
            // The position is found in the format but cut from the time, so the two must line up
            // character by character: "dd HH:mm:ss" with "01 02:03:04" gives "01" for "dd" and
            // "04" for "ss". A token the format lacks leaves its key out.
            auto range = Text::rangeOfString(*format, token);
            if (range.location != NSNotFound)
                parts[token] = Text::substringWithRange(time, range);
        }
        return parts;
    }
    long long total = wholeSeconds(leadingDouble(time));
    parts["dd"] = total / 86400;
    parts["HH"] = total % 86400 / 3600;
    parts["mm"] = total % 3600 / 60;
    parts["ss"] = total % 60;
    return parts;
}

double TLComUtil::getTimeIntervalWithTime(std::string_view time, const std::optional<std::string>& format)
{
    auto parts = getTimeInfWithTime(time, format);
    auto part = [&parts](const char* key) -> double {
        auto found = parts.find(key);
        if (found == parts.end())
            return 0;
        // get_ref throws on any other JSON type; it holds here because getTimeInfWithTime stores
        // only numbers and strings.
        return found->is_number() ? found->get<double>() : leadingDouble(found->get_ref<const std::string&>());
    };
    // "dd" is a count of days, not a day of a month: "01 02:03:04" gives 4 + 180 + 7200 + 86400 =
    // 93784. Months and years in a format add nothing.
    return part("ss") + part("mm") * 60 + part("HH") * 3600 + part("dd") * 86400;
}

Ref<UIImage> TLComUtil::getYouHuiImgWithType(std::string_view type)
{
    if (type == "1")
        return UIImage::imageNamed("cuxiao21_big");
    if (type == "2")
        return UIImage::imageNamed("cuxiao1_big");
    if (type == "4")
        return UIImage::imageNamed("baoxian");
    return nullptr;
}

// Runs the whole load, so code that needs the picture anyway can call getCacheImageData once and
// test for nullptr.
bool TLComUtil::isCachedImageURL(std::string_view url)
{
    // A file that is there but is no picture (emptied, cut, a folder) is no cached picture: the caller fetches it
    // again rather than show nothing.
    return getCacheImageData(url) != nullptr;
}

Ref<UIImage> TLComUtil::getCacheImageData(std::string_view url)
{
    auto image = UIImage::imageWithContentsOfFile(imageCacheFilePath(url));
    // The picture kept on the device is the one its address names, as a picture loaded from the address is.
    if (image)
        image->setSourceURL(std::string(url));
    return image;
}

// Without a view no toast is queued, which makes this the silent form of the check.
bool TLComUtil::checkString(std::string_view text, long long type) { return checkString(text, type, nullptr, {}, {}); }

bool TLComUtil::checkString(std::string_view text, long long type, const Ref<UIView>& view,
    const std::string& emptyAlert, const std::string& illegalAlert)
{
    using Rule = bool (*)(std::string_view, const Ref<UIView>&, const std::string&, const std::string&);
    // The position in this table is the public type number, so 0 is the name rule and 2 the phone
    // rule. Inserting or reordering entries changes what callers' numbers mean, and a new rule
    // goes at the end with the array size raised.
    static constexpr std::array<Rule, 13> rules = {
        &checkNameIsLegal,
        &checkIdentityCardIsLegal,
        &checkPhoneNumberIsLegal,
        &checkZuZhiJiGouDaiMaIsLegal,
        &checkHuiYuanCardIsLegal,
        &checkUserNameIsLegal,
        &checkLoginPassWordIsLegal,
        &checkStringIsShuZiAndZiMuHunHeIsLegal,
        &checkStringIsShuZiZiMuAndXiaHuaXiaHunHeIsLegal,
        &checkStringIsChunShuZiIsLegal,
        &checkStringIsChunZiMuIsLegal,
        &checkStringIsHanZiIsLegal,
        &checkStringEmailIsLegal,
    };
    // Checked while still signed: cast to size_t, -1 would become a huge index. No rule is chosen
    // here, so there is no message to show.
    if (type < 0 || type >= static_cast<long long>(rules.size()))
        return false;
    return rules[static_cast<size_t>(type)](text, view, emptyAlert, illegalAlert);
}

bool TLComUtil::checkPhoneNumberIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    return checkPattern(
        text, "(1)[0-9]{10}$", view, emptyAlert, illegalAlert, { "请输入手机号", "请输入正确的手机号" });
}

bool TLComUtil::checkIdentityCardIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    // 14 or 17 digits and a last digit or X make 15 or 18 characters; an X is accepted in the last
    // place only.
    return checkPattern(text, "^(\\d{14}|\\d{17})(\\d|[xX])$", view, emptyAlert, illegalAlert,
        { "请输入身份证号", "请输入正确的身份证号" });
}

bool TLComUtil::checkNameIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    RuleMessages defaults { "请输入姓名", "请输入正确的姓名" };
    // Compared as UTF-16 units, since each dot takes several bytes in UTF-8 but one unit here. A
    // dot may stand inside a name but not at either end: "A·B" passes and "·A" is refused. An
    // empty text skips this test, as front() and back() need an element, and gets its message from
    // checkPattern.
    auto units = Text::toUtf16(text);
    auto isDot = [](char16_t character) { return character == u'\u2022' || character == u'\u00B7'; };
    if (!units.empty() && (isDot(units.front()) || isDot(units.back())))
        return refuse(view, messageOr(illegalAlert, defaults.illegal));
    return checkPattern(text, "^[a-zA-Z一-龥•·]+$", view, emptyAlert, illegalAlert, defaults);
}

bool TLComUtil::checkZuZhiJiGouDaiMaIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    // The hyphen is required before the ninth character: "12345678-9" passes, "123456789" does
    // not.
    return checkPattern(text, "^[a-zA-Z0-9]{8}-[a-zA-Z0-9]{1}$", view, emptyAlert, illegalAlert,
        { "请输入组织机构代码", "请输入正确的组织机构代码" });
}

bool TLComUtil::checkHuiYuanCardIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    return checkPattern(
        text, "^[0-9_]{0,100}$", view, emptyAlert, illegalAlert, { "请输入会员卡号", "请输入正确的会员卡号" });
}

bool TLComUtil::checkUserNameIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    // The order of the checks decides which message appears: "ab!" is refused for its length
    // before its characters are looked at. The caller's illegalAlert replaces only the message
    // about characters; those on length and digits are fixed.
    size_t length = Text::utf16Length(text);
    if (length == 0)
        return refuse(view, messageOr(emptyAlert, "请输入用户名"));
    if (length < 6 || length > 20)
        return refuse(view, "用户名为6-20位字符");
    if (!searches(text, "^[a-zA-Z0-9_]{0,100}$"))
        return refuse(view, messageOr(illegalAlert, "用户名由字母数字下划线组成"));
    // Reached only with 6 to 20 permitted characters: "123456" is refused here, "a12345" passes.
    if (Text::isAllDigits(text))
        return refuse(view, "用户名不能为纯数字");
    return true;
}

bool TLComUtil::checkLoginPassWordIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    auto units = Text::toUtf16(text);
    if (units.empty())
        return refuse(view, messageOr(emptyAlert, "请输入密码"));
    if (units.size() < 6 || units.size() > 20)
        return refuse(view, "密码为6-20位字符");
    // Besides letters and digits this allows _ ; ' , . / [ ] and the backslash, which needs four
    // in the literal: two for C++ and two for the pattern.
    if (!searches(text, "^[a-zA-Z0-9_;',./\\[\\]\\\\]{0,100}$"))
        return refuse(view, messageOr(illegalAlert, "请输入正确的密码"));
    // Comes before the digit check, so "111111" is told about the repeated character and "123456"
    // about the digits. The text is known not to be empty, so front() is valid.
    if (std::all_of(units.begin(), units.end(), [&units](char16_t unit) { return unit == units.front(); }))
        return refuse(view, "密码不能为同一字符");
    if (Text::isAllDigits(text))
        return refuse(view, "密码不能为纯数字");
    // Asked last, so the registry is consulted only for a password that has passed all other
    // checks. The comparison is exact, including case.
    if (auto loginName = loggedInLoginName(); loginName && *loginName == text)
        return refuse(view, "密码不能与账户名相同");
    return true;
}

bool TLComUtil::checkStringIsShuZiAndZiMuHunHeIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    // Restricts which characters may occur without requiring both kinds: "123" and "abc" each
    // pass.
    return checkPattern(
        text, "^[a-zA-Z0-9]{0,100}$", view, emptyAlert, illegalAlert, { stringIsEmpty, "请输入数字或字母的组合" });
}

bool TLComUtil::checkStringIsShuZiZiMuAndXiaHuaXiaHunHeIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    return checkPattern(text, "^[a-zA-Z0-9_]{0,100}$", view, emptyAlert, illegalAlert,
        { stringIsEmpty, "请输入数字或字母或下划线的组合" });
}

bool TLComUtil::checkStringIsChunShuZiIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    // Digits only, so a sign or decimal point fails: "-5" and "1.5" are refused, "007" passes.
    return checkPattern(text, "^[0-9]{1,100}$", view, emptyAlert, illegalAlert, { stringIsEmpty, "请输入整数数字" });
}

bool TLComUtil::checkStringIsChunZiMuIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    return checkPattern(text, "^[a-zA-Z]{0,100}$", view, emptyAlert, illegalAlert, { stringIsEmpty, "包含非字母字符" });
}

bool TLComUtil::checkStringIsHanZiIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    // The range runs from U+4E00 to U+9FA5, so Chinese punctuation, spaces and Latin letters fail.
    // Unlike the letter and digit rules it sets no upper length.
    return checkPattern(text, "^[一-龥]*$", view, emptyAlert, illegalAlert, { stringIsEmpty, "包含非汉字字符" });
}

bool TLComUtil::checkStringEmailIsLegal(
    std::string_view text, const Ref<UIView>& view, const std::string& emptyAlert, const std::string& illegalAlert)
{
    RuleMessages defaults { "请输入邮箱", "请输入正确的邮箱" };
    if (!checkPattern(text, "\\b([a-zA-Z0-9%_.+\\-]{1,}+)@([a-zA-Z0-9.\\-]+?\\.[a-zA-Z]{2,6})\\b", view, emptyAlert,
            illegalAlert, defaults))
        return false;
    if (Text::utf16Length(text) <= 4)
        return refuse(view, messageOr(illegalAlert, defaults.illegal));
    return true;
}

void TLComUtil::showToastView(const Ref<UIView>& view, const std::string& text)
{
    if (!view)
        return;
    // The weak reference keeps a waiting toast from prolonging the view's life, and the text is
    // captured by copy because the caller's string may be gone when the block runs.
    DispatchQueue::main()->async([weakView = WeakRef<UIView>(view), text] {
        auto strongView = weakView.lock();
        if (!strongView)
            return;
        // The toast belongs to the screen layer above; a build without it shows nothing.
        auto& registry = ClassRegistry::shared();
        auto toast = registry.create("TLToast");
        if (!toast)
            return;
        // The three values follow the order of the selector's parts: view, text, duration. The
        // toast is initialised with them before it is told to show.
        registry.performOn(
            *toast, "initWithView:text:duration:", { Value(strongView), Value(text), Value(toastSeconds) });
        registry.performOn(*toast, "show", {});
    });
}

std::string TLComUtil::getPhoneIP()
{
    // The tables are emptied and collected again on each call, before the read. Index 1 is the
    // second entry, as counting starts at 0.
    clearInterfaceTables();
    collectInterfaceIPs();
    collectInterfaceMACs();
    return interfaceIPv4Text(1);
}

std::string TLComUtil::getUPPayMode() { return "00"; }

void TLComUtil::resetForTesting()
{
    auto& reference = referenceDate();
    std::lock_guard lock(reference.mutex);
    // Leaves the day check as in a fresh process: the next isNewDay answers false and stores the
    // current time.
    reference.date.reset();
}
