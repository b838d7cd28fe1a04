/*
 * Checks which scheme and number pairs become a dialling URL and which give no value at all, so
 * that nothing but a plain number reaches the dialler.
 */
#include "src/foundation/TelephoneURL.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(TelephoneURL, OnlyPlainNumbersMakeAURL)
{
    struct Case {
        const char* scheme;
        const char* number;
        std::optional<std::string> url;
    };
    // Outer spaces are trimmed and inner ones become %20, while plus signs and hyphens stay. A
    // percent sign in the input is refused, and "sms" fails despite a valid number.
    for (auto& [scheme, number, url] : std::vector<Case> {
             { "tel", "400-820-8820", "tel://400-820-8820" },
             { "telprompt", " +86 10 1234 5678 ", "telprompt://+86%2010%201234%205678" },
             { "tel", "95105;1", std::nullopt }, // A pause and an extension the dialler would act on.
             { "tel", "abc", std::nullopt },
             { "tel", "", std::nullopt },
             { "tel", "10086#", std::nullopt },
             { "tel", "+-", std::nullopt }, // No digit.
             { "tel", "+ -", std::nullopt }, // No digit, though the escaped space holds some.
             { "tel", "1381234%2F5678", std::nullopt },
             { "sms", "10086", std::nullopt },
         }) {
        SCOPED_TRACE(std::string(scheme) + " " + number);
        EXPECT_EQ(TelephoneURL::urlWithScheme(scheme, number), url);
    }
}
