#include "src/account/messages/TLFMTXiaoXiVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLRXiaoXiHuoQv.h"
#include "src/account/messages/TLFMTXiaoXiCell.h"
#include "src/account/messages/TLMMTXiaoXiModel.h"
#include "src/foundation/TLBTool.h"
#include "src/ui/controls/TLBTableView.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ClassMethodStandIn.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIImageView.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

namespace {

constexpr const char* centreSummaryPath = "/mobile/profile/userMsgCenter.jsp";
constexpr const char* centrePromotionsPath = "/Messagepush/messagelist.ashx";

class MessageCentreTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        ScreenStandIns::reset();
        for (auto* name : { "TLFMTWuLiuVC", "TLFHYMTXXYouHuiVC", "TLNoticeViewController", "TLZiXunVC" })
            ScreenStandIns::replaceScreen(name, { "prop27" });
        TLFBaseUserInfo::shared()->isLogined = true;
        // The states differ on purpose: shipping state "1" is read and gives no dot, consult state
        // "0" is unread and gives one, and notice N16 has a dot until that id is stored as seen.
        backEnd.route("POST", centreSummaryPath,
            CentreTests::success({ { "hasShippingMes", 1 }, { "shippingMesTime", "12-15 18:20" },
                { "shippingMesReadState", "1" }, { "hasConsult", 1 }, { "consultReadState", "0" },
                { "consultTime", "12-14" }, { "newestNoticeId", "N16" }, { "newestNoticeTime", "12-17" } }));
        // Status 0 makes the promotion unread, so its row has a dot; the body 满减 is the text that
        // the tests look for.
        backEnd.route("GET", centrePromotionsPath,
            CentreTests::success({ { "reply",
                { { "pageCount", "2" },
                    { "data",
                        Json::array({ { { "title", "优惠" }, { "body", "满减" }, { "time", "12-16" },
                            { "status", 0 } } }) } } } }));
    }

    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        AccountTest::TearDown();
    }

    void open()
    {
        centre = std::make_shared<TLFMTXiaoXiVC>();
        centre->prop27 = "我的途洛:首页";
        navigation = CentreTests::show(window, centre);
        CentreTests::settle();
        window->layoutIfNeeded();
    }

    // The dots of the rows, in row order.
    std::vector<bool> dots()
    {
        std::vector<bool> shown;
        auto& table = *centre->sbTableView;
        // Asks the data source for the cells instead of reading those on screen, so a row outside
        // the visible part counts too. Every row is expected to give a TLFMTXiaoXiCell.
        for (long row = 0; row < centre->tableViewNumberOfRowsInSection(table, 0); ++row) {
            auto cell = std::dynamic_pointer_cast<TLFMTXiaoXiCell>(
                centre->tableViewCellForRowAtIndexPath(table, NSIndexPath::indexPathForRow(row, 0)));
            shown.push_back(!cell->imgvXiaoxi->isHidden());
        }
        return shown;
    }

    CentreBackEnd backEnd;
    Ref<TLFMTXiaoXiVC> centre;
    Ref<UINavigationController> navigation;
    // Empty until the chat manager has been called with a callback, so a test has to check it
    // before calling it.
    Value::Callback chatState;
    // The token travels in the promotions request; a fixed one lets the whole body be compared.
    ClassMethodStandIn token { "TLRemoteNotificationLogic", "getPushNotificationToken",
        [](const Values&) { return Value("device-token"); } };
    ClassMethodStandIn chat { "TLFZXKFPodManager",
        "getJumpMethodClassWithMessageVC:fromVCType:PageName:unreadMessage:", [this](const Values& arguments) {
            // The callback is the fourth argument, unreadMessage. The size check comes first so
            // that a shorter call is not read past its end, and a later call replaces the callback
            // kept before.
            if (arguments.size() > 3 && arguments[3].callback())
                chatState = *arguments[3].callback();
            return Value();
        } };
};

}

TEST_F(MessageCentreTest, RowsShowEachKindsStateWithItsDot)
{
    open();
    EXPECT_EQ(centre->tableViewNumberOfRowsInSection(*centre->sbTableView, 0), 4);
    for (auto* text :
        { "物流消息", "您有一笔订单已发货", "优惠促销", "满减", "商城公告", "点击查看您的商城公告", "咨询回复" })
        EXPECT_TRUE(CentreTests::showsText(window, text)) << text;
    // Logistics read, the promotion unread, a notice not seen yet, a consultation reply unread.
    EXPECT_EQ(dots(), (std::vector<bool> { false, true, true, true }));
    // The promotions of the centre are the first page of type 0, sent as a GET.
    auto sent = backEnd.requestsTo(centrePromotionsPath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(CentreTests::bodyOf(sent[0]),
        (Json { { "token", "device-token" }, { "pageindex", "1" }, { "type", "0" }, { "pagesize", "10" } }));

    // The chat core reports an open customer service with unread messages: the chat row comes first.
    ASSERT_TRUE(chatState);
    // Two unread messages and an open service. The new row goes on top and moves the others down
    // by one, so the dots {false, true, true, true} become {true, false, true, true, true}.
    // Nothing settles in between: the row has to be there when the callback returns.
    chatState({ Value(2LL), Value(true) });
    EXPECT_EQ(centre->tableViewNumberOfRowsInSection(*centre->sbTableView, 0), 5);
    EXPECT_EQ(dots(), (std::vector<bool> { true, false, true, true, true }));
    EXPECT_TRUE(CentreTests::showsText(window, "小星客服"));
}

TEST_F(MessageCentreTest, OpeningTheNoticesMarksTheNewestAsSeen)
{
    open();
    // Row 2 is the notices row, after logistics and promotions.
    ASSERT_TRUE(UIDriver::selectRow(centre->sbTableView, NSIndexPath::indexPathForRow(2, 0)).ok());
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(TLBTool::getNSUserDefaultsValueForKey(TLRXiaoXiHuoQv::seenNoticeDefaultsKey), Json("N16"));
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> {
            "TLNoticeViewController init", "TLNoticeViewController.prop27=我的途洛:消息中心" }));
    // Back on the centre, which loads again, the notices row has no dot.
    navigation->popViewControllerAnimated(false);
    UIViewController::finishTransitionsInFlight();
    CentreTests::settle();
    // Compared with the first load just the third dot is gone, because N16 now equals the stored
    // id. The two summary requests show that the rows were loaded again and not merely kept.
    EXPECT_EQ(dots(), (std::vector<bool> { false, true, false, true }));
    EXPECT_EQ(backEnd.requestsTo(centreSummaryPath).size(), 2u);
}

TEST_F(MessageCentreTest, AnEmptyPromotionReplyKeepsTheRowAsItWas)
{
    open();
    backEnd.route("GET", centrePromotionsPath,
        CentreTests::success({ { "reply", { { "pageCount", "0" }, { "data", Json::array() } } } }));
    // Calls the promotion request by itself, so no summary reply can be what keeps or changes the
    // row.
    centre->req_URL_MTCuxiao();
    CentreTests::settle();
    EXPECT_TRUE(CentreTests::showsText(window, "满减"));
    // A failed summary keeps the rows.
    backEnd.route("POST", centreSummaryPath, FakeReply { .status = 500 });
    centre->req_URL_MTXiaoXi();
    CentreTests::settle();
    EXPECT_TRUE(CentreTests::showsText(window, "您有一笔订单已发货"));
}
