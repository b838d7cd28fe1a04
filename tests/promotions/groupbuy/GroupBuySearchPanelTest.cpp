// The group-buy search's keyword panel: what its host hears and what the store's search history keeps.

#include "src/promotions/groupbuy/TLTuanGouSearchModuleVC.h"

#include "src/foundation/TLSqlite.h"
#include "src/ui/controls/TLBButton.h"
#include "src/ui/controls/TLBScrollView.h"

#include "platform/core/ClassRegistry.h"
#include "platform/testing/ScreenStandIns.h"
#include "platform/ui/UITextField.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

class GroupBuySearchPanel : public testing::Test {
protected:
    void SetUp() override
    {
        // The selectors listed are the delegate calls the tests expect to find in the log, where
        // each entry starts with the host's name.
        ScreenStandIns::registerScreen(
            "GroupSearchPanelHost", {}, { "searchModuleFinish:keyword:isFromHistory:", "searchModuleCancel:" });
        ScreenStandIns::reset();
        host = ClassRegistry::shared().create("GroupSearchPanelHost");
        panel = std::make_shared<TLTuanGouSearchModuleVC>();
        panel->initWithFromTableBar(false);
        panel->delegate = host;
        // Asking for the view loads it, so it comes after the delegate is set. The reset that
        // follows drops whatever was logged during the setup.
        panel->view();
        ScreenStandIns::reset();
    }
    void TearDown() override { ScreenStandIns::reset(); }

    // Reading empties the log, so a second call reports only what happened since the first.
    std::vector<std::string> heard()
    {
        auto log = ScreenStandIns::log();
        ScreenStandIns::reset();
        return log;
    }

    Ref<NSObject> host;
    Ref<TLTuanGouSearchModuleVC> panel;
};

}

TEST_F(GroupBuySearchPanel, ATypedKeywordIsReportedStoredAndMovedToTheFront)
{
    // The exact lists below hold only if the history starts empty. After these two lines 耳机 is the
    // newest; searching for 手机 again moves it to the front without a second entry.
    TLSqlite::addSearchInfo("手机");
    TLSqlite::addSearchInfo("耳机");
    panel->searchTextFinish(*panel->searchBar, "手机");
    const std::string finished
        = "GroupSearchPanelHost searchModuleFinish:keyword:isFromHistory: <TLTuanGouSearchModuleVC> ";
    EXPECT_EQ(heard(), std::vector<std::string> { finished + "手机 false" });
    EXPECT_EQ(panel->maryHistory, (std::vector<std::string> { "手机", "耳机" }));

    // Picking a stored keyword takes the same route as typing one, but the host is told true for
    // isFromHistory.
    panel->searchViewDidSelectKeyword("耳机");
    EXPECT_EQ(heard(), std::vector<std::string> { finished + "耳机 true" });
    EXPECT_EQ(panel->maryHistory, (std::vector<std::string> { "耳机", "手机" }));

    // An apostrophe and blanks are keywords like any other; the empty text is none.
    panel->searchTextFinish(*panel->searchBar, "O'Neil");
    panel->searchTextFinish(*panel->searchBar, "  ");
    panel->searchTextFinish(*panel->searchBar, "");
    // Three calls give two reports, because the empty text is neither reported nor stored.
    EXPECT_EQ(heard().size(), 2u);
    EXPECT_EQ(panel->maryHistory, (std::vector<std::string> { "  ", "O'Neil", "耳机", "手机" }));
    EXPECT_EQ(TLSqlite::querySearchlInfo()->front(), "  ");
}

TEST_F(GroupBuySearchPanel, ShowsTheTenMostRecentAndClearsThemAll)
{
    for (int index = 0; index < 12; ++index)
        TLSqlite::addSearchInfo("词" + std::to_string(index));
    // The words went straight to the store after the view was loaded, so the panel is told to read
    // them again. Of 词0 to 词11 it keeps the ten newest, 词11 down to 词2.
    panel->selectSQLToGetHistoryWord();
    ASSERT_EQ(panel->maryHistory.size(), 10u);
    EXPECT_EQ(panel->maryHistory.front(), "词11");
    EXPECT_FALSE(panel->viewHistorySearch->isHidden());
    EXPECT_FALSE(panel->btnCleanHistory->isHidden());
    EXPECT_EQ(panel->btnCleanHistory->frame().origin.y, CGRectGetMaxY(panel->viewHistorySearch->frame()) + 17);
    // The scrollable height ends at the clear button's bottom edge, and drops to 0 once the list
    // and button are hidden.
    EXPECT_EQ(panel->scrvMain->contentSize().height, CGRectGetMaxY(panel->btnCleanHistory->frame()));

    // Sent as a touch event, so the button's wiring to its action is covered too.
    panel->btnCleanHistory->sendActionsForControlEvents(UIControlEvents::TouchUpInside);
    EXPECT_TRUE(panel->maryHistory.empty());
    EXPECT_TRUE(panel->viewHistorySearch->isHidden());
    EXPECT_TRUE(panel->btnCleanHistory->isHidden());
    EXPECT_EQ(panel->scrvMain->contentSize().height, 0);
}

TEST_F(GroupBuySearchPanel, CancelLeavesTheTextForTheHost)
{
    panel->searchBar->searchTextField->setText(std::string("手机"));
    UIControl sender;
    panel->cancelSearch(sender);
    auto log = heard();
    // Stops the test here when the log is empty, since log[0] is read next.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("searchModuleCancel:"), std::string::npos);
    EXPECT_EQ(panel->searchBar->searchTextField->text(), "手机");
    // A query without a result counts as an empty history, so either outcome shows that cancelling
    // stored nothing.
    EXPECT_TRUE(TLSqlite::querySearchlInfo().value_or(std::vector<std::string>()).empty());
}
