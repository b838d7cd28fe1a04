// A create, add or change call tried again after its answer was lost carries the id of the same intention, so that
// the store carries it out once; an answered call or changed choices start a new intention.

#include "src/network/SendIntentions.h"
#include "tests/network/FormPostFixture.h"

#include "platform/core/Clock.h"

#include <nlohmann/json.hpp>

namespace {

class SendIntentionsTest : public FormPostTest {
protected:
    void SetUp() override
    {
        FormPostTest::SetUp();
        SendIntentions::resetForTesting();
    }
    void TearDown() override
    {
        SendIntentions::resetForTesting();
        FormPostTest::TearDown();
    }

    // Sends the submission and waits for its end: "success", or "failure" once the clock has passed its time-out.
    std::string submit(Json params, bool isAnswered)
    {
        backEnd.route("POST", "/mobile/order/submit.jsp",
            FakeReply { .body = R"({"isSuccess":"Y","orderId":"8800"})", .delayMilliseconds = isAnswered ? 0 : 3000 });
        auto before = log->entries().size();
        auto arrivals = backEnd.requestCount();
        auto request = makeRequest("/mobile/order/submit.jsp", std::move(params));
        request->reqWithViewTimeOutSeconds(view, 5, note("success"), note("failure"));
        EXPECT_TRUE(waitForArrivals(arrivals + 1));
        if (!isAnswered)
            Clock::advance(5.5);
        EXPECT_TRUE(waitForLog(before + 2));
        return log->entries().back();
    }
    std::string lastIntention() const
    {
        auto requests = backEnd.requests();
        return requests.empty() ? std::string() : requests.back().header(SendIntentions::headerName).value_or("");
    }
};

TEST_F(SendIntentionsTest, ARetryAfterALostAnswerKeepsItsIntentionUntilTheStoreAnswers)
{
    const Json television { { "goodsNo", "100" }, { "count", 1 } };
    struct Step {
        const char* what;
        Json params;
        bool isAnswered;
        const char* ended;
        // The step whose intention this one carries; -1 for a new one.
        int sameAs;
    } steps[] = {
        { "the first submission, timed out", television, false, "failure", -1 },
        { "tried again, timed out again", television, false, "failure", 0 },
        { "tried again, answered", television, true, "success", 0 },
        { "the same choices after the answer: a second order", television, true, "success", -1 },
        { "other choices after a time-out", Json { { "goodsNo", "100" }, { "count", 2 } }, false, "failure", -1 },
        { "the first choices again", television, true, "success", -1 },
    };
    std::vector<std::string> intentions;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(submit(step.params, step.isAnswered), step.ended);
        auto intention = lastIntention();
        EXPECT_EQ(intention.size(), 32u);
        if (step.sameAs >= 0)
            EXPECT_EQ(intention, intentions[step.sameAs]);
        for (const auto& earlier : intentions) {
            if (step.sameAs < 0)
                EXPECT_NE(intention, earlier);
        }
        intentions.push_back(intention);
    }
}

TEST_F(SendIntentionsTest, TheSameChoicesLongAfterALostAnswerAreANewIntention)
{
    const Json topUp { { "phone", "13800138000" }, { "amount", "50" } };
    auto first = SendIntentions::keyFor("https://topup.tulo.example/recharge/order", topUp);
    Clock::advance(590);
    EXPECT_EQ(SendIntentions::keyFor("https://topup.tulo.example/recharge/order", topUp), first);
    Clock::advance(20);
    EXPECT_NE(SendIntentions::keyFor("https://topup.tulo.example/recharge/order", topUp), first);
}

TEST_F(SendIntentionsTest, AnEnvelopesClockAndSignatureAreNoChoices)
{
    // The cinema's and the finance services' envelopes carry the moment of the send and a signature over it.
    Json seats { { "seats", "3排4座" }, { "timeSpan", "2027-01-03 09:00:00" }, { "sign", "a1" } };
    Json later = seats;
    later["timeSpan"] = "2027-01-03 09:00:11";
    later["sign"] = "b2";
    auto first = SendIntentions::keyFor("https://cinema.tulo.example/api.ashx?sn=1", seats);
    auto laterText = later.dump();
    EXPECT_EQ(SendIntentions::keyFor("https://cinema.tulo.example/api.ashx?sn=2", std::string_view(laterText)), first);
    later["seats"] = "3排5座";
    EXPECT_NE(SendIntentions::keyFor("https://cinema.tulo.example/api.ashx", later), first);
    EXPECT_NE(SendIntentions::keyFor("https://cinema.tulo.example/other.ashx", seats), first);

    // A call whose choices stand in its query (a bank card's payment).
    auto pay = SendIntentions::keyFor("https://pay.tulo.example/secondpay.dhtml?reqInfo=A1&sn=1", Json());
    EXPECT_EQ(SendIntentions::keyFor("https://pay.tulo.example/secondpay.dhtml?reqInfo=A1&sn=2", Json()), pay);
    EXPECT_NE(SendIntentions::keyFor("https://pay.tulo.example/secondpay.dhtml?reqInfo=B2&sn=1", Json()), pay);
}

}
