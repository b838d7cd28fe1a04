// Every screen of the top-up module that a person reaches shows the standard back arrow, and the arrow takes them
// back.

#include "src/ui/base/SBNavigationBarView.h"
#include "tests/topup/TopUpTestSupport.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/UIDriver.h"

class TopUpBackArrowTest : public TopUpTest { };

TEST_F(TopUpBackArrowTest, EveryScreenShowsTheBackArrowThatTakesThePersonBack)
{
    for (auto* name : { "TLFMobileChargeVC", "TLFMobileChargeFillOrderVC", "TLFMCGameFillOrderVC",
             "TLFMobileChargeUseCouponVC", "TLFMCHuaFeiOrderListVC", "TLFMCLiuLiangOrderListVC",
             "TLFMCHuaFeiOrderDetailVC", "TLFMCGameOrderVC", "TLFMCGameOderDetailVC", "TLFMCSelectGameVC",
             "TLFMCSelectGameContentVC", "TLFMCGameAreaVC", "TLFMCGameServerVC" }) {
        SCOPED_TRACE(name);
        auto screen = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create(name));
        ASSERT_TRUE(screen);
        navigation->pushViewController(screen, false);
        settle();
        // The phone pages tell a phone without the contacts' permission so first; a person closes that alert.
        answerContactsRefusal();
        auto arrow = UIDriver::findByAccessibilityLabel(screen->view(), SBNavigationBarView::backArrowLabel);
        ASSERT_TRUE(arrow);
        EXPECT_TRUE(UIDriver::isVisible(arrow));
        EXPECT_TRUE(UIDriver::tap(arrow));
        settle();
        EXPECT_NE(navigation->topViewController(), screen);
        navigation->popToRootViewControllerAnimated(false);
        settle();
    }
}
