#include "src/account/messages/TLFMTWuLiuVC.h"

#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace {

constexpr const char* shippingPath = "/mobile/profile/shippinglist.jsp";

class LogisticsMessagesTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        ScreenStandIns::reset();
        // The tracking screen belongs to the orders.
        ScreenStandIns::replaceScreen("TLFDingDanGenZongVC", { "strOrderId", "strShippingGroupId", "prop27" });
    }

    void TearDown() override
    {
        ScreenStandIns::restoreReplaced();
        ScreenStandIns::reset();
        AccountTest::TearDown();
    }

    void open()
    {
        list = std::make_shared<TLFMTWuLiuVC>();
        navigation = CentreTests::show(window, list);
        CentreTests::settle();
        window->layoutIfNeeded();
    }

    CentreBackEnd backEnd;
    Ref<TLFMTWuLiuVC> list;
    Ref<UINavigationController> navigation;
};

}

TEST_F(LogisticsMessagesTest, EventsShowAsShippedOrSignedForAndOpenTheTracking)
{
    backEnd.route("POST", shippingPath,
        CentreTests::success({ { "newShippingList",
            Json::array({ { { "orderId", "5100" }, { "shippingType", 1 }, { "productName", "电视" },
                              { "time", "12-15" }, { "shippingGroupId", "6100" } },
                { { "shippingType", "2" }, { "productName", "耳机" }, { "time", "12-12" } } }) } }));
    open();
    for (auto* text : { "您有一笔订单已发货", "您购买的电视已发货，感谢您的选购，请您关注物流状态，准备查收。", "12-15",
             "您有一笔订单已签收", "您购买的耳机已签收，感谢您对途洛的支持，欢迎您再次选购。" })
        EXPECT_TRUE(CentreTests::showsText(window, text)) << text;
    for (long row : { 0, 1 }) {
        list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(row, 0));
        UIViewController::finishTransitionsInFlight();
    }
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFDingDanGenZongVC init", "TLFDingDanGenZongVC.strOrderId=5100",
            "TLFDingDanGenZongVC.strShippingGroupId=6100", "TLFDingDanGenZongVC init",
            "TLFDingDanGenZongVC.strOrderId=", "TLFDingDanGenZongVC.strShippingGroupId=" }));
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
}

TEST_F(LogisticsMessagesTest, AFailureOffersARetryAndNoEventsSaySo)
{
    std::atomic<int> tries { 0 }; // Counted on a server thread.
    backEnd.route("POST", shippingPath, [&](const RecordedRequest&) {
        if (++tries == 1)
            return FakeReply { .status = 500 };
        return CentreTests::success({ { "newShippingList",
            Json::array({ { { "orderId", "1" }, { "shippingType", 1 }, { "productName", "杯子" } } }) } });
    });
    open();
    ASSERT_TRUE(list->superViewWarning);
    auto retry = list->superViewWarning->blockWarningBtnEvent;
    ASSERT_TRUE(retry);
    retry(0);
    CentreTests::settle();
    EXPECT_EQ(list->maryWuliu.size(), 1u);

    backEnd.route("POST", shippingPath, CentreTests::success());
    auto empty = std::make_shared<TLFMTWuLiuVC>();
    navigation->pushViewController(empty, false);
    UIViewController::finishTransitionsInFlight();
    CentreTests::settle();
    ASSERT_TRUE(empty->superViewWarning);
    EXPECT_EQ(empty->superViewWarning->strSubHeading().value_or(""), "您还没有物流信息");
}
