#pragma once

#include "platform/core/Text.h"
#include "platform/ui/Forward.h"
#include "platform/ui/Geometry.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text operations every feature uses. Texts are UTF-8; characters, indexes and ranges are UTF-16 units, as the
// platform's strings count them. Every operation is a pure function that may run on any thread, except where
// a comment says otherwise.
namespace TLBExtension {

bool tlIsNilOrEmpty(std::string_view text);
bool tlIsNotNilAndEmpty(std::string_view text);
// Case-sensitive, literal; the empty text is never contained.
bool tlIsContainString(std::string_view text, std::string_view other);
// The text percent-escaped as UTF-8 for use as a URL: every character that is not an unreserved or reserved
// URL character (RFC 2396) is escaped; nothing for the empty text.
std::optional<std::string> tlChangeToURL(std::string_view text);

// A device token's bytes as the lower-case hexadecimal text the push service expects.
std::string tlTokenToString(std::string_view tokenBytes);
// Without leading and trailing whitespace and line breaks.
std::string tlSpaceTrim(std::string_view text);
// Without any " ".
std::string tlSpaceTrimAll(std::string_view text);
// Every " " and "null" removed, then trimmed; nothing for the empty text.
std::optional<std::string> tlFilterSpecialCharNotChinese(std::string_view text);
// A phone number without separators and the "+86" prefix; nothing for the empty text.
std::optional<std::string> tlFilterSpecialCharPhoneNum(std::string_view text);
// Without HTML tags (every "<...>", removed until none is left).
std::string tlTransHTMLString(std::string_view text);
// Without "\n".
std::string tlTransHTMLStringNewLineCharacter(std::string_view text);
// Characters 4 to 7 masked by "****" for a text of more than 6 characters; others unchanged.
std::string tlEncryptPhoneNum(std::string_view text);
// The first `count` characters, or all of them.
std::string tlTruncateStringPrefix(std::string_view text, unsigned long count);
// The last `count` characters; all of them when count is negative or not below the length; "" for 0.
std::string tlTruncateStringSuffix(std::string_view text, int count);
// Without the entities "&quot", "&amp", "&lt" and "&gt" (their ";" stays), and with "&nbsp;" as " ".
std::string tlDeleteHTMLSpecialCharacter(std::string_view text);

// Picture URLs rewritten for a size in pixels: the number after the last "_" of the file name is the size the
// image server scales to.
std::string tlChangePicUrlWithPixel(std::string_view url, long long pixels);
std::string tlChangePicUrlWithPixelString(std::string_view url, std::string_view pixels);
// The size for a view `width` points wide, smaller with the data saver on mobile data.
std::string tlAutoAdaptPicUrlWithPixel(std::string_view url, long long width);
std::string tlChangePicUrlWithPixelCommon(std::string_view url, long long pixels);

// The pattern of an address in free text: with a scheme or without, a host name or a dotted IPv4 address, a port and
// a path. A top-level name may be as long as DNS allows ("example" is seven letters).
extern const char* const urlPattern;

// The ranges of every URL in the text, in order.
std::vector<NSRange> tlGetUrlFromStr(std::string_view text);
// The major version: the text before the first ".".
std::string tlMainVersionCheck(std::string_view version);
// Bytes from hexadecimal text, two characters a byte; nothing for an odd length.
std::optional<std::string> getImageDataWithbyte16Str(std::string_view hexText);
// With a callback: converts on a background queue and calls back on the main queue, answering nothing at once.
// Without one: answers the bytes at once.
std::optional<std::string> getImageDataWithbyte16Str(
    std::string_view hexText, std::function<void(std::optional<std::string>)> finish);

// Text measuring, in points, unrounded. A missing font is the system font of 14 points; `lineBreakMode` is
// the platform's integer mode, 0 meaning the default.
CGSize tlSizeWithFont(std::string_view text, const Ref<UIFont>& font, CGSize size, long lineBreakMode);
double tlWidthWithFont(std::string_view text, const Ref<UIFont>& font);
double tlHeightWithFont(std::string_view text, const Ref<UIFont>& font, double width);
// The rect a label of that size would give the text in `lines` lines (0 for no limit). Any thread: it measures
// with one label kept for the life of the process, under a lock.
CGRect tlHeightForString(std::string_view text, CGSize size, const Ref<UIFont>& font, long lines = 0);

// Weighted length units of a UTF-8 text, walked by code point: an ASCII character counts 1, a 2- or 3-byte
// character 2, a 4-byte character (emoji) 4. A broken or truncated sequence counts as one 2-unit character and
// never reads past the end. Counters that show "characters" halve this, so two Latin letters make one.
std::size_t tlWeightedByteUnits(std::string_view text);
// "Words" of a short post: every web address counts as 12 Latin letters, two Latin letters or one Chinese
// character make one word, an emoji two; rounded up.
int tlWordCountWithLinks(std::string_view text);

// Every mobile number, then (for the second) every fixed-line number and every run of 4 to 15 digits, in order.
std::vector<std::string> regularMobileNumber(std::string_view text);
std::vector<std::string> regularPhoneNumber(std::string_view text);

}
