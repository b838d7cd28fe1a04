/*
 * Checks TLComUtil's static helpers for countdown texts, server times, new-day detection, cached
 * pictures, text rules and device facts. Two classes that are looked up by name, the toast and the
 * logged-in user, are registered here as recording or answering substitutes. Their data sits in
 * function-local statics shared with the tests, so the fixture clears it before each test. A rule
 * that fails only queues its toast, and a test has to run the main run loop once before it reads
 * what was shown.
 */
#include "src/foundation/TLComUtil.h"

#include "src/foundation/TLBCommonCrypto.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSDateFormatter.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/NSRunLoop.h"
#include "platform/core/Registration.h"
#include "platform/testing/FileDamage.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIView.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The screen layer's toast, as the rules with messages create it by name: it records what it was asked to show.
class TLToast final : public NSObject {
    TULO_OBJECT(TLToast, NSObject)
public:
    static std::vector<std::string>& shown()
    {
        static std::vector<std::string> texts;
        return texts;
    }
};

// The account layer's logged-in user, asked by name for its login name.
std::optional<std::string>& loginName()
{
    // No value means nobody is logged in, and the registered class method then answers an empty
    // Value.
    static std::optional<std::string> name;
    return name;
}

}

TULO_REGISTER_CLASS(TLToast,
    TULO_METHOD("initWithView:text:duration:",
        [](TLToast&, const Values& arguments) {
            // A null view is recorded as "nowhere", so a toast shown without a view differs from
            // the expected text.
            auto view = arguments.at(0).objectAs<UIView>();
            auto text = arguments.at(1).jsonOr("").get<std::string>();
            auto seconds = arguments.at(2).jsonOr(0).get<double>();
            // The duration is cut to three characters: 1.5 becomes "1.500000" and then "1.5". A
            // duration of ten seconds or more would lose its decimals.
            TLToast::shown().push_back(
                text + (view ? " on view" : " nowhere") + " for " + std::to_string(seconds).substr(0, 3));
            return Value();
        }),
    TULO_METHOD("show", [](TLToast&, const Values&) { return Value(); }))

namespace {

// The initializer runs before main, so the class is in the registry when the first test starts.
// The bool exists only to give the lambda a place to run.
const bool userInfoRegistered = [] {
    ClassInfo info;
    info.name = "TLFUserInfo";
    info.superclassName = "NSObject";
    // The name is read at each call, not at registration, so a test can set it at any time before
    // the rule runs.
    info.classMethods.emplace("loginName", [](const Values&) { return loginName() ? Value(*loginName()) : Value(); });
    ClassRegistry::shared().add(std::move(info));
    return true;
}();

// The text must match the format, because the optional result is dereferenced without a check.
// Unreadable times are therefore passed to TLComUtil as text and not through here.
NSDate serverTime(const char* text)
{
    NSDateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd HH:mm:ss");
    return *formatter.dateFromString(text);
}

// Each pixel takes four bytes, so a 3 by 2 picture needs 24 bytes in rows of 12. Only the size
// matters to the tests, and every byte has the same value.
std::string pngOfSize(int width, int height)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 4), 0x80);
    std::string png;
    // The writer hands its output to the callback, which appends to the string and so works for
    // one piece or several.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
        },
        &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

// TLComUtil keeps state between calls, such as the reference date of isNewDay, so it is reset
// before and after each test.
class TLComUtilTest : public testing::Test {
protected:
    void SetUp() override
    {
        TLComUtil::resetForTesting();
        TLToast::shown().clear();
        loginName().reset();
    }
    void TearDown() override { TLComUtil::resetForTesting(); }
};

}

TEST_F(TLComUtilTest, CountdownTexts)
{
    struct Case {
        double seconds;
        unsigned long long type;
        const char* expected;
    };
    // 90061 seconds is 86400 + 3600 + 60 + 1. Type 0 folds the day into the hours, and type 2
    // gives whole days from 86400 seconds up and the clock text below that. 360000 seconds is 100
    // hours, but the hours stop at 99. Fractions are dropped, negative times count as zero, and
    // type 7 reads like type 0.
    const Case cases[] = {
        { 90061, 0, "25:01:01" },
        { 90061, 1, "01天01时01分01秒" },
        { 90061, 2, "1天" },
        { 360000, 0, "99:00:00" },
        { 86399, 2, "23:59:59" },
        { 259200, 2, "3天" },
        { 59.9, 0, "00:00:59" },
        { -5, 0, "00:00:00" },
        { -5, 1, "00天00时00分00秒" },
        { -5, 2, "00:00:00" },
        { 3661, 7, "01:01:01" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.seconds) + " type " + std::to_string(test.type));
        EXPECT_EQ(TLComUtil::dateFromTimeinv(test.seconds, static_cast<TLE_TimeShowType>(test.type)), test.expected);
    }
}

TEST_F(TLComUtilTest, IntervalsBetweenServerTimes)
{
    // The result is the first time minus the second in seconds, and it is negative when the first
    // is earlier. A time that can't be read gives 0.
    EXPECT_EQ(TLComUtil::timeIntervalNewTime("2015-10-30 12:00:10", "2015-10-30 12:00:00"), 10);
    EXPECT_EQ(TLComUtil::timeIntervalNewTime("2015-10-30 12:00:00", "2015-10-31 12:00:00"), -86400);
    EXPECT_EQ(TLComUtil::timeIntervalNewTime("not a time", "2015-10-30 12:00:00"), 0);
    // Ten seconds have passed: more than the limit of 5, but not more than 10, so reaching the
    // limit exactly is no timeout.
    EXPECT_TRUE(TLComUtil::isTimeoutNewTime("2015-10-30 12:00:10", "2015-10-30 12:00:00", 5));
    EXPECT_FALSE(TLComUtil::isTimeoutNewTime("2015-10-30 12:00:10", "2015-10-30 12:00:00", 10));
    // The difference is -3600, which is above -100000, yet a new time before the old one is not a
    // timeout.
    EXPECT_FALSE(TLComUtil::isTimeoutNewTime("2015-10-30 11:00:00", "2015-10-30 12:00:00", -100000));

    auto date = serverTime("2015-10-30 12:34:56");
    EXPECT_EQ(TLComUtil::getCurrentData(date, TLE_DateType::Year), 2015);
    EXPECT_EQ(TLComUtil::getCurrentData(date, TLE_DateType::Month), 10);
    EXPECT_EQ(TLComUtil::getCurrentData(date, TLE_DateType::Day), 30);
    EXPECT_EQ(TLComUtil::getCurrentData(date, TLE_DateType::Hour), 12);
    EXPECT_EQ(TLComUtil::getCurrentData(date, TLE_DateType::Minute), 34);
}

TEST_F(TLComUtilTest, NewDayComparesTheWholeLocalDate)
{
    // With the clock set by hand, "today" is fixed at 1 January 2026 until the test advances it.
    Clock::useManual(serverTime("2026-01-01 10:00:00").timeIntervalSince1970());
    EXPECT_FALSE(TLComUtil::isNewDay()) << "no reference date yet";

    // The day number falls from 31 to 1 here, so a comparison of day numbers alone would miss the
    // change.
    TLComUtil::setServerTime("2025-12-31 23:00:00");
    EXPECT_TRUE(TLComUtil::isNewDay()) << "31 December is a day before 1 January";
    EXPECT_FALSE(TLComUtil::isNewDay()) << "the last call made now the reference";

    TLComUtil::setServerTime("2026-01-01 09:00:00");
    EXPECT_FALSE(TLComUtil::isNewDay());
    // This call answers false but still makes now the reference, which moves it from 2 January
    // back to 1 January. The check after the clock advances depends on that.
    TLComUtil::setServerTime("2026-01-02 09:00:00");
    EXPECT_FALSE(TLComUtil::isNewDay()) << "a reference after today";
    TLComUtil::setServerTime("not a time");
    // Now is 2 January 10:00 and the reference is 1 January 10:00, so the day is new. Had the
    // reference stayed at 2 January 09:00, the answer would be false.
    Clock::advance(86400);
    EXPECT_TRUE(TLComUtil::isNewDay()) << "an unreadable server time keeps the reference";

    // The first two pairs share the day number 5 and differ only in month or year. The next pair
    // lies one second apart across midnight, and the last nearly 24 hours apart within one day.
    EXPECT_TRUE(TLComUtil::isNewDayNewData(serverTime("2015-04-05 10:00:00"), serverTime("2015-03-05 10:00:00")));
    EXPECT_TRUE(TLComUtil::isNewDayNewData(serverTime("2016-03-05 10:00:00"), serverTime("2015-03-05 10:00:00")));
    EXPECT_TRUE(TLComUtil::isNewDayNewData(serverTime("2015-03-06 00:00:00"), serverTime("2015-03-05 23:59:59")));
    EXPECT_FALSE(TLComUtil::isNewDayNewData(serverTime("2015-03-05 23:59:59"), serverTime("2015-03-05 00:00:00")));
}

TEST_F(TLComUtilTest, TimePartsByFormatOrSeconds)
{
    // With a format the parts are the text's own digits as strings, and the year and month are
    // left out of the answer.
    auto parts = TLComUtil::getTimeInfWithTime("2015-10-30 12:34:56", std::string("yyyy-MM-dd HH:mm:ss"));
    EXPECT_EQ(parts, Json::parse(R"({"dd": "30", "HH": "12", "mm": "34", "ss": "56"})"));
    EXPECT_EQ(TLComUtil::getTimeInfWithTime("12:34", std::string("HH:mm")), Json::parse(R"({"HH": "12", "mm": "34"})"));
    // Without a format the text is a count of seconds and the parts are numbers. The fraction of
    // 90061.7 is dropped, and a negative count gives zeros.
    EXPECT_EQ(
        TLComUtil::getTimeInfWithTime("90061.7", std::nullopt), Json::parse(R"({"dd": 1, "HH": 1, "mm": 1, "ss": 1})"));
    EXPECT_EQ(
        TLComUtil::getTimeInfWithTime("-3", std::nullopt), Json::parse(R"({"dd": 0, "HH": 0, "mm": 0, "ss": 0})"));

    // The day of the month counts as that many full days: 56 + 2040 + 43200 + 2592000 = 2637296.
    // The year and month add nothing.
    EXPECT_EQ(TLComUtil::getTimeIntervalWithTime("2015-10-30 12:34:56", std::string("yyyy-MM-dd HH:mm:ss")),
        56 + 34 * 60 + 12 * 3600 + 30 * 86400);
    EXPECT_EQ(TLComUtil::getTimeIntervalWithTime("01:02", std::string("mm:ss")), 62);
    EXPECT_EQ(TLComUtil::getTimeIntervalWithTime("90061", std::nullopt), 90061);
}

TEST_F(TLComUtilTest, CachedPicturesBySchemeHostAndPath)
{
    EXPECT_FALSE(TLComUtil::isCachedImageURL("http://img.cn/pic/a.jpg?x=1"));
    EXPECT_EQ(TLComUtil::getCacheImageData("http://img.cn/pic/a.jpg"), nullptr);

    auto folder = TLBTool::getFilePathWithTuloCaches() + "/ImageCache";
    ASSERT_TRUE(NSFileManager::defaultManager()->createDirectoryAtPath(folder));
    // The cache names a file by the MD5 of the URL without query and fragment, so the test can
    // place a picture where the lookup will find it.
    auto name = *TLBCommonCrypto::md5Encrypt("http://img.cn/pic/a.jpg");
    ASSERT_TRUE(NSFileManager::defaultManager()->createFileAtPath(folder + "/" + name, pngOfSize(3, 2)));

    EXPECT_TRUE(TLComUtil::isCachedImageURL("http://img.cn/pic/a.jpg?x=1")) << "the query is not part of the name";
    EXPECT_TRUE(TLComUtil::isCachedImageURL("http://img.cn/pic/a.jpg#top")) << "nor is the fragment";
    EXPECT_FALSE(TLComUtil::isCachedImageURL("https://other.cn:8080/pic/a.jpg")) << "another host's picture";
    EXPECT_FALSE(TLComUtil::isCachedImageURL("not a url"));
    EXPECT_FALSE(TLComUtil::isCachedImageURL("http://img.cn/pic/b.jpg"));
    auto image = TLComUtil::getCacheImageData("http://img.cn/pic/a.jpg");
    ASSERT_TRUE(image);
    // The size matches the 3 by 2 picture written above, which shows that the file was really
    // decoded.
    EXPECT_EQ(image->size(), CGSizeMake(3, 2));
    // A picture found damaged is not cached: the cell fetches it again instead of showing nothing.
    for (auto damage : FileDamages::all()) {
        SCOPED_TRACE(FileDamages::nameOf(damage));
        ASSERT_TRUE(FileDamages::apply(folder + "/" + name, damage, pngOfSize(3, 2)));
        EXPECT_FALSE(TLComUtil::isCachedImageURL("http://img.cn/pic/a.jpg"));
        EXPECT_EQ(TLComUtil::getCacheImageData("http://img.cn/pic/a.jpg"), nullptr);
        // Whatever the damage left at the path is removed, so that each kind of damage starts from
        // the same state.
        std::filesystem::remove_all(folder + "/" + name);
    }

    auto resources = TestSupport::sandboxRoot() / "resources";
    std::filesystem::create_directories(resources);
    ASSERT_TRUE(
        NSFileManager::defaultManager()->createFileAtPath((resources / "baoxian.png").string(), pngOfSize(1, 1)));
    // The bundle must point at the folder before the badge is asked for, since the picture is
    // looked up in the bundle's resources.
    NSBundle::mainBundle()->setResourcePathForTesting(resources.string());
    auto badge = TLComUtil::getYouHuiImgWithType("4");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->name(), "baoxian");
    EXPECT_EQ(TLComUtil::getYouHuiImgWithType("3"), nullptr);
}

TEST_F(TLComUtilTest, RulesWithMessagesSearchTheTextAndTellWhatIsWrong)
{
    // The password rule compares the text with this name, so it must be set for the "buyer01" case
    // to be refused.
    loginName() = "buyer01";
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 480));
    struct Case {
        long long type;
        const char* text;
        const char* emptyAlert;
        const char* illegalAlert;
        bool expected;
        const char* shown;
    };
    // An alert left empty falls back to the rule's own text, and a given one replaces it. The user
    // name "abc" shows an exception: the length message appears although an illegal alert was
    // given, while "abc-def" gets the given one. The types 13 and -1 have no rule, so they answer
    // false and show nothing.
    const Case cases[] = {
        { 2, "+8613900000000", "", "", true, "" },
        { 2, "1390000000", "", "", false, "请输入正确的手机号" },
        { 2, "", "", "", false, "请输入手机号" },
        { 2, "", "手机号不能为空", "", false, "手机号不能为空" },
        { 1, "110101199003070", "", "", true, "" },
        { 0, "王", "", "", true, "" },
        { 0, "·王", "", "", false, "请输入正确的姓名" },
        { 0, "王1", "", "名字不对", false, "名字不对" },
        { 3, "1234abcd-X", "", "", true, "" },
        { 4, "", "", "", false, "请输入会员卡号" },
        { 5, "135790", "", "", false, "用户名不能为纯数字" },
        { 5, "abc", "", "自定义", false, "用户名为6-20位字符" },
        { 5, "abc-def", "", "自定义", false, "自定义" },
        { 5, "abc_123", "", "", true, "" },
        { 6, "aaaaaa", "", "", false, "密码不能为同一字符" },
        { 6, "112233", "", "", false, "密码不能为纯数字" },
        { 6, "abc 123", "", "", false, "请输入正确的密码" },
        { 6, "buyer01", "", "", false, "密码不能与账户名相同" },
        { 6, "abc", "", "", false, "密码为6-20位字符" },
        { 6, "abc_123", "", "", true, "" },
        { 7, "ab_", "", "", false, "请输入数字或字母的组合" },
        { 8, "a-b", "", "", false, "请输入数字或字母或下划线的组合" },
        { 8, "", "", "", false, "字符串为空" },
        { 9, "0123", "", "", true, "" },
        { 9, "12a", "", "", false, "请输入整数数字" },
        { 10, "abc1", "", "", false, "包含非字母字符" },
        { 11, "中a", "", "", false, "包含非汉字字符" },
        { 12, "a@b.cn", "", "", true, "" },
        { 12, "a@b", "", "", false, "请输入正确的邮箱" },
        { 13, "x", "", "", false, "" },
        { -1, "x", "", "", false, "" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.type) + " \"" + test.text + "\"");
        // The record is emptied for each case, so a toast from the previous row can't satisfy this
        // one.
        TLToast::shown().clear();
        EXPECT_EQ(
            TLComUtil::checkString(test.text, test.type, view, test.emptyAlert, test.illegalAlert), test.expected);
        EXPECT_TRUE(TLToast::shown().empty()) << "the toast waits for the main queue";
        NSRunLoop::mainRunLoop().runOnce();
        // An empty expected text means that no toast may appear at all. Otherwise exactly one
        // must, on the view and for 1.5 seconds.
        auto expected = *test.shown ? std::vector<std::string> { std::string(test.shown) + " on view for 1.5" }
                                    : std::vector<std::string> {};
        EXPECT_EQ(TLToast::shown(), expected);
    }
}

TEST_F(TLComUtilTest, NoToastWithoutAViewOrOnceTheViewHasGone)
{
    EXPECT_FALSE(TLComUtil::checkString("", 2));
    auto view = std::make_shared<UIView>();
    view->initWithFrame(CGRectZero);
    // The empty number fails at once and queues a toast, while the view still exists.
    EXPECT_FALSE(TLComUtil::checkPhoneNumberIsLegal("", view, "", ""));
    WeakRef<UIView> weakView = view;
    // The test drops its only strong reference before the queue runs, so the queued toast finds no
    // view and is not shown.
    view.reset();
    NSRunLoop::mainRunLoop().runOnce();
    EXPECT_TRUE(TLToast::shown().empty());
    EXPECT_TRUE(weakView.expired()) << "the pending toast does not keep the view alive";
}

TEST_F(TLComUtilTest, DeviceFacts)
{
    EXPECT_EQ(TLComUtil::getPhoneIP(), "192.168.1.100");
    // The address was found with the default interfaces. Now en0 has its last field set to false
    // and the answer is empty, so the loopback address is not used in its place.
    DeviceProfile::shared().networkInterfaces
        = { { "lo0", "127.0.0.1", "", true }, { "en0", "192.168.1.100", "", false } };
    EXPECT_EQ(TLComUtil::getPhoneIP(), "");
    EXPECT_EQ(TLComUtil::getUPPayMode(), "00");
}
