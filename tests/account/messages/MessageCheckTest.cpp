/*
 * Checks how the check for new messages turns a summary and the first page of promotions into one
 * outcome: something new, nothing new or failed. A summary that already has something new settles
 * it and the promotions are not asked; otherwise the first promotion decides, and the check fails
 * when both requests fail. run() starts a check, waits until both requests are gone and returns a
 * word for the callback it heard.
 */
#include "src/account/TLRXiaoXiHuoQv.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/messages/TLFHYMTXXYouHuiRequest.h"
#include "src/foundation/TLBTool.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ClassMethodStandIn.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* checkSummaryPath = "/mobile/profile/userMsgCenter.jsp";
constexpr const char* checkPromotionsPath = "/Messagepush/messagelist.ashx";

// Makes one message per status, in the given order, where 0 is unread and 1 is read. No statuses
// give an empty "data" array, not a missing one.
FakeReply promotionPage(std::vector<int> statuses)
{
    Json items = Json::array();
    for (int status : statuses)
        items.push_back({ { "id", "M" }, { "title", "t" }, { "status", status } });
    return CentreTests::success({ { "reply", { { "pageCount", "1" }, { "pageIndex", "1" }, { "data", items } } } });
}

class MessageCheckTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        TLFBaseUserInfo::shared()->isLogined = true;
        check = std::make_shared<TLRXiaoXiHuoQv>();
    }

    std::string run()
    {
        // Stays empty when neither callback runs, which is what a logged-out check is expected to
        // give.
        std::string heard;
        check->reqXiaoXiWithView(
            nullptr, [&] { heard = check->isHaveNew ? "success new" : "success none"; }, [&] { heard = "failed"; });
        CentreTests::settle();
        // The callbacks write to a local variable, so run() may not return while a request is
        // still out. The promotions can be asked after the summary has come back, hence the wait
        // for both members to be empty.
        EXPECT_TRUE(waitFor([&] { return !check->reqXiaoXiJiHe && !check->reqXiaoXiYouHuiCuXiao; }));
        return heard;
    }

    CentreBackEnd backEnd;
    Ref<TLRXiaoXiHuoQv> check;
    ClassMethodStandIn token { "TLRemoteNotificationLogic", "getPushNotificationToken",
        [](const Values&) { return Value("device-token"); } };
};

}

TEST_F(MessageCheckTest, TheSummaryAndTheFirstPromotionDecideTogether)
{
    struct Case {
        const char* name;
        FakeReply summary;
        FakeReply promotions;
        std::string heard;
        bool asksPromotions;
    };
    // The order of the statuses matters: { 0, 1 } counts as new and { 1, 0 } does not, as the
    // first promotion alone is looked at. The cases share one check object, so "success none"
    // after "success new" also shows that isHaveNew does not linger from the run before.
    const Case cases[] {
        { "a coupon alone", CentreTests::success({ { "hasCoupon", 1 } }), promotionPage({ 1 }), "success new", false },
        { "a read shipping message and an unread promotion",
            CentreTests::success({ { "hasShippingMes", 2 }, { "shippingMesReadState", "1" } }), promotionPage({ 0, 1 }),
            "success new", true },
        { "nothing new, the first promotion read", CentreTests::success(), promotionPage({ 1, 0 }), "success none",
            true },
        { "nothing new, no promotions", CentreTests::success(), promotionPage({}), "success none", true },
        { "nothing new, the promotions fail", CentreTests::success(), FakeReply { .status = 500 }, "success none",
            true },
        { "the summary fails, a promotion unread", FakeReply { .status = 500 }, promotionPage({ 0 }), "success new",
            true },
        { "both fail", FakeReply { .status = 500 }, FakeReply { .status = 500 }, "failed", true },
        { "a newer notice", CentreTests::success({ { "newestNoticeId", "N9" } }), promotionPage({ 0 }), "success new",
            false },
    };
    // N8 counts as seen in all the cases, which makes N9 in the last one news.
    TLBTool::setNSUserDefaultsValue(Json("N8"), TLRXiaoXiHuoQv::seenNoticeDefaultsKey);
    std::vector<RecordedRequest> promotionRequests;
    for (auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The back end also serves every case; without clearing both of its servers, asked.size()
        // would include the requests of earlier cases.
        backEnd.plain.clearRequests();
        backEnd.secure.clearRequests();
        backEnd.route("POST", checkSummaryPath, row.summary);
        backEnd.route("GET", checkPromotionsPath, row.promotions);
        EXPECT_EQ(run(), row.heard);
        auto asked = backEnd.requestsTo(checkPromotionsPath);
        EXPECT_EQ(asked.size(), row.asksPromotions ? 1u : 0u);
        // Collected across the clearing. The last case asks for no promotions, so the request
        // compared below is the one from "both fail".
        promotionRequests.insert(promotionRequests.end(), asked.begin(), asked.end());
    }
    // The promotion step asks the push host for the first page of type 0, its parameters in "body" of a GET.
    auto& request = promotionRequests;
    ASSERT_FALSE(request.empty());
    EXPECT_EQ(request.back().method, "GET");
    EXPECT_EQ(CentreTests::bodyOf(request.back()),
        (Json { { "token", "device-token" }, { "pageindex", "1" }, { "type", "0" }, { "pagesize", "10" } }));
    EXPECT_TRUE(request.back().queryField("sn"));
}

TEST_F(MessageCheckTest, NothingIsAskedWhileLoggedOut)
{
    // A coupon would be reported as new, so an empty result can come from the login state and not
    // from the reply.
    backEnd.route("POST", checkSummaryPath, CentreTests::success({ { "hasCoupon", 1 } }));
    TLFBaseUserInfo::shared()->isLogined = false;
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(backEnd.requestsTo(checkSummaryPath).empty());
    EXPECT_TRUE(backEnd.requestsTo(checkPromotionsPath).empty());
}
