/*
 * Checks and tidies what people type into forms: phone numbers, names, invoice titles, login data
 * and URLs. Most rules are one pattern handed to tlRegexCheck; others add length or position tests
 * that a pattern would not show plainly. The functions ending in Fault chain such rules and return
 * the message of the first that fails, so their order decides what the user reads. Nothing here
 * keeps state between calls.
 */
#include "src/foundation/TLBCheckRule.h"

#include "src/foundation/FieldEdit.h"
#include "src/foundation/TLBExtensionString.h"
#include "src/foundation/URLPath.h"

#include "platform/core/Regex.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <array>

namespace TLBCheckRule {

namespace {

    // Both dots are single UTF-16 units, so comparing one unit is enough.
    bool isNameDot(char16_t character) { return character == u'\u2022' || character == u'\u00B7'; }

    bool hasLengthBetween(std::string_view text, size_t minimum, size_t maximum)
    {
        size_t length = Text::utf16Length(text);
        return length >= minimum && length <= maximum;
    }

}

bool tlRegexCheck(std::string_view text, std::string_view pattern) { return Regex::matches(text, pattern); }

// The pattern has no "^"; it relies on tlRegexCheck matching the whole text.
bool tlCheckMobileNumber(std::string_view text) { return tlRegexCheck(text, "(1)[0-9]{10}$"); }

std::string mobileNumberText(std::string_view text)
{
    // The separators a keyboard, a contacts card or a web page writes into a number: blanks (the no-break and the
    // full-width one too), dashes, the brackets round an area code and dots.
    static constexpr std::array<std::string_view, 15> separators { " ", "\t", "-", "\u00A0", "\u3000", "\u2010",
        "\u2011", "\u2013", "\u2014", "\uFF0D", "(", ")", "\uFF08", "\uFF09", "." };
    // Marks go first, so that a code split by them, as in "+ 86-139", is still recognised below.
    auto kept = FieldEdit::withoutMarks(text, separators);
    for (std::string_view code : { "+86", "0086" }) {
        // The strict size test keeps a bare "+86" from turning into an empty field.
        if (kept.size() > code.size() && kept.starts_with(code))
            return kept.substr(code.size());
    }
    // A card may hold the country's code without its plus: thirteen digits, 86 and a mobile number.
    if (kept.size() == 13 && kept.starts_with("861") && std::all_of(kept.begin(), kept.end(), [](char c) {
            return c >= '0' && c <= '9';
        }))
        return kept.substr(2);
    return kept;
}

std::string mobileNumberOrText(std::string_view text)
{
    auto number = mobileNumberText(text);
    // The original text is returned on failure, so a member name such as "li-na" keeps its dash.
    return tlCheckMobileNumber(number) ? number : std::string(text);
}

bool isMobileNumberForCode(std::string_view text) { return tlRegexCheck(text, "^1[3-8][0-9]{9}$"); }

std::optional<std::string> consigneeNameFault(std::string_view name)
{
    auto trimmed = Text::trimWhitespaceAndNewlines(std::string(name));
    if (trimmed.empty())
        return "请输入收货人姓名";
    if (Text::utf16Length(trimmed) > 20)
        return "收货人姓名长度最多为20个字";
    // Gets the name as given, not the trimmed copy, so a blank at either end fails here although
    // the length test ignored it.
    if (!tlCheckName(name))
        return "请输入正确的姓名";
    return std::nullopt;
}

std::optional<std::string> invoiceTitleFault(std::string_view title)
{
    if (Text::utf16Length(title) > 25)
        return "抬头名称不能超过25个字符";
    // The empty title passes this pattern, so it has no fault here; a caller that requires a title
    // must test for that itself.
    if (!isInvoiceTitleText(title))
        return "请输入发票抬头";
    return std::nullopt;
}

bool isInvoiceTitleText(std::string_view text) { return tlRegexCheck(text, "^[一-龥a-zA-Z0-9 ()（）·.,、&\\-]*$"); }

bool tlCheckIdentityCard(std::string_view text) { return tlRegexCheck(text, "^(\\d{14}|\\d{17})(\\d|[xX])$"); }

bool tlCheckChineseCharacter(std::string_view text) { return tlRegexCheck(text, "^[一-龥]*$"); }

bool tlCheckOnlyNum(std::string_view text) { return tlRegexCheck(text, "^[0-9]{0,}$"); }

bool tlCheckOnlyLetter(std::string_view text) { return tlRegexCheck(text, "^[a-zA-Z]{0,}$"); }

bool tlCheckOnlyNumAndLetter(std::string_view text) { return tlRegexCheck(text, "^[a-zA-Z0-9]{0,}$"); }

bool tlCheckOnlyNumAndLetterAnd_(std::string_view text) { return tlRegexCheck(text, "^[a-zA-Z0-9_]{0,}$"); }

bool tlCheckName(std::string_view text)
{
    // In UTF-8 a dot takes several bytes, so the ends are compared as UTF-16 units. The size test
    // comes first because front() and back() need a non-empty text. "A·B" passes, "·AB" does not.
    auto units = Text::toUtf16(text);
    if (units.size() < 2 || isNameDot(units.front()) || isNameDot(units.back()))
        return false;
    return tlRegexCheck(text, "^[a-zA-Z一-龥•·]+$");
}

bool tlCheckEmail(std::string_view text)
{
    return tlRegexCheck(text, "\\b([a-zA-Z0-9%_.+\\-]{1,}+)@([a-zA-Z0-9.\\-]+?\\.[a-zA-Z]{2,6})\\b")
        && Text::utf16Length(text) > 4;
}

// Looks at the prefix only, in lower case; "http:" alone passes.
bool tlCheckURL(std::string_view text) { return text.starts_with("http:") || text.starts_with("https:"); }

bool tlCheckImageURL(std::string_view text)
{
    if (!tlCheckURL(text))
        return false;
    // Escaped before parsing, so a path with Chinese characters can be read; a text that cannot
    // become a URL fails.
    auto url = TLBExtension::tlChangeToURL(text);
    return url && !URLPath::pathOfURL(*url).empty();
}

bool tlCheckBankNumber(std::string_view text) { return tlRegexCheck(text, "[0-9]{19}"); }

bool tlCheckAllWhitespace(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

bool tlCheckAllHuanHangFu(std::string_view text) { return text.find_first_not_of('\n') == std::string_view::npos; }

bool tlCheckLoginUserName(std::string_view text)
{
    return hasLengthBetween(text, 6, 20) && tlCheckOnlyNumAndLetterAnd_(text);
}

bool checkLoginPassWordWithLoginUserName(std::string_view password, std::string_view userName)
{
    // The length test also shuts out the empty password, which tlCheckOnlyNum would count as
    // digits only. "123456" is refused here, "abc123" goes on to the pattern.
    if (!hasLengthBetween(password, 6, 20) || password == userName || tlCheckOnlyNum(password))
        return false;
    return tlRegexCheck(password, "^[a-zA-Z0-9_;',./\\[\\]\\\\]{0,}$");
}

bool tlCheckNiCheng(std::string_view text) { return tlRegexCheck(text, "^[a-zA-Z0-9一-龥_-]*$"); }

bool tlCheckHuiYuanCard(std::string_view text) { return tlRegexCheck(text, "^[0-9_]{0,}$"); }

bool tlCheckZuZhiJiGouDaiMa(std::string_view text) { return tlRegexCheck(text, "^[a-zA-Z0-9]{8}-[a-zA-Z0-9]{1}$"); }

}
