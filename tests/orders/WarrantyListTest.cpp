/*
 * Drives the warranty order list against a fake back end: its paging, its empty and failed states,
 * the loading indicator and the four actions of a row. The fixture answers the list path with
 * prepared pages, opens the screen by its registered class name and reads the requested pages back
 * from the recorded bodies. The paging tests watch the model's floorcount, the page counter from
 * which the next request is derived.
 */
#include "src/network/SBRequest.h"
#include "src/orders/warranty/TlMyYanBaoVC.h"

#include "tests/orders/OrderChangeFixture.h"

#include "src/hybrid/web/TLWebViewController.h"
#include "src/orders/detail/TLFDingDanXiangQingVC.h"
#include "src/orders/warranty/TLMyYanBaoCell.h"
#include "src/orders/warranty/TLYanBaoModel.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/controls/TLBTableView.h"
#include "src/ui/controls/TLCWarningView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UINavigationController.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char* warrantyPath = "/mobile/profile/myWarrantyOrder.jsp";

// Numbers run on from first, so warrantyPage(1, 10) holds the eleventh entry, O11, and a count of
// 0 is a successful page without entries. The contract number contains a blank and an ampersand,
// which its web address has to escape, and the warranty product name comes as a number instead of
// text.
Json warrantyPage(int count, int first = 0)
{
    Json entries = Json::array();
    for (int index = first; index < first + count; ++index) {
        auto number = std::to_string(index + 1);
        entries.push_back({ { "orderId", "O" + number }, { "shippingGroupId", "S" + number },
            { "warrantyContraceNo", "YB " + number + "&x" }, { "warrantyProductName", 2 },
            { "warrantyProductId", "W" + number }, { "mainProductName", "商品" + number },
            { "mainProductId", "P" + number }, { "mainSku", "PS" + number } });
    }
    return { { "isSuccess", "Y" }, { "warranty", entries } };
}

class WarrantyListTest : public testing::Test, public OrderChangeFixture {
protected:
    void SetUp() override { setUp(); }
    void TearDown() override { tearDown(); }

    // Pages by number: a reply each, or a failure past the end of `pages`.
    void pages(std::vector<Json> replies)
    {
        // The answers are copied into the handler because it runs after this call has returned.
        // Pages count from 1, so page 2 takes the second reply; a body without a page reads as 0
        // and gets status 500, like a page past the end.
        backEnd.route("POST", warrantyPath, [replies](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"));
            auto page = static_cast<size_t>(std::atoi(body.value("currentPage", "0").c_str()));
            return page >= 1 && page <= replies.size() ? FakeReply { .body = replies[page - 1].dump() }
                                                       : FakeReply { .status = 500 };
        });
    }

    // Returns with the first page answered. Tests that look at a request still on its way create
    // the screen themselves.
    Ref<TlMyYanBaoVC> open()
    {
        auto screen = std::dynamic_pointer_cast<TlMyYanBaoVC>(ClassRegistry::shared().create("TlMyYanBaoVC"));
        screen->prop27 = "我的途洛:订单查询";
        push(screen);
        settle();
        return screen;
    }

    void pullUp(const Ref<TlMyYanBaoVC>& screen)
    {
        Clock::advance(2);
        screen->didBeginLoadData(*screen->tView->pullUpView);
        settle();
    }

    std::vector<std::string> pagesAsked() const
    {
        std::vector<std::string> asked;
        for (auto& body : bodies(warrantyPath))
            asked.push_back(body.value("currentPage", "?") + "/" + body.value("pageSize", "?"));
        return asked;
    }
};

TEST_F(WarrantyListTest, PagesAccumulateAndTheFloorStepsBackAfterAnEmptyOrFailedPage)
{
    // floor is the page counter after the pulls. A later page that is empty or fails leaves it at
    // 1 instead of 2, and a failed first page leaves it at 0, so the same page can be asked for
    // again; an empty first page keeps 1. A null toast means that no message is checked.
    struct Case {
        const char* name;
        std::vector<Json> replies;
        int pulls;
        std::string floor;
        size_t rows;
        const char* toast;
    } cases[] = {
        { "a first page empty", { warrantyPage(0) }, 0, "1", 0, nullptr },
        { "a later page empty", { warrantyPage(10), warrantyPage(0) }, 1, "1", 10, "没有更多了" },
        // A server error is an answer that came, and is told as one.
        { "a later page failed", { warrantyPage(10) }, 1, "1", 10, "服务器开小差儿了，请稍后再试" },
        { "a first page failed", {}, 0, "0", 0, nullptr },
        { "two full pages", { warrantyPage(10), warrantyPage(1, 10) }, 1, "2", 11, nullptr },
    };
    for (auto& test : cases) {
        SCOPED_TRACE(test.name);
        pages(test.replies);
        auto screen = open();
        for (int pull = 0; pull < test.pulls; ++pull)
            pullUp(screen);
        EXPECT_EQ(screen->model->floorcount, test.floor);
        EXPECT_EQ(screen->model->tablearray.size(), test.rows);
        EXPECT_EQ(screen->tView->numberOfRowsInSection(0), static_cast<long>(test.rows));
        if (test.toast) {
            EXPECT_TRUE(showsText(test.toast));
        }
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(WarrantyListTest, EmptyAndFailedFirstPagesShowTheirViewsAndTheNextPullAsksAgain)
{
    pages({ warrantyPage(0) });
    auto empty = open();
    ASSERT_TRUE(empty->superViewWarning);
    EXPECT_TRUE(showsText("您还没有相关订单"));
    // The empty first page leaves the floor at 1: the next pull asks for page 2.
    pullUp(empty);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1/10", "2/10" }));

    pages({});
    auto failed = open();
    ASSERT_TRUE(failed->noNetView);
    // Behind the failure view the list cannot be scrolled, so the retry comes from the view
    // itself. The counter is at 0, so it asks for page 1; the new route serves no other page, and
    // two rows prove it.
    EXPECT_FALSE(failed->tView->scrollEnabled);
    pages({ warrantyPage(2) });
    failed->homeNotNetViewRefresh(*failed->noNetView);
    settle();
    EXPECT_FALSE(failed->noNetView);
    EXPECT_EQ(failed->model->tablearray.size(), 2u);
}

TEST_F(WarrantyListTest, OnlyTheFirstPageShowsTheIndicator)
{
    pages({ warrantyPage(10), warrantyPage(1, 10) });
    // The delay keeps a page on its way long enough to look at its request.
    backEnd.route("POST", warrantyPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        return FakeReply { .body = warrantyPage(body.value("currentPage", "1") == "1" ? 10 : 1).dump(),
            .delayMilliseconds = 200 };
    });
    auto screen = std::dynamic_pointer_cast<TlMyYanBaoVC>(ClassRegistry::shared().create("TlMyYanBaoVC"));
    push(screen);
    EXPECT_TRUE(screen->model->yanBaoRequset->viewIndicator.lock());
    settle();
    screen->didBeginLoadData(*screen->tView->pullUpView);
    EXPECT_FALSE(screen->model->yanBaoRequset->viewIndicator.lock());
    settle();
}

TEST_F(WarrantyListTest, APullUpWhileAPageLoadsSkipsNoPage)
{
    backEnd.route("POST", warrantyPath, [](const RecordedRequest& request) {
        auto body = Json::parse(request.field("body").value_or("{}"));
        auto page = std::atoi(body.value("currentPage", "1").c_str());
        // Page 1 takes 300 ms and later ones answer at once, so a pull let through during the wait
        // would bring page 2 in first. The expected requests show that the early pull neither
        // sends anything nor moves the counter.
        return FakeReply { .body = warrantyPage(10, (page - 1) * 10).dump(), .delayMilliseconds = page == 1 ? 300 : 0 };
    });
    auto screen = std::dynamic_pointer_cast<TlMyYanBaoVC>(ClassRegistry::shared().create("TlMyYanBaoVC"));
    push(screen);
    screen->didBeginLoadData(*screen->tView->pullUpView);
    settle();
    pullUp(screen);
    EXPECT_EQ(pagesAsked(), (std::vector<std::string> { "1/10", "2/10" }));
    ASSERT_EQ(screen->model->tablearray.size(), 20u);
    EXPECT_EQ(screen->model->tablearray[0].value("orderId", ""), "O1");
    EXPECT_EQ(screen->model->floorcount, "2");
}

TEST_F(WarrantyListTest, TheFourActionsOpenTheContractTheOrderAndTheProducts)
{
    pages({ warrantyPage(1) });
    auto screen = open();
    // Pops back to the list after noting the top screen, so the next action starts from the same
    // place.
    auto act = [&](long long code) {
        screen->selectcellwithindex(NSIndexPath::indexPathForRow(0, 0), Value(code));
        UIViewController::finishTransitionsInFlight();
        auto top = navigation->topViewController();
        navigation->popToViewController(screen, false);
        return top;
    };
    auto web = std::dynamic_pointer_cast<TLWebViewController>(act(TLMyYanBaoCell::contractCode));
    ASSERT_TRUE(web);
    // The contract number stays one query value.
    EXPECT_TRUE(
        web->strCurUrl.starts_with("https://m.tulo.example/warranty_contract.html?warrantyContraceNo=YB%201%26x"))
        << web->strCurUrl;
    EXPECT_FALSE(web->isShowCloseButton);

    auto detail = std::dynamic_pointer_cast<TLFDingDanXiangQingVC>(act(TLMyYanBaoCell::orderCode));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->strOrderId, "O1");
    EXPECT_EQ(detail->strShippingGroupId, "S1");
    EXPECT_EQ(detail->intDuration, 1);
    EXPECT_EQ(detail->prop27, "");

    ScreenStandIns::log().clear();
    act(TLMyYanBaoCell::warrantyProductCode);
    act(TLMyYanBaoCell::mainProductCode);
    EXPECT_EQ(ScreenStandIns::log(),
        (std::vector<std::string> { "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=W1",
            "TLFPTGoodsDetailController.skuId=", "TLFPTGoodsDetailController.prop27=我的延保",
            "TLFPTGoodsDetailController init", "TLFPTGoodsDetailController.goodsNo=P1",
            "TLFPTGoodsDetailController.skuId=PS1", "TLFPTGoodsDetailController.prop27=我的延保" }));
}

}
