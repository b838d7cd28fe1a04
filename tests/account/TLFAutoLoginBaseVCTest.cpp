/*
 * Drives a screen that needs a logged-in user through the outcomes of its wait. The tests set the
 * isLogined and isAutoLogin flags of the shared TLFBaseUserInfo by hand, call checkIsLogined, and
 * move the manual clock so that the screen's timer sees the change. What they look at afterwards
 * is the indicator, the login sheet, the timer and the count of arrivals. Clock steps are chosen
 * to fall between ticks or on them, so changing one shifts what the following checks see.
 */
#include "src/account/TLFAutoLoginBaseVC.h"

#include "src/account/TLFBaseUserInfo.h"
#include "src/account/TLFLoginVC.h"
#include "src/account/TLFUserInfo.h"
#include "src/ui/base/MBProgressHUD.h"
#include "src/ui/base/SBNavigationController.h"
#include "tests/account/AccountTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/core/NSTimer.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

namespace {

// A screen that needs a user, counting the logins it waited for.
class AutoLoginWaitingScreen final : public TLFAutoLoginBaseVC {
    TULO_OBJECT(AutoLoginWaitingScreen, TLFAutoLoginBaseVC)
public:
    void autoLoginSuccessed() override { ++arrivals; }
    int arrivals { 0 };
};

}

TULO_REGISTER_CLASS(AutoLoginWaitingScreen)

namespace {

class TLFAutoLoginBaseVCTest : public AccountTest {
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        waiting = std::make_shared<AutoLoginWaitingScreen>();
        auto navigation = std::make_shared<SBNavigationController>();
        navigation->initWithRootViewController(waiting);
        window->setRootViewController(navigation);
        // Settles the change of root first, so a sheet presented later does not meet a running
        // transition.
        UIViewController::finishTransitionsInFlight();
    }

    bool showsIndicator() const
    {
        return waiting->superHUD && UIDriver::isVisible(std::static_pointer_cast<UIView>(waiting->superHUD));
    }
    bool showsLoginSheet() const
    {
        auto presented = window->rootViewController()->presentedViewController();
        // The sheet may hang on the root controller or on the screen itself, so both are asked.
        // The last test clears the screen, hence the null check.
        if (!presented && waiting)
            presented = waiting->presentedViewController();
        auto sheet = std::dynamic_pointer_cast<UINavigationController>(presented);
        return sheet && !sheet->viewControllers().empty()
            && std::dynamic_pointer_cast<TLFLoginVC>(sheet->viewControllers().front());
    }

    Ref<AutoLoginWaitingScreen> waiting;
};

TEST_F(TLFAutoLoginBaseVCTest, ALoggedInUserPassesAtOnce)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    EXPECT_TRUE(waiting->checkIsLogined());
    Clock::advance(2);
    EXPECT_FALSE(showsLoginSheet());
    EXPECT_EQ(waiting->timerOfAutoLogin, nullptr);
}

TEST_F(TLFAutoLoginBaseVCTest, WithoutAnAutomaticLoginTheSheetOpensAfterAPause)
{
    EXPECT_FALSE(waiting->checkIsLogined());
    Clock::advance(0.4);
    EXPECT_FALSE(showsLoginSheet());
    Clock::advance(0.2);
    EXPECT_TRUE(showsLoginSheet());
}

TEST_F(TLFAutoLoginBaseVCTest, AnAutomaticLoginThatArrivesIsHeardOnTheNextTick)
{
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    EXPECT_FALSE(waiting->checkIsLogined());
    EXPECT_TRUE(showsIndicator());
    // Ticks come once a second. The flags change at 2.5 seconds, between two ticks, so nothing is
    // heard until the one at 3.
    Clock::advance(2.5);
    TLFBaseUserInfo::shared()->isAutoLogin = false;
    TLFBaseUserInfo::shared()->isLogined = true;
    EXPECT_EQ(waiting->arrivals, 0);
    Clock::advance(0.5);
    EXPECT_EQ(waiting->arrivals, 1);
    EXPECT_TRUE(TLFUserInfo::shared()->isAppearLoginView);
    EXPECT_FALSE(showsIndicator());
    EXPECT_EQ(waiting->timerOfAutoLogin, nullptr);
    // Five more seconds would show a timer that kept running, as a second arrival.
    Clock::advance(5);
    EXPECT_EQ(waiting->arrivals, 1);
    EXPECT_FALSE(showsLoginSheet());
}

TEST_F(TLFAutoLoginBaseVCTest, AFailedAutomaticLoginOpensTheSheet)
{
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    waiting->checkIsLogined();
    Clock::advance(1.5);
    TLFBaseUserInfo::shared()->isAutoLogin = false;
    // The tick at 2 seconds notices the failure and hides the indicator, but the sheet still waits
    // for its own short pause.
    Clock::advance(0.5);
    EXPECT_FALSE(showsIndicator());
    EXPECT_FALSE(showsLoginSheet());
    Clock::advance(0.5);
    EXPECT_TRUE(showsLoginSheet());
    EXPECT_EQ(waiting->arrivals, 0);
}

TEST_F(TLFAutoLoginBaseVCTest, TheWaitGivesUpOnTheEleventhTick)
{
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    waiting->checkIsLogined();
    // Ten ticks leave the count at 10 and the wait still on; the eleventh ends it.
    Clock::advance(10);
    EXPECT_EQ(waiting->intPastAutoLoginTime, 10);
    EXPECT_TRUE(showsIndicator());
    Clock::advance(1);
    EXPECT_EQ(waiting->intPastAutoLoginTime, 11);
    EXPECT_FALSE(showsIndicator());
    EXPECT_EQ(waiting->timerOfAutoLogin, nullptr);
    // The login arriving later changes nothing on this screen.
    TLFBaseUserInfo::shared()->isAutoLogin = false;
    Clock::advance(5);
    EXPECT_EQ(waiting->intPastAutoLoginTime, 11);
    EXPECT_EQ(waiting->arrivals, 0);
    EXPECT_FALSE(showsLoginSheet());
}

TEST_F(TLFAutoLoginBaseVCTest, AScreenThatGoesStopsWaiting)
{
    TLFBaseUserInfo::shared()->isAutoLogin = true;
    waiting->checkIsLogined();
    // Held weakly, as a strong reference here would keep the timer alive and spoil the check
    // below.
    WeakRef<NSTimer> timer = waiting->timerOfAutoLogin;
    WeakRef<AutoLoginWaitingScreen> weakScreen = waiting;
    window->setRootViewController(std::make_shared<UIViewController>());
    waiting = nullptr;
    // The screen can be released only once the transition has let go of it.
    UIViewController::finishTransitionsInFlight();
    EXPECT_TRUE(weakScreen.expired());
    Clock::advance(3);
    auto stillTicking = timer.lock();
    // A timer that is freed and one that is merely invalidated both count as stopped.
    EXPECT_TRUE(!stillTicking || !stillTicking->isValid());
}

}
