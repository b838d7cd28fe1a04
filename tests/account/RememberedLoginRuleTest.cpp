#include "src/account/RememberedLoginRule.h"

#include "src/foundation/TLSqlite.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* password;
    const char* thirdLogin; // Nothing stored when empty.
};

// The remembered row as "name, password or not, ThirdLogin", or "gone".
std::string describeRow()
{
    auto stored = TLSqlite::queryUserLoginData();
    if (!stored)
        return "gone";
    auto third = stored->contains("ThirdLogin") ? (*stored)["ThirdLogin"].get<std::string>() : "-";
    auto password = (*stored)["userpwd"].get<std::string>().empty() ? "no password" : "password";
    return (*stored)["username"].get<std::string>() + ", " + password + ", " + third;
}

TEST(RememberedLoginRule, ALostLoginKeepsOnlyAPasswordLoginsRow)
{
    struct Case {
        Row row;
        const char* expected;
    };
    const Case cases[] = {
        { { "secret", "NO" }, "buyer01, password, NO" },
        { { "secret", "YES" }, "gone" },
        { { "secret", "" }, "gone" },
        { { "third_password", "wechat" }, "gone" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(row.row.thirdLogin);
        TLSqlite::deleteUserLoginTableEx();
        ASSERT_TRUE(TLSqlite::updateUserLoginData("buyer01", row.row.password, row.row.thirdLogin));
        RememberedLoginRule::applyAfterLoginLost();
        EXPECT_EQ(describeRow(), row.expected);
    }
}

TEST(RememberedLoginRule, ALogoutKeepsTheNameOfAnyButAnOutsideAccount)
{
    struct Case {
        Row row;
        const char* expected;
    };
    const Case cases[] = {
        { { "secret", "NO" }, "buyer01, no password, NO" },
        { { "secret", "" }, "buyer01, no password, NO" },
        { { "third_password", "YES" }, "gone" },
        { { "", "NO" }, "buyer01, no password, NO" },
    };
    for (auto& row : cases) {
        SCOPED_TRACE(std::string(row.row.password) + "/" + row.row.thirdLogin);
        TLSqlite::deleteUserLoginTableEx();
        ASSERT_TRUE(TLSqlite::updateUserLoginData("buyer01", row.row.password, row.row.thirdLogin));
        RememberedLoginRule::applyAfterLogout();
        EXPECT_EQ(describeRow(), row.expected);
    }
}

TEST(RememberedLoginRule, NothingRememberedStaysNothing)
{
    RememberedLoginRule::applyAfterLoginLost();
    RememberedLoginRule::applyAfterLogout();
    EXPECT_EQ(TLSqlite::queryUserLoginData(), std::nullopt);
}

}
