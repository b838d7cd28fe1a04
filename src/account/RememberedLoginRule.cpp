#include "src/account/RememberedLoginRule.h"

#include "src/foundation/TLSqlite.h"

#include <nlohmann/json.hpp>

namespace RememberedLoginRule {

namespace {

    bool isText(const Json& row, const char* key) { return row.contains(key) && row[key].is_string(); }

}

void applyAfterLoginLost()
{
    auto row = TLSqlite::queryUserLoginData();
    if (!row || !row->is_object())
        return;
    if (isText(*row, "ThirdLogin") && (*row)["ThirdLogin"].get<std::string>() == "NO")
        return;
    TLSqlite::deleteUserLoginTableEx();
}

void applyAfterLogout()
{
    auto row = TLSqlite::queryUserLoginData();
    if (!row || !row->is_object() || !isText(*row, "username") || (*row)["username"].get<std::string>().empty()
        || !isText(*row, "userpwd"))
        return;
    if (isText(*row, "ThirdLogin") && (*row)["ThirdLogin"].get<std::string>() == "YES") {
        TLSqlite::deleteUserLoginTableEx();
        return;
    }
    TLSqlite::updateUserLoginData((*row)["username"].get<std::string>(), "", "NO");
}

}
