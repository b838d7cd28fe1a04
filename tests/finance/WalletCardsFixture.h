/*
 * Logs into the demo store and then writes the account state straight into the shared user and
 * password objects, so a test can begin at the card list. Tests open the list with openList and
 * select in it with tap; both settle before returning, since replies arrive as the clock and the
 * network are moved on. The shared objects and the application delegate outlive a test, so
 * TearDown clears what SetUp wrote.
 */
#pragma once

// The demo user with an open wallet, three cards (the third frozen for deposits) and a pay password, past the lock,
// on a navigation stack in the key window, for the wallet's card and money screens against the demo store.

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFUserInfo.h"
#include "src/finance/centre/FinanceSupport.h"
#include "src/finance/wallet/TLFWQDCardListVC.h"
#include "src/finance/wallet/TLWQDSSMMTool.h"
#include "src/ui/base/SBNavigationController.h"
#include "tests/demo/DemoStoreRun.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIApplication.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <string>

class WalletMoneyAppDelegate : public NSObject, public UIApplicationDelegate {
    TULO_OBJECT(WalletMoneyAppDelegate, NSObject)
public:
    Ref<UIWindow> window() const override { return appWindow; }
    Ref<UIWindow> appWindow;
};

class WalletCardsTest : public DemoStoreRunTest {
protected:
    void SetUp() override
    {
        DemoStoreRunTest::SetUp();
        FinanceStandIns::registerNeighbours();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        delegate->appWindow = window;
        UIApplication::sharedApplication()->setDelegate(delegate);
        nav->initWithRootViewController(std::make_shared<SBViewController>());
        window->setRootViewController(nav);
        // A failed login leaves SetUp here and the test body is skipped; TearDown still runs, so
        // it must not rely on the lines below.
        ASSERT_TRUE(logIn("tulo_demo"));
        TLFUserInfo::shared()->profileID = "D100000001";
        TLFUserInfo::shared()->virtualAccountStatus = "1";
        TLFBaseUserInfo::shared()->isLogined = true;
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = true;
    }
    void TearDown() override
    {
        window->setHidden(true);
        ScreenStandIns::restoreReplaced();
        UIApplication::sharedApplication()->setDelegate(nullptr);
        TLWQDSSMMTool::shareWQDTool()->isHasValidSYMM = false;
        TLFUserInfo::shared()->profileID.clear();
        TLFUserInfo::shared()->virtualAccountStatus.clear();
        TLFBaseUserInfo::shared()->isLogined = false;
        DemoStoreRunTest::TearDown();
    }
    static void settle(double seconds = 0.5)
    {
        Clock::advance(seconds);
        TestSupport::settleNetwork();
    }
    // Looks through the whole window and not just the list's view, so a text shown above the
    // screen is found as well.
    bool toastShows(const std::string& text) { return UIDriver::findByText(window, text) != nullptr; }
    Ref<TLFWQDCardListVC> openList(long long mode)
    {
        // The mode is handed over at creation, before the push loads the view.
        auto list = std::dynamic_pointer_cast<TLFWQDCardListVC>(
            financeScreen("TLFWQDCardListVC", { { "enumCardList", Value(mode) } }));
        // EXPECT and not ASSERT, because ASSERT can return only from a function without a result.
        EXPECT_TRUE(list);
        nav->pushViewController(list, false);
        settle();
        return list;
    }
    void tap(const Ref<TLFWQDCardListVC>& list, long section)
    {
        list->tableViewDidSelectRowAtIndexPath(*list->sbTableView, NSIndexPath::indexPathForRow(0, section));
        settle();
    }
    // More cards for the demo user, up to the count.
    void giveCards(size_t count)
    {
        store->changeState([&](DemoState& state) {
            auto& cards = state.section("financeWallet")["cards"]["tulo_demo"];
            // Counts from the cards already there: with three and a count of 5 it adds X3 and X4,
            // with tail numbers 1003 and 1004. A count at or below the present number adds nothing
            // and takes no card away.
            for (size_t i = cards.size(); i < count; ++i)
                cards.push_back(
                    { { "bankId", "B001" }, { "bankName", "途洛银行" }, { "bankCardId", "X" + std::to_string(i) },
                        { "tailNo", std::to_string(1000 + i) }, { "bankTypeName", "储蓄卡" } });
        });
    }

    Ref<UIWindow> window { std::make_shared<UIWindow>() };
    Ref<WalletMoneyAppDelegate> delegate { std::make_shared<WalletMoneyAppDelegate>() };
    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
};
