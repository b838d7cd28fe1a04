// The crowdfunding envelope: its keys, its body, the request pattern and the demo service that answers it.

#include "src/account/TLFUserInfo.h"
#include "src/finance/crowdfunding/TLZCBaseRequest.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/foundation/TLBCommonCrypto.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/core/NSUserDefaults.h"
#include "platform/core/Regex.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the envelope from outside the code that builds it: openWith decrypts with the cipher and
// key directly and upperHex takes its digest from the tests' own MD5, so an error shared by
// sealing and opening in TLZCPublicUnit would still show. ProbeRequest is a minimal request for
// testing what the base class adds and how it opens a reply. The last fixture sends the same probe
// to the demo service, which has to open the envelope before it can answer.
std::string openWith(const std::string& key, const Json& sealed)
{
    return TLBCommonCrypto::aesDecrypt(sealed.get<std::string>(), key.substr(0, 16), TLBCommonCrypto::KeySize::AES128,
        TLBCommonCrypto::CipherEncoding::Base64)
        .value_or("<none>");
}

std::string upperHex(const std::string& text)
{
    auto hex = IndependentSignature::md5Hex(text);
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char may hold.
    std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
    return hex;
}

class ProbeRequest : public TLZCBaseRequest {
    TULO_OBJECT(ProbeRequest, TLZCBaseRequest)
public:
    std::string strName;
    bool withUser { true };
    std::string reqType() const override { return "10000099"; }
    Json ownParams() const override { return Json { { "name", strName } }; }
    bool sendsUserNo() const override { return withUser; }
    // Makes the inherited openedReply() callable from the tests, which set idHandleredResult by
    // hand instead of sending the request.
    Json opened() const { return openedReply(); }
};

class CrowdfundingEnvelope : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The environment setting and the user are shared by the process, so both are put back for
        // the tests that follow.
        NSUserDefaults::standardUserDefaults()->removeObjectForKey("environment");
        TLFUserInfo::resetForTesting();
    }
};

}

TEST_F(CrowdfundingEnvelope, TheBodyIsSignedOverTheVeryTimeTextItCarries)
{
    // The half second shows the unit and the format: 1767225600.5 seconds become 1767225600500
    // milliseconds, written with six decimals.
    Clock::useManual(1767225600.5);
    auto body = TLZCPublicUnit::getZCRequestEncryptDict(Json { { "reqType", "10000001" } });
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body["systemNo"], "0002");
    EXPECT_FALSE(body.contains("version"));
    auto reqTime = body["reqTime"].get<std::string>();
    EXPECT_EQ(reqTime, "1767225600500.000000");
    // The signed text is system number, time text, sealed text and signing key, in that order. The
    // time is taken from the body as text, since formatting it anew could differ and break the
    // signature.
    EXPECT_EQ(body["sign"],
        upperHex("0002" + reqTime + body["encReqInfo"].get<std::string>() + TLBCommonCrypto::keyOfZC("md5")));
    EXPECT_EQ(openWith(TLBCommonCrypto::keyOfZC("aes"), body["encReqInfo"]), "{\"reqType\":\"10000001\"}");

    // Null, an array and a plain text are no parameter objects and give an empty body, without
    // even a system number.
    for (auto refused : { Json(), Json::array(), Json("text") })
        EXPECT_EQ(TLZCPublicUnit::getZCRequestEncryptDict(refused), Json::object());
}

TEST_F(CrowdfundingEnvelope, TheCrowdfundingKeysSealAndOpen)
{
    // This build is a production one: the crowdfunding keys, also under a quasi-production label.
    for (auto environment : { "生产", "准生产环境" }) {
        SCOPED_TRACE(environment);
        NSUserDefaults::standardUserDefaults()->setObject(environment, "environment");
        auto body = TLZCPublicUnit::getZCRequestEncryptDict(Json { { "a", "1" } });
        EXPECT_EQ(openWith(TLBCommonCrypto::keyOfZC("aes"), body["encReqInfo"]), "{\"a\":\"1\"}");
        EXPECT_EQ(body["sign"],
            upperHex("0002" + body["reqTime"].get<std::string>() + body["encReqInfo"].get<std::string>()
                + TLBCommonCrypto::keyOfZC("md5")));
        // The round trip through the class's own opener comes on top of the independent decryption
        // above.
        EXPECT_EQ(TLZCPublicUnit::getZCResponseDecryptAES(body["encReqInfo"]), (Json { { "a", "1" } }));
    }
}

TEST_F(CrowdfundingEnvelope, RequestsCarryTheirCodeTheMemberAndTheirOwnTexts)
{
    NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.crowdfunding.production", "https://zc.example");
    auto request = std::make_shared<ProbeRequest>();
    EXPECT_EQ(request->getStrRequestURL(), "https://zc.example/gfsz/services.json");

    // Builds and opens a new envelope at every call, so later changes to the user, strName or
    // withUser show without a new request object.
    auto opened
        = [&] { return Json::parse(openWith(TLBCommonCrypto::keyOfZC("aes"), request->getDicParam()["encReqInfo"])); };
    // Nobody logged in: an empty member number, and an unset text travels as "".
    EXPECT_EQ(opened(),
        (Json { { "reqType", "10000099" }, { "systemNo", "0002" }, { "version", "0.2" }, { "userNo", "" },
            { "name", "" } }));
    TLFUserInfo::shared()->profileID = "P42";
    request->strName = "众筹";
    EXPECT_EQ(opened()["userNo"], "P42");
    EXPECT_EQ(opened()["name"], "众筹");
    request->withUser = false;
    // A request that sends no member leaves the key out, unlike a logged-out one, which sends it
    // empty.
    EXPECT_FALSE(opened().contains("userNo"));
}

TEST_F(CrowdfundingEnvelope, RepliesOpenToTheirDataOrToNothing)
{
    auto request = std::make_shared<ProbeRequest>();
    // The text ends in an escape with two hex digits where JSON demands four. A strict parser
    // would reject the reply; here it has to open, with backslash and letters kept as plain
    // characters.
    auto sealed = TLZCPublicUnit::getZCRequestEncryptStr("{\"list\":[1],\"t\":\"a\\u12\"}");
    ASSERT_TRUE(sealed);
    request->idHandleredResult = Json { { "isSuccess", "Y" }, { "encReqInfo", *sealed } };
    EXPECT_EQ(request->opened(), (Json { { "list", { 1 } }, { "t", "a\\u12" } }));
    // A success without data, or data that does not open, gives nothing to fill a model with.
    request->idHandleredResult = Json { { "isSuccess", "Y" } };
    EXPECT_TRUE(request->opened().is_null());
    // Five characters are no complete Base64 text, so decoding fails and the result is null, not
    // an exception.
    request->idHandleredResult = Json { { "isSuccess", "Y" }, { "encReqInfo", "abcde" } };
    EXPECT_TRUE(request->opened().is_null());
}

namespace {

class CrowdfundingDemoService : public DemoStoreRunTest {
protected:
    // The outer "isSuccess" and "resDesc" of the demo service's answer to the probe.
    static std::string ask(ProbeRequest& request)
    {
        request.setIsNotShowToastView(true);
        bool ended = false;
        // Success and failure both end the wait, since a refusal is an expected answer here. The
        // callbacks refer to a local flag, which runUntil keeps in scope while it waits.
        request.reqVirtualWithView(
            nullptr, 0, [&](TLBaseDataRequest&) { ended = true; }, [&](TLBaseDataRequest&) { ended = true; });
        EXPECT_TRUE(TestSupport::runUntil([&] { return ended; }));
        const auto& reply = request.idHandleredResult;
        return reply.value("isSuccess", std::string()) + " " + reply.value("resDesc", std::string());
    }
};

}

TEST_F(CrowdfundingDemoService, TheServiceOpensTheEnvelopeAndChecksTheMember)
{
    auto probe = std::make_shared<ProbeRequest>();
    // The probe's code is unknown to the service, and being told so shows that the envelope was
    // opened and its code read.
    EXPECT_EQ(ask(*probe), "N 暂不支持该业务");
    // Nobody is logged in, so a member number is someone else's.
    TLFUserInfo::shared()->profileID = "D100000001";
    // The same unknown code now gets the login refusal, so the member is checked before the
    // business code.
    EXPECT_EQ(ask(*probe), "N 请重新登录");
    // This fixture declares no teardown of its own, so the shared user is reset here.
    TLFUserInfo::resetForTesting();
}
