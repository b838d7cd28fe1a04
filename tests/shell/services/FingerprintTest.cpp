#include "ServiceStandIns.h"

#include "tests/shell/ShellTestSupport.h"

#include "src/foundation/TLBKeyChain.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "src/shell/TLFPhoneInfo.h"

#include "platform/core/Clock.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Encoding.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include <memory>
#include <optional>

namespace {

class FingerprintTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        auto& device = DeviceProfile::shared();
        device.name = "小明的 iPhone";
        device.isGyroActive = true;
        device.externalAccessoryCount = 1;
        device.isHeadphoneRoute = true;
        device.activeProcessorCount = 2;
        device.processorBusFrequencyHz = 1300000000;
        device.processName = "tulo";
        device.isDebuggerAttached = false;
        device.freeDiskBytes = (7LL << 29);
        device.freeMemoryBytes = (1LL << 29);
        NSUserDefaults::standardUserDefaults()->setObject("39.915000", "DeviceLatitude");
    }

    // Sends the report against the reply; answers what the completion heard.
    std::string report(const std::string& reply)
    {
        ShellTestSupport::backEnd().route("POST", "/appfp.htm", FakeReply { .body = reply });
        // Shared with the completion, so that a reply after the wait gave up writes into no finished frame.
        auto heard = std::make_shared<std::optional<std::string>>();
        TLFPhoneInfo::shared()->getPhoneInfo([heard](const std::string& fingerprint) { *heard = fingerprint; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return heard->has_value(); }));
        return heard->value_or("(none)");
    }

    static Json sent()
    {
        auto requests = ShellTestSupport::backEnd().requests();
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->path == "/appfp.htm")
                return Json::parse(request->field("body").value_or("null"));
        }
        return nullptr;
    }

    static std::string sha1Hex(const std::string& text)
    {
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        return Encoding::hexEncode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
    }
};

TEST_F(FingerprintTest, TheFactsGoOutInKeyOrderWithTheirDigest)
{
    EXPECT_EQ(report(R"({"isSuccess":"Y","data":"fp-9"})"), "fp-9");
    auto body = sent();
    ASSERT_TRUE(body.is_object());
    EXPECT_EQ(body.size(), 2u);
    std::string expected = "{"
                           R"("accelerometerActive":"2","accessoriesAttached":"1","accessoriesHeadphone":"1",)"
                           R"("accessoriesNumber":"1","activeProcessorNumber":"2","appVersion":"69.0.1","debugger":"2",)"
                           R"("deviceMotionactive":"2","deviceName":"小明的 iPhone","deviceOrientation":"1",)"
                           R"("deviceTypeFormat":"iPhone","exposureModel":"2","flashModel":"0","focusaModel":"2",)"
                           R"("freeDiskSpace":"3.50 GB","freeMemory":"0.50 GB","gyroActive":"1","idfa":")"
        + TLBTool::getIDFA()
        + R"(","internalIp":"192.168.1.100","iosVersion":"8.1","latitude":"39.915000",)"
          R"("localizationLanguage":"zh-Hans-CN","longitude":"unknown","mobileCountryCode":"460",)"
          R"("mobileNetworkCode":"00","networkType":"WIFI","outerIp":"unknown","platform":"IOS",)"
          R"("processName":"tulo","processorBusSpeed":"1300","root":"2","targetIphonesSimulator":"1",)"
          R"("time":"2026-01-01 08:00:00","torchModel":"0","whiteBalanceModel":"2"})";
    EXPECT_EQ(Encoding::base64Decode(body["attr"].get<std::string>()), expected);
    auto word = NSBundle::mainBundle()->setting("TLBCommonCrypto.keyOfDeviceFingerprint").get<std::string>();
    EXPECT_EQ(word.size(), 17u);
    EXPECT_EQ(body["sha1"], sha1Hex(word + expected));
}

TEST_F(FingerprintTest, AQuoteInTheDeviceNameStaysInsideItsValue)
{
    DeviceProfile::shared().name = R"(a"b","root":"1)";
    report(R"({"isSuccess":"Y","data":"fp-9"})");
    auto facts = Json::parse(*Encoding::base64Decode(sent()["attr"].get<std::string>()));
    EXPECT_EQ(facts.size(), 35u);
    EXPECT_EQ(facts["deviceName"], R"(a"b","root":"1)");
    EXPECT_EQ(facts["root"], "2");
}

TEST_F(FingerprintTest, AStoredFingerprintIsNotReportedAgain)
{
    EXPECT_EQ(report(R"({"isSuccess":"N"})"), "");
    EXPECT_TRUE(TLBKeyChain::getValuesForKey(TLFPhoneInfo::keychainItem).is_null());
    EXPECT_EQ(report(R"({"isSuccess":"Y"})"), "") << "no fingerprint in the reply";
    EXPECT_TRUE(TLBKeyChain::getValuesForKey(TLFPhoneInfo::keychainItem).is_null());

    EXPECT_EQ(report(R"({"isSuccess":"Y","data":"fp-9"})"), "fp-9");
    EXPECT_EQ(TLBKeyChain::getValuesForKey(TLFPhoneInfo::keychainItem), "fp-9");
    EXPECT_EQ(TLBaseAppInfo::shared()->strDeviceFingerprints(), "fp-9");

    // The next start reads it back and sends no report.
    ShellTestSupport::resetShell();
    launch();
    EXPECT_EQ(TLBaseAppInfo::shared()->strDeviceFingerprints(), "fp-9");
    Clock::advance(11);
    TestSupport::settleNetwork();
    EXPECT_TRUE(sent().is_null());
}

}
