#pragma once

#include <string_view>

// Yes-or-no input rules on a text, shown to nobody. A rule with a pattern passes only when the pattern matches
// the whole text (ICU syntax). Lengths are UTF-16 units. Any thread.
namespace TLBCheckRule {

bool tlRegexCheck(std::string_view text, std::string_view pattern);
// Eleven digits starting with 1.
bool tlCheckMobileNumber(std::string_view text);
// 15 digits, or 17 digits and a digit, "x" or "X"; no check digit is computed.
bool tlCheckIdentityCard(std::string_view text);
// The rules below pass the empty text.
bool tlCheckChineseCharacter(std::string_view text);
bool tlCheckOnlyNum(std::string_view text);
bool tlCheckOnlyLetter(std::string_view text);
bool tlCheckOnlyNumAndLetter(std::string_view text);
bool tlCheckOnlyNumAndLetterAnd_(std::string_view text);
// At least two Latin letters or Chinese characters, the dots of a transliterated name only inside.
bool tlCheckName(std::string_view text);
bool tlCheckEmail(std::string_view text);
// Starts with "http:" or "https:".
bool tlCheckURL(std::string_view text);
// A URL with a non-empty path.
bool tlCheckImageURL(std::string_view text);
// Exactly 19 digits.
bool tlCheckBankNumber(std::string_view text);
// Nothing but " " (the empty text too).
bool tlCheckAllWhitespace(std::string_view text);
// Nothing but "\n" (the empty text too).
bool tlCheckAllHuanHangFu(std::string_view text);
// 6 to 20 letters, digits and "_".
bool tlCheckLoginUserName(std::string_view text);
// 6 to 20 characters, not the user name, not digits only, of letters, digits and _ ; ' , . / [ ] \ only.
bool checkLoginPassWordWithLoginUserName(std::string_view password, std::string_view userName);
bool tlCheckNiCheng(std::string_view text);
bool tlCheckHuiYuanCard(std::string_view text);
// Eight letters or digits, "-", one letter or digit.
bool tlCheckZuZhiJiGouDaiMa(std::string_view text);

}
