#pragma once

#include "src/orders/returns/THHPagedListVC.h"
#include "src/orders/returns/TLFWdtlTHHMainVC.h"
#include "tests/orders/OrderListScreenTest.h"

#include "platform/core/Clock.h"
#include "platform/kits/RecordingAnalyticsKit.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/UIApplication.h"

#include <algorithm>
#include <string>
#include <vector>

// The returns lists' tests: the loopback back end, a window with a navigation controller, the recording analytics
// kit and the alerts, with the stand-ins the lists open by name recording what they hear.
class ReturnsListTest : public OrderListScreenTest {
protected:
    static constexpr const char* applyPath = "/mobile/profile/return/newReturnApplyRecords.jsp";
    static constexpr const char* progressPath = "/mobile/profile/return/newReturnRecordsList.jsp";
    static constexpr const char* cancelPath = "/mobile/profile/return/newCancelReturnRequest.jsp";
    static constexpr const char* refundPath = "/mobile/profile/return/newRefundRecordList.jsp";

    class AppDelegate : public UIApplicationDelegate {
    public:
        Ref<UIWindow> window() const override { return appWindow; }
        Ref<UIWindow> appWindow;
    };

    void SetUp() override
    {
        OrderListScreenTest::SetUp();
        delegate = std::make_shared<AppDelegate>();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        AlertPresenter::shared().resetForTesting();
        RecordingAnalyticsKit::shared().resetForTesting();
        ScreenStandIns::reset();
        ScreenStandIns::replaceScreen("TLFWdtlTHHProgressDetailVC", { "prop27" }, { "setStrReturnRequestId:" });
        ScreenStandIns::replaceScreen("TLFWdtlTHHCashBackVC", { "prop27" }, { "setStrReturnRequestId:" });
        ScreenStandIns::replaceScreen("TLFPTGoodsDetailController", { "prop27", "goodsNo", "skuId" });
        ScreenStandIns::replaceScreen("TLDingDanXiangQingVC", { "prop27", "strOrderId" });
    }
    void TearDown() override
    {
        navigation->popToRootViewControllerAnimated(false);
        UIViewController::finishTransitionsInFlight();
        TestSupport::settleNetwork();
        AlertPresenter::shared().resetForTesting();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        OrderListScreenTest::TearDown();
    }

    // The replies of a returns list by the page it asks for ("currentPage" is decimal text); other pages fail with
    // status 500.
    void routePages(const std::string& path, const std::map<long long, Json>& replies)
    {
        backEnd.route("POST", path, [replies](const RecordedRequest& request) {
            auto body = Json::parse(request.field("body").value_or("{}"), nullptr, false);
            auto page = body.is_object() ? body.value("currentPage", std::string()) : std::string();
            for (auto& [number, reply] : replies)
                if (std::to_string(number) == page)
                    return FakeReply { .body = reply.dump() };
            return FakeReply { .status = 500 };
        });
    }

    // The returns main screen on the navigation stack, its first list's request answered.
    Ref<TLFWdtlTHHMainVC> openHost(size_t requests = 1)
    {
        auto host = std::make_shared<TLFWdtlTHHMainVC>();
        host->prop27 = "我的途洛:首页:已登录";
        push(host);
        settleRequests(requests);
        Clock::advance(1);
        return host;
    }

    // A list of its own on the navigation stack, without a host, its first page answered.
    template <class List> Ref<List> openList()
    {
        auto list = std::make_shared<List>();
        list->prop27 = "我的途洛:首页";
        push(list);
        settleMore(1);
        return list;
    }

    // The host's page shown as a swipe or a title tap leaves it; a first showing answers the list's request.
    void showPage(const Ref<TLFWdtlTHHMainVC>& host, long index)
    {
        auto before = backEnd.requestCount();
        host->categaryBar->automaticScroll(index);
        Clock::advance(1);
        EXPECT_EQ(host->categaryBar->intIndex, index);
        EXPECT_TRUE(TestSupport::runUntil([&] { return backEnd.requestCount() > before; }));
        TestSupport::settleNetwork();
        Clock::advance(1);
        window->layoutIfNeeded();
    }

    template <class List> static Ref<List> listOf(const Ref<TLFWdtlTHHMainVC>& host, size_t index)
    {
        return dynamicCast<List>(host->maryListVC.at(index));
    }

    // Lets a request the screen sent be answered and its indicator go.
    void settleMore(size_t more)
    {
        settleRequests(backEnd.requestCount() + more);
        Clock::advance(1);
    }

    std::vector<std::string> trackedNames() const
    {
        std::vector<std::string> names;
        for (auto& call : RecordingAnalyticsKit::shared().calls())
            names.push_back(call.name);
        return names;
    }
    bool tracked(const std::string& name) const
    {
        auto names = trackedNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // The texts of the toasts showing now.
    std::vector<std::string> toasts() const
    {
        TestSupport::settleNetwork();
        std::vector<std::string> texts;
        for (auto& view : UIDriver::findAllByClass(window, "TLToast"))
            if (UIDriver::isVisible(view))
                for (auto& text : UIDriver::visibleTexts(view))
                    texts.push_back(text);
        return texts;
    }

    Ref<AppDelegate> delegate;
};
