#pragma once

#include <optional>
#include <string>
#include <string_view>

// Yes-or-no input rules on a text, shown to nobody. A rule with a pattern passes only when the pattern matches
// the whole text (ICU syntax). Lengths are UTF-16 units. Any thread.
namespace TLBCheckRule {

bool tlRegexCheck(std::string_view text, std::string_view pattern);
// Eleven digits starting with 1.
bool tlCheckMobileNumber(std::string_view text);
// A Chinese mobile number as a person types, pastes or picks it ("+86 139-0000-1111", "0086 13900001111",
// "+86 (139) 0000.1111"): spaces, dashes, brackets and dots go, and so does a leading "+86" or "0086" once anything
// follows it (a code still being typed, "+" to "+86", stays), or a bare "86" before an eleven-digit mobile number.
// Any other character stays, for the rules to refuse. Every field that takes a phone number keeps its text by this
// rule, and the contact picker reads a card's number by it.
std::string mobileNumberText(std::string_view text);
// The mobile number a text is written as, when mobileNumberText of it passes tlCheckMobileNumber; else the text
// as it is: for a field that takes a member name or a number, as the login's does.
std::string mobileNumberOrText(std::string_view text);
// A number the store may send an SMS code to: eleven digits of a mobile network, "13" to "18" first. Every screen
// that asks for a code holds the number to it before asking.
bool isMobileNumberForCode(std::string_view text);
// The first fault of a consignee's name, as its message: none given ("请输入收货人姓名"), more than 20 characters
// (UTF-16 units, white space at its ends aside: "收货人姓名长度最多为20个字") or no name (tlCheckName: "请输入正确的
// 姓名"); nothing when it passes. Every form that names a consignee holds the name to it.
std::optional<std::string> consigneeNameFault(std::string_view name);
// Characters an invoice title may hold, as the tax office prints them: Chinese, letters, digits, spaces and the
// marks of company names ("()（）·-&.,、"); no emoji or other symbols. The empty text holds none it may not.
bool isInvoiceTitleText(std::string_view text);
// The fault of an invoice title the invoice cannot print, as the checkout's message: more than 25 characters (UTF-16
// units: "抬头名称不能超过25个字符") or a character no invoice holds ("请输入发票抬头"); nothing when it prints.
std::optional<std::string> invoiceTitleFault(std::string_view title);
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
