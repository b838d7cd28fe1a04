/*
 * Sends the chat service requests to a local fake back end and checks the body each one builds and
 * what it keeps of the reply. A test sets the answer for a path with reply(), runs the request
 * with send() until one of its blocks fires, and reads the posted parameters back with lastBody().
 * The cached lists and their verify codes outlive a request object, so the order of replies within
 * a test matters: what one reply stores decides what the next request sends and falls back on.
 */
#include "src/chat/core/TLFZXKFEMRegistUtil.h"
#include "src/chat/core/TLFZXKFGetKeFuStateRequest.h"
#include "src/chat/core/TLFZXKFGetManYiDuRequest.h"
#include "src/chat/core/TLFZXKFGetOperationRequest.h"
#include "src/chat/core/TLFZXKFGetUsualWordRequest.h"
#include "src/chat/core/TLFZXKFKeFuStateModel.h"
#include "src/chat/core/TLFZXKFSubmitLiuYanRequest.h"
#include "src/chat/core/TLFZXKFSubmitManYiDuRequest.h"

#include "platform/core/NSBundle.h"
#include "platform/core/NSRunLoop.h"
#include "platform/testing/FakeBackEnd.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class ChatServiceRequestTest : public testing::Test {
protected:
    // The back end is started before baseURL() is read, and both places that can name a host are
    // pointed at it before a request is made.
    void SetUp() override
    {
        ASSERT_TRUE(backEnd.start());
        setenv("TULO_MOBILE_HOST", backEnd.baseURL().c_str(), 1);
        NSBundle::mainBundle()->setSettingForTesting("TLFZXKFDefaultUrl.chatWeb.production", backEnd.baseURL());
    }
    // The environment variable and the bundle setting hold for the whole process, so leaving them
    // would send later tests to a stopped back end.
    void TearDown() override
    {
        backEnd.stop();
        unsetenv("TULO_MOBILE_HOST");
        NSBundle::resetForTesting();
    }

    // Sends the request and waits for its block: true on success.
    bool send(SBRequest& request)
    {
        // Empty means that neither block has run yet. If the wait below ends with it still empty,
        // the request counts as failed, just as if the failure block had run.
        std::optional<bool> outcome;
        request.reqWithView(
            nullptr, [&](TLBaseDataRequest&) { outcome = true; }, [&](TLBaseDataRequest&) { outcome = false; });
        NSRunLoop::mainRunLoop().runUntil([&] { return outcome.has_value(); }, 5);
        return outcome.value_or(false);
    }
    void reply(const std::string& path, const Json& body)
    {
        backEnd.route("POST", path, FakeReply { .body = body.dump() });
    }
    // The body parameters of the last call of the path.
    Json lastBody(const std::string& path) const
    {
        // Later matches overwrite earlier ones, so the last call wins. The result is null when the
        // path was not called or had no body field, and text that cannot be parsed gives a
        // discarded value instead of an exception.
        Json body;
        for (const auto& request : backEnd.requests()) {
            if (request.path == path)
                body = Json::parse(request.field("body").value_or("null"), nullptr, false);
        }
        return body;
    }

    FakeBackEnd backEnd;
};

// The companyId is taken from a different field for each kind. Type 1 sends it empty, type 2 sends
// pinJie when matchingType is "Y" and bbcShopId when it is "N", and type 3 sends bbcShopId. So the
// same supplier entry gives "壶" in one row and "77" in another. The matchingType moves out of the
// entries and is sent once, beside the list.
TEST_F(ChatServiceRequestTest, StateParametersFollowEachCompanyKind)
{
    struct Case {
        const char* name;
        Json entries;
        Json expected;
    };
    const Case cases[] = {
        { "call centre",
            Json::array({ { { "companyType", "1" }, { "pinJie", "" }, { "bbcShopId", "" }, { "matchingType", "Y" } } }),
            { { "companyList", Json::array({ { { "companyType", "1" }, { "companyId", "" } } }) },
                { "matchingType", "Y" } } },
        { "supplier by goods text",
            Json::array(
                { { { "companyType", "2" }, { "pinJie", "壶" }, { "bbcShopId", "77" }, { "matchingType", "Y" } } }),
            { { "companyList", Json::array({ { { "companyType", "2" }, { "companyId", "壶" } } }) },
                { "matchingType", "Y" } } },
        { "supplier by id and shop",
            Json::array(
                { { { "companyType", "2" }, { "pinJie", "壶" }, { "bbcShopId", "77" }, { "matchingType", "N" } },
                    { { "companyType", "3" }, { "pinJie", "" }, { "bbcShopId", "80001" }, { "matchingType", "N" } } }),
            { { "companyList",
                  Json::array({ { { "companyType", "2" }, { "companyId", "77" } },
                      { { "companyType", "3" }, { "companyId", "80001" } } }) },
                { "matchingType", "N" } } },
        { "unknown kind alone",
            Json::array(
                { { { "companyType", "4" }, { "pinJie", "" }, { "bbcShopId", "1" }, { "matchingType", "Y" } } }),
            nullptr },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto request = std::make_shared<TLFZXKFGetKeFuStateRequest>();
        request->aryDic = row.entries;
        // With type 4 as the sole entry the whole result is null, not an object with an empty
        // companyList.
        EXPECT_EQ(request->getDicParam(), row.expected);
    }
}

TEST_F(ChatServiceRequestTest, StateReplyReplacesTheWholeTable)
{
    auto request = std::make_shared<TLFZXKFGetKeFuStateRequest>();
    // Before a reply this id answers true, while after the empty list further down it answers
    // false. Having no table yet and having an empty one are different states.
    EXPECT_TRUE(request->getTrueStateForChartId("zoridireza3"));
    EXPECT_FALSE(request->isOpen);
    request->aryDic = Json::array({ { { "companyType", "1" }, { "matchingType", "Y" } } });
    reply("/mobile/profile/ocs/csState.jsp",
        { { "isSuccess", "Y" }, { "ocsSwitch", "Y" },
            { "ocsStateList",
                Json::array({ { { "ocsStateID", "zoridireza3" }, { "ocsState", "1" }, { "companyName", "途洛客服" },
                                  { "companyType", "1" } },
                    { { "ocsStateID", "80001a" }, { "ocsState", "1" }, { "companyType", "3" } },
                    { { "ocsStateID", "5521b" }, { "ocsState", "2" }, { "companyName", "" }, { "companyType", "2" } },
                    { { "ocsState", "1" } } }) } });
    ASSERT_TRUE(send(*request));
    ASSERT_EQ(request->aryState.size(), 4u);
    // The type 1 entry gets companyId "3", and the type 3 entry gets its ocsStateID without the
    // last letter, so 80001a gives 80001. An entry without an ocsStateID still becomes a model,
    // with an empty companyId.
    EXPECT_EQ(request->aryState[0]->companyId, "3");
    EXPECT_EQ(request->aryState[0]->ocsStateName, "途洛客服");
    EXPECT_EQ(request->aryState[1]->companyId, "80001");
    // A missing companyName and an empty one both become "客服"; the entries at index 1 and 2 cover
    // the two cases.
    EXPECT_EQ(request->aryState[1]->ocsStateName, "客服");
    EXPECT_EQ(request->aryState[2]->ocsStateName, "客服");
    EXPECT_EQ(request->aryState[3]->companyId, "");
    EXPECT_TRUE(request->isOpen);
    EXPECT_TRUE(request->getTrueStateForChartId("80001a"));
    EXPECT_FALSE(request->getStateForChartId("5521b"));

    // An empty list keeps the models but empties the table; a switch other than "Y" is off.
    reply("/mobile/profile/ocs/csState.jsp",
        { { "isSuccess", "Y" }, { "ocsSwitch", "N" }, { "ocsStateList", Json::array() } });
    ASSERT_TRUE(send(*request));
    EXPECT_EQ(request->aryState.size(), 4u);
    EXPECT_FALSE(request->isOpen);
    EXPECT_FALSE(request->getTrueStateForChartId("zoridireza3"));
    EXPECT_FALSE(request->getTrueStateForChartId("80001a"));
    // With the table emptied the two lookups part: getTrueStateForChartId denies the id while
    // getStateForChartId still accepts it. They cannot be swapped for one another.
    EXPECT_TRUE(request->getStateForChartId("zoridireza3"));

    // A failure leaves everything.
    request->isOpen = true;
    // The reply before had turned isOpen off, so it is set by hand here; otherwise a failure that
    // cleared it would go unnoticed.
    reply("/mobile/profile/ocs/csState.jsp", { { "isSuccess", "N" }, { "failReason", "忙" } });
    EXPECT_FALSE(send(*request));
    EXPECT_TRUE(request->isOpen);
}

TEST_F(ChatServiceRequestTest, ListsAreSentOnlyWhenTheyChanged)
{
    // Skill groups: an empty list is a list; a reply without one answers the cache; the code goes along.
    auto operations = std::make_shared<TLFZXKFGetOperationRequest>();
    operations->strCompanyID = "3";
    operations->strType = "1";
    reply("/live800/appSkillGroups",
        { { "isSuccess", "Y" }, { "skillInfos", Json::array({ { { "skillId", "7" } } }) },
            { "onlyVerifyCode", "v1" } });
    ASSERT_TRUE(send(*operations));
    // Nothing is cached yet, so the code goes out as an empty string; the key itself is still
    // sent.
    EXPECT_EQ(lastBody("/live800/appSkillGroups"),
        (Json { { "companyID", "3" }, { "type", "1" }, { "onlyVerifyCode", "" } }));
    EXPECT_EQ(operations->aryOperations.size(), 1u);
    reply("/live800/appSkillGroups", { { "isSuccess", "Y" }, { "onlyVerifyCode", "v1" } });
    // A new object is used so that the list it ends up with can only have come from the cache and
    // not from its own earlier reply. It sets no strCompanyID and still gets the list stored for
    // "3".
    auto again = std::make_shared<TLFZXKFGetOperationRequest>();
    again->strType = "1";
    ASSERT_TRUE(send(*again));
    EXPECT_EQ(lastBody("/live800/appSkillGroups")["onlyVerifyCode"], "v1");
    EXPECT_EQ(again->aryOperations, operations->aryOperations);
    reply("/live800/appSkillGroups", { { "isSuccess", "Y" }, { "skillInfos", Json::array() } });
    ASSERT_TRUE(send(*again));
    EXPECT_EQ(again->aryOperations, Json::array());
    // The empty list has also replaced the cached one, so later requests cannot fall back on the
    // old skill group.
    EXPECT_EQ(TLFZXKFEMRegistUtil::getAllOperationAry(), Json::array());
    // The reply had no code: the next request sends none. The partial list keeps its own slot.
    ASSERT_TRUE(send(*again));
    EXPECT_EQ(lastBody("/live800/appSkillGroups")["onlyVerifyCode"], "");
    EXPECT_TRUE(TLFZXKFEMRegistUtil::getPartOperationAry().is_null());

    // Common questions: a missing text becomes ""; without a list and without a cache, none.
    auto words = std::make_shared<TLFZXKFGetUsualWordRequest>();
    // This reply carries a code but no list. The code is stored all the same, which is why the
    // next request sends "w1".
    reply("/live800/appFAQInfo", { { "isSuccess", "Y" }, { "onlyVerifyCode", "w1" } });
    ASSERT_TRUE(send(*words));
    EXPECT_EQ(words->aryWord, Json::array());
    reply("/live800/appFAQInfo",
        { { "isSuccess", "Y" }, { "onlyVerifyCode", "w2" },
            { "userFaqInfos",
                Json::array({ { { "question_content", "怎么退货?" } }, { { "question_content", nullptr } } }) } });
    ASSERT_TRUE(send(*words));
    // This is the body of the request just sent, so it holds the code from the reply before, not
    // the "w2" that came back with the list.
    EXPECT_EQ(lastBody("/live800/appFAQInfo"), (Json { { "onlyVerifyCode", "w1" } }));
    EXPECT_EQ(words->aryWord, (Json { "怎么退货?", "" }));

    // Satisfaction: every option gets the template; an empty list answers the cache.
    auto options = std::make_shared<TLFZXKFGetManYiDuRequest>();
    options->strCompanyID = "3";
    reply("/live800/queryAppSatisfaction",
        { { "isSuccess", "Y" }, { "templateID", "t9" },
            { "surveyinfos", Json::array({ { { "score", "5" }, { "description", "很满意" } } }) } });
    ASSERT_TRUE(send(*options));
    // The templateID stands once at the top of the reply and is copied into the option, so an
    // entry carries it along when used by itself.
    EXPECT_EQ(options->aryManYiDu,
        (Json::array({ { { "score", "5" }, { "description", "很满意" }, { "templateID", "t9" } } })));
    // Here an empty list does not replace the cache, unlike the skill groups above, where it does.
    reply("/live800/queryAppSatisfaction", { { "isSuccess", "Y" }, { "surveyinfos", Json::array() } });
    auto cached = std::make_shared<TLFZXKFGetManYiDuRequest>();
    ASSERT_TRUE(send(*cached));
    EXPECT_EQ(cached->aryManYiDu, options->aryManYiDu);
}

TEST_F(ChatServiceRequestTest, SubmitsAreSignedAndTheSessionCookieIsChecked)
{
    reply("/live800/appMessage", { { "isSuccess", "Y" } });
    auto message = std::make_shared<TLFZXKFSubmitLiuYanRequest>();
    message->strMobile = "13800000000";
    message->strContent = "请回电";
    ASSERT_TRUE(send(*message));
    EXPECT_TRUE(message->isSuccess);
    auto body = lastBody("/live800/appMessage");
    // Fields that were not set are sent as empty strings and are part of what is signed. The
    // expected value comes from the same helper, so this checks which fields are signed and not
    // how the signature is worked out.
    EXPECT_EQ(body,
        TLFZXKFEMRegistUtil::getSortDicMd5(
            { { "mobile", "13800000000" }, { "orderno", "" }, { "email", "" }, { "content", "请回电" } }));

    reply("/live800/submitAppSatisfaction", { { "isSuccess", "Y" } });
    struct Case {
        const char* name;
        std::optional<std::string> session;
        std::optional<std::string> cookie;
    };
    // The session travels both in the body and in the JSESSIONID cookie. A line break would begin
    // a new header and a semicolon would end the cookie value, so in those two rows no cookie is
    // expected although a session was set.
    const Case cases[] = {
        { "with a session", "ab12CD", "ab12CD" },
        { "without", std::nullopt, std::nullopt },
        { "with an unsafe session", "x\r\nX-Other: 1", std::nullopt },
        { "with a semicolon", "a;b=c", std::nullopt },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Cleared for each row so that the count of one below covers this submit alone.
        backEnd.clearRequests();
        auto submit = std::make_shared<TLFZXKFSubmitManYiDuRequest>();
        submit->strCompanyID = "3";
        submit->strScore = "5";
        if (row.session)
            submit->setStrSessionId(*row.session);
        ASSERT_TRUE(send(*submit));
        auto requests = backEnd.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].cookie("JSESSIONID"), row.cookie);
        // This header would turn up if the line break in the third row had been written into the
        // cookie header as it is.
        EXPECT_FALSE(requests[0].header("X-Other").has_value());
        auto sent = lastBody("/live800/submitAppSatisfaction");
        // The body takes the session unchanged even where the cookie is left out, and an empty
        // string when there is none.
        EXPECT_EQ(sent["sessionID"], row.session.value_or(""));
        EXPECT_EQ(sent,
            TLFZXKFEMRegistUtil::getSortDicMd5({ { "companyID", "3" }, { "userID", "" }, { "operatorID", "" },
                { "templateID", "" }, { "score", "5" }, { "sessionID", row.session.value_or("") } }));
    }
}

}
