// The cinema API envelope: the signing text and its digest, and what goes over the wire for a request.

#include "src/account/TLFUserInfo.h"
#include "src/cinema/api/SortNSDictionary.h"
#include "src/cinema/api/TLFMovieBaseReq.h"
#include "src/cinema/api/TLFMovieReqParamTool.h"
#include "src/cinema/api/TLSiteConfigGetRequest.h"
#include "tests/network/IndependentSignature.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// A business request whose parameters the test sets, with the user id it sends.
class ProbeMovieRequest : public TLFMovieBaseReq {
    TULO_OBJECT(ProbeMovieRequest, TLFMovieBaseReq)
public:
    // The business keys go into a copy of params, so a request sent twice builds both bodies from
    // the same start and adds nothing to what the test set.
    Json getDicParam() override
    {
        method = probeMethod;
        Json business = params;
        // With the default settings no "userID" is added at all, which the test of the exact key
        // set relies on. A fallback of " " adds it, while an empty fallback needs sendsEmptyUser
        // to tell "send an empty user" from "send none".
        if (!userFallback.empty() || sendsEmptyUser)
            business["userID"] = userID(userFallback.c_str());
        return getReqSgin(business);
    }
    std::string probeMethod { "film_get" };
    Json params = Json::object();
    std::string userFallback;
    bool sendsEmptyUser { false };
};

// What the server got: the form field "body" read as JSON.
Json sentBody(const RecordedRequest& request)
{
    // A request without the field gives a null Json. Text that is not JSON makes parse throw,
    // which fails the test.
    auto body = request.field("body");
    return body ? Json::parse(*body) : Json();
}

}

TEST(MovieSignature, TheSigningTextSortsKeysWithoutCaseAndWritesValuesAsTheyAre)
{
    struct Case {
        const char* name;
        Json params;
        const char* text;
    };
    // Keys that share a beginning are ordered by the first letter that differs: "signType" comes
    // before "siteID" because g precedes t. Numbers are written without quotes, an empty value
    // keeps its key and "=", and a list given as text keeps its inner quotes unescaped.
    const Case cases[] = {
        { "platform before platformType", { { "platformType", "IPHONE" }, { "platform", "APP" } },
            "platform=APP&platformType=IPHONE" },
        { "pageIndex before pageSize", { { "pageSize", 10 }, { "pageIndex", 1 } }, "pageIndex=1&pageSize=10" },
        { "signType before siteID", { { "siteID", "3" }, { "signType", "MD5" } }, "signType=MD5&siteID=3" },
        { "case does not order", { { "b", "2" }, { "A", "1" }, { "c", "3" } }, "A=1&b=2&c=3" },
        { "zero and empty", { { "n", 0 }, { "e", "" } }, "e=&n=0" },
        { "a list sent as its JSON text", { { "productList", "[{\"a\":1}]" } }, "productList=[{\"a\":1}]" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(SortNSDictionary::getpinjieString(row.params), row.text);
    }
}

TEST(MovieSignature, TheSignIsTheLowerCaseDigestWithTheSigningValueAsKey)
{
    auto key = TLFMovieReqParamTool::signingValue();
    // Only the length is fixed here. The value is taken from the code under test, so the expected
    // texts below follow it.
    ASSERT_EQ(key.size(), 32u);
    auto signedParams = TLFMovieReqParamTool::getReqParam({ { "filmID", "7" }, { "method", "mine" } }, "film_get");
    // A business key of a public name gives way to the public value.
    EXPECT_EQ(signedParams["method"], "film_get");
    // The time is chosen inside getReqParam, so it is read back from the result. The expected text
    // must hold the same one or the digests would differ.
    std::string timeSpan = signedParams["timeSpan"];
    // The signing value is sorted in under the name "key", between "format" and "method", and not
    // appended at the end. The business key "filmID" is mixed in the same way, and "sign" itself
    // takes no part in the text.
    std::string expectedText = "filmID=7&format=json&key=" + key
        + "&method=film_get&platform=APP&platformType=IPHONE&signType=MD5&siteID=3&timeSpan=" + timeSpan
        + "&version=1.0";
    EXPECT_EQ(signedParams["sign"], IndependentSignature::md5Hex(expectedText));
    EXPECT_FALSE(signedParams.contains("key"));

    // Without business keys the text holds exactly the public ones and the key, in this order.
    auto siteConfig = TLFMovieReqParamTool::getReqParam(Json::object(), "site_Config_get");
    EXPECT_EQ(siteConfig["sign"],
        IndependentSignature::md5Hex("format=json&key=" + key
            + "&method=site_Config_get&platform=APP&platformType=IPHONE&signType=MD5&siteID=3&timeSpan="
            + siteConfig["timeSpan"].get<std::string>() + "&version=1.0"));
}

class MovieEnvelopeTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        // The server has to be running before its address is read, and the address has to be set
        // before a test sends a request.
        NSBundle::mainBundle()->setSettingForTesting("TLFMovieBaseReq.host", backEnd.baseURL());
        // "data" is a string that holds JSON, not a nested object, so the empty payload is written
        // as "{}" in quotes.
        backEnd.route("POST", TLFMovieBaseReq::endpointPath,
            FakeReply { .body = Json { { "isSuccess", "Y" }, { "data", "{}" } }.dump() });
        TLFUserInfo::resetForTesting();
    }
    void TearDown() override
    {
        backEnd.stop();
        // The user info is shared by the whole program, so a profile id such as "9001" would
        // otherwise reach the next test.
        TLFUserInfo::resetForTesting();
        NSBundle::resetForTesting();
    }

    // Starts the request and waits until the server has it.
    RecordedRequest send(const Ref<ProbeMovieRequest>& request)
    {
        // The count is taken before the start, so the wait ends on this request and not on an
        // earlier one. Taking the last recorded request is right only while sends go one at a
        // time.
        size_t before = backEnd.requestCount();
        request->reqSuccess(nullptr, nullptr, nullptr);
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() > before; }));
        EXPECT_TRUE(TestSupport::settleNetwork());
        return backEnd.requests().back();
    }

    FakeBackEnd backEnd;
};

TEST_F(MovieEnvelopeTest, EverySendCarriesThePublicKeysAndItsOwnSignatureButNeverTheKeyOrSn)
{
    auto request = std::make_shared<ProbeMovieRequest>();
    request->params = { { "filmID", "7" } };
    auto first = send(request);
    EXPECT_FALSE(first.field("sn"));
    auto firstBody = sentBody(first);
    std::set<std::string> keys;
    for (auto it = firstBody.begin(); it != firstBody.end(); ++it)
        keys.insert(it.key());
    // The sets must be equal, so one extra key in the body, "key" or "sn" included, fails the
    // test. The check above covers "sn" as a form field of its own.
    EXPECT_EQ(keys,
        (std::set<std::string> { "filmID", "format", "method", "platform", "platformType", "sign", "signType", "siteID",
            "timeSpan", "version" }));
    EXPECT_TRUE(request->isLoading);

    // The clock has to move between the sends for the time to differ. The signature covers the
    // time, so it changes too, although the film id stays the same.
    Clock::advance(1);
    auto secondBody = sentBody(send(request));
    EXPECT_NE(secondBody["timeSpan"], firstBody["timeSpan"]);
    EXPECT_NE(secondBody["sign"], firstBody["sign"]);
}

TEST_F(MovieEnvelopeTest, TheUserIsTheProfileIdOrTheMethodsFallback)
{
    struct Case {
        const char* fallback;
        const char* profileID;
        const char* sent;
    };
    for (const auto& row : std::vector<Case> { { " ", "", " " }, { "", "", "" }, { " ", "9001", "9001" } }) {
        SCOPED_TRACE(std::string("'") + row.fallback + "' '" + row.profileID + "'");
        TLFUserInfo::shared()->profileID = row.profileID;
        auto request = std::make_shared<ProbeMovieRequest>();
        request->userFallback = row.fallback;
        // Needed for the row with an empty fallback, where "userID" would otherwise be left out
        // and the comparison would meet null in place of "".
        request->sendsEmptyUser = true;
        EXPECT_EQ(sentBody(send(request))["userID"], row.sent);
    }
}

TEST(TLSiteConfigGetRequest, AReplyGivesFiveKeysHeldToSmallCounts)
{
    Json payload { { "ticket", { { "minPurchaseQuantity", "2" }, { "maxPurchaseQuantity", 500 } } },
        { "foretell", { { "maxPurchaseQuantity", "4" } } }, { "banlance", { { "canUseBanlance", -3 } } } };
    auto settings = TLSiteConfigGetRequest::settingsFromReply({ { "isSuccess", "Y" }, { "data", payload.dump() } });
    ASSERT_TRUE(settings);
    // The counts arrive as text or as numbers and all leave as text. 500 is held to "99", -3 is
    // raised to "0", the missing minimum under "foretell" becomes "0", and "2" and "4" pass
    // unchanged. The "ticket" counts fill the Coupon keys and the "foretell" counts the Seat keys.
    EXPECT_EQ(*settings,
        (Json { { "MovieShareMessage_CouponMinKey", "2" }, { "MovieShareMessage_CouponMaxKey", "99" },
            { "MovieShareMessage_SeatMinKey", "0" }, { "MovieShareMessage_SeatMaxKey", "4" },
            { "MovieShareMessage_canUseBanlanceKey", "0" } }));
    // The payload is the same valid one, so it is the "N" alone that makes the result empty.
    EXPECT_FALSE(TLSiteConfigGetRequest::settingsFromReply({ { "isSuccess", "N" }, { "data", payload.dump() } }));
    EXPECT_EQ(TLSiteConfigGetRequest::defaultSettings()["MovieShareMessage_SeatMaxKey"], "2");
}
