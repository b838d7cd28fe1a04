// The text and escaping helpers on any bytes: UTF-16 measuring and cutting, escaping both ways, encodings and
// the string category the screens use on what replies and users give them.
#include "fuzz/FuzzInput.h"

#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/TLBTool.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

#include <nlohmann/json.hpp>

// Passes one input through each text, encoding and string helper in turn and drops the results, so
// what counts is that every call returns. The input's first byte also picks the position at which
// the cutting helpers cut, while remaining part of the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto text = FuzzInput::text(data, size);
    auto length = Text::utf16Length(text);
    // Runs from 0 to one past the end, so cuts beyond the text are tried too. With a length of 3
    // and a first byte of 9, 9 % 5 gives 4, and the range below starts at 2 and runs 4 units, past
    // the end. Adding 2 also keeps the divisor above zero for an empty text, and the size test
    // keeps data[0] from being read when there is no byte.
    size_t cut = size ? data[0] % (length + 2) : 0;
    (void)Text::substringToIndex(text, cut);
    (void)Text::substringFromIndex(text, cut);
    (void)Text::substringWithRange(text, NSMakeRange(cut / 2, cut));
    (void)Text::fromUtf16(Text::toUtf16(text));
    (void)Text::rangeOfString(text, "商品", Text::CompareOptions::CaseInsensitive);
    (void)Text::componentsSeparatedByString(text, "&");
    (void)Text::percentUnescape(Text::percentEscape(text, Text::AllowedCharacters::urlQuery()));
    (void)Text::percentUnescape(text);
    (void)Text::lowercase(text);
    (void)Text::trimWhitespaceAndNewlines(text);

    (void)Encoding::base64Decode(Encoding::base64Encode(text));
    (void)Encoding::base64Decode(text);
    (void)Encoding::hexDecode(text);
    // The way back is tried only when the text could be converted; the raw bytes are decoded in
    // either case.
    if (auto gb = Encoding::toGB18030(text))
        (void)Encoding::fromGB18030(*gb);
    (void)Encoding::fromGB18030(text);

    (void)TLBExtension::tlChangeToURL(text);
    (void)TLBExtension::tlSpaceTrimAll(text);
    (void)TLBExtension::tlFilterSpecialCharNotChinese(text);
    (void)TLBExtension::tlTransHTMLString(text);
    (void)TLBExtension::tlDeleteHTMLSpecialCharacter(text);
    (void)TLBExtension::tlEncryptPhoneNum(text);
    (void)TLBExtension::tlTruncateStringPrefix(text, cut);
    (void)TLBExtension::tlTruncateStringSuffix(text, static_cast<int>(cut));
    (void)TLBExtension::tlChangePicUrlWithPixel(text, 200);
    (void)TLBExtension::tlGetUrlFromStr(text);
    (void)TLBExtension::tlMainVersionCheck(text);
    (void)TLBTool::UrlValueEncode(text);
    (void)TLBTool::getParameterWithURL(text);
    return 0;
}
