#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/bill/TLFPJJiaoYiDanVC.h"
#include "src/finance/bookings/TLFJRBookOrderListVC.h"
#include "src/finance/centre/TLFJRVipListVC.h"
#include "src/finance/centre/TLJRPublicUnit.h"
#include "src/finance/coupons/TLFFXMyCouponVC.h"
#include "src/finance/crowdfunding/TLFZCNoticeVC.h"
#include "src/finance/crowdfunding/TLZCPublicUnit.h"
#include "src/finance/draws/TLFOneWListVC.h"
#include "src/finance/fixedincome/TLFGuShouJiaoYiDanVC.h"
#include "src/finance/fixedincome/TLFGuShouMineVC.h"
#include "src/finance/p2p/TLFP2PJiaoYiDanVC.h"
#include "src/finance/qianhe/TLFQHJiaoYiDanListVC.h"
#include "src/ui/base/PullRefreshView.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/NSBundle.h"
#include "platform/testing/FakeBackEnd.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The finance service on loopback: it opens the sealed parameters of each request and keeps every reply until the
// test settles, so a first page is still on its way when the test pulls up.
class PagingService {
public:
    PagingService()
    {
        EXPECT_TRUE(backEnd.start());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.financeMobile.production", backEnd.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.cms.production", backEnd.baseURL());
        NSBundle::mainBundle()->setSettingForTesting("TLComUtil.host.crowdfunding.production", backEnd.baseURL());
        backEnd.routeOthers([this](const RecordedRequest& request) {
            auto envelope = Json::parse(request.body, nullptr, false);
            auto sealed = envelope.is_object() ? envelope.value("encReqInfo", Json()) : Json();
            auto params = TLJRPublicUnit::getJRResponseDecryptAES(sealed);
            // Crowdfunding seals its parameters and replies with its own key.
            bool isCrowdfunding = !params.is_object();
            if (isCrowdfunding)
                params = TLZCPublicUnit::getZCResponseDecryptAES(sealed);
            {
                std::lock_guard lock(mutex);
                if (params.is_object())
                    sent.push_back(params);
            }
            auto body = isCrowdfunding ? TLZCPublicUnit::getZCRequestEncryptStr("{}")
                                       : TLJRPublicUnit::getJRRequestEncryptStr("{}");
            Json reply { { "isSuccess", "Y" }, { "encReqInfo", *body } };
            return FakeReply { .body = reply.dump(), .isHeld = holdsReplies.load() };
        });
    }
    ~PagingService() { backEnd.stop(); }

    // The pages asked for by the requests that carry `key`, in order.
    std::vector<std::string> pagesAsked(const std::string& key)
    {
        std::lock_guard lock(mutex);
        std::vector<std::string> pages;
        for (auto& params : sent) {
            auto found = params.find(key);
            if (found != params.end())
                pages.push_back(found->is_string() ? found->get<std::string>() : found->dump());
        }
        return pages;
    }

    FakeBackEnd backEnd;
    std::mutex mutex;
    std::vector<Json> sent; // Guarded by mutex.
    // Replies wait for the test to settle while this holds.
    std::atomic<bool> holdsReplies { true };
};

class FinancePagingTest : public testing::Test {
protected:
    void SetUp() override
    {
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFBaseUserInfo::shared()->isLogined = true;
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
    }
    void TearDown() override
    {
        window->setHidden(true);
        TLFBaseUserInfo::shared()->isLogined = false;
        TLFUserInfo::shared()->profileID.clear();
    }
    void settle()
    {
        Clock::advance(0.5);
        service.holdsReplies = false;
        service.backEnd.releaseHeldReplies();
        TestSupport::settleNetwork();
        Clock::advance(0.5);
        service.holdsReplies = true;
    }

    PagingService service;
    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};

TEST_F(FinancePagingTest, APullUpWhileAPageIsOnItsWayAsksForNothing)
{
    struct Row {
        const char* name;
        std::function<Ref<SBViewController>()> make;
        const char* pageKey;
        // Asks for the first page of a screen that does not load on its own when shown.
        std::function<void(SBViewController&)> start = nullptr;
    };
    const Row rows[] = {
        { "draws", [] { return std::make_shared<TLFOneWListVC>(); }, "curPage" },
        { "coupons", [] { return std::make_shared<TLFFXMyCouponVC>(); }, "startIndex" },
        { "bookings", [] { return std::make_shared<TLFJRBookOrderListVC>(); }, "startIndex" },
        { "members' products", [] { return std::make_shared<TLFJRVipListVC>(); }, "startIndex" },
        { "fixed-income holdings", [] { return std::make_shared<TLFGuShouMineVC>(); }, "startIndex",
            [](SBViewController& screen) { static_cast<TLFGuShouMineVC&>(screen).pullDownRefreshRequest(); } },
        { "fixed-income trades", [] { return std::make_shared<TLFGuShouJiaoYiDanVC>(); }, "startIndex" },
        { "P2P trades", [] { return std::make_shared<TLFP2PJiaoYiDanVC>(); }, "startIndex" },
        { "bill trades", [] { return std::make_shared<TLFPJJiaoYiDanVC>(); }, "startIndex" },
        { "qianhe trades", [] { return std::make_shared<TLFQHJiaoYiDanListVC>(); }, "startIndex" },
        { "crowdfunding notices", [] { return std::make_shared<TLFZCNoticeVC>(); }, "startIndex" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        {
            std::lock_guard lock(service.mutex);
            service.sent.clear();
        }
        auto screen = row.make();
        nav->pushViewController(screen, false);
        ASSERT_TRUE(screen->sbTableView && screen->sbTableView->pullUpView);
        if (row.start)
            row.start(*screen);
        // The first page has not arrived yet.
        screen->didBeginLoadData(*screen->sbTableView->pullUpView);
        settle();
        screen->didBeginLoadData(*screen->sbTableView->pullUpView);
        settle();
        EXPECT_EQ(service.pagesAsked(row.pageKey), (std::vector<std::string> { "1", "2" }));
        nav->popToRootViewControllerAnimated(false);
        settle();
    }
}

}
