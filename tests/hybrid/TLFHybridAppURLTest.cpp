#include "src/hybrid/packages/TLFHybridAppURL.h"

#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/hybrid/packages/TLFGetwwwPath.h"
#include "src/hybrid/packages/TLFHybridRequest.h"
#include "src/network/TLFNetCookie.h"
#include "tests/hybrid/HybridTestSupport.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSFileManager.h"
#include "platform/core/Sandbox.h"
#include "platform/core/Text.h"
#include "platform/net/NSHTTPCookie.h"
#include "platform/testing/TestSupport.h"

namespace {

class TLFHybridAppURLTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        auto bundle = NSBundle::mainBundle();
        const std::pair<const char*, const char*> settings[] = {
            { "cookieDomain.production", ".tulo.example" },
            { "cookieDomain.preProduction", ".pre.tulo.example" },
            { "cookieDomain.uat", ".uat.tulo.example" },
            { "promotionBase.production", "https://sale.tulo.example/mobile" },
            { "promotionBase.quasiProduction", "https://sale-xg.tulo.example/mobile" },
            { "promotionBase.preProduction", "https://sale-pre.tulo.example/mobile" },
            { "promotionBase.uat", "https://sale-uat.tulo.example/mobile" },
        };
        for (const auto& [name, value] : settings)
            bundle->setSettingForTesting(std::string("TLFHybridAppURL.") + name, value);
    }
    void TearDown() override { NSBundle::resetForTesting(); }
};

TEST_F(TLFHybridAppURLTest, EnvironmentsChooseDomainAndBase)
{
    struct Case {
        Json environment;
        const char* domain;
        const char* base;
    };
    const Case cases[] = {
        { "生产-https://mobile", ".tulo.example", "https://sale.tulo.example/mobile" },
        { "准生产-x", ".tulo.example", "https://sale-xg.tulo.example/mobile" },
        { "预生产", ".pre.tulo.example", "https://sale-pre.tulo.example/mobile" },
        { "PRE", ".tulo.example", "https://sale-pre.tulo.example/mobile" },
        { "UAT-1", ".uat.tulo.example", "https://sale-uat.tulo.example/mobile" },
        { "SIT-2", "", "https://sale-xg.tulo.example/mobile" },
        { "其他", ".tulo.example", "https://sale.tulo.example/mobile" },
        { nullptr, ".tulo.example", "https://sale.tulo.example/mobile" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.environment.dump());
        TLBTool::setNSUserDefaultsValue(row.environment, "environment");
        EXPECT_EQ(TLFHybridAppURL::getDomainOfEnvironment(), row.domain);
        EXPECT_EQ(TLFHybridAppURL::getHybridAppOfEnvironment(), row.base);
        EXPECT_EQ(TLFGetwwwPath::getEnvironmentType(), "pro");
    }
}

TEST_F(TLFHybridAppURLTest, ValuesArePercentEncodedWithReservedCharacters)
{
    EXPECT_EQ(TLFHybridAppURL::UrlValueEncode("a/b c"), "a%2Fb%20c");
    EXPECT_EQ(TLFHybridAppURL::UrlValueEncode("!*'();:@&=+$,?%#[]"),
        "%21%2A%27%28%29%3B%3A%40%26%3D%2B%24%2C%3F%25%23%5B%5D");
    EXPECT_EQ(TLFHybridAppURL::UrlValueEncode("用-x_y.z~"), "%E7%94%A8-x_y.z~");
}

TEST_F(TLFHybridAppURLTest, PathsOfThePackageTree)
{
    auto documents = Sandbox::documentsPath();
    EXPECT_EQ(TLFGetwwwPath::getBoxChajianPathWithPlugId("demo", false), documents + "/www/p/demo");
    EXPECT_EQ(TLFGetwwwPath::getBoxConfigPathWithPlugId("core", true), documents + "/www/b/core/config.json");
    EXPECT_EQ(TLFGetwwwPath::getBoxChajianIndexPathWithPlugId("demo"), documents + "/www/p/demo/src/index.html");
    EXPECT_EQ(TLFGetwwwPath::getJieYaBiaoshiFilePath(), documents + "/www/jieyabs.json");
    EXPECT_EQ(TLFGetwwwPath::getTargetFloderPathWithFileName("demo", false), documents + "/HybirdDownload/demo");
    EXPECT_FALSE(NSFileManager::defaultManager()->fileExistsAtPath(documents + "/HybirdDownload/demo"));
    EXPECT_EQ(
        TLFGetwwwPath::getTargetFloderPathWithFileName("demo", true), documents + "/HybirdDownload/demo/demo.zip");
    EXPECT_TRUE(NSFileManager::defaultManager()->fileExistsAtPath(documents + "/HybirdDownload/demo"));
    EXPECT_EQ(TLFGetwwwPath::getTempFloderPathWithFileName("demo", true), documents + "/TempDownload/demo/demo.temp");
    EXPECT_EQ(TLFGetwwwPath::getHybridDocumentPathWithFileName("demo"), documents + "/HybirdDownload/demo/demo.zip");
    EXPECT_EQ(TLFGetwwwPath::getBoxConfigContenthWithPlugId("missing", false), std::nullopt);
}

// A page request sends the login cookies and the fingerprint to a store host, and none of them elsewhere.
class TLFHybridRequestTest : public TLFHybridAppURLTest {
protected:
    void SetUp() override
    {
        TLFHybridAppURLTest::SetUp();
        TLFNetCookie::resetForTesting();
        TLBaseAppInfo::resetForTesting();
        TLBaseAppInfo::shared()->setStrDeviceFingerprints("finger-print");
        auto cookie = [](const char* name, const char* value) {
            return NSHTTPCookie::cookieWithProperties(
                Json { { "Name", name }, { "Value", value }, { "Domain", ".tulo.example" }, { "Path", "/" } });
        };
        TLFNetCookie::getReqCookDic({ cookie("DYN_USER_CONFIRM", "a%2F b"), cookie("DYN_USER_ID", "42") });
        ASSERT_TRUE(backEnd.start());
        backEnd.route("POST", "/page/data.jsp", FakeReply { .body = R"({"isSuccess":"Y"})" });
    }
    void TearDown() override
    {
        TLFNetCookie::resetForTesting();
        TLFHybridAppURLTest::TearDown();
    }

    RecordedRequest send(const std::string& base)
    {
        backEnd.clearRequests();
        auto request = std::make_shared<TLFHybridRequest>();
        bool isDone = false;
        request->reqWithViewParamsUrl(
            nullptr, Json::object(), base + "/page/data.jsp", [&](TLBaseDataRequest&) { isDone = true; },
            [&](TLBaseDataRequest&) { isDone = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return isDone; }, 10));
        auto received = backEnd.requests();
        return received.empty() ? RecordedRequest {} : received.front();
    }

    FakeBackEnd backEnd;
};

TEST_F(TLFHybridRequestTest, LoginCookiesGoOnlyToStoreHosts)
{
    // In "SIT" the cookie domain is empty, so a store host gets the cookies under its own name.
    TLBTool::setNSUserDefaultsValue("SIT", "environment");
    NSBundle::mainBundle()->setSettingForTesting("TLBTool.cookieDomain", "127.0.0.1");
    auto store = send(backEnd.baseURL());
    // The test server decodes header values once, so the encoded "a%252F%20b" arrives as the jar's own value.
    EXPECT_EQ(store.cookie("DYN_USER_CONFIRM"), "a%2F b");
    EXPECT_EQ(store.cookie("DNY_USER_ID"), "42");
    EXPECT_EQ(store.cookie("gdf"), "finger-print");

    // The same page asking a host outside the store's domains sends none of them.
    auto foreignBase = backEnd.baseURL();
    foreignBase.replace(foreignBase.find("127.0.0.1"), 9, "localhost");
    auto foreign = send(foreignBase);
    ASSERT_EQ(foreign.path, "/page/data.jsp");
    EXPECT_EQ(foreign.cookie("DYN_USER_CONFIRM"), std::nullopt);
    EXPECT_EQ(foreign.cookie("DNY_USER_ID"), std::nullopt);
    EXPECT_EQ(foreign.cookie("gdf"), std::nullopt);
}

}
