#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversions between text and bytes. Bytes travel in std::string, text is UTF-8.
namespace Encoding {

// Nothing when the input is not valid UTF-8 (GB18030 itself encodes every character).
std::optional<std::string> toGB18030(std::string_view utf8);
// Nothing when the bytes are not valid GB18030, a truncated character at the end included.
std::optional<std::string> fromGB18030(std::string_view bytes);
// Shift-JIS: nothing when the text holds a character Shift-JIS cannot encode, or when the bytes are malformed.
std::optional<std::string> toShiftJIS(std::string_view utf8);
std::optional<std::string> fromShiftJIS(std::string_view bytes);

// The standard alphabet (A-Z a-z 0-9 + /) with '=' padding, no line breaks.
std::string base64Encode(std::string_view bytes);
// Spaces, tabs, CR and LF are skipped, so text wrapped in lines decodes; any other character outside the
// alphabet, missing padding or misplaced '=' answers nothing. Lenient decoding skips every character outside the
// alphabet instead (the padding rules stay).
enum class Base64Decoding { Strict, Lenient };
std::optional<std::string> base64Decode(std::string_view text, Base64Decoding mode = Base64Decoding::Strict);

enum class HexCase { Lower, Upper };
std::string hexEncode(std::string_view bytes, HexCase letterCase = HexCase::Lower);
// Either case; nothing for an odd length or a character that is not a hex digit.
std::optional<std::string> hexDecode(std::string_view text);
// The value of one hexadecimal digit (either case), or -1 for any other character.
int hexDigitValue(char character);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

}
