#include "tests/account/coupons/CouponTestSupport.h"

#include "src/account/TLFBaseUserInfo.h"

#include "platform/core/Clock.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/testing/TestSupport.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/AlertPresenter.h"
#include "platform/ui/AudioServices.h"
#include "platform/ui/UIWindow.h"

#include <algorithm>

void CouponTest::SetUp()
{
    AccountTest::SetUp();
    ScreenStandIns::reset();
    AudioServicesRecord::resetForTesting();
    logIn(true);
}

void CouponTest::TearDown()
{
    navigation = nullptr;
    logIn(false);
    AccountTest::TearDown();
}

void CouponTest::logIn(bool isLoggedIn) { TLFBaseUserInfo::shared()->isLogined = isLoggedIn; }

void CouponTest::show(const Ref<UIViewController>& shown)
{
    navigation = CentreTests::show(window, shown);
    settle();
}

void CouponTest::settle(double seconds)
{
    // Work already due runs before the clock moves, so timers it starts count from the old time.
    // The second pass runs what the move made due.
    CentreTests::settle();
    if (seconds > 0) {
        Clock::advance(seconds);
        CentreTests::settle();
    }
}

std::vector<std::string> CouponTest::texts() const { return CentreTests::texts(window); }

bool CouponTest::shows(const std::string& text) const
{
    // The whole text has to match; a part of a label is not enough.
    auto shown = texts();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

std::string CouponTest::alert()
{
    auto top = AlertPresenter::shared().topAlert();
    if (!top)
        return {};
    auto text = top->alertMessage();
    for (auto& button : top->alertButtonTitles())
        text += " [" + button + "]";
    return text;
}
