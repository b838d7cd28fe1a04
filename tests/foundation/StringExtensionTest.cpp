#include "src/foundation/TLBExtensionString.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIFont.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace TLBExtension;

namespace {

// The reachability watch of the network layer, as the picture-size rule asks it by name.
long long& scriptedNetworkStatus()
{
    // The registered class method and the installer below share this one variable, so a new status
    // is seen at the next query without registering the class again.
    static long long status = 1;
    return status;
}

// Makes the given status the one that code looking up the class by name will read. It can be
// called repeatedly within a test.
void installNetworkManagerStandIn(long long status)
{
    // The initializer of a local static runs on the first call only, so the class is added to the
    // registry once; later calls just change the status.
    static const bool installed = [] {
        ClassInfo info;
        info.name = "TLCNetworkManager";
        info.superclassName = "NSObject";
        info.classMethods.emplace("currentNetworkStatus", [](const Values&) { return Value(scriptedNetworkStatus()); });
        ClassRegistry::shared().add(std::move(info));
        return true;
    }();
    (void)installed;
    scriptedNetworkStatus() = status;
}

}

TEST(TLBExtensionString, TrimmingAndMasking)
{
    // The results are computed while the table is being built, so every helper has already run
    // when the first row is compared. An expected nullopt differs from an empty text: the suffix
    // of length 0 is "", while an empty phone number has no result.
    struct Case {
        const char* name;
        std::optional<std::string> result;
        std::optional<std::string> expected;
    };
    // The mask replaces the four characters after the first three: eleven letters give
    // "abc****hijk", seven give "abc****", and six are too few and stay as they are. In "a😀b" the
    // emoji takes two UTF-16 units, so a prefix of 2 would split it and only "a" is left. A phone
    // number loses its marks and a leading 86, with or without the plus sign.
    const Case cases[] = {
        { "trim", tlSpaceTrim(" \t a b \n"), "a b" },
        { "trim all", tlSpaceTrimAll(" a b "), "ab" },
        { "not chinese", tlFilterSpecialCharNotChinese(" 张null三 \n"), "张三" },
        { "not chinese empty", tlFilterSpecialCharNotChinese(""), std::nullopt },
        { "phone", tlFilterSpecialCharPhoneNum("+86 100-2000-3000"), "10020003000" },
        { "phone 86", tlFilterSpecialCharPhoneNum("8610020003000"), "10020003000" },
        { "phone marks", tlFilterSpecialCharPhoneNum("(010) 2000.3000"), "01020003000" },
        { "phone empty", tlFilterSpecialCharPhoneNum(""), std::nullopt },
        { "tags", tlTransHTMLString("<p>a<br/>b</p>"), "ab" },
        { "nested tags", tlTransHTMLString("<<b>i>x"), "i>x" },
        { "new lines", tlTransHTMLStringNewLineCharacter("a\nb\n"), "ab" },
        { "mask", tlEncryptPhoneNum("abcdefghijk"), "abc****hijk" },
        { "mask short", tlEncryptPhoneNum("abcdef"), "abcdef" },
        { "mask seven", tlEncryptPhoneNum("abcdefg"), "abc****" },
        { "prefix", tlTruncateStringPrefix("abcdef", 2), "ab" },
        { "prefix long", tlTruncateStringPrefix("ab", 9), "ab" },
        { "prefix emoji", tlTruncateStringPrefix("a😀b", 2), "a" },
        { "suffix", tlTruncateStringSuffix("abcdef", 2), "ef" },
        { "suffix long", tlTruncateStringSuffix("abcdef", 9), "abcdef" },
        { "suffix negative", tlTruncateStringSuffix("abcdef", -1), "abcdef" },
        { "suffix zero", tlTruncateStringSuffix("abcdef", 0), "" },
        { "suffix chinese", tlTruncateStringSuffix("北京上海", 2), "上海" },
        { "major version", tlMainVersionCheck("4.3.2"), "4" },
        { "major version plain", tlMainVersionCheck("12"), "12" },
        { "token", tlTokenToString(std::string("\x0a\x1b\xff", 3)), "0a1bff" },
        { "url", tlChangeToURL("http://a.cn/s?q=手机 壳#top"), "http://a.cn/s?q=%E6%89%8B%E6%9C%BA%20%E5%A3%B3%23top" },
        { "url empty", tlChangeToURL(""), std::nullopt },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.result, test.expected);
    }
    EXPECT_TRUE(tlIsContainString("abc", "bc"));
    EXPECT_FALSE(tlIsContainString("abc", "BC"));
    EXPECT_FALSE(tlIsContainString("abc", ""));
}

TEST(TLBExtensionString, HtmlEntitiesAreRemovedAndTheLoopEndsOnABareNbsp)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // An entity goes without its semicolon, so "a&amp;b" becomes "a;b", while "&nbsp;" turns into
    // a space. Removal repeats on its own output: "&a&ampmp;" loses the inner "&amp", which joins
    // the rest into "&amp;", and that leaves ";". An "&nbsp" with no semicolon stays and must not
    // keep the loop running.
    const Case cases[] = {
        { "a&amp;b", "a;b" },
        { "x&nbsp;y", "x y" },
        { "&quot;hi&quot;&lt;", ";hi;;" },
        { "a&nbsp;b&nbspc", "a b&nbspc" },
        { "a&nbspb", "a&nbspb" },
        { "&gt;x&nbsp", ";x&nbsp" },
        { "&a&ampmp;", ";" },
        { "plain", "plain" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        EXPECT_EQ(tlDeleteHTMLSpecialCharacter(test.text), test.expected);
    }
}

TEST(TLBExtensionString, PictureUrlsForAPixelSize)
{
    struct Case {
        const char* name;
        std::string result;
        const char* expected;
    };
    // The plain forms replace what follows the last underscore, and a name with an extension but
    // no underscore is left alone. The common form replaces only a number there: "abc_120.jpg"
    // becomes "abc_62.jpg", but "a_b.jpg" gains a suffix and becomes "a_b_62.jpg". Without an
    // extension it still writes the dot, hence "abc_62.".
    const Case cases[] = {
        { "size", tlChangePicUrlWithPixel("http://img.cn/pic/abc_60.jpg", 160), "http://img.cn/pic/abc_160.jpg" },
        { "no extension", tlChangePicUrlWithPixel("http://img.cn/pic/abc", 160), "http://img.cn/pic/abc_160.jpg" },
        { "no underscore", tlChangePicUrlWithPixel("http://img.cn/pic/abc.png", 160), "http://img.cn/pic/abc.png" },
        { "last underscore", tlChangePicUrlWithPixel("http://img.cn/a_b/x_y_60.jpg", 80),
            "http://img.cn/a_b/x_y_80.jpg" },
        { "empty", tlChangePicUrlWithPixel("", 160), "" },
        { "text", tlChangePicUrlWithPixelString("http://img.cn/pic/abc_60.jpg", "400x400"),
            "http://img.cn/pic/abc_400x400.jpg" },
        { "text no underscore", tlChangePicUrlWithPixelString("http://img.cn/pic/abc.jpg", "400"),
            "http://img.cn/pic/abc.jpg" },
        { "common", tlChangePicUrlWithPixelCommon("http://img.cn/pic/abc_120.jpg", 62),
            "http://img.cn/pic/abc_62.jpg" },
        { "common plain", tlChangePicUrlWithPixelCommon("http://img.cn/pic/abc.jpg", 62),
            "http://img.cn/pic/abc_62.jpg" },
        { "common word", tlChangePicUrlWithPixelCommon("http://img.cn/pic/a_b.jpg", 62),
            "http://img.cn/pic/a_b_62.jpg" },
        { "common no extension", tlChangePicUrlWithPixelCommon("http://img.cn/pic/abc_1", 62),
            "http://img.cn/pic/abc_62." },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(test.result, test.expected);
    }
}

TEST(TLBExtensionString, PictureSizeFollowsTheDataSaverOnMobileData)
{
    const char* url = "http://img.cn/pic/abc_60.jpg";
    installNetworkManagerStandIn(5);
    // This call has to come before the setting is stored: it meets an absent setting, answers with
    // the doubled width even on status 5, and writes the NO that is read back below.
    EXPECT_EQ(tlAutoAdaptPicUrlWithPixel(url, 130), "http://img.cn/pic/abc_260.jpg");
    auto defaults = NSUserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults->objectForKey("isOpenShengliuLiang"), Json(false)) << "an absent setting is written as NO";

    defaults->setBool(true, "isOpenShengliuLiang");
    struct Case {
        long long status;
        long long width;
        const char* expected;
    };
    // With the setting on, width 130 stays 130 on status 5 but becomes 260 on status 1. Sizes are
    // also limited to certain values: 211 on status 3 is raised to 400, and 500 on status 0 gives
    // 800 rather than 1000.
    const Case cases[] = {
        { 5, 130, "http://img.cn/pic/abc_130.jpg" },
        { 2, 50, "http://img.cn/pic/abc_50.jpg" },
        { 3, 211, "http://img.cn/pic/abc_400.jpg" },
        { 1, 130, "http://img.cn/pic/abc_260.jpg" },
        { 1, 100, "http://img.cn/pic/abc_200.jpg" },
        { 0, 500, "http://img.cn/pic/abc_800.jpg" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.status) + " " + std::to_string(test.width));
        installNetworkManagerStandIn(test.status);
        EXPECT_EQ(tlAutoAdaptPicUrlWithPixel(url, test.width), test.expected);
    }
}

TEST(TLBExtensionString, UrlsAndPhoneNumbersInFreeText)
{
    // Ranges are a start and a length: "see " takes positions 0 to 3, so the first link starts at
    // 4 and is 16 long.
    EXPECT_EQ(tlGetUrlFromStr("see http://a.com/x?y and www.b.cn"), (std::vector<NSRange> { { 4, 16 }, { 25, 8 } }));
    // The Chinese character counts as one position, not as its three UTF-8 bytes, so the link
    // starts at 1. An upper-case scheme and a port belong to the link.
    EXPECT_EQ(tlGetUrlFromStr("看HTTPS://A.COM:8080/p"), (std::vector<NSRange> { { 1, 20 } }));
    EXPECT_TRUE(tlGetUrlFromStr("no links here").empty());
    // The store's own hosts end in a seven-letter name: the whole address is one link, path included.
    EXPECT_EQ(tlGetUrlFromStr("看 https://m.tulo.example/product/P1001.html"), (std::vector<NSRange> { { 2, 41 } }));

    EXPECT_EQ(regularMobileNumber("call 13912345678 or 15800001111, not 12012345678"),
        (std::vector<std::string> { "13912345678", "15800001111" }));
    // The list holds the whole number first and then its two parts, so one phone number in the
    // text yields three entries.
    EXPECT_EQ(regularPhoneNumber("tel 0100-2000300"), (std::vector<std::string> { "0100-2000300", "0100", "2000300" }));
}

TEST(TLBExtensionString, BytesFromHexText)
{
    // The length is given explicitly because bytes may be zero: two lines below, a plain literal
    // would end before its second byte.
    EXPECT_EQ(getImageDataWithbyte16Str("0aFF"), std::string("\x0a\xff", 2));
    EXPECT_EQ(getImageDataWithbyte16Str("abc"), std::nullopt);
    // Digits are read in pairs and a pair stops at its first character that is no hex digit: "a?"
    // gives 0x0a and "zz" gives 0. An odd number of characters is refused as a whole, while an
    // empty text gives empty bytes.
    EXPECT_EQ(getImageDataWithbyte16Str("a?zz"), std::string("\x0a\x00", 2));
    EXPECT_EQ(getImageDataWithbyte16Str(""), std::string());

    std::optional<std::string> delivered;
    bool called = false;
    // With a callback the return value carries no bytes; they are handed over once runUntil lets
    // the main queue work. The lambda writes to the two locals above by reference.
    auto immediate = getImageDataWithbyte16Str("0102", [&](std::optional<std::string> bytes) {
        called = true;
        delivered = std::move(bytes);
    });
    EXPECT_EQ(immediate, std::nullopt);
    EXPECT_FALSE(called) << "the callback comes later, on the main queue";
    ASSERT_TRUE(TestSupport::runUntil([&] { return called; }));
    EXPECT_EQ(delivered, std::string("\x01\x02", 2));
}

TEST(TLBExtensionString, MeasuresChineseAndLatinText)
{
    auto font = UIFont::systemFontOfSize(14);
    EXPECT_DOUBLE_EQ(tlWidthWithFont("中文", font), 28);
    // At size 14 the H is 8.75 wide, the i 3.5 and each Chinese character 14, which makes 40.25.
    // The divisor 8.0 keeps the division from dropping the fraction.
    EXPECT_DOUBLE_EQ(tlWidthWithFont("Hi中文", font), 14 * 5 / 8.0 + 14 / 4.0 + 28);
    EXPECT_DOUBLE_EQ(tlWidthWithFont("中", nullptr), 14) << "the system font of 14 by default";
    EXPECT_DOUBLE_EQ(tlHeightWithFont("中文中文", font, 30), 34) << "two lines of 17";
    // A width of 30 fits two characters of 14, so the text needs two lines of 17; a height of 20
    // has room for one of them.
    EXPECT_EQ(tlSizeWithFont("中文中文", font, CGSizeMake(30, 20), 0), CGSizeMake(28, 17))
        << "lines below the height are dropped";
    EXPECT_EQ(tlSizeWithFont("", font, CGSizeMake(30, 20), 0), CGSizeZero);

    // A height of 0 sets no limit here, so both lines count; the extra argument 1 in the next call
    // cuts the text to a single line.
    EXPECT_EQ(tlHeightForString("中文中文", CGSizeMake(30, 0), font), CGRectMake(0, 0, 28, 34));
    EXPECT_EQ(tlHeightForString("中文中文", CGSizeMake(30, 0), font, 1), CGRectMake(0, 0, 28, 17));
    EXPECT_EQ(tlHeightForString("ab", CGSizeMake(-5, -5), font), CGRectMake(0, 0, 14, 17)) << "no width limit";
    EXPECT_EQ(tlHeightForString("", CGSizeMake(30, 30), font), CGRectZero);
}

TEST(TLBExtensionString, AKeptSizeServesOnlyTheTextFontBoxAndBreakModeItWasMeasuredFor)
{
    auto font = UIFont::systemFontOfSize(14);
    // Neighbouring rows mostly differ in one part of the question, so a kept size looked up by too
    // few parts would give a wrong answer. Rows one and two differ in box height alone and expect
    // 17 and 34; the two with break mode 0 and 5 expect three lines and one.
    const struct {
        std::string text;
        Ref<UIFont> font;
        CGSize box;
        long lineBreakMode;
        CGSize expected;
    } rows[] = {
        { "中文中文", font, CGSizeMake(30, 20), 0, CGSizeMake(28, 17) },
        { "中文中文", font, CGSizeMake(30, 100), 0, CGSizeMake(28, 34) },
        { "中文中文", font, CGSizeMake(100, 100), 0, CGSizeMake(56, 17) },
        { "中文中文", UIFont::systemFontOfSize(12), CGSizeMake(100, 100), 0, CGSizeMake(48, 14) },
        { "中文中文中文", font, CGSizeMake(30, 100), 0, CGSizeMake(28, 51) },
        { "中文中文中文", font, CGSizeMake(30, 100), 5, CGSizeMake(28, 17) },
        { "中文中文中文", font, CGSizeMake(100, 100), 0, CGSizeMake(84, 17) },
        { "中文中文", nullptr, CGSizeMake(100, 100), 0, CGSizeMake(56, 17) },
    };
    // The second pass is answered from what the first kept.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& row : rows) {
            // The last row has no font, so its size is read only after a null check.
            SCOPED_TRACE(row.text + " " + std::to_string(row.box.width) + "x" + std::to_string(row.box.height)
                + " font " + (row.font ? std::to_string(row.font->pointSize()) : "default") + " pass "
                + std::to_string(pass));
            EXPECT_EQ(tlSizeWithFont(row.text, row.font, row.box, row.lineBreakMode), row.expected);
        }
    }
}

TEST(StringExtensionTest, WordCountOfAShortPost)
{
    // Each of these characters takes three bytes in UTF-8, so a count of bytes would give 420
    // instead of 140.
    std::string chinese140;
    for (int index = 0; index < 140; ++index)
        chinese140 += "途";
    const std::string link = "https://m.tulo.net/goods/123456789.html?from=share";
    // A Latin letter counts half and a Chinese character one, and the sum is rounded up once at
    // the end: "abc" is 1.5 and gives 2, "ab" gives 1. Two links with a space make 6 + 0.5 + 6,
    // rounded up to 13. The emoji in the last row counts 2.
    const struct {
        std::string text;
        int words;
    } rows[] = {
        { "", 0 },
        { "abc", 2 },
        { "ab", 1 },
        { "途", 1 },
        { "a途", 2 },
        { link, 6 },
        { link + " " + link, 13 }, // Two links and the space between them.
        // Every occurrence of a found link counts 6, whatever its case.
        { link + "途" + "HTTPS://M.TULO.NET/goods/123456789.html?from=share", 13 },
        { chinese140, 140 },
        { chinese140 + "途", 141 },
        { "\xF0\x9F\x98\x80", 2 },
    };
    for (const auto& row : rows)
        EXPECT_EQ(TLBExtension::tlWordCountWithLinks(row.text), row.words) << row.text;
}
