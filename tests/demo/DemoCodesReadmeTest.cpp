// The demo store's page of accounts and codes is what a person trying the app reads them from: it names every
// password and code the store takes, as the store's own data and settings hold them.

#include "demo/store/DemoStore.h"
#include "demo/store/routes/DemoTopUp.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

Json dataFile(const std::string& name)
{
    auto bytes = FileIO::readFile(DemoStore::optionsFromSettings().dataFolder + "/" + name);
    auto value = bytes ? Json::parse(*bytes, nullptr, false) : Json();
    return value.is_discarded() ? Json() : value;
}

// The demo store page's table of accounts and codes, up to the next heading.
std::string demoCodesTable()
{
    auto root = std::filesystem::path(NSBundle::mainBundle()->resourcePath()).parent_path();
    auto text = FileIO::readFile((root / "docs" / "demo-store.md").string()).value_or("");
    auto start = text.find("## Accounts and codes");
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find("\n## ", start) - start);
}

}

TEST(DemoCodesReadme, TheTableNamesEveryPasswordAndCodeTheStoreTakes)
{
    NSBundle::resetForTesting();
    auto table = demoCodesTable();
    ASSERT_FALSE(table.empty()) << "no table of the demo's codes in docs/demo-store.md";

    std::vector<std::string> values;
    auto add = [&](const Json& value) {
        if (value.is_string() && !value.get<std::string>().empty())
            values.push_back(value.get<std::string>());
    };
    auto accounts = dataFile("account/demoAccount.json");
    for (const auto& account : accounts.value("accounts", Json::array())) {
        add(account.value("loginName", Json()));
        add(account.value("password", Json()));
    }
    add(accounts.value("captcha", Json()));
    add(dataFile("account/accountSecurity.json").value("smsCode", Json()));
    for (const auto& card : dataFile("account/registration.json").value("cards", Json::array())) {
        add(card.value("cardNumber", Json()));
        add(card.value("password", Json()));
    }
    auto checkout = dataFile("checkout/checkoutDemo.json");
    add(checkout.value("payPassword", Json()));
    add(checkout.value("walletSmsCode", Json()));
    add(dataFile("account/funds.json").value("payPassword", Json()));
    auto prepaid = dataFile("prepaid/prepaidDemo.json");
    add(prepaid.value(Json::json_pointer("/unboundCard/password"), Json()));
    add(prepaid.value("ecardSmsCode", Json()));
    // Kept for the loop: the items of a temporary would be walked after it ended.
    auto coupons = dataFile("finance/coupons.json");
    for (const auto& [code, coupon] : JsonShape::objectOrEmpty(coupons["exchangeCodes"]).items())
        values.push_back(code);
    for (const char* setting : { "DemoStore.instalmentSmsCode", "DemoStore.couponNumber", "DemoStore.couponActiveCode",
             "DemoStore.couponCaptcha", "DemoStore.financeCouponVerifyText", "DemoStore.walletPayCode",
             "DemoStore.walletBindCode" })
        add(NSBundle::mainBundle()->setting(setting));
    values.push_back(DemoTopUp::payPassword);
    values.push_back(DemoTopUp::verificationCode);
    ASSERT_GT(values.size(), 20u) << "the store's data was not found";

    std::vector<std::string> missing;
    for (const auto& value : values) {
        if (table.find("`" + value + "`") == std::string::npos)
            missing.push_back(value);
    }
    EXPECT_EQ(missing, std::vector<std::string>());
}
