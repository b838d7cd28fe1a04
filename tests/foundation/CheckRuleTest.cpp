/*
 * Checks the text rules, the login password rule and the clean-up of mobile numbers, with each
 * test running a table of inputs through one loop. The rules are plain functions from a text to a
 * bool, so a single table can mix them. The password rule also needs the user name, and the number
 * functions return text, so those two have tables of their own. No state passes between rows, and
 * a new case needs only a new row.
 */
#include "src/foundation/TLBCheckRule.h"

#include <gtest/gtest.h>

#include <string>

using namespace TLBCheckRule;

namespace {

using Rule = bool (*)(std::string_view);

// One call of one rule. The rule field is just a label for the failure trace; check is the
// function that runs.
struct Case {
    const char* rule;
    Rule check;
    const char* text;
    bool expected;
};

}

TEST(TLBCheckRule, RulesMatchTheWholeText)
{
    // Near misses sit beside accepted texts to pin the limits. An identity number passes with 18
    // characters or 15, but not with 16 or 19. A bank number passes with 19 digits and fails with
    // 18. A user name of 5 characters is too short, one of 6 passes and one of 21 is too long. The
    // final part of an email domain fails with 1 letter and with 10. A match must cover the whole
    // text, so a valid mobile number with one more digit fails.
    const Case cases[] = {
        { "mobile", tlCheckMobileNumber, "13912345678", true },
        { "mobile", tlCheckMobileNumber, "139123456789", false },
        { "mobile", tlCheckMobileNumber, "+8613912345678", false },
        { "mobile", tlCheckMobileNumber, "23912345678", false },
        { "mobile for a code", isMobileNumberForCode, "13912345678", true },
        { "mobile for a code", isMobileNumberForCode, "18912345678", true },
        { "mobile for a code", isMobileNumberForCode, "12341356666", false },
        { "mobile for a code", isMobileNumberForCode, "10000000000", false },
        { "mobile for a code", isMobileNumberForCode, "139123456789", false },
        { "mobile for a code", isMobileNumberForCode, "+8613912345678", false },
        { "identity", tlCheckIdentityCard, "11010119900307001x", true },
        { "identity", tlCheckIdentityCard, "110101199003070", true },
        { "identity", tlCheckIdentityCard, "1101011990030700", false },
        { "identity", tlCheckIdentityCard, "1101011990030700123", false },
        { "chinese", tlCheckChineseCharacter, "", true },
        { "chinese", tlCheckChineseCharacter, "中文", true },
        { "chinese", tlCheckChineseCharacter, "中a", false },
        { "digits", tlCheckOnlyNum, "", true },
        { "digits", tlCheckOnlyNum, "0123", true },
        { "digits", tlCheckOnlyNum, "12a", false },
        { "letters", tlCheckOnlyLetter, "", true },
        { "letters", tlCheckOnlyLetter, "aZ", true },
        { "letters", tlCheckOnlyLetter, "a1", false },
        { "letters digits", tlCheckOnlyNumAndLetter, "a1", true },
        { "letters digits", tlCheckOnlyNumAndLetter, "a_1", false },
        { "letters digits _", tlCheckOnlyNumAndLetterAnd_, "a_1", true },
        { "letters digits _", tlCheckOnlyNumAndLetterAnd_, "a-1", false },
        { "name", tlCheckName, "王", false },
        { "name", tlCheckName, "王五", true },
        { "name", tlCheckName, "阿里·木", true },
        { "name", tlCheckName, "John•Smith", true },
        { "name", tlCheckName, "王五•", false },
        { "name", tlCheckName, "·王五", false },
        { "name", tlCheckName, "王 五", false },
        { "email", tlCheckEmail, "a.b@shop.cn", true },
        { "email", tlCheckEmail, "@shop.cn", false },
        { "email", tlCheckEmail, "a@shop.c", false },
        { "email", tlCheckEmail, "a@shop.toolongtld", false },
        { "url", tlCheckURL, "https://a.cn", true },
        { "url", tlCheckURL, "HTTP://a.cn", false },
        { "image url", tlCheckImageURL, "http://img.cn/a 1.jpg", true },
        { "image url", tlCheckImageURL, "http://img.cn", false },
        { "image url", tlCheckImageURL, "ftp://img.cn/a.jpg", false },
        { "bank", tlCheckBankNumber, "6222020200112233445", true },
        { "bank", tlCheckBankNumber, "622202020011223344", false },
        { "blank", tlCheckAllWhitespace, "   ", true },
        { "blank", tlCheckAllWhitespace, "", true },
        { "blank", tlCheckAllWhitespace, "\n", false },
        { "line breaks", tlCheckAllHuanHangFu, "\n\n", true },
        { "line breaks", tlCheckAllHuanHangFu, " \n", false },
        { "user name", tlCheckLoginUserName, "12345", false },
        { "user name", tlCheckLoginUserName, "123_45", true },
        { "user name", tlCheckLoginUserName, "abcdefghijklmnopqrstu", false },
        { "nickname", tlCheckNiCheng, "小明_a-1", true },
        { "nickname", tlCheckNiCheng, "小明!", false },
        { "member card", tlCheckHuiYuanCard, "12_34", true },
        { "member card", tlCheckHuiYuanCard, "12a", false },
        { "organisation", tlCheckZuZhiJiGouDaiMa, "1234abcd-X", true },
        { "organisation", tlCheckZuZhiJiGouDaiMa, "1234abc-X", false },
    };
    for (auto& test : cases) {
        // Many rows share a rule name, so the trace adds the text to tell which row failed.
        SCOPED_TRACE(std::string(test.rule) + " \"" + test.text + "\"");
        EXPECT_EQ(test.check(test.text), test.expected);
    }
}

TEST(TLBCheckRule, LoginPasswords)
{
    struct PasswordCase {
        const char* password;
        bool expected;
    };
    // The name buyer01 has the same mix of letters and digits as the accepted abc123 and fails
    // because it equals the user name. Letters with punctuation pass without a digit, while digits
    // alone do not. The space and # are outside the accepted characters, and lengths of 4 and 21
    // are refused.
    const PasswordCase cases[] = {
        { "abc123", true },
        { "a_;',./[]\\", true },
        { "buyer01", false },
        { "123456", false },
        { "abc 123", false },
        { "abc#123", false },
        { "ab12", false },
        { "abcdefghij1234567890x", false },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.password);
        EXPECT_EQ(checkLoginPassWordWithLoginUserName(test.password, "buyer01"), test.expected);
    }
}

TEST(TLBCheckRule, AMobileNumberKeepsItsDigitsAfterTheCountryCode)
{
    struct NumberCase {
        const char* text;
        const char* number;
        // mobileNumberOrText: a text that is no mobile number stays as it is.
        const char* numberOrText;
    };
    const NumberCase cases[] = {
        { "+86 13912345678", "13912345678", "13912345678" },
        { "+86 139 1234 5678", "13912345678", "13912345678" },
        { "0086-139-1234-5678", "13912345678", "13912345678" },
        { "+86\u00A0139\u30001234\uFF0D5678", "13912345678", "13912345678" },
        { "13912345678", "13912345678", "13912345678" },
        // A code still being typed stays; so does a code that is not this country's, for the checks to refuse.
        { "+", "+", "+" },
        { "+86", "+86", "+86" },
        { "0086", "0086", "0086" },
        { "+852 9123 4567", "+85291234567", "+852 9123 4567" },
        // Only a leading code goes.
        { "139+8612345", "139+8612345", "139+8612345" },
        { "8613912345678", "13912345678", "13912345678" },
        { "86139123456789", "86139123456789", "86139123456789" },
        { "+86 (139) 1234.5678", "13912345678", "13912345678" },
        { "（010）6666 0000", "01066660000", "（010）6666 0000" },
        { "anna-86", "anna86", "anna-86" },
        { "", "", "" },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.text);
        // The two functions differ when the result is no mobile number: for +852 9123 4567 the
        // first still drops the spaces, while the second hands back the text as typed.
        EXPECT_EQ(mobileNumberText(test.text), test.number);
        EXPECT_EQ(mobileNumberOrText(test.text), test.numberOrText);
    }
}
