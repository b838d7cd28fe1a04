#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

class ServiceHostsTest : public testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override
    {
        unsetenv("TULO_MOBILE_HOST");
        resetState();
    }
    static void resetState()
    {
        NSUserDefaults::resetForTesting();
        NSBundle::resetForTesting();
        DeviceProfile::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
    }
    static void setEnvironment(const std::optional<std::string>& value)
    {
        if (value)
            TLBTool::setNSUserDefaultsValue(*value, "environment");
        else
            TLBTool::removeNSUserDefaultsDataForKey("environment");
    }
};

}

TEST_F(ServiceHostsTest, EnvironmentsSelectTheirHostsAndEverythingElseIsProduction)
{
    struct Case {
        std::optional<std::string> environment;
        std::string web;
        std::string shopSearch;
        std::string share;
    };
    const std::string production = "https://m.tulo.example";
    const std::string searchProduction = "https://shop-search.tulo.example/p/asynSearch";
    const Case cases[] = {
        { std::nullopt, production, searchProduction, production + "/ucenter/shareCharges?memberno=" },
        { "生产-https://mobile.tulo.example", production, searchProduction,
            production + "/ucenter/shareCharges?memberno=" },
        { "准生产-https://mobile-stage.tulo.example", production, searchProduction,
            production + "/ucenter/shareCharges?memberno=" },
        { "预生产-https://mobile-pre.tulo.example", "https://m-pre.tulo.example",
            "https://shop-search-pre.tulo.example/p/asynSearch",
            "https://m-pre.tulo.example/ucenter/shareCharges?memberno=" },
        { "UAT-http://mobile-uat.tulo.example", "http://m-uat.tulo.example",
            "http://shop-search-uat.tulo.example/p/asynSearch",
            "http://m-uat.tulo.example/ucenter/shareCharges?memberno=" },
        { "SIT-http://sit.tulo.example", production, "", production + "/ucenter/shareCharges?memberno=" },
        { "", production, searchProduction, production + "/ucenter/shareCharges?memberno=" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.environment.value_or("(absent)"));
        setEnvironment(testCase.environment);
        EXPECT_EQ(TLComUtilReqURL::wapDefaultUrl(), testCase.web);
        EXPECT_EQ(TLComUtilURL::getDPSearchURL(), testCase.shopSearch);
        EXPECT_EQ(TLComUtilURL::getShareUrl(), testCase.share);
        // The fixed addresses never follow the environment.
        EXPECT_EQ(TLComUtilReqURL::getPushCMSUrl(), production);
        EXPECT_EQ(TLComUtilReqURL::getDefaultCMSUrl(), "https://cms.tulo.example");
        EXPECT_EQ(TLComUtilReqURL::getDefaultUrl(), "https://mobile.tulo.example");
    }
}

TEST_F(ServiceHostsTest, ANonTextEnvironmentSelectsProduction)
{
    TLBTool::setNSUserDefaultsValue(Json { { "label", "UAT" } }, "environment");
    EXPECT_EQ(TLComUtilReqURL::wapDefaultUrl(), "https://m.tulo.example");
}

TEST_F(ServiceHostsTest, HostsAreSettingsThatCanPointAtALoopbackServer)
{
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.shopSearch.uat", "http://127.0.0.1:9000");
    setEnvironment("UAT-x");
    EXPECT_EQ(TLComUtilURL::getDPSearchURL(), "http://127.0.0.1:9000/p/asynSearch");
}

TEST_F(ServiceHostsTest, TheMobileHostVariableOverridesTheSettingWhenItIsAnOrigin)
{
    struct Case {
        const char* variable;
        std::string expected;
    };
    const Case cases[] = {
        { "http://127.0.0.1:8080", "http://127.0.0.1:8080" },
        { "http://127.0.0.1:8080/", "http://127.0.0.1:8080" },
        { "https://localhost", "https://localhost" },
        { "", "https://mobile.tulo.example" },
        { "127.0.0.1:8080", "https://mobile.tulo.example" },
        { "ftp://127.0.0.1", "https://mobile.tulo.example" },
        { "http://127.0.0.1:8080/mobile", "https://mobile.tulo.example" },
        { "http://127.0.0.1:8080?x=1", "https://mobile.tulo.example" },
        { "http://user@evil.example@127.0.0.1", "https://mobile.tulo.example" },
    };
    setEnvironment("UAT-http://mobile-uat.tulo.example");
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.variable);
        setenv("TULO_MOBILE_HOST", testCase.variable, 1);
        EXPECT_EQ(TLComUtilReqURL::getDefaultUrl(), testCase.expected);
    }
}

TEST_F(ServiceHostsTest, UrlAddressKeepsSchemeHostAndPathOnly)
{
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress("http://cp.tulo.example:8080/lottery/a%20b.html?x=1&y=2#top"),
        "http://cp.tulo.example/lottery/a b.html");
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress("https://cp.tulo.example"), "https://cp.tulo.example");
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress("not a url"), "");
}

TEST_F(ServiceHostsTest, WebUserAgentIsARegistrationDefaultNeverStored)
{
    auto& device = DeviceProfile::shared();
    device.systemVersion = "9.3";
    device.screenWidth = 375;
    device.screenHeight = 667;
    auto facts = TLBaseAppInfo::shared();
    facts->setStrNetType("WIFI");

    TLComUtilReqURL::setURLWithDefaultMobileInfo();

    auto defaults = NSUserDefaults::standardUserDefaults();
    EXPECT_EQ(defaults->stringForKey("UserAgent"),
        "Mozilla/5.0 (iPhone; CPU iPhone OS 9.3 like Mac OS X) AppleWebKit/537.51.1 (KHTML, like Gecko) "
        "Mobile/11B508/tulo/iphone/69/"
            + facts->strUDID + "/9.3/WIFI/375*667");
    NSUserDefaults::resetForTesting();
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey("UserAgent"), Json());
}
