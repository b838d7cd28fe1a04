#include "src/account/history/TLMyYuYueCell.h"
#include "src/account/history/TLMyYuYueModel.h"
#include "src/account/history/TLMyYuYueVC.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/product/TLFPTGoodsDetailController.h"
#include "src/ui/base/TLLoadMoreCell.h"
#include "src/ui/controls/TLBButton.h"
#include "tests/account/centre/CentreTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIAlertView.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UINavigationController.h"
#include "platform/ui/UITableView.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace ReservationsTests {

constexpr const char* listPath = "/mobile/profile/reserve/userReserveGoodsList.jsp";
constexpr const char* cartPath = "/mobile/order/cart/cartAdd.jsp";

Json reservation(int number, const std::string& user = "1", const std::string& sale = "2")
{
    auto text = std::to_string(number);
    return { { "productId", "G" + text }, { "skuId", "S" + text }, { "productImagePath", "" }, { "reserveState", sale },
        { "userReserveState", user }, { "orderId", "O" + text }, { "reserveTime", "1500000000" },
        { "rushbuyStartTime", "1500003600" } };
}

class ReservationsTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        appDelegate->mainWindow = window;
    }

    void TearDown() override
    {
        reservations.reset();
        navigation.reset();
        AccountTest::TearDown();
    }

    // Answers pages of `total` reservations, 10 to a page.
    void routeTotal(int total)
    {
        backEnd.route("POST", listPath, [total](const RecordedRequest& request) {
            auto body = CentreTests::bodyOf(request);
            int page = body.value("currentPage", 1);
            Json list = Json::array();
            for (int number = (page - 1) * 10 + 1; number <= std::min(total, page * 10); ++number)
                list.push_back(reservation(number));
            return FakeReply { .body = Json { { "isSuccess", "Y" }, { "goodsList", list } }.dump() };
        });
    }

    void open()
    {
        reservations = std::make_shared<TLMyYuYueVC>();
        navigation = CentreTests::show(window, reservations);
        settle();
    }

    void settle()
    {
        CentreTests::settle();
        UIViewController::finishTransitionsInFlight();
        window->layoutIfNeeded();
        Clock::advance(0.5);
        CentreTests::settle();
    }

    // Scrolls to the load-more row, which asks for the next page.
    void showLoadMoreRow()
    {
        auto sections = reservations->yuYueTableView->numberOfSections();
        reservations->yuYueTableView->scrollToRowAtIndexPath(
            NSIndexPath(sections - 1, 0), UITableViewScrollPosition::Bottom, false);
        window->layoutIfNeeded();
        settle();
    }

    CentreBackEnd backEnd;
    Ref<TLMyYuYueVC> reservations;
    Ref<UINavigationController> navigation;
};

TEST_F(ReservationsTest, PagesByTensAsTheLoadMoreRowShows)
{
    routeTotal(25);
    open();
    EXPECT_EQ(reservations->dataArray.size(), 10u);
    EXPECT_TRUE(reservations->showIndicator);
    showLoadMoreRow();
    EXPECT_EQ(reservations->dataArray.size(), 20u);
    EXPECT_TRUE(reservations->showIndicator);
    showLoadMoreRow();
    EXPECT_EQ(reservations->dataArray.size(), 25u);
    EXPECT_FALSE(reservations->showIndicator);
    EXPECT_EQ(reservations->yuYueTableView->numberOfSections(), 25);
    EXPECT_EQ(backEnd.requestsTo(listPath).size(), 3u);
}

// A further page that fails keeps the reservations shown, uncovered; the next time the list is drawn to its end that
// page is asked again and joins the list.
TEST_F(ReservationsTest, AFailedFurtherPageIsAskedAgainByTheNextPull)
{
    int pageTwoAsked = 0;
    backEnd.route("POST", listPath, [&pageTwoAsked](const RecordedRequest& request) {
        int page = CentreTests::bodyOf(request).value("currentPage", 1);
        if (page == 2 && ++pageTwoAsked == 1)
            return FakeReply { .status = 500, .body = "{}" };
        Json list = Json::array();
        for (int number = (page - 1) * 10 + 1; number <= std::min(15, page * 10); ++number)
            list.push_back(reservation(number));
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "goodsList", list } }.dump() };
    });
    open();
    showLoadMoreRow();
    ASSERT_EQ(pageTwoAsked, 1);
    EXPECT_EQ(reservations->dataArray.size(), 10u);
    EXPECT_FALSE(CentreTests::showsText(window, "网络请求失败,请检查你的网络"));
    EXPECT_TRUE(CentreTests::showsText(window, "加载更多..."));

    reservations->yuYueTableView->scrollToRowAtIndexPath(NSIndexPath(0, 0), UITableViewScrollPosition::Top, false);
    window->layoutIfNeeded();
    showLoadMoreRow();
    EXPECT_EQ(pageTwoAsked, 2);
    EXPECT_EQ(reservations->dataArray.size(), 15u);
    EXPECT_EQ(reservations->dataArray.back()->productId, "G15");
    EXPECT_FALSE(reservations->showIndicator);
}

TEST_F(ReservationsTest, ExactlyTenEndsWithAnEmptyPage)
{
    routeTotal(10);
    open();
    showLoadMoreRow();
    EXPECT_EQ(backEnd.requestsTo(listPath).size(), 2u);
    EXPECT_EQ(reservations->dataArray.size(), 10u);
    EXPECT_FALSE(reservations->showIndicator);
}

TEST_F(ReservationsTest, NoReservationShowsTheEmptyView)
{
    routeTotal(0);
    open();
    EXPECT_TRUE(CentreTests::showsText(window, "您暂无预约商品"));
    EXPECT_TRUE(reservations->isLoading);
}

TEST(ReservationStateTest, TheFirstMatchingLineApplies)
{
    using Action = TLMyYuYueCell::Action;
    struct Case {
        const char* user;
        const char* sale;
        const char* state;
        const char* button;
        Action action;
    };
    for (auto& each : std::vector<Case> { { "1", "1", "预约中", "等待开抢", Action::None },
             { "1", "2", "抢购中", "立即抢购", Action::AddToCart },
             { "2", "3", "抢购成功", "查看订单", Action::OrderDetail },
             { "2", "1", "抢购成功", "查看订单", Action::OrderDetail },
             { "1", "3", "已结束", "查看商品", Action::GoodsPage },
             { "0", "3", "已结束", "查看商品", Action::GoodsPage } }) {
        auto look = TLMyYuYueCell::lookOf(each.user, each.sale);
        EXPECT_TRUE(look.matched) << each.user << each.sale;
        EXPECT_EQ(look.stateText, each.state) << each.user << each.sale;
        EXPECT_EQ(look.buttonTitle, each.button) << each.user << each.sale;
        EXPECT_EQ(look.action, each.action) << each.user << each.sale;
    }
    EXPECT_FALSE(TLMyYuYueCell::lookOf("1", "4").matched);
    EXPECT_EQ(TLMyYuYueCell::lookOf("1", "1").buttonImage, "myTulo_yuYue_gray_btn.png");
}

TEST(ReservationStateTest, EpochZeroIsTheStartOf1970InShanghai)
{
    EXPECT_EQ(TLMyYuYueCell::changeDateFormatter(0), "1970-01-01 08:00");
    EXPECT_EQ(TLMyYuYueCell::changeDateFormatter(1500000000), "2017-07-14 10:40");
}

TEST_F(ReservationsTest, EmptyAndZeroTimesShow1970)
{
    backEnd.route("POST", listPath, [](const RecordedRequest&) {
        auto entry = reservation(1);
        entry["reserveTime"] = "";
        entry["rushbuyStartTime"] = "0";
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "goodsList", { entry } } }.dump() };
    });
    open();
    auto cell = std::dynamic_pointer_cast<TLMyYuYueCell>(
        reservations->yuYueTableView->cellForRowAtIndexPath(NSIndexPath(0, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->yuYueDateLabel->text(), "1970-01-01 08:00");
    EXPECT_EQ(cell->rushBuyDateLabel->text(), "1970-01-01 08:00");
}

TEST_F(ReservationsTest, AddToCartAnswersWithAnAlert)
{
    routeTotal(1);
    backEnd.route("POST", cartPath, CentreTests::success({ { "isSubmit", "N" }, { "failReason", "库存不足" } }));
    open();
    reservations->yuYueButtonClicked(reservations->dataArray[0]);
    settle();
    auto body = backEnd.lastBodyTo(cartPath);
    EXPECT_EQ(body.value("number", ""), "1");
    EXPECT_EQ(body.value("skuID", ""), "S1");
    EXPECT_EQ(body.value("goodsNo", ""), "G1");
    auto& alerts = AlertPresenter::shared().visibleAlerts();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back()->alertMessage(), "库存不足");
    EXPECT_FALSE(reservations->alertCart);
    AlertPresenter::shared().tapButton("确定");

    // Not put in the cart and no words why: never an empty alert.
    backEnd.route("POST", cartPath, CentreTests::success({ { "isSubmit", "N" } }));
    reservations->yuYueButtonClicked(reservations->dataArray[0]);
    settle();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back()->alertMessage(), "服务器开小差儿了，请稍后再试");
    AlertPresenter::shared().tapButton("确定");

    backEnd.route("POST", cartPath, CentreTests::success({ { "isSubmit", "Y" } }));
    reservations->yuYueButtonClicked(reservations->dataArray[0]);
    settle();
    ASSERT_TRUE(reservations->alertCart);
    EXPECT_EQ(reservations->alertCart->message, "加入购物车成功！");
}

TEST_F(ReservationsTest, TheButtonsOpenTheOrderOrTheGoods)
{
    backEnd.route("POST", listPath, [](const RecordedRequest&) {
        Json list = { reservation(1, "1", "1"), reservation(2, "2", "3"), reservation(3, "1", "3") };
        return FakeReply { .body = Json { { "isSuccess", "Y" }, { "goodsList", list } }.dump() };
    });
    open();
    ASSERT_EQ(reservations->dataArray.size(), 3u);
    reservations->yuYueButtonClicked(reservations->dataArray[0]);
    EXPECT_EQ(navigation->topViewController(), reservations);
    EXPECT_TRUE(backEnd.requestsTo(cartPath).empty());

    reservations->yuYueButtonClicked(reservations->dataArray[1]);
    auto order = std::dynamic_pointer_cast<TLFDingDanXiangQingVC>(navigation->topViewController());
    ASSERT_TRUE(order);
    EXPECT_EQ(order->strOrderId, "O2");
    navigation->popViewControllerAnimated(false);

    reservations->yuYueButtonClicked(reservations->dataArray[2]);
    auto goods = std::dynamic_pointer_cast<TLFPTGoodsDetailController>(navigation->topViewController());
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->goodsNo, "G3");
    EXPECT_EQ(goods->skuId, "S3");
    EXPECT_EQ(goods->prop27, "我的预约");
}

TEST_F(ReservationsTest, AnExpiredSessionEndsBothRequests)
{
    routeTotal(1);
    open();
    backEnd.route("POST", listPath, CentreTests::success({ { "isSessionExpired", "Y" } }));
    backEnd.route("POST", cartPath, CentreTests::success({ { "isSessionExpired", "Y" } }));
    reservations->yuYueButtonClicked(reservations->dataArray[0]);
    reservations->post_yuYueList_URL();
    settle();
    EXPECT_FALSE(reservations->alertCart);
    EXPECT_EQ(reservations->dataArray.size(), 1u);
}

}
