#include "src/network/MobileAPIEnvelope.h"

#include "src/foundation/TLBAppInfo.h"
#include "src/foundation/TLBTool.h"
#include "src/foundation/TLBaseAppInfo.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class MobileAPIEnvelopeTest : public testing::Test {
protected:
    void SetUp() override
    {
        NSBundle::resetForTesting();
        NSBundle::mainBundle()->setSettingForTesting("TLBCommonCrypto.keyOfPublicYQ", "envelope-key");
        TLBaseAppInfo::resetForTesting();
        // The envelope reads the app info's device facts when an earlier test set them up: these tests read the
        // shared facts alone.
        TLBAppInfo::resetForTesting();
    }
    void TearDown() override { NSBundle::resetForTesting(); }
};

TEST_F(MobileAPIEnvelopeTest, GparamsIsOneLineOfDeviceFacts)
{
    namespace Envelope = ::MobileAPIEnvelope;
    auto header = Envelope::gparams(Envelope::ProvincialFlowMember::Include);
    EXPECT_EQ(header.find_first_of(" \n"), std::string::npos) << header;
    auto members = Json::parse(header);
    auto device = TLBaseAppInfo::shared();
    EXPECT_EQ(members.size(), 10u);
    EXPECT_EQ(members["phoneUUID"], device->strUDID);
    EXPECT_EQ(members["phoneMac"], device->strUDID);
    EXPECT_EQ(members["screen"], device->strScreenPixWH);
    EXPECT_EQ(members["system"], device->strSysVersion);
    EXPECT_EQ(members["isProvincialFlow"], "N");

    TLBTool::setNSUserDefaultsBool(true, "isOpenShengliuLiang");
    EXPECT_EQ(Envelope::gparamsObject(Envelope::ProvincialFlowMember::Include)["isProvincialFlow"], "Y");
    EXPECT_EQ(Json::parse(Envelope::gparams(Envelope::ProvincialFlowMember::Include))["isProvincialFlow"], "Y")
        << "the text follows a changed fact";
    auto blockStack = Envelope::gparamsObject(Envelope::ProvincialFlowMember::Omit);
    EXPECT_EQ(blockStack.size(), 9u);
    EXPECT_FALSE(blockStack.contains("isProvincialFlow"));

    // The two stacks take turns, each with its own form of the text; a fact changed between turns reaches both.
    for (bool isSaving : { true, true, false }) {
        TLBTool::setNSUserDefaultsBool(isSaving, "isOpenShengliuLiang");
        EXPECT_EQ(Json::parse(Envelope::gparams(Envelope::ProvincialFlowMember::Omit)), blockStack);
        EXPECT_EQ(Json::parse(Envelope::gparams(Envelope::ProvincialFlowMember::Include))["isProvincialFlow"],
            isSaving ? "Y" : "N");
    }
    device->strScreenPixWH = "1242*2208";
    EXPECT_EQ(Json::parse(Envelope::gparams(Envelope::ProvincialFlowMember::Omit))["screen"], "1242*2208");
    EXPECT_EQ(Json::parse(Envelope::gparams(Envelope::ProvincialFlowMember::Include))["screen"], "1242*2208");
}

TEST_F(MobileAPIEnvelopeTest, TspCountsWholeSecondsOnThePlatformClock)
{
    auto seconds = static_cast<long long>(Clock::now());
    EXPECT_EQ(MobileAPIEnvelope::tsp(), std::to_string(seconds) + "-1");
    Clock::advance(1.75);
    EXPECT_EQ(MobileAPIEnvelope::tsp(), std::to_string(seconds + 1) + "-1");
}

TEST_F(MobileAPIEnvelopeTest, SessionCookieIsCutForSigning)
{
    auto repeated = [](std::string_view piece, int times) {
        std::string text;
        for (int index = 0; index < times; ++index)
            text += piece;
        return text;
    };
    struct Row {
        std::optional<std::string> scn;
        std::string signing;
    };
    const Row rows[] = {
        { std::nullopt, "" },
        { "1234567", "" },
        { "12345678", "12345678" },
        { repeated("a", 32) + "ZZZZZZZZ", repeated("a", 32) },
        // Counted in characters, not bytes.
        { repeated("会", 40), repeated("会", 32) },
        { repeated("会", 7), "" },
        // Texts where ASCII gives way to other characters near the cut.
        { repeated("a", 33) + "会", repeated("a", 32) },
        { repeated("a", 31) + repeated("会", 3), repeated("a", 31) + "会" },
        { "abc会会会会会", "abc会会会会会" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.scn.value_or("<none>"));
        EXPECT_EQ(MobileAPIEnvelope::signingSCN(row.scn), row.signing);
    }
}

TEST_F(MobileAPIEnvelopeTest, SignatureMatchesAnIndependentHMAC)
{
    struct Row {
        std::string data;
        std::string scn;
    };
    const Row rows[] = {
        { "{\n  \"goodsNo\" : \"100\"\n}", "0123456789abcdef0123456789abcdef" },
        // The pretty text of an empty dictionary is too short to be signed.
        { "{\n\n}", "0123456789abcdef0123456789abcdef" },
        { "a=1&b=2", "" },
        { "", "" },
        { "{\n  \"pageSource\" : \"首页-推荐\",\n  \"note\" : \"ü€😀\"\n}", "0123456789abcdef0123456789abcdef" },
        // Many blocks of the digest, and a text whose Base64 ends on each padding.
        { std::string(5000, 'x') + "首", "0123456789abcdef0123456789abcdef" },
        { std::string(64, 'y'), "" },
        { std::string(65, 'y'), "" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.data);
        EXPECT_EQ(MobileAPIEnvelope::sign(row.data, row.scn, "1767225600-1", "show.jsp"),
            IndependentSignature::sn("envelope-key", row.data, row.scn, "1767225600-1", "show.jsp"));
    }
    // The length is counted in UTF-16 units, not bytes: seven three-byte characters are still too short.
    auto unsignedText = MobileAPIEnvelope::sign("", "", "1767225600-1", "show.jsp");
    EXPECT_EQ(MobileAPIEnvelope::sign("两两两两两两两", "", "1767225600-1", "show.jsp"), unsignedText);
    EXPECT_NE(MobileAPIEnvelope::sign("两两两两两两两两", "", "1767225600-1", "show.jsp"), unsignedText);
    EXPECT_EQ(MobileAPIEnvelope::pathAfterLastSlash("http://h/mobile/a.jsp?x=1"), "a.jsp?x=1");
    EXPECT_EQ(MobileAPIEnvelope::pathAfterLastSlash("noslash"), std::nullopt);
}

}
