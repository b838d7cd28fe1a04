/*
 * Checks what stays of the stored login after a lost login and after a logout. A table lists the
 * password and third-party mark to store, with the row expected from the two rules. The rules take
 * no arguments, so a case is set up by writing the row and judged by reading it back as text.
 */
#include "src/account/RememberedLoginRule.h"

#include "src/foundation/TLSqlite.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The remembered row as "name, password or not, ThirdLogin", or "gone".
std::string describeRow()
{
    auto stored = TLSqlite::queryUserLoginData();
    if (!stored)
        return "gone";
    // A missing key reads as "-", which keeps it apart from a stored "NO".
    auto third = stored->contains("ThirdLogin") ? (*stored)["ThirdLogin"].get<std::string>() : "-";
    auto password = (*stored)["userpwd"].get<std::string>().empty() ? "no password" : "password";
    return (*stored)["username"].get<std::string>() + ", " + password + ", " + third;
}

TEST(RememberedLoginRule, OnlyPasswordLoginsKeepTheirRowAndALogoutKeepsOnlyTheName)
{
    struct Case {
        const char* password;
        const char* thirdLogin; // Nothing is stored for "".
        const char* afterLoginLost;
        const char* afterLogout;
    };
    // A logout must also rewrite the mark: "wechat" and the unset one both end as "NO", and only
    // "YES" loses the row.
    const Case cases[] = {
        { "secret", "NO", "buyer01, password, NO", "buyer01, no password, NO" },
        { "secret", "YES", "gone", "gone" },
        { "secret", "", "gone", "buyer01, no password, NO" },
        { "third_password", "wechat", "gone", "buyer01, no password, NO" },
        { "", "NO", "buyer01, no password, NO", "buyer01, no password, NO" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.password) + "/" + row.thirdLogin);
        for (auto [rule, expected] : { std::pair { &RememberedLoginRule::applyAfterLoginLost, row.afterLoginLost },
                 std::pair { &RememberedLoginRule::applyAfterLogout, row.afterLogout } }) {
            // The rule run before may have changed or removed the row, so it is written anew.
            TLSqlite::deleteUserLoginTableEx();
            ASSERT_TRUE(TLSqlite::updateUserLoginData("buyer01", row.password, row.thirdLogin));
            rule();
            EXPECT_EQ(describeRow(), expected);
        }
    }
}

TEST(RememberedLoginRule, NothingRememberedStaysNothing)
{
    RememberedLoginRule::applyAfterLoginLost();
    RememberedLoginRule::applyAfterLogout();
    EXPECT_EQ(TLSqlite::queryUserLoginData(), std::nullopt);
}

}
