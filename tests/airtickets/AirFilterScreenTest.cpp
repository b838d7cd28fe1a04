// The flight filter: conditions in and out, the wheel, cancelling a pick, clearing.

#include "src/airtickets/lists/TLFJPShaiXuanV.h"
#include "src/airtickets/lists/TLFJPShaiXuanVC.h"
#include "src/ui/base/SBNavigationController.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBLabel.h"
#include "src/ui/controls/TLBTableView.h"

#include "platform/core/Clock.h"
#include "platform/core/Registration.h"
#include "platform/testing/UIDriver.h"
#include "platform/ui/NSIndexPath.h"
#include "platform/ui/UIControl.h"
#include "platform/ui/UIScreen.h"
#include "platform/ui/UIWindow.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

// The list beneath the filter: what the filter hands back.
class FilterOpener : public SBViewController {
    TULO_OBJECT(FilterOpener, SBViewController)
public:
    // Stays a null Json until the filter hands conditions back, so a null here tells leaving by
    // the back button from confirming a choice.
    Json dicSXInf;
    std::string strLastViewPageName;
};

}

// These two selectors are the one place where the opener's fields are written. A value found in
// them therefore came through the selector names spelled here; a changed spelling on either side
// leaves the fields at their defaults.
TULO_REGISTER_CLASS(FilterOpener,
    TULO_METHOD("setDicSXInf:",
        [](FilterOpener& opener, const Values& arguments) -> Value {
            opener.dicSXInf = arguments.at(0).jsonOr(Json());
            return {};
        }),
    TULO_METHOD("setStrLastViewPageName:", [](FilterOpener& opener, const Values& arguments) -> Value {
        // The fallback is a null Json, and get<std::string> throws on anything but a JSON string,
        // so a wrong argument shows up as an exception and not as an empty page name.
        opener.strLastViewPageName = arguments.at(0).jsonOr(Json()).get<std::string>();
        return {};
    }))

class AirFilterScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_shared<UIWindow>();
        window->initWithFrame(UIScreen::mainScreen()->bounds());
        window->makeKeyAndVisible();
        navigation = std::make_shared<SBNavigationController>();
        opener = std::make_shared<FilterOpener>();
        navigation->initWithRootViewController(opener);
        window->setRootViewController(navigation);
    }
    void TearDown() override
    {
        UIViewController::finishTransitionsInFlight();
        window->setHidden(true);
    }

    // Fills the fields before the push, so they are in place when the screen comes up, and
    // finishes the transition, so the caller gets a screen that is already on top.
    Ref<TLFJPShaiXuanVC> open(const Json& conditions)
    {
        auto screen = std::make_shared<TLFJPShaiXuanVC>();
        // The first entry is the free choice, so picker row 1 is the first real airline.
        screen->arrHkgs = { "不限", "中国国际航空", "东方航空" };
        screen->dicSX = conditions;
        screen->strWflx = "单程";
        screen->strLastViewPageName = "机票搜索:搜索结果页:单程";
        navigation->pushViewController(screen, false);
        UIViewController::finishTransitionsInFlight();
        return screen;
    }

    static std::string shown(TLFJPShaiXuanVC& screen, long row)
    {
        auto cell = std::dynamic_pointer_cast<TLFJPShaiXuanCell>(
            screen.shaiXuanMainView->conditionTableview->cellForRowAtIndexPath(NSIndexPath::indexPathForRow(row, 0)));
        return cell ? cell->titleLab->text() + "=" + cell->contentLab->text() : std::string("<none>");
    }

    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper alone: the
    // calling test runs on after it.
    static void tapRow(TLFJPShaiXuanVC& screen, long row)
    {
        ASSERT_TRUE(
            UIDriver::selectRow(screen.shaiXuanMainView->conditionTableview, NSIndexPath::indexPathForRow(row, 0)));
    }

    Ref<UIWindow> window;
    Ref<SBNavigationController> navigation;
    Ref<FilterOpener> opener;
};

TEST_F(AirFilterScreenTest, ConditionsShowAsTextsAndGoBackAsTheyCame)
{
    // The "hkgs" condition is left out on purpose of the checks below: its row shows an empty
    // content, and it goes back as an empty text, not as the free choice. "Y" is shown as 经济舱 but
    // goes back as the code.
    auto screen = open({ { "qfsj", "14:30-24:00" }, { "jx", "不限" }, { "cwlx", "Y" } });
    EXPECT_EQ(shown(*screen, 0), "起飞时段=14:30-24:00");
    EXPECT_EQ(shown(*screen, 2), "航空公司=");
    EXPECT_EQ(shown(*screen, 3), "舱位类型=经济舱");

    // The cabin wheel opens on the text shown; a period not on its wheel turns it to its first row.
    tapRow(*screen, 3);
    EXPECT_TRUE(screen->isInputViewShown());
    EXPECT_EQ(screen->pickview->selectedRowInComponent(0), 1);
    tapRow(*screen, 0);
    EXPECT_EQ(screen->pickview->selectedRowInComponent(0), 0);
    // The wheel now stands on its first row while the condition is still 14:30-24:00. Cancelling
    // must not take that row over, which the conditions handed back below confirm.
    screen->inputViewCancelMethod(*screen->shaiXuanMainView->sureButton);
    EXPECT_FALSE(screen->isInputViewShown());

    // Confirming also pops the filter, so the transition has to end before the top controller is
    // compared.
    screen->shaiXuanMainView->sureSXInf(*screen->shaiXuanMainView->sureButton);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), opener);
    EXPECT_EQ(
        opener->dicSXInf, (Json { { "qfsj", "14:30-24:00" }, { "jx", "不限" }, { "hkgs", "" }, { "cwlx", "Y" } }));
    // The filter hands back the page name it was opened with, extended by ":筛选页".
    EXPECT_EQ(opener->strLastViewPageName, "机票搜索:搜索结果页:单程:筛选页");
}

TEST_F(AirFilterScreenTest, APickShowsOnConfirmAndACancelledOneIsForgotten)
{
    auto screen = open({ { "qfsj", "不限" }, { "jx", "不限" }, { "hkgs", "不限" }, { "cwlx", "不限" } });
    tapRow(*screen, 1);
    // Row 2 of the wheel's single component used here; the row's text appears in the table after
    // the confirm that follows.
    ASSERT_TRUE(UIDriver::selectPickerRow(screen->pickview, 2, 0));
    screen->inputViewSureMethod(*screen->shaiXuanMainView->sureButton);
    EXPECT_EQ(shown(*screen, 1), "机型=中型机");

    tapRow(*screen, 2);
    // Row 1 is the first airline of arrHkgs. Had the cancel kept it, both the table row and the
    // conditions handed back would carry its name instead of 不限.
    ASSERT_TRUE(UIDriver::selectPickerRow(screen->pickview, 1, 0));
    screen->inputViewCancelMethod(*screen->shaiXuanMainView->sureButton);
    EXPECT_EQ(shown(*screen, 2), "航空公司=不限");
    // The opener is read without finishing the transition first: the conditions have to be handed
    // over during the confirm itself, not when the pop ends.
    screen->shaiXuanMainView->sureSXInf(*screen->shaiXuanMainView->sureButton);
    EXPECT_EQ(opener->dicSXInf["jx"], "中型机");
    EXPECT_EQ(opener->dicSXInf["hkgs"], "不限");
}

TEST_F(AirFilterScreenTest, ClearingSetsEveryConditionFreeAndBackKeepsTheListsOwn)
{
    auto screen = open({ { "qfsj", "06:00-12:00" }, { "jx", "大型机" }, { "hkgs", "东方航空" }, { "cwlx", "A" } });
    // Clearing changes what the filter shows and nothing in the opener. Leaving by the back button
    // afterwards hands over the page name but no conditions, so dicSXInf is still null at the end.
    screen->shaiXuanMainView->cleanAllSXInf(*screen->shaiXuanMainView->cleanButton);
    for (long row = 0; row < 4; ++row)
        EXPECT_NE(shown(*screen, row).find("=不限"), std::string::npos);
    screen->btnClickBack(*screen->shaiXuanMainView->cleanButton);
    UIViewController::finishTransitionsInFlight();
    EXPECT_EQ(navigation->topViewController(), opener);
    EXPECT_TRUE(opener->dicSXInf.is_null());
    EXPECT_EQ(opener->strLastViewPageName, "机票搜索:搜索结果页:单程:筛选页");
}
