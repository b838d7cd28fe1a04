/*
 * Cleans, cuts, converts, matches and measures text. The picture functions split a URL with
 * PictureURL, swap the pixel suffix and rebuild it; tlAutoAdaptPicUrlWithPixel first picks the
 * size from the stored data saver setting and the network status. Width and height go through
 * tlSizeWithFont and its shared memo, while tlHeightForString works on one shared label under a
 * lock. Hex decoding can run on a global queue and answer on the main one, and the word count
 * replaces web addresses before it weighs the bytes.
 */
#include "src/foundation/TLBExtensionString.h"

#include "src/foundation/PersonalNumberMask.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/BoundedMemo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/DispatchQueue.h"
#include "platform/core/Encoding.h"
#include "platform/core/Regex.h"
#include "platform/core/Value.h"
#include "platform/ui/NSAttributedString.h"
#include "platform/ui/NSParagraphStyle.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UIFont.h"
#include "platform/ui/UILabel.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <tuple>

namespace TLBExtension {

namespace {

    constexpr const char* dataSaverKey = "isOpenShengliuLiang";
    // The largest single-precision value: the platform's "no limit" for a measuring constraint.
    constexpr double unlimitedLength = static_cast<double>(std::numeric_limits<float>::max());
    constexpr double defaultFontSize = 14;

    bool containsAny(std::string_view text, std::initializer_list<std::string_view> needles)
    {
        return std::any_of(needles.begin(), needles.end(),
            [text](std::string_view needle) { return text.find(needle) != std::string_view::npos; });
    }

    std::string removeAll(std::string_view text, std::string_view target)
    {
        return Text::replaceOccurrences(text, target, "");
    }

    std::vector<std::string> matchTexts(std::string_view text, std::string_view pattern)
    {
        std::vector<std::string> result;
        for (auto& match : Regex(pattern, RegexOptions::CaseInsensitive).allMatches(text))
            result.push_back(match.text());
        return result;
    }

    // A picture URL cut as the image server reads it: the folder part before the last "/", the file name
    // without its extension, and the extension after the name's last ".".
    struct PictureURL {
        std::string_view directory;
        std::string_view name;
        std::string_view extension;

        explicit PictureURL(std::string_view url)
        {
            size_t slash = url.rfind('/');
            std::string_view component = url;
            if (slash != std::string_view::npos) {
                directory = url.substr(0, slash);
                component = url.substr(slash + 1);
            }
            // The dot is looked for in the last component alone, so one in the host or a folder is
            // not taken for an extension. Without a dot, substr up to npos keeps the whole
            // component as the name.
            size_t dot = component.rfind('.');
            name = component.substr(0, dot);
            if (dot != std::string_view::npos)
                extension = component.substr(dot + 1);
        }

        std::string build(std::string_view namePart, std::string_view pixels) const
        {
            std::string result;
            result.append(directory).append("/").append(namePart).append("_").append(pixels);
            result.append(".").append(extension);
            return result;
        }
    };

    // The platform's integer reading of a text: leading white space, an optional sign and the leading digits.
    long long leadingInteger(std::string_view text)
    {
        // strtoll needs a terminating zero, which a view does not promise, hence the copy. A text
        // without leading digits reads as 0.
        std::string owned(text);
        return std::strtoll(owned.c_str(), nullptr, 10);
    }

    // The network status of the reachability watch (0 none, 1 Wi-Fi, 2 and above cellular); it lives in the
    // network layer, so it is asked by name, and a build without it counts as not on mobile data.
    long long currentNetworkStatus()
    {
        auto status = ClassRegistry::shared().perform("TLCNetworkManager", "currentNetworkStatus", {});
        auto* json = status.json();
        return json ? JsonNumber::integerOr<long long>(*json, 0) : 0;
    }

    // Takes the first step whose upper bound holds the width: 70 falls in the 80 step and gives 80
    // when saving, 160 otherwise. The steps must stay in ascending order, or an earlier larger
    // bound would hide a later smaller one. Zero and negative widths land in the first step, and
    // widths above 210 get the values after the loop.
    long long pixelsForWidth(long long width, bool isSaving)
    {
        struct Step {
            long long upTo;
            long long saving;
            long long full;
        };
        static constexpr Step steps[] = {
            { 50, 50, 100 },
            { 60, 60, 120 },
            { 80, 80, 160 },
            { 100, 100, 200 },
            { 120, 120, 210 },
            { 160, 130, 260 },
            { 210, 210, 400 },
        };
        for (auto& step : steps) {
            if (width <= step.upTo)
                return isSaving ? step.saving : step.full;
        }
        return isSaving ? 400 : 800;
    }

    // Reports through isHex whether the unit was a hexadecimal digit, since the 0 returned for a
    // bad unit is also the value of the digit "0".
    unsigned hexDigitValue(char16_t character, bool* isHex)
    {
        *isHex = true;
        if (character >= u'0' && character <= u'9')
            return character - u'0';
        if (character >= u'a' && character <= u'f')
            return character - u'a' + 10;
        if (character >= u'A' && character <= u'F')
            return character - u'A' + 10;
        *isHex = false;
        return 0;
    }

    constexpr const char* webAddressPattern
        = "((news|telnet|nttp|file|http|ftp|https)://"
          "){1}(([-A-Za-z0-9]+(\\.[-A-Za-z0-9]+)*(\\.[-A-Za-z]{2,5}))|([0-9]{1,3}"
          "(\\.[0-9]{1,3}){3}))(:[0-9]*)?(/[-A-Za-z0-9_\\$\\.\\+\\!\\*\\(\\),;:@&=\\?/~\\#\\%]*)*";
    // Twelve ASCII letters weigh twelve units in tlWeightedByteUnits, so an address counts as six
    // words whatever its length.
    constexpr const char* webAddressStandIn = "aaaaaaaaaaaa";

    std::string asciiLower(std::string_view text)
    {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    }

    // Every occurrence of `found`, compared without case (addresses are ASCII), becomes the stand-in.
    void replaceEveryOccurrence(std::string& text, const std::string& found)
    {
        // An empty needle would be found at the same position again and again, and the loop below
        // would never move on.
        if (found.empty())
            return;
        // Lowering works byte by byte and keeps the length, so a position found in the haystack is
        // also valid in the text, whose own case is kept in the parts copied over.
        auto needle = asciiLower(found);
        auto haystack = asciiLower(text);
        std::string result;
        size_t from = 0;
        for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, from)) {
            result.append(text, from, at - from);
            result += webAddressStandIn;
            from = at + needle.size();
        }
        result.append(text, from, std::string::npos);
        text = std::move(result);
    }

}

bool tlIsNilOrEmpty(std::string_view text) { return text.empty(); }

bool tlIsNotNilAndEmpty(std::string_view text) { return !text.empty(); }

bool tlIsContainString(std::string_view text, std::string_view other)
{
    return Text::rangeOfString(text, other).location != NSNotFound;
}

// A "%" is not among the characters kept, so the text must not be escaped already: "%20" would
// come out as "%2520". Empty text gives nothing rather than an empty address.
std::optional<std::string> tlChangeToURL(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // RFC 2396: the unreserved marks and the reserved characters stay as they are.
    static const auto legal = Text::AllowedCharacters::alphanumerics().adding("-_.!~*'();/?:@&=+$,");
    return Text::percentEscape(text, legal);
}

std::string tlTokenToString(std::string_view tokenBytes) { return Encoding::hexEncode(tokenBytes); }

std::string tlSpaceTrim(std::string_view text) { return Text::trimWhitespaceAndNewlines(text); }

std::string tlSpaceTrimAll(std::string_view text) { return removeAll(text, " "); }

std::optional<std::string> tlFilterSpecialCharNotChinese(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // Spaces go first, so a "nu ll" closes up and is removed as well. The trim comes last to take
    // line breaks that the removals brought to an edge: "nu ll\nA" ends as "A". Text made of
    // spaces alone gives an empty string, not nullopt.
    return Text::trimWhitespaceAndNewlines(removeAll(removeAll(text, " "), "null"));
}

std::optional<std::string> tlFilterSpecialCharPhoneNum(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // Thirteen UTF-16 units are the two of the prefix and eleven for the number. This form has no
    // "+", so the loop below would leave its "86" in place.
    if (text.starts_with("86") && Text::utf16Length(text) == 13)
        return Text::substringFromIndex(text, 2);
    std::string result(text);
    // "+86" is removed last, when the marks that might split it are gone: "(+)86" has become "+86"
    // by then. "+86 (10) 12.34" ends as "101234".
    for (std::string_view mark : { "-", "(", ")", " ", ".", "+86" })
        result = removeAll(result, mark);
    return Text::trimWhitespaceAndNewlines(result);
}

std::string tlTransHTMLString(std::string_view text)
{
    // Removing the leftmost tag never forms a new one (nothing before it holds a "<"), so one pass over all
    // matches leaves no tag.
    static const Regex tag("<[^>]+>");
    return tag.replaceAll(text, "");
}

std::string tlTransHTMLStringNewLineCharacter(std::string_view text) { return removeAll(text, "\n"); }

std::string tlEncryptPhoneNum(std::string_view text) { return PersonalNumberMask::phone(text); }

std::string tlTruncateStringPrefix(std::string_view text, unsigned long count)
{
    return Text::substringToIndex(text, count);
}

// Keeps the last count UTF-16 units: for "abcdef" and 2 the cut starts at 6 - 2 = 4 and leaves
// "ef". A negative count, or one that reaches the length, gives the whole text.
std::string tlTruncateStringSuffix(std::string_view text, int count)
{
    size_t length = Text::utf16Length(text);
    if (count < 0 || static_cast<size_t>(count) >= length)
        return std::string(text);
    if (count == 0)
        return {};
    return Text::substringFromIndex(text, length - static_cast<size_t>(count));
}

std::string tlDeleteHTMLSpecialCharacter(std::string_view text)
{
    std::string result(text);
    // Removing one entity can join its neighbours into another, so the search starts over after
    // each removal: "&am&ltp" becomes "&amp" and then an empty text. Each round shortens the text,
    // so the rounds come to an end.
    while (containsAny(result, { "&quot", "&amp", "&lt", "&gt", "&nbsp" })) {
        bool removedOne = false;
        for (std::string_view entity : { "&quot", "&amp", "&lt", "&gt" }) {
            if (result.find(entity) != std::string::npos) {
                result = removeAll(result, entity);
                removedOne = true;
                break;
            }
        }
        if (removedOne)
            continue;
        // Only "&nbsp" is left. Without its ";" there is nothing to replace, and the loop would never end.
        if (result.find("&nbsp;") == std::string::npos)
            return result;
        // One replacement is enough here, because the other entities are already gone and the
        // inserted space cannot complete a new one.
        return Text::replaceOccurrences(result, "&nbsp;", " ");
    }
    return result;
}

std::string tlChangePicUrlWithPixel(std::string_view url, long long pixels)
{
    if (url.empty())
        return {};
    PictureURL picture(url);
    size_t underscore = picture.name.rfind('_');
    if (underscore == std::string_view::npos) {
        if (!picture.extension.empty())
            return std::string(url);
        return std::string(url) + "_" + std::to_string(pixels) + ".jpg";
    }
    return picture.build(picture.name.substr(0, underscore), std::to_string(pixels));
}

std::string tlChangePicUrlWithPixelString(std::string_view url, std::string_view pixels)
{
    if (url.empty())
        return {};
    PictureURL picture(url);
    size_t underscore = picture.name.rfind('_');
    // Unlike the numeric form, a name without "_" comes back unchanged even when it has no
    // extension.
    if (underscore == std::string_view::npos)
        return std::string(url);
    return picture.build(picture.name.substr(0, underscore), pixels);
}

// The first call stores false for a setting that was never written. The small size needs both the
// setting and a status above 1, and the status is asked for only when the setting is on. For a
// width of 100 that means 100 pixels when saving and 200 otherwise.
std::string tlAutoAdaptPicUrlWithPixel(std::string_view url, long long width)
{
    if (url.empty())
        return {};
    if (TLBTool::getNSUserDefaultsValueForKey(dataSaverKey).is_null())
        TLBTool::setNSUserDefaultsBool(false, dataSaverKey);
    bool isSaving = TLBTool::getNSUserDefaultsBoolForKey(dataSaverKey) && currentNetworkStatus() > 1;
    return tlChangePicUrlWithPixel(url, pixelsForWidth(width, isSaving));
}

std::string tlChangePicUrlWithPixelCommon(std::string_view url, long long pixels)
{
    if (url.empty())
        return {};
    PictureURL picture(url);
    std::string_view namePart = picture.name;
    size_t underscore = picture.name.rfind('_');
    // Only a suffix that starts with a number other than zero counts as an old pixel size. With
    // 200, "a_100.jpg" becomes "a_200.jpg", while "a_b.jpg" keeps its name and becomes
    // "a_b_200.jpg".
    if (underscore != std::string_view::npos && leadingInteger(picture.name.substr(underscore + 1)) != 0)
        namePart = picture.name.substr(0, underscore);
    return picture.build(namePart, std::to_string(pixels));
}

// At each position the form with a scheme is tried first, then a bare host name or dotted IPv4
// address. In the path class "/-~" is a range from "/" to "~", which is how "?", "=" and ":"
// match, while a Chinese character ends the address.
const char* const urlPattern
    = "((http|ftp|https)://)(([a-zA-Z0-9\\._-]+\\.[a-zA-Z]{2,63})|([0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}))"
      "(:[0-9]{1,4})*(/[a-zA-Z0-9\\&%_\\./-~-]*)?|(([a-zA-Z0-9\\._-]+\\.[a-zA-Z]{2,63})|([0-9]{1,3}\\.[0-9]{1,3}\\."
      "[0-9]{1,3}\\.[0-9]{1,3}))(:[0-9]{1,4})*(/[a-zA-Z0-9\\&%_\\./-~-]*)?";

std::vector<NSRange> tlGetUrlFromStr(std::string_view text)
{
    static const Regex url(urlPattern, RegexOptions::CaseInsensitive);
    std::vector<NSRange> ranges;
    for (auto& match : url.allMatches(text))
        ranges.push_back(match.range());
    return ranges;
}

// "2.10.3" gives "2". Without a dot, find answers npos and the whole text is kept.
std::string tlMainVersionCheck(std::string_view version) { return std::string(version.substr(0, version.find('.'))); }

// Two UTF-16 units make one byte: "4a" is 4 * 16 + 10 = 74. An odd number of units gives nullopt,
// while empty text gives an empty string, so callers can tell the two apart.
std::optional<std::string> getImageDataWithbyte16Str(std::string_view hexText)
{
    auto units = Text::toUtf16(hexText);
    if (units.size() % 2)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(units.size() / 2);
    for (size_t index = 0; index < units.size(); index += 2) {
        // A pair reads as far as it is hexadecimal: "a?" is 0x0A, "?a" is 0.
        bool isHex;
        unsigned value = hexDigitValue(units[index], &isHex);
        if (isHex) {
            unsigned low = hexDigitValue(units[index + 1], &isHex);
            if (isHex)
                value = value * 16 + low;
        }
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Without a callback the bytes are decoded on the calling thread and returned. With one, the
// immediate nullopt says nothing about success; the result, which may itself be nullopt, reaches
// finish on the main queue.
std::optional<std::string> getImageDataWithbyte16Str(
    std::string_view hexText, std::function<void(std::optional<std::string>)> finish)
{
    if (!finish)
        return getImageDataWithbyte16Str(hexText);
    // The text is copied because the caller's view may be gone when the block runs. The lambdas
    // are mutable so that the callback and the bytes can be moved on instead of copied.
    DispatchQueue::global()->async([text = std::string(hexText), finish = std::move(finish)]() mutable {
        auto bytes = getImageDataWithbyte16Str(text);
        DispatchQueue::main()->async(
            [bytes = std::move(bytes), finish = std::move(finish)]() mutable { finish(std::move(bytes)); });
    });
    return std::nullopt;
}

namespace {

    // Sizes by everything a size depends on (the text, the font's name and size, the box, the line break mode):
    // cells measure the same captions and sample lines for every row they build, and a layout costs a hundred
    // times a lookup. A font's metrics follow from its name and size alone, so an entry never goes stale.
    using MeasuredSizeKey = std::tuple<std::string, std::string, double, double, double, long>;

    BoundedMemo<MeasuredSizeKey, CGSize, TextTupleLess>& measuredSizes()
    {
        // Allocated once and never destroyed, so a measurement during exit still finds it.
        static auto* sizes = new BoundedMemo<MeasuredSizeKey, CGSize, TextTupleLess>(2048);
        return *sizes;
    }

}

CGSize tlSizeWithFont(std::string_view text, const Ref<UIFont>& font, CGSize size, long lineBreakMode)
{
    // The fallback is chosen before the key is formed, so a null font shares its entries with the
    // 14 point system font.
    auto measuredFont = font ? font : UIFont::systemFontOfSize(defaultFontSize);
    // A size that is not a number orders nothing, so it is measured every time.
    bool isKept = !std::isnan(size.width) && !std::isnan(size.height) && !std::isnan(measuredFont->pointSize());
    // Probed with views of the texts: the key is built only to keep a new size.
    std::tuple<std::string_view, std::string_view, double, double, double, long> probe { text, measuredFont->fontName(),
        measuredFont->pointSize(), size.width, size.height, lineBreakMode };
    if (isKept) {
        if (auto known = measuredSizes().find(probe))
            return *known;
    }
    NSAttributes attributes;
    attributes[NSFontAttributeName] = measuredFont;
    // Mode 0 is measured without a paragraph style. The mode is part of the key, so sizes measured
    // with different modes do not mix.
    if (lineBreakMode != 0) {
        auto style = std::make_shared<NSMutableParagraphStyle>();
        style->lineBreakMode = static_cast<NSLineBreakMode>(lineBreakMode);
        attributes[NSParagraphStyleAttributeName] = Value(style);
    }
    // The line fragment origin option makes the text wrap within the width; without it the
    // platform measures a single line.
    auto measured = TextMetrics::boundingRectWithSize(std::string(text), size,
        NSStringDrawingUsesLineFragmentOrigin | NSStringDrawingTruncatesLastVisibleLine, attributes)
                        .size;
    // The key must list the same values in the same order as the probe above, or a kept size would
    // not be found again.
    if (isKept)
        measuredSizes().keep(MeasuredSizeKey { std::string(text), measuredFont->fontName(), measuredFont->pointSize(),
                                 size.width, size.height, lineBreakMode },
            measured);
    return measured;
}

// With no limit on the width, lines end only at the text's own breaks, so the result is the width
// of the longest line.
double tlWidthWithFont(std::string_view text, const Ref<UIFont>& font)
{
    return tlSizeWithFont(text, font, CGSizeMake(unlimitedLength, unlimitedLength), 0).width;
}

double tlHeightWithFont(std::string_view text, const Ref<UIFont>& font, double width)
{
    return tlSizeWithFont(text, font, CGSizeMake(width, unlimitedLength), 0).height;
}

CGRect tlHeightForString(std::string_view text, CGSize size, const Ref<UIFont>& font, long lines)
{
    if (text.empty())
        return CGRectZero;
    // One label for every measurement: cells measure many texts while a table scrolls. It is never destroyed,
    // so that no view outlives the platform's singletons at exit. Reply handlers measure on the pipeline's queue,
    // so the label is used under its lock.
    static std::mutex measuringLock;
    std::lock_guard lock(measuringLock);
    static const Ref<UILabel>& measuringLabel = *new Ref<UILabel>([] {
        auto label = std::make_shared<UILabel>();
        label->initWithFrame(CGRectZero);
        return label;
    }());
    // A negative side becomes 0. A side that is not a number does too, because std::max returns
    // its first argument when the comparison fails.
    CGRect bounds = CGRectMake(0, 0, std::max(0.0, size.width), std::max(0.0, size.height));
    // The label still holds the previous caller's values, so frame, font, text and line count are
    // all set again before it is asked for the rectangle.
    measuringLabel->setFrame(bounds);
    measuringLabel->setFont(font);
    measuringLabel->setText(std::string(text));
    measuringLabel->numberOfLines = lines;
    return measuringLabel->textRectForBounds(bounds, lines);
}

std::vector<std::string> regularMobileNumber(std::string_view text)
{
    return matchTexts(text, "1[3|4|5|7|8][0-9]\\d{8}");
}

// Numbers with a dash come first, then the plain digit runs of a second search over the same text,
// so one number can appear whole and in parts: "0755-12345678" gives itself, "0755" and
// "12345678".
std::vector<std::string> regularPhoneNumber(std::string_view text)
{
    auto numbers = matchTexts(text, "(\\d{3,4}-)\\d{7,8}");
    auto digitRuns = matchTexts(text, "\\d{4,15}");
    numbers.insert(numbers.end(), digitRuns.begin(), digitRuns.end());
    return numbers;
}

// Weighs ASCII as 1, a complete four-byte character as 4 and anything else as 2, so "a" followed
// by a Chinese character of three bytes is 3.
std::size_t tlWeightedByteUnits(std::string_view text)
{
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        auto lead = static_cast<unsigned char>(text[at]);
        std::size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        if (lead < 0x80) {
            units += 1;
            at += 1;
            continue;
        }
        // Counts the continuation bytes really present. A character cut short weighs 2, and the
        // next one is still read from its own lead byte. At least one byte is consumed, so the
        // loop always advances.
        std::size_t complete = 1;
        while (complete < length && at + complete < text.size()
            && (static_cast<unsigned char>(text[at + complete]) & 0xC0) == 0x80)
            ++complete;
        units += complete == length && length == 4 ? 4 : 2;
        at += complete;
    }
    return units;
}

int tlWordCountWithLinks(std::string_view text)
{
    static const Regex webAddress(webAddressPattern);
    std::string counted(text);
    // The matches come from the untouched text while the copy changes. When an address occurs
    // twice, its first match replaces both and the second finds nothing left to do.
    for (auto& match : webAddress.allMatches(text))
        replaceEveryOccurrence(counted, match.text());
    auto units = tlWeightedByteUnits(counted);
    // Two units make a word and an odd unit rounds up: a Chinese character, a space and one
    // address are 2 + 1 + 12 = 15 units, so 7 + 1 = 8 words.
    return static_cast<int>(units / 2 + units % 2);
}

}
