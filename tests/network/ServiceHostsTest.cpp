/*
 * Checks which addresses the URL helpers answer for a stored environment choice, for the host
 * settings of the bundle and for the TULO_MOBILE_HOST variable. A test puts these inputs in place
 * and then reads the addresses back through static getters, so the inputs travel through
 * process-wide state. That state outlives a test, which is why the fixture clears it on both
 * sides. The tables run inside one test body, mostly without a reset between rows, so a row must
 * set or remove whatever the one before it left.
 */
#include "src/network/TLComUtilReqURL.h"
#include "src/network/TLComUtilURL.h"
#include "src/network/TLFVirtualUtilURL.h"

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
        // resetState() does not reach the process environment, so the variable is removed here;
        // otherwise a host set by one test would remain for those that run after it.
        unsetenv("TULO_MOBILE_HOST");
        resetState();
    }
    // Runs before a test as well as after it, so that a choice stored by another suite in the same
    // process cannot select the hosts here.
    static void resetState()
    {
        NSUserDefaults::resetForTesting();
        NSBundle::resetForTesting();
        DeviceProfile::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBAppInfo::resetForTesting();
    }
    // An absent value removes the key instead of storing an empty text, so a table can tell
    // "nothing chosen" from "chosen, but empty".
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
    // The words before the dash select the host, and these getters do not answer the address after
    // it: the 预生产 entry names mobile-pre, yet the web host is m-pre. 准生产 also ends in 生产 but has
    // no hosts of its own here, so it gets production's. SIT shows two different fallbacks: the
    // web address is production's, while the shop search is an empty text that a caller of
    // getDPSearchURL() has to expect.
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
        // A failed EXPECT lets the loop go on, so the trace is what tells which row failed.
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
    // The stored object contains the text UAT, so a lookup that searched the dumped value instead
    // of requiring a string would pick the UAT host and fail here.
    TLBTool::setNSUserDefaultsValue(Json { { "label", "UAT" } }, "environment");
    EXPECT_EQ(TLComUtilReqURL::wapDefaultUrl(), "https://m.tulo.example");
}

TEST_F(ServiceHostsTest, HostsAreSettingsThatCanPointAtALoopbackServer)
{
    // The end of the key names the environment. With UAT-x chosen, the getter takes this host and
    // adds its own path, so the setting holds an origin without /p/asynSearch.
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
    // An accepted value is http or https with a host and an optional port; a single slash at the
    // end is dropped. The other rows each break one part of that: no text, no scheme, a foreign
    // scheme, a path, a query, or user information before the host. They are ignored as a whole,
    // not trimmed to a usable origin.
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
    // UAT is chosen on purpose: the ignored rows must still answer the production mobile host,
    // which shows that getDefaultUrl() does not follow the environment even when the variable is
    // of no use.
    setEnvironment("UAT-http://mobile-uat.tulo.example");
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.variable);
        // The last argument asks for overwriting; with 0 the first row's value would stay in place
        // for all later rows.
        setenv("TULO_MOBILE_HOST", testCase.variable, 1);
        EXPECT_EQ(TLComUtilReqURL::getDefaultUrl(), testCase.expected);
    }
}

TEST_F(ServiceHostsTest, UrlAddressKeepsSchemeHostAndPathOnly)
{
    // Port 8080, the query and the fragment go, and %20 comes back as a plain space, so the result
    // identifies a page but is not an encoded URL.
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress("http://cp.tulo.example:8080/lottery/a%20b.html?x=1&y=2#top"),
        "http://cp.tulo.example/lottery/a b.html");
    // An address without a path gets no slash added, and a text without scheme and host gives an
    // empty string instead of an error.
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress("https://cp.tulo.example"), "https://cp.tulo.example");
    EXPECT_EQ(TLComUtilReqURL::getUrlAddress("not a url"), "");
}

TEST_F(ServiceHostsTest, WebUserAgentIsARegistrationDefaultNeverStored)
{
    auto& device = DeviceProfile::shared();
    // These facts are set before the agent text is built, and each can be found in it: 9.3 appears
    // twice, WIFI once, and the screen as 375*667.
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
    // A key without a value reads as JSON null, which is what a default-made Json is, and not as
    // an empty text.
    EXPECT_EQ(NSUserDefaults::standardUserDefaults()->objectForKey("UserAgent"), Json());
}

TEST_F(ServiceHostsTest, EveryOtherServiceHasItsHostPerEnvironment)
{
    // Settings the test gives (null: none for that environment), so that the rule shows whatever the build's
    // values are.
    auto bundle = NSBundle::mainBundle();
    // Writes all four environments of a service at once, null included, so that no value from the
    // build's own settings shows through for an environment the test means to leave without a
    // host.
    auto hosts = [&](const std::string& prefix, const Json& production, const Json& preProduction, const Json& uat,
                     const Json& sit) {
        bundle->setSettingForTesting(prefix + ".production", production);
        bundle->setSettingForTesting(prefix + ".preProduction", preProduction);
        bundle->setSettingForTesting(prefix + ".uat", uat);
        bundle->setSettingForTesting(prefix + ".sit", sit);
    };
    hosts("TLComUtil.host.lottery", "https://lottery.example", nullptr, "http://lottery-uat.example", nullptr);
    hosts("TLComUtil.host.financeMobile", "https://finance.example", nullptr, nullptr,
        "http://finance-sit.example/mobile-finance-web");
    // The UAT host is a trap: the wallet address must be the production one in every row, so
    // never.example appearing in a result means the environment was consulted.
    hosts("TLComUtil.host.baifubao", "https://wallet.example", nullptr, "http://never.example", nullptr);
    hosts("TLComUtil.host.wap", "https://m.example", nullptr, nullptr, nullptr);
    hosts("TLFVirtualUtilURL.host.movie", "https://cinema.example", "https://cinema-pre.example", nullptr, nullptr);
    struct Case {
        std::optional<std::string> environment;
        std::string lottery, finance, wallet, movie;
    };
    // The entries here are without an address after the name, so the name alone must be enough to
    // select a host. The wallet and cinema getters add a fixed path to the host, whereas the SIT
    // finance host already carries its path in the setting.
    const Case cases[] = {
        { std::nullopt, "https://lottery.example", "https://finance.example",
            "https://wallet.example/api/0/pay/0/wapdirect", "https://cinema.example/virtual/platform/api.ashx" },
        { "UAT-1", "http://lottery-uat.example", "https://finance.example",
            "https://wallet.example/api/0/pay/0/wapdirect", "https://cinema.example/virtual/platform/api.ashx" },
        { "SIT", "https://lottery.example", "http://finance-sit.example/mobile-finance-web",
            "https://wallet.example/api/0/pay/0/wapdirect", "https://cinema.example/virtual/platform/api.ashx" },
        { "预生产", "https://lottery.example", "https://finance.example",
            "https://wallet.example/api/0/pay/0/wapdirect", "https://cinema-pre.example/virtual/platform/api.ashx" },
        { "准生产", "https://lottery.example", "https://finance.example",
            "https://wallet.example/api/0/pay/0/wapdirect", "https://cinema.example/virtual/platform/api.ashx" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.environment.value_or("absent"));
        setEnvironment(row.environment);
        EXPECT_EQ(TLComUtilURL::getCaipiaoEnvironmentURL(), row.lottery);
        EXPECT_EQ(TLComUtilURL::getDefaultGSUrl(), row.finance);
        // Both finance getters are checked against the same column because the single
        // financeMobile setting feeds them both.
        EXPECT_EQ(TLComUtilURL::getDefaultP2PUrl(), row.finance);
        EXPECT_EQ(TLComUtilURL::getBaifubaoURL(), row.wallet);
        EXPECT_EQ(TLFVirtualUtilURL::getDefaultMovieUrl(), row.movie);
    }
    // This one is a bare path without scheme or host, so it does not vary with the settings above.
    EXPECT_EQ(TLComUtilURL::getHouZhuiUrl(), "/Messagepush/messagelist.ashx");
    // The ampersand and the space are escaped as %26 and %20; left as they are, the ampersand
    // would end the from value after "a".
    EXPECT_EQ(TLComUtilURL::getKeywordSearchURL("a&b c"), "https://m.example/p/wapSearch?from=a%26b%20c");
    // The build's own settings give every service a production address.
    NSBundle::resetForTesting();
    // The last row left 准生产 stored, and the bundle reset does not remove it.
    setEnvironment(std::nullopt);
    // The addresses themselves belong to the build's settings, so the test asks no more than that
    // they are not empty.
    for (const auto& address :
        { TLComUtilURL::getDefaultPhoneChargeUrl(), TLComUtilURL::getDefaultZCUrl(), TLComUtilURL::getDefaultYBPUrl(),
            TLComUtilURL::getDefaultZXKFRegestSDK(), TLComUtilURL::getDomainOfEnvironment(),
            TLFVirtualUtilURL::getFeiJiPiaoEnvironmentURL(), TLFVirtualUtilURL::getDefaultGameChargeUrl() })
        EXPECT_FALSE(address.empty());
}

TEST_F(ServiceHostsTest, UserTagAndPushServicesFollowTheEnvironment)
{
    struct Case {
        std::optional<std::string> environment;
        std::string userTag;
        std::string push;
    };
    // The user tag takes the address after the dash for a 生产 entry and the setting's host when
    // that entry has none. SIT-x gets its host from the settings, as "x" is no address, and 准生产 is
    // not treated as a 生产 entry: its mobile-stage address is passed over. Push has hosts for 预生产
    // and UAT and answers production for the rest.
    const Case cases[] = {
        { std::nullopt, "https://mobile.tulo.example", "https://push.tulo.example" },
        // Production answers the chosen entry's own address, whatever host it names.
        { "生产-https://mobile-alt.tulo.example", "https://mobile-alt.tulo.example", "https://push.tulo.example" },
        { "生产", "https://mobile.tulo.example", "https://push.tulo.example" },
        { "预生产-https://mobile-pre.tulo.example", "https://mobile-pre.tulo.example", "https://push-pre.tulo.example" },
        { "UAT-http://mobile-uat.tulo.example", "http://mobile-uat.tulo.example", "http://push-uat.tulo.example" },
        { "SIT-x", "http://mobile-sit.tulo.example", "https://push.tulo.example" },
        { "准生产-https://mobile-stage.tulo.example", "https://mobile.tulo.example", "https://push.tulo.example" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.environment.value_or("absent"));
        setEnvironment(row.environment);
        EXPECT_EQ(TLComUtilReqURL::getUserTagUrl(), row.userTag);
        EXPECT_EQ(TLComUtilReqURL::getRemotePushUrl(), row.push);
    }
    // An environment without a user-tag host of its own falls back to the production mobile API host.
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.userTag.uat", nullptr);
    // The entry does carry a mobile-uat address, but with the UAT setting gone it is not used as a
    // substitute.
    setEnvironment("UAT-http://mobile-uat.tulo.example");
    EXPECT_EQ(TLComUtilReqURL::getUserTagUrl(), "https://mobile.tulo.example");
}
