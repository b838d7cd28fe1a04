// The finance hub: the centre on a tab, content jump codes, hybrid queries and the wallet's routes.

#include "src/account/TLFBaseUserInfo.h"
#include "src/finance/centre/TLMJinRongFManager.h"
#include "src/finance/wallet/TLFWQDHomeVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/base/SBViewController.h"
#include "tests/finance/FinanceStandIns.h"

#include "platform/core/ClassRegistry.h"
#include "platform/core/Registration.h"
#include "platform/testing/ScreenStandIns.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace financeHubStandIns {

// A page that hides and shows the centre's bar.
class BarPage final : public SBViewController {
    TULO_OBJECT(BarPage, SBViewController)
public:
    // Each showTabBar: call adds its argument as text, in order: "false" when the bar is hidden,
    // "true" when it is shown again.
    std::vector<std::string> bar;
};

}

using namespace financeHubStandIns;

// The method is registered under its selector name, so a caller can reach it without knowing this
// class.
TULO_REGISTER_CLASS(financeHubStandIns::BarPage, TULO_METHOD("showTabBar:", [](BarPage& self, const Values& arguments) {
    self.bar.push_back(ScreenStandIns::describe(arguments));
    return Value();
}))

namespace {

// The page that records the bar is the root of the stack, so a finance screen opened from it
// stands second.
class FinanceHubTest : public testing::Test {
protected:
    void SetUp() override
    {
        FinanceStandIns::registerNeighbours();
        nav->initWithRootViewController(page);
    }

    Ref<SBNavigationController> nav { std::make_shared<SBNavigationController>() };
    Ref<BarPage> page { std::make_shared<BarPage>() };
};

}

// The root page is no centre, so one is pushed above it, already on tab 4 and carrying the given
// referrer.
TEST_F(FinanceHubTest, AScreenOutsideTheCentreGetsANewCentreOnTheTab)
{
    TLMJinRongFManager::pushJRMineVCFromNav(nav, "首页");
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(FinanceStandIns::describeTopCentre(nav), "centre on tab 4, referrer 首页");
}

// A jump hides the bar before it looks for the destination. Code 39 finds none, so the bar is
// shown again: "false", then "true". Code 33 opens the centre, and the bar stays hidden.
TEST_F(FinanceHubTest, ContentCodesOutsideTheTableBringTheBarBack)
{
    TLMJinRongFManager::pushToNextVCWithMod(39, "", "", Json(), Json(), page, "p");
    EXPECT_EQ(page->bar, (std::vector<std::string> { "false", "true" }));
    EXPECT_TRUE(ScreenStandIns::log().empty());

    // Code 33 goes through the menu codes to the centre's featured tab.
    page->bar.clear();
    TLMJinRongFManager::pushToNextVCWithMod(33, "", "", Json(), Json(), page, "p");
    EXPECT_EQ(page->bar, (std::vector<std::string> { "false" }));
    EXPECT_EQ(FinanceStandIns::describeTopCentre(nav), "centre on tab 0, referrer p");
}

// An empty object gives no question mark at all. Otherwise values are percent-escaped, so the "&"
// and "=" in "x&y=1" cannot be read as separators, and the number 2 is written plainly.
TEST_F(FinanceHubTest, HybridQueriesEscapeTheirValues)
{
    EXPECT_EQ(TLMJinRongFManager::hybridQuery(Json::object()), "");
    EXPECT_EQ(TLMJinRongFManager::hybridQuery(Json { { "a", "x&y=1" }, { "b", 2 } }), "?a=x%26y%3D1&b=2");
}

// The route depends on the stack: an existing wallet home is returned to, the result screen leads
// to the centre, and anything else gets a new home.
TEST_F(FinanceHubTest, TheWalletRoutesByWhereTheUserIs)
{
    TLFBaseUserInfo::shared()->isLogined = true;
    auto home = ClassRegistry::shared().create("TLFWQDHomeVC");
    ASSERT_TRUE(home);
    auto above = std::make_shared<SBViewController>();
    nav->pushViewController(std::dynamic_pointer_cast<UIViewController>(home), false);
    nav->pushViewController(above, false);
    TLMJinRongFManager::pushToWenQianDaiHomePage(above, "p");
    // The stack was root, home, above. Comparing with the very object created earlier shows that
    // the jump went back to it instead of making a second home.
    EXPECT_EQ(nav->topViewController(), home);

    // From the wallet's result screen: the centre's mine tab, not a second wallet home.
    auto fresh = std::make_shared<SBNavigationController>();
    // The result screen is the root of its own stack, with no wallet home beneath it.
    auto result = std::dynamic_pointer_cast<UIViewController>(ClassRegistry::shared().create("TLFWQDResultVC"));
    fresh->initWithRootViewController(result);
    ScreenStandIns::reset();
    TLMJinRongFManager::pushToWenQianDaiHomePage(result, "p");
    EXPECT_EQ(FinanceStandIns::describeTopCentre(fresh), "centre on tab 4, referrer p");

    // Elsewhere a new wallet home, with where it came from.
    auto plainNav = std::make_shared<SBNavigationController>();
    auto plain = std::make_shared<SBViewController>();
    plainNav->initWithRootViewController(plain);
    ScreenStandIns::reset();
    TLMJinRongFManager::pushToWenQianDaiHomePage(plain, "p");
    auto walletHome = std::dynamic_pointer_cast<TLFWQDHomeVC>(plainNav->topViewController());
    ASSERT_TRUE(walletHome);
    EXPECT_FALSE(walletHome->isFormSY);
    EXPECT_EQ(walletHome->prop27, "p");
}
