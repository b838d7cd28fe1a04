/*
 * Checks the promotions list: how it pages, what it does when a page fails or there is no device
 * token, and what a tapped card hands to the push handler. The paging handlers read the page
 * number from the request's body and answer with that page, so the titles held and the page
 * numbers sent tell together whether a page was skipped or loaded twice. Pull-ups are made by
 * calling didBeginLoadData() with the table's own pull-up view once the screen is shown.
 */
#include "src/account/messages/TLFHYMTXXYouHuiVC.h"

#include "src/account/messages/TLMHYMTXXYouHuiModel.h"
#include "src/ui/base/RefreshTableView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* listPromotionsPath = "/Messagepush/messagelist.ashx";

// Page `page` of three messages numbered from it; the content of the first is a push payload, of the others not.
Json promotionItems(int page)
{
    Json items = Json::array();
    for (int index = 0; index < 3; ++index) {
        // Numbers run on across pages: page 2 gives (2 - 1) * 3 + 0 + 1 = 4, then 5 and 6. A page
        // loaded twice would show up as repeated titles.
        int number = (page - 1) * 3 + index + 1;
        items.push_back({ { "id", std::to_string(number) }, { "title", "消息" + std::to_string(number) },
            { "time", "12-0" + std::to_string(page) }, { "status", 1 }, { "body", "正文" },
            { "content", index == 0 ? R"({"sT":"1","sP":{"id":"N7","t":"2"}})" : "not json" } });
    }
    return items;
}

class PromotionMessagesTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        tokenText = "device-token";
    }

    void open()
    {
        promotions = std::make_shared<TLFHYMTXXYouHuiVC>();
        promotions->prop27 = "我的途洛:消息中心";
        navigation = CentreTests::show(window, promotions);
        CentreTests::settle();
    }

    std::vector<std::string> titles() const
    {
        std::vector<std::string> shown;
        // Reads the messages the screen holds, not its labels, so messages below the visible part
        // are included.
        for (auto& item : promotions->maryYouhui)
            shown.push_back(item->title);
        return shown;
    }

    CentreBackEnd backEnd;
    Ref<TLFHYMTXXYouHuiVC> promotions;
    Ref<UINavigationController> navigation;
    std::string tokenText;
    ClassMethodStandIn token { "TLRemoteNotificationLogic", "getPushNotificationToken",
        [this](const Values&) { return Value(tokenText); } };
};

}

TEST_F(PromotionMessagesTest, ADeviceWithoutATokenShowsTheEmptyView)
{
    tokenText.clear();
    // The token has to be sent as an empty string. A body without the key would give "?", miss the
    // refusal and get the 500 instead.
    backEnd.route("GET", listPromotionsPath, [](const RecordedRequest& request) {
        if (CentreTests::bodyOf(request).value("token", "?").empty())
            return FakeReply { .body = R"({"isSuccess":"N","errorMsg":"设备Token不能为空!"})" };
        return FakeReply { .status = 500 };
    });
    open();
    ASSERT_TRUE(promotions->superViewWarning);
    EXPECT_EQ(promotions->superViewWarning->strSubHeading().value_or(""), "暂时没有相关内容");
    EXPECT_TRUE(promotions->superViewWarning->aryBtns().empty()) << "no retry";
    // This list asks for type 1, while the message centre and the check for new messages ask for
    // type 0.
    EXPECT_EQ(CentreTests::bodyOf(backEnd.requestsTo(listPromotionsPath).at(0)).value("type", ""), "1");
}

TEST_F(PromotionMessagesTest, AFailedPageIsRetriedAndEveryPageShowsOnce)
{
    std::atomic<int> pageThreeTries { 0 }; // Counted on a server thread.
    backEnd.route("GET", listPromotionsPath, [&](const RecordedRequest& request) {
        auto page = std::stoi(CentreTests::bodyOf(request).value("pageindex", "1"));
        // The counter moves for page 3 alone, as && stops at the first false part. Its first try
        // gives 1 and fails, its second gives 2 and is answered.
        if (page == 3 && ++pageThreeTries == 1)
            return FakeReply { .status = 500 };
        return CentreTests::success({ { "reply",
            { { "pageCount", "3" }, { "pageIndex", std::to_string(page) }, { "data", promotionItems(page) } } } });
    });
    open();
    auto& pullUp = *promotions->sbTableView->pullUpView;
    EXPECT_TRUE(pullUp.hasMore());
    // The first pull brings page 2, the second fails on page 3, which leaves 2 * 3 = 6 messages.
    for (int pull = 0; pull < 2; ++pull) {
        promotions->didBeginLoadData(pullUp);
        CentreTests::settle();
    }
    // The failed page keeps the six shown, with no view over them; the next pull asks for that page again.
    EXPECT_FALSE(promotions->superViewWarning);
    EXPECT_EQ(titles().size(), 6u);
    promotions->didBeginLoadData(pullUp);
    CentreTests::settle();
    EXPECT_EQ(titles(),
        (std::vector<std::string> { "消息1", "消息2", "消息3", "消息4", "消息5", "消息6", "消息7", "消息8", "消息9" }));
    // Page 3 has arrived and pageCount is 3, so there is nothing left to pull.
    EXPECT_FALSE(pullUp.hasMore());
    std::vector<std::string> pages;
    for (auto& request : backEnd.requestsTo(listPromotionsPath))
        pages.push_back(CentreTests::bodyOf(request).value("pageindex", ""));
    // The repeated 3 is the retry: a failed page does not move the page number on, or the next
    // pull would have asked for page 4 and lost three messages.
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2", "3", "3" }));
}

TEST_F(PromotionMessagesTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    backEnd.route("GET", listPromotionsPath, [](const RecordedRequest& request) {
        auto page = std::stoi(CentreTests::bodyOf(request).value("pageindex", "1"));
        auto reply = CentreTests::success({ { "reply",
            { { "pageCount", "3" }, { "pageIndex", std::to_string(page) }, { "data", promotionItems(page) } } } });
        // Keeps the first page on its way long enough for the pull-up below to meet it.
        reply.delayMilliseconds = 200;
        return reply;
    });
    // Shown without open(), which settles and would let the first page arrive before the pull.
    promotions = std::make_shared<TLFHYMTXXYouHuiVC>();
    navigation = CentreTests::show(window, promotions);
    auto& pullUp = *promotions->sbTableView->pullUpView;
    // The first page has not arrived yet.
    promotions->didBeginLoadData(pullUp);
    CentreTests::settle();
    // With page 1 in, the same call now asks for page 2: three loads were started and two requests
    // sent.
    promotions->didBeginLoadData(pullUp);
    CentreTests::settle();
    std::vector<std::string> pages;
    for (auto& request : backEnd.requestsTo(listPromotionsPath))
        pages.push_back(CentreTests::bodyOf(request).value("pageindex", ""));
    EXPECT_EQ(pages, (std::vector<std::string> { "1", "2" }));
    EXPECT_EQ(titles().size(), 6u);
}

TEST_F(PromotionMessagesTest, ACardOpensItsPushTarget)
{
    std::vector<std::string> dispatched;
    // Declared after dispatched, which its lambda fills, so it is gone before the vector is.
    ClassMethodStandIn dispatch(
        "TLRemoteNotificationLogic", "handlePushNotify:pushData:", [&](const Values& arguments) {
            dispatched.push_back(ScreenStandIns::describe(arguments));
            return Value();
        });
    backEnd.route("GET", listPromotionsPath,
        CentreTests::success({ { "reply", { { "pageCount", "1" }, { "data", promotionItems(1) } } } }));
    open();
    // Each message is a section of its own with one row, so the section of an index path picks the
    // card: (0, 0) is the first message and (0, 1) the second.
    ASSERT_EQ(promotions->numberOfSectionsInTableView(*promotions->sbTableView), 3);
    promotions->tableViewDidSelectRowAtIndexPath(*promotions->sbTableView, NSIndexPath::indexPathForRow(0, 0));
    promotions->tableViewDidSelectRowAtIndexPath(*promotions->sbTableView, NSIndexPath::indexPathForRow(0, 1));
    // The id and t inside sP are copied to the top level as spid and spt, and sP itself stays.
    // Content that is not JSON is still handed on, as an empty object.
    EXPECT_EQ(dispatched,
        (std::vector<std::string> {
            R"(<UINavigationController> {"sP":{"id":"N7","t":"2"},"sT":"1","spid":"N7","spt":"2"})",
            "<UINavigationController> {}" }));
    // A number stays a number when copied, and without a t there is no spt.
    EXPECT_EQ(
        TLFHYMTXXYouHuiVC::pushPayload(R"({"sP":{"id":5}})"), (Json { { "sP", { { "id", 5 } } }, { "spid", 5 } }));
}
